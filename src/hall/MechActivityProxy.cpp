/*
 * Turns the activity object of a game entry, lobby row or group list into one current record, then
 * lets that record's type decide where later calls go. SetMechInfoData fills the record and adds a
 * lower-case copy to the wait-list, while the bet, spin, player and dialog methods only read the
 * type and bundle type. Messages follow one path: a table row gives a key, the key gives a text,
 * and ConvertLanguageUse fills in the activity's placeholders. The start steps must run in order,
 * because the triggers depend on the requests the set-up has sent. A reload is a coroutine guarded
 * by _isReloading, which ClickGoBtn releases.
 */
#include "hall/MechActivityProxy.h"

#include <algorithm>
#include <cctype>

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SceneCheck.h"
#include "foundation/state/WaitRpcProxy.h"
#include "hall/DartBoardProxy.h"
#include "hall/SimpleChatProxy.h"
#include "hall/TeamInfoProxy.h"
#include "hall/TierSystemProxy.h"
#include "lobby/CallerProxy.h"
#include "lobby/LobbyMiddleLayout.h"
#include "platform/data/JsonText.h"
#include "slot/core/GameProxy.h"
#include "slot/core/MachineExit.h"
#include "slot/present/AutoSpiner.h"
#include "store/MoneyFlow.h"

namespace {

// Works byte by byte through unsigned char, because std::tolower is undefined for the negative
// values a plain char can hold.
std::string MechActivityLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A value's JSON text; a text that is no valid UTF-8 is written with replacement characters rather than
// thrown out of the frame.
std::string MechActivityDump(const platform::Json& value) {
    return platform::DumpJson(value);
}

// A JSON value as text: a text as it is, anything else in its JSON form.
std::string MechActivityText(const platform::Json& value) {
    return value.is_string() ? value.get<std::string>() : MechActivityDump(value);
}

// Empty when there is no player service, so callers must be ready for an empty game id.
std::string MechActivityPlayerGameId() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->GetPlayerMachineInfo().GameId : std::string();
}

// The member of an object when present and not null.
const platform::Json* MechActivityMember(const platform::Json& object, const char* key) {
    // The returned pointer looks into the object passed in, so it may be used only while that
    // object lives and is not changed.
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// Compares ids as exact text, so "9001" matches only the entry "9001".
bool MechActivityListed(const std::vector<std::string>& gameList) {
    const std::string gameId = MechActivityPlayerGameId();
    return std::find(gameList.begin(), gameList.end(), gameId) != gameList.end();
}

}  // namespace

// ---- life cycle ----

void MechActivityProxy::Awake() {
    // The record is loaded here and not in Start, so currentType() already answers when the start
    // steps run. Only the text LangUse comes back; the parsed _langUse stays empty until
    // ConvertLanguageUse first needs it.
    MonoSingleton::Awake();
    PlayerPrefsUtility::LoadDataOverwrite(_MechInfoData, kRecordName);
}

void MechActivityProxy::Start() {
    // Cleared before the event is raised: SetMechDataByInitial, one of the start steps, may set
    // the flag to true, and clearing it afterwards would lose that.
    _isApiReceiveFinish = false;
    _OnStart.Invoke();
}

void MechActivityProxy::OnDestroy() {
    // Only the record is saved. The wait-list, the dart hints and a waiting RESULT end with this
    // object.
    PlayerPrefsUtility::SaveData(_MechInfoData, kRecordName);
    MonoSingleton::OnDestroy();
}

// ---- activity objects ----

void MechActivityProxy::SetMechGameEntry(const platform::Json& mechInfo) {
    // Nothing is applied yet. The flag is set for a null object too, so an entry without an
    // activity still replaces the stored record at the scene start.
    RESULT = mechInfo;
    _IsLoadingEntry = true;
}

void MechActivityProxy::SetMechInfoData(const platform::Json& mechInfo) {
    SetMechInfoData(mechInfo, MechActivityPlayerGameId());
}

