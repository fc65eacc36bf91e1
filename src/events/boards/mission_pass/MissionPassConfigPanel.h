// The mission pass's level track: MissionPassConfigPanel builds one row per level from the proxy's model,
// a frame at a time, reuses the rows while the season stays the same, counts what collect-all would take,
// scrolls to the current level and plays the steps of the buy-experience effect; MissionPassConfigItem is
// one level row with its bar; MissionPassBuyExpPlayer runs the buy-experience effect as timed steps.
//
// Paid-reward states of an unpaid pass: 98 (the player's experience reached the level's threshold), 99
// (still below it); the server's states (1 = ready to collect) show on a paid pass.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "events/boards/mission_pass/MissionPassRecords.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "social/rewards/CollectRewardData.h"

class PrefabObjectPool;
class IntCounter;
namespace platform {
class Transform;
class RectTransform;
}  // namespace platform

struct RewardStatusStruct {
    int32_t status = 0;
    Event<> _LayoutEvent;
};

class MissionPassConfigItem : public platform::Component {
  public:
    static constexpr int32_t kPaidReachedState = 98;
    static constexpr int32_t kPaidBelowState = 99;

    // ---- scene data ----
    Event<> _OnInitialEvent;
    IntEvent _thresholdEvent;
    FloatEvent _barRatioEvent;
    CollectRewardDataEvent _freeRewardEvent;
    CollectRewardDataEvent _paidRewardEvent;
    std::vector<RewardStatusStruct> _freeRewardStatusEvent;
    std::vector<RewardStatusStruct> _paidRewardStatusEvent;
    Event<int32_t, int64_t> _GetMissionPassRewardEvent;  // list type, the level's threshold
    platform::Ref<platform::Transform> _OriginBarTextLayout;
    platform::Ref<platform::Transform> _NewBarTextLayout;
    platform::Ref<platform::Transform> _BarText;
    platform::Ref<platform::Transform> _BuyExpEffectTrasform;
    platform::Ref<platform::SceneObject> _BigMissionPassBuyExpEffect;

    // ---- runtime ----
    MissionPassRewardListStruct _MissionPassRewardListStruct;
    int64_t minBarValue = 0;
    int64_t maxBarValue = 0;
    int64_t LastPassExp = 0;

    void SetData(const MissionPassRewardListStruct& data);
    void ClickListType(int32_t listType);
    void PlayExpBar(int64_t destination, int64_t addAverage, float duration);
    void PlayFullExpBar(int64_t addAverage, float duration) { PlayExpBar(maxBarValue, addAverage, duration); }
    void PlaySpecExpBar(int64_t addAverage, float duration);
    void PlayUnlockRewardCollect();
    void PlayBigMissionPassBuyExpEffect();
    void SetOriginBarTextLayout();
    void SetNewBarTextLayout();
    bool IsBarRunning() const { return _barRunning; }
    // (v - min) / (max - min); a bar whose bounds are equal is full once v reaches them, else empty.
    static float BarRatio(int64_t value, int64_t minValue, int64_t maxValue);

  private:
    void PutBar(int64_t value);
    int32_t PaidState(float ratio) const;
    static void RaiseState(std::vector<RewardStatusStruct>& table, int32_t status);
    platform::Routine BarRoutine(int64_t destination, int64_t addAverage, float duration);

    platform::Coroutine _barRoutine;
    bool _barRunning = false;
};

class MissionPassConfigPanel : public platform::Component {
  public:
    // ---- scene data ----
    Event<> _OnInitialEvent, _OnStartSpawnEvent, _OnStopSpawnEvent, _OnNotSpawnEvent;
    StringEvent _titleEvent, _descriptionEvent;
    Event<> _OnNoLimitTimeEvent;
    IntEvent _OnRemainingEvent, _OnNoRemainingEvent;
    StringEvent _bannerEvent, _bannerDetailEvent;
    IntEvent _CanCollectCountEvent;
    BoolEvent _CanCollectAllBtnEvent;
    platform::Ref<PrefabObjectPool> _PrefabObjectPool;
    std::string RewardItem = "MissionPassRewardItem";
    platform::Ref<platform::Transform> RewardItemLayout;
    std::string _FirstMissionPassConfigItem = "MissionPassFirstItem";
    platform::Ref<MissionPassConfigItem> _BigMissionPassConfigItem;
    platform::Ref<platform::SceneObject> _BuyExpEffectObject;
    std::string BackupPassId;
    platform::Ref<platform::Transform> configLayout;
    platform::Vector2 LastBarOffsetVector2{81, 0};
    platform::Ref<platform::Transform> LastSampleBarText;
    platform::Ref<IntCounter> addExpCounterDuration;
    platform::Ref<platform::RectTransform> _contentScrollRect;
    platform::Vector2 ScrollOffsetVector2{400, 0};

    void ShowMissionPassConfigPanel(bool needDespawn);
    void DespawnObject();
    void ResizeConfigLayout(bool isOpen);
    void SetLastBarTextLayout();
    void SetNewBarTextLayout();
    void MoveConfigPanelToLevel();
    void MoveConfigPanelToLevel(int32_t level);
    void ShowMoveCamera() { MoveConfigPanelToLevel(); }
    void ShowAddExpBar();
    void ShowUnlockRewardCollect();
    void ShowBuyExpTextEffect();
    bool IsBuilding() const { return _building; }
    // The add-experience routine runs (its first bar fills; the second is left running).
    bool IsAddingExp() const { return _addingExp; }
    // The rows under RewardItemLayout, inactive ones too.
    std::vector<MissionPassConfigItem*> Rows() const;
    // Free rewards ready plus paid rewards ready.
    static int32_t CanCollectCount(const std::vector<MissionPassRewardListStruct>& levels);

  private:
    platform::Routine BuildRoutine(bool needDespawn);
    platform::Routine AddExpRoutine();
    MissionPassConfigItem* RowOfLevel(int32_t level) const;

    platform::Coroutine _buildRoutine;
    bool _building = false;
    platform::Coroutine _addExpRoutine;
    bool _addingExp = false;
};

class MissionPassBuyExpPlayer : public platform::Component {
  public:
    // A step's animation ends it by the message "SetEffectEnd" with the step's name.
    MissionPassBuyExpPlayer();
    enum class eEffectState {
        None = 0,
        MoveCamera = 1,
        AddExpAndExpBar = 2,
        UnlockRewardCollect = 3,
        ShowBuyExpTextEffect = 4
    };
    struct EffectStateEvent {
        eEffectState key = eEffectState::None;
        float effectDuration = -1;
        bool isEffectEnd = false;
        Event<> effectStartEvent;
    };
    // A step that waits for SetEffectEnd gives up after this long (logged), so the effect always ends.
    static constexpr float kStepTimeoutSeconds = 10.0f;

    std::vector<EffectStateEvent> _StateEvents;
    Event<> _OnBeginEvent, _OnEndEvent;
    IntEvent _passExpEvent;

    void ShowBuyExpEffect();
    void SetEffectEnd(const std::string& key);
    void ShowAddExp();
    bool IsPlaying() const { return _playing; }
    static const char* StateName(eEffectState state);

  private:
    platform::Routine StepRoutine();
    platform::Coroutine _stepRoutine;
    bool _playing = false;
};
