// CannonControl: the component on every cannon template. It binds the cannon to its seat when the seat's
// status control mounts it, plays its fire, catch and fade-out animations, keeps a special weapon's shots
// left and raises the events that the special-weapon parts of the cannon listen to.
#pragma once

#include <cstdint>
#include <string>

#include "fish/net/FishMachineRecords.h"
#include "fish/seat/FortShoot.h"
#include "fish/seat/PlayerStatusControl.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform
class CannonTitleControl;
class PlayController;
class SpecialWeaponInputController;

class ShootingResponseEvent;

class CannonControl : public platform::Component {
  public:
    // The cannon's fade-out animation ends with the message "Remove".
    CannonControl() {
        RegisterMessage("Remove", [this] { Remove(); });
    }

    // ---- set on the template ----
    PlayerStatusControl::FortStatus _status = PlayerStatusControl::FortStatus::None;
    platform::Ref<platform::Transform> _screenCenterRoot;  // optional; handed on through _OnRootTrans
    int32_t weaponType = 0;                                // 0 for normal cannons
    int32_t weaponIndex = 0;
    bool isLockRotation = false;  // the cannon does not turn
    bool isOtherOnlyTitle = false;
    platform::Ref<CannonTitleControl> _cannonTitleControl;  // optional: the title shown while a bonus plays
    platform::Ref<platform::Animator> _animator;  // triggers "Fire", "Catch", "FadeOut"

    // ---- events ----
    Event<> _OnInit, _OnResetCannon, _OnSelfCannonInit, _OnOthersCannonInit, _OnReadyEvent, _OnOtherFireEvent;
    ShootPlayerDataEvent _OnFire, _OnTargetSet;
    Event<ShotResultResponse> _OnSpecialWeaponOtherFire, _OnSpecialWeaponTargetSet, _OnFinishSpecailPlay;
    IntEvent _OnSeatSpecificEvent, _OnSeatDirectEvent;
    StringEvent _OnTargetGroupSprite;            // the locked group's sprite on the cannon
    Event<platform::Transform*> _OnRootTrans;

    // ---- state ----
    platform::Ref<PlayController> _playController;
    bool _setWaiting = false;
    int32_t fireAmount = 0;  // shots left of the special weapon
    ShotResultResponse _response;

    PlayerStatusControl::FortStatus CannonStatusSetting() const { return _status; }
    bool IsLockRotation() const { return isLockRotation; }
    bool SetWaitting() const { return _setWaiting; }
    void SetWaittingData(bool value) { _setWaiting = value; }
    const ShotResultResponse& Response() const { return _response; }
    int32_t GetPlayerIndex() const;
    // The special-weapon input on the same object; none on normal cannons.
    SpecialWeaponInputController* InputController() const;
    // A cannon without a special-weapon input is always under control.
    bool SpecialInputIsControl() const;
    void SetCannonControl(bool isOn);
    void SetLockTargetSprite(const std::string& sprite) { _OnTargetGroupSprite.Invoke(sprite); }
    // The bonus title at the seat's title root, counting the seat's current draw.
    void SetCannonTile();
    void SetCannonTileScoreUpdate(double current, double total);
    void CannonTitleFinish();
    void RemoveCannonTile();

    // ---- mounting ----
    void CannonSet(PlayController* playController, const ShotResultResponse* response);
    void CannonRemove() { Trigger("FadeOut"); }
    // Returns the cannon's object to its pool at once.
    void Remove();
    void LockForRotation();
    void SetReadyOn();
    void ResetCannon() { _OnResetCannon.Invoke(); }
    void SetSpecialWeaponRole();
    void ShowSpecialWeaponRole(bool enabled);

    // ---- firing ----
    void CannonFire();
    void OtherCannonFire();
    void ReceiveFireResponse() { Trigger("Catch"); }
    void SetCannonResponseData(const ShotResultResponse& response);
    // False when no shot is left; otherwise uses one.
    bool CheckFireAmount();
    void CannonFireControl(const FortShoot::FortShootPlayerData& data);
    void SpecialCannonFireControl(const ShotResultResponse& response);
    void SpecialCannonTargetControl(const ShotResultResponse& response);
    void FinishSpecailPlay(const ShotResultResponse& response) { _OnFinishSpecailPlay.Invoke(response); }
    void CannonLockTargetFire() {}

  private:
    void Trigger(const char* name);
    bool OwnSeat() const;
};
