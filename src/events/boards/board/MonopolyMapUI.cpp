/*
 * Draws the board from MonopolyMapProxy and plays out a turn on it. Opening the panel gives the
 * slots their items, and the turn later looks those items up by zone and grid. MonopolyMapUI walks
 * the token slot by slot, then hands the server's grid to the item at the landing slot. That item
 * spins a reel, pays or shows something according to its kind, and the turn closes through
 * MonopolyActionProxy. Items hold a copy of their grid, so a change in the model shows only after
 * SetData passes it to them again. The camera and the exit arrows work from the same zone numbers.
 */
#include "events/boards/board/MonopolyMapUI.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "events/boards/board/MonopolyCardBonus.h"
#include "events/boards/board/MonopolyMapProxy.h"
#include "events/boards/board/MonopolyReels.h"
#include "events/boards/board/MonopolyServers.h"
#include "events/boards/board/MonopolyTunnel.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace {

// Gives null when the proxy does not exist, so callers can test one pointer instead of creating
// the singleton by asking for it.
MonopolyMapProxy* MonopolyMapUIModel() {
    return MonopolyMapProxy::IsExist() ? MonopolyMapProxy::Instance() : nullptr;
}

// The common end of a turn for items, walk and reels; without an action proxy there is no turn to
// close and it does nothing.
void MonopolyMapUIEndTurn() {
    if (MonopolyActionProxy::IsExist()) MonopolyActionProxy::Instance()->ActionDone();
}

}  // namespace

// ---- MonopolyMapItem ----

void MonopolyMapItem::type(const std::string& value) {
    // The raw string is kept as sent, because other code compares type() with lower-case names
    // such as "landmark"; only the copy used for the search is upper-cased.
    _monopolyMap.type = value;
    std::string upper = value;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // A name's position here is cast straight to MonopolyMapType, so the order must match the
    // enum: "tunnel" is found at 6 and becomes the value 6. A new kind needs an entry here and a
    // higher loop bound. A name not in the table leaves the kind held before.
    static const char* names[] = {"HOUSE", "REWARD", "EXIT", "NONE", "LANDMARK", "CARD", "TUNNEL"};
    for (int32_t i = 0; i < 7; ++i)
        if (upper == names[i]) _monopolyMapType = static_cast<MonopolyMapType>(i);
}

// The first level an item receives is only a baseline, so opening the board plays no level-up. If
// the levels arrive as 2, 3, 3, 1, 3, the event is raised once, for the first 3. A drop does not
// lower _oldLevel, so climbing back to a level already reached stays silent.
void MonopolyMapItem::level(int32_t value) {
    _monopolyMap.level = value;
    if (!isInitialOldLevel) {
        isInitialOldLevel = true;
        _oldLevel = value;
        return;
    }
    if (value > _oldLevel) {
        _HouseLevelUpEvent.Invoke(value);
        _oldLevel = value;
    }
}

MonopolyMapItem::MonopolyMapItem() {
    // Lets other components end the turn by sending the "ActionDone" message to this item, without
    // holding a pointer to the action proxy.
    RegisterMessage("ActionDone", [this] { ActionDone(); });
}

// The whole grid is copied first, because ShowUI reads houseValue, rewardValue and tunnelTask from
// the copy. type() and level() then run for their side effects: the enum kind and the level-up
// check. ShowUI comes last, as it switches on that kind.
void MonopolyMapItem::SetData(const MonopolyMap& grid) {
    _monopolyMap = grid;
    type(grid.type);
    level(grid.level);
    ShowUI();
}

