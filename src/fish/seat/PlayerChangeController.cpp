/*
 * Shows the seat switch button and, when the list opens, one button for each held seat except the
 * active one.
 */
#include "fish/seat/PlayerChangeController.h"

#include "fish/net/FishMachineProxy.h"
#include "platform/core/SceneObject.h"

void PlayerChangeController::Init() {
    if (!_mainButton || !FishMachineProxy::IsExist()) return;
    _mainButton->SetActive(FishMachineProxy::Instance()->OwnerFortList().size() > 1);
}

void PlayerChangeController::OpenButtonList() {
    if (!FishMachineProxy::IsExist()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    if (proxy->OwnerFortList().size() < 2) return;
    if (_listPanel) _listPanel->SetActive(true);
    // Everything is hidden first so that buttons from an earlier opening don't linger. With seats
    // 0 and 2 held and 0 active, just button 2 comes back.
    for (auto& button : _listChangeButton)
        if (button) button->SetActive(false);
    for (int32_t seat : proxy->OwnerFortList()) {
        if (seat == proxy->OwnerFortIndex() || seat < 0 || static_cast<size_t>(seat) >= _listChangeButton.size())
            continue;
        if (auto& button = _listChangeButton[static_cast<size_t>(seat)]) button->SetActive(true);
    }
}

#ifdef GLIX_TESTER_TOOLS
void PlayerChangeController::TmpAddPlayerForts() {
    if (FishMachineProxy::IsExist()) FishMachineProxy::Instance()->AddPlayerList();
    Init();
}
#endif
