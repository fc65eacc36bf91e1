/*
 * Fills the lobby's game tiles, locks or hides them, and turns a tap on one into a route for the
 * router. A tile needs SetParameters before StartSetValue, because its id, picture, name and
 * layout come from those parameters while status, locks and scores come from the row.
 * StartSetValue stores the row in _data, and the later calls for tap, rank, activity marks and
 * overlay read it there. A limited game's overlay arrives separately: the fill raises
 * _OnLimitedObjectEvent with a bundle name, and the loaded object comes back through LimitedInit.
 * The ordinary tile and the hot panel share the free functions for entry, rank key, layout,
 * scaling and overlay ownership.
 */
#include "lobby/LobbyGameEntranceItem.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/state/PlayerProxy.h"
#include "hall/ActivityDynamicLoadController.h"
#include "hall/MechActivityItem.h"
#include "lobby/CallerProxy.h"
#include "lobby/JackpotProxy.h"
#include "lobby/LobbyMiddleLayout.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "slot/core/SlotMachineProxy.h"
#include "store/SimpleStoreDownloadProxy.h"

namespace {

// Resets the player's seat record to the game (no machine, group, seat or table yet) and runs its path.
void EnterLobbyGame(const std::string& gameId) {
    // Both checks come before the record is touched, so an entry that cannot run leaves the
    // player's current seat as it was.
    if (gameId.empty() || !CallerProxy::IsExist()) return;
    if (PlayerProxy::IsExist()) {
        auto& machine = PlayerProxy::Instance()->GetPlayerMachineInfo();
        machine.GameId = gameId;
        machine.Number = 0;
        machine.GroupId = "";
        machine.SeatNumber = 0;
        machine.TableId = "";
    }
    // Runs after the reset, so that whatever the route reaches finds the record already naming
    // this game; "9001" runs "/game/9001".
    CallerProxy::Instance()->Analysis("/game/" + gameId);
}

// Without a player the key falls back to room 0, as the tile fill does.
GameWinRankData LobbyTileRankKey(const std::string& gameId) {
    GameWinRankData key;
    key.gameId = gameId;
    key.room = PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
    return key;
}

void SetTileLabel(platform::SceneObject& object, const std::string& text) {
    if (auto* label = object.GetComponent<platform::Text>()) label->setText(text);
}

// Takes the object out of the tile before destroying it: destruction waits for the frame's end, and a
// tile filled again in the same frame must not find it (nor the marks inside it).
void DestroyTileObject(platform::SceneObject* object) {
    if (!object) return;
    object->transform()->SetParent(nullptr, false);
    platform::Object::Destroy(object);
}

// Empties the reference as well as destroying the object, so a second call finds nothing to
// destroy.
void DropLimitedObject(platform::Ref<platform::SceneObject>& slot) {
    if (slot) DestroyTileObject(slot.get());
    slot = platform::Ref<platform::SceneObject>();
}

// The loaded overlay is kept by its tile and shows the tile's row; a second overlay replaces the first
// rather than leaving it behind on the tile.
void KeepLimitedObject(platform::Ref<platform::SceneObject>& slot, platform::SceneObject* object,
                       const GameValueData& row) {
    // A null object leaves the overlay already held in place.
    if (!object) return;
    // The same object handed in again is only initialized anew; without the comparison it would be
    // destroyed and then kept.
    if (slot && slot.get() != object) DropLimitedObject(slot);
    slot = platform::Ref<platform::SceneObject>(object);
    if (auto* control = object->GetComponent<GameLimitedObjectControl>()) control->Initialize(row);
}

// The arrangement of the table's row for the game, failing that for its kind, failing that its first.
void RaiseTileLayout(std::vector<LobbyGameItemData>& table, const std::string& gameId, const std::string& kind) {
    LobbyGameItemData* layout = nullptr;
    // The !layout test makes the first match win and keeps the next loop from replacing it. With
    // rows "first", "normal", "9001", game 9001 takes the third, game 9002 of kind "normal" the
    // second, and game 9002 of kind "fish" the first.
    for (auto& entry : table)
        if (!layout && entry._type == gameId) layout = &entry;
    for (auto& entry : table)
        if (!layout && entry._type == kind) layout = &entry;
    // An empty table raises no arrangement at all.
    if (!layout && !table.empty()) layout = &table.front();
    if (layout) layout->_layout.Invoke();
}

}  // namespace