void MechActivityProxy::SetMechInfoData(const platform::Json& mechInfo, const std::string& gameId) {
    // Anything but an object (or none) carries no activity.
    if (!mechInfo.is_null() && !mechInfo.is_object())
        Debug::LogError("[MechActivityProxy] an activity object of game " + gameId +
                        " that is no object is taken for none");
    // The type is matched in its exact spelling: "tier" gives tier, while "Tier" gives none
    // although its text is kept. A number is turned into text first, so 0 becomes "0" and also
    // gives none.
    if (const platform::Json* type = MechActivityMember(mechInfo, "type")) {
        _MechInfoData._currentTypeString = MechActivityText(*type);
        _MechInfoData._currentType = MechTypeFromText(_MechInfoData._currentTypeString);
        // The team service receives the whole object, because it carries more than the type and
        // bundle type kept in the record.
        if (_MechInfoData._currentType == MechTypeEnum::team && TeamInfoProxy::IsExist())
            TeamInfoProxy::Instance()->SetTeamInfoData(mechInfo);
    } else {
        _MechInfoData._currentType = MechTypeEnum::none;
    }
    _MechInfoData._GameId = gameId;
    // The object names no location, so records made here have an empty one and the wait-list
    // cannot tell them apart by it.
    _MechInfoData._currentLocationType.clear();
    if (const platform::Json* bundle = MechActivityMember(mechInfo, "bundleType"))
        _MechInfoData._currentBundleType = MechActivityText(*bundle);
    // The text and the parsed table change together, so ConvertLanguageUse cannot fill one
    // activity's text with another's values. A langUse that is no object, such as [1, 2], keeps
    // its text but leaves the table null.
    if (const platform::Json* langUse = MechActivityMember(mechInfo, "langUse")) {
        _MechInfoData.LangUse = MechActivityDump(*langUse);
        _langUse = langUse->is_object() ? *langUse : platform::Json();
    } else {
        _MechInfoData.LangUse.clear();
        _langUse = platform::Json::object();
    }
    // The record already carries the game id at this point; only the wait-list is left out, as
    // there is nothing to load for no activity.
    if (_MechInfoData._currentType == MechTypeEnum::none) return;
    MechInfoData record;
    record._GameId = gameId;
    record._currentType = _MechInfoData._currentType;
    record._currentTypeString = _MechInfoData._currentTypeString;
    record._currentBundleType = _MechInfoData._currentBundleType;
    record.LangUse = _MechInfoData.LangUse;
    AddNewBundleInWaitlist(std::move(record));
}

void MechActivityProxy::SetMechInfoDataByNull() {
    // Reached from the scene start when no entry object is waiting: a team record taken from
    // storage has no object to hand to the service, so the service is told that instead.
    if (currentType() == MechTypeEnum::team && TeamInfoProxy::IsExist())
        TeamInfoProxy::Instance()->SetTeamInfoDataByNull();
}

void MechActivityProxy::SetMechActivityBundle() {
    // The pools get the bundle type in the letter case it arrived in, unlike the wait-list
    // entries.
    if (currentType() == MechTypeEnum::tier && TierBundlePool::IsExist())
        TierBundlePool::Instance()->SetBundlePool(currentBundleType());
    else if (currentType() == MechTypeEnum::team && TeamInfoBundlePool::IsExist())
        TeamInfoBundlePool::Instance()->SetBundlePool(currentBundleType());
}

// ---- wait-list ----

bool MechActivityProxy::CheckIsNew(const MechInfoData& record) const {
    // The list keeps type text and bundle type in lower case, so the record is compared in that form:
    // "Spring" and "spring" are the same activity.
    MechInfoData lowered = record;
    lowered._currentTypeString = MechActivityLower(lowered._currentTypeString);
    lowered._currentBundleType = MechActivityLower(lowered._currentBundleType);
    // LangUse is not compared: the same activity arriving with new placeholder values counts as
    // known, and the first entry stays as it was.
    return std::none_of(
        _AddressableDynamicBundleList.begin(), _AddressableDynamicBundleList.end(), [&](const MechInfoData& e) {
            return e._GameId == lowered._GameId && e._currentLocationType == lowered._currentLocationType &&
                   e._currentBundleType == lowered._currentBundleType && e._currentType == lowered._currentType &&
                   e._currentTypeString == lowered._currentTypeString;
        });
}

