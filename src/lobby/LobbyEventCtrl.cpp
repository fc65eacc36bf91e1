/*
 * Reads lobby answers key by key and turns them into pooled scene objects and events. The strip
 * clears its children, then spawns an entrance per usable entry or element, and Pass gives the
 * data to the controller found on it. Each controller stores what it read and raises events for
 * the bound scene parts. The property controller works on fixed buttons instead and forwards the
 * luxury entry, from which the luxury controller rebuilds its rows. The small readers at the top
 * turn missing or odd values into defaults, so a bad key does not stop the rest.
 */
#include "lobby/LobbyEventCtrl.h"

#include <optional>
#include <string>

#include "events/boards/board/MonopolyServers.h"
#include "events/boards/monthly/MonthlyTaskPage.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Selectable.h"
#include "store/ChequeProxy.h"
#include "store/InventoryBoxCommon.h"
#include "store/LuxuryBoxWindow.h"

namespace {

using platform::Json;

// One shared null, so that LobbyEventMember can return a reference even when there is nothing to
// refer to.
const Json kLobbyEventNull;

// A key's value; null when absent.
const Json& LobbyEventMember(const Json& object, const char* key) {
    // A non-object counts as lacking the key, which lets lookups be nested without checks between
    // them. The result points into the given object or at the shared null, so it must not outlive
    // that object.
    if (!object.is_object()) return kLobbyEventNull;
    auto it = object.find(key);
    return it == object.end() ? kLobbyEventNull : *it;
}

std::string LobbyEventText(const Json& object, const char* key) {
    const Json& v = LobbyEventMember(object, key);
    // A value that is no string comes back as its JSON text: the number 12 gives "12", while null
    // or a missing key gives an empty string.
    return v.is_string() ? v.get<std::string>() : (v.is_null() ? std::string() : v.dump());
}

bool LobbyEventFlag(const Json& object, const char* key) {
    const Json& v = LobbyEventMember(object, key);
    if (v.is_boolean()) return v.get<bool>();
    // Any nonzero number is true; one that cannot be read as a double is false.
    if (v.is_number()) return AnswerValue::Of<double>(v).value_or(0) != 0;
    // Exact match only: "True" or "yes" reads as false.
    if (v.is_string()) return v.get<std::string>() == "true" || v.get<std::string>() == "1";
    return false;
}

// A number of the answer as T; `fallback` when it is missing, no number, or (logged) one T cannot hold.
template <class T>
T LobbyEventNumber(const Json& object, const char* key, T fallback) {
    const Json& v = LobbyEventMember(object, key);
    // Numbers in quotes are not converted: "5" gives the fallback, without a log line. 3000000000
    // read as int32_t is a number but does not fit, so it is logged and gives the fallback too.
    if (!v.is_number()) return fallback;
    if (const std::optional<T> n = AnswerValue::Of<T>(v)) return *n;
    Debug::LogError(std::string("[LobbyEventCtrl] \"") + key + "\" is beyond its field; taken as none");
    return fallback;
}

}  // namespace

// ---- LobbyEventCtrl ----

bool LobbyEventCtrl::IsKnownType(const std::string& type) {
    // A type listed here also needs a branch in Pass and a pool template named type + "lobby";
    // without the branch its entrance would appear but receive no data.
    static const char* const kTypes[] = {"achievement", "referlink",   "competition", "lottery",
                                         "mainQuest",   "missionPass", "collection",  "bingo",
                                         "ticketGame",  "monopoly",    "cheque"};
    for (const char* known : kTypes)
        if (type == known) return true;
    return false;
}

bool LobbyEventCtrl::IsArrayType(const std::string& type) {
    // For these types "data" must be an array, and each object in it gets an entrance of its own;
    // an empty array adds none.
    return type == "ticketGame" || type == "monopoly" || type == "cheque";
}