// The row and id are stored before any event, so listeners can read them. _OnInitEvent precedes
// the eligibility and content events, so what its listeners reset is then set for this row.
void GameLimitedObjectControl::Initialize(const ::GameValueData& row) {
    _gameValueData = row;
    gameId = row.gameId;
    _OnInitEvent.Invoke();
    if (row.isEligible)
        _OnEligibleEvent.Invoke();
    else
        _OnNoEligibleEvent.Invoke();
    _OnContentEvent.Invoke(row.content);
}

void GameLimitedObjectControl::ShowGameLimitEffect(const std::string& id, bool isEligible) {
    std::string target = id;
    if (target.empty() && SlotMachineProxy::IsExist()) target = SlotMachineProxy::Instance()->SlotMachineData().gameId;
    // an empty id with no machine entered stands for the overlay's own game
    if (!target.empty() && target != gameId) return;
    // Recorded before the two switches are looked at, so it changes even when the matching
    // animation is turned off.
    effectShown = isEligible;
    if ((isEligible && IsNeedPlaySuccessAni) || (!isEligible && IsNeedPlayUnSuccessAni))
        _OnAnimatorCtrlInfoEvent.Invoke(AnimatorCtrlInfo{"eligible", 0, isEligible});
}

void GameLimitedObjectControl::OnEntranceGame() {
    // Marked as the current overlay before the route runs, so that an answer to the entry already
    // finds it.
    if (LobbyMiddleLayout::IsExist()) LobbyMiddleLayout::Instance()->CurrentGameLimitedObjectControl(sceneObject());
    EnterLobbyGame(gameId);
}

void GameLimitedObjectControl::EnterSuccess() {
    if (LobbyMiddleLayout::IsExist()) LobbyMiddleLayout::Instance()->WelcomeGoToGame();
}

void GameLimitedObjectControl::EnterFailed() {
    if (LobbyMiddleLayout::IsExist()) LobbyMiddleLayout::Instance()->ReloadGameList();
}

void GameLimitedObjectControl::OpenSimpleStore(const std::string& type) {
    if (SimpleStoreDownloadProxy::IsExist()) SimpleStoreDownloadProxy::Instance()->OpenSimpleStore(type);
}

void LobbyGameEntranceItem::SetInteractable(bool interactable) {
    if (_button) _button->setInteractable(interactable);
}