void MechActivityProxy::AddNewBundleInWaitlist(MechInfoData record) {
    // The check lowers its own copy, so it can run before the record itself is lowered.
    if (!CheckIsNew(record)) return;
    record._currentTypeString = MechActivityLower(record._currentTypeString);
    record._currentBundleType = MechActivityLower(record._currentBundleType);
    _AddressableDynamicBundleList.push_back(std::move(record));
}

// Only the game id is compared, so with several entries for one game the oldest wins. The pointer
// goes into the vector and may dangle after the next entry is added or the list is cleared.
const MechInfoData* MechActivityProxy::GetMechInfoDataByGameIdAndLocation(const std::string& gameId) const {
    for (const auto& entry : _AddressableDynamicBundleList)
        if (entry._GameId == gameId) return &entry;
    return nullptr;
}

// ---- slot scene start ----

void MechActivityProxy::SetMechDataByInitial() {
    // Taking the flag down makes the entry object count once; a second call would go on with the
    // record. This path returns without touching _isApiReceiveFinish or clearing the wait-list.
    if (_IsLoadingEntry) {
        _IsLoadingEntry = false;
        SetMechInfoData(RESULT, MechActivityPlayerGameId());
        return;
    }
    // A record stored for another game (the lobby applies every listed game's activity in turn) is not
    // this game's activity: the game starts without one.
    const std::string gameId = MechActivityPlayerGameId();
    // With GameProxy present and game 9001 entered, a record of game 1234 is dropped here. Without
    // a known game id nothing can be compared, so the record stays.
    if (GameProxy::IsExist() && !gameId.empty() && _MechInfoData._GameId != gameId) {
        _MechInfoData = {};
        _MechInfoData._GameId = gameId;
        _langUse = platform::Json::object();
    }
    SetMechInfoDataByNull();
    if (GameProxy::IsExist() && !_IsLoadingEntry) {
        // The list is rebuilt to hold just this record, even when its type is none, and the answer
        // counts as received because the record stands in for it.
        _AddressableDynamicBundleList.clear();
        _AddressableDynamicBundleList.push_back(_MechInfoData);
        _isApiReceiveFinish = true;
    }
}

void MechActivityProxy::ApiReceiveFinish() {
    _isApiReceiveFinish = true;
    // Before the start steps have run, setting the flag is enough, since they will set up the
    // activity themselves. Afterwards the set-up is repeated only for a team or tier whose own
    // answer is still out; dart is not repeated.
    if (!_startStepsRan) return;
    if ((currentType() == MechTypeEnum::team && !_isTeamApiReceiveFinish) ||
        (currentType() == MechTypeEnum::tier && !_isTierApiReceiveFinish))
        InitialInGameMechGroup();
}

void MechActivityProxy::InitialInGameMechGroup() {
    // Set before the services are called, so that an entry answer arriving from now on is treated
    // as a late one.
    _startStepsRan = true;
    switch (currentType()) {
        case MechTypeEnum::team:
            if (TeamInfoProxy::IsExist()) TeamInfoProxy::Instance()->InitialTeamGroup();
            break;
        case MechTypeEnum::tier:
            if (TierSystemProxy::IsExist()) TierSystemProxy::Instance()->GetSlotMachineTierInfo();
            break;
        case MechTypeEnum::dart:
        case MechTypeEnum::none:
            // None shares the dart branch: the board is asked for even when no activity is known
            // yet.
            if (SimpleChatProxy::IsExist()) SimpleChatProxy::Instance()->InitialDartInfo();
            break;
    }
}

