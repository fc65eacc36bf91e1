/*
 * Fills the board's reels with reward symbols, runs their spin and clears the slots when it stops.
 * A spin puts randomly drawn filler symbols into the reel slots and the won symbol into the final
 * slot, then sets the animator's level. Symbols are pooled copies whose template name comes from
 * the board's parameter table, and each one shows its reward by raising events. The stop handlers
 * are registered as messages and have to run before the next spin, because a start does not empty
 * the slots. Stopping a small reel also ends the turn through MonopolyActionProxy, while stopping
 * a big one leaves the turn open.
 */
#include "events/boards/board/MonopolyReels.h"

#include <optional>

#include "events/boards/board/MonopolyMapProxy.h"
#include "events/boards/board/MonopolyMapUI.h"
#include "events/boards/board/MonopolyServers.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

using platform::Json;

namespace {

// A pooled copy of the template `name` in `slot` at local position zero, activated; null when the pool
// has no such template.
platform::SceneObject* MonopolyReelsSpawn(const std::string& name, platform::SceneObject* parent) {
    if (!parent || name.empty() || !GameObjectPool::IsExist()) return nullptr;
    GameObjectPool* pool = GameObjectPool::Instance();
    if (!pool->_dicSourceGameObject.count(name)) return nullptr;
    platform::SceneObject* clone = pool->GetGameObject(name, parent->transform(), parent->transform());
    if (!clone) return nullptr;
    clone->transform()->setLocalPosition({0, 0, 0});
    clone->SetActive(true);
    return clone;
}

// The first component T under `root` (inactive ones included), or null.
template <class T>
T* MonopolyReelsFind(platform::SceneObject* root) {
    // The search is depth first and looks at children only, so a T sitting on the root itself is
    // not found. That lets a slot be passed as root without being mistaken for the symbol inside
    // it.
    if (!root) return nullptr;
    for (int i = 0; i < root->childCount(); ++i) {
        platform::SceneObject* c = root->child(i);
        if (auto* t = c->GetComponent<T>()) return t;
        if (T* deeper = MonopolyReelsFind<T>(c)) return deeper;
    }
    return nullptr;
}

}  // namespace

// ---- MonopolyRewardObject ----

void MonopolyRewardObject::SetData(const Json& reward) {
    _OnInitialEvent.Invoke();
    if (!reward.is_object()) return;
    PropBoxElementData prop;
    for (auto it = reward.begin(); it != reward.end(); ++it) {
        _rewardType = it.key();
        const Json& v = it.value();
        // A value that is no number counts as 0, so a malformed currency amount is still shown, as
        // zero. Prop amounts and premium days are parsed separately below and are dropped instead.
        const double number = AnswerValue::Of<double>(v).value_or(0);
        if (_rewardType == "propId") {
            // The id is only stored here; the amount is what raises the prop event. An id sent as
            // a number is turned into its text form.
            prop.propId = v.is_string() ? v.get<std::string>() : v.dump();
        } else if (_rewardType == "propAmount") {
            // a count of props beyond 32 bits (or of no number) shows no prop rather than a wrong one
            std::optional<int32_t> amount = AnswerValue::Of<int32_t>(v);
            if (!amount) {
                Debug::LogWarning("MonopolyReels: a prop amount that is no 32-bit count: " + v.dump());
                continue;
            }
            prop.amount = *amount;
            _PropBoxElementDataEvent.Invoke(prop);
        } else if (_rewardType == "gold") {
            // The first currency key ends the loop, so one symbol shows one currency: {"gold":
            // 500} stores 500, raises the gold event, checks the balance and returns. The value
            // has to be stored before the check, which reads it from the field.
            _rewardValue = number;
            _OnGoldEvent.Invoke(number);
            CheckHasEnoughAsset();
            return;
        } else if (_rewardType == "ePoint") {
            _rewardValue = number;
            _OnEPointEvent.Invoke(number);
            CheckHasEnoughAsset();
            return;
        } else if (_rewardType == "diamond" || _rewardType == "ticket") {
            _rewardValue = number;
            _OnDiamondEvent.Invoke(number);
            CheckHasEnoughAsset();
            return;
        } else if (_rewardType == "premium") {
            std::optional<int32_t> days = AnswerValue::Of<int32_t>(v);
            if (!days) {
                Debug::LogWarning("MonopolyReels: premium days that are no 32-bit count: " + v.dump());
                return;
            }
            _rewardValue = number;
            _OnPremiumEvent.Invoke(*days);
            return;
        }
    }
}

// Entries and events are paired by position and the shorter list sets the limit: with three
// entries and two events the third entry is dropped. A null event skips its entry without shifting
// the later ones.
void MonopolyRewardObject::SetRewardData(const std::vector<MonopolySmallRewardList>& entries) {
    for (size_t i = 0; i < entries.size() && i < _OnCollectRewardDataEvent.size(); ++i)
        if (_OnCollectRewardDataEvent[i])
            _OnCollectRewardDataEvent[i]->Invoke(std::make_shared<CollectRewardData>(entries[i].reward));
}

