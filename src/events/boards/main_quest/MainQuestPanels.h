// The main quest's screens, over the model of MainQuestProxy:
//   MainQuestCheckTrigger      after the event's data arrived: choose a room, see the route, or (inside the
//                              current task's own game and room) only refresh the task tracker;
//   MainQuestChooseStagePanel  the rooms the event offers, with the level each asks and its final reward;
//   MainQuestConfigPanel       the route as a row of stage rows, scrolled to the current stage; the first
//                              current reward stage is collected by itself.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "social/rewards/CollectRewardData.h"

class MainQuestConfigPanelItem;
class PrefabObjectPool;
namespace platform {
class Transform;
class RectTransform;
}  // namespace platform

class MainQuestCheckTrigger : public platform::Component {
  public:
    Event<> _OnOpenChooseStageEvent;
    BoolEvent _OnOpenMainPanelEvent;  // whether the rows are built anew

    void CheckMainQuestShowPanel(bool needSpawn);
};

class MainQuestChooseStagePanel : public platform::Component {
  public:
    Event<> _OnInitialEvent;
    std::vector<IntEvent> _OnSetRoomEvents;
    std::vector<IntEvent> _OnSetLevelEvents;
    std::vector<CollectRewardDataEvent> _OnSetLastRewardEvent;
    IntEvent _OnChooseStageEvent;

    void ShowMainQuestChooseStagePanel();
    void ChooseStage(int32_t stage) { _OnChooseStageEvent.Invoke(stage); }
};

class MainQuestConfigPanel : public platform::Component {
  public:
    // ---- scene data ----
    Event<> _OpenPanelEvent;
    Event<> _ClosePanelEvent;
    StringEvent _OnTitleEvent;
    StringEvent _OnDescriptionEvent;
    CollectRewardDataEvent _OnSetFinalRewardEvent;
    IntEvent _OnRemainingEvent;
    IntEvent _OnNoRemainingEvent;
    Event<> _OnStartSpawnEvent;
    Event<> _OnStopSpawnEvent;
    platform::Ref<platform::Transform> StageItemLayout;
    platform::Ref<PrefabObjectPool> _PrefabObjectPool;
    std::string MainQuestTaskSample = "MainQuestTaskSample";
    std::string MainQuestRewardSample = "MainQuestRewardSample";
    std::string MainQuestFianlRewardSample = "MainQuestFianlRewardSample";
    Event<MainQuestConfigPanelItem*> _AutoClickRewardEvent;
    platform::Ref<MainQuestConfigPanelItem> autoClickRewardItem;
    platform::Ref<platform::Transform> configLayout;
    platform::Ref<platform::RectTransform> _BGRectTransform;
    float offsetPosX = 200;
    platform::Vector2 initialPos;
    platform::Ref<platform::RectTransform> _contentScrollRect;
    platform::Vector2 scrollOffsetVector2{700, 0};

    void OpenPanel(bool needSpawn);
    void ClosePanel() { _ClosePanelEvent.Invoke(); }
    void DespawnObject();
    void ResizeConfigLayout(bool isOpen);
    void CheckAutoClickReward();
    void UpdateScrollectVector2(platform::Vector2 pos);
    void MoveConfigPanelToLevel();
    void MoveConfigPanelToLevel(int32_t level);
    void MoveConfigPanelToFinal();
    // The stage rows under StageItemLayout, inactive ones too, in order.
    std::vector<MainQuestConfigPanelItem*> Rows() const;

  protected:
    void Start() override;
};
