/*
 * Routes calls for a seat to that seat's ScoreController and tells listeners when a shot result
 * has been added or played out. The lookups go through Of, so an index outside the list makes the
 * reads answer 0 and leaves the ledgers as they are. Methods that take a ShotResultResponse raise
 * an event after the ledger call; those that take a spin id and an index raise none here.
 */
#include "fish/draw/ScoreGroupControl.h"

#include "foundation/core/Debug.h"

ScoreController* ScoreGroupControl::Of(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _ScoreControlList.size()) return nullptr;
    return &_ScoreControlList[static_cast<size_t>(index)];
}

double ScoreGroupControl::PlayerKeepScore(int32_t index) {
    ScoreController* c = Of(index);
    return c ? c->TotalKeepScore() : 0;
}

int32_t ScoreGroupControl::PlayerKeepScoreCount(int32_t index) {
    ScoreController* c = Of(index);
    return c ? c->TotalKeepScoreCount() : 0;
}

void ScoreGroupControl::AddKeepScoreItem(const ShotResultResponse& response) {
    ScoreController* c = Of(response.clientSeatNumber);
    // Without a ledger for the seat the add event is not raised either.
    if (!c) return;
    c->AddNewScoreItem(response.checkUk, static_cast<double>(response.fishCoins), response.clientSeatNumber);
    _OnScoreAddFinish.Invoke(response);
}

void ScoreGroupControl::AddKeepScoreItem(const std::string& spinId, int32_t index, double score) {
    if (ScoreController* c = Of(index)) c->AddNewScoreItem(spinId, score, index);
}

// The unnamed number before the index is ignored; the spin id, score and seat alone reach the
// ledger.
void ScoreGroupControl::CreateKeepScoreBoard(const std::string& spinId, int32_t, int32_t index, double score) {
    if (ScoreController* c = Of(index)) c->CreateScoreBoard(spinId, score, index);
}

void ScoreGroupControl::RemoveKeepItem(int32_t index) {
    if (ScoreController* c = Of(index)) c->RemoveScoreBoardBySeatNumber(index);
}

void ScoreGroupControl::RemoveKeepItem(int32_t index, const std::string& spinId) {
    if (ScoreController* c = Of(index)) c->RemoveScoreItem(spinId);
}

void ScoreGroupControl::ScoreBoardPlayEnd(int32_t index, const std::string& spinId) {
    if (ScoreController* c = Of(index)) c->ScoreBoardPlayEnd(index, spinId);
}

void ScoreGroupControl::ScoreBoardPlayEndBySpinId(const ShotResultResponse& response) {
    // checkUk is the key under which AddKeepScoreItem entered the win. Without it no entry can be
    // named, so neither the ledger nor the listeners are called.
    if (response.checkUk.empty()) {
        Debug::LogErrorFormat("ScoreBoardPlayEndBySpinId response.uk is empty. checkRewardType:{0}, checkRewardId:{1}",
                              response.checkRewardType, response.checkRewardId);
        return;
    }
    ScoreBoardPlayEnd(response.clientSeatNumber, response.checkUk);
    _OnScoreRemoveFinishBySpinId.Invoke(response);
}

// Takes the same course as ScoreBoardPlayEndBySpinId, but reports through
// _OnScoreRemoveFinishByCheckId.
void ScoreGroupControl::ScoreBoardPlayEndByFishId(const ShotResultResponse& response) {
    if (response.checkUk.empty()) {
        Debug::LogErrorFormat(
            "[LOG]ScoreBoardPlayEndByFishId response.uk is empty. checkRewardType:{0}, checkRewardId:{1}",
            response.checkRewardType, response.checkRewardId);
        return;
    }
    ScoreBoardPlayEnd(response.clientSeatNumber, response.checkUk);
    _OnScoreRemoveFinishByCheckId.Invoke(response);
}
