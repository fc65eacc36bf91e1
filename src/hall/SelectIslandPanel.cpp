/*
 * Shows a paged list of machine islands with their seats, and lets the player page through it,
 * switch the empty setting or leave. Each request runs as one coroutine, and its answer first
 * updates the activity hub, then fills pooled island objects slot by slot. An island passes its
 * data on through events to its seats, dart board and activity items. The first and last island
 * numbers on the page are kept as cursors for the next request, so an answer has to be handled
 * before paging can move on from it.
 */
#include "hall/SelectIslandPanel.h"

#include <algorithm>

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/MechActivityItem.h"
#include "hall/MechActivityProxy.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "slot/core/MachineExit.h"
#include "slot/core/SlotMachineProxy.h"

namespace {

using platform::Json;

// Gives null when the parent is not an object, the key is absent or the value has another type.
// The pointer refers into the passed JSON, so it must not outlive it.
const Json* SelectIslandObject(const Json& object, const char* key) {
    auto it = object.is_object() ? object.find(key) : object.end();
    return !object.is_object() || it == object.end() || !it->is_object() ? nullptr : &*it;
}

const Json* SelectIslandList(const Json& object, const char* key) {
    auto it = object.is_object() ? object.find(key) : object.end();
    return !object.is_object() || it == object.end() || !it->is_array() ? nullptr : &*it;
}

void SelectIslandAlert(const std::string& text) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Alert(text);
}

}  // namespace

// ---- seat ----

void SelectIslandSeatItem::Initialize(const SelectIslandPlayerData& data) {
    _OnInitial.Invoke();
    SetNormalValue(data.number, data.status, data.groupNumber);
    // Any other status ends here, so such a seat gets its number, status and group but no player
    // events.
    if (data.status != "playing") return;
    SetPlayerInfo(data.uid, data.avatar, data.nickname, data.pokeScore);
    // The test for an empty uid keeps a seat without a player id from matching a player whose own
    // id is empty.
    if (PlayerProxy::IsExist() && !data.uid.empty() && data.uid == PlayerProxy::Instance()->Id()) _OnSelfPanel.Invoke();
}

void SelectIslandSeatItem::SetNormalValue(int32_t number, const std::string& status, int32_t groupNumber) {
    Number(number);
    Status(status);
    GroupNumber = groupNumber;
}

void SelectIslandSeatItem::SetPlayerInfo(const std::string& uid, const std::string& avatar, const std::string& nickname,
                                         int64_t score) {
    Uid(uid);
    Avatar(avatar);
    NickName(nickname);
    PokeScore(score);
}

// ---- island ----

void SelectIslandGroupItem::SetNormalValue(const std::string& groupId, int32_t groupNumber) {
    _OnInitial.Invoke();
    GroupId(groupId);
    GroupNumber(groupNumber);
}

// Needs SetNormalValue first, because the island's GroupNumber is copied into each seat's data.
void SelectIslandGroupItem::SetChildSlotMac(const Json& group) {
    const Json* seats = SelectIslandList(group, "childSlotMac");
    if (!seats) return;
    // Seats pair with events by position: with 5 seats in the answer and 4 events, the fifth is
    // dropped. An entry that is not an object leaves the event at its position unfired.
    for (size_t j = 0; j < seats->size() && j < _OnSelectIslandPlayerDataEvent.size(); ++j) {
        const Json& entry = (*seats)[j];
        if (!entry.is_object()) continue;
        SelectIslandPlayerData data;
        AnswerValue::Keep(entry, "status", data.status);
        AnswerValue::Keep(entry, "number", data.number);
        data.groupNumber = GroupNumber();
        if (const Json* info = SelectIslandObject(entry, "playerInfo")) {
            AnswerValue::Keep(*info, "uid", data.uid);
            AnswerValue::Keep(*info, "avatar", data.avatar);
            AnswerValue::Keep(*info, "nickname", data.nickname);
            AnswerValue::Keep(*info, "pokeScore", data.pokeScore);
        }
        _OnSelectIslandPlayerDataEvent[j].Invoke(data);
    }
}

void SelectIslandGroupItem::SetDartBoardData(const Json& group) {
    _OnIslandScore.Invoke(AnswerValue::Read<int64_t>(group, "score").value_or(0));
    auto cells = group.is_object() ? group.find("pokeCell") : group.end();
    // Any non-null "pokeCell" counts as shown, even one that is not an array; the cell list sent
    // below is then empty.
    const bool shown = group.is_object() && cells != group.end() && !cells->is_null();
    _OnShowEvent.Invoke(shown);
    std::vector<DartBoardItemData> list;
    if (shown && cells->is_array()) {
        int32_t i = 0;
        for (const Json& entry : *cells) {
            DartBoardItemData cell;
            if (entry.is_object()) {
                AnswerValue::Keep(entry, "score", cell.score);
                AnswerValue::Keep(entry, "uid", cell.uid);
            }
            // The number is the position in the array, counted for malformed entries too. Three
            // entries with a bad middle one still give "0", "1" and "2", the middle cell with
            // default values.
            cell.localNum = std::to_string(i++);
            list.push_back(std::move(cell));
        }
    }
    _OnDartBoardItemListDataEvent.Invoke(list);
}