std::vector<std::string> MechActivityProxy::StartTriggers() const {
    switch (currentType()) {
        case MechTypeEnum::team:
            // Team and tier return an empty list when their table or service is missing; they do
            // not fall back to the dart board's trigger.
            if (_TeamInfoParameter && TeamInfoProxy::IsExist())
                return _TeamInfoParameter->GetWaitRpcs(currentBundleType());
            return {};
        case MechTypeEnum::tier:
            if (_TierInfoParameter && TierSystemProxy::IsExist())
                return _TierInfoParameter->GetWaitRpcs(currentBundleType());
            return {};
        case MechTypeEnum::dart:
        case MechTypeEnum::none:
            break;
    }
    // Only a dart board request that went out can set its trigger.
    if (SimpleChatProxy::IsExist() && SimpleChatProxy::Instance()->IsDartInfoAsked()) return {kDartInfoPath};
    return {};
}

// Has to follow InitialInGameMechGroup, because IsDartInfoAsked can only be true once that has
// sent the request.
void MechActivityProxy::RegisterNewTrigger() {
    if (!WaitRpcProxy::IsExist()) return;
    for (const std::string& name : StartTriggers()) WaitRpcProxy::Instance()->RegisterNewTrigger(name);
}

// ---- realtime start and begin ----

void MechActivityProxy::MechInfoStart(const std::vector<std::string>& gameList, const std::string& type,
                                      const std::string& bundleType, int32_t remaining) {
    // In a slot scene the start leads to a reload and the remaining time is unused; elsewhere the
    // time goes to the lobby layout. The hint comes from the announced type and bundle type, not
    // from the running record.
    if (SceneCheck::CheckInSlotGame()) {
        if (!MechActivityListed(gameList)) return;
        std::string key;
        if (type == "team" && _TeamInfoParameter)
            key = _TeamInfoParameter->GetTeamInfoStartHint(bundleType);
        else if (type == "tier" && _TierInfoParameter)
            key = _TierInfoParameter->GetTeamInfoStartHint(bundleType);
        ReloadScene(key);
        return;
    }
    if (LobbyMiddleLayout::IsExist()) LobbyMiddleLayout::Instance()->SetMechInfoTime(gameList, type, remaining);
}

void MechActivityProxy::MechInfoBegin(const std::vector<std::string>& gameList, const std::string& type,
                                      const std::string& bundleType, int32_t remaining) {
    // Kept only while a dart board runs, because ReloadSceneByDartEnd is what reads the two hints,
    // once that board ends.
    if (!SceneCheck::CheckInSlotGame() || !MechActivityListed(gameList) || currentType() != MechTypeEnum::dart) return;
    dartHintType = type;
    dartHintBundleType = bundleType;
    if (DartBoardProxy::IsExist()) DartBoardProxy::Instance()->SetDartRemainingTime(remaining);
}

// ---- reload ----

void MechActivityProxy::ReloadScene(const std::string& key) {
    if (_isReloading) return;
    // Set before the coroutine starts, so a second call in the same frame already finds the reload
    // pending.
    _isReloading = true;
    StartCoroutine(ReloadRoutine(key));
}

// The key is taken by value because the routine outlives the call that started it, and with it the
// caller's string.
platform::Routine MechActivityProxy::ReloadRoutine(std::string key) {
    // Stopped first, or the next automatic spin could keep the wait below from ending.
    if (AutoSpiner::IsExist()) AutoSpiner::Instance()->Stop();
    // A result's in-spin flag stays set once its spin was answered (nothing clears it), so a wait on it
    // would never end after the first spin: the spin's end is the slot control panel's, which the scene
    // clears when the spin button is back.
    auto spinning = [] { return SceneCheck::IsSlotSpinRunning(false); };
    if (spinning())
        co_await platform::WaitWhile{spinning};
    else
        co_await platform::WaitForSeconds{_reloadWait};
    // Checked after the first wait, since a purchase may begin while the spin or the pause is
    // still running.
    co_await platform::WaitWhile{[] { return MoneyFlow::IsExist() && MoneyFlow::Instance()->IsPurchasing; }};
    // The text is built only now, so it uses the placeholder values the activity has when the
    // message appears.
    _WindowAlertMsg.Invoke(HintText(key));
}

