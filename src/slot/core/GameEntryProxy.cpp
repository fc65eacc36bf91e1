/*
 * Sends the entry request for a game and spreads the answer over the scene's other components.
 * GameEntry() first checks that the loaded scene fits the player's seat, then the four-argument
 * form builds query and body and marks the activity hub as loading. A decoded answer goes through
 * OnGameEntryAnswer, which serves the hub, the game kind and the pay table before it raises
 * _OnGameEntry, so listeners find those in place. Errors go to OnGameEntryError, which redirects
 * the player or shows an alert. The lucky wheel's entry bypasses both handlers and leaves the hub
 * alone.
 */
#include "slot/core/GameEntryProxy.h"

#include "content/MultilanguageManager.h"
#include "content/ShortCuter.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/MachineEntry.h"
#include "hall/MechActivityProxy.h"
#include "lobby/CallerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "slot/core/MachineExit.h"
#include "slot/core/PayTable.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotMachineProxy.h"
#include "slot/core/SlotsMachine.h"

using platform::Json;

namespace {

// Without a window manager the alert is dropped and `next` never runs, so nothing essential may
// depend on it.
void GameEntryAlert(const std::string& text, std::function<void()> next = {}) {
    if (!WindowManager::IsExist()) return;
    if (next)
        WindowManager::Instance()->Alert(text, std::move(next));
    else
        WindowManager::Instance()->Alert(text);
}

// Treats a missing key, a JSON null and a non-object parent alike, as nullptr. The result points
// into `object`, so it must not outlive it.
const Json* GameEntryMember(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

}  // namespace

// ---- entries ----

void GameEntryProxy::GameEntry() {
    if (!PlayerProxy::IsExist()) return;
    PlayerProxy* player = PlayerProxy::Instance();
    const auto& seat = player->GetPlayerMachineInfo();
    const std::string gameId = seat.GameId;
    // No seat means there is no game to announce, so the player is sent back to the lobby.
    if (gameId.empty()) {
        if (MachineExit::IsExist()) MachineExit::Instance()->_ExitToLobby.Invoke();
        return;
    }
    // The loaded machine belongs to another game than the seat, so the change of game is started
    // and no entry is sent from this scene. Without a MachineEntry the request below goes out all
    // the same.
    if (SlotsMachine::IsExist() && SlotsMachine::Instance()->GameId() != gameId && MachineEntry::IsExist()) {
        MachineEntry::Instance()->EnteringFromGame(gameId);
        return;
    }
    Json object = Json::object();
    object["gameId"] = gameId;
    object["room"] = seat.Room;
    object["slotMacNumber"] = seat.Number;
    GameEntry(player->GameEndPoint(), "gameSpin", object, object);
}

void GameEntryProxy::GameEntry(const std::string& uri, const std::string& type, const Json& queryDic,
                               const Json& bodyDic) {
    if (!_RpcRequester) {
        Debug::LogError("GameEntryProxy: no requester for the game entry");
        return;
    }
    Json query = Json::object();
    query["type"] = type;
    // Copied after "type" was set, so a "type" in queryDic replaces the argument. In the body the
    // order is the reverse: "hacker" is written after the copy, and a caller's value cannot
    // survive.
    if (queryDic.is_object())
        for (const auto& [key, value] : queryDic.items()) query[key] = value;
    Json body = Json::object();
    if (bodyDic.is_object())
        for (const auto& [key, value] : bodyDic.items()) body[key] = value;
    // never a forced result from this client
    body["hacker"] = false;
    // Raised before sending, so that a release running inside the call clears the flag instead of
    // being overwritten by it.
    if (MechActivityProxy::IsExist()) MechActivityProxy::Instance()->_IsLoadingEntry = true;
    platform::Ref<GameEntryProxy> self = this;
    RpcExchange::SendReleasing(
        _RpcRequester.get(), kEntryPath, "POST", body, query,
        [self](const Json& answer) {
            if (self) self->OnGameEntryAnswer(answer);
        },
        [self](const ErrorInfo& error) {
            if (self) self->OnGameEntryError(error);
        },
        // refused or settled by the request layer: no activity object is coming, so the scene's start takes
        // the stored one instead of waiting for this entry's
        [] {
            Debug::LogError("GameEntryProxy: the game entry ended without an answer; the stored activity stands");
            if (MechActivityProxy::IsExist()) MechActivityProxy::Instance()->_IsLoadingEntry = false;
        },
        true, uri);
}

void GameEntryProxy::GameLuckyWheelEntry(const std::string& uri, const std::string& type) {
    if (!_RpcRequester) {
        Debug::LogError("GameEntryProxy: no requester for the lucky wheel's entry");
        return;
    }
    platform::Ref<GameEntryProxy> self = this;
    _RpcRequester->Request(
        kEntryPath, "POST", Json::object(), Json{{"type", type}},
        [self](const Json& answer) {
            if (self) self->_OnGameEntry.Invoke(answer);
        },
        [](const ErrorInfo& error) { GameEntryAlert("[" + error.Code + "] " + error.Message); }, true, uri);
}

// The event is raised even when there is no pay table or the bet table is empty, so a listener
// cannot take it as proof that data was set.
void GameEntryProxy::SetGameEntryPayTable() {
    if (PayTable::IsExist() && !betList.empty()) PayTable::Instance()->SetData(Json(betList));
    _SetGameEntryPayTableEvent.Invoke();
}

// ---- answers ----

void GameEntryProxy::OnGameEntryAnswer(const Json& answer) {
    const Json* mechInfo = GameEntryMember(answer, "mechInfo");
    if (MechActivityProxy::IsExist()) {
        // An answer without "mechInfo" still reaches the hub, as a JSON null.
        const Json info = mechInfo ? *mechInfo : Json();
        MechActivityProxy::Instance()->SetMechGameEntry(info);
        MechActivityProxy::Instance()->SetMechInfoData(info);
    }
    if (SlotMachineProxy::IsExist()) {
        // The game's kind: its setting's "type", else the activity object's.
        std::string type;
        const Json* setting = GameEntryMember(answer, "gameSetting");
        // The source is chosen before its "type" is read: a "gameSetting" without one gives an
        // empty kind, and "mechInfo" is not consulted. A "type" that is no string is taken as its
        // JSON text, so the number 3 becomes "3".
        const Json* from = setting ? setting : (MechActivityProxy::IsExist() ? mechInfo : nullptr);
        if (const Json* value = from ? GameEntryMember(*from, "type") : nullptr)
            type = value->is_string() ? value->get<std::string>() : value->dump();
        SlotMachineProxy::Instance()->InitGameTypeEvent(type);
    }
    // An answer without a bet table keeps the previous one and does not raise the pay table event.
    if (const Json* bets = GameEntryMember(answer, "betList")) {
        if (bets->is_array()) {
            betList.assign(bets->begin(), bets->end());
            SetGameEntryPayTable();
        } else {
            Debug::LogError("GameEntryProxy: \"betList\" is no list; the bets stay as they were");
        }
    }
    const Json* lastRoll = GameEntryMember(answer, "lastRoll");
    if (MechActivityProxy::IsExist()) MechActivityProxy::Instance()->ApiReceiveFinish();
    // Raised for an answer without a usable last roll too; listeners get null then and must test
    // for it.
    _OnGameEntry.Invoke(lastRoll && lastRoll->is_object() ? *lastRoll : Json());
    if (const Json* info = GameEntryMember(answer, "doubleGameInfo"); info && info->is_array()) {
        std::vector<int32_t> values;
        // A value that does not convert becomes 0 instead of being skipped, so the later ones keep
        // their positions.
        for (const Json& v : *info) values.push_back(DimensionalArrayTool::ToInt32(v).value_or(0));
        _OnDoubleGameInfo.Invoke(values);
    }
}

void GameEntryProxy::OnGameEntryError(const ErrorInfo& error) {
    // The online status is looked at before the error code, and a status that leads to a redirect
    // ends the handling here.
    if (const Json* status = GameEntryMember(error.errorData, "onlineStatus")) {
        const std::string text = status->is_string() ? status->get<std::string>() : status->dump();
        if (text == "lobby") {
            GameEntryAlert(MultilanguageManager::GetMultiLanguageData("sleepTooLong"), [] {
                if (ShortCuter::IsExist()) ShortCuter::Instance()->GoTo("lobby");
            });
            return;
        }
        if (MachineEntry::IsExist()) {
            // The game id is the part before the first underscore: "abc_2" gives "abc", and a text
            // without one is used whole, as find then returns npos.
            MachineEntry::Instance()->EnteringFromGame(text.substr(0, text.find('_')));
            return;
        }
    }
    if (error.Code == "201.004")
        GameEntryAlert(error.Message, [] {
            if (CallerProxy::IsExist()) CallerProxy::Instance()->Analysis("/");
        });
    GameEntryAlert("[" + error.Code + "] " + error.Message);
}
