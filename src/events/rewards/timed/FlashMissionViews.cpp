/*
 * Turns mission data into pooled scene objects and events for the lobby icon and the panel. The
 * entrance controller keeps its own copy of the missions beside the count-down items it made for
 * them, and calls SetIconState when that copy changes so that the icon follows. The panel's
 * content makes a row per mission, and a row publishes its fields through events and passes taps
 * on. Items and rows come from GameObjectPool and go back to it, so one component can be
 * initialized again for another mission.
 */
#include "events/rewards/timed/FlashMissionViews.h"

#include <algorithm>

#include "foundation/effects/GameObjectPool.h"
#include "platform/app/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

namespace {

template <class T>
T* FlashMissionTake(const char* name, platform::Transform* under) {
    // Gives null when there is no pool or the pool hands out nothing. Callers test for it and go
    // on without a visual for that mission.
    if (!GameObjectPool::IsExist()) return nullptr;
    platform::SceneObject* made = GameObjectPool::Instance()->GetGameObject(name, under, under);
    if (!made) return nullptr;
    made->SetActive(true);
    return made->GetComponent<T>();
}

void FlashMissionGiveBack(platform::SceneObject* o) {
    if (!o) return;
    if (GameObjectPool::IsExist()) {
        GameObjectPool::Instance()->DesGameObject(o, 0);
    } else {
        // Without a pool there is nowhere to return the object to, so it is destroyed rather than
        // left in the scene.
        platform::Object::Destroy(o);
    }
}

}  // namespace

// ---- a count-down item ----

void FlashMissionCountDownObject::Initialize(const FlashMissionEntranceData& data) {
    // Stored before the event, so a listener that calls RemoveMission at once already sends the
    // new id.
    _data = data;
    _OnCountDownEvent.Invoke(data.remaining);
}

void FlashMissionCountDownObject::Despawn() {
    FlashMissionGiveBack(sceneObject());
}

// ---- the entrance icon ----

void FlashMissionEntranceCtrl::SetIconState() {
    const auto& list = _status.listFlashMissionInfo;
    if (list.empty()) {
        // An empty list raises the close event alone: no count and no collect mark go out.
        _OnCloseEvent.Invoke();
        return;
    }
    _OnMissionCountEvent.Invoke(std::to_string(list.size()));
    _OnMissionCollectEvent.Invoke(
        std::any_of(list.begin(), list.end(), [](const FlashMissionEntranceData& e) { return e.status == "collect"; }));
    _OnShowEvent.Invoke();
}

void FlashMissionEntranceCtrl::CreateItem(const FlashMissionEntranceData& data) {
    auto* item = FlashMissionTake<FlashMissionCountDownObject>(kCountDownTemplate, transform());
    if (!item) return;
    item->Initialize(data);
    platform::Ref<FlashMissionEntranceCtrl> self = this;
    // A pooled item may still carry the listener of its earlier use, and one removal would then be
    // reported several times. Other listeners on this event are dropped too, so they must be added
    // after this point.
    item->_OnRemoveMissionEvent.RemoveAllListeners();
    item->_OnRemoveMissionEvent.AddListener([self](const std::string& id) {
        if (self) self->RemoveMission(id);
    });
    _items.emplace_back(item);
}

void FlashMissionEntranceCtrl::Initialize(const FlashMissionEntranceStatus& status) {
    _status = status;
    // The items of the previous status go back first; otherwise a second entrance answer would add
    // its count-downs to the old ones.
    for (auto& item : _items)
        if (item) item->Despawn();
    _items.clear();
    SetIconState();
    for (const auto& e : _status.listFlashMissionInfo) CreateItem(e);
}

void FlashMissionEntranceCtrl::ProcessRealTimeFlashMissionEvent(const FlashMissionRealTimeData& rtData) {
    if (rtData.action == "newFlash") {
        AddNewMission(rtData.flashMissionEntranceData);
    } else if (rtData.action == "finFlash") {
        UpdateMission(rtData.flashMissionEntranceData.id);
    }
}

void FlashMissionEntranceCtrl::AddNewMission(const FlashMissionEntranceData& data) {
    _status.listFlashMissionInfo.push_back(data);
    CreateItem(data);
    SetIconState();
}

void FlashMissionEntranceCtrl::UpdateMission(const std::string& id) {
    for (auto& e : _status.listFlashMissionInfo) {
        if (e.id != id) continue;
        e.status = "collect";
        SetIconState();
        return;
    }
}

