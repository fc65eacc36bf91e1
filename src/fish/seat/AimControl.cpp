/*
 * Runs one seat's lock-on aim. Each frame AimStep clears an empty seat, lets another seat's marker
 * follow the fish id held for it, or, for the own seat, handles the hang-up target, a switched-off
 * lock or the ordinary lock. Targets are held as ids and resolved through FishMachineProxy on use.
 * The own seat writes what it shows into _lockSyncFishData, and Relay sends that when it differs
 * from _lockOriginFishData. _currentGroupIndex is a position in the seat's ordered group list, not
 * a group number; -1 means none is chosen.
 */
#include "fish/seat/AimControl.h"

#include "fish/net/FishMachineProxy.h"
#include "fish/net/FishMachineSeatNumberConvert.h"
#include "fish/seat/CannonControl.h"
#include "fish/seat/FortShoot.h"
#include "fish/seat/LockTargetManager.h"
#include "fish/table/FishControl.h"
#include "fish/table/FishTableParameters.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/JsonValueCheck.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Camera.h"

using J = JsonValueCheck;

void AimControl::Start() {
    if (!cam) cam = platform::Ref<platform::Camera>(GetComponent<platform::Camera>());
    _OnAimEvent.Invoke(this);
}

int32_t AimControl::SeatIndex() const {
    return _fortShoot ? _fortShoot->_seatIndex : -1;
}

bool AimControl::IsOwn() const {
    return FishMachineProxy::IsExist() && SeatIndex() == FishMachineProxy::Instance()->OwnerFortIndex();
}

bool AimControl::IsLockTargetOn() const {
    return LockTargetManager::IsExist() && LockTargetManager::Instance()->IsInLockStatus();
}

// Resolves the id anew on each call instead of holding a pointer; null when no id is held or the
// proxy is gone.
FishData* AimControl::CurrentLcokFishData() const {
    return _fishId.empty() || !FishMachineProxy::IsExist() ? nullptr
                                                           : FishMachineProxy::Instance()->GetFishDataByFishID(_fishId);
}

void AimControl::CurrentLcokFishData(const FishData* fish) {
    _fishId = fish ? fish->id : std::string();
}

FishData* AimControl::ManualHangUpLcokFishData() const {
    return _manualHangUpFishId.empty() || !FishMachineProxy::IsExist()
               ? nullptr
               : FishMachineProxy::Instance()->GetFishDataByFishID(_manualHangUpFishId);
}

void AimControl::ManualHangUpLcokFishData(const FishData* fish) {
    _manualHangUpFishId = fish ? fish->id : std::string();
}

std::vector<int32_t> AimControl::Groups() const {
    return LockTargetManager::IsExist() ? LockTargetManager::Instance()->GetSelectOrderList(SeatIndex())
                                        : std::vector<int32_t>{};
}

// A fish is gone when its data or control is missing, when it is out of view, or when either
// reports a dead status. A false result therefore lets the caller use _fishControl unchecked.
bool AimControl::IsGone(const FishData* fish) const {
    if (!fish || !fish->_fishControl) return true;
    return !fish->_fishControl->IsVisible() || FishControl::IsStatusDead(fish->status) ||
           fish->_fishControl->IsStatusDead();
}

// ---- choosing ----

FishData* AimControl::GetCurrentTargetData(int32_t groupIndex) const {
    if (!_targetGroupParameter || !FishMachineProxy::IsExist()) return nullptr;
    TargetTypeParameter::FishTypes types = _targetGroupParameter->GetFishType(_targetGroupSelect, groupIndex);
    if (!types || types->empty()) return nullptr;
    // Only a group's first fish type is chosen by priority; tap choices match every type of a group.
    return FishMachineProxy::Instance()->GetVisibleFishData(types->front());
}