// Redraws from the copied grid and, for a house, from the model's price and reward lists. It
// raises events on each call whether or not a value changed, so listeners must cope with repeats.
void MonopolyMapItem::ShowUI() {
    const MonopolyMapProxy* map = MonopolyMapUIModel();
    switch (_monopolyMapType) {
        case MonopolyMapType::house: {
            if (_LevelAnimtor) _LevelAnimtor->SetInteger("level", level());
            const bool here = map && map->nowZone() == zoneIndex() && map->nowGrid() == index();
            // Raised with true only while the player stands on this house and houseValue is 0 or
            // 1; any other value, or another position, gives false.
            _boolValueEvent.Invoke((_monopolyMap.houseValue == 0 || _monopolyMap.houseValue == 1) && here);
            if (map) {
                // What is offered is the next level: a house at level 2 shows the price and
                // rewards of level 3. At the last level the lookup gives null and the price events
                // are not raised, while the reward list is still sent and may be empty.
                if (const MonopolyUpgradeList* next = map->GetUpgradeList(zoneIndex(), level() + 1)) {
                    _upgradeLevelEvent.Invoke(next->level);
                    _upgradeValueEvent.Invoke(next->value);
                }
                _OnRewardListEvent.Invoke(map->GetSmallRewardListByLevel(zoneIndex(), level() + 1));
                const auto upgrades = map->GetUpgradeList(zoneIndex());
                // Takes the last entry as the highest level, so the upgrade list has to be in
                // rising order. It must be set before the comparison at the end of the method,
                // which depends on it.
                if (!upgrades.empty()) levelMax = upgrades.back().level;
            }
            break;
        }
        case MonopolyMapType::reward:
            _valueEvent.Invoke(_monopolyMap.rewardValue);
            break;
        case MonopolyMapType::landmark:
            if (_LevelAnimtor) _LevelAnimtor->SetInteger("level", level());
            break;
        case MonopolyMapType::tunnel:
            _TunnelTaskDataInitEvent.Invoke(_monopolyMap.tunnelTask);
            _OnShowTunnelUnlockEvent.Invoke(_monopolyMap.tunnelTask && _monopolyMap.tunnelTask->status == 1);
            // Listeners get an empty reward object when the grid has no tunnel task, which clears
            // what an earlier task may have shown.
            _OnShowTunnelRewardEvent.Invoke(_monopolyMap.tunnelTask ? _monopolyMap.tunnelTask->reward
                                                                    : std::make_shared<CollectRewardData>());
            break;
        default:
            break;
    }
    // Exactly one of the two events is raised. With levelMax 5, level 4 goes to _levelEvent and
    // level 5 to _levelMaxEvent.
    if (level() < levelMax) {
        _levelEvent.Invoke(level());
    } else {
        _levelMaxEvent.Invoke(level());
    }
}

void MonopolyMapItem::ShowUpgrate() {
    if (MonopolyMapUI::IsExist()) MonopolyMapUI::Instance()->ShowUpgrate(_monopolyMap);
}
void MonopolyMapItem::ShowLandmarkDetail() {
    if (MonopolyMapUI::IsExist()) MonopolyMapUI::Instance()->ShowLandmarkDetail(_monopolyMap);
}
void MonopolyMapItem::ShowLandmarkUpgradeDetail() {
    if (MonopolyMapUI::IsExist()) MonopolyMapUI::Instance()->ShowLandmarkUpgradeDetail(_monopolyMap);
}
void MonopolyMapItem::ShowTunnelInfo() {
    if (MonopolyMapUI::IsExist()) MonopolyMapUI::Instance()->ShowTunnelInfo(_monopolyMap);
}
void MonopolyMapItem::ShowCardTip() {
    if (MonopolyMapUI::IsExist()) MonopolyMapUI::Instance()->ShowCardInfo();
}