void LobbyGameEntranceItem::StartSetValue(const LobbyGameEntranceItemData& data) {
    const GameValueData& row = data.data;
    // Must precede _OnInitialEvent: a listener such as SetMechInfoData reads _data and would
    // otherwise work on the previous game's row.
    _data = data;
    // A pooled tile may still carry its last game's lock, and the premium block below sets the
    // flag for premium rows only.
    _premiumLocked = false;
    _OnInitialEvent.Invoke();
    _SetGameID.Invoke(_gamePlatform.GameId);
    _SetGameSprite.Invoke(_gamePlatform.GameEnterImage);
    SetTileLabel(*sceneObject(), _gamePlatform.GameName.empty() ? row.gameId : _gamePlatform.GameName);

    switch (data.status) {
        case LobbyGameStatus::CommingSoon:
            _IsComingSoon.Invoke();
            break;
        case LobbyGameStatus::Offline:
            _IsOffline.Invoke();
            break;
        case LobbyGameStatus::Online:
            _IsOnline.Invoke();
            _SetTopPlayer.Invoke(row.topPlayer);
            _SetTopScore.Invoke(static_cast<double>(row.topScore));
            break;
    }
    // Both are raised with false too, so a reused tile can drop the marks of its last game.
    _IsPremium.Invoke(row.isPremium);
    _IsCompetition.Invoke(row.isCompetition);

    if (row.isPremium) {
        // A missing player counts as having no membership.
        const bool member = PlayerProxy::IsExist() && PlayerProxy::Instance()->Premium();
        _OnPremiumMask.Invoke(!member);
        SetInteractable(member);
        _premiumLocked = !member;
    }
    if (row.isHot && _HotBanner) {
        // The panel draws from its own copies, so they must be in place before SetLobbyBigBanner
        // reads them.
        _HotBanner->SetParameters(_gamePlatform, _lobbyPlatform, data);
        _HotBanner->SetLobbyBigBanner();
    }
    if (row.isNew) _NewBanner.Invoke();

    const int32_t room = PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0;
    const auto& rooms = row.roomWhitelist;
    // The whitelist has to name the player's room, so an empty list locks the tile for everyone.
    if (std::find(rooms.begin(), rooms.end(), room) != rooms.end()) {
        _OnRoomMask.Invoke(false);
        // The button is switched on explicitly because an earlier game may have left it off. A
        // premium lock outranks the room: without membership, whitelist {0, 1} and room 1 remove
        // the room mask but the button stays off.
        if (!_premiumLocked) SetInteractable(true);
    } else {
        _OnRoomMask.Invoke(true);
        SetInteractable(false);
        // The index is the room number: with four entries, whitelist {0, 2} raises true, false,
        // true, false. Listed rooms past the last entry have no mark.
        for (size_t i = 0; i < _OnRoomLimit.size(); ++i)
            _OnRoomLimit[i].Invoke(std::find(rooms.begin(), rooms.end(), static_cast<int32_t>(i)) != rooms.end());
        // the whitelist may repeat a room: the lock's arrangement counts the rooms it names
        std::vector<int32_t> allowed(rooms);
        // std::unique drops only neighbouring repeats, hence the sort: {3, 1, 3} becomes {1, 3, 3}
        // and then {1, 3}.
        std::sort(allowed.begin(), allowed.end());
        allowed.erase(std::unique(allowed.begin(), allowed.end()), allowed.end());
        // Two distinct rooms raise entry 1. The emptiness test keeps the unsigned size() - 1 from
        // wrapping round, and a count beyond the table raises nothing.
        if (!allowed.empty() && allowed.size() <= _OnLimitLayout.size()) _OnLimitLayout[allowed.size() - 1].Invoke();
    }

    for (JackpotProxy* ticker : GetComponentsInChildren<JackpotProxy>(true)) ticker->BetLevel(room);
    _OnTopFlagEvent.Invoke(row.topFlag);

    RaiseTileLayout(_LobbyGameItemDatas, CurrentGameID(), row.type);

    // Raised last, so that even a listener that answers at once with LimitedInit finds the tile
    // filled.
    if (row.isLimited) _OnLimitedObjectEvent.Invoke(row.bundle);
}

// With time left this only raises _HeartTime, and making the panel visible is up to a listener;
// hiding it is done here.
void LobbyGameEntranceItem::ShowHeartTimePnl(int32_t remaining) {
    _heartTimeRemaining = remaining;
    if (remaining > 0)
        _HeartTime.Invoke(remaining);
    else if (_HeartTimePnl && _HeartTimePnl->activeSelf())
        _HeartTimePnl->SetActive(false);
}

void LobbyGameEntranceItem::CloseHeartTimePnl() {
    _heartTimeRemaining = -1;
    if (_HeartTimePnl && _HeartTimePnl->activeSelf()) _HeartTimePnl->SetActive(false);
}

void LobbyGameEntranceItem::OpenGameRank() {
    _OnGameWinRankDataEvent.Invoke(LobbyTileRankKey(GameId()));
}

void LobbyGameEntranceItem::LoadBundleName() {
    // a tile the filter hides takes no taps
    if (_data.status != LobbyGameStatus::Online || !_visible) return;
    EnterLobbyGame(_data.data.gameId);
}

namespace {
// Hiding scales the part to zero and leaves its object active. Without a transform the event is
// still raised.
void ChangeTileVisable(bool enable, platform::Transform* scaled, const platform::Vector3& origin, Event<>& shown,
                       Event<>& hidden) {
    if (scaled) scaled->setLocalScale(enable ? origin : platform::Vector3{0, 0, 0});
    (enable ? shown : hidden).Invoke();
}
}  // namespace

