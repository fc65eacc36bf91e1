/*
 * Answers yes-or-no questions about where the player is and what still runs there, by reading
 * scene singletons and one static flag and changing none of them. The two checks for a kind of
 * game first pass the plain in-game check, so the player state is known to exist before they read
 * the seat from it. The spin checks build on the slot check in turn, while the last two ask the
 * fish service alone.
 */
#include "foundation/state/SceneCheck.h"

#include "fish/net/FishMachineProxy.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/CallerProxy.h"
#include "slot/core/GameProxy.h"
#include "slot/present/AutoSpiner.h"

namespace {

// The kind of the game by the router's game table; true for any kind when the router does not exist.
bool GameKindIs(const std::string& gameId, GameType kind) {
    if (!CallerProxy::IsExist()) return true;
    const auto& table = CallerProxy::Instance()->_GameNameParameter;
    // With a router but no table, each game counts as a slot game and no fish game is recognised;
    // without a router both kinds match.
    GameType type = table ? table->GetGameType(gameId) : GameType::SlotGame;
    return type == kind;
}

}  // namespace

bool SceneCheck::CheckInGame() {
    // Every scene holds the player state; without it the player is in no game.
    if (!PlayerProxy::IsExist()) return false;
    return !PlayerProxy::Instance()->GetPlayerMachineInfo().GameId.empty();
}

bool SceneCheck::CheckInSlotGame() {
    if (!CheckInGame()) return false;
    const auto& machine = PlayerProxy::Instance()->GetPlayerMachineInfo();
    return machine.Number > 0 && GameKindIs(machine.GameId, GameType::SlotGame);
}

bool SceneCheck::CheckInFishGame() {
    if (!CheckInGame()) return false;
    const auto& machine = PlayerProxy::Instance()->GetPlayerMachineInfo();
    return !machine.TableId.empty() && GameKindIs(machine.GameId, GameType::FishGame);
}

bool SceneCheck::CheckIsSlotSpinningState(bool checkAutoSpin) {
    if (!CheckInSlotGame()) return false;
    if (GameProxy::IsExist() && GameProxy::Instance()->SlotModule_Response()) {
        bool spinning = GameProxy::Instance()->SlotModule_Response()->IsInSloting;
        // A result that is not spinning falls through only with checkAutoSpin. Without it the
        // result's flag alone decides, even while isSlotSpinningState is true.
        if (spinning || !checkAutoSpin) return spinning;
    } else if (!checkAutoSpin) {
        return false;
    }
    if (isSlotSpinningState) return true;
    if (AutoSpiner::IsExist()) return AutoSpiner::Instance()->isInAutoSpinState;
    return false;
}

bool SceneCheck::IsSlotSpinRunning(bool checkAutoSpin) {
    if (!CheckInSlotGame()) return false;
    if (isSlotSpinningState) return true;
    return checkAutoSpin && AutoSpiner::IsExist() && AutoSpiner::Instance()->isInAutoSpinState;
}

bool SceneCheck::CheckIsFishFlyingCoin() {
    return FishMachineProxy::IsExist() && FishMachineProxy::Instance()->IsKeepingScore();
}

bool SceneCheck::CheckIsSelfCanLeaveFishScene() {
    if (!FishMachineProxy::IsExist()) return true;
    FishMachineProxy* fish = FishMachineProxy::Instance();
    return !fish->IsPlayerHaveBulletInScene() && !fish->IsPlayerHaveSpecIcon();
}
