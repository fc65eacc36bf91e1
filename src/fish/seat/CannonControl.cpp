/*
 * Ties a mounted cannon to its seat and turns calls about firing, titles and weapon results into
 * animator triggers and events. CannonSet comes first: it stores the PlayController that the seat,
 * title and role methods read, and without it they do nothing or fall back to a default.
 * Special-weapon state arrives as a ShotResultResponse, which supplies the shot count and is
 * handed on to the input controller. Responses for the own seat are kept out of the events meant
 * for other seats.
 */
#include "fish/seat/CannonControl.h"

#include "fish/draw/DrawResultProxy.h"
#include "fish/net/FishMachineProxy.h"
#include "fish/seat/CannonTitleControl.h"
#include "fish/seat/PlayController.h"
#include "fish/seat/RoleControl.h"
#include "fish/seat/WeaponInputController.h"
#include "foundation/effects/GameObjectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

int32_t CannonControl::GetPlayerIndex() const {
    return _playController ? _playController->_seatIndex : -1;
}

bool CannonControl::OwnSeat() const {
    return _playController && _playController->IsOwner();
}

void CannonControl::Trigger(const char* name) {
    if (_animator) _animator->SetTrigger(name);
}

void CannonControl::CannonSet(PlayController* playController, const ShotResultResponse* response) {
    // Stored ahead of the animator check, so the response is kept even when the rest of the
    // mounting is skipped.
    if (response) _response = *response;
    if (!_animator) return;
    _animator->setEnabled(true);
    _playController = platform::Ref<PlayController>(playController);
    if (!playController) return;
    // Every cannon starts with its rotation locked; LockForRotation later gives the turning ones
    // normal control.
    playController->_controlState = PlayController::ControlState::LockRotationControl;
    FortShoot* fort = playController->_fortShoot.get();
    // The second test goes by the number behind the status: one below 45 takes the last fired
    // angle, one of 45 or more does not, except SpecialFortFreeBullet.
    if (isLockRotation) {
        playController->ResetRotation();
    } else if (static_cast<int32_t>(_status) < 45 ||
               _status == PlayerStatusControl::FortStatus::SpecialFortFreeBullet) {
        // A newly mounted normal cannon points where the seat last fired.
        if (fort) playController->UpdateFortAngle(fort->LastFireRotateZ());
    }
    if (fort) fort->SetCurrentCannon(this);
    // The fire and water cannons are steered by the held pointer.
    if (_status == PlayerStatusControl::FortStatus::SpecialFortFireCannon ||
        _status == PlayerStatusControl::FortStatus::SpecialFortWaterCannon)
        playController->FireFortRotateControl(_status);
    if (response) SetCannonResponseData(*response);
    // The events come after the seat, the fort and the response are in place, so listeners can
    // read them.
    _OnInit.Invoke();
    if (playController->IsOwner())
        _OnSelfCannonInit.Invoke();
    else
        _OnOthersCannonInit.Invoke();
    if (_screenCenterRoot) _OnRootTrans.Invoke(_screenCenterRoot.get());
    if (weaponType != 0) SetSpecialWeaponRole();
}

void CannonControl::SetCannonTile() {
    if (!_cannonTitleControl || !_playController) return;
    if (isOtherOnlyTitle && OwnSeat()) return;
    FortShoot* fort = _playController->_fortShoot.get();
    _cannonTitleControl->CreateTitlePlay(fort ? fort->_TitleRoot.get() : transform(),
                                         _playController->GetDrawResponseData());
}

void CannonControl::SetCannonTileScoreUpdate(double current, double total) {
    if (_cannonTitleControl) _cannonTitleControl->UpdateScore(current, total);
}

void CannonControl::CannonTitleFinish() {
    if (_cannonTitleControl) _cannonTitleControl->FinishTitlePlay();
}

void CannonControl::RemoveCannonTile() {
    if (_cannonTitleControl) _cannonTitleControl->RemoveNewCannonTitle();
}

void CannonControl::Remove() {
    // Without a pool the object is destroyed, so it does not stay in the scene.
    if (GameObjectPool::IsExist())
        GameObjectPool::Instance()->DesGameObject(sceneObject(), 0);
    else
        platform::Object::Destroy(sceneObject());
}

