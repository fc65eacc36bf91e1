/*
 * Turns clicks on the rows into a pending order of fish groups held by LockTargetManager, and
 * redraws the order numbers from that list instead of counting clicks itself. Confirming makes the
 * pending order the seat's confirmed one, reports whether the seat now locks and stores the groups
 * on the device. InitFromServer later feeds the stored groups back through the same confirm step.
 * The rows are built once, and are matched to groups by their index, not by their place in the
 * list.
 */
#include "fish/seat/LockSelectControl.h"

#include <algorithm>
#include <charconv>

#include "fish/net/FishMachineProxy.h"
#include "fish/seat/LockTargetManager.h"
#include "fish/seat/PlayersGroupControl.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/SystemProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/ui/Toggle.h"

// ---- a row ----

bool LockSelectItem::IsOn() const {
    return _toggle && _toggle->isOn();
}

void LockSelectItem::ResetAlreadySelected() {
    if (_toggle) _toggle->setIsOn(true);
}

void LockSelectItem::DoEffect() {
    if (_toggle) _toggle->setIsOn(true);
    _OnClickEvent.Invoke(_index);
}

void LockSelectItem::CancelEffect() {
    if (_toggle) _toggle->setIsOn(false);
    _OnCancelEffectEvent.Invoke();
}

// ---- the panel ----

int32_t LockSelectControl::OwnSeat() {
    return FishMachineProxy::IsExist() ? FishMachineProxy::Instance()->OwnerFortIndex() : 0;
}

void LockSelectControl::ClearAim(int32_t seat) {
    if (_PlayersGroupControl) _PlayersGroupControl->SetSelectModeCurrentFishData(seat, nullptr);
}

void LockSelectControl::Init() {
    // Without the manager the method leaves _isInit false, so opening the panel later tries again;
    // once the flag is set, further calls do nothing.
    if (_isInit || !LockTargetManager::IsExist()) return;
    _isInit = true;
    const auto* groups = LockTargetManager::Instance()->GetCurrentTargetGroup();
    _groupData = groups ? *groups : std::vector<LockTargetGroupData>{};
    for (auto& row : _LockSelectItemList)
        if (row && GameObjectPool::IsExist()) GameObjectPool::Instance()->DesGameObject(row->sceneObject(), 0);
    _LockSelectItemList.clear();
    if (!GameObjectPool::IsExist()) return;
    bool tolvaria =
        FishMachineProxy::IsExist() && FishMachineProxy::Instance()->_fishPlatformType == FishPlatformType::TOLVARIA;
    for (size_t i = 0; i < _groupData.size(); ++i) {
        platform::SceneObject* object =
            GameObjectPool::Instance()->GetGameObject(_prefabName, _root.get(), _root.get());
        LockSelectItem* row = object ? object->GetComponent<LockSelectItem>() : nullptr;
        // A skipped row leaves a gap: the next row still takes its group's number i, so a position
        // in _LockSelectItemList may differ from Index().
        if (!row) continue;
        const LockTargetGroupData& group = _groupData[i];
        object->setName("Row" + std::to_string(i));
        row->Init(static_cast<int32_t>(i));
        row->SetSprite(group._sprite);
        // On this one platform type the group's text is used as a key into the language data;
        // elsewhere it is shown as it stands.
        showInfo = tolvaria && SystemProxy::IsExist()
                       ? SystemProxy::Instance()->GetMultiLanguageData(group._lockFishInfo)
                       : group._lockFishInfo;
        row->SetInfo(showInfo);
        row->_orderIndex = group._lockOrder;
        _LockSelectItemList.emplace_back(row);
    }
}

void LockSelectControl::OpenSelectGroupPanel() {
    _OpenSelectGroupPanelEvent.Invoke();
    Init();
    if (!LockTargetManager::IsExist()) return;
    std::vector<int32_t> confirmed = LockTargetManager::Instance()->SelectOrderList();
    for (auto& row : _LockSelectItemList)
        if (row && std::find(confirmed.begin(), confirmed.end(), row->Index()) != confirmed.end())
            row->ResetAlreadySelected();
}

