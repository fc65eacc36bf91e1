/*
 * Works out which cannon a seat should carry as a single status number and swaps the cannon when
 * that number changes. WeaponChangeBack, the lock and power changes, BetChange and the special
 * weapon changes compute a status and hand it to StatusChange, which records it, raises the power
 * or non-power event and calls FortChange or ResetCannon. Lock flag and power bet are read from
 * the proxy's seat record, so callers must update that record before asking for a change.
 */
#include "fish/seat/PlayerStatusControl.h"

#include "fish/net/FishMachineProxy.h"
#include "fish/seat/CannonControl.h"
#include "fish/seat/LockTargetManager.h"
#include "fish/seat/PlayController.h"
#include "fish/seat/PowerCannonControl.h"
#include "fish/table/FishTableParameters.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/SystemProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"

using FortStatus = PlayerStatusControl::FortStatus;

namespace {

// Seat n adds n + 1 to one of these bases, so seat 2 gets 103 when locked, 153 with the power
// cannon and 173 with both. The sums must stay in step with the FortStatus values.
constexpr int32_t kPlayerStatusLockBase = 100;
constexpr int32_t kPlayerStatusPowerBase = 150;
constexpr int32_t kPlayerStatusPowerLockBase = 170;

bool PlayerStatusIn(int32_t v, int32_t from, int32_t to) {
    return v >= from && v <= to;
}

}  // namespace

// References already set in the scene are kept. If the root is not a RectTransform the cast gives
// null, and FortChange then takes the pose from _cannonRoot instead.
void PlayerStatusControl::Awake() {
    if (_cannonRoot && !_cannonRect)
        _cannonRect = platform::Ref<platform::RectTransform>(dynamic_cast<platform::RectTransform*>(_cannonRoot.get()));
    if (!_playController) _playController = platform::Ref<PlayController>(GetComponent<PlayController>());
}

int32_t PlayerStatusControl::SeatIndex() const {
    return _playController ? _playController->_seatIndex : -1;
}

// Seat 1 at bet level 2 gives 10 * 2 + 1 + 2 = 23. The level is not checked here, so the caller
// must keep it within 0 to 3 to stay inside the seat's own group of statuses.
FortStatus PlayerStatusControl::NormalFortOf(int32_t seat, int32_t betLevel) {
    if (seat < 0 || seat > 3) return FortStatus::None;
    return static_cast<FortStatus>(10 * (seat + 1) + 1 + betLevel);
}

// The status is recorded before the number is sorted into its range. Zero takes the cannon off,
// the special range alone passes the response on, and a number outside the ranges, such as 100, is
// recorded without touching the cannon.
void PlayerStatusControl::StatusChange(FortStatus status, const ShotResultResponse* response) {
    const int32_t before = static_cast<int32_t>(_fortSetProcessStatus);
    // A normal or lock cannon asked for again stays as it is.
    if (_curCannon && before <= 104 && _curCannon->_status == status) return;
    _fortSetProcessStatus = status;
    const int32_t v = static_cast<int32_t>(status);
    if (v == 0) {
        _OnNotPowerFortStatusEvent.Invoke();
        ResetCannon();
    } else if (PlayerStatusIn(v, 11, 14) || PlayerStatusIn(v, 21, 24) || PlayerStatusIn(v, 31, 34) ||
               PlayerStatusIn(v, 41, 44) || PlayerStatusIn(v, 101, 104)) {
        _OnNotPowerFortStatusEvent.Invoke();
        FortChange(status, nullptr);
    } else if (PlayerStatusIn(v, 151, 154) || PlayerStatusIn(v, 171, 174)) {
        _OnPowerFortStatusEvent.Invoke();
        FortChange(status, nullptr);
    } else if (PlayerStatusIn(v, 201, 206)) {
        FortChange(status, response);
    }
}

