// FishControl: the component on every fish object of a table. Its path director places and moves it;
// the fish itself shows its stage look, flashes when a net catches it, takes the new status of a shot
// result (alive, a boss's show, dead in one of several ways), hands its rewards on through its events,
// pauses a boss after a show, lets a boss leave at its exit time, answers its visibility and aim points,
// and goes back to the object pool. FishPart marks a separately visible and hittable part of a big fish.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fish/net/FishMachineEvents.h"
#include "fish/net/FishMachineRecords.h"
#include "foundation/core/Events.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class DirectorControl;
class FishControl;

class FishPart : public platform::Component {
  public:
    FishPart();
    platform::Ref<FishControl> _fishControl;
    bool _isVisible = false;
    FishControl* Control() const { return _fishControl.get(); }
    bool IsVisible() const { return _isVisible; }
};

class ShotRewardEvent : public Event<ShotResultResponse, platform::Transform*> {};
class ShotResultListEvent : public Event<std::vector<ShotResultResponse>> {};

class FishControl : public platform::Component {
  public:
    FishControl();
    enum class FishControlType : int32_t { NormalFish = 0, BossFish = 1 };

    // The show of a boss hit by a feature that releases a special weapon.
    static constexpr const char* kFishBossWeaponFeature = "Type10_Boss觸發特武";

    FishControlType _fishControlType = FishControlType::NormalFish;
    platform::Ref<DirectorControl> _pathTimeLineDirector;
    platform::Ref<platform::Animator> _aniAnimator, _aniBetChangeAnimator, _directAnimator, _hitAnimator;
    // A boss's death show and its leaving (each may be absent: its step is skipped).
    platform::Ref<platform::Animator> _bossDeadAnimator;
    platform::Ref<DirectorControl> _bossDeadTimeLineDirector;
    platform::Ref<platform::Animator> _exitAnimator;
    platform::Ref<DirectorControl> _specialTimeLineDirector;
    FishData _fishData;
    std::vector<platform::Ref<FishPart>> _fishPartList;
    platform::Ref<platform::Transform> _endTransform;             // target of the dynamic move
    std::vector<platform::Ref<platform::Transform>> _stageTrans;  // the first: where stage items drop from
    bool _isVisible = true;  // set by the became-visible and became-invisible notifications
    bool _IsLeaving = false;
    MainShotResultResponse _mainResponse, _mainAliveResponse;
    bool _hasMainResponse = false, _hasAliveResponse = false;
    float _stopNeedWaitCDTime = 2;
    int32_t _addSpeedStatus = 0;
    std::vector<ShotResultResponse> _featureJPList;
    bool _isStatusShow = false;

    ShotRewardEvent _OnReward, _OnSpecialReward, _OnStageItemReward;
    MainShootingResponseEvent _OnMainResponse;
    IntEvent _OnBetChange;
    ShootingResponseEvent _OnDeadEvent;
    MainShootingResponseEvent _OnActiveEvent;
    Event<> _OnNormalContinueActive, _OnSpecialContinueActive;
    Event<> _OnCountdownStopEvent, _OnExitPlayEvent;
    StringEvent _OnFishLeaveEvent;
    TransformEvent _OnDeadPlay, _OnSelfFishDeadPlay;
    BoolEvent _OnDisplayShow;
    StringEvent _OnDisplayContent;
    ShotResultListEvent _OnFeatureJPEvent;
    TransformEvent _OnDynamicMove;
    IntEvent _OnJpStageEvent;
    DoubleEvent _OnJpScoreEvent;
    DoubleEvent _OnJpScoreInitEvent;
    IntEvent _OnJpStageInitEvent, _OnJpStageMapInitEvent;
    FishDataEvent _OnBossPecialEvent;  // a boss is placed: the background's boss check takes it

    bool IsVisible() const;
    FishControlType Type() const { return _fishControlType; }
    FishControlType FishType() const { return _fishControlType; }
    const std::string& FishID() const { return _fishData.id; }
    const std::string& SubType() const { return _fishData.subType; }
    void ChangeFishSubType(const std::string& type) { _fishData.subType = type; }
    int32_t AddSpeedStatus() const { return _addSpeedStatus; }
    void AddSpeedStatus(int32_t value) { _addSpeedStatus = value; }
    bool IsStatusShow() const { return _isStatusShow; }
    const FishData& fishData() const { return _fishData; }

    // "dead", "burn", "treasure", "electrocuted", "skillKill" and "specialDead" end a fish.
    static bool IsStatusDead(std::string_view status) {
        return status == "dead" || status == "burn" || status == "treasure" || status == "electrocuted" ||
               status == "skillKill" || status == "specialDead";
    }
    bool IsStatusDead() const { return IsStatusDead(_fishData.status); }

    void Init(const FishData& fishData);
    void PathInit(DirectorControl* control);
    void HitFish();
    void HitContinue(const MainShotResultResponse& response);
    void HitAliveContinue(const MainShotResultResponse& response);
    void ChangeStatus(const MainShotResultResponse& response);
    void OnRewardSet();
    void OnAliveRewardSet();
    void DropItem() { OnAliveRewardSet(); }
    void DropStageItem();
    void PlayDeadContinue();
    void PlayGrowthMultiShow();
    void BetChange(int32_t growthMulti, int32_t fishStage);
    void DynamicMove() { _OnDynamicMove.Invoke(_endTransform.get()); }
    // A boss swims off the table through its leaving director.
    void FishLeaveShow();
    // A boss's death show: it stops, leaves its path and plays its death director.
    void BossDead();
    // One pulse of the phone's vibration, through the table's vibration service.
    void DoHandShakeOnce();
    void OnDespawnObject();
    void OnComplete() { OnDespawnObject(); }

    int32_t GetAimTargetPartIndex() const;
    platform::Transform* GetAimTargetPart(int32_t partIndex) const;
    // The first visible part, its index in `index`; else the fish itself (index 0).
    platform::Transform* GetAimTargetPart(int32_t* index) const;

    // Now as Unix time: whole seconds when `type` < 1, else whole milliseconds.
    static int64_t GetUtcTimeStamp(int32_t type);
    // Whole seconds from `timeStamp` to now; 0 when that is below 1.
    static int64_t GetPeriodTime(int64_t timeStamp);

#ifdef GLIX_TESTER_TOOLS
    // ---- developer tools ----
    // A boss's show as if hit, and a boss placed again with an exit time of now (it leaves at once).
    void TestShow();
    void TestExit();
    // A silent developer line about this fish (the log's debug level, which the platform log leaves out).
    void TestLog(const std::string& text) const;
#endif

  protected:
    void Start() override;
    void Update() override;

  private:
    void CheckRewardType(const MainShotResultResponse& response);
    // a result taken in: the fish's size stamped into it and its features, kept as the killing or show
    // result (its jackpot features raised) or as the alive one
    void ResponseInit(const MainShotResultResponse& response);
    void ResponseAliveInit(const MainShotResultResponse& response);
    void SetColliders(bool on);
    void SetSwimming(bool on);
};