// Plays the landing on this grid. Unlike SetData it does not redraw at once: each kind decides
// whether to call ShowUI. Branches with nothing to play call ActionDone themselves; the others
// leave the end of the turn to the reel, animation or dialog they start, so a new branch must
// provide one or the other.
void MonopolyMapItem::HitThisData(const MonopolyMap& grid) {
    _monopolyMap = grid;
    type(grid.type);
    level(grid.level);
    const MonopolyActionProxy* action = MonopolyActionProxy::IsExist() ? MonopolyActionProxy::Instance() : nullptr;
    // Null when there is no action proxy or the action carries no reward; the branches below test
    // this one pointer for both cases.
    const MonopolyReward* reward = action && action->reward() ? &*action->reward() : nullptr;
    switch (_monopolyMapType) {
        case MonopolyMapType::house:
            // Without a reel or a reward nothing would ever stop spinning, so the turn is ended
            // here instead.
            if (_MonopolyReelItem && reward) {
                StartSmallReelSpin(reward->smallNo, {});
            } else {
                ActionDone();
            }
            UpdateMapTunnel();
            break;
        case MonopolyMapType::reward:
            if (_GetRewardAnimtor) _GetRewardAnimtor->SetTrigger("bonus");
            ShowUI();
            UpdateMapTunnel();
            break;
        case MonopolyMapType::exit:
            if (MonopolyMapUI::IsExist()) MonopolyMapUI::Instance()->ShowExitInfo(zoneIndex());
            ShowUI();
            UpdateMapTunnel();
            break;
        case MonopolyMapType::none:
            ActionDone();
            ShowUI();
            UpdateMapTunnel();
            break;
        case MonopolyMapType::landmark:
            if (_MonopolyReelItem && reward) {
                StartBigReelSpin(zoneIndex());
            } else {
                ActionDone();
            }
            ShowUI();
            UpdateMapTunnel();
            break;
        case MonopolyMapType::card: {
            platform::Ref<MonopolyMapItem> self(this);
            // Shared by both paths below, so the turn ends and the tunnels refresh either after
            // the card bonus calls back or at once when there is no bonus to run.
            auto end = [self] {
                MonopolyMapUIEndTurn();
                if (MonopolyMapUI::IsExist()) MonopolyMapUI::Instance()->UpdateTunnelOnly();
            };
            if (MonopolyCardBonusManager::IsExist() && reward) {
                MonopolyCardBonusManager::Instance()->Initialize(reward->cardReward, end);
            } else {
                end();
            }
            break;
        }
        case MonopolyMapType::tunnel: {
            // Each link of the chain may be absent, so all are tested before the collect effect is
            // chosen. If one is missing, the tunnels are refreshed and the turn ends without
            // waiting.
            const bool pays = reward && reward->tunnelReward && reward->tunnelReward->tokenReward &&
                              reward->tunnelReward->tokenReward->includes;
            if (pays && _TunnelTaskSituation) {
                _TunnelTaskSituation->ChangeAnimationStatus(1);
                // The turn stays open until the effect calls back. The tunnels are redrawn before
                // it ends, so the next turn starts from the current task state.
                _TunnelTaskSituation->ShowCollectEffect([] {
                    if (MonopolyMapUI::IsExist()) MonopolyMapUI::Instance()->UpdateTunnelOnly();
                    MonopolyMapUIEndTurn();
                });
            } else {
                UpdateMapTunnel();
                ActionDone();
            }
            break;
        }
        default:
            Debug::LogErrorFormat("[Error] HitThisData monopolyMapType = {0}", static_cast<int32_t>(_monopolyMapType));
            break;
    }
}

// Asks the server to buy the next level and changes nothing until it answers. The price sent is
// the model's value for level() + 1, the same entry ShowUI displays.
void MonopolyMapItem::ClickUpgrate() {
    const MonopolyMapProxy* map = MonopolyMapUIModel();
    if (!map || !MonopolyActionServer::IsExist()) return;
    const MonopolyUpgradeList* next = map->GetUpgradeList(zoneIndex(), level() + 1);
    if (!next) return;  // the house stands at its last level
    // The answer may come after the item has been destroyed; the reference lets the callback
    // notice that and stop, where a bare this would dangle.
    platform::Ref<MonopolyMapItem> self(this);
    MonopolyActionServer::Instance()->UpAction(next->value, [self] {
        if (!self) return;
        // Only the animator moves to the new level here. The item's copy of the grid is replaced
        // later, when UpgrateEffectEnd has the board pass in the model's data.
        if (self->_LevelAnimtor) self->_LevelAnimtor->SetInteger("level", self->level() + 1);
        self->_OnShowUpgrateEffectEvent.Invoke();
    });
}

// Called when the upgrade effect is over. Refreshing the house now passes it the model's grid, and
// a higher level there raises the level-up event. The tunnels are redrawn too, as their tasks may
// have moved on.
void MonopolyMapItem::UpgrateEffectEnd() {
    if (!MonopolyMapUI::IsExist()) return;
    MonopolyMapUI::Instance()->UpdateHouseSpecific(zoneIndex(), index());
    MonopolyMapUI::Instance()->UpdateTunnelOnly();
}

void MonopolyMapItem::ActionDone() {
    MonopolyMapUIEndTurn();
}

void MonopolyMapItem::UpdateMapTunnel() {
    if (MonopolyMapUI::IsExist()) MonopolyMapUI::Instance()->UpdateTunnelOnly();
}

// Spins this house's reel to the reward smallNo. The optional next runs when the reel stops; an
// empty one adds no listener.
void MonopolyMapItem::StartSmallReelSpin(int32_t smallNo, std::function<void()> next) {
    if (!_MonopolyReelItem) {
        // no reel to stop: the turn would wait for good
        if (next) next();
        ActionDone();
        return;
    }
    MonopolyReelPlayerItem* reel = _MonopolyReelItem.get();
    if (next) {
        platform::Ref<MonopolyReelPlayerItem> reelRef(reel);
        // The listener has to go after one stop, or the next spin on the same reel would run this
        // next again. It clears the whole _StopSpinEvent, so a listener added elsewhere does not
        // outlive a spin started with a next.
        reel->_StopSpinEvent.AddListener([next, reelRef] {
            next();
            if (reelRef) reelRef->_StopSpinEvent.RemoveAllListeners();
        });
    }
    reel->StartSmallReelSpin(zoneIndex(), level(), smallNo);
}

