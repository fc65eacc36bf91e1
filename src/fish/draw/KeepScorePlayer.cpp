/*
 * Turns one win's response into the events that show its score and release it. SetResponse has to
 * come first, because the later steps read only the stored copies. The animation then drives the
 * steps by their registered names, and listeners do the drawing and the ledger's release.
 */
#include "fish/draw/KeepScorePlayer.h"

#include <cmath>

#include "fish/draw/RewardController.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/core/SceneObject.h"

KeepScorePlayer::KeepScorePlayer() {
    // The board's animation calls its steps by name.
    RegisterMessage("SetInitScore", [this] { SetInitScore(); });
    RegisterMessage("SetKeepScore", [this] { SetKeepScore(); });
    RegisterMessage("PlayEnd", [this] { PlayEnd(); });
    RegisterMessage("RemoveItem", [this] { RemoveItem(); });
}

// For example, 2.5 becomes 2 and 3.5 becomes 4.
int64_t KeepScorePlayer::KeepScorePlayerWhole(double v) {
    // the default rounding: to nearest, halves to even; beyond 64 bits held at its end
    return AnswerValueHeld<int64_t>(std::nearbyint(v));
}

void KeepScorePlayer::SetResponse(const ShotResultResponse& response) {
    _response = response;
    _keepData.playerIndex = response.clientSeatNumber;
    _keepData.keepId = response.checkUk;
    _keepData.score = static_cast<double>(response.fishCoins);
}

void KeepScorePlayer::SetInitScore() {
    SetScoreDirectly(static_cast<double>(_response.weaponDefaultWinFishCoins));
    _OnWinBet.Invoke(_response.winBet);
}

void KeepScorePlayer::SetKeepScore() {
    int32_t type = ShotResultResponse::DecimalOf(_response.checkRewardType);
    // Reward types 4 to 7 show this response's own coins; any other type shows the weapon's
    // running total.
    if (type >= 4 && type <= 7)
        SetScore(static_cast<double>(_response.fishCoins));
    else
        SetScore(static_cast<double>(_response.weaponTotalWinFishCoins));
}

void KeepScorePlayer::PlayEnd() {
    _OnPlayEnd.Invoke(_keepData.playerIndex, _keepData.keepId);
    PlayFinishMarquee();
    PlayBigWinMarquee();
}

void KeepScorePlayer::RemoveItem() {
    _OnResponseEnd.Invoke(_response);
    // Listeners hear of the end before the board goes back; with no pool it stays where it is.
    if (GameObjectPool::IsExist()) GameObjectPool::Instance()->DesGameObject(sceneObject(), 0);
}

void KeepScorePlayer::PlayFinishMarquee() {
    RewardController::SendMarquee(_response, false);
}

void KeepScorePlayer::PlayBigWinMarquee() {
    RewardController::SendMarquee(_response, true);
}