// Unlike the overload by group index, this tries the group's types in their listed order and
// returns the first visible fish.
FishData* AimControl::GetCurrentTargetData(const std::string& lockType) const {
    if (!_targetGroupParameter || !FishMachineProxy::IsExist()) return nullptr;
    TargetTypeParameter::FishTypes types = _targetGroupParameter->GetFishType(_targetGroupSelect, lockType);
    if (!types) return nullptr;
    for (const std::string& type : *types)
        if (FishData* fish = FishMachineProxy::Instance()->GetVisibleFishData(type)) return fish;
    return nullptr;
}

platform::Transform* AimControl::GetCurrentTarget(const std::string& lockType) const {
    FishData* fish = GetCurrentTargetData(lockType);
    return fish && fish->_fishControl ? fish->_fishControl->transform() : nullptr;
}

// Walks the groups in priority order and records the position of the hit. With groups {4, 2} and
// no visible fish for group 4, a fish of group 2 sets the index to 1. Without a hit the index
// keeps its value.
FishData* AimControl::FindNewTarget() {
    std::vector<int32_t> groups = Groups();
    for (size_t p = 0; p < groups.size(); ++p)
        if (FishData* fish = GetCurrentTargetData(groups[p])) {
            _currentGroupIndex = _lockSyncFishData.currentGroupIndex = static_cast<int32_t>(p);
            SetTargetSprite();
            return fish;
        }
    return nullptr;
}

// Looks just at positions ahead of the current one: index 2 checks positions 0 and 1, while 0 or
// -1 checks nothing. A hit lowers the index, so the next frame searches a shorter range.
FishData* AimControl::DetectOrderTarget() {
    std::vector<int32_t> groups = Groups();
    for (int32_t p = 0; p < _currentGroupIndex && static_cast<size_t>(p) < groups.size(); ++p) {
        FishData* fish = GetCurrentTargetData(groups[static_cast<size_t>(p)]);
        // The last target is passed over, so a fish that also matches a higher group does not
        // count as a move up.
        if (!fish || fish->id == _tempFishID) continue;
        _currentGroupIndex = _lockSyncFishData.currentGroupIndex = p;
        SetTargetSprite();
        _tempFishID = fish->id;
        return fish;
    }
    return nullptr;
}

void AimControl::SetTargetSprite() {
    if (!IsLockTargetOn() || !_fortShoot || !_fortShoot->CurCannonControl()) return;
    std::vector<int32_t> groups = Groups();
    if (groups.empty()) {
        _fortShoot->CurCannonControl()->ResetCannon();
        return;
    }
    // Before a group is chosen, the first one stands in. An index past the end of a list that has
    // become shorter leaves the sprite as it is.
    int32_t p = _currentGroupIndex == -1 ? 0 : _currentGroupIndex;
    if (p >= 0 && static_cast<size_t>(p) < groups.size()) ShowAimGroupData(groups[static_cast<size_t>(p)]);
}

void AimControl::ShowAimGroupData(int32_t group) {
    if (!_fortShoot || !_fortShoot->CurCannonControl() || !LockTargetManager::IsExist()) return;
    _fortShoot->CurCannonControl()->SetLockTargetSprite(LockTargetManager::Instance()->GetTargetGroupSprite(group));
}

// ---- the marker ----

void AimControl::ShowMarkerOn(const FishData& fish, int32_t part) {
    if (!_Aim || !fish._fishControl) return;
    if (platform::Transform* at = fish._fishControl->GetAimTargetPart(part))
        _Aim->transform()->setPosition(at->position());
    _Aim->SetActive(true);
}

void AimControl::HideMarker() {
    if (_Aim) _Aim->SetActive(false);
}

