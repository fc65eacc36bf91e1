/*
 * Looks up the logo of the player's current game once at the start, and runs that game's hook
 * whenever the machine list is asked for, shown or hidden.
 */
#include "hall/MachineHallUI.h"

#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Numbers.h"

namespace {

std::string MachineHallGameId() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->GetPlayerMachineInfo().GameId : std::string();
}

}  // namespace

void MachineHallUI::Start() {
    if (!_GameLogoSpriteParameter) return;
    if (auto logo = _GameLogoSpriteParameter->GetSpriteFromSpriteList(MachineHallGameId())) _SetGameSprite.Invoke(logo);
}

void GameTypeSwitch::GetMachineList() {
    _OnGetMachineList.Invoke();
    RunGameHook();
}

void GameTypeSwitch::MachineObjectSetActive(bool active) {
    if (MachineListObject) MachineListObject->SetActive(active);
    RunGameHook();
}

// A game id that is not a 32-bit number runs no hook, and of several rows for one game only the
// first runs.
void GameTypeSwitch::RunGameHook() {
    int32_t gameId = 0;
    if (!platform::TryParseInt32(MachineHallGameId(), gameId)) return;
    for (GameIdNoneTypeEvent& row : _GameIdNoneTypeEvents) {
        if (row._GameId != gameId) continue;
        row._OnCallAPI.Invoke();
        return;
    }
}