void LobbyGameEntranceItem::ChangeVisable(bool enable) {
    _visible = enable;
    ChangeTileVisable(enable, ScaleObject.get(), OriginScale, _OnVisableEvent, _OnInVisableEvent);
}

void LobbyGameEntranceItem::SetMechInfoData() {
    // Gathered afresh on each call, since the marks under a tile can be loaded and destroyed
    // between games.
    _MechActivityItems.clear();
    for (MechActivityItem* mark : GetComponentsInChildren<MechActivityItem>(true))
        _MechActivityItems.emplace_back(mark);
    const platform::Json& mechInfo = _data.data.mechInfo;
    for (auto& mark : _MechActivityItems)
        if (mark) mark->SetMechData(mechInfo);
    // The is_object test comes before the read because mechInfo is null for a row without
    // activity; that, like an absent "remaining", counts as 0 and raises nothing.
    const int64_t remaining = mechInfo.is_object() ? AnswerValue::Read<int64_t>(mechInfo, "remaining").value_or(0) : 0;
    if (remaining > 0) _OnMECHINFO.Invoke();
}

void LobbyGameEntranceItem::LimitedInit(platform::SceneObject* object) {
    KeepLimitedObject(_limitedObject, object, _data.data);
}

void LobbyGameEntranceItem::DestroyMechObject() {
    if (!_BundleController) return;
    platform::Transform* loader = _BundleController->transform();
    // The children are listed before any is destroyed, because DestroyTileObject detaches each one
    // and shifts the rest. Destroying while indexing A, B, C would take A, then C, and leave B
    // behind.
    std::vector<platform::SceneObject*> children;
    for (int i = 0; i < loader->childCount(); ++i) children.push_back(loader->GetChild(i)->sceneObject());
    for (platform::SceneObject* child : children) DestroyTileObject(child);
}

void LobbyGameEntranceItem::DestroyLimitedObject() {
    DropLimitedObject(_limitedObject);
}

void LobbyHotPanel::SetLobbyBigBanner() {
    const GameValueData& row = _data.data;
    // The panel drops the previous game's overlay itself on each fill, before this row can ask for
    // a new one.
    DestroyLimitedObject();
    _OnInitialEvent.Invoke();
    _SetGameSprite.Invoke(_lobbyPlatform.LobbyNewsImage);
    _SetGameID.Invoke(_lobbyPlatform.GameId);
    SetTileLabel(*sceneObject(), _gamePlatform.GameName.empty() ? row.gameId : _gamePlatform.GameName);
    if (row.isPremium) _IsPremium.Invoke();
    _SetTopPlayer.Invoke(row.topPlayer);
    _SetTopScore.Invoke(static_cast<double>(row.topScore));
    _OnTopFlagEvent.Invoke(row.topFlag);
    // The id matched here is the one in the lobby parameters, while the kind comes from the row.
    RaiseTileLayout(_LobbyGameItemDatas, CurrentGameID(), row.type);
    _OnRoomEvent.Invoke(PlayerProxy::IsExist() ? PlayerProxy::Instance()->BetLevel() : 0);
    if (row.isLimited) _OnLimitedObjectEvent.Invoke(row.bundle);
}

void LobbyHotPanel::OpenGameRank() {
    _OnGameWinRankDataEvent.Invoke(LobbyTileRankKey(_data.data.gameId));
}

void LobbyHotPanel::LimitedInit(platform::SceneObject* object) {
    KeepLimitedObject(_limitedObject, object, _data.data);
}

// Also run by each SetLobbyBigBanner, so it must cope with no overlay being held.
void LobbyHotPanel::DestroyLimitedObject() {
    DropLimitedObject(_limitedObject);
}

void LobbyHotPanel::LoadBundleName() {
    if (_data.status == LobbyGameStatus::Online) EnterLobbyGame(_data.data.gameId);
}

void LobbyHotPanel::ChangeVisable(bool enable) {
    ChangeTileVisable(enable, ScaleObject.get(), OriginScale, _OnVisableEvent, _OnInVisableEvent);
}
