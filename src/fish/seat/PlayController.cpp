/*
 * Runs a seat's cannon frame by frame: Update records the pointer, then, for the own seat on a
 * live connection, runs the current control state's step, automatic fire and the long-press check,
 * in that order. Clicked and automatic shots pass through CheckWaitTime, which both tests and
 * renews the cannon type's last shot time. CheckForceShoot measures idleness from the same time,
 * so a shot also restarts the idle count. The control state decides how the pointer turns the
 * cannon: at once in NormalControl, gradually in FireShootControl.
 */
#include "fish/seat/PlayController.h"

#include <cmath>

#include "fish/net/FishGameEntryProxy.h"
#include "fish/net/FishMachineProxy.h"
#include "fish/net/FishMachineSeatNumberConvert.h"
#include "fish/seat/AimControl.h"
#include "fish/seat/CannonControl.h"
#include "fish/seat/IconInLineController.h"
#include "fish/seat/Player2DView.h"
#include "fish/seat/PlayersGroupControl.h"
#include "fish/seat/WeaponInputController.h"
#include "fish/table/FortFollow.h"
#include "foundation/core/Debug.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Rotation.h"
#include "platform/ui/Camera.h"

namespace {

// The local z turn of a transform, 0 to under 360 degrees.
float PlayControllerLocalZ(const platform::Transform& t) {
    // fmod keeps the sign of its input, so -30 stays -30 and the next step makes it 330.
    float angle = std::fmod(t.localEulerAngles().z, 360.0f);
    if (angle < 0) angle += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360 in a float, which would break the
    // stated range, so it becomes 0.
    return angle >= 360.0f ? 0.0f : angle;
}

}  // namespace

bool PlayController::IsOwner() const {
    return FishMachineProxy::IsExist() && _seatIndex == FishMachineProxy::Instance()->OwnerFortIndex();
}

DrawResultResponse PlayController::GetDrawResponseData() const {
    return _DrawResultControl ? _DrawResultControl->DrawResponse() : DrawResultResponse{};
}

FortShoot::FortType PlayController::CurrentFortType() const {
    return _fortShoot ? _fortShoot->CurrentFortType() : FortShoot::FortType::NormalType;
}

FortSetting* PlayController::CurrentFortSetting() {
    // Returns the first entry of the current type, or null when the type has none. The pointer
    // goes into _FortSetting, so it is invalid once that vector is resized.
    FortShoot::FortType type = CurrentFortType();
    for (FortSetting& setting : _FortSetting)
        if (setting._type == type) return &setting;
    return nullptr;
}

CannonControl* PlayController::CurrentCannon() const {
    return _fortShoot ? _fortShoot->CurCannonControl() : nullptr;
}

void PlayController::Start() {
    // A group already assigned is kept; otherwise it is looked for on the direct parent.
    // CheckForceShoot does nothing without it.
    if (!_groupControl && sceneObject()->parent())
        _groupControl =
            platform::Ref<PlayersGroupControl>(sceneObject()->parent()->GetComponent<PlayersGroupControl>());
    ResetRotation();
}

void PlayController::Init() {
    // Counts from now, as if a shot had just been fired. With the initial 0, the idle time would
    // be the whole running time of the program.
    if (FortSetting* setting = CurrentFortSetting()) setting->_lastShootTime = platform::Time::realtimeSinceStartup();
}

// ---- shots ----

void PlayController::EventShoot() {
    // The turn comes before the interval test, so a click that is too early to fire still aims the
    // cannon.
    DoFortRotate();
    if (CheckWaitTime()) DoEvent(FishMachineEventEnum::Shoot);
}

void PlayController::EventAutoShoot() {
    if (CheckWaitTime()) DoEvent(FishMachineEventEnum::AutoShoot);
}

void PlayController::DoEvent(FishMachineEventEnum value) {
    // A negative value becomes a huge index after the cast, so one comparison rejects values on
    // both sides of the list.
    size_t row = static_cast<size_t>(value);
    if (row < _EventList.size()) _EventList[row]._OnEvent.Invoke(0);
}

// A pass uses up the interval, so call this once per shot and only when the shot will follow. With
// a last shot at 10.0 s and a wait of 0.2 s, a call at 10.1 fails; one at 10.3 passes and makes
// 10.3 the new start.
bool PlayController::CheckWaitTime() {
    FortSetting* setting = CurrentFortSetting();
    if (!setting) return false;  // a cannon type without times does not fire
    double now = platform::Time::realtimeSinceStartup();
    if (now <= setting->_lastShootTime + setting->_shootWaitTime) return false;
    setting->_lastShootTime = now;
    _OnForceShootTipTimeShow.Invoke(false);
    return true;
}

