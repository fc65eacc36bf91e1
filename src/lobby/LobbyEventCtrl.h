// The lobby's event strip and property buttons, from the lobby tab answers.
//
// LobbyEventCtrl turns an event tab's "list" into a strip of feature entrances: each entry takes the
// template named by its "type" followed by "lobby" from the strip's pool and hands its "data" to the
// entrance's layout controller (one entrance per element for "ticketGame", "monopoly" and "cheque").
// An entry of the wrong shape or of an unknown type adds nothing. The controllers of the family each
// read a few keys and show or hide their entrance, light its badge and set its count-down, banner or
// score; an entrance's button opens its feature through an event the scene binds.
// LobbyPropertyLayOutCtrl turns the "property" tab's "list" into the state of the property buttons and
// passes the luxury entry to LobbyLuxuryLayOutCtrl, which lists the top luxury items.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "store/LuxuryBoxElementData.h"

class MonthlyConfigManager;
class PrefabObjectPool;
namespace platform {
class SceneObject;
}

// ---- records ----
struct LobbyAchievementData {
    std::string status;
    bool lighten = false;
};
struct LobbyCompetitionData {
    std::string status;
};
struct LobbyLottery {
    bool Status = false;
    std::string EventBanner;
    double Score = 0;
};
struct LobbyMainQuestData {
    std::string bundle;
    int32_t remaining = -1;
    int64_t endTime = -1;
    bool light = false;
};
using LobbyMissionPassData = LobbyMainQuestData;
struct LobbyMonthlyChallengeData {
    std::string bundle;
    int32_t remaining = 0;
};
struct LobbyBingoInfo {
    int32_t Level = 0;
    std::string Line;
    platform::Json NextAward;  // an object, or null
    int32_t Remaining = 0;
    int32_t Expiration = 0;
    std::string Status;
};

// ---- the strip ----
class LobbyEventCtrl : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> _root;  // the strip's parent
    Event<> _OnOpenEvent, _OnCloseEvent;
    platform::Ref<PrefabObjectPool> _PrefabObjectPool;

    void AnalyzeApiData(const platform::Json& answer);
    void OpenLayOut();
    void CloseLayOut();
    void DestoryChildren();
    // A shown clone of the template `eventType` + "lobby" under the strip; null for an unknown template.
    platform::SceneObject* SpawnThePrefab(const std::string& eventType);
    void CheckLightStatus() {}
    // Whether the strip knows the entrance type.
    static bool IsKnownType(const std::string& type);
    static bool IsArrayType(const std::string& type);

  private:
    void Pass(const std::string& type, platform::SceneObject& entrance, const platform::Json& data);
};

// ---- the family ----
class LobbyAchievementLayOutCtrl : public platform::Component {
  public:
    BoolEvent _OnEntranceActiveEvent, _OnLightenEvent;
    LobbyAchievementData _data;
    void AnalyzeAchievementLobbyApi(const platform::Json& data);
};

class LobbyEntranceCompetitionLayOutCtrl : public platform::Component {
  public:
    BoolEvent _OnLayoutEvent, _OnEntranceActiveEvent;
    LobbyCompetitionData _data;
    void AnalyzeCompetitionLobbyApi(const platform::Json& data);
};

class LobbyLotteryLayOutCtrl : public platform::Component {
  public:
    LobbyLottery _lobbyLottery;
    BoolEvent _OnEntranceActiveEvent;
    StringEvent _OnSetBannerEvent;
    DoubleEvent _OnSetTopScoreEvent;
    void AnalyzeLotteryLobbyApi(const platform::Json& data);
};

// What the main quest's and the mission pass's entrances share.
class LobbyQuestLayOutCtrlBase : public platform::Component {
  public:
    BoolEvent _OnEntranceActiveEvent;
    Event<> _OnNoLimitTimeEvent;
    LongEvent _OnRemainingEvent, _OnNoRemainingEvent;
    BoolEvent _OnLightEvent;

  protected:
    void Analyze(const platform::Json& data, LobbyMainQuestData& record);
};

