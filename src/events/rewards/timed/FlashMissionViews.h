// The flash missions' lobby icon (the count of running missions, one count-down per mission, the
// collect mark) and panel (one row per mission: text, progress bar, time left, reward, the button that
// leads to where it is played, and the collect button).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "events/rewards/timed/FlashMissionProxy.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class FlashMissionCountDownObject : public platform::Component {
  public:
    FlashMissionEntranceData _data;
    IntEvent _OnCountDownEvent;
    StringEvent _OnRemoveMissionEvent;

    void Initialize(const FlashMissionEntranceData& data);
    void RemoveMission() { _OnRemoveMissionEvent.Invoke(_data.id); }
    void Despawn();
};

class FlashMissionEntranceCtrl : public platform::Component {
  public:
    static constexpr const char* kCountDownTemplate = "SampleItem_FlashMissionCountDownObjet";

    FlashMissionEntranceStatus _status;
    std::vector<platform::Ref<FlashMissionCountDownObject>> _items;
    Event<> _OnCloseEvent, _OnShowEvent;
    StringEvent _OnMissionCountEvent;
    BoolEvent _OnMissionCollectEvent;

    void Initialize(const FlashMissionEntranceStatus& status);
    void ProcessRealTimeFlashMissionEvent(const FlashMissionRealTimeData& rtData);
    void AddNewMission(const FlashMissionEntranceData& data);
    void UpdateMission(const std::string& id);
    void RemoveMission(const std::string& id);
    void RemoveMissionAndCountDownObject(const std::string& id);

  private:
    void SetIconState();
    void CreateItem(const FlashMissionEntranceData& data);
};

class FlashMissionObjectInfo : public platform::Component {
  public:
    enum class eMissionType : int32_t { eNormal = 0, eSpecial = 1 };
    struct MissionTypeEvent {
        eMissionType State = eMissionType::eNormal;
        Event<> OnLayout;
    };

    FlashMissionInfoData _data;
    std::vector<MissionTypeEvent> _layouts;
    int32_t _layout = -1;
    Event<> _OnInitEvent;
    BoolEvent _OnRedirectEvent, _OnShowCollentEvent, _OnBarFlagEvent;
    IntEvent _OnTimerEvent, _OnCurConditionEvent, _OnMaxConditionEvent;
    StringEvent _OnBodyEvent, _OnGoToEvent, _OnShowCollectEffectEvent, _OnTimerOutEvent;
    FloatEvent _OnProgressFillEvent;
    CollectRewardDataEvent _OnRewardEvent;
    Event<FlashMissionObjectInfo*> _OnCollectEvent;

    const FlashMissionInfoData& Data() const { return _data; }
    void Initialize(const FlashMissionInfoData& data);
    void Initialize() { _OnGoToEvent.Invoke("/updateApp"); }
    void Collect() { _OnCollectEvent.Invoke(this); }
    // A path command goes to the router; a web address opens in the browser only when it is http or https.
    void GoTo();
    void ShowCollectEffect() { _OnShowCollectEffectEvent.Invoke(_data.id); }
    void TimeOut() { _OnTimerOutEvent.Invoke(_data.id); }
    void Despawn();
};

class FlashMissionContent : public platform::Component {
  public:
    static constexpr const char* kRowTemplate = "SampleItem_FlashMission";

    FlashMissionListData _list;
    BoolEvent _OnNoMissionTipEvent;
    // binds each new row (its collect button, its go button) in the scene
    Event<FlashMissionObjectInfo*> _OnRowMade;

    void Initialize(const FlashMissionListData& list);
    void CheckMissionCount() { _OnNoMissionTipEvent.Invoke(_list.listFlashMissionInfoData.empty()); }
    void RemoveMissionData(const std::string& id);
    void Despawn();
};

class FlashMissionLayout : public platform::Component {
  public:
    FlashMissionListData _list;
    Event<> _OnShowEvent, _OnCloseEvent;
    FlashMissionListDataEvent _OnFlashMissionListDataEvent;

    void Open(const FlashMissionListData& list);
    void Close() { _OnCloseEvent.Invoke(); }
};