void PlayController::CheckForceShoot() {
    if (!_groupControl || !_groupControl->IsPlayersReady() || !_isForceShoot || !IsOwner()) return;
    int32_t status = _PlayerStatusControl ? static_cast<int32_t>(_PlayerStatusControl->FortSetProcessStatus()) : 0;
    // A forced shot is possible from status 175 upward, except in 205 and 206. Without a status
    // control the status is 0, so none is forced.
    if (status < 175 || status == 205 || status == 206) return;
    FortSetting* setting = CurrentFortSetting();
    if (!setting) return;
    double now = platform::Time::realtimeSinceStartup();
    double idle = now - setting->_lastShootTime;
    // The count-down opens one second early because the shown number is cut to a whole one. With
    // the default 30 and 5 seconds it opens after 24 idle seconds; at 24.5 the remaining 5.5 is
    // shown as 5.
    if (idle > setting->_forceShootTime - setting->_forceShootTipTime - 1) {
        _OnForceShootTipTime.Invoke(static_cast<int32_t>(setting->_forceShootTime - idle));
        _OnForceShootTipTimeShow.Invoke(true);
    }
    if (idle > setting->_forceShootTime) {
        if (_fortShoot) _fortShoot->DoClickFire(true);
        // Restarting the idle time here keeps the next frame from forcing another shot.
        setting->_lastShootTime = now;
        _OnForceShootTipTimeShow.Invoke(false);
    }
}

// The pointer is recorded before the owner and connection tests, so the last point is kept even in
// frames that stop there. PointerWorld can then still use it after the finger or button is up.
void PlayController::Update() {
    // The primary pointer: a touch, else the mouse while its button is pressed or released.
    if (platform::Input::touchCount() > 0) {
        _pointer = platform::Input::GetTouch(0).position;
        _hasPointer = true;
    } else if (platform::Input::GetMouseButton(0) || platform::Input::GetMouseButtonUp(0)) {
        platform::Vector3 m = platform::Input::mousePosition();
        _pointer = {m.x, m.y};
        _hasPointer = true;
    }
    if (!_entryProxy || !_entryProxy->IsConnect() || !FishMachineProxy::IsExist() || !IsOwner()) return;

    switch (_controlState) {
        case ControlState::FireShootControl:
            // The turn runs first, so a forced shot in the same frame leaves after this frame's
            // step of the cannon.
            SlowTurn();
            CheckForceShoot();
            break;
        case ControlState::WaterShootControl:
            // The water cannon's attack point follows the held pointer, checked every 0.1 s.
            if (static_cast<float>(platform::Time::time()) - lastDelayTimeSync > 0.1f) {
                lastDelayTimeSync = static_cast<float>(platform::Time::time());
                CannonControl* cannon = CurrentCannon();
                SpecialWeaponInputController* input = cannon ? cannon->InputController() : nullptr;
                if (input && (isMouseDown || platform::Input::touchCount() > 0)) input->DoCheckPosition(*this);
            }
            break;
        default:
            CheckForceShoot();
            break;
    }

    if (_PlayerStatusControl) {
        int32_t status = static_cast<int32_t>(_PlayerStatusControl->FortSetProcessStatus());
        if (_PlayerStatusControl->IsAutoFire()) {
            // Full automatic fire pauses from status 200 on, except in 204. The temporary kind is
            // consulted only when the full one is off and has no status limit here.
            if (status < 200 || status == 204) EventAutoShoot();
        } else if (_PlayerStatusControl->IsTemporaryAutoFire()) {
            EventAutoShoot();
        }
    }

    // While a touch exists it alone decides press and release, and the mouse is not read.
    bool pressed = platform::Input::touchCount() > 0 ? platform::Input::GetTouch(0).phase == platform::TouchPhase::Began
                                                     : platform::Input::GetMouseButtonDown(0);
    bool released = platform::Input::touchCount() > 0
                        ? (platform::Input::GetTouch(0).phase == platform::TouchPhase::Ended ||
                           platform::Input::GetTouch(0).phase == platform::TouchPhase::Canceled)
                        : platform::Input::GetMouseButtonUp(0);
    if (pressed) {
        isMouseDown = true;
    } else if (released && isMouseDown) {
        // Raised on every release that follows a press, even one too short to have raised
        // OnLongClick, so listeners must accept a finish without a start.
        OnLongClickFinish.Invoke();
        totalDownTime = 0;
        isMouseDown = false;
    } else if (isMouseDown) {
        // Under automatic fire the hold time does not grow, but time gathered earlier is kept
        // until the release.
        if (_PlayerStatusControl && _PlayerStatusControl->IsAutoFire()) return;
        totalDownTime += platform::Time::deltaTime();
        // The time is not reset once it passes ClickDuration, so from then on OnLongClick is
        // raised each frame while the press lasts, and the cannon keeps following the pointer.
        if (totalDownTime < ClickDuration) return;
        // One active object in the list is enough to hold back the long press, for this frame
        // only.
        for (const auto& o : checkObjList)
            if (o && o->activeInHierarchy()) return;
        OnLongClick.Invoke();
        platform::Vector3 p;
        if (_controlState == ControlState::NormalControl && _controlTransform && PointerWorld(p))
            _controlTransform->setLocalRotation(
                platform::Quaternion::Euler(0, 0, AngleToward(_SeatDirectType, _controlTransform->position(), p)));
    }
}