// Works from the type and value kept by the last SetData, so it can be called again after a
// balance has changed. An exact match is enough: a price of 500 gold with 500 held sends true.
// Diamond and ticket prices are both compared with the ticket balance. Props and premium raise no
// event.
void MonopolyRewardObject::CheckHasEnoughAsset() {
    if (!PlayerProxy::IsExist()) return;
    const PlayerProxy* p = PlayerProxy::Instance();
    if (_rewardType == "gold") {
        _HasEnoughAssetEvent.Invoke(p->Gold() >= _rewardValue);
    } else if (_rewardType == "diamond" || _rewardType == "ticket") {
        _HasEnoughAssetEvent.Invoke(_rewardValue <= p->Ticket());
    } else if (_rewardType == "ePoint") {
        _HasEnoughAssetEvent.Invoke(p->EPoint() >= _rewardValue);
    }
}

// ---- MonopolyBigRewardItem ----

void MonopolyBigRewardItem::SetData(const MonopolyBigRewardList& entry) {
    _OnInitialEvent.Invoke();
    _noEvent.Invoke(entry.no);
    // An entry without extras takes the plain wheel event. With premiumDays 7 and no reward flag,
    // the other wheel event fires instead, followed by the days event with 7.
    if (entry.premiumDays < 1 && !entry.rewardFlag) {
        _wheelEvent.Invoke(entry.wheel);
        return;
    }
    _wheelWithRewardEvent.Invoke(entry.wheel);
    if (entry.premiumDays > 0) _premiumDaysEvent.Invoke(entry.premiumDays);
    if (entry.rewardFlag) _rewardFlagEvent.Invoke(true);
}

void MonopolyBigRewardItem::ShowBigRewardGroup() {
    _OnInitialEvent.Invoke();
    if (!MonopolyActionProxy::IsExist()) return;
    const MonopolyActionProxy* action = MonopolyActionProxy::Instance();
    const MonopolyBigRewardList* big = action->GetBigRewardList();
    const MonopolyZoneReward zone = action->GetBigZoneReward();
    if (zone.reward.is_object()) {
        _hitZoneRewardEvent.Invoke(zone.reward);
        _OnTitleEvent.Invoke(zone.title);
    }
    // The won entry may be null, for instance when nothing matches; the zone reward and the group
    // below are still shown.
    if (big && big->premiumDays > 0) _OnPremiumEvent.Invoke(big->premiumDays);
    if (ZoneRewardGroupRoot && ZoneRewardGroupItem)
        for (const Json& reward : action->GetSmallRewardGroup()) {
            platform::SceneObject* clone = PrefabPool::Spawn(
                ZoneRewardGroupItem.get(), {}, platform::Quaternion::identity(), ZoneRewardGroupRoot->transform());
            if (!clone) continue;
            clone->SetActive(true);
            if (auto* symbol = clone->GetComponent<MonopolyRewardObject>()) symbol->SetData(reward);
        }
    _ShowBigRewardGroupEvent.Invoke();
}

// Returns every child of the group root, so nothing permanent should be placed under it.
// ShowBigRewardGroup adds rows without removing earlier ones itself.
void MonopolyBigRewardItem::DespawnObject() {
    if (ZoneRewardGroupRoot) PrefabPool::DespawnChildren(ZoneRewardGroupRoot.get());
}

// ---- MonopolyReelPlayerItem ----

MonopolyReelPlayerItem::MonopolyReelPlayerItem() {
    // Senders address these handlers by the strings, so a string has to change together with
    // whatever sends it.
    RegisterMessage("StopSmallReelSpin", [this] { StopSmallReelSpin(); });
    RegisterMessage("StopBigReelSpin", [this] { StopBigReelSpin(); });
    RegisterMessage("StartSmallReelGroupSpin", [this] { StartSmallReelGroupSpin(); });
}

void MonopolyReelPlayerItem::SetSmallRewardItem(const Json& reward, platform::SceneObject* slot, int32_t zoneIndex) {
    if (!reward.is_object() || reward.empty() || !_MonopolyMapParameter) return;
    // The first key of the reward picks the template, so {"gold": 500} looks up the zone's "gold"
    // row. The empty check above keeps begin() valid. Without a matching row the name is "" and
    // the slot stays empty.
    const std::string name = _MonopolyMapParameter->GetSmallRewardPrefabNameByType(zoneIndex, reward.begin().key());
    if (platform::SceneObject* clone = MonopolyReelsSpawn(name, slot))
        if (auto* symbol = clone->GetComponent<MonopolyRewardObject>()) symbol->SetData(reward);
}

void MonopolyReelPlayerItem::SetBigRewardItem(const MonopolyBigRewardList& entry, platform::SceneObject* slot,
                                              int32_t zoneIndex) {
    if (!_MonopolyMapParameter) return;
    // A negative wheel selects the "all" template; zero and above select "notAll".
    const std::string name =
        _MonopolyMapParameter->GetBigRewardPrefabNameByType(zoneIndex, entry.wheel < 0 ? "all" : "notAll");
    if (platform::SceneObject* clone = MonopolyReelsSpawn(name, slot))
        if (auto* symbol = clone->GetComponent<MonopolyBigRewardItem>()) symbol->SetData(entry);
}