void MonopolyMapItem::StartBigReelSpin(int32_t zone) {
    if (_MonopolyReelItem) _MonopolyReelItem->StartBigReelSpin(zone);
}

// ---- MonopolyMapUI: the model's view ----

int32_t MonopolyMapUI::nowZone() const {
    // Without a model this gives 0, which is also a valid zone number, so a caller that must tell
    // the two apart has to check the proxy itself. The accessors below follow the same pattern.
    return MonopolyMapUIModel() ? MonopolyMapUIModel()->nowZone() : 0;
}
int32_t MonopolyMapUI::nowGrid() const {
    return MonopolyMapUIModel() ? MonopolyMapUIModel()->nowGrid() : 0;
}
std::string MonopolyMapUI::action() const {
    return MonopolyMapUIModel() ? MonopolyMapUIModel()->action() : "";
}
int32_t MonopolyMapUI::oldZone() const {
    return MonopolyMapUIModel() ? MonopolyMapUIModel()->oldZone : 0;
}
void MonopolyMapUI::oldZone(int32_t v) {
    if (MonopolyMapUIModel()) MonopolyMapUIModel()->oldZone = v;
}
int32_t MonopolyMapUI::oldGrid() const {
    return MonopolyMapUIModel() ? MonopolyMapUIModel()->oldGrid : 0;
}
void MonopolyMapUI::oldGrid(int32_t v) {
    if (MonopolyMapUIModel()) MonopolyMapUIModel()->oldGrid = v;
}
const MonopolyMap* MonopolyMapUI::playerMap() const {
    return MonopolyMapUIModel() ? MonopolyMapUIModel()->Grid(nowZone(), nowGrid()) : nullptr;
}

// Zones are addressed by their position in _ZoneItemInfos; the range check lets callers pass a
// server number unchecked.
MonopolyMapUI::ZoneItemInfo* MonopolyMapUI::ZoneAt(int32_t zone) {
    if (zone < 0 || zone >= static_cast<int32_t>(_ZoneItemInfos.size())) return nullptr;
    return _ZoneItemInfos[static_cast<size_t>(zone)].get();
}

// Searches by the slot's Index, not its position. ShowMapItemUI sets Index to the position when it
// spawns, so the panel has to be opened before this lookup can be relied on.
MonopolyMapUI::MapItemInfo* MonopolyMapUI::GetMapItemInfo(int32_t zone, int32_t grid) {
    ZoneItemInfo* z = ZoneAt(zone);
    if (!z) return nullptr;
    for (MapItemInfo& slot : z->MapItemInfos)
        if (slot.Index == grid) return &slot;
    return nullptr;
}

// ---- MonopolyMapUI: display ----

void MonopolyMapUI::OpenPanel() {
    // Listeners hear of the opening before any item is spawned or filled.
    _OpenPanelEvent.Invoke();
    ShowUI(true);
}

// Redraws every zone and slot. With spawnObj true the slots are also given their items; with false
// only the items already there get new data.
void MonopolyMapUI::ShowUI(bool spawnObj) {
    for (int32_t z = 0; z < static_cast<int32_t>(_ZoneItemInfos.size()); ++z) {
        ShowZoneUI(z);
        for (int32_t g = 0; g < static_cast<int32_t>(_ZoneItemInfos[static_cast<size_t>(z)]->MapItemInfos.size()); ++g)
            ShowMapItemUI(z, g, spawnObj);
    }
    // If the board is drawn while the player still has an exit to choose, the arrows are brought
    // back; otherwise that choice could not be made after reopening.
    if (action() == "exit") ShowExitInfo(nowZone());
}

void MonopolyMapUI::ClosePanel() {
    DespawnObject();
    _ClosePanelEvent.Invoke();
}

void MonopolyMapUI::DespawnObject() {
    for (auto& zone : _ZoneItemInfos)
        for (MapItemInfo& slot : zone->MapItemInfos) {
            // Landmarks are part of the scene rather than taken from the pool: ShowMapItemUI looks
            // for them under Root. Despawning them would leave nothing to find at the next
            // opening.
            if (!slot.Root || (slot.Scripts && slot.Scripts->monopolyMapType() == MonopolyMapType::landmark)) continue;
            PrefabPool::DespawnChildren(slot.Root.get());
        }
}