void CannonControl::LockForRotation() {
    if (!_playController) return;
    _playController->_controlState = isLockRotation ? PlayController::ControlState::LockRotationControl
                                                    : PlayController::ControlState::NormalControl;
    if (isLockRotation) _playController->ResetRotation();
}

void CannonControl::SetReadyOn() {
    int32_t direct = _playController ? _playController->_SeatDirectType : 0;
    // Other seats get just the direction and keep _setWaiting as it was. Past this point the
    // controller is known to exist, since OwnSeat is false without one.
    if (!OwnSeat()) {
        _OnSeatDirectEvent.Invoke(direct);
        return;
    }
    _OnReadyEvent.Invoke();
    _OnSeatSpecificEvent.Invoke(_playController->_seatIndex);
    _OnSeatDirectEvent.Invoke(direct);
    _setWaiting = false;
}

void CannonControl::SetSpecialWeaponRole() {
    if (!_playController || !_playController->_RoleController || !FishMachineProxy::IsExist()) return;
    if (const auto* info = FishMachineProxy::Instance()->GetPlayInfoByIndex(_playController->_seatIndex))
        _playController->_RoleController->SpecailWeaponRoleSet(info->role);
}

void CannonControl::ShowSpecialWeaponRole(bool enabled) {
    if (!_playController || !_playController->_RoleController || !FishMachineProxy::IsExist()) return;
    if (const auto* info = FishMachineProxy::Instance()->GetPlayInfoByIndex(_playController->_seatIndex))
        _playController->_RoleController->SpecailWeaponRoleShow(info->role, enabled);
}

void CannonControl::CannonFire() {
    // Without an animator the steering below is skipped as well, not just the animation.
    if (!_animator) return;
    _animator->SetTrigger("Fire");
    if (_playController) _playController->FireFortRotateControl(_status);
}

void CannonControl::OtherCannonFire() {
    CannonFire();
    _OnOtherFireEvent.Invoke();
}

SpecialWeaponInputController* CannonControl::InputController() const {
    return GetComponent<SpecialWeaponInputController>();
}

bool CannonControl::SpecialInputIsControl() const {
    SpecialWeaponInputController* input = InputController();
    return !input || input->IsCanControl();
}

void CannonControl::SetCannonControl(bool isOn) {
    if (SpecialWeaponInputController* input = InputController()) input->IsCanControl(isOn);
}

void CannonControl::SetCannonResponseData(const ShotResultResponse& response) {
    // Replaces the count that CheckFireAmount has lowered with the amount in the response.
    fireAmount = response.weaponFireRemainingAmount;
    _response = response;
    if (SpecialWeaponInputController* input = InputController()) input->SetTmpResponse(response);
}

bool CannonControl::CheckFireAmount() {
    // With fireAmount 2 the calls give true, true, then false, and the count rests at 0.
    if (fireAmount == 0) return false;
    --fireAmount;
    return true;
}

void CannonControl::CannonFireControl(const FortShoot::FortShootPlayerData& data) {
    if (!SpecialInputIsControl()) return;
    // Listeners get the target before the shot, both with the same data.
    _OnTargetSet.Invoke(data);
    _OnFire.Invoke(data);
}

void CannonControl::SpecialCannonFireControl(const ShotResultResponse& response) {
    // A response for the own seat stops here. Without a proxy the own seat cannot be told apart,
    // so the event goes out.
    if (FishMachineProxy::IsExist() && response.clientSeatNumber == FishMachineProxy::Instance()->OwnerFortIndex())
        return;
    _OnSpecialWeaponOtherFire.Invoke(response);
}

void CannonControl::SpecialCannonTargetControl(const ShotResultResponse& response) {
    // The same seat filter as in SpecialCannonFireControl, applied to targets.
    if (FishMachineProxy::IsExist() && response.clientSeatNumber == FishMachineProxy::Instance()->OwnerFortIndex())
        return;
    _OnSpecialWeaponTargetSet.Invoke(response);
}