void MonopolyReelPlayerItem::StartSmallReelSpin(int32_t zoneIndex, int32_t level, int32_t smallNo) {
    if (!MonopolyMapProxy::IsExist()) return;
    const MonopolyMapProxy* map = MonopolyMapProxy::Instance();
    const std::vector<Json> fillers = map->GetSmallRewardReelList(zoneIndex, level);
    // Each slot draws on its own, so the same filler may appear several times. The guard keeps the
    // draw from indexing an empty list.
    if (!fillers.empty())
        for (auto& slot : _ReelRoots)
            SetSmallRewardItem(
                fillers[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(fillers.size())))],
                slot.get(), zoneIndex);
    // The result is already decided by smallNo; the reel only presents it. A number without an
    // entry leaves the final slot unfilled, and the spin still starts.
    if (const MonopolySmallRewardList* won = map->GetSmallRewardListByNo(zoneIndex, smallNo))
        SetSmallRewardItem(won->reward, _FinalRoot.get(), zoneIndex);
    StartSpin(level);
}

void MonopolyReelPlayerItem::StartBigReelSpin(int32_t zoneIndex) {
    if (!MonopolyMapProxy::IsExist()) return;
    const MonopolyMapProxy* map = MonopolyMapProxy::Instance();
    // The level is looked up here rather than passed in, and serves both the filler list and the
    // animator.
    const int32_t level = map->GetBigZoneInfoLevel(zoneIndex);
    const std::vector<MonopolyBigRewardList> fillers = map->GetBigRewardList(zoneIndex, level);
    if (!fillers.empty())
        for (auto& slot : _ReelRoots)
            SetBigRewardItem(
                fillers[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(fillers.size())))],
                slot.get(), zoneIndex);
    const MonopolyActionProxy* action = MonopolyActionProxy::IsExist() ? MonopolyActionProxy::Instance() : nullptr;
    // The won number comes from the current action's answer. Without an answer or a matching entry
    // the reel spins with no final symbol.
    if (action && action->reward())
        if (const MonopolyBigRewardList* won = map->GetBigRewardListByNo(zoneIndex, action->reward()->bigInfo.no))
            SetBigRewardItem(*won, _FinalRoot.get(), zoneIndex);
    StartSpin(level);
}

void MonopolyReelPlayerItem::StartSpin(int32_t level) {
    _spinning = true;
    if (_ReelAnimator) _ReelAnimator->SetInteger("level", level);
    _StartSpinEvent.Invoke();
}

// ActionDone comes last, so whatever follows the turn finds the flag cleared, the animator level
// at -1 and the symbols returned.
void MonopolyReelPlayerItem::StopSmallReelSpin() {
    _spinning = false;
    if (_ReelAnimator) _ReelAnimator->SetInteger("level", -1);
    DespawnObject();
    _StopSpinEvent.Invoke();
    if (MonopolyActionProxy::IsExist()) MonopolyActionProxy::Instance()->ActionDone();
}

void MonopolyReelPlayerItem::StopBigReelSpin() {
    _spinning = false;
    if (_ReelAnimator) _ReelAnimator->SetInteger("level", -1);
    DespawnObject();
    _StopSpinEvent.Invoke();
}

void MonopolyReelPlayerItem::StartSmallReelGroupSpin() {
    // The callback is handed to the map and may outlive this call, so it holds a Ref and tests it
    // before touching the animator.
    platform::Ref<MonopolyReelPlayerItem> self(this);
    auto next = [self] {
        if (self && self->_ReelAnimator) self->_ReelAnimator->SetTrigger("BonusEnd");
    };
    if (MonopolyMapUI::IsExist()) {
        MonopolyMapUI::Instance()->StartSmallReelGroupSpin(next);
    } else if (MonopolyActionProxy::IsExist()) {
        // With no map to run the group spin, the callback would not be called, so the turn is
        // ended here instead of being left waiting.
        MonopolyActionProxy::Instance()->ActionDone();
    }
}

void MonopolyReelPlayerItem::DespawnObject() {
    // The same slots serve small and big spins, so both symbol kinds are looked for. At most one
    // of each is returned per slot, which is enough as long as every spin is cleared before the
    // next one fills the slots.
    for (auto& slot : _ReelRoots) {
        if (auto* r = MonopolyReelsFind<MonopolyRewardObject>(slot.get())) PrefabPool::Despawn(r->sceneObject());
        if (auto* b = MonopolyReelsFind<MonopolyBigRewardItem>(slot.get())) PrefabPool::Despawn(b->sceneObject());
    }
    // the final slot holds a big reward symbol after a landmark's spin: it goes back as well
    if (auto* r = MonopolyReelsFind<MonopolyRewardObject>(_FinalRoot.get())) PrefabPool::Despawn(r->sceneObject());
    if (auto* b = MonopolyReelsFind<MonopolyBigRewardItem>(_FinalRoot.get())) PrefabPool::Despawn(b->sceneObject());
}
