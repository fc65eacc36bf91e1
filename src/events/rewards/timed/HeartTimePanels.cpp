/*
 * Fills the heart-time lists of the lobby and of a machine, and opens and closes the panels around
 * them. A panel remembers whether it is shown and passes data on by event; a list clears its rows,
 * takes new ones from GameObjectPool and lets each publish its entry. A row also leads to its
 * game, unless the current machine is still spinning. The panels hold no heart times of their own:
 * the data comes in with each call, and the lobby asks HeartTimeProxy only whether there is any.
 */
#include "events/rewards/timed/HeartTimePanels.h"

#include "content/MultilanguageManager.h"
#include "events/rewards/timed/HeartTimeViews.h"
#include "foundation/assets/GamePlatformParameter.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/SceneCheck.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "slot/core/SlotsMachine.h"

namespace {

HeartTimeGameInfo* HeartTimePanelsRow(const std::string& name, platform::Transform* under) {
    // Null means no pool or no object for that name; the lists then skip the entry and go on with
    // the next.
    if (!GameObjectPool::IsExist()) return nullptr;
    platform::SceneObject* made = GameObjectPool::Instance()->GetGameObject(name, under, under);
    if (!made) return nullptr;
    made->SetActive(true);
    return made->GetComponent<HeartTimeGameInfo>();
}

void HeartTimePanelsClear(platform::SceneObject& list) {
    // Rows are found by their component under the list's object, not from a kept list, so rows
    // made by earlier calls are caught as well.
    for (auto* row : list.GetComponentsInChildren<HeartTimeGameInfo>(true)) row->Despawn();
}

}  // namespace

// ---- the editor table ----

std::shared_ptr<platform::Sprite> HeartTimeParameter::GetGameIcon(const std::string& gameId) const {
    for (const auto& row : _gameLogo)
        if (row.Id == gameId) return row.Logo;
    return nullptr;
}

std::string HeartTimeParameter::GetRoomStr(int32_t roomId) const {
    for (const auto& row : _roomText)
        if (row.room == roomId) return row.roomtext;
    return {};
}

// ---- one row ----

std::string HeartTimeGameInfo::GetGameMultilanguageRoom(int32_t roomId) const {
    const std::string room = std::to_string(roomId);
    // The table's room numbers are text, so the match is by spelling: room 2 finds "2" but not
    // "02". Without a match the text is empty.
    for (const auto& [number, key] : _roomParameter)
        if (number == room) return MultilanguageManager::GetMultiLanguageData(key);
    return {};
}

void HeartTimeGameInfo::Initialize(const HeartTimeList& htData) {
    _data = htData;
    _OnDiamondEvent.Invoke(std::to_string(htData.maxDiamond));
    const GamePlatformParameterInformation* row = _gameParamater ? _gameParamater->Find(htData.gameId) : nullptr;
    // A missing table or an unknown game sends a null picture instead of skipping the event, so a
    // reused row does not keep the picture of its previous game.
    _OnGameIconEvent.Invoke(row ? row->HeartTimeImage : nullptr);
    _OnRoomEvent.Invoke(GetGameMultilanguageRoom(htData.room));
    _OnSelectType.Invoke(htData.room);
    // The total goes out before the time left, so a listener that measures one against the other
    // already has the new total.
    _OnProgressBarEvent.Invoke(htData.totalSecond);
    _OnTimeEvent.Invoke(htData.remaining);
}

void HeartTimeGameInfo::GoHeartTimeGame() {
    // The spin state is asked only where a machine exists; elsewhere the way to the game is open.
    // While it spins the move is refused even if there is no WindowManager to say so.
    if (SlotsMachine::IsExist() && SceneCheck::CheckIsSlotSpinningState(true)) {
        if (WindowManager::IsExist())
            WindowManager::Instance()->Alert(MultilanguageManager::GetMultiLanguageData("stopSpinAndAction"));
        return;
    }
    // Game "1001" in room 2 is sent as "1001_2".
    _OnGotoHeartEvent.Invoke(platform::Format("{0}_{1}", _data.gameId, _data.room));
}