// Removes the data alone: the count-down item stays in _items until
// RemoveMissionAndCountDownObject or the next Initialize. An unknown id raises no event.
void FlashMissionEntranceCtrl::RemoveMission(const std::string& id) {
    auto& list = _status.listFlashMissionInfo;
    auto it = std::find_if(list.begin(), list.end(), [&](const FlashMissionEntranceData& e) { return e.id == id; });
    if (it == list.end()) return;
    list.erase(it);
    SetIconState();
}

void FlashMissionEntranceCtrl::RemoveMissionAndCountDownObject(const std::string& id) {
    auto it = std::find_if(_items.begin(), _items.end(),
                           [&](const platform::Ref<FlashMissionCountDownObject>& i) { return i && i->_data.id == id; });
    if (it != _items.end()) {
        (*it)->Despawn();
        _items.erase(it);
    }
    // Runs even when no item was found, because CreateItem may have got nothing from the pool
    // while the mission was still counted.
    RemoveMission(id);
}

// ---- a row ----

void FlashMissionObjectInfo::Initialize(const FlashMissionInfoData& data) {
    _data = data;
    _OnInitEvent.Invoke();
    const bool normal = data.type == "normal", special = data.type == "special";
    if (normal || special) {
        const eMissionType want = normal ? eMissionType::eNormal : eMissionType::eSpecial;
        // _layout is an index into _layouts, not the enum value: with the special layout first and
        // the normal one second, a "normal" mission gives 1. If several entries match, the last
        // one wins.
        for (size_t i = 0; i < _layouts.size(); ++i)
            if (_layouts[i].State == want) _layout = static_cast<int32_t>(i);
    }
    if (_layout >= 0 && _layout < static_cast<int32_t>(_layouts.size())) _layouts[_layout].OnLayout.Invoke();
    _OnRedirectEvent.Invoke(!data.redirect.empty());
    _OnShowCollentEvent.Invoke(data.status == "collect");
    _OnTimerEvent.Invoke(data.remaining);
    _OnBarFlagEvent.Invoke(data.barFlag);
    _OnBodyEvent.Invoke(data.body);
    _OnCurConditionEvent.Invoke(data.ownBar);
    _OnMaxConditionEvent.Invoke(data.finishBar);
    // The casts keep the fraction, since 25 / 100 in integers would be 0 and not 0.25. A goal of 0
    // gives an empty bar instead of a division by zero. The result is not clamped: 120 of 100
    // sends 1.2.
    _OnProgressFillEvent.Invoke(
        data.finishBar != 0 ? static_cast<float>(data.ownBar) / static_cast<float>(data.finishBar) : 0.0f);
    _OnRewardEvent.Invoke(data.collectRewardData);
}

void FlashMissionObjectInfo::GoTo() {
    if (_data.redirectType == "path") {
        _OnGoToEvent.Invoke(_data.redirect);
    } else if (_data.redirectType == "url" && platform::Application::IsWebAddress(_data.redirect)) {
        platform::Application::OpenURL(_data.redirect);
    }
}

void FlashMissionObjectInfo::Despawn() {
    FlashMissionGiveBack(sceneObject());
}

// ---- the panel ----

void FlashMissionContent::Initialize(const FlashMissionListData& list) {
    _list = list;
    _OnNoMissionTipEvent.Invoke(list.listFlashMissionInfoData.empty());
    for (const auto& m : list.listFlashMissionInfoData) {
        auto* row = FlashMissionTake<FlashMissionObjectInfo>(kRowTemplate, transform());
        if (!row) continue;
        row->sceneObject()->setName(m.id);
        // Raised before Initialize, so that listeners bound here also hear the row's first events.
        _OnRowMade.Invoke(row);
        row->Initialize(m);
    }
}

// Touches the stored list only; the row stays, and the tip changes when CheckMissionCount is
// called next.
void FlashMissionContent::RemoveMissionData(const std::string& id) {
    auto& l = _list.listFlashMissionInfoData;
    auto it = std::find_if(l.begin(), l.end(), [&](const FlashMissionInfoData& m) { return m.id == id; });
    if (it != l.end()) l.erase(it);
}

void FlashMissionContent::Despawn() {
    for (auto* row : sceneObject()->GetComponentsInChildren<FlashMissionObjectInfo>(true)) row->Despawn();
}

void FlashMissionLayout::Open(const FlashMissionListData& list) {
    _list = list;
    _OnShowEvent.Invoke();
    _OnFlashMissionListDataEvent.Invoke(list);
}