void LobbyEventCtrl::AnalyzeApiData(const Json& answer) {
    // The old entrances go and the strip opens before the answer is checked, so an answer without
    // a list leaves an open, empty strip rather than stale entrances.
    DestoryChildren();
    OpenLayOut();
    const Json& list = LobbyEventMember(answer, "list");
    if (!list.is_array()) {
        Debug::LogError("[LobbyEventCtrl] an event answer without its list shows no entrance");
        return;
    }
    for (const Json& entry : list) {
        if (!entry.is_object()) {
            Debug::LogError("[LobbyEventCtrl] an entrance that is no object is skipped");
            continue;
        }
        const std::string type = LobbyEventText(entry, "type");
        if (!IsKnownType(type)) {
            Debug::Log("[LobbyEventCtrl] an entrance of the unknown type \"" + type + "\" is skipped");
            continue;
        }
        // Null when the key is absent; the checks below decide per type whether that is
        // acceptable.
        const Json& data = LobbyEventMember(entry, "data");
        if (IsArrayType(type)) {
            if (!data.is_array()) {
                Debug::LogError("[LobbyEventCtrl] a " + type + " entrance without its list is skipped");
                continue;
            }
            for (const Json& element : data) {
                if (!element.is_object()) {
                    Debug::LogError("[LobbyEventCtrl] a " + type + " element that is no object is skipped");
                    // Only this element is dropped; its neighbours still get their entrances.
                    continue;
                }
                if (platform::SceneObject* entrance = SpawnThePrefab(type)) Pass(type, *entrance, element);
            }
            continue;
        }
        // These two need an object. The other single types may go on with null, which the quest
        // controllers, for example, take as the order to hide their entrance.
        if ((type == "collection" || type == "bingo") && !data.is_object()) {
            Debug::LogError("[Log] " + type + " data result is null !!");
            continue;
        }
        if (!data.is_null() && !data.is_object()) {
            Debug::LogError("[LobbyEventCtrl] a " + type + " entrance whose data is no object is skipped");
            continue;
        }
        if (type == "bingo") {
            platform::SceneObject* entrance = SpawnThePrefab(type);
            // The controller is looked for before the entrance is kept: a bingo clone without it
            // goes straight back to the pool.
            if (entrance && !entrance->GetComponent<LobbyBingoLayOutCtrl>()) {
                PrefabPool::Despawn(entrance, 0);
                continue;
            }
            if (entrance) Pass(type, *entrance, data);
            continue;
        }
        if (platform::SceneObject* entrance = SpawnThePrefab(type)) Pass(type, *entrance, data);
    }
}

// Expects a type that passed IsKnownType and data already checked for shape. If the entrance lacks
// the matching controller, the data is dropped silently.
void LobbyEventCtrl::Pass(const std::string& type, platform::SceneObject& entrance, const Json& data) {
    // Both types share one controller, though each is spawned from its own template.
    if (type == "achievement" || type == "referlink") {
        if (auto* c = entrance.GetComponent<LobbyAchievementLayOutCtrl>()) c->AnalyzeAchievementLobbyApi(data);
    } else if (type == "competition") {
        if (auto* c = entrance.GetComponent<LobbyEntranceCompetitionLayOutCtrl>()) c->AnalyzeCompetitionLobbyApi(data);
    } else if (type == "lottery") {
        if (auto* c = entrance.GetComponent<LobbyLotteryLayOutCtrl>()) c->AnalyzeLotteryLobbyApi(data);
    } else if (type == "mainQuest") {
        if (auto* c = entrance.GetComponent<LobbyMainQuestLayOutCtrl>()) c->AnalyzeMainQuestLobbyApi(data);
    } else if (type == "missionPass") {
        if (auto* c = entrance.GetComponent<LobbyMissionPassLayOutCtrl>()) c->AnalyzeMissionPassLobbyApi(data);
    } else if (type == "collection") {
        if (auto* c = entrance.GetComponent<LobbyMonthlyChallengeLayOutCtrl>()) c->AnalyzeMonothlyLobbyApi(data);
    } else if (type == "bingo") {
        if (auto* c = entrance.GetComponent<LobbyBingoLayOutCtrl>()) c->AnalyzeLobbyBingoApiData(data);
    } else if (type == "ticketGame") {
        if (auto* c = entrance.GetComponent<LobbyTicketGameLayoutCtrl>()) c->PassApiData(data);
    } else if (type == "monopoly") {
        if (auto* c = entrance.GetComponent<MonopolyEntranceItem>()) c->SetData(data);
    } else if (type == "cheque") {
        if (auto* c = entrance.GetComponent<ChequeEntranceItem>()) c->SetData(data);
    }
}