// ---- turning ----

bool PlayController::PointerWorld(platform::Vector3& world) const {
    if (!UGUICanvas || !mainCamera || !_hasPointer) return false;
    world = mainCamera->ScreenToWorldPoint({_pointer.x, _pointer.y, 0});
    // Flattened to z 0, since the turn is computed in the plane.
    world.z = 0;
    return true;
}

float PlayController::AngleToward(int32_t seatDirectType, platform::Vector3 from, platform::Vector3 to) {
    float a = FortFollow::FollowAngle(from, to);
    // Seat type 0 limits the turn to the upper half: 120 becomes 90.
    if (seatDirectType == 0) return platform::Mathf::Clamp(a, -90.0f, 90.0f);
    // The other seat types push angles out of the upper half to its nearest edge and then add half
    // a turn. So 30 becomes 90 and returns 270, while 170 returns 350, which is 10 degrees short
    // of a full turn.
    if (a > 0 && a < 90) a = 90;
    if (a < 0 && a > -90) a = -90;
    return a + 180.0f;
}

void PlayController::DoFortRotate() {
    if (!IsOwner()) return;
    CannonControl* cannon = CurrentCannon();
    bool autoFire = _PlayerStatusControl && _PlayerStatusControl->IsAutoFire();
    int32_t status = _PlayerStatusControl ? static_cast<int32_t>(_PlayerStatusControl->FortSetProcessStatus()) : 0;
    if (!cannon) {
        Debug::LogErrorFormat(
            "[ERROR] DoFortRotate, CurCannonControl is NULL. playerClientIndex:{0}, isAuto:{1}, "
            "fortProcessStatus:{2}, ontrolState:{3}",
            _seatIndex, autoFire, status, static_cast<int32_t>(_controlState));
        return;
    }
    // Under automatic fire a cannon with a nonzero weaponType keeps its angle, unless its
    // weaponIndex is 3 or the status is 201.
    if (cannon->weaponType != 0 && cannon->weaponIndex != 3 && autoFire && status != 201) return;
    if (_controlState != ControlState::NormalControl || cannon->IsLockRotation() || !_controlTransform) return;
    platform::Vector3 p;
    if (!PointerWorld(p)) return;  // a click raised without a pointer keeps the cannon's turn
    _controlTransform->setLocalRotation(
        platform::Quaternion::Euler(0, 0, AngleToward(_SeatDirectType, _controlTransform->position(), p)));
}

void PlayController::SlowTurn() {
    if (!UGUICanvas || !mainCamera || !_controlTransform) return;
    // A zero point means that nothing has been aimed at yet. FireFortRotateControl sets it, so the
    // cannon rests until the first press.
    if (_MouseDownPos == platform::Vector3{} && !isMouseDown) return;
    platform::Vector3 p;
    // The target moves only while the press is held; after the release the cannon goes on turning
    // toward the last point.
    if (isMouseDown && PointerWorld(p)) _MouseDownPos = p;
    float target = AngleToward(_SeatDirectType, _controlTransform->position(), _MouseDownPos);
    // The step is limited by speed and frame time, so the turn does not depend on the frame rate.
    // At the default 10 degrees per second, a 90 degree turn takes 9 seconds.
    _controlTransform->setLocalRotation(platform::RotateTowards(_controlTransform->localRotation(),
                                                                platform::Quaternion::Euler(0, 0, target),
                                                                _delayRotateSpeed * platform::Time::deltaTime()));
    // The angle is sent at most about every 0.1 s rather than each frame. The water cannon's check
    // in Update uses the same time stamp.
    if (static_cast<float>(platform::Time::time()) - lastDelayTimeSync > 0.1f) {
        SyncPlayerDelayRotate(PlayControllerLocalZ(*_controlTransform));
        lastDelayTimeSync = static_cast<float>(platform::Time::time());
    }
}

