/*
 * Settles a bonus game in one synchronous pass: a null response ends it without an event, while
 * any other reaches _OnStop, even when there is no game or main result to credit.
 */
#include "slot/present/score/BonusGameScorePlayer.h"

#include "foundation/core/AnswerValue.h"
#include "slot/core/GameProxy.h"

namespace SlotModule {

void BonusGameScorePlayer::Play(std::shared_ptr<SlotModule_BonusResponse> response) {
    if (!response) return;
    const bool credited = response->_ResponseType == BackendType::Server || response->_ResponseType == BackendType::Dll;
    const double win = credited ? response->TotalScore : 0.0;
    if (GameProxy::IsExist()) {
        GameProxy* game = GameProxy::Instance();
        if (const auto& main = game->SlotModule_Response()) {
            // a win that does not fit the round's win is not added (and not shown)
            if (AnswerValue::Add(main->CurrentScore, win, "a round's win") && win > 0)
                _OnGetScore.Invoke(main->CurrentScore);
        }
        game->BonusGameTotalCount(0);
        game->BonusGameCurrentCount(0);
    }
    // Zeroed after crediting, so playing the same response again adds 0 and does not raise
    // _OnGetScore.
    response->TotalScore = 0;
    _OnStop.Invoke(response);
}

}  // namespace SlotModule
