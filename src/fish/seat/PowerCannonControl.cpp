/*
 * Sorts the seat's fort status into number ranges, read afresh through the cannon's controller on
 * each call.
 */
#include "fish/seat/PowerCannonControl.h"

#include "fish/net/FishMachineProxy.h"
#include "fish/seat/FortShoot.h"
#include "fish/seat/PlayController.h"
#include "fish/seat/PlayerStatusControl.h"

namespace {

// The seat's fort status as a number; -1 without a status control.
int32_t PowerCannonControlStatus(const FortShoot* fort) {
    // -1 lies below every range tested here, so a missing link makes all three queries false.
    if (!fort || !fort->_PlayController || !fort->_PlayController->_PlayerStatusControl) return -1;
    return static_cast<int32_t>(fort->_PlayController->_PlayerStatusControl->FortSetProcessStatus());
}

}  // namespace

bool PowerCannonControl::IsPowerCannon() const {
    int32_t s = PowerCannonControlStatus(_fortShoot.get());
    // 155 to 170 count here too, though neither narrower query accepts them.
    return s >= 151 && s <= 174;
}

bool PowerCannonControl::IsNormalPowerCannon() const {
    int32_t s = PowerCannonControlStatus(_fortShoot.get());
    return s >= 151 && s <= 154;
}

bool PowerCannonControl::IsLockPowerCannon() const {
    int32_t s = PowerCannonControlStatus(_fortShoot.get());
    if (!_fortShoot || !FishMachineProxy::IsExist()) return false;
    // Another seat at 172 gives false here but true in IsPowerCannon.
    return _fortShoot->_seatIndex == FishMachineProxy::Instance()->OwnerFortIndex() && s >= 171 && s <= 174;
}