void PlayController::SetCannonRotaion(float angle) {
    CannonControl* cannon = CurrentCannon();
    // Two locks apply here, the controller's own state and the cannon's. OtherDelayRotate tests
    // just the cannon's.
    if (_controlState == ControlState::LockRotationControl || (cannon && cannon->IsLockRotation())) return;
    if (_Player2DControl) _Player2DControl->AngleUpdate(angle);
}

void PlayController::ResetRotation() {
    if (_Player2DControl) _Player2DControl->AngleUpdate(0);
}

void PlayController::LockFortRotate(bool isLock) {
    // Unlocking goes to NormalControl whatever the state was before, so it also ends the fire and
    // water cannon states.
    _controlState = isLock ? ControlState::LockRotationControl : ControlState::NormalControl;
}

void PlayController::FireFortRotateControl(PlayerStatusControl::FortStatus status) {
    if (status == PlayerStatusControl::FortStatus::SpecialFortFireCannon) {
        _controlState = ControlState::FireShootControl;
        // Clears the point left from an earlier use, which would otherwise start the cannon
        // turning at once.
        _MouseDownPos = {};
    } else if (status == PlayerStatusControl::FortStatus::SpecialFortWaterCannon) {
        _controlState = ControlState::WaterShootControl;
    }
}

void PlayController::UpdateFortAngle(float angle) {
    if (_controlTransform) _controlTransform->setLocalRotation(platform::Quaternion::Euler(0, 0, angle));
}

void PlayController::OtherDelayRotate(float angle) {
    CannonControl* cannon = CurrentCannon();
    if (cannon && cannon->IsLockRotation()) return;
    UpdateFortAngle(angle);
}

void PlayController::SyncPlayerDelayRotate(float rotateAngle) {
    // IsOwner is true only when the machine proxy exists, so the proxy can be used below without
    // another test.
    if (!IsOwner() || !SocketIOManager::IsExist()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    const FishMachinePlayerInfo* own = proxy->GetPlayInfoByIndex(_seatIndex);
    const std::string& room = proxy->_FishMachineInfo().FishRoomId;
    SocketIOManager::Instance()->SendNotification(
        "delayFortRotation", room,
        platform::Json{{"tableId", room},
                       {"seatNumber", FishMachineSeatNumberConvert::GetFishMachineSeatNumberToServer(_seatIndex)},
                       {"nickname", own ? own->nickName : std::string()},
                       {"rotateAngle", rotateAngle}});
}

// ---- the seat ----

void PlayController::ClickBetChange(bool isAdd) {
    int32_t status = _PlayerStatusControl ? static_cast<int32_t>(_PlayerStatusControl->FortSetProcessStatus()) : 0;
    // A bet change is refused above status 200, and also while at least one special weapon waits
    // in line.
    if (status > 200) return;
    if (_IconInLineController && _IconInLineController->WaitIconCount() >= 1) return;
    _OnBetChangeClick.Invoke(_seatIndex, isAdd);
}

void PlayController::ResetScore() {
    if (FishMachineProxy::IsExist())
        _OnScoreUpdateImmediatelyDouble.Invoke(FishMachineProxy::Instance()->CurrentScore(_seatIndex));
}

void PlayController::SeatInit() {
    if (_Player2DControl) _Player2DControl->SeatInit();
    // Hides a count-down that may still be showing when the seat is set up again.
    _OnForceShootTipTimeShow.Invoke(false);
}

void PlayController::SetData(int32_t, const FishMachinePlayerInfo& info) {
    if (_Player2DControl) _Player2DControl->SetData(info);
    _OnResetSpecialWeaponIconEvent.Invoke();
}

void PlayController::ExchangeCoinTipShowEvent(bool active) {
    // The owner test must stay first: it ensures that the proxy exists before the room is read. In
    // a gold-limited room a request to hide the tip is dropped as well.
    if (!IsOwner() || FishMachineProxy::Instance()->_FishMachineInfo().isGoldLimitedRoom) return;
    _ExchangeCoinTipShowEvent.Invoke(active);
}

void PlayController::SetAutoFirePlay() {
    if (_AimControl) _AimControl->SetLockFirePlay();
}