void HeartTimeGameInfo::Despawn() {
    if (GameObjectPool::IsExist()) {
        GameObjectPool::Instance()->DesGameObject(sceneObject(), 0);
    } else {
        platform::Object::Destroy(sceneObject());
    }
}

// ---- the lists ----

void HeartTimeGameList::Initialize(const HeartTimeMain& htMain) {
    // Clearing first makes repeated calls replace the rows instead of adding to them.
    Despawn();
    for (const auto& entry : htMain.heartTimeList) {
        HeartTimeGameInfo* row = HeartTimePanelsRow(_prefabName, transform());
        if (!row) continue;
        row->sceneObject()->setName(entry.gameId + "_" + std::to_string(entry.room));
        // Comes before Initialize, so that what is bound here receives the row's first events.
        _OnRowMade.Invoke(row);
        row->Initialize(entry);
    }
}

void HeartTimeGameList::Despawn() {
    HeartTimePanelsClear(*sceneObject());
}

void HeartTimeListInGame::Initialize(const HeartTimeMain& htMain) {
    Despawn();
    const HeartTimeList* own = HeartTimeCurrentEntry(htMain);
    _OnBetTableEvent.Invoke(own != nullptr);
    // A list whose one entry is this machine's own counts as empty here. One entry of another
    // machine gives one row, and so do two entries of which one is the machine's own.
    if (htMain.heartTimeList.empty() || (own && htMain.heartTimeList.size() == 1)) {
        _OnNoGameUIEvent.Invoke(true);
        return;
    }
    _OnNoGameUIEvent.Invoke(false);
    for (const auto& entry : htMain.heartTimeList) {
        // Compares addresses, so HeartTimeCurrentEntry must return a pointer into this same
        // htMain; a pointer to a copy would never match, and the machine would list itself.
        if (&entry == own) continue;
        HeartTimeGameInfo* row = HeartTimePanelsRow(_prefabName, transform());
        if (!row) continue;
        _OnRowMade.Invoke(row);
        row->Initialize(entry);
    }
}

void HeartTimeListInGame::Despawn() {
    HeartTimePanelsClear(*sceneObject());
}

// ---- the panels ----

void HeartTimeLobby::Initialize(const HeartTimeMain& htMain) {
    // Set before the events, so that a RecvInitialize called by a listener is already let through.
    _isShow = true;
    _OnShowHeartUIEvent.Invoke(true);
    _OnInitGameListEvent.Invoke(htMain);
}

void HeartTimeLobby::RecvInitialize(const HeartTimeMain& htMain) {
    // Data for a closed panel is dropped; the next Initialize brings its own.
    if (_isShow) _OnInitGameListEvent.Invoke(htMain);
}

void HeartTimeLobby::Close() {
    _isShow = false;
    _OnShowHeartUIEvent.Invoke(false);
    _OnCloseEvent.Invoke();
}

void HeartTimeLobby::CheckIsDataEmpty() {
    const bool empty =
        !HeartTimeProxy::IsExist() || HeartTimeProxy::Instance()->GetHeartTimeMain().heartTimeList.empty();
    (empty ? _OnDataIsEmpty : _OnDataNotEmpty).Invoke();
}

void HeartTimeInGame::InitializeList(const HeartTimeMain& htMain) {
    _isShow = true;
    _OnListUIShowEvent.Invoke(true);
    _OnHeartTimeListEvent.Invoke(htMain);
}

void HeartTimeInGame::RecvInitializeList(const HeartTimeMain& htMain) {
    // The same gate as in the lobby: an answer that arrives after Close does not fill the hidden
    // list.
    if (_isShow) _OnHeartTimeListEvent.Invoke(htMain);
}

void HeartTimeInGame::Close() {
    _isShow = false;
    _OnListUIShowEvent.Invoke(false);
    _OnCloseEvent.Invoke();
}