void SelectIslandGroupItem::SetDartBoardPlayerData(const Json& group) {
    std::vector<DartBoardPlayerData> players;
    if (const Json* seats = SelectIslandList(group, "childSlotMac")) {
        for (const Json& entry : *seats) {
            // Unlike the cells, malformed seats are left out, so a position in this list need not
            // match the seat's position.
            if (!entry.is_object()) continue;
            DartBoardPlayerData player;
            AnswerValue::Keep(entry, "slotMacId", player.slotMacId);
            if (const Json* info = SelectIslandObject(entry, "playerInfo")) {
                AnswerValue::Keep(*info, "uid", player.uid);
                AnswerValue::Keep(*info, "nickname", player.nickName);
                AnswerValue::Keep(*info, "avatar", player.avatar);
                // Negative scores are raised to 0 for the dart board only; SetChildSlotMac passes
                // the same value on unclamped.
                if (AnswerValue::Keep(*info, "pokeScore", player.score)) player.score = std::max(0.0, player.score);
            }
            players.push_back(std::move(player));
        }
    }
    _OnDartBoardPlayerDataEvent.Invoke(players);
}

void SelectIslandGroupItem::SetMechActive(int32_t type) {
    for (MechActivityItem* item : sceneObject()->GetComponentsInChildren<MechActivityItem>(true))
        item->SetMechActive(type);
}

void SelectIslandGroupItem::DespawnObject() {
    if (!IslandSeatLayout || !GameObjectPool::IsExist()) return;
    // Runs from the last child down, so the remaining indexes stay valid if returning a child
    // removes it from the layout.
    for (int i = IslandSeatLayout->childCount() - 1; i >= 0; --i)
        GameObjectPool::Instance()->DesGameObject(IslandSeatLayout->GetChild(i)->sceneObject(), 0);
}

// ---- panel ----

void SelectIslandPanel::OpenPanel() {
    _OpenPanel.Invoke();
    _ShowEmpty = "0";
    _RoomType.Invoke(PlayerProxy::IsExist() ? PlayerProxy::Instance()->GetPlayerMachineInfo().Room : 0);
    GetSlotMacList("");
}

void SelectIslandPanel::SwitchEmptySetting() {
    _ShowEmpty = _ShowEmpty == "0" ? "1" : "0";
    // The cursors belong to the list under the old setting. At -1, ListQuery sends no "skip" until
    // a new answer sets them.
    _LastIslandNumber = -1;
    _FirstIslandNumber = -1;
    GetSlotMacList("switch");
}

void SelectIslandPanel::ClosePanel() {
    // Stopping the request comes first; otherwise a late answer could spawn islands again after
    // the panel was cleared.
    StopGetSlotMacList();
    DespawnIslands();
    _ClosePanel.Invoke();
}

void SelectIslandPanel::LeaveIsland() {
    if (MachineExit::IsExist()) MachineExit::Instance()->ExitMachineToLobby();
}

// An empty action asks for the page around the player's own group through "current". Otherwise the
// cursor goes out as "skip": with islands 4 to 6 shown, "next" sends 6 and "pre" sends 4, while
// "switch" sends none.
Json SelectIslandPanel::ListQuery(const std::string& action) const {
    Json query = Json::object();
    auto* player = PlayerProxy::IsExist() ? PlayerProxy::Instance() : nullptr;
    query["room"] = player ? player->GetPlayerMachineInfo().Room : 0;
    query["gameId"] = player ? player->GetPlayerMachineInfo().GameId : std::string();
    if (action.empty()) {
        query["current"] = SlotMachineProxy::IsExist() ? SlotMachineProxy::Instance()->PlayerSlotMacGroupNumber() : 0;
    } else {
        query["action"] = action;
        const int32_t skip = action == "next" ? _LastIslandNumber : action == "pre" ? _FirstIslandNumber : -1;
        if (skip != -1) query["skip"] = skip;
    }
    query["showEmpty"] = _ShowEmpty;
    return query;
}

void SelectIslandPanel::StopGetSlotMacList() {
    if (_load.isRunning()) StopCoroutine(_load);
    _load = {};
    // A stopped coroutine never reaches its own line that hides the waiting panel, so it is hidden
    // here.
    if (LoadingWaitPanel) LoadingWaitPanel->SetActive(false);
}

void SelectIslandPanel::GetSlotMacList(const std::string& action) {
    StopGetSlotMacList();
    _InitialPage.Invoke();
    _load = StartCoroutine(Load(action));
}

// The action is taken by value because the coroutine can outlive the caller's string.
platform::Routine SelectIslandPanel::Load(std::string action) {
    if (LoadingWaitPanel) LoadingWaitPanel->SetActive(true);
    auto exchange = RpcExchange::Send(_RpcRequester.get(), kListPath, "GET", Json::object(), ListQuery(action));
    co_await exchange->Ended();
    if (exchange->end == RpcExchange::End::Answer) {
        OnListAnswer(exchange->answer);
    } else if (exchange->end == RpcExchange::End::Error) {
        SelectIslandAlert(exchange->error.Message);
    }
    if (LoadingWaitPanel) LoadingWaitPanel->SetActive(false);
    _load = {};
}

