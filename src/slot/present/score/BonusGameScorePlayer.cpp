#include "slot/present/score/BonusGameScorePlayer.h"

#include "slot/core/GameProxy.h"

namespace SlotModule {

void BonusGameScorePlayer::Play(std::shared_ptr<SlotModule_BonusResponse> response) {
    if (!response) return;
    const bool credited = response->_ResponseType == BackendType::Server || response->_ResponseType == BackendType::Dll;
    const double win = credited ? response->TotalScore : 0.0;
    if (GameProxy::IsExist()) {
        GameProxy* game = GameProxy::Instance();
        if (const auto& main = game->SlotModule_Response()) {
            main->CurrentScore += win;
            if (win > 0) _OnGetScore.Invoke(main->CurrentScore);
        }
        game->BonusGameTotalCount(0);
        game->BonusGameCurrentCount(0);
    }
    response->TotalScore = 0;
    _OnStop.Invoke(response);
}

}  // namespace SlotModule
