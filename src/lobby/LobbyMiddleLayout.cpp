/*
 * Requests a lobby tab over HTTP, routes the answer to the entry bound to that tab and turns a
 * slot answer into pooled tiles. A rebuild first hands the old tiles back, then reads the rows
 * into listSingleSlotData while feeding their activities to the hub, and only then builds tiles
 * from the finished list. The front-type filter chosen earlier is applied again at the end. Later
 * updates, such as heart times and activity starts, find their tile by game id in
 * _gameEntranceItemList, which keeps the answer's order.
 */
#include "lobby/LobbyMiddleLayout.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "events/rewards/timed/HeartTimeProxy.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SystemProxy.h"
#include "hall/ActivityDynamicLoadController.h"
#include "hall/MechActivityItem.h"
#include "hall/MechActivityProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/core/Transform.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace {

// The room sent with tab requests and compared with whitelists and heart-time entries is the
// player's bet level; without a PlayerProxy it is room 0.
int32_t LobbyRoom() {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
}

std::string LobbyUpper(std::string text) {
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char holding a non-ASCII byte can have.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string LobbyTrim(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return "";
    size_t end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

// A whole 32-bit number of the text, or nothing.
std::optional<int32_t> LobbyWholeNumber(const std::string& text) {
    if (text.empty()) return std::nullopt;
    size_t used = 0;
    try {
        long long value = std::stoll(text, &used);
        // used is the number of characters stoll read, so "12a" stops at 2 of 3 and is refused.
        // The range test runs on the 64-bit value: 3000000000 fits long long but is above
        // INT32_MAX and gives nothing instead of a wrapped number.
        if (used != text.size() || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        return AnswerValueHeld<int32_t>(value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<int32_t> LobbyWhitelistValue(const platform::Json& value) {
    if (value.is_number_integer()) return AnswerValue::Of<int32_t>(value);
    if (value.is_string()) return LobbyWholeNumber(value.get<std::string>());
    return std::nullopt;
}

}  // namespace

// ---- LobbyTabAPIRequest ----

void LobbyTabAPIRequest::LobbyTab(eLobbyTab tab) {
    for (size_t i = 0; i < _OnStateEvents.size(); ++i) {
        if (_OnStateEvents[i].State == tab) {
            _current = i;
            return;
        }
    }
}

void LobbyTabAPIRequest::Start() {
    if (_StartTab.empty() || !SystemProxy::IsExist() || SystemProxy::Instance()->_GlixToken().empty()) return;
    GetTabRequestClick(_StartTab);
}

void LobbyTabAPIRequest::CheckOpenEventPage() {
    if (!PlayerProxy::IsExist()) return;
    PlayerProxy* player = PlayerProxy::Instance();
    // The registration flag wins and is used up here. The first-login flag stays set in that case,
    // so a later call can still open the event tab.
    if (player->IsRegCreateLobbyPage()) {
        player->IsRegCreateLobbyPage(false);
        return;
    }
    if (player->IsTodayFirstLogin()) {
        GetTabRequestClick("event");
        player->IsTodayFirstLogin(false);
    }
}

void LobbyTabAPIRequest::StartCallApi() {
    _StartCallApi.Invoke();
    auto pool = std::find_if(_RpcRequesters.begin(), _RpcRequesters.end(),
                             [this](const RpcRequestPool& entry) { return entry.key == TabRequested; });
    if (pool == _RpcRequesters.end() || !pool->_RpcRequester) return;
    platform::Json query = platform::Json::object();
    query["room"] = LobbyRoom();
    // The tab name is copied because TabRequested can change before the answer arrives, for
    // instance through SetCurrentTab; the answer must go to the tab it was asked for.
    std::string tab = TabRequested;
    // The callback holds a platform::Ref and tests it on arrival, since this object may be
    // destroyed while the request is under way.
    platform::Ref<LobbyTabAPIRequest> self(this);
    pool->_RpcRequester->Request(
        "/api/lobby/" + tab + "/v1", "GET", platform::Json(), query,
        [self, tab](const platform::Json& answer) {
            if (!self) return;
            // The tab becomes current only now, on a successful answer, and before PassData, which
            // delivers to whichever entry is current.
            if (tab == "slot")
                self->LobbyTab(eLobbyTab::eSlot);
            else if (tab == "event")
                self->LobbyTab(eLobbyTab::eEvent);
            else if (tab == "mission")
                self->LobbyTab(eLobbyTab::eMission);
            else if (tab == "property")
                self->LobbyTab(eLobbyTab::eProperty);
            self->PassData(answer);
            self->_EndCallApi.Invoke();
        },
        [](const ErrorInfo& error) {
            if (WindowManager::IsExist()) WindowManager::Instance()->Alert(error.Message);
        });
}

void LobbyTabAPIRequest::ChengeRoomEvent(const platform::Json& answer) {
    // The given answer is treated as a slot answer: the slot entry is selected and fed without a
    // request, and neither call event is raised.
    LobbyTab(eLobbyTab::eSlot);
    PassData(answer);
}

void LobbyTabAPIRequest::PassData(const platform::Json& answer) {
    // _current starts at SIZE_MAX, so before a tab was selected this bound check fails and the
    // answer is dropped.
    if (_current < _OnStateEvents.size()) _OnStateEvents[_current].OnPassDataEvent.Invoke(answer);
}

// ---- LobbyMiddleLayout ----

std::optional<GameValueData> LobbyMiddleLayout::ReadGameRow(const platform::Json& row, int32_t room) {
    if (!row.is_object()) return std::nullopt;
    GameValueData data;
    auto whitelist = row.find("roomWhitelist");
    if (whitelist != row.end() && whitelist->is_array()) {
        // An unreadable value is skipped: it names no room.
        for (const platform::Json& value : *whitelist)
            if (auto v = LobbyWhitelistValue(value)) data.roomWhitelist.push_back(*v);
    }
    data.type = JsonValueCheck::GetString(row, "type");
    data.frontType = JsonValueCheck::GetString(row, "frontType");
    // Only competition rows are bound to rooms. With room 2, a whitelist of [1, 2] keeps the row
    // and [0] drops it; a missing or empty whitelist matches no room, so the row is dropped too.
    // The whitelist and the type must therefore be read before this point.
    if (data.type == "competition" &&
        std::find(data.roomWhitelist.begin(), data.roomWhitelist.end(), room) == data.roomWhitelist.end())
        return std::nullopt;
    data.gameId = JsonValueCheck::GetString(row, "id");
    data.status = JsonValueCheck::GetString(row, "status");
    data.isHot = JsonValueCheck::GetBool(row, "isHot");
    data.isNew = JsonValueCheck::GetBool(row, "isNew");
    data.isPremium = JsonValueCheck::GetBool(row, "premiumOnly");
    data.isCompetition = JsonValueCheck::GetBool(row, "isCompetition");
    data.content = JsonValueCheck::GetString(row, "content");
    data.isLimited = JsonValueCheck::GetBool(row, "isLimited");
    data.isEligible = JsonValueCheck::GetBool(row, "isEligible");
    data.bundle = JsonValueCheck::GetString(row, "bundle");
    auto top = row.find("topPlayer");
    if (top != row.end() && !top->is_null()) {
        data.topPlayer = JsonValueCheck::GetString(row, "topPlayer");
        AnswerValue::Keep(row, "topScore", data.topScore);
    }
    auto mech = row.find("mechInfo");
    // Anything but an object leaves mechInfo null, which SetRpcRequester takes as a row without
    // activity.
    if (mech != row.end() && mech->is_object()) data.mechInfo = *mech;
    data.topFlag = JsonValueCheck::GetBool(row, "topFlag");
    return data;
}

std::optional<LobbyGameStatus> LobbyMiddleLayout::StatusOf(const std::string& status) {
    // The comparison is exact and case-sensitive: "close" maps to Offline, while "Online" or an
    // empty text gives nothing, which ends the tile loop in SetRpcRequester.
    if (status == "coming soon") return LobbyGameStatus::CommingSoon;
    if (status == "online") return LobbyGameStatus::Online;
    if (status == "close") return LobbyGameStatus::Offline;
    return std::nullopt;
}

std::string LobbyMiddleLayout::NextLockedGame(const std::vector<GameValueData>& rows, int32_t playerLevel) {
    // The map sorts the levels whatever order the rows come in, and emplace keeps the first game
    // of a level. For LV20, LV10, LV30 and a second LV20, a player of level 15 gets the first LV20
    // game.
    std::map<int32_t, std::string> byLevel;
    for (const GameValueData& row : rows) {
        if (row.bundle != "level_GameLimited" || row.content.empty()) continue;
        // "lv10 " becomes "LV10 ", then "10 " and after trimming "10". Trimming is needed because
        // LobbyWholeNumber refuses trailing blanks.
        std::string text = LobbyUpper(row.content);
        for (size_t at; (at = text.find("LV")) != std::string::npos;) text.erase(at, 2);
        // An unreadable level is skipped.
        if (auto level = LobbyWholeNumber(LobbyTrim(text))) byLevel.emplace(*level, row.gameId);
    }
    // upper_bound looks for a level strictly above the player's, so a game at the player's own
    // level is passed over: at level 20 the result is the LV30 game.
    auto next = byLevel.upper_bound(playerLevel);
    return next == byLevel.end() ? "" : next->second;
}

platform::SceneObject* LobbyMiddleLayout::TakeTile(const std::string& templateName, const std::string& name) {
    if (!GameEntranceRoot) return nullptr;
    if (!GameObjectPool::IsExist()) {
        Debug::LogError("[LobbyMiddleLayout] no scene pool to take the tile " + templateName + " from");
        return nullptr;
    }
    platform::SceneObject* tile = GameObjectPool::Instance()->GetGameObject(
        templateName, platform::Vector3{}, platform::Quaternion{}, GameEntranceRoot->transform());
    // A pooled tile is named after its template ("(Clone)" added); the list names it after its game.
    if (tile) tile->setName(name);
    return tile;
}

void LobbyMiddleLayout::SetRpcRequester(const platform::Json& answer) {
    // The old tiles, rows and activities go before the answer is checked, so a malformed answer
    // leaves an empty list rather than the previous one.
    DestroyGameEntranceRootObject();
    listSingleSlotData.clear();
    if (MechActivityProxy::IsExist()) MechActivityProxy::Instance()->ResetMechInfoData();
    auto games = answer.is_object() ? answer.find("game") : answer.end();
    if (!answer.is_object() || games == answer.end() || !games->is_array()) {
        Debug::LogError("[LobbyMiddleLayout] the answer carries no game list");
        return;
    }
    int32_t room = LobbyRoom();
    for (const platform::Json& element : *games) {
        // The try block is per row, so an element whose reading throws costs only itself and the
        // rows around it still appear.
        try {
            if (!element.is_object()) {
                Debug::LogError("[LobbyMiddleLayout] a game row that is no object is skipped");
                continue;
            }
            std::optional<GameValueData> row = ReadGameRow(element, room);
            if (!row) continue;
            // The game's machine-group activity goes to the hub before any tile asks it for objects.
            if (row->mechInfo.is_object() && MechActivityProxy::IsExist()) {
                MechActivityProxy::Instance()->SetMechInfoData(row->mechInfo, row->gameId);
                MechActivityProxy::Instance()->SetMechActivityBundle();
            }
            listSingleSlotData.push_back(std::move(*row));
        } catch (const std::exception& error) {
            Debug::LogError(std::string("[LobbyMiddleLayout] an unreadable game row is skipped: ") + error.what());
        }
    }

    auto findGame = [this](const std::string& id) {
        return _GamePlatformParameter ? _GamePlatformParameter->Find(id) : nullptr;
    };
    auto findLobby = [this](const std::string& id) -> const LobbyPlatformParameterInformation* {
        if (!_LobbyPlatformParameter) return nullptr;
        for (const auto& entry : _LobbyPlatformParameter->LobbyPlatformParameterInformation())
            if (entry.GameId == id) return &entry;
        return nullptr;
    };

    // Only the first hot row is considered. If its status is unknown no hot tile is made, even
    // when a later row is hot too.
    auto hot = std::find_if(listSingleSlotData.begin(), listSingleSlotData.end(),
                            [](const GameValueData& d) { return d.isHot; });
    if (hot != listSingleSlotData.end()) {
        if (auto status = StatusOf(hot->status)) {
            if (platform::SceneObject* object = TakeTile(HotGameObject, HotGameObject)) {
                object->SetActive(true);
                LobbyHotPanel* panel = object->GetComponent<LobbyHotPanel>();
                if (!panel) panel = object->AddComponent<LobbyHotPanel>();
                const auto* game = findGame(hot->gameId);
                const auto* lobby = findLobby(hot->gameId);
                // Unlike an ordinary tile, the hot tile is built even when the platform tables
                // lack the game; default entries stand in.
                panel->SetParameters(game ? *game : GamePlatformParameterInformation{},
                                     lobby ? *lobby : LobbyPlatformParameterInformation{}, {*status, *hot});
                panel->SetLobbyBigBanner();
                _hotGameObject = platform::Ref<platform::SceneObject>(object);
            }
        }
    }

    for (const GameValueData& row : listSingleSlotData) {
        const auto* game = findGame(row.gameId);
        const auto* lobby = findLobby(row.gameId);
        // This test precedes the status check, so a game missing from either table is passed over
        // whatever its status and does not end the loop.
        if (!game || !lobby || game->GameId.empty() || lobby->GameId.empty()) continue;
        std::optional<LobbyGameStatus> status = StatusOf(row.status);
        if (!status) {
            // The tiles built so far stay; the rest of the answer is not shown.
            Debug::LogError("[LobbyMiddleLayout] unknown game status \"" + row.status + "\" of game " + row.gameId);
            break;
        }
        platform::SceneObject* object =
            TakeTile(row.gameId == TutorialGameId ? TutorialGameEntranceObject : GameEntranceObject, row.gameId);
        if (!object) continue;
        LobbyGameEntranceItem* item = object->GetComponent<LobbyGameEntranceItem>();
        if (!item) item = object->AddComponent<LobbyGameEntranceItem>();
        item->SetParameters(*game, *lobby);
        _gameEntranceItemList.emplace_back(item);
        object->SetActive(true);
        if (ActivityDynamicLoadController* loader = item->BundleController()) loader->GetResource(row.gameId);
        item->StartSetValue({*status, row});
    }

    std::string locked =
        NextLockedGame(listSingleSlotData, PlayerProxy::IsExist() ? PlayerProxy::Instance()->Level() : 0);
    if (!locked.empty()) _PreloadUnlockGameIdEvent.Invoke(locked);

    ShowLayOut(true);
    // Indexed by the value of FrontType, so the names must stay in the order of the enum. Going
    // through ChooseFrontType puts the filter chosen before the rebuild on the new tiles and the
    // hot tile.
    static const char* kFrontNames[] = {"ALLGAME", "SLOTGAME", "BETTINGGAME"};
    ChooseFrontType(kFrontNames[static_cast<int32_t>(_CurrentFrontType)]);
}

void LobbyMiddleLayout::ChooseFrontType(const std::string& type) {
    // Names match in any letter case, so "bettinggame" works. An unknown name returns below with
    // the filter and the tiles untouched.
    std::string upper = LobbyUpper(type);
    std::function<bool(const GameValueData&)> shown;
    if (upper == "ALLGAME") {
        _CurrentFrontType = FrontType::ALLGAME;
        shown = [](const GameValueData&) { return true; };
    } else if (upper == "SLOTGAME") {
        _CurrentFrontType = FrontType::SLOTGAME;
        shown = [](const GameValueData& d) { return d.frontType == "slot"; };
    } else if (upper == "BETTINGGAME") {
        _CurrentFrontType = FrontType::BETTINGGAME;
        // Betting covers whatever is not "slot", including a row with an empty frontType, so each
        // row falls under exactly one of the two narrower filters.
        shown = [](const GameValueData& d) { return d.frontType != "slot"; };
    } else {
        return;
    }
    for (auto& item : _gameEntranceItemList)
        if (item) item->ChangeVisable(shown(item->_data.data));
    // Asks whether some hot row passes the filter, not whether the game on the hot tile does: the
    // tile may show a betting game and stay visible under SLOTGAME because another hot row is a
    // slot game.
    bool hotCandidate = std::any_of(listSingleSlotData.begin(), listSingleSlotData.end(),
                                    [&](const GameValueData& d) { return d.isHot && shown(d); });
    if (_hotGameObject) _hotGameObject->SetActive(hotCandidate);
}

void LobbyMiddleLayout::SetHeartTime(const HeartTimeMain& data) {
    for (auto& item : _gameEntranceItemList)
        if (item) item->CloseHeartTimePnl();
    const int32_t room = LobbyRoom();
    for (const HeartTimeList& entry : data.heartTimeList) {
        if (entry.room != room) continue;
        for (auto& item : _gameEntranceItemList) {
            if (item && item->GameId() == entry.gameId) {
                item->ShowHeartTimePnl(entry.remaining);
                break;
            }
        }
    }
}

void LobbyMiddleLayout::SetMechInfoTime(const std::vector<std::string>& gameList, const std::string& type,
                                        int32_t remaining) {
    for (const std::string& id : gameList) {
        for (auto& item : _gameEntranceItemList) {
            if (item && item->GameId() == id) {
                for (auto& mark : item->_MechActivityItems)
                    if (mark) mark->SetMechStart(type, remaining);
                break;
            }
        }
    }
}

void LobbyMiddleLayout::SpecificGameControl(const std::string& gameId) {
    for (auto& item : _gameEntranceItemList) {
        if (item && item->GameId() == gameId) {
            item->SpecificControl();
            return;
        }
    }
}

void LobbyMiddleLayout::ShowGameLimitEffectGroupTrue() {
    if (!_currentGameLimitedObjectControl) return;
    if (auto* control = _currentGameLimitedObjectControl->GetComponent<GameLimitedObjectControl>())
        control->ShowGameLimitEffect("", true);
    // The marker is used once: clearing it makes a further call of either method do nothing until
    // a new marker is set.
    _currentGameLimitedObjectControl = platform::Ref<platform::SceneObject>();
}

void LobbyMiddleLayout::ShowGameLimitEffectGroupFalse(const std::string& gameId) {
    if (!_currentGameLimitedObjectControl) return;
    if (auto* control = _currentGameLimitedObjectControl->GetComponent<GameLimitedObjectControl>())
        control->ShowGameLimitEffect(gameId, false);
    _currentGameLimitedObjectControl = platform::Ref<platform::SceneObject>();
}

void LobbyMiddleLayout::DestroyGameEntranceRootObject() {
    // Tiles are pooled: without the scene pool none was taken, and none can go back.
    if (!GameObjectPool::IsExist()) return;
    GameObjectPool* pool = GameObjectPool::Instance();
    if (GameEntranceRoot) {
        // Filtered-out tiles are inactive and go back too.
        for (LobbyGameEntranceItem* item : GameEntranceRoot->GetComponentsInChildren<LobbyGameEntranceItem>(true)) {
            // The item is emptied before it goes back; once in the pool it can be taken for
            // another game, which would otherwise inherit these objects.
            item->DestroyMechObject();
            item->DestroyLimitedObject();
            // The heart-time panel belongs to the game shown; the next game's panel opens with its own time.
            item->CloseHeartTimePnl();
            item->sceneObject()->SetActive(false);
            pool->DesGameObject(item->sceneObject(), 0);
        }
    }
    // The references must go as well, or lookups by game id would still reach tiles that the pool
    // may lend out again.
    _gameEntranceItemList.clear();
    if (_hotGameObject) pool->DesGameObject(_hotGameObject.get(), 0);
    _hotGameObject = platform::Ref<platform::SceneObject>();
}

// ---- centring and layout ----

void LobbyMiddleLayout::SetLayoutCenter() {
    if (!_centerTransform) return;
    _centering = StartCoroutine(CenterAfterDelay());
}

std::optional<float> LobbyMiddleLayout::CenterPosition(float tileX, float tileWidth, float offset, float layoutWidth) {
    // A layout of no width has no position to scroll to (the division would give no number).
    if (!(layoutWidth > 0)) return std::nullopt;
    // With x 300, width 100, offset 0.5 and layout width 1000 this is (300 + 50) / 1000 = 0.35.
    // The result is not clamped here.
    return (tileX + tileWidth * offset) / layoutWidth;
}

platform::Routine LobbyMiddleLayout::CenterAfterDelay() {
    co_await platform::WaitForSeconds{_setCenterDelay};
    // Tested again after the wait, since the tile or the layout may have been destroyed during the
    // delay.
    if (!_centerTransform || !rctLayout) co_return;
    auto* scroll = GetComponent<platform::ScrollRect>();
    if (!scroll) co_return;
    std::optional<float> position = CenterPosition(_centerTransform->localPosition().x, _centerTransform->rect().width,
                                                   _offsetTransformSize, rctLayout->rect().width);
    if (position) scroll->setHorizontalNormalizedPosition(*position);
}

void LobbyMiddleLayout::GameEntranceRootUpdate() {
    if (!GameEntranceRoot) return;
    if (auto* rect = GameEntranceRoot->GetComponent<platform::RectTransform>())
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void LobbyMiddleLayout::ResetLayout() {
    if (rctLayout) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rctLayout.get());
}
