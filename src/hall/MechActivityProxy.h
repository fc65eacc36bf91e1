// MechActivityProxy: the hub of the machine-group activities (dart board, team, tier) in the lobby and
// in each slot scene. It knows which activity runs for the current game and keeps that across scene loads
// in the stored record "MechInfoData" (under the player's prefix: loaded at creation, saved when the
// scene object goes); routes the game entry's, each spin's and the realtime topics' activity data to the
// activity of that type; gates the bet panel by the activity's opening bet; asks before the player leaves
// or changes a machine while an activity runs; and reloads the slot scene when an activity starts or ends.
// Every call into an activity's service happens only while that service exists in the scene.
//
// Slot scene start (bound to _OnStart, raised at the proxy's first frame):
//   SetMechDataByInitial() → InitialInGameMechGroup() → RegisterNewTrigger()
// Reload: ReloadScene(key) → auto spin stopped → the spin's end (or _reloadWait seconds) → no purchase
// running → _WindowAlertMsg(text) → ClickGoBtn() → _enteringFromGame(scene). One reload at a time: calls
// while one is pending do nothing until ClickGoBtn.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "hall/MechInfoData.h"
#include "hall/SimpleChatPlayerStatus.h"
#include "hall/TeamInfoParameter.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class MechActivityProxy : public MonoSingleton<MechActivityProxy> {
  public:
    static constexpr const char* kRecordName = "MechInfoData";
    static constexpr const char* kDartInfoPath = "/api/slotMac/pokeInfo";

    // ---- fields ----
    MechInfoData _MechInfoData;  // the current activity of the current game
    float _reloadWait = 5.0f;    // seconds before the reload message when no spin runs
    std::shared_ptr<const TeamInfoParameter> _TeamInfoParameter;
    std::shared_ptr<const TeamInfoParameter> _TierInfoParameter;
    StringEvent _enteringFromGame;  // the scene of the current game, to reload it
    StringEvent _WindowAlertMsg;    // the message of a pending reload
    Event<> _OnStart;               // the proxy's first frame: the slot scene's start steps follow
    std::vector<MechInfoData> _AddressableDynamicBundleList;  // wait-list of activity objects to load
    bool _isApiReceiveFinish = false;
    bool _isTeamApiReceiveFinish = false;
    bool _isTierApiReceiveFinish = false;
    bool _IsLoadingEntry = false;  // a game entry's activity object waits in RESULT for the scene start
    bool _isReloading = false;     // the reload handle: set from ReloadScene until ClickGoBtn
    bool _startStepsRan = false;   // the slot scene's start steps set up the activity
    platform::Json RESULT;         // the "mechInfo" of the last game entry answer (may be null)
    platform::Json _langUse = platform::Json::object();  // parsed LangUse; null when it was no object
    std::string dartHintType;        // type of the activity announced to follow a running dart board
    std::string dartHintBundleType;  // and its bundle type

    // ---- the current record ----
    MechTypeEnum currentType() const { return _MechInfoData._currentType; }
    void currentType(MechTypeEnum value) { _MechInfoData._currentType = value; }
    const std::string& currentTypeString() const { return _MechInfoData._currentTypeString; }
    void currentTypeString(std::string value) { _MechInfoData._currentTypeString = std::move(value); }
    const std::string& currentBundleType() const { return _MechInfoData._currentBundleType; }
    void currentBundleType(std::string value) { _MechInfoData._currentBundleType = std::move(value); }
    const std::string& currentLocationType() const { return _MechInfoData._currentLocationType; }
    void currentLocationType(std::string value) { _MechInfoData._currentLocationType = std::move(value); }

    bool IsLoadingEntry() const { return _IsLoadingEntry; }
    const std::vector<MechInfoData>& AddressableDynamicBundleList() const { return _AddressableDynamicBundleList; }
    bool IsApiReceiveFinish() const { return _isApiReceiveFinish; }
    bool IsTeamApiReceiveFinish() const { return _isTeamApiReceiveFinish; }
    bool IsTierApiReceiveFinish() const { return _isTierApiReceiveFinish; }
    bool IsReloading() const { return _isReloading; }
    // The game entry's answer is in. One that comes after the scene's start steps (the entry is asked by the
    // scene itself) sets up the team or tier activity it names, which the start steps could not know.
    void ApiReceiveFinish();
    void ApiTeamReceiveFinish() { _isTeamApiReceiveFinish = true; }
    void ApiTierReceiveFinish() { _isTierApiReceiveFinish = true; }

    // ---- activity objects ----
    // The game entry's object, kept for the scene start.
    void SetMechGameEntry(const platform::Json& mechInfo);
    // Applies an object for the player's current game.
    void SetMechInfoData(const platform::Json& mechInfo);
    // Applies the "mechInfo" of a game entry, a lobby row or a group list (null or no object: no activity).
    void SetMechInfoData(const platform::Json& mechInfo, const std::string& gameId);
    void SetMechInfoDataByNull();
    void ResetMechInfoData() { _AddressableDynamicBundleList.clear(); }
    void SetMechActivityBundle();

    // ---- wait-list ----
    // No listed entry equals the record (game id, location, bundle type, type, type text), compared in the
    // lower case the list keeps.
    bool CheckIsNew(const MechInfoData& record) const;
    void AddNewBundleInWaitlist(MechInfoData record);
    // The first entry of the game id, or null.
    const MechInfoData* GetMechInfoDataByGameIdAndLocation(const std::string& gameId) const;

    // ---- slot scene start ----
    void SetMechDataByInitial();
    void InitialInGameMechGroup();
    void RegisterNewTrigger();
    // The requests the scene start waits for under the current activity: only those whose sender exists in
    // the scene (for the dart board: whose request went out), since a trigger nobody sets would hold the
    // start for good.
    std::vector<std::string> StartTriggers() const;

    // ---- realtime start and begin ----
    void MechInfoStart(const std::vector<std::string>& gameList, const std::string& type, const std::string& bundleType,
                       int32_t remaining);
    void MechInfoBegin(const std::vector<std::string>& gameList, const std::string& type, const std::string& bundleType,
                       int32_t remaining);

    // ---- reload ----
    void ReloadScene(const std::string& key);
    void ReloadSceneByDartEnd(const std::string& key);
    void ClickGoBtn();

    // ---- spins and players ----
    void SetGamePlayMechInfo(const platform::Json& mechInfo);
    void RecvPlayerStatus(const SimpleChatPlayerStatus& status);

    // ---- bet gating ----
    bool CheckSubBetMechActive(double bet) const;
    void ChangeBet();

    // ---- leaving and changing a machine ----
    std::string GetLeaveHint();
    void LeaveIsland();
    void ChangeIsland(std::function<void()> next);

    // ---- texts ----
    // Every "{key}" of the activity's "langUse" table replaced by its value.
    std::string ConvertLanguageUse(const std::string& text);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    platform::Routine ReloadRoutine(std::string key);
    // The row's column of the current bundle type in the table of the current type (team or tier).
    std::string CurrentRowHint(std::string (TeamInfoParameter::*column)(std::string_view) const) const;
    std::string HintText(const std::string& key);
    void Confirm(const std::string& text, std::function<void()> next);
};