// Redraws a zone's title, reward and looks from the reward entry of its current level. If that
// level has no entry the old display stays, but the level is still tracked below.
void MonopolyMapUI::ShowZoneUI(int32_t zone) {
    ZoneItemInfo* view = ZoneAt(zone);
    const MonopolyMapProxy* map = MonopolyMapUIModel();
    const MonopolyZone* model = map ? map->Zone(zone) : nullptr;
    if (!view || !model) return;
    const int32_t level = model->zoneInfo.level;
    if (const MonopolyZoneReward* reward = map->GetMonopolyZoneReward(zone, level)) {
        view->_zoneLevelEvent.Invoke(reward->level);
        view->_zoneTitleEvent.Invoke(reward->title);
        view->_zoneRewardEvent.Invoke(reward->reward);
        view->_zoneBackgroundTypeEvent.Invoke(reward->backgroundType);
        view->_zoneLandmarkTypeEvent.Invoke(reward->landmarkType);
        if (view->_zoneLevelAnimator) view->_zoneLevelAnimator->SetInteger("level", reward->backgroundType);
    }
    // The same baseline rule as for a house: the first level seen is stored silently, and later
    // only a rise raises the level-up event.
    if (!view->isInitialOldLevel) {
        view->isInitialOldLevel = true;
        view->_zoneOldLevel = level;
    } else if (level > view->_zoneOldLevel) {
        view->_zoneLevelUpEvent.Invoke(level);
        view->_zoneOldLevel = level;
    }
}

void MonopolyMapUI::ShowMapItemUI(int32_t zone, int32_t grid, bool spawnObj) {
    ZoneItemInfo* view = ZoneAt(zone);
    const MonopolyMapProxy* map = MonopolyMapUIModel();
    const MonopolyZone* model = map ? map->Zone(zone) : nullptr;
    // View and model are separate lists that may differ in length, so the grid has to lie inside
    // both before either is indexed.
    if (!view || !model || grid < 0 || grid >= static_cast<int32_t>(view->MapItemInfos.size()) ||
        grid >= static_cast<int32_t>(model->maps.size()))
        return;
    MapItemInfo& slot = view->MapItemInfos[static_cast<size_t>(grid)];
    const MonopolyMap& data = model->maps[static_cast<size_t>(grid)];
    if (spawnObj) {
        slot.Index = grid;
        if (data.type == "landmark") {
            // The first child carrying a MonopolyMapItem is taken, and nothing is cloned.
            if (slot.Root)
                for (int32_t i = 0; i < slot.Root->childCount(); ++i)
                    if (auto* item = slot.Root->child(i)->GetComponent<MonopolyMapItem>()) {
                        slot.Scripts = item;
                        break;
                    }
        } else {
            const std::string name =
                _MonopolyMapParameter ? _MonopolyMapParameter->GetMapItemPrefabNameByType(zone, data.type) : "";
            GameObjectPool* pool = GameObjectPool::IsExist() ? GameObjectPool::Instance() : nullptr;
            platform::SceneObject* clone = nullptr;
            // The name is looked up in the pool's table first, so a type with no registered prefab
            // ends in the log line below rather than in a request the pool cannot fill.
            if (pool && slot.Root && pool->_dicSourceGameObject.count(name))
                clone = pool->GetGameObject(name, slot.Root->transform(), slot.Root->transform());
            if (clone) {
                clone->transform()->setLocalPosition({0, 0, 0});
                clone->SetActive(true);
                if (auto* item = clone->GetComponent<MonopolyMapItem>()) slot.Scripts = item;
            } else {
                Debug::LogFormat("[Log] ShowMapItemUI error name is = {0}", name);
            }
        }
    }
    // Runs for fresh and existing items alike, and comes after the spawn so that a new item is
    // filled in the same call.
    if (slot.Scripts) slot.Scripts->SetData(data);
}

// Refreshes the zone's landmark after one of its houses changed. Model and view are each searched
// by type, so the landmark may stand at any grid; only the first one on each side counts.
void MonopolyMapUI::UpdateLandmarkSpecific(int32_t zone) {
    ZoneItemInfo* view = ZoneAt(zone);
    const MonopolyZone* model = MonopolyMapUIModel() ? MonopolyMapUIModel()->Zone(zone) : nullptr;
    if (!view || !model) return;
    const MonopolyMap* landmark = nullptr;
    for (const MonopolyMap& m : model->maps)
        if (m.type == "landmark") {
            landmark = &m;
            break;
        }
    if (!landmark) return;
    for (MapItemInfo& slot : view->MapItemInfos)
        if (slot.Scripts && slot.Scripts->type() == "landmark") {
            slot.Scripts->SetData(*landmark);
            return;
        }
}