void LockSelectControl::ClickSelectItem(int32_t group) {
    if (LockTargetManager::IsExist()) LockTargetManager::Instance()->ClickSelectItem(OwnSeat(), group);
    ResetOrderNumber();
}

void LockSelectControl::ResetOrderNumber() {
    if (!LockTargetManager::IsExist()) return;
    std::vector<int32_t> pending = LockTargetManager::Instance()->TmpSelectOrderList();
    // All numbers are blanked first, so a row that has left the pending order does not keep its
    // old one.
    for (auto& row : _LockSelectItemList)
        if (row) row->SetOrderNumberSprite("");
    // Also guards the modulo below against a division by zero. With three images, pending
    // positions 0 to 3 show images 0, 1, 2 and 0 again.
    if (_SpirteList.empty()) return;
    for (size_t p = 0; p < pending.size(); ++p)
        for (auto& row : _LockSelectItemList)
            if (row && row->Index() == pending[p]) row->SetOrderNumberSprite(_SpirteList[p % _SpirteList.size()]);
}

void LockSelectControl::ClickSelectAllItems() {
    // The loop below appends without looking for duplicates, so the earlier choice has to be
    // cancelled before it runs.
    ClickCancelAllItems();
    if (!LockTargetManager::IsExist()) return;
    LockTargetManager* manager = LockTargetManager::Instance();
    const int32_t seat = OwnSeat();
    for (auto& row : _LockSelectItemList) {
        if (!row) continue;
        manager->_tmpSelectOrder[seat].push_back(row->Index());
        if (row->_toggle) row->_toggle->setIsOn(true);
        row->_OnClickEvent.Invoke(row->Index());
    }
    if (_isParameterOrder) {
        std::vector<LockSelectItem*> rows;
        for (auto& row : _LockSelectItemList)
            if (row) rows.push_back(row.get());
        // A lower OrderIndex comes first, and the stable sort keeps list order among equals: rows
        // 0, 1, 2 with order values 2, 1, 1 give the pending order 1, 2, 0.
        std::stable_sort(rows.begin(), rows.end(), [](const LockSelectItem* a, const LockSelectItem* b) {
            return a->OrderIndex() < b->OrderIndex();
        });
        std::vector<int32_t> ordered;
        for (const LockSelectItem* row : rows) ordered.push_back(row->Index());
        manager->TmpSelectOrderList(ordered);
    }
    // Runs once the order is final; the numbers are drawn after it, so they show the list as the
    // check leaves it.
    manager->CheckTmpSelectCount();
    ResetOrderNumber();
}

void LockSelectControl::ClickCancelAllItems() {
    for (auto& row : _LockSelectItemList)
        if (row) row->CancelEffect();
    if (LockTargetManager::IsExist()) LockTargetManager::Instance()->ClickCancelAllItems(OwnSeat());
    ResetOrderNumber();
}

void LockSelectControl::AddSelectItem(int32_t group) {
    if (LockTargetManager::IsExist()) LockTargetManager::Instance()->AddSelectItem(OwnSeat(), group);
}

void LockSelectControl::RemoveSelectItem(int32_t group) {
    if (LockTargetManager::IsExist()) LockTargetManager::Instance()->RemoveSelectItem(OwnSeat(), group);
}

void LockSelectControl::ClickConfirm() {
    // A refusal returns before anything is touched: the aim, the confirmed list and the stored
    // groups stay as they were.
    if (!LockTargetManager::IsExist() || LockTargetManager::RefusedForIcons()) return;
    const int32_t seat = OwnSeat();
    ClearAim(seat);
    LockTargetManager* manager = LockTargetManager::Instance();
    manager->ConfirmSelectItem(seat);
    // Read back after confirming, since an empty choice counts as not locking: it raises the off
    // event, reports false and deletes the stored groups. The start event below is raised in both
    // cases.
    bool locked = !manager->GetSelectOrderList(seat).empty();
    (locked ? _LockSelectOn : _LockSelectOff).Invoke();
    if (FishMachineProxy::IsExist()) FishMachineProxy::Instance()->SyncLockTargetToServer(seat, locked);
    SaveOwnOrder(manager->GetSelectOrderList(seat));
    _StartLockEvent.Invoke();
}

