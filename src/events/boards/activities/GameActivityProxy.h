// GameActivityProxy: the in-game activities of a game scene: the running activities, one button per
// running activity in the column on the scene's right, and the update that every spin answer brings. A
// fresh list shows every activity without a goal bar until an update or a spin brings its goal; a list
// update ends the activities it no longer lists and starts those it newly lists; a spin answer only moves
// the numbers of running activities. Goals, progress and scores are 64-bit or doubles.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "events/boards/activities/GameActivityDetail.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class GameActivityItem;

namespace platform {
class RectTransform;
}

class GameActivityProxy : public MonoSingleton<GameActivityProxy> {
  public:
    static constexpr const char* kButtonTemplate = "Btn_Activity";

    // One running activity.
    class GameEventInfo {
      public:
        std::string type;       // selects the button's picture
        std::string eventId;    // unique within one list
        std::string provider;   // "rushCity", "asyncRushCity", "rushBoss" or "winSpin"
        int64_t threshold = 0;  // the goal; 0: no goal bar
        double value = 0;       // progress toward the goal, also the button's score
        double score = 0;
        double topScore = 0;
    };

    // ---- scene data ----
    platform::Ref<platform::RectTransform> _rightContentRoot;  // the column of buttons
    platform::Ref<platform::RectTransform> _MainLayout;        // the whole activity area
    bool _isDebugTest = false;
    Event<> _OnCreate;                     // a fresh list is stored
    DictionaryStringEvent _OnActivityOn;   // activities that start: event id to type
    DictionaryStringEvent _OnActivityOff;  // activities that end

    // ---- state ----
    std::vector<platform::Ref<GameActivityItem>> _GameActivityItemList;  // buttons on show, in creation order
    std::vector<GameEventInfo> _GameEventInfoList;                       // the running activities
    std::vector<GameEventInfo> _GameEventUpdateInfoList;                 // scratch of a list update
    bool IsDebugTest() const { return _isDebugTest; }
    // The detail page's bar player: the bar values each activity's page showed last.
    platform::Ref<GameActivityPlayer> _gameActivityPlayer;

    // ---- the detail page's bars ----
    void SetPlayerData(const std::string& eventId, const std::string& type,
                       const std::vector<GameActivityDetail::GameActivityDetailBarInfo>& listInfo) {
        if (_gameActivityPlayer) _gameActivityPlayer->SetActivityData(eventId, type, listInfo);
    }
    GameActivityPlayer::GameActivityPlayData* GetGameActivityPlayer(const std::string& eventId) {
        return _gameActivityPlayer ? _gameActivityPlayer->Find(eventId) : nullptr;
    }
    void UpdatePlayDataAfterPlay(const std::string& eventId, int32_t index) {
        if (_gameActivityPlayer) _gameActivityPlayer->UpdatePlayValueAfterPlay(eventId, index);
    }

    // ---- lists ----
    // Stores a fresh list (entries that are no objects are left out), then raises _OnCreate.
    void SetGameEventDataList(const platform::Json& list);
    // Merges a newer list into the running one.
    void CheckGameEventDataList(const platform::Json& list);
    // One button per running activity.
    void CreateActivityRightBtton();
    void ActivityOn(const std::map<std::string, std::string>& started);
    void ActivityOff(const std::map<std::string, std::string>& ended);
    // Applies one spin answer's "activityList"; a value that is no list changes nothing.
    void SetSpinActivityData(const platform::Json& list);
    void ResetData();

    // ---- the buttons ----
    // The rectangle of the first button of that activity, null when it has none (`eventType` unused).
    platform::RectTransform* GetItemButtonPosition(const std::string& eventId, const std::string& eventType) const;
    void SetLayoutScale(bool isOpen);
    void EnterActiveButtonGroup(bool active);

#ifdef GLIX_TESTER_TOOLS
    // Developer test lists, used instead of requests while _isDebugTest is set.
    void SetFakeGameEventDataList();
    void SetFakeGameEventDataList2();
#endif

    // Reads one list entry's texts ("type", "eventId", "provider").
    static GameEventInfo ReadInfoTexts(const platform::Json& entry);

  private:
    GameActivityItem* FindButton(const std::string& eventId) const;
    void AddButton(platform::SceneObject* button, const GameEventInfo& info, bool started);
};