void LobbyEventCtrl::OpenLayOut() {
    _OnOpenEvent.Invoke();
    if (_root) _root->SetActive(true);
}

void LobbyEventCtrl::CloseLayOut() {
    // Only raises the event; unlike OpenLayOut it does not touch the active state of _root.
    _OnCloseEvent.Invoke();
}

void LobbyEventCtrl::DestoryChildren() {
    // Must run before each rebuild, or the new entrances would be added to the old ones.
    PrefabPool::DespawnChildren(_root.get());
}

platform::SceneObject* LobbyEventCtrl::SpawnThePrefab(const std::string& eventType) {
    if (!_PrefabObjectPool || !_root) return nullptr;
    platform::SceneObject* entrance =
        _PrefabObjectPool->GetGameObject(eventType + "lobby", _root->transform(), _root->transform());
    if (entrance) entrance->SetActive(true);
    return entrance;
}

// ---- the family ----

void LobbyAchievementLayOutCtrl::AnalyzeAchievementLobbyApi(const Json& data) {
    // Null data gives an empty status, so the entrance is switched off and the badge is unlit.
    _data.status = LobbyEventText(data, "status");
    const bool light = LobbyEventFlag(data, "light");
    _OnLightenEvent.Invoke(light);
    _OnEntranceActiveEvent.Invoke(_data.status == "online");
}

void LobbyEntranceCompetitionLayOutCtrl::AnalyzeCompetitionLobbyApi(const Json& data) {
    _data.status = LobbyEventText(data, "status");
    // Raised with true whatever the status; only the event after it depends on "online".
    _OnLayoutEvent.Invoke(true);
    _OnEntranceActiveEvent.Invoke(_data.status == "online");
}

void LobbyLotteryLayOutCtrl::AnalyzeLotteryLobbyApi(const Json& data) {
    // The status is a flag here, not the text "online" that the achievement and competition
    // entrances compare with.
    _lobbyLottery.Status = LobbyEventFlag(data, "status");
    _lobbyLottery.EventBanner = LobbyEventText(data, "eventBanner");
    const Json& score = LobbyEventMember(data, "score");
    // The score falls back to 0 without a log line, unlike the values read through
    // LobbyEventNumber.
    _lobbyLottery.Score = score.is_number() ? AnswerValue::Of<double>(score).value_or(0) : 0;
    _OnEntranceActiveEvent.Invoke(_lobbyLottery.Status);
    _OnSetBannerEvent.Invoke(_lobbyLottery.EventBanner);
    _OnSetTopScoreEvent.Invoke(_lobbyLottery.Score);
}

void LobbyQuestLayOutCtrlBase::Analyze(const Json& data, LobbyMainQuestData& record) {
    if (data.is_null()) {
        // Null data only hides the entrance: the record keeps its earlier values and no light or
        // time event is raised.
        _OnEntranceActiveEvent.Invoke(false);
        return;
    }
    _OnEntranceActiveEvent.Invoke(true);
    // Starts from the defaults, so that nothing of an earlier answer remains in the record.
    record = LobbyMainQuestData{};
    record.bundle = LobbyEventText(data, "bundle");
    record.remaining = LobbyEventNumber<int32_t>(data, "remaining", -1);
    // The fallback -1 doubles as the mark for "no limit": a missing end time raises
    // _OnNoLimitTimeEvent. Of the other values, 0 or -5 goes to _OnNoRemainingEvent and 500 to
    // _OnRemainingEvent.
    record.endTime = LobbyEventNumber<int64_t>(data, "endTime", -1);
    record.light = LobbyEventFlag(data, "light");
    _OnLightEvent.Invoke(record.light);
    // the count-down shown is the end time's, not "remaining"
    if (record.endTime == -1)
        _OnNoLimitTimeEvent.Invoke();
    else if (record.endTime < 1)
        _OnNoRemainingEvent.Invoke(record.endTime);
    else
        _OnRemainingEvent.Invoke(record.endTime);
}