void MechActivityProxy::ReloadSceneByDartEnd(const std::string& key) {
    if (_isReloading) return;
    std::string hint;
    if (dartHintType == "team" && _TeamInfoParameter)
        hint = _TeamInfoParameter->GetTeamInfoStartHint(dartHintBundleType);
    else if (dartHintType == "tier" && _TierInfoParameter)
        hint = _TierInfoParameter->GetTeamInfoStartHint(dartHintBundleType);
    // An announced activity's start message takes the place of the board's own end text. An
    // unknown type, a missing table or an empty row leaves the hint empty and the caller's key is
    // used.
    ReloadScene(hint.empty() ? key : hint);
}

void MechActivityProxy::ClickGoBtn() {
    const std::string gameId = MechActivityPlayerGameId();
    std::string scene;
    if (CallerProxy::IsExist() && CallerProxy::Instance()->_GameNameParameter)
        scene = CallerProxy::Instance()->_GameNameParameter->GetGameBundle(gameId);
    // Released before the scene name is checked, so a game without a scene does not block later
    // reloads.
    _isReloading = false;
    // A game the table lacks has no scene to reload; changing to an empty name would fail the load.
    if (scene.empty()) {
        Debug::LogError("[MechActivityProxy] no scene to reload for game " + gameId);
        return;
    }
    _enteringFromGame.Invoke(scene);
}

// ---- spins and players ----

void MechActivityProxy::SetGamePlayMechInfo(const platform::Json& mechInfo) {
    // The tier service gets the object unread, while the team view gets two flags. A missing flag
    // counts as false, so each spin object overwrites getTeamInfoObject; the collect hint is only
    // opened here, never closed.
    if (currentType() == MechTypeEnum::tier) {
        if (TierSystemProxy::IsExist()) TierSystemProxy::Instance()->SetGameMechInfo(mechInfo);
    } else if (currentType() == MechTypeEnum::team && TeamInfoSlotGameGroupUI::IsExist() && mechInfo.is_object()) {
        TeamInfoSlotGameGroupUI* view = TeamInfoSlotGameGroupUI::Instance();
        view->getTeamInfoObject = AnswerValue::Read<bool>(mechInfo, "mechGetObj").value_or(false);
        if (AnswerValue::Read<bool>(mechInfo, "collectStatus").value_or(false)) view->OpenCollectHint(true);
    }
}

void MechActivityProxy::RecvPlayerStatus(const SimpleChatPlayerStatus& status) {
    switch (currentType()) {
        case MechTypeEnum::tier:
            break;
        case MechTypeEnum::team:
            if (TeamInfoSlotGameGroupUI::IsExist()) TeamInfoSlotGameGroupUI::Instance()->PlayerDataUpdate(status);
            break;
        case MechTypeEnum::dart:
        // None goes to the board as well, matching the set-up, which asks for the board when no
        // activity is known.
        case MechTypeEnum::none:
            if (DartBoardProxy::IsExist()) DartBoardProxy::Instance()->PlayerDataUpdate(status);
            break;
    }
}

// ---- bet gating ----

bool MechActivityProxy::CheckSubBetMechActive(double bet) const {
    if (currentType() == MechTypeEnum::tier) {
        if (!TierSystemProxy::IsExist()) return false;
        const int64_t open = TierSystemProxy::Instance()->OpenBet();
        return open > 0 && bet >= static_cast<double>(open);
    }
    if (currentType() == MechTypeEnum::team) {
        if (!TeamInfoSlotGameGroupUI::IsExist()) return false;
        const int64_t open = TeamInfoSlotGameGroupUI::Instance()->openBet();
        return open > 0 && bet >= static_cast<double>(open);
    }
    return false;
}

void MechActivityProxy::ChangeBet() {
    // Passes no bet along: the view is only told to check again.
    if (currentType() == MechTypeEnum::tier) {
        if (TierSlotMacController::IsExist()) TierSlotMacController::Instance()->OpenBetStatusCheck();
    } else if (currentType() == MechTypeEnum::team) {
        if (TeamInfoSlotGameGroupUI::IsExist()) TeamInfoSlotGameGroupUI::Instance()->CheckSubBetInfo();
    }
}

// ---- leaving and changing a machine ----

