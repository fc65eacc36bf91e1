// MainQuestGetMissionInfo: the main quest's entry icon in the lobby and the slot scenes. It asks whether
// the event runs, shows the icon with its count-down or red point, fills the in-game tracker with the
// current stage's tasks while the player sits in that stage's game and room, and keeps the player's
// stored record "MainQuestSaveData" (the event's bundle and whether a completion panel is still owed).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "events/boards/main_quest/MainQuestRecords.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Record.h"

class RpcRequester;

class MainQuestGetMissionInfo : public MonoSingleton<MainQuestGetMissionInfo> {
  public:
    struct MainQuestSaveData {
        std::string bundle;
        bool needShowMainQuestCompletePanel = false;
        static constexpr auto Fields() {
            return std::tuple{
                platform::Field("bundle", &MainQuestSaveData::bundle),
                platform::Field("needShowMainQuestCompletePanel", &MainQuestSaveData::needShowMainQuestCompletePanel)};
        }
    };
    static constexpr const char* kSaveName = "MainQuestSaveData";

    platform::Ref<RpcRequester> _RpcRequester;
    BoolEvent _GameIconActiveEvent;
    StringEvent _OpenMainQuestPanelEvent;
    Event<> _OnNoLimitTimeEvent;
    IntEvent _OnRemainingEvent;
    IntEvent _OnNoRemainingEvent;
    Event<> _OnOpenRedPointEvent;
    StringEvent _OnOpenMainQuestCompletePanelEvent;
    Event<> _OnQuestInitialEvent;
    std::vector<StringEvent> _QuestTitles;
    std::vector<StringEvent> _QuestThresholds;
    std::vector<BoolEvent> _QuestCompletes;

    const std::string& Bundle() const { return _MainQuestSaveData.bundle; }
    void Bundle(const std::string& value) { _MainQuestSaveData.bundle = value; }
    bool NeedShowMainQuestCompletePanel() const { return _MainQuestSaveData.needShowMainQuestCompletePanel; }
    void NeedShowMainQuestCompletePanel(bool value) { _MainQuestSaveData.needShowMainQuestCompletePanel = value; }

    void RpcGetMainQuestInfo();
    void OpenMainQuestPanel();
    void OpenRedPoint() { _OnOpenRedPointEvent.Invoke(); }
    void ShowQuestTitle(const MainQuestPlayerMainQuestStruct& data);
    void SaveData();
    void LoadData();
    // Takes in an entry answer (steps after the request).
    void ReadAnswer(const platform::Json& answer);
    // "1,500 / 2,000".
    static std::string ProgressText(int64_t value, int64_t threshold);

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    MainQuestSaveData _MainQuestSaveData;
    bool _busy = false;
};
