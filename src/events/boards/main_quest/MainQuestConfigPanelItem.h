// MainQuestConfigPanelItem: one stage row of the main quest's route: its state against the route's current
// stage, its game's pictures, its room and reward, the collect button (current reward stage) and the jump
// into the stage's game (current task stage). The proxy raises _OnOpenRewardShowEvent once a collect of
// this row succeeded.
#pragma once

#include <cstdint>
#include <memory>

#include "events/boards/main_quest/MainQuestRecords.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "social/rewards/CollectRewardData.h"

class GameIconSpriteParameter;
class LobbyPlatformParameter;

class MainQuestConfigPanelItem : public platform::Component {
  public:
    static constexpr const char* kGamePathFormat = "/game/{0}/{1}";

    // ---- scene data ----
    const GameIconSpriteParameter* _GameIconSpriteParameter = nullptr;
    const LobbyPlatformParameter* _LobbyPlatformParameter = nullptr;
    Event<> _OnInitialEvent;
    Event<std::shared_ptr<platform::Sprite>> _OnLogoSpriteEvent;
    Event<std::shared_ptr<platform::Sprite>> _OnGameSpriteEvent;
    IntEvent _OnRoomLimitEvent;
    CollectRewardDataEvent _OnSetRewardEvent;
    Event<MainQuestConfigPanelItem*> _OnClickRewardEvent;
    Event<> _OnStageComingSoonEvent;
    Event<> _OnCurrentStageEvent;
    Event<> _OnStageCompleteEvent;
    Event<> _OnOpenRewardShowEvent;
    Event<> _OnOpenRewardHintEvent;

    // ---- the stage shown ----
    MainQuestPlayerMainQuestStruct currentPlayerMainQuest;
    MainQuestMapStruct currentMap;

    void SetData(const MainQuestPlayerMainQuestStruct& route, const MainQuestMapStruct& stage);
    bool IsCurrentStage() const { return currentMap.index == currentPlayerMainQuest.currentSort; }
    void ClickReward();
    void GoToDirect();
    void OpenRewardShow() { _OnOpenRewardShowEvent.Invoke(); }
    void OpenRewardHint() { _OnOpenRewardHintEvent.Invoke(); }
};

class MainQuestConfigPanelItemEvent : public Event<MainQuestConfigPanelItem*> {};