std::string MechActivityProxy::CurrentRowHint(std::string (TeamInfoParameter::*column)(std::string_view) const) const {
    // Every type but team reads the tier table, so callers must ask only for team or tier. The
    // member pointer picks the column; a missing table gives an empty key.
    const auto& table = currentType() == MechTypeEnum::team ? _TeamInfoParameter : _TierInfoParameter;
    return table ? ((*table).*column)(currentBundleType()) : std::string();
}

std::string MechActivityProxy::HintText(const std::string& key) {
    return ConvertLanguageUse(MultilanguageManager::GetMultiLanguageData(key));
}

std::string MechActivityProxy::GetLeaveHint() {
    switch (currentType()) {
        case MechTypeEnum::dart:
            return HintText("switchWillLostDart");
        case MechTypeEnum::team:
        case MechTypeEnum::tier:
            // Uses the row's change-machine text, not its leave text, which LeaveIsland asks with.
            return HintText(CurrentRowHint(&TeamInfoParameter::GetChangeMachineHint));
        case MechTypeEnum::none:
            break;
    }
    return HintText("");
}

void MechActivityProxy::Confirm(const std::string& text, std::function<void()> next) {
    if (!WindowManager::IsExist()) {
        // Without a dialog service the step is not carried out, so the player stays where they
        // are.
        Debug::LogError("[MechActivityProxy] no dialog service to confirm with");
        return;
    }
    // A cancel also clears the router's pending destination, which would otherwise outlive the
    // journey the player gave up.
    WindowManager::Instance()->Confirm(text, std::move(next), [] {
        if (CallerProxy::IsExist()) CallerProxy::Instance()->ClearMethod();
    });
}

void MechActivityProxy::LeaveIsland() {
    std::string key = "leaveMacConfirm";
    if (currentType() == MechTypeEnum::dart)
        key = "sureToLoseDart";
    else if (currentType() == MechTypeEnum::team || currentType() == MechTypeEnum::tier)
        key = CurrentRowHint(&TeamInfoParameter::GetLeaveIslandHint);
    Confirm(HintText(key), [] {
        // Looked up when the player answers, as the exit may have gone while the dialog was open.
        if (MachineExit::IsExist()) MachineExit::Instance()->ExitMachineToLobby();
    });
}

void MechActivityProxy::ChangeIsland(std::function<void()> next) {
    std::string key = "leaveMacConfirm";
    if (currentType() == MechTypeEnum::dart)
        key = "dartScoreLose";
    else if (currentType() == MechTypeEnum::team || currentType() == MechTypeEnum::tier)
        key = CurrentRowHint(&TeamInfoParameter::GetChangeMachineHint);
    // The step is moved into the dialog's callback because the answer comes after this method has
    // returned. An empty step is allowed and does nothing.
    Confirm(HintText(key), [next = std::move(next)] {
        if (next) next();
    });
}

// ---- texts ----

std::string MechActivityProxy::ConvertLanguageUse(const std::string& text) {
    if (_MechInfoData.LangUse.empty()) return text;
    // Happens after a record was loaded from storage: the text is there but the table is not. The
    // parsed table is kept, so later calls skip this.
    if (!_langUse.is_object() || _langUse.empty()) {
        platform::Json parsed;
        if (!platform::TryParseJson(_MechInfoData.LangUse, parsed) || !parsed.is_object()) return text;
        _langUse = std::move(parsed);
    }
    std::string out = text;
    // Keys are replaced one after another in the same text, so a value can itself name a later
    // key: with a = "{b}" and b = "x", "{a}" ends as "x".
    for (const auto& [key, value] : _langUse.items()) {
        const std::string placeholder = "{" + key + "}";
        const std::string replacement = MechActivityText(value);
        // The search goes on behind the inserted value. Starting at the same place would never end
        // for a value such as "{n}{n}" under the key n.
        for (size_t at = out.find(placeholder); at != std::string::npos;
             at = out.find(placeholder, at + replacement.size()))
            out.replace(at, placeholder.size(), replacement);
    }
    return out;
}