void PlayerStatusControl::FortChange(FortStatus status, const ShotResultResponse* response) {
    // Without a status, a template table or a pool the method leaves the mounted cannon in place.
    if (status == FortStatus::None || !_cannonStatusParameter || !GameObjectPool::IsExist()) return;
    // The old cannon is remembered and is told to go only after the pool has been asked for the
    // new object. _preCannon keeps the reference afterwards so that ResetCannon can still clear
    // it.
    _preCannon = _curCannon;
    platform::Transform* pose = _cannonRect ? static_cast<platform::Transform*>(_cannonRect.get()) : _cannonRoot.get();
    platform::SceneObject* object = GameObjectPool::Instance()->GetGameObject(
        _cannonStatusParameter->GetPrefabName(status), pose, _cannonRoot.get());
    if (_preCannon) _preCannon->CannonRemove();
    // A status without a template leaves the seat without a cannon until the next change.
    CannonControl* cannon = object ? object->GetComponent<CannonControl>() : nullptr;
    _curCannon = platform::Ref<CannonControl>(cannon);
    if (cannon) cannon->CannonSet(_playController.get(), response);
}

// Ids are matched as whole strings against the table. For an unknown id the status argument is
// left untouched and the board flag becomes true, so callers must test the return value before
// using the status.
bool PlayerStatusControl::SpecialStatusOf(const std::string& specId, FortStatus& status, bool& tmpBoard) {
    struct Row {
        const char* id;
        FortStatus status;
        bool board;
    };
    static constexpr Row kRows[] = {
        {"Spec_006_1", FortStatus::SpecialFortFireCannon, true},
        {"Spec_012_1", FortStatus::SpecialFortWaterCannon, true},
        {"Spec_011_1", FortStatus::SpecialFortBombCannon, true},
        {"Spec_013_1", FortStatus::SpecialFortFreeBullet, true},
        {"Spec_005_1", FortStatus::SpecialFortBonusGame1, false},
        {"Spec_014_1", FortStatus::SpecialFortBonusGame2, false},
    };
    for (const Row& row : kRows)
        if (specId == row.id) {
            status = row.status;
            tmpBoard = row.board;
            return true;
        }
    tmpBoard = true;
    return false;
}

void PlayerStatusControl::SpecialStatusChange(const WeaponIconData& data) {
    FortStatus status = FortStatus::None;
    bool board = true;
    if (SpecialStatusOf(data.specId, status, board)) StatusChange(status, nullptr);
    // The board event is raised for an unknown id too, with true, although the cannon then stays
    // as it was.
    _OnTmpScoreBoard.Invoke(board);
}

void PlayerStatusControl::SpecialStatusChange(const ShotResultResponse& response) {
    FortStatus status = FortStatus::None;
    bool board = true;
    if (SpecialStatusOf(response.actSpecId, status, board)) StatusChange(status, &response);
    _OnTmpScoreBoard.Invoke(board);
    // The use count is hidden for a last or single use, except for Spec_013_1, which shows its
    // count even at 1. An amount of 3 shows the count, together with the coins, for the other ids
    // as well.
    if (response.getWPAmount <= 1 && response.actSpecId != "Spec_013_1") {
        _OnUseCountBoard.Invoke(false);
    } else {
        _OnUseCountBoard.Invoke(true);
        _OnTmpScoreDouble.Invoke(static_cast<double>(response.fishCoins));
        _OnUseCount.Invoke(response.getWPAmount);
    }
}

// Rebuilds the status from the seat's record alone: seat 0 at level 1 gives 12, with a power bet
// of 2 it gives 151, and with the lock on as well 171. A seat without a record returns early,
// leaving cannon and boards alone.
void PlayerStatusControl::WeaponChangeBack() {
    if (!FishMachineProxy::IsExist()) return;
    const int32_t seat = SeatIndex();
    const FishMachinePlayerInfo* info = FishMachineProxy::Instance()->GetPlayInfoByIndex(seat);
    if (!info) return;
    const bool power = info->betData.powerCannonBet > 1;
    int32_t value = 0;
    if (info->IsLockTarget)
        value = (power ? kPlayerStatusPowerLockBase : kPlayerStatusLockBase) + seat + 1;
    else if (power)
        value = kPlayerStatusPowerBase + seat + 1;
    else
        value = static_cast<int32_t>(NormalFortOf(seat, info->betData.betLevel));
    StatusChange(static_cast<FortStatus>(value));
    _OnTmpScoreBoard.Invoke(false);
    _OnTmpScoreDouble.Invoke(0);
    _OnUseCountBoard.Invoke(false);
}