void AimControl::AimStep() {
    if (!FishMachineProxy::IsExist()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    const FishMachinePlayerInfo* info = proxy->GetPlayInfoByIndex(SeatIndex());
    if (proxy->PlayerCount() < 1 || !info) return;
    // A seat without a nickname counts as empty. The id goes too, so an old target does not
    // reappear when a player sits down.
    if (info->nickName.empty()) {
        _fishId.clear();
        HideMarker();
        return;
    }
    if (!IsOwn()) {
        FishData* fish = CurrentLcokFishData();
        if (fish && fish->_fishControl)
            ShowMarkerOn(*fish, _lockTargetFishPartIndex);
        else
            HideMarker();
        return;
    }
    LockTargetManager* manager = LockTargetManager::IsExist() ? LockTargetManager::Instance() : nullptr;
    bool normal = _fortShoot && _fortShoot->IsNormalCurrentCannonType();
    FishData* hangUp = ManualHangUpLcokFishData();
    // The hang-up target goes ahead of the ordinary lock and does not depend on IsLockTargetOn;
    // both need a normal cannon.
    if (manager && manager->IsLockTargetHandUpSelectMode() && !_manualHangUpFishId.empty() && normal) {
        if (IsGone(hangUp)) {
            auto& list = manager->_selectOrder[SeatIndex()];
            // The front entry goes with the lost target. The check is needed because erasing from
            // an empty list is undefined.
            if (!list.empty()) list.erase(list.begin());
            manager->HangupLockTargetCount(manager->HangupLockTargetCount() - 1);
            _manualHangUpFishId.clear();
        } else {
            int32_t part = hangUp->_fishControl->GetAimTargetPartIndex();
            ShowMarkerOn(*hangUp, part);
            _currentGroupIndex = 0;
            _lockSyncFishData.lockTargetFishId = hangUp->id;
            _lockSyncFishData.isLockShow = true;
            _lockSyncFishData.lockFishPart = part;
        }
        Relay();
        return;
    }
    if (!IsLockTargetOn() || !normal) {
        // An active marker tells that something was still shown, so the reset is sent once; after
        // HideMarker, later frames just keep the index at -1.
        if (_Aim && _Aim->activeSelf()) {
            _currentGroupIndex = -1;
            SetTargetSprite();
            _fishId.clear();
            HideMarker();
            _lockSyncFishData = FishLockSyncData{};
            SyncPlayerAimTargetData();
            _lockOriginFishData.SetData(_lockSyncFishData);
        }
        _currentGroupIndex = -1;
        return;
    }
    FishData* target = CurrentLcokFishData();
    // A living target is kept; the full search runs when it is gone. DetectOrderTarget comes
    // second because it needs the position that search has set. With a target at position 1, a
    // fish appearing for position 0 replaces it in the same frame.
    if (IsGone(target)) target = FindNewTarget();
    if (FishData* better = DetectOrderTarget()) target = better;
    if (target && target->_fishControl) {
        _fishId = target->id;
        int32_t part = target->_fishControl->GetAimTargetPartIndex();
        ShowMarkerOn(*target, part);
        _lockSyncFishData.lockTargetFishId = target->id;
        _lockSyncFishData.isLockShow = true;
        _lockSyncFishData.lockFishPart = part;
        _tempFishID = target->id;
    } else {
        _fishId.clear();
        HideMarker();
        // With no fish found and the index at -1 or 0, the first group's sprite is set again each
        // frame, not just on a change.
        if (_currentGroupIndex < 1 && !Groups().empty()) SetTargetSprite();
        _lockSyncFishData.lockTargetFishId.clear();
        _lockSyncFishData.isLockShow = false;
        _lockSyncFishData.lockFishPart = 0;
    }
    Relay();
}

void AimControl::Relay() {
    // The comparison covers the show flag, part and fish id but not the group index, so a new
    // index alone sends nothing. Copying the data after sending keeps the following equal frames
    // silent.
    if (!_lockSyncFishData.IsDataChange(_lockOriginFishData)) return;
    SetTargetSprite();
    SyncPlayerAimTargetData();
    _lockOriginFishData.SetData(_lockSyncFishData);
}

// ---- relays ----

void AimControl::SyncPlayerAimTargetData() {
    // IsOwn is true just when the proxy exists, which is why its instance is used below without
    // another check.
    if (!IsOwn() || !SocketIOManager::IsExist()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    const FishMachinePlayerInfo* own = proxy->GetPlayInfoByIndex(SeatIndex());
    const std::string& room = proxy->_FishMachineInfo().FishRoomId;
    SocketIOManager::Instance()->SendNotification(
        "lockTargetAimData", room,
        platform::Json{{"tableId", room},
                       {"seatNumber", FishMachineSeatNumberConvert::GetFishMachineSeatNumberToServer(SeatIndex())},
                       {"nickname", own ? own->nickName : std::string()},
                       {"lockTargetFishId", _lockSyncFishData.lockTargetFishId},
                       {"lockTargetFishPartIndex", _lockSyncFishData.lockFishPart},
                       {"lockTargetShow", _lockSyncFishData.isLockShow},
                       {"lockTargetGroupId", _lockSyncFishData.currentGroupIndex}});
}

// Sends at once without comparing, and writes "-1" for no fish where AimStep leaves the id empty.
// _lockOriginFishData is not updated, so Relay goes on comparing with the older state.
void AimControl::SyncPlayerAimTarget(int32_t partIndex, bool isShow) {
    FishData* fish = CurrentLcokFishData();
    _lockSyncFishData.lockTargetFishId = fish ? fish->id : "-1";
    _lockSyncFishData.lockFishPart = partIndex;
    _lockSyncFishData.isLockShow = isShow;
    _lockSyncFishData.currentGroupIndex = _currentGroupIndex;
    SyncPlayerAimTargetData();
}

void AimControl::SetOtherAimTarget(const platform::Json& result) {
    if (IsOwn() || !result.is_object()) return;
    if (!J::GetBool(result, "lockTargetShow")) {
        // The id must go too, or AimStep would show the marker again on the next frame.
        _fishId.clear();
        HideMarker();
        return;
    }
    // a part index that is missing or does not read keeps the one held
    AnswerValue::Keep(result, "lockTargetFishPartIndex", _lockTargetFishPartIndex);
    SetLockTargetFishData(J::GetString(result, "lockTargetFishId"));
    FishData* fish = CurrentLcokFishData();
    if (fish && fish->_fishControl)
        ShowMarkerOn(*fish, _lockTargetFishPartIndex);
    else
        HideMarker();  // a fish this client does not know
}

void AimControl::SetOtherAutoFireAimTarget(const platform::Json& result) {
    if (!IsOwn() && J::GetBool(result, "lockTargetAutoFire")) SetOtherAutoFire();
}

void AimControl::SetOtherAutoFire() {
    if (_controlAnimator) _controlAnimator->SetTrigger("AutoFire");
}

void AimControl::SetLockFirePlay() {
    if (_controlAnimator) _controlAnimator->SetTrigger("Fire");
}

void AimControl::SetSelfNormalFireAimTarget() {
    if (IsOwn() && CurrentLcokFishData()) SetLockFirePlay();
}

// Raises the event when the wanted state differs from the object's current one; the object itself
// is not switched here.
void AimControl::SetLockTargetFort(bool isOn) {
    if (_lockTargetFort && _lockTargetFort->activeSelf() != isOn) _OnAimShowEvent.Invoke(isOn);
}

// Empties the id when the fish is not found, so one that turns up later is not aimed at until its
// id is set again.
void AimControl::SetLockTargetFishData(const std::string& fishId) {
    FishData* fish = FishMachineProxy::IsExist() ? FishMachineProxy::Instance()->GetFishDataByFishID(fishId) : nullptr;
    _fishId = fish ? fish->id : std::string();
}

void AimControl::ResetOtherAimTarget() {
    HideMarker();
}

// With both copies at their defaults, the next target AimStep writes counts as a change and is
// relayed, even when it is the fish sent last.
void AimControl::ClearLockAllData() {
    _lockSyncFishData = FishLockSyncData{};
    _lockOriginFishData = FishLockSyncData{};
}
