/*
 * Turns a button state into one of two events.
 */
#include "fish/seat/PowerCannonManager.h"

#include "fish/net/FishMachineProxy.h"

void PowerCannonManager::ClickBtnPowerCannon(bool isOn) {
    // Drops switching off as well; without a proxy, clicks pass.
    if (FishMachineProxy::IsExist() && FishMachineProxy::Instance()->IsPlayerHaveSpecIcon()) return;
    if (isOn)
        _OnPowerCannonClickOn.Invoke();
    else
        _OnPowerCannonClickOff.Invoke();
}