// Redraws what one house upgrade can affect: the headers of all zones, the house itself and the
// landmark of its zone. Nothing is spawned, and an invalid zone or grid still leaves the headers
// refreshed.
void MonopolyMapUI::UpdateHouseSpecific(int32_t zone, int32_t grid) {
    for (int32_t z = 0; z < static_cast<int32_t>(_ZoneItemInfos.size()); ++z) ShowZoneUI(z);
    ZoneItemInfo* view = ZoneAt(zone);
    const MonopolyZone* model = MonopolyMapUIModel() ? MonopolyMapUIModel()->Zone(zone) : nullptr;
    if (view && model && grid >= 0 && grid < static_cast<int32_t>(view->MapItemInfos.size()) &&
        grid < static_cast<int32_t>(model->maps.size())) {
        MapItemInfo& slot = view->MapItemInfos[static_cast<size_t>(grid)];
        if (slot.Scripts) slot.Scripts->SetData(model->maps[static_cast<size_t>(grid)]);
    }
    UpdateLandmarkSpecific(zone);
}

// Passes the current task to each tunnel item in every zone. The type is read from the model, and
// slot and grid are paired by position up to the shorter of the two lists.
void MonopolyMapUI::UpdateTunnelOnly() {
    const MonopolyMapProxy* map = MonopolyMapUIModel();
    if (!map) return;
    for (int32_t z = 0; z < static_cast<int32_t>(_ZoneItemInfos.size()); ++z) {
        const MonopolyZone* model = map->Zone(z);
        if (!model) continue;
        auto& slots = _ZoneItemInfos[static_cast<size_t>(z)]->MapItemInfos;
        for (size_t g = 0; g < slots.size() && g < model->maps.size(); ++g)
            if (model->maps[g].type == "tunnel" && slots[g].Scripts) slots[g].Scripts->SetData(model->maps[g]);
    }
}

void MonopolyMapUI::CloseAllBtn() {
    for (auto& zone : _ZoneItemInfos)
        for (MapItemInfo& slot : zone->MapItemInfos)
            if (slot.Scripts) slot.Scripts->CloseAllBtn();
}

void MonopolyMapUI::AllItemCheckHasEnoughAsset() {
    for (auto& zone : _ZoneItemInfos)
        for (MapItemInfo& slot : zone->MapItemInfos)
            if (slot.Scripts) slot.Scripts->CheckHasEnoughAsset();
}

void MonopolyMapUI::AllItemSetPhotoSticker(std::shared_ptr<platform::Sprite> picture) {
    StartCoroutine(StickerRoutine(std::move(picture)));
}

// Works through the slots in order, since items may still be on their way when the picture
// arrives. Each slot has its own 5 second limit, so three missing items in a row delay the ones
// behind them by about 15 seconds.
platform::Routine MonopolyMapUI::StickerRoutine(std::shared_ptr<platform::Sprite> picture) {
    for (size_t z = 0; z < _ZoneItemInfos.size(); ++z) {
        for (size_t g = 0; g < _ZoneItemInfos[z]->MapItemInfos.size(); ++g) {
            // a slot whose item never comes is given up after a few seconds
            const double until = platform::Time::time() + 5.0;
            // Looks the slot up again on each check, so an item that arrives during the wait is
            // seen.
            co_await platform::WaitUntil{[this, z, g, until] {
                return bool(_ZoneItemInfos[z]->MapItemInfos[g].Scripts) || platform::Time::time() >= until;
            }};
            if (auto& item = _ZoneItemInfos[z]->MapItemInfos[g].Scripts) item->SetPhotoSticker(picture);
        }
    }
}

// The tip is raised even without a zone, with an empty text. ShowLandmarkUpgradeDetail differs: it
// raises nothing unless it finds an entry for the grid's level.
void MonopolyMapUI::ShowLandmarkDetail(const MonopolyMap& grid) {
    const MonopolyZone* zone = MonopolyMapUIModel() ? MonopolyMapUIModel()->Zone(grid.zoneIndex) : nullptr;
    _OnLandParkTipEvent.Invoke(zone ? zone->landmarkDetail : std::string());
    _OnLandMarkTipLevelEvent.Invoke(grid.level);
}

