// PlayController: one seat's controller. The own seat's controller turns the cannon toward a touch,
// paces the shots by the cannon type's firing interval, fires by itself under automatic fire, forces a
// shot after a special weapon was left idle too long and relays a slow-turning cannon's angle to the other
// seats; every other seat's controller only shows what the seats group tells it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fish/draw/DrawResultProxy.h"
#include "fish/seat/FortShoot.h"
#include "fish/seat/PlayerStatusControl.h"
#include "fish/table/FishMachineEventSystem.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class Camera;
class SceneObject;
class Transform;
}  // namespace platform
class AimControl;
class FishGameEntryProxy;
class FishMachinePlayerInfo;
class IconInLineController;
class Player2DView;
class PlayersGroupControl;
class PowerCannonControl;
class RoleControl;

// One cannon type's firing times.
struct FortSetting {
    FortShoot::FortType _type = FortShoot::FortType::NormalType;
    float _shootWaitTime = 0.2f;      // seconds between shots
    float _forceShootTime = 30.0f;    // idle seconds before a forced shot
    float _forceShootTipTime = 5.0f;  // seconds of count-down shown before it
    double _lastShootTime = 0;        // real time of the last shot
};

class PlayController : public platform::Component {
  public:
    enum class ControlState : int32_t {
        NormalControl = 0,
        FireShootControl = 1,
        LockRotationControl = 2,
        LockTargetControl = 3,
        WaterShootControl = 4
    };

    // ---- scene data ----
    platform::Ref<Player2DView> _Player2DControl;
    platform::Ref<PlayerStatusControl> _PlayerStatusControl;
    platform::Ref<FortShoot> _fortShoot;
    platform::Ref<RoleControl> _RoleController;
    platform::Ref<PowerCannonControl> _PowerCannonControl;
    platform::Ref<IconInLineController> _IconInLineController;  // the seat's waiting special weapons
    platform::Ref<DrawResultControl> _DrawResultControl;        // the seat's current draw
    platform::Ref<AimControl> _AimControl;                      // the seat's lock-target aim
    platform::Ref<platform::Transform> UGUICanvas;
    platform::Ref<platform::Camera> mainCamera;
    platform::Ref<FishGameEntryProxy> _entryProxy;
    std::vector<FortSetting> _FortSetting;
    std::vector<platform::Ref<platform::SceneObject>> checkObjList;
    int32_t _SeatDirectType = 0;  // 0 bottom, 1 top (turned 180°), 2 and 3 the sides
    int32_t _seatIndex = 0;
    bool _isForceShoot = true;
    platform::Ref<platform::Transform> _controlTransform;  // the turning part
    ControlState _controlState = ControlState::NormalControl;
    platform::Ref<platform::Transform> _rewardRoot, _activityRewardRoot, _screenRootCenter;
    std::vector<platform::Ref<platform::Transform>> _rewardTargetRoots;
    Event<int32_t, bool> _OnBetChangeClick;  // seat, isAdd
    IntEvent _OnScoreUpdateImmediately;
    DoubleEvent _OnScoreUpdateImmediatelyDouble;
    Event<> _OnResetSpecialWeaponIconEvent, _OnPlayerScorePlayEvent, _OnPlayerScoreOtherPlayEvent;
    IntEvent _OnForceShootTipTime;
    BoolEvent _OnForceShootTipTimeShow, _ExchangeCoinTipShowEvent, _YourSeatHintShowEvent;
    std::vector<EventListData> _EventList = std::vector<EventListData>(FishMachineEventSystem::kEventCount);
    float _delayRotateSpeed = 10.0f;  // degrees per second of a slow-turning cannon
    float ClickDuration = 2.0f;       // seconds before a press counts as long
    Event<> OnLongClick, OnLongClickFinish;

    // ---- state ----
    platform::Ref<PlayersGroupControl> _groupControl;
    platform::Vector3 _MouseDownPos{};
    bool isMouseDown = false;
    float lastDelayTimeSync = 0;
    float totalDownTime = 0;
    std::string Uid;

    // ---- queries ----
    int32_t SeatDirectType() const { return _SeatDirectType; }
    int32_t ClientSeatIndex() const { return _seatIndex; }
    void ClientSeatIndex(int32_t value) { _seatIndex = value; }
    bool IsOwner() const;
    // the seat's current draw result (empty without a draw control)
    DrawResultResponse GetDrawResponseData() const;
    FortShoot::FortType CurrentFortType() const;
    FortSetting* CurrentFortSetting();
    platform::Transform* RewardRoot() const { return _rewardRoot.get(); }
    platform::Transform* ActivityRewardRoot() const { return _activityRewardRoot.get(); }
    platform::Transform* ScreenRootCenter() const { return _screenRootCenter.get(); }

    // ---- shots ----
    void Init();
    void EventShoot();
    void EventAutoShoot();
    void EventLockTarget() { DoEvent(FishMachineEventEnum::Lock_Turn_On); }
    void EventUnlockTarget() { DoEvent(FishMachineEventEnum::Lock_Turn_Off); }
    void DoEvent(FishMachineEventEnum value);
    // Passes when the cannon type's firing interval has gone by since the last shot.
    bool CheckWaitTime();
    void CheckForceShoot();

    // ---- turning ----
    void DoFortRotate();
    void SetCannonRotaion(float angle);
    void ResetRotation();
    void LockFortRotate(bool isLock);
    void FireFortRotateControl(PlayerStatusControl::FortStatus status);
    void UpdateFortAngle(float angle);
    void OtherDelayRotate(float angle);
    void SyncPlayerDelayRotate(float rotateAngle);
    // The local turn toward a world point: 0 points up; clamped to the half the seat faces.
    static float AngleToward(int32_t seatDirectType, platform::Vector3 from, platform::Vector3 to);

    // ---- the seat ----
    void ClickBetChange(bool isAdd);
    void ResetScore();
    // The seat's aim plays its firing (a lock-target shot answered under automatic fire).
    void SetAutoFirePlay();
    void SeatInit();
    void SetData(int32_t ownerIndex, const FishMachinePlayerInfo& info);
    void PlayerScorePlayEvent() { _OnPlayerScorePlayEvent.Invoke(); }
    void PlayerScoreOtherPlayEvent() { _OnPlayerScoreOtherPlayEvent.Invoke(); }
    void ExchangeCoinTipShowEvent(bool active);
    void YourSeatHintShowEvent(bool active) { _YourSeatHintShowEvent.Invoke(active); }

  protected:
    void Start() override;
    void Update() override;

  private:
    // The screen point of the primary pointer, seen this frame or last; false before any.
    bool _hasPointer = false;
    platform::Vector2 _pointer{};
    bool PointerWorld(platform::Vector3& world) const;
    void SlowTurn();
    CannonControl* CurrentCannon() const;
};
