// The mission pass's task page: MissionPassPlayerMissionPassPanel shows the player's progress (day, daily
// task, experience against the current level's threshold, paid or not, the paid pass's price), lists the
// rush tasks and runs the purchase of the current level's missing experience with gems;
// MissionPassDailyConfigPanel lists today's chain of daily tasks; MissionPassTaskItem is one task row.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "events/boards/mission_pass/MissionPassRecords.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "social/rewards/CollectRewardData.h"

class PrefabObjectPool;
namespace platform {
class Transform;
}

class DictionaryIntEvent : public Event<platform::Json, int64_t> {};

class MissionPassTaskItem : public platform::Component {
  public:
    struct TriggerStruct {
        std::string key;  // "dailyTask" or "rushTask"
        Event<> layoutEvent;
    };

    Event<> _OnInitialEvent;
    std::vector<TriggerStruct> _TypeTriggerStructs;
    StringEvent _titleEvent;
    LongEvent _thresholdEvent;
    LongEvent _valueEvent;
    FloatEvent _barRatioEvent;
    LongEvent _standardEvent;
    DictionaryEvent _conditionEvent;
    StringEvent _redirectEvent;
    int32_t RoomMaxCount = 3;
    std::vector<BoolEvent> _RoomLimitEvents = std::vector<BoolEvent>(3);
    DictionaryEvent _gameIdEvent;
    LongEvent _passExpEvent;
    Event<> _LockStageEvent, _NotLockStageEvent;
    BoolEvent _ClearStageEvent, _HasNextStageEvent;
    std::optional<MissionPassDailyConfigStruct> _MissionPassDailyConfigStruct;
    std::optional<MissionPassRushTaskListStruct> _MissionPassRushTaskListStruct;

    void SetData(const MissionPassDailyConfigStruct& data, const MissionPassPlayerMissionPassStruct& playerMissionPass,
                 bool hasNext);
    void SetData(const MissionPassRushTaskListStruct& data);
    // value / threshold in floating point; a goal of 0 counts as reached.
    static float Ratio(int64_t value, int64_t threshold);

  private:
    void RaiseLayout(const std::string& key);
    void RaiseRooms(const std::vector<int32_t>& rooms);
};

class MissionPassPlayerMissionPassPanel : public platform::Component {
  public:
    Event<> _OnInitialEvent;
    IntEvent _currentDayEvent, _currentSortEvent;
    LongEvent _currentValueEvent;
    Event<> _isPaidEvent, _isNotPaidEvent;
    LongEvent _passExpEvent, _passExpThresholdEvent;
    DoubleEvent _playerGemValuEvent;
    CollectRewardDataEvent _payForExpEvent;
    Event<> _OpenPayForExpPanelEvent, _OpenFullPayForExpPanelEvent;
    DictionaryIntEvent _ComfirmPayForExpPanelEvent;
    StringEvent _CurrenyEvent;
    platform::Ref<PrefabObjectPool> _PrefabObjectPool;
    std::string TaskItem = "MissionPassTaskItem";
    platform::Ref<platform::Transform> TaskItemLayout;
    int64_t currentLevelPassExpThreshold = 0;
    platform::Json currentLevelPayForExp = platform::Json::object();

    void ShowMissionPassPlayerMissionPassPanel();
    int64_t GetCurrentLevelPassExpThreshold(int32_t level) const;
    platform::Json GetCurrentLevelPayForExp(int32_t level) const;
    void OpenPayForExpPanel();
    void ComfirmPayForExpPanel() {
        _ComfirmPayForExpPanelEvent.Invoke(currentLevelPayForExp, currentLevelPassExpThreshold);
    }
    void DespawnObject();
};

class MissionPassDailyConfigPanel : public platform::Component {
  public:
    Event<> _OnInitialEvent;
    IntEvent _OnRemainingEvent, _OnNoRemainingEvent;
    platform::Ref<PrefabObjectPool> _PrefabObjectPool;
    std::string TaskItem = "MissionPassTaskItem";
    platform::Ref<platform::Transform> TaskItemLayout;

    void ShowMissionPassDailyConfigPanel();
    void DespawnObject();
};