void MonopolyMapUI::ShowLandmarkUpgradeDetail(const MonopolyMap& grid) {
    const MonopolyZone* zone = MonopolyMapUIModel() ? MonopolyMapUIModel()->Zone(grid.zoneIndex) : nullptr;
    if (!zone) return;
    for (const MonopolyLandmarkUpgrade& u : zone->landmarkUpgrades)
        if (u.level == grid.level) {
            _OnLandmarkUpgradeTipEvent.Invoke(u.content);
            return;
        }
}

// Reads the task from the model by the grid's zone and index instead of using the passed copy,
// which may be older. Listeners must accept a null task.
void MonopolyMapUI::ShowTunnelInfo(const MonopolyMap& grid) {
    const MonopolyMap* model = MonopolyMapUIModel() ? MonopolyMapUIModel()->Grid(grid.zoneIndex, grid.index) : nullptr;
    _OnShowTunnelInfoEvent.Invoke(model ? model->tunnelTask : nullptr);
}

// ---- MonopolyMapUI: the turn ----

void MonopolyMapUI::InitialPlayerPosition() {
    // Puts the token on the server's position without walking. The old position must be set too,
    // because the next walk starts from it. All slots are cleared first, so that only one shows
    // the player.
    oldGrid(nowGrid());
    oldZone(nowZone());
    for (auto& zone : _ZoneItemInfos)
        for (MapItemInfo& slot : zone->MapItemInfos)
            if (slot.Scripts) slot.Scripts->SetPlayerNotHere();
    if (MapItemInfo* slot = playerMapItem(); slot && slot->Scripts) slot->Scripts->SetPlayerInHere();
}

void MonopolyMapUI::UpdatePlayerPosition() {
    if (_walking) {
        HitPlayerActionData();
        return;
    }
    // Set before the coroutine starts, so a call made during the walk does not start a second one
    // moving the same token.
    _walking = true;
    StartCoroutine(WalkRoutine());
}

// Moves the drawn position one slot at a time while nowZone and nowGrid already hold the server's
// result. The walk stays within the old zone; the landing is then taken from the server's
// position, not from where the steps ended.
platform::Routine MonopolyMapUI::WalkRoutine() {
    remainGrid = MonopolyActionProxy::IsExist() ? MonopolyActionProxy::Instance()->point() : 0;
    do {
        ZoneItemInfo* zone = ZoneAt(oldZone());
        const int32_t slots = zone ? static_cast<int32_t>(zone->MapItemInfos.size()) : 0;
        if (slots == 0) break;  // no slots to walk on: land at once
        if (MapItemInfo* from = playerOldMapItem(); from && from->Scripts) from->Scripts->SetPlayerNotHere();
        // Wraps at the end of the zone. With 6 slots, a start at 4 and 3 points, the token visits
        // 5, 0 and 1.
        oldGrid(oldGrid() + 1 < slots ? oldGrid() + 1 : 0);
        if (MapItemInfo* to = playerOldMapItem(); to && to->Scripts) to->Scripts->SetPlayerInHere();
        --remainGrid;
        co_await platform::WaitForSeconds{_GoGridDuration};
    } while (remainGrid >= 1);
    // Also reached when the zone has no slots, so the flag is cleared and the landing is played in
    // that case too.
    _walking = false;
    HitPlayerActionData();
}

void MonopolyMapUI::HitPlayerActionData() {
    MapItemInfo* slot = playerMapItem();
    const MonopolyMap* grid = playerMap();
    if (!slot || !slot->Scripts || !grid) {
        // no slot, item or grid for the server's position: nothing can end the turn but this
        MonopolyMapUIEndTurn();
        return;
    }
    slot->Scripts->HitThisData(*grid);
}

// Spins the small reels of several houses in the current zone for one big reward. With nothing to
// spin, next runs and the turn ends at once. Otherwise next goes to each spin separately, so it
// may run once per small reward and has to allow for that.
void MonopolyMapUI::StartSmallReelGroupSpin(std::function<void()> next) {
    const MonopolyActionProxy* action = MonopolyActionProxy::IsExist() ? MonopolyActionProxy::Instance() : nullptr;
    if (!action || !action->reward() || action->reward()->bigInfo.smallRewards.empty()) {
        if (next) next();
        MonopolyMapUIEndTurn();
        return;
    }
    for (const MonopolySmallReward& s : action->reward()->bigInfo.smallRewards) {
        MapItemInfo* slot = GetMapItemInfo(nowZone(), s.gridIndex);
        if (slot && slot->Scripts) {
            slot->Scripts->StartSmallReelSpin(s.no, next);
        } else {
            if (next) next();
            MonopolyMapUIEndTurn();
        }
    }
}

// ---- MonopolyCameraPlayer ----