void LobbyMonthlyChallengeLayOutCtrl::AnalyzeMonothlyLobbyApi(const Json& data) {
    // The strip has already filtered this case; the check covers direct calls and leaves the
    // stored data unchanged.
    if (!data.is_object()) {
        Debug::LogError("[Log] collection result is null !!");
        return;
    }
    _data.bundle = LobbyEventText(data, "bundle");
    // Here a missing value becomes 0, not -1 as for the quests, and therefore hides the entrance
    // below.
    _data.remaining = LobbyEventNumber<int32_t>(data, "remaining", 0);
    _OnSetEntranceBundleEvent.Invoke(_data.bundle);
    // the banner of the entry's theme (the default one for a theme without its own)
    if (_MonthlyConfigManager) _OnSetBannerEvent.Invoke(_MonthlyConfigManager->GetSprite(_data.bundle, _getSpriteKey));
    // 0 or less hides the entrance and raises no time event; from 1 upwards it is shown with its
    // count-down.
    if (_data.remaining < 1) {
        _OnEntranceActiveEvent.Invoke(false);
    } else {
        _OnEntranceActiveEvent.Invoke(true);
        _OnSetRemainingTimeEvent.Invoke(_data.remaining);
    }
    // Raised for a hidden entrance too, so the badge follows the latest answer in both cases.
    _OnLightenEvent.Invoke(LobbyEventFlag(data, "light"));
}

void LobbyBingoLayOutCtrl::AnalyzeLobbyBingoApiData(const Json& data) {
    _lobbyBingoInfo = LobbyBingoInfo{};
    _lobbyBingoInfo.Level = LobbyEventNumber<int32_t>(data, "level", 0);
    _lobbyBingoInfo.Line = LobbyEventText(data, "line");
    const Json& next = LobbyEventMember(data, "nextAward");
    // Anything but an object leaves NextAward null, so its readers meet only those two cases.
    if (next.is_object()) _lobbyBingoInfo.NextAward = next;
    _lobbyBingoInfo.Remaining = LobbyEventNumber<int32_t>(data, "remaining", 0);
    _lobbyBingoInfo.Expiration = LobbyEventNumber<int32_t>(data, "expiration", 0);
    _lobbyBingoInfo.Status = LobbyEventText(data, "status");
    const bool awardable = LobbyEventFlag(data, "awardable");
    // A closed bingo stays unlit even with an award waiting: awardable true and status "close"
    // give false.
    _OnLightenEvent.Invoke(awardable && _lobbyBingoInfo.Status != "close");
    // The entrance is shown whatever the status or remaining time; a remaining time of 0 is still
    // passed on.
    _OnEntranceActiveEvent.Invoke(true);
    _OnSetRemainingTimeEvent.Invoke(_lobbyBingoInfo.Remaining);
}

// ---- the property buttons ----

void LobbyPropertyLayOutCtrl::AnalyzeApiDAta(const Json& answer) {
    const Json& list = LobbyEventMember(answer, "list");
    if (list.is_array()) {
        for (const Json& entry : list) {
            if (!entry.is_object()) {
                Debug::LogError("[LobbyPropertyLayOutCtrl] a property entry that is no object is skipped");
                continue;
            }
            const std::string type = LobbyEventText(entry, "type");
            if (type == "luxury") {
                // The whole entry is passed, not just its "data", because
                // LobbyLuxuryLayOutCtrl::AnalyzeApiData looks up "data" itself. No button is
                // changed for this type.
                _OnPassLuxuryApiDataEvent.Invoke(entry);
                continue;
            }
            // The index is the slot in PropertyObj. Slot 0 belongs to luxury, handled above, so 0
            // can stand for "no button": "present" gives 2, an unknown type gives 0 and is
            // skipped.
            size_t index = type == "texture" ? 1 : type == "present" ? 2 : type == "prop:" ? 3 : 0;
            if (index == 0) continue;
            // The nested lookup yields null if "data" or "status" is missing, and the button is
            // then disabled. A button whose type is not in the list keeps its state.
            const Json& status = LobbyEventMember(LobbyEventMember(entry, "data"), "status");
            const bool online = status.is_string() && status.get<std::string>() == "online";
            if (PropertyObj[index]) {
                if (auto* button = PropertyObj[index]->GetComponent<platform::Selectable>())
                    button->setInteractable(online);
            }
        }
    } else {
        Debug::LogError("[LobbyPropertyLayOutCtrl] a property answer without its list is skipped");
    }
    // Runs after an answer without a list as well; the buttons then open as they were.
    OpenLayOut();
}

