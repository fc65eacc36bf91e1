/*
 * Starts a bonus and asks for its first step: _OnInit is raised with the bonus response, then
 * NextRoundResult runs on the same response. A spin result first has that response built from it
 * and the game state's counts set; a bonus response that already exists goes straight through.
 */
#include "titles/lamp_ring/LampRingBonusGameController.h"

#include "foundation/core/Debug.h"
#include "slot/core/GameProxy.h"

namespace SlotModule {

void LampRingBonusGameController::Initialize(const std::shared_ptr<SlotModule_SlotsResponse>& response) {
    if (!response) {
        Debug::LogError("LampRingBonusGameController: no spin result to start the bonus from");
        return;
    }
    auto bonus = std::make_shared<SlotModule_BonusResponse>();
    // a client-random result has no bonus source of its own: it takes the stored (server) steps
    if (response->_ResponseType == BackendType::Server || response->_ResponseType == BackendType::Dll)
        bonus->_ResponseType = response->_ResponseType;
    if (GameProxy::IsExist()) {
        GameProxy* game = GameProxy::Instance();
        const int32_t index = response->FeatureGameResultIndex;
        if (index >= 0 && static_cast<size_t>(index) < response->FeatureGameResult.size()) {
            const int32_t times = response->FeatureGameResult[static_cast<size_t>(index)].PlayTimes;
            game->BonusGameTotalCount(times);
            // A count already running is kept. From 0, a PlayTimes of 5 gives a total of 5 and a
            // current count of 4.
            if (game->BonusGameCurrentCount() == 0) game->BonusGameCurrentCount(times - 1);
        }
        game->SlotModule_BonusGameResponse(bonus);
    }
    // The bet must be filled in before _OnInit, since listeners read it from this response.
    bonus->BetLevel = response->BetLevel;
    bonus->SubBetLevel = response->SubBetLevel;
    bonus->Bet = response->Bet;
    _OnInit.Invoke(bonus);
    NextRoundResult(bonus);
}

void LampRingBonusGameController::Initialize(const std::shared_ptr<SlotModule_BonusResponse>& response) {
    _OnInit.Invoke(response);
    NextRoundResult(response);
}

}  // namespace SlotModule
