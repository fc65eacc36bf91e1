/*
 * Keeps wins in a map by key and reports their sum to FishMachineProxy when one is added or
 * released. CreateScoreBoard enters a win silently, so its score first reaches the proxy with the
 * next reported sum. That sum runs over the whole map but is filed under one seat, so a ledger
 * must hold a single seat's wins.
 */
#include "fish/seat/ScoreController.h"

#include <vector>

#include "fish/net/FishMachineProxy.h"
#include "foundation/core/AnswerValue.h"

double ScoreController::TotalKeepScore() const {
    double total = 0;
    for (const auto& [key, data] : _ScoreControlDic) AnswerValue::Add<double>(total, data.score, "a sum of wins");
    return total;
}

void ScoreController::AddNewScoreItem(const std::string& keepId, double score, int32_t seat) {
    auto it = _ScoreControlDic.find(keepId);
    if (it != _ScoreControlDic.end()) {
        // A repeated key adds up in the entry it has: 100 and then 50 under one key leave one
        // entry of 150, still under the seat first entered.
        AnswerValue::Add<double>(it->second.score, score, "a sum of wins");
    } else {
        KeepScoreData data;
        data.playerIndex = seat;
        data.keepId = keepId;
        data.score = score;
        _ScoreControlDic.emplace(keepId, data);
    }
    if (FishMachineProxy::IsExist()) FishMachineProxy::Instance()->UpdateKeepScore(seat, TotalKeepScore());
}

void ScoreController::CreateScoreBoard(const std::string& keepId, double score, int32_t seat) {
    KeepScoreData data;
    data.keepId = keepId;
    data.score = score;
    data.playerIndex = seat;
    CreateScoreBoard(data);
}

void ScoreController::CreateScoreBoard(const KeepScoreData& data) {
    _ScoreControlDic.emplace(data.keepId, data);
}

void ScoreController::RemoveScoreItem(const std::string& keepId) {
    auto it = _ScoreControlDic.find(keepId);
    if (it == _ScoreControlDic.end()) return;
    // Copied out before the erase, which ends the entry's life.
    int32_t seat = it->second.playerIndex;
    _ScoreControlDic.erase(it);
    if (FishMachineProxy::IsExist()) FishMachineProxy::Instance()->UpdateKeepScore(seat, TotalKeepScore());
    // Raised after the proxy has the new total, so a listener that redraws from it no longer
    // counts this win.
    _OnScoreUpdate.Invoke(seat);
}

void ScoreController::RemoveScoreBoardBySeatNumber(int32_t seat) {
    bool removed = false;
    for (auto it = _ScoreControlDic.begin(); it != _ScoreControlDic.end();) {
        if (it->second.playerIndex == seat) {
            it = _ScoreControlDic.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    // One report after the loop covers all the erased entries; a seat without entries causes none.
    if (removed && FishMachineProxy::IsExist()) FishMachineProxy::Instance()->UpdateKeepScore(seat, TotalKeepScore());
}