class LobbyMainQuestLayOutCtrl : public LobbyQuestLayOutCtrlBase {
  public:
    StringEvent _OnOpenMainQuestEvent;
    LobbyMainQuestData _LobbyMainQuestData;
    void AnalyzeMainQuestLobbyApi(const platform::Json& data) { Analyze(data, _LobbyMainQuestData); }
    void OpenMainQuest() { _OnOpenMainQuestEvent.Invoke(_LobbyMainQuestData.bundle); }
};

class LobbyMissionPassLayOutCtrl : public LobbyQuestLayOutCtrlBase {
  public:
    StringEvent _OnOpenMissionPassEvent;
    LobbyMissionPassData _LobbyMissionPassData;
    void AnalyzeMissionPassLobbyApi(const platform::Json& data) { Analyze(data, _LobbyMissionPassData); }
    void OpenMissionPass() { _OnOpenMissionPassEvent.Invoke(_LobbyMissionPassData.bundle); }
};

class LobbyMonthlyChallengeLayOutCtrl : public platform::Component {
  public:
    BoolEvent _OnLightenEvent, _OnEntranceActiveEvent;
    StringEvent _OnSetEntranceBundleEvent;
    IntEvent _OnSetRemainingTimeEvent;
    platform::Ref<MonthlyConfigManager> _MonthlyConfigManager;  // the themed pictures of the collection
    std::string _getSpriteKey;                                  // the banner's key among them
    SpriteEvent _OnSetBannerEvent;                              // the banner of the entry's theme
    LobbyMonthlyChallengeData _data;
    void AnalyzeMonothlyLobbyApi(const platform::Json& data);
};

class LobbyBingoLayOutCtrl : public platform::Component {
  public:
    BoolEvent _OnEntranceActiveEvent;
    IntEvent _OnSetRemainingTimeEvent;
    BoolEvent _OnLightenEvent;
    LobbyBingoInfo _lobbyBingoInfo;
    void AnalyzeLobbyBingoApiData(const platform::Json& data);
};

class LobbyTicketGameLayoutCtrl : public platform::Component {
  public:
    DictionaryEvent _PassDataEvent;
    void PassApiData(const platform::Json& data) { _PassDataEvent.Invoke(data); }
};

// ---- the property buttons ----
class LobbyPropertyLayOutCtrl : public platform::Component {
  public:
    Event<> _OnOpenEvent, _OnCloseEvent;
    std::array<platform::Ref<platform::SceneObject>, 4> PropertyObj;  // luxury, texture, present, prop
    platform::Ref<platform::SceneObject> _root;
    DictionaryEvent _OnPassLuxuryApiDataEvent;

    void AnalyzeApiDAta(const platform::Json& answer);
    void OpenLayOut();
    void CloseLayOut() { _OnCloseEvent.Invoke(); }
};

class LobbyLuxuryLayOutCtrl : public platform::Component {
  public:
    Event<> _OnInitEvent;
    BoolEvent _ShowEmptyPageEvent, _ShowMoreButtonEvent;
    DoubleEvent _OnTotalGoldEvent;
    platform::Ref<platform::SceneObject> _root;
    platform::Ref<PrefabObjectPool> _PrefabObjectPool;
    int32_t _luxuryCount = 0;

    void AnalyzeApiData(const platform::Json& entry);
    void DestoryChildren();
    platform::SceneObject* SpawnThePrefab(const std::string& name);
    void CheckAmount() { _ShowEmptyPageEvent.Invoke(_luxuryCount == 0); }
    void SetMoreButtonStatus() { _ShowMoreButtonEvent.Invoke(_luxuryCount > 0); }
};

class LobbyLuxurySingleCtrl : public platform::Component {
  public:
    LuxuryBoxElementData top3Data;
    StringEvent _OnShowLuxuryIdEvent;
    DoubleEvent _OnShowLuxuryCommonGoldEvent;
    IntEvent _OnShowLuxuryAmountEvent;
    StringEvent _OnShowLuxuryNameEvent, _OnShowLuxuryContentEvent;

    void ShowUI(const LuxuryBoxElementData& data);
};