std::vector<SelectIslandGroupItem*> SelectIslandPanel::Islands() const {
    std::vector<SelectIslandGroupItem*> out;
    for (const auto& slot : IslandItemLayout)
        if (slot)
            for (SelectIslandGroupItem* item : slot->sceneObject()->GetComponentsInChildren<SelectIslandGroupItem>())
                out.push_back(item);
    return out;
}

void SelectIslandPanel::DespawnIslands() {
    // Islands() returns a separate list, so handing objects back to the pool does not disturb this
    // loop. Seats go back before their island, so the island is not pooled with them still
    // attached.
    for (SelectIslandGroupItem* island : Islands()) {
        island->DespawnObject();
        if (GameObjectPool::IsExist()) GameObjectPool::Instance()->DesGameObject(island->sceneObject(), 0);
    }
}

void SelectIslandPanel::OnListAnswer(const Json& answer) {
    if (!answer.is_object()) return;
    MechActivityProxy* hub = MechActivityProxy::IsExist() ? MechActivityProxy::Instance() : nullptr;
    const std::string gameId = PlayerProxy::IsExist() ? PlayerProxy::Instance()->GetPlayerMachineInfo().GameId : "";
    if (hub) {
        const Json* mechInfo = SelectIslandObject(answer, "mechInfo");
        // Done before the loop, which reads currentType() to choose how each island is filled.
        // Without "mechInfo" the hub gets a null value.
        hub->SetMechInfoData(mechInfo ? *mechInfo : Json(), gameId);
    }
    const Json* groups = SelectIslandList(answer, "slotMacGroupList");
    size_t shown = 0;
    if (groups) {
        for (size_t i = 0; i < groups->size(); ++i) {
            const Json& group = (*groups)[i];
            if (!group.is_object()) continue;
            // The old page is cleared only once a usable group turns up, so an answer without
            // groups leaves the current islands in place. It also has to precede the first spawn,
            // or the new island would be cleared too.
            if (shown == 0) DespawnIslands();
            if (shown >= IslandItemLayout.size() || !IslandItemLayout[shown] || !GameObjectPool::IsExist()) break;
            platform::Transform* slot = IslandItemLayout[shown].get();
            platform::SceneObject* object = GameObjectPool::Instance()->GetGameObject(IslandItemSample, slot, slot);
            auto* island = object ? object->GetComponent<SelectIslandGroupItem>() : nullptr;
            if (!island) break;
            if (_OnIslandSpawned) _OnIslandSpawned(*island);
            island->SetNormalValue(AnswerValue::Read<std::string>(group, "groupId").value_or(""),
                                   AnswerValue::Read<int32_t>(group, "groupNumber").value_or(-1));
            island->SetChildSlotMac(group);
            if (hub) {
                // Dart islands get board and player data; every other type, none included, is
                // passed on as its number, such as 1 for team.
                if (hub->currentType() != MechTypeEnum::dart) {
                    island->SetMechActive(static_cast<int32_t>(hub->currentType()));
                } else {
                    island->SetDartBoardData(group);
                    island->SetDartBoardPlayerData(group);
                }
            }
            object->SetActive(true);
            // The first island sets the lower cursor and each further one moves the upper. A group
            // without a number counts as -1, which ListQuery treats as no cursor.
            if (shown == 0) _FirstIslandNumber = island->GroupNumber();
            _LastIslandNumber = island->GroupNumber();
            ++shown;
        }
    }
    if (shown > 0) {
        ControlClickButton(AnswerValue::Read<int32_t>(answer, "totalPage").value_or(-1),
                           AnswerValue::Read<int32_t>(answer, "currentPage").value_or(-1));
    } else {
        // Nothing was shown, so the page values remembered from before are applied again.
        ControlClickButton(lastTotalPage, lastCurrentPage);
        SelectIslandAlert(MultilanguageManager::GetMultiLanguageData("noMoreMachine"));
    }
}

void SelectIslandPanel::ControlClickButton(int32_t total, int32_t current) {
    // With the empty setting on or the page unknown, both buttons stay usable, and the remembered
    // page and its text are left unchanged.
    if (_ShowEmpty == "1" || total == -1 || current == -1) {
        if (LeftClick) LeftClick->setInteractable(true);
        if (RightClick) RightClick->setInteractable(true);
        return;
    }
    lastTotalPage = total;
    lastCurrentPage = current;
    // Pages count from 1: on page 1 of 3 only the right button works and the text is "1 / 3"; on
    // page 3 only the left one does.
    if (LeftClick) LeftClick->setInteractable(current > 1);
    if (RightClick) RightClick->setInteractable(current < total);
    PageInfo.Invoke(platform::Format("{0} / {1}", current, total));
}
