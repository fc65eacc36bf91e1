// AimControl: one seat's aim in lock-target mode. The own seat's aim picks, every frame, the fish to
// lock from the seat's confirmed groups (the first group with a visible living fish of its first fish
// type), keeps it while it lives, moves up to a fish of a higher-priority group as soon as one comes into
// view, shows the marker on it and relays the marker to the other seats ("lockTargetAimData") only when
// it changes. Another seat's aim shows what that seat relayed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/data/Json.h"

namespace platform {
class Animator;
class Camera;
class SceneObject;
class Transform;
}  // namespace platform
class FishData;
class FortShoot;
class TargetTypeParameter;

class AimControl : public platform::Component {
  public:
    // What a seat's marker shows.
    struct FishLockSyncData {
        bool isLockShow = false;
        int32_t lockFishPart = 0;
        std::string lockTargetFishId;
        int32_t currentGroupIndex = 0;

        bool IsDataChange(const FishLockSyncData& other) const {
            return isLockShow != other.isLockShow || lockFishPart != other.lockFishPart ||
                   lockTargetFishId != other.lockTargetFishId;
        }
        bool IsDataChange(bool isShow, int32_t part, const std::string& fishId, int32_t groupIndex) const {
            return isLockShow != isShow || lockFishPart != part || lockTargetFishId != fishId ||
                   currentGroupIndex != groupIndex;
        }
        void SetData(const FishLockSyncData& other) {
            isLockShow = other.isLockShow;
            lockFishPart = other.lockFishPart;
            lockTargetFishId = other.lockTargetFishId;
        }
    };

    // ---- scene data ----
    platform::Ref<platform::Animator> _controlAnimator;
    platform::Ref<FortShoot> _fortShoot;
    platform::Ref<platform::Camera> cam;
    int32_t _targetGroupSelect = 0;
    std::shared_ptr<const TargetTypeParameter> _targetGroupParameter;
    platform::Ref<platform::SceneObject> _Aim;  // the marker
    platform::Ref<platform::SceneObject> _lockTargetFort, _cannonRoot;
    Event<AimControl*> _OnAimEvent;
    BoolEvent _OnAimShowEvent;

    // ---- state ----
    int32_t _lockTargetFishPartIndex = 0;
    int32_t _currentGroupIndex = -1;
    std::string _tempFishID;
    std::string _fishId;              // the current target, looked up each frame in the fish registry
    std::string _manualHangUpFishId;  // the hang-up target
    FishLockSyncData _lockSyncFishData, _lockOriginFishData;

    int32_t SeatIndex() const;
    FishData* CurrentLcokFishData() const;
    void CurrentLcokFishData(const FishData* fish);
    FishData* ManualHangUpLcokFishData() const;
    void ManualHangUpLcokFishData(const FishData* fish);
    bool IsLockTargetOn() const;

    // ---- choosing ----
    FishData* GetCurrentTargetData(int32_t groupIndex) const;
    FishData* GetCurrentTargetData(const std::string& lockType) const;
    // The transform of that fish; null when none of the group's types swims in view.
    platform::Transform* GetCurrentTarget(const std::string& lockType) const;
    FishData* FindNewTarget();
    FishData* DetectOrderTarget();
    void SetTargetSprite();
    void ShowAimGroupData(int32_t group);

    // ---- relays ----
    void SyncPlayerAimTargetData();
    void ForceSyncLockTargetInfo() { SyncPlayerAimTargetData(); }
    void SyncPlayerAimTarget(int32_t partIndex, bool isShow);
    void SetOtherAimTarget(const platform::Json& result);
    void SetOtherAutoFireAimTarget(const platform::Json& result);
    void SetOtherAutoFire();
    void SetLockFirePlay();
    void SetSelfNormalFireAimTarget();
    void SetLockTargetFort(bool isOn);
    void SetLockTargetFishData(const std::string& fishId);
    void ResetTarget() { _fishId.clear(); }
    void ResetOtherAimTarget();
    void ClearLockAllData();
    // Accepted and left empty.
    void CancelOtherAutoFire() {}
    void SyncPlayerAimTargetAutoFire(int32_t) {}
    void SyncPlayerLockTargetNormalShoot(bool) {}
    void SetOtherNormalFireAimTarget(const platform::Json&) {}

    // One frame of the aim (called by the frame loop; public for tests).
    void AimStep();

  protected:
    void Start() override;
    void Update() override { AimStep(); }

  private:
    bool IsOwn() const;
    bool IsGone(const FishData* fish) const;
    void ShowMarkerOn(const FishData& fish, int32_t part);
    void HideMarker();
    std::vector<int32_t> Groups() const;
    void Relay();
};
