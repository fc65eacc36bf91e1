/*
 * Holds the fish groups that each seat's lock aims at and turns button clicks, picker edits and
 * picks under the pointer into changes of those lists. Picker edits go to a seat's pending list;
 * ConfirmSelectItem copies it over the confirmed list, updates the player's IsLockTarget flag,
 * raises the on or off event and, for the own seat, sends a notification. A pick raises an event
 * with the fish id, while SetNewTargetBySelectMode writes a fish's group straight into the
 * confirmed list. The named lock state is a separate machine, and confirming or closing sends
 * whether it is in a lock state.
 */
#include "fish/seat/LockTargetManager.h"

#include <algorithm>
#include <cctype>

#include "fish/net/FishMachineProxy.h"
#include "fish/net/FishMachineSeatNumberConvert.h"
#include "fish/table/FishControl.h"
#include "fish/table/FishTableParameters.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/SystemProxy.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Camera.h"

namespace {

std::string LockTargetUpper(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold for non-ASCII bytes.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

int32_t LockTargetManager::OwnSeat() {
    return FishMachineProxy::IsExist() ? FishMachineProxy::Instance()->OwnerFortIndex() : 0;
}

void LockTargetManager::Start() {
    StartCoroutine(InitWhenSeated());
}

platform::Routine LockTargetManager::InitWhenSeated() {
    // The seat count and the own seat come from the proxy, so the lists wait until it exists and
    // reports at least one player.
    co_await platform::WaitUntil{
        [] { return FishMachineProxy::IsExist() && FishMachineProxy::Instance()->PlayerCount() > 0; }};
    Init();
}

void LockTargetManager::Init() {
    if (_isInit) return;
    _isInit = true;
    int32_t seats = FishMachineProxy::IsExist() ? FishMachineProxy::Instance()->PlayerMaxCount() : 4;
    for (int32_t seat = 0; seat < seats; ++seat) {
        // try_emplace leaves a list that is already there untouched, so groups added for a seat
        // before this point survive.
        _selectOrder.try_emplace(seat);
        _tmpSelectOrder.try_emplace(seat);
    }
}

std::vector<int32_t> LockTargetManager::GetSelectOrderList(int32_t seat) const {
    // An unknown seat yields an empty list rather than a new map entry, which keeps this usable
    // from const code. The result is a copy, so changing it does not change the seat's choice.
    auto it = _selectOrder.find(seat);
    return it == _selectOrder.end() ? std::vector<int32_t>{} : it->second;
}

std::vector<int32_t> LockTargetManager::GetTmpSelectOrderList(int32_t seat) const {
    auto it = _tmpSelectOrder.find(seat);
    return it == _tmpSelectOrder.end() ? std::vector<int32_t>{} : it->second;
}

std::vector<int32_t> LockTargetManager::SelectOrderList() const {
    return GetSelectOrderList(OwnSeat());
}

std::vector<int32_t> LockTargetManager::TmpSelectOrderList() const {
    return GetTmpSelectOrderList(OwnSeat());
}

void LockTargetManager::TmpSelectOrderList(const std::vector<int32_t>& list) {
    _tmpSelectOrder[OwnSeat()] = list;
}

// ---- state ----

void LockTargetManager::State(const std::string& value) {
    std::string name = LockTargetUpper(value);
    // Names are compared in upper case, so "unlock" and "UNLOCK" are one state. Entering the
    // current state again raises nothing; as the machine starts in UNLOCK, a first request for
    // UNLOCK ends here.
    if (name == _Current.State) return;
    auto next = std::find_if(_StateEvents.begin(), _StateEvents.end(),
                             [&](const StateEventPair& p) { return LockTargetUpper(p.State) == name; });
    if (next == _StateEvents.end()) return;  // a state without a pair leaves the current one
    // The initial state has index -1 and no pair, so the first change raises no exit event.
    if (_currentIndex >= 0) {
        StateEventPair& current = _StateEvents[static_cast<size_t>(_currentIndex)];
        (name == kUnlock ? current.OnExitToUnlock : current.OnExitToOtherLock).Invoke();
    }
    // Index and name are stored between the exit and enter events: exit handlers still read the
    // old state, enter handlers already read the new one.
    _currentIndex = static_cast<int32_t>(next - _StateEvents.begin());
    _Current.State = name;
    next->OnEnterThis.Invoke();
}

bool LockTargetManager::IsInLockStatus() const {
    return !_Current.State.empty() && LockTargetUpper(_Current.State) != kUnlock;
}

bool LockTargetManager::RefusedForIcons() {
    if (!FishMachineProxy::IsExist() || !FishMachineProxy::Instance()->IsPlayerHaveSpecIcon()) return false;
    std::string text = SystemProxy::IsExist() ? SystemProxy::Instance()->GetMultiLanguageData("fishgame0003") : "";
    // A missing text or window manager drops the toast but not the refusal.
    if (!text.empty() && WindowManager::IsExist()) WindowManager::Instance()->Prompt(text);
    return true;
}

void LockTargetManager::ClickBtnLock(const std::string& state) {
    if (RefusedForIcons()) return;
    CheckTmpSelectCount();
    State(state);
}

// ---- choosing ----

void LockTargetManager::ClickSelectItem(int32_t seat, int32_t group) {
    // Toggles a group while keeping click order, which is the priority. With [2, 5], clicking 2
    // gives [5], and clicking it again gives [5, 2], so it returns at the lowest priority.
    auto it = _tmpSelectOrder.find(seat);
    if (it == _tmpSelectOrder.end()) return;
    auto at = std::find(it->second.begin(), it->second.end(), group);
    if (at != it->second.end())
        it->second.erase(at);
    else
        it->second.push_back(group);
}

void LockTargetManager::AddSelectItem(int32_t seat, int32_t group) {
    // Appends without looking for duplicates; RemoveSelectItem takes out the first match, so a
    // group added twice must be removed twice.
    _tmpSelectOrder[seat].push_back(group);
    CheckTmpSelectCount();
}

void LockTargetManager::RemoveSelectItem(int32_t seat, int32_t group) {
    auto& list = _tmpSelectOrder[seat];
    if (auto at = std::find(list.begin(), list.end(), group); at != list.end()) list.erase(at);
    CheckTmpSelectCount();
}

void LockTargetManager::ClickCancelAllItems(int32_t seat) {
    _tmpSelectOrder[seat].clear();
    CheckTmpSelectCount();
}

void LockTargetManager::CheckTmpSelectCount() {
    _OnConfirmBtnEnable.Invoke(TmpSelectOrderList().empty());
}

void LockTargetManager::ConfirmSelectItem(int32_t seat) {
    // The confirmed list is replaced as a whole and the pending one is kept, so the next edit
    // starts from the last confirmed choice. An empty pending list therefore switches the seat's
    // lock off in the next step.
    _selectOrder[seat] = GetTmpSelectOrderList(seat);
    CheckCurrentTarget(seat);
    SyncPlayerLockTargetSwitch(seat, IsInLockStatus());
}

void LockTargetManager::CloseLockEvent(int32_t seat, bool needSwitchCannon) {
    // Drops the confirmed groups but not the pending ones.
    _selectOrder[seat].clear();
    // Without the switch, the player's IsLockTarget flag stays as it was and no off event is
    // raised, although the list is already empty.
    if (needSwitchCannon) CheckCurrentTarget(seat);
    SyncPlayerLockTargetSwitch(seat, IsInLockStatus());
}

void LockTargetManager::CheckCurrentTarget(int32_t seat) {
    FishMachinePlayerInfo* info =
        FishMachineProxy::IsExist() ? FishMachineProxy::Instance()->GetPlayInfoByIndex(seat) : nullptr;
    // Here the list is the source and the flag is derived from it. CheckCurrentTargetBySync goes
    // the other way: it raises the event from the stored flag and does not look at the list.
    bool on = !GetSelectOrderList(seat).empty();
    if (info) info->IsLockTarget = on;
    (on ? _OnLockTargetOnEvent : _OnLockTargetOffEvent).Invoke(seat);
}

void LockTargetManager::CheckCurrentTargetBySync(int32_t seat) {
    const FishMachinePlayerInfo* info =
        FishMachineProxy::IsExist() ? FishMachineProxy::Instance()->GetPlayInfoByIndex(seat) : nullptr;
    (info && info->IsLockTarget ? _OnLockTargetOnEvent : _OnLockTargetOffEvent).Invoke(seat);
}

void LockTargetManager::SyncPlayerLockTargetSwitch(int32_t seat, bool isLockMode) {
    // Calls for other seats end here, so callers can pass whichever seat they handled without
    // sending on another player's behalf.
    if (!FishMachineProxy::IsExist() || !SocketIOManager::IsExist() || seat != OwnSeat()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    const FishMachinePlayerInfo* own = proxy->GetPlayInfoByIndex(seat);
    const std::string& room = proxy->_FishMachineInfo().FishRoomId;
    SocketIOManager::Instance()->SendNotification(
        "lockTargetSwitch", room,
        platform::Json{{"tableId", room},
                       {"seatNumber", FishMachineSeatNumberConvert::GetFishMachineSeatNumberToServer(seat)},
                       {"nickname", own ? own->nickName : std::string()},
                       {"lockTargetSwitch", isLockMode}});
}

void LockTargetManager::SyncPlayerLockTargetSwitchOn(int32_t seat) {
    const FishMachinePlayerInfo* info =
        FishMachineProxy::IsExist() ? FishMachineProxy::Instance()->GetPlayInfoByIndex(seat) : nullptr;
    // Sends the player's IsLockTarget flag, where ConfirmSelectItem and CloseLockEvent send
    // whether the named state is a lock state.
    SyncPlayerLockTargetSwitch(seat, info && info->IsLockTarget);
}

bool LockTargetManager::PlayerLockTargetCheck(int32_t seat) const {
    // Before Init has run the answer is false, even if a group was already confirmed for the seat.
    return _isInit && !GetSelectOrderList(seat).empty();
}

const std::vector<LockTargetGroupData>* LockTargetManager::GetCurrentTargetGroup() const {
    return _targetGroupParameter ? _targetGroupParameter->GetGroupData(_targetGroupSelect) : nullptr;
}

const LockTargetGroupData* LockTargetManager::GetCurrentTargetGroup(int32_t group) const {
    const auto* groups = GetCurrentTargetGroup();
    // The group is an index into the selected group set. The negative test comes first because the
    // cast would turn -1 into a huge unsigned number.
    if (!groups || group < 0 || static_cast<size_t>(group) >= groups->size()) return nullptr;
    return &(*groups)[static_cast<size_t>(group)];
}

std::string LockTargetManager::GetTargetGroupSprite(int32_t group) const {
    const LockTargetGroupData* data = GetCurrentTargetGroup(group);
    return data ? data->_sprite : std::string();
}

void LockTargetManager::SelectLockTargetModeOn() {
    _isLockTargetSelectMode = true;
    // Forgetting the last fish lets the same one be picked again; otherwise
    // SetNewTargetBySelectMode would drop it as a repeat.
    _currentTargetFishID.clear();
    if (FishMachineProxy::IsExist())
        if (FishMachinePlayerInfo* own = FishMachineProxy::Instance()->OwnerPlayInfo()) own->IsLockTarget = true;
    _OnLockTargetOnEvent.Invoke(OwnSeat());
}

void LockTargetManager::SelectLockTargetModeOff() {
    _isLockTargetSelectMode = false;
    if (FishMachineProxy::IsExist())
        if (FishMachinePlayerInfo* own = FishMachineProxy::Instance()->OwnerPlayInfo()) own->IsLockTarget = false;
    _OnLockTargetOffEvent.Invoke(OwnSeat());
}

bool LockTargetManager::CheckSelectModeLockTarget(platform::Camera* cam) {
    if (!_isLockTargetSelectMode && !_isLockTargetHandUpSelectMode) return false;
    return GetObjectColliderByRaycast2D(cam);
}

bool LockTargetManager::GetObjectColliderByRaycast2D(platform::Camera* cam) {
    if (!cam) return false;
    platform::Vector3 world = cam->ScreenToWorldPoint(platform::Input::mousePosition());
    platform::Collider2D* hit = platform::Physics2D::OverlapPoint({world.x, world.y});
    if (!hit) return false;
    FishControl* fish = hit->GetComponent<FishControl>();
    // The collider may sit on a part instead of the body, in which case the part leads to its
    // fish.
    if (!fish)
        if (auto* part = hit->GetComponent<FishPart>()) fish = part->Control();
    if (!fish) return false;
    // Only the event is raised here; the seat's lists are not changed by this method itself.
    _OnFishLockTarget.Invoke(OwnSeat(), fish->FishID());
    return true;
}

void LockTargetManager::SetNewTargetBySelectMode(int32_t seat, const std::string& fishId) {
    // A repeated pick of the same fish stops here, before it can change the list or send another
    // notification.
    if (fishId == _currentTargetFishID || !FishMachineProxy::IsExist()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    if (proxy->IsPlayerHaveSpecIcon()) return;
    // The id is stored before the group is looked up, so a fish without a group also counts as the
    // last pick.
    _currentTargetFishID = fishId;
    FishData* fish = proxy->GetFishDataByFishID(fishId);
    int32_t group =
        fish && _targetGroupParameter ? _targetGroupParameter->GetGroupId(_targetGroupSelect, fish->type) : -1;
    if (group < 0) return;  // an unknown fish, or one of no group
    auto& list = _selectOrder[seat];
    // Select mode keeps exactly one group: the new one replaces the whole confirmed list.
    if (_isLockTargetSelectMode) {
        list.clear();
        _OnAimFishDataSet.Invoke(seat, fish);
        list.push_back(group);
        SyncPlayerLockTargetSwitch(seat, IsInLockStatus());
        _OnSelectData.Invoke(seat, group);
        return;
    }
    _OnAimFishDataSet.Invoke(seat, fish);
    // Outside select mode the pick takes the front place and the rest of the list stays behind it.
    // With [4, 7] and count 0, group 2 gives [2, 4, 7] and count 1; a following group 5 first
    // removes the 2, giving [5, 4, 7] and count 1 again. The count thus tells whether the front
    // entry is an earlier pick or a confirmed group that must stay.
    if (_hangupLockTargetCount > 0 && !list.empty()) {
        list.erase(list.begin());
        --_hangupLockTargetCount;
    }
    list.insert(list.begin(), group);
    ++_hangupLockTargetCount;
    if (FishMachinePlayerInfo* own = proxy->OwnerPlayInfo()) own->IsLockTarget = true;
    SyncPlayerLockTargetSwitch(seat, IsInLockStatus());
}