void LockSelectControl::CloseLockEvent(bool needSwitchCannon) {
    const int32_t seat = OwnSeat();
    ClearAim(seat);
    if (LockTargetManager::IsExist()) LockTargetManager::Instance()->CloseLockEvent(seat, needSwitchCannon);
    _LockSelectOff.Invoke();
    if (FishMachineProxy::IsExist()) FishMachineProxy::Instance()->SyncLockTargetToServer(seat, false);
    // An empty list deletes the stored key, so a later InitFromServer does not bring the closed
    // lock back.
    SaveOwnOrder({});
}

void LockSelectControl::InitFromServer(int32_t seat) {
    ClearAim(seat);
    if (!LockTargetManager::IsExist()) return;
    // The table knows only that the own seat locks: its groups come back from what this device kept.
    if (seat == OwnSeat() && LockTargetManager::Instance()->TmpSelectOrderList().empty())
        LockTargetManager::Instance()->TmpSelectOrderList(SavedOwnOrder());
    // Confirming works from the pending order, so the stored groups must be filled in before this
    // call. They are used only for the own seat and only when nothing is pending; a choice already
    // being made is kept. Unlike ClickConfirm, this path neither reports to the server nor saves.
    LockTargetManager::Instance()->ConfirmSelectItem(seat);
    (LockTargetManager::Instance()->GetSelectOrderList(seat).empty() ? _LockSelectOff : _LockSelectOn).Invoke();
    _StartLockEvent.Invoke();
}

// Switches the rows off only; unlike ClickCancelAllItems it leaves the manager's pending order and
// the drawn numbers alone.
void LockSelectControl::ClickCancel() {
    for (auto& row : _LockSelectItemList)
        if (row) row->CancelEffect();
}

// ---- the own seat's groups kept on the device ----

std::string LockSelectControl::SavedOrderKey() const {
    // An empty key tells both the save and the load to do nothing. Otherwise the room id keeps
    // tables apart: base "k" and room "7" give "k_7".
    if (_savedOrderKey.empty() || !FishMachineProxy::IsExist()) return {};
    return _savedOrderKey + "_" + FishMachineProxy::Instance()->_FishMachineInfo().FishRoomId;
}

void LockSelectControl::SaveOwnOrder(const std::vector<int32_t>& groups) const {
    const std::string key = SavedOrderKey();
    if (key.empty()) return;
    if (groups.empty()) {
        platform::PlayerPrefs::DeleteKey(key);
        return;
    }
    std::string text;
    // The comma goes in front of every entry but the first, and the order is kept because it is
    // the priority: groups 3, 0, 2 become "3,0,2".
    for (int32_t g : groups) text += (text.empty() ? "" : ",") + std::to_string(g);
    platform::PlayerPrefs::SetString(key, text);
    platform::PlayerPrefs::Save();
}

std::vector<int32_t> LockSelectControl::SavedOwnOrder() const {
    std::vector<int32_t> groups;
    const std::string key = SavedOrderKey();
    if (key.empty() || !LockTargetManager::IsExist()) return groups;
    const std::vector<LockTargetGroupData>* known = LockTargetManager::Instance()->GetCurrentTargetGroup();
    const size_t count = known ? known->size() : 0;
    // A stored entry that is no group of the table's list (an edited or older store) is left out.
    const std::string text = platform::PlayerPrefs::GetString(key);
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find(',', at);
        if (end == std::string::npos) end = text.size();
        int32_t g = -1;
        auto [ptr, ec] = std::from_chars(text.data() + at, text.data() + end, g);
        // An entry counts only if the whole piece is a number, so "3a" and an empty piece drop
        // out. With five known groups, "2,x,2,9" yields just 2: "x" does not parse, the second 2
        // is a duplicate and 9 is out of range. If the table's list is not available, count is 0
        // and nothing is restored.
        if (ec == std::errc() && ptr == text.data() + end && g >= 0 && static_cast<size_t>(g) < count &&
            std::find(groups.begin(), groups.end(), g) == groups.end())
            groups.push_back(g);
        // After the last piece this steps past the end of the text, which ends the loop.
        at = end + 1;
    }
    return groups;
}