void LobbyPropertyLayOutCtrl::OpenLayOut() {
    _OnOpenEvent.Invoke();
    if (_root) _root->SetActive(true);
}

void LobbyLuxuryLayOutCtrl::AnalyzeApiData(const Json& entry) {
    // Listeners are told before the old rows are removed and the new ones built.
    _OnInitEvent.Invoke();
    DestoryChildren();
    // Reset together with the rows; the count must match what is spawned below, since the empty
    // page and the more button depend on it.
    _luxuryCount = 0;
    const Json& data = LobbyEventMember(entry, "data");
    const Json& top3 = LobbyEventMember(data, "top3");
    if (top3.is_array()) {
        for (const Json& item : top3) {
            if (!item.is_object()) continue;
            LuxuryBoxElementData record;
            record.luxuryId = LobbyEventText(item, "luxuryId");
            const Json& gold = LobbyEventMember(item, "commonGold");
            record.commonGold = gold.is_number() ? AnswerValue::Of<double>(gold).value_or(0) : 0;
            record.amount = LobbyEventNumber<int32_t>(item, "amount", 0);
            record.name = LobbyEventText(item, "name");
            record.content = LobbyEventText(item, "content");
            platform::SceneObject* row = SpawnThePrefab("Sample_Luxury_Lobby");
            // Without a clone the item is not counted, so if no row can be spawned the empty page
            // shows even though the answer had items.
            if (!row) continue;
            // The row may carry either component or both; each gets the same record.
            if (auto* element = row->GetComponent<LuxuryBoxElement>()) element->Initialize(record);
            if (auto* single = row->GetComponent<LobbyLuxurySingleCtrl>()) single->ShowUI(record);
            ++_luxuryCount;
        }
    }
    // The total is raised only when it is a number above 0; otherwise no event goes out and
    // listeners keep what they had.
    const Json& total = LobbyEventMember(data, "totalGold");
    if (std::optional<double> t = total.is_number() ? AnswerValue::Of<double>(total) : std::nullopt; t && *t > 0)
        _OnTotalGoldEvent.Invoke(*t);
    // Both calls read the final count, so they must follow the loop: 0 rows show the empty page
    // and no more button, 3 rows the reverse.
    CheckAmount();
    SetMoreButtonStatus();
}

void LobbyLuxuryLayOutCtrl::DestoryChildren() {
    if (!_root) return;
    // Luxury rows are released through their own Despawn first; the call after it clears whatever
    // children remain under the root.
    for (LuxuryBoxElement* row : InventoryBoxRowsBelow<LuxuryBoxElement>(*_root->transform())) row->Despawn();
    PrefabPool::DespawnChildren(_root.get());
}

platform::SceneObject* LobbyLuxuryLayOutCtrl::SpawnThePrefab(const std::string& name) {
    if (!_PrefabObjectPool || !_root) return nullptr;
    platform::SceneObject* row = _PrefabObjectPool->GetGameObject(name, _root->transform(), _root->transform());
    // Switched on here, so the caller need not care in what state the pool hands the row over.
    if (row) row->SetActive(true);
    return row;
}

void LobbyLuxurySingleCtrl::ShowUI(const LuxuryBoxElementData& data) {
    // Stored before the events, so that a listener reading top3Data already finds the new record.
    top3Data = data;
    _OnShowLuxuryIdEvent.Invoke(data.luxuryId);
    _OnShowLuxuryCommonGoldEvent.Invoke(data.commonGold);
    _OnShowLuxuryAmountEvent.Invoke(data.amount);
    _OnShowLuxuryNameEvent.Invoke(data.name);
    _OnShowLuxuryContentEvent.Invoke(data.content);
}