// The lock is assumed to be coming on, so the record's IsLockTarget is not consulted; only the
// power bet chooses between 101 and 171 for seat 0. A mounted cannon of weaponType 1 is kept.
void PlayerStatusControl::LockTargetWeaponChange() {
    if (!FishMachineProxy::IsExist()) return;
    if (_curCannon && _curCannon->weaponType == 1) return;
    const int32_t seat = SeatIndex();
    const FishMachinePlayerInfo* info = FishMachineProxy::Instance()->GetPlayInfoByIndex(seat);
    const bool power = info && info->betData.powerCannonBet > 1;
    StatusChange(static_cast<FortStatus>((power ? kPlayerStatusPowerLockBase : kPlayerStatusLockBase) + seat + 1));
}

// Mirrors LockTargetWeaponChange: the power cannon is taken as given and the lock flag chooses the
// base, so seat 3 gets 174 when locked and 154 otherwise.
void PlayerStatusControl::PowerCannonChange() {
    if (!FishMachineProxy::IsExist()) return;
    if (_curCannon && _curCannon->weaponType == 1) return;
    const int32_t seat = SeatIndex();
    const FishMachinePlayerInfo* info = FishMachineProxy::Instance()->GetPlayInfoByIndex(seat);
    const bool lock = info && info->IsLockTarget;
    StatusChange(static_cast<FortStatus>((lock ? kPlayerStatusPowerLockBase : kPlayerStatusPowerBase) + seat + 1));
}

void PlayerStatusControl::BetChange(int32_t level, int32_t seat) {
    if (FishMachineProxy::IsExist()) {
        const FishMachinePlayerInfo* info = FishMachineProxy::Instance()->GetPlayInfoByIndex(seat);
        PowerCannonControl* power = _playController ? _playController->_PowerCannonControl.get() : nullptr;
        // A lock or power cannon does not depend on the bet level, so only the level is noted and
        // the mounted cannon stays.
        if ((info && info->IsLockTarget) || (power && power->IsPowerCannon())) {
            _currentLevel = std::to_string(level);
            return;
        }
    }
    // Without the level table the status is None, which makes StatusChange take the cannon off.
    FortStatus status = _cannonNormalParameter ? _cannonNormalParameter->GetEnumStatusName(
                                                     "normalplayer" + std::to_string(seat), std::to_string(level))
                                               : FortStatus::None;
    StatusChange(status);
}

void PlayerStatusControl::CannonFire() {
    if (_curCannon) _curCannon->CannonFire();
}

// Clears both the mounted and the previous cannon, dropping the references so that later calls
// find no cannon to fire or reset.
void PlayerStatusControl::ResetCannon() {
    for (platform::Ref<CannonControl>* cannon : {&_curCannon, &_preCannon}) {
        if (*cannon) {
            (*cannon)->RemoveCannonTile();
            (*cannon)->Remove();
        }
        *cannon = platform::Ref<CannonControl>();
    }
}

void PlayerStatusControl::LockChangeResetCannon() {
    if (_curCannon) _curCannon->ResetCannon();
}

void PlayerStatusControl::SetLockTargetCannon(int32_t seat) {
    if (!FishMachineProxy::IsExist() || seat != FishMachineProxy::Instance()->OwnerFortIndex()) return;
    // the seat is locked when it has confirmed groups to aim at
    _OnLockTarget.Invoke(LockTargetManager::IsExist() && LockTargetManager::Instance()->PlayerLockTargetCheck(seat));
}

void PlayerStatusControl::CannotClick() {
    if (!WindowManager::IsExist()) return;
    std::string text = SystemProxy::IsExist() ? SystemProxy::Instance()->GetMultiLanguageData("fishgame0005") : "";
    WindowManager::Instance()->Alert(text);
}

void PlayerStatusControl::SelfCannotClick() {
    if (FishMachineProxy::IsExist() && SeatIndex() == FishMachineProxy::Instance()->OwnerFortIndex()) CannotClick();
}