MonopolyCameraPlayer::CameraItemInfo* MonopolyCameraPlayer::Row(int32_t index) {
    // Matches the row's own index field, so rows may stand in any order and zones may be left out;
    // callers skip a zone that has no row.
    for (auto& r : _CameraItemInfos)
        if (r->index == index) return r.get();
    return nullptr;
}

void MonopolyCameraPlayer::SetCurrentZoneCenter() {
    SetIndexZoneCenter(MonopolyMapUIModel() ? MonopolyMapUIModel()->nowZone() : 0);
}

// A zoom is undone first, so the move to the zone's centre does not start from a zoomed camera.
void MonopolyCameraPlayer::SetIndexZoneCenter(int32_t index) {
    if (isZooming) SetZoneResetZoomCam();
    ResetScrollCamera();
    if (CameraItemInfo* r = Row(index)) r->zoneCenterCam.Invoke();
}

void MonopolyCameraPlayer::SetCurrentZoneExit() {
    SetIndexZoneExit(MonopolyMapUIModel() ? MonopolyMapUIModel()->nowZone() : 0);
}

void MonopolyCameraPlayer::SetIndexZoneExit(int32_t index) {
    if (CameraItemInfo* r = Row(index)) r->zoneExitCam.Invoke();
}

void MonopolyCameraPlayer::SetZoneStartZoomCam() {
    // Raises the zoom event once until SetZoneResetZoomCam clears the flag, so repeated calls do
    // not stack zooms.
    if (isZooming) return;
    zoneStartZoomCam.Invoke();
    isZooming = true;
}

void MonopolyCameraPlayer::SetZoneResetZoomCam() {
    isZooming = false;
    ResetScrollCamera();
    zoneResetZoomCam.Invoke();
}

void MonopolyCameraPlayer::ResetScrollCamera() {
    // One scroll back at a time: a second coroutine would move the same object twice per frame.
    if (_scrolling || !ScrollPositionObj) return;
    _scrolling = true;
    StartCoroutine(ScrollBackRoutine());
}

// Brings the scroll object back to its origin by at most 40 units a frame, in a straight line.
// From a distance of 100 it goes to 60, then 20, then 0. The loop also ends if the object
// disappears, and the flag is cleared either way so that later resets can run.
platform::Routine MonopolyCameraPlayer::ScrollBackRoutine() {
    while (ScrollPositionObj) {
        platform::Transform* t = ScrollPositionObj->transform();
        platform::Vector3 p = t->localPosition();
        const float distance = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
        // Snaps the last bit into place and stops. It also keeps a zero distance from reaching the
        // division below.
        if (distance <= 0.02f) {
            t->setLocalPosition({0, 0, 0});
            break;
        }
        const float step = std::min(40.0f, distance) / distance;
        t->setLocalPosition({p.x - p.x * step, p.y - p.y * step, p.z - p.z * step});
        co_await platform::NextFrame{};
    }
    _scrolling = false;
}

// ---- the action components ----

MonopolyPlayAction::MonopolyPlayAction() {
    // The "NumberStop" message lets the number display report its stop without knowing this class.
    RegisterMessage("NumberStop", [this] { NumberStop(); });
}

int32_t MonopolyPlayAction::point() const {
    return MonopolyActionProxy::IsExist() ? MonopolyActionProxy::Instance()->point() : 0;
}

void MonopolyPlayAction::ActionStart() {
    _ActionStartEvent.Invoke();
    _pointEvent.Invoke(point());
}

void MonopolyExitAction::CloseAllExitZone() {
    for (auto& r : _ZoneExitInfos) r->_ArrorActiveEvent.Invoke(false);
}

// Lights the arrows that lead from zoneIndex to the zones in the model's exit list, and tells
// whether any was lit. With zoneIndex 1 and exits 0 and 2, the rows 1 to 0 and 1 to 2 light up.
// The old arrows are cleared first, and the camera event is raised even if none matches.
bool MonopolyExitAction::ShowExitInfo(int32_t zoneIndex) {
    CloseAllExitZone();
    _ExitCameraFocus.Invoke();
    bool shown = false;
    if (!MonopolyMapProxy::IsExist()) return false;
    for (int32_t zone : MonopolyMapProxy::Instance()->exitList())
        for (auto& r : _ZoneExitInfos)
            if (r->NowIndex == zoneIndex && r->GoToIndex == zone) {
                r->_ArrorActiveEvent.Invoke(true);
                shown = true;
                // One arrow per exit is enough; the search goes on with the next zone in the list.
                break;
            }
    return shown;
}
