/*
 * Routes server answers, relays from other players and local commands to the right seat's
 * controller, cannon, aim and view. An answer is first resolved to a seat index by the proxy;
 * ControllerOf and FortOf then give the seat's parts, or null, which callers must test. Shots
 * enter at BulletShoot, which plays normal and lock shots and hands other weapon types to
 * SpecialBulletShoot. Relays go through OtherSeatOf, which filters out the player's own seat,
 * while most commands accept -1 for that seat. Seat state lives in the proxy's records, and
 * several methods update these before they swap a cannon.
 */
#include "fish/seat/PlayersGroupControl.h"

#include <algorithm>
#include <optional>
#include <set>

#include "fish/draw/DrawResultProxy.h"
#include "fish/draw/ScoreGroupControl.h"
#include "fish/net/FishMachineProxy.h"
#include "fish/seat/AimControl.h"
#include "fish/seat/CannonControl.h"
#include "fish/seat/FortShoot.h"
#include "fish/seat/IconInLineController.h"
#include "fish/seat/LockTargetManager.h"
#include "fish/seat/PlayController.h"
#include "fish/seat/Player2DView.h"
#include "fish/seat/PlayerStatusControl.h"
#include "fish/seat/PowerCannonControl.h"
#include "fish/seat/WeaponInputController.h"
#include "fish/table/FishControl.h"
#include "fish/table/FishTableParameters.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/SystemProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "social/friends/FriendBlackProxy.h"

using J = JsonValueCheck;

// ---- seats ----

int32_t PlayersGroupControl::SeatOrOwn(int32_t seat) {
    // Only -1 stands for the player's own seat. Without a proxy it stays -1, which the lookups
    // below answer with null, so the command does nothing.
    if (seat == -1 && FishMachineProxy::IsExist()) return FishMachineProxy::Instance()->OwnerFortIndex();
    return seat;
}

// Gives -1 for the player's own seat as well as for a result that can't be used, so a relay does
// not act on the local cannon a second time. A result of 0 or more also tells the caller that the
// proxy exists.
int32_t PlayersGroupControl::OtherSeatOf(const platform::Json& result, const char* where) {
    if (!FishMachineProxy::IsExist() || !result.is_object()) return -1;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    int32_t seat = proxy->SeatFromServer(result, where);
    return seat == proxy->OwnerFortIndex() ? -1 : seat;
}

// A null return can mean an index outside the list or an empty slot inside it, so callers test the
// pointer and not the index.
PlayController* PlayersGroupControl::ControllerOf(int32_t seat) const {
    if (seat < 0 || static_cast<size_t>(seat) >= _PlayControlList.size()) return nullptr;
    return _PlayControlList[static_cast<size_t>(seat)].get();
}

platform::SceneObject* PlayersGroupControl::GetPlayerObject(int32_t seat) const {
    PlayController* c = ControllerOf(seat);
    return c ? c->sceneObject() : nullptr;
}

// The controller's cannon wins. _fortShootList serves only seats without a controller, and a
// controller whose _fortShoot is empty gives null without falling back to that list.
FortShoot* PlayersGroupControl::FortOf(int32_t seat) const {
    if (PlayController* c = ControllerOf(seat)) return c->_fortShoot.get();
    if (seat < 0 || static_cast<size_t>(seat) >= _fortShootList.size()) return nullptr;
    return _fortShootList[static_cast<size_t>(seat)].get();
}

// False is only recorded. True runs Init on the controllers each time it is set, even if the flag
// was already true.
void PlayersGroupControl::IsPlayersReady(bool value) {
    _isPlayerReady = value;
    if (!value) return;
    for (auto& c : _PlayControlList)
        if (c) c->Init();
}

void PlayersGroupControl::AllSeatInit() {
    for (auto& c : _PlayControlList)
        if (c) c->SeatInit();
}

// Seats are matched by the controller's own _seatIndex, not by its place in the list. The loop
// does not stop at the first match, so controllers sharing an index would all receive the record.
void PlayersGroupControl::PlayerSeatDataSet(int32_t ownerIndex, int32_t seat, const FishMachinePlayerInfo& info) {
    for (auto& c : _PlayControlList) {
        if (!c) continue;
        // The index is checked before it is compared, so a controller with index 4 in a list of
        // four is logged and skipped whichever seat the data is for.
        if (c->_seatIndex < 0 || static_cast<size_t>(c->_seatIndex) >= _PlayControlList.size()) {
            Debug::LogErrorFormat("[LOR_ERROR] SeatIndex max count is {0}, dataIndex:{1} ", _PlayControlList.size(),
                                  c->_seatIndex);
            continue;
        }
        if (c->_seatIndex != seat) continue;
        // PlayCannedMsg later finds the player's seat by this Uid.
        c->Uid = info.uid;
        c->SetData(ownerIndex, info);
    }
}

// The view shows the total less the coins still kept back: 500 with 120 kept shows 380, and 100
// with 120 kept shows 0. A negative kept score counts as 0, so it can't raise the shown figure
// above the total.
void PlayersGroupControl::ScoreUpdate(int32_t seat, double total) {
    double kept = 0;
    // The group control's figure takes precedence; the proxy is asked only when there is no group
    // control.
    if (_ScoreGroupControl)
        kept = _ScoreGroupControl->PlayerKeepScore(seat);
    else if (FishMachineProxy::IsExist())
        kept = FishMachineProxy::Instance()->GetPlayerKeepScore(seat);
    // a score whose difference from the kept one counts no whole coins leaves the shown score as it is
    const std::optional<double> left = AnswerValue::Difference(total, std::max(kept, 0.0));
    if (!left) {
        Debug::LogError("[PlayersGroupControl] seat " + std::to_string(seat) +
                        "'s score and kept score differ past a count");
        return;
    }
    const double shown = std::max(*left, 0.0);
    if (PlayController* c = ControllerOf(seat))
        if (c->_Player2DControl) c->_Player2DControl->UpdateScore(shown);
}

// ---- shot answers ----

ShotResultResponse PlayersGroupControl::ShotOf(const platform::Json& result, int32_t seat) {
    // The seat is passed in already resolved, so the record carries the local index and not the
    // number the server sent.
    ShotResultResponse response;
    response.SpecType = J::GetString(result, "weaponType");
    response.SpecIndex = J::GetString(result, "weaponIndex");
    response.clientSeatNumber = seat;
    response.bulletId = J::GetString(result, "bulletId");
    // -1 when the answer carries no count: the score updates that follow keep the seat's
    response.remainFishCoins = AnswerValue::Read<int64_t>(result, "remainFishCoins").value_or(-1);
    response.ReadWeaponAmounts(result);
    return response;
}

// Plays one answered shot. The steps shared by the weapon types, lock fire and bullet count, come
// first; then the special weapons leave for their own method, and the rest turns the cannon, fires
// it and updates the coins.
void PlayersGroupControl::BulletShoot(const platform::Json& result) {
    if (!FishMachineProxy::IsExist() || !result.is_object()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    int32_t seat = proxy->SeatFromServer(result, "BulletShoot");
    if (seat < 0) return;
    FortShoot* fort = FortOf(seat);
    PlayController* controller = ControllerOf(seat);
    bool isLockTarget = J::GetBool(result, "isLockTarget");
    if (isLockTarget && fort) fort->DoLockFire();
    // The count must be taken before the weapon type is examined, because the special branch
    // returns early and would otherwise leave it out.
    proxy->BulletCountFromAnswer(seat, result, "BulletShoot");
    std::string weaponType = J::GetString(result, "weaponType");
    // Only type "0" continues below. The special path sets the angle itself, and the coin update
    // at the end of this method is not reached for it.
    if (weaponType != "0") {
        SpecialBulletShoot(result, seat);
        return;
    }

    ShotResultResponse response = ShotOf(result, seat);
    const std::optional<int32_t> fortAngle = AnswerValue::Read<int32_t>(result, "fortAngle");
    bool own = seat == proxy->OwnerFortIndex();
    // Another seat's cannon turns to where its player fired (and stays where it is for an angle that
    // does not read).
    if (!own && fortAngle) {
        if (controller) {
            controller->SetCannonRotaion(static_cast<float>(*fortAngle));
        } else if (fort && fort->RotateRoot()) {
            // With no controller the cannon root is turned directly. Its local x and y are read
            // back and kept so that only the z turn changes.
            platform::Vector3 e = fort->RotateRoot()->localEulerAngles();
            fort->RotateRoot()->setLocalRotation(platform::Quaternion::Euler(e.x, e.y, static_cast<float>(*fortAngle)));
        }
    }
    if (fort) {
        if (isLockTarget) {
            // the seat's aim plays the answered lock-target shot
            if (controller) controller->SetAutoFirePlay();
            // Other seats stop at the aim's play; the catch and the sync of a lock shot are done
            // only for the player's own seat.
            if (own) {
                fort->WeaponLockTargetCatch(result);
                fort->SyncPlayerLockTargetNormalShoot();
            }
        } else {
            // The shot itself goes through the fort, while CannonFire goes to the mounted cannon
            // through the status control. Both are needed, and a lock shot makes neither call
            // here.
            fort->WeaponShoot(response);
            if (controller && controller->_PlayerStatusControl) controller->_PlayerStatusControl->CannonFire();
        }
    }
    // the seat's fish coins after the shot, when the answer carries them
    if (auto coins = AnswerValue::Read<int64_t>(result, "remainFishCoins"))
        proxy->ScoreUpdate2(seat, static_cast<double>(*coins));
}

// The seat and details sit inside the answer's "data" object, while the code sits beside it, so an
// answer without that object is dropped. Codes other than the two tested here have no effect.
void PlayersGroupControl::ReceiveFireResultError(const platform::Json& result) {
    if (!FishMachineProxy::IsExist() || !result.is_object()) return;
    std::string code = J::GetString(result, "code");
    auto data = result.find("data");
    if (data == result.end() || !data->is_object()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    int32_t seat = proxy->SeatFromServer(*data, "ReceiveFireResultError");
    // The negative test stands apart from the comparison so that an unresolved seat is refused
    // even if the own index is negative too.
    if (seat < 0 || seat != proxy->OwnerFortIndex()) return;
    if (code == kFireNotEnoughCoins) {
        _OnSelfOutOfCoinEvent.Invoke();
        if (PlayController* c = ControllerOf(seat)) c->ExchangeCoinTipShowEvent(true);
    } else if (code == kFireTooManyBullets) {
        // The inner object is passed on, because ReceiveBulletExceed resolves the seat from its
        // argument again.
        ReceiveBulletExceed(*data);
    }
}

// Call only with an existing proxy and a resolved seat, as BulletShoot does; neither is tested
// again. One of three paths then plays the shot: the one-shot weapon, the free-bullet weapon, or a
// weapon whose mounted cannon handles the answer. In all three the fort checks the remaining
// amount after the shot.
void PlayersGroupControl::SpecialBulletShoot(const platform::Json& result, int32_t seat) {
    // The seat's special weapons are out of step with the server's (the channel hands these codes on with
    // the answer): its list replaces the line, and nothing is fired.
    const std::string code = J::GetString(result, "code");
    if (code == "5512.004" || code == "5512.005" || code == "5512.006") {
        UpdateIconRewardList(result, seat);
        return;
    }
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    ShotResultResponse response = ShotOf(result, seat);
    response.getWPBulletId = response.bulletId;
    PlayController* controller = ControllerOf(seat);
    FortShoot* fort = FortOf(seat);
    CannonControl* cannon = fort ? fort->CurCannonControl() : nullptr;
    bool own = seat == proxy->OwnerFortIndex();
    if (const std::optional<int32_t> fortAngle = AnswerValue::Read<int32_t>(result, "fortAngle");
        !own && controller && fortAngle)
        controller->SetCannonRotaion(static_cast<float>(*fortAngle));
    if (cannon) {
        // The mounted weapon keeps the draw's or the catch's identity of the icon it came from.
        const ShotResultResponse& held = cannon->Response();
        // held refers to the record inside the cannon, so these fields are copied before
        // SetCannonResponseData hands the cannon the new response. Without the copy the new
        // response would lack the identity of its icon.
        response.actType = held.actType;
        response.actSpecId = held.actSpecId;
        // A held record with an empty checkUk falls back to its getWPuk, so the shot can still be
        // tied to the weapon it was won with.
        response.checkUk = held.checkUk.empty() ? held.getWPuk : held.checkUk;
        response.extra = held.extra;
    }
    if (response.SpecIndex == kOneShotSpecId) {
        // The one-shot weapon launches the cannon's own bullet; its catch comes from that bullet.
        if (fort) {
            // The catch bullet is set before the fort launches. It is set again further down,
            // after the cannon has taken the response and before it handles the fire answer.
            fort->SetCatchBulletId(response);
            fort->SpeacialWeaponShootWithOneShot(response);
        }
        if (cannon) {
            cannon->SetCannonResponseData(response);
            if (fort) fort->SetCatchBulletId(response);
            cannon->ReceiveFireResponse();
        }
        if (fort) fort->CheckAmountCount(response);
        return;
    }
    // Here the weapon event goes out first and for the player's own seat too, whereas the general
    // path below raises it last and only for other seats.
    if (response.SpecIndex == kFreeBulletSpecId) {
        // The free-bullet weapon fires a bullet of its own at every seat; its catch comes from the bullet.
        _OnOtherWeaponPlay.Invoke(result);
        if (fort) {
            fort->SetCatchBulletId(response);
            fort->SpecialWeaponShoot(response);
        }
        if (cannon) cannon->SetCannonResponseData(response);
        if (controller && controller->_PlayerStatusControl) controller->_PlayerStatusControl->CannonFire();
        if (fort) fort->CheckAmountCount(response);
        return;
    }
    // The order matters to the cannon: it receives the response data, the fort then notes the
    // catch bullet, and only after that is the fire answer handled. A seat without a cannon skips
    // all of this but still has its amount checked.
    if (cannon) {
        cannon->SetCannonResponseData(response);
        if (fort) fort->SetCatchBulletId(response);
        cannon->ReceiveFireResponse();
    }
    if (fort) fort->CheckAmountCount(response);
    if (!own) _OnOtherWeaponPlay.Invoke(result);
}

// The old icons are cleared and the cannon goes back to normal before the list is looked at. An
// answer without a "playerWeaponList" array therefore leaves the seat with an empty icon line.
void PlayersGroupControl::UpdateIconRewardList(const platform::Json& result, int32_t seat) {
    _OnUpdateIconRewardDataEvent.Invoke(result);
    ResetSpecialIcon(seat);
    SpecialWeaponResetBackNormal(seat);
    auto list = result.find("playerWeaponList");
    if (list == result.end() || !list->is_array()) return;
    PlayController* c = ControllerOf(seat);
    for (const platform::Json& entry : *list) {
        if (!entry.is_object()) continue;
        ShotResultResponse r;
        r.clientSeatNumber = seat;
        // In a list entry "weaponType" fills actType, the field that identifies an icon's weapon,
        // whereas ShotOf puts the same key of a shot answer into SpecType.
        r.actType = J::GetString(entry, "weaponType");
        r.actSpecId = J::GetString(entry, "specId");
        AnswerValue::Keep(entry, "totalWinFishCoins", r.weaponTotalWinFishCoins);  // else the record's none
        r.ReadWeaponAmounts(entry);
        if (c && c->_IconInLineController) c->_IconInLineController->AddIconInList(r);
    }
}

void PlayersGroupControl::ReceiveBulletExceed(const platform::Json& result) {
    if (!FishMachineProxy::IsExist() || !result.is_object()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    int32_t seat = proxy->SeatFromServer(result, "ReceiveBulletExceed");
    // The tip is for the local player alone; an answer for another seat is ignored.
    if (seat < 0 || seat != proxy->OwnerFortIndex()) return;
    if (FortShoot* fort = FortOf(seat)) fort->TipBulletExceed();
}

// ---- relays and updates ----

void PlayersGroupControl::ReceiveSyncPlayerDelayRotate(const platform::Json& result) {
    int32_t seat = OtherSeatOf(result, "ReceiveSyncPlayerDelayRotate");
    PlayController* c = ControllerOf(seat);
    // an angle that is no number a float holds (1e300) turns nothing
    if (!c) return;
    AnswerValue::Take<float>(result, "rotateAngle", [c](float angle) { c->OtherDelayRotate(angle); });
}

void PlayersGroupControl::ReceiveSyncPlayerLockTargetSwitch(const platform::Json& result) {
    int32_t seat = OtherSeatOf(result, "ReceiveSyncPlayerLockTargetSwitch");
    if (seat < 0) return;
    // The proxy can be used without a test, since a seat of 0 or more from OtherSeatOf proves that
    // it exists. The flag is written before the lock manager checks the seat, because the manager
    // is handed only the seat number.
    if (FishMachinePlayerInfo* info = FishMachineProxy::Instance()->GetPlayInfoByIndex(seat))
        info->IsLockTarget = J::GetBool(result, "lockTargetSwitch");
    if (LockTargetManager::IsExist()) LockTargetManager::Instance()->CheckCurrentTargetBySync(seat);
}

// Turning on starts the other player's automatic aim and leaves the record alone. Turning off
// cancels that aim and goes on to the cannon only if the record still says the seat is locked.
void PlayersGroupControl::SetOtherPlayerLockTargetOn(int32_t seat, bool isOn) {
    PlayController* c = ControllerOf(seat);
    AimControl* aim = c ? c->_AimControl.get() : nullptr;
    if (isOn) {
        if (aim) aim->SetOtherAutoFire();
        return;
    }
    if (aim) aim->CancelOtherAutoFire();
    FishMachinePlayerInfo* info = FishMachineProxy::IsExist() ? FishMachineProxy::Instance()->GetPlayInfoByIndex(seat)
                                                               : nullptr;
    if (!info || !info->IsLockTarget) return;
    SpecialWeaponResetBackNormal(seat);
    // the reset may have changed the seat's records: read it again
    if (FishMachinePlayerInfo* again = FishMachineProxy::Instance()->GetPlayInfoByIndex(seat)) again->IsLockTarget = false;
}

// A weight of 1 means the ordinary cannon and 2 or more the power cannon. A missing weight or one
// below 1 changes neither the record nor the cannon.
void PlayersGroupControl::ReceivePowerCannonChangeSet(const platform::Json& result) {
    if (!FishMachineProxy::IsExist() || !result.is_object()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    int32_t seat = proxy->SeatFromServer(result, "ReceivePowerCannonChangeSet");
    FishMachinePlayerInfo* info = seat >= 0 ? proxy->GetPlayInfoByIndex(seat) : nullptr;
    const std::optional<int32_t> weight = AnswerValue::Read<int32_t>(result, "betWeights");
    if (!info || !weight || *weight < 1) return;  // an empty seat, or no weight that reads
    // The bet must be stored before the cannon is changed, because WeaponChangeBack reads it. For
    // an unlocked seat 1 at level 0, a new weight of 1 gives status 21; an old bet of 3 left in
    // the record would give 152.
    info->betData.powerCannonBet = *weight;
    PlayController* c = ControllerOf(seat);
    if (!c || !c->_PlayerStatusControl) return;
    if (weight == 1)
        c->_PlayerStatusControl->WeaponChangeBack();
    else
        c->_PlayerStatusControl->PowerCannonChange();
}

namespace {

// A coordinate of a relayed point: -1 when the relay leaves it out; nothing when it is no number a float
// holds (1e300, a word).
std::optional<float> PlayersGroupCoordinate(const platform::Json& result, const char* key) {
    if (!AnswerValue::Has(result, key)) return -1.0f;
    return AnswerValue::Read<float>(result, key);
}

// A relayed weapon point as a record for the seat's cannon; nothing when a coordinate does not read, so
// the cannon is not aimed at it.
std::optional<ShotResultResponse> PlayersGroupWeaponPoint(const platform::Json& result, int32_t seat) {
    const std::optional<float> x = PlayersGroupCoordinate(result, "targetPositionX");
    const std::optional<float> y = PlayersGroupCoordinate(result, "targetPositionY");
    const std::optional<float> z = PlayersGroupCoordinate(result, "targetPositionZ");
    // One unreadable coordinate discards the whole point, so the cannon is never aimed with a mix
    // of real and made-up values. A coordinate that is merely absent is -1 and passes.
    if (!x || !y || !z) {
        Debug::LogError("a relayed weapon point whose coordinate no float holds is skipped");
        return std::nullopt;
    }
    ShotResultResponse r;
    r.clientSeatNumber = seat;
    r.SpecType = J::GetString(result, "weaponType");
    r.SpecIndex = J::GetString(result, "weaponIndex");
    r._targetPosition = {*x, *y, *z};
    return r;
}

}  // namespace

void PlayersGroupControl::ReceiveSpecialWeaponPositionSet(const platform::Json& result) {
    int32_t seat = OtherSeatOf(result, "ReceiveSpecialWeaponPositionSet");
    FortShoot* fort = FortOf(seat);
    CannonControl* cannon = fort ? fort->CurCannonControl() : nullptr;
    // This also covers the player's own seat, for which OtherSeatOf gives -1 and FortOf then finds
    // no cannon.
    if (!cannon) return;
    if (std::optional<ShotResultResponse> point = PlayersGroupWeaponPoint(result, seat))
        cannon->SpecialCannonFireControl(*point);
}

void PlayersGroupControl::ReceiveSpecialWeaponTargetSet(const platform::Json& result) {
    int32_t seat = OtherSeatOf(result, "ReceiveSpecialWeaponTargetSet");
    FortShoot* fort = FortOf(seat);
    CannonControl* cannon = fort ? fort->CurCannonControl() : nullptr;
    if (!cannon) return;
    if (std::optional<ShotResultResponse> point = PlayersGroupWeaponPoint(result, seat))
        cannon->SpecialCannonTargetControl(*point);
}

void PlayersGroupControl::ReceiveLockTargetData(const platform::Json& result) {
    PlayController* c = ControllerOf(OtherSeatOf(result, "ReceiveLockTargetData"));
    if (c && c->_AimControl) c->_AimControl->SetOtherAimTarget(result);
}

// Fires the cannon only if it is still the weapon the answer speaks of. The type is compared as
// text, and the index by the original name from the parameter table, so a late answer does not
// fire a weapon mounted since.
void PlayersGroupControl::SpecialWeaponShoot(const platform::Json& result) {
    if (!FishMachineProxy::IsExist() || !result.is_object()) return;
    FortShoot* fort = FortOf(FishMachineProxy::Instance()->SeatFromServer(result, "SpecialWeaponShoot"));
    CannonControl* cannon = fort ? fort->CurCannonControl() : nullptr;
    if (!cannon || std::to_string(cannon->weaponType) != J::GetString(result, "weaponType")) return;
    std::string name = _specialWeaponParameter ? _specialWeaponParameter->GetOriginalName(cannon->weaponIndex) : "";
    if (name == J::GetString(result, "weaponIndex")) cannon->OtherCannonFire();
}

// The player's own seat is passed over; only other seats' cannons are told to finish here.
void PlayersGroupControl::OtherFinishSpecialWeaponPlay(const ShotResultResponse& response) {
    if (FishMachineProxy::IsExist() && response.clientSeatNumber == FishMachineProxy::Instance()->OwnerFortIndex())
        return;
    FortShoot* fort = FortOf(response.clientSeatNumber);
    if (CannonControl* cannon = fort ? fort->CurCannonControl() : nullptr) cannon->FinishSpecailPlay(response);
}

// The draw's id serves as the seat index. The coins and the bonus win are read separately, so an
// answer with "fishCoins" 300 but no weapon details updates the cannon's tile with 300 and 0.
void PlayersGroupControl::BonusPlayingUpdate(const DrawResultResponse& drawResponse) {
    const platform::Json& result = drawResponse.result;
    double current = 0, total = 0;
    if (result.is_object()) {
        if (auto f = result.find("fishCoins"); f != result.end() && f->is_number())
            current = AnswerValue::Of<double>(*f).value_or(current);
        if (auto w = result.find("weapon"); w != result.end() && w->is_object())
            if (auto e = w->find("extra"); e != w->end() && e->is_object())
                total = AnswerValue::Read<double>(*e, "bonusWin").value_or(total);
    }
    FortShoot* fort = FortOf(drawResponse.id);
    if (CannonControl* cannon = fort ? fort->CurCannonControl() : nullptr)
        cannon->SetCannonTileScoreUpdate(current, total);
}

void PlayersGroupControl::OtherBonusTitlePlayEnd(const DrawResultResponse& drawResponse) {
    FortShoot* fort = FortOf(drawResponse.id);
    if (CannonControl* cannon = fort ? fort->CurCannonControl() : nullptr) cannon->CannonTitleFinish();
}

void PlayersGroupControl::AddSpecialIcon(const ShotResultResponse& response) {
    PlayController* c = ControllerOf(response.clientSeatNumber);
    if (c && c->_IconInLineController) c->_IconInLineController->AddIconInList(response);
}

void PlayersGroupControl::UpdateSpecialIconIsReady(const ShotResultResponse& response) {
    PlayController* c = ControllerOf(response.clientSeatNumber);
    if (c && c->_IconInLineController) c->_IconInLineController->IconIsReady(response);
}

void PlayersGroupControl::RemoveSpecicalIcon(const ShotResultResponse& response) {
    // The reward types are compared as text, and only "1" and "7" take an icon off the line. The
    // others leave it waiting.
    if (response.checkRewardType != "1" && response.checkRewardType != "7") return;
    PlayController* c = ControllerOf(response.clientSeatNumber);
    if (c && c->_IconInLineController) c->_IconInLineController->PopIconInList();
}

void PlayersGroupControl::RefundSpecialWeaponUseCount(const ShotResultResponse& response) {
    FortShoot* fort = FortOf(response.clientSeatNumber);
    CannonControl* cannon = fort ? fort->CurCannonControl() : nullptr;
    if (!cannon || !_specialWeaponParameter) return;
    // The refund applies only while the mounted weapon is the one named in the answer, so uses are
    // not given back to a different weapon.
    if (_specialWeaponParameter->GetOriginalName(cannon->weaponIndex) == response.SpecIndex)
        fort->RefundSpecialWeaponUseCount(response);
}

// The live icon line is the first source. The stored map is read only for a seat without one, and
// a seat in neither has a count of 0.
int32_t PlayersGroupControl::GetWaitSpecIconCount(int32_t seat) const {
    PlayController* c = ControllerOf(seat);
    if (c && c->_IconInLineController) return c->_IconInLineController->WaitIconCount();
    auto it = _waitSpecIconCount.find(seat);
    return it == _waitSpecIconCount.end() ? 0 : it->second;
}

// Both sources read by GetWaitSpecIconCount are cleared, whichever of them the seat is using.
void PlayersGroupControl::ResetSpecialIcon(int32_t seat) {
    _waitSpecIconCount.erase(seat);
    PlayController* c = ControllerOf(seat);
    if (c && c->_IconInLineController) c->_IconInLineController->ClearAllIcon();
}

// A power bet of 2 or more on a seat not yet using the power cannon switches to it. Once it is in
// use the same bet goes to BetChange, which keeps the mounted cannon and only notes the level. The
// shown bet is updated in both cases.
void PlayersGroupControl::BetUpdate(int32_t seat, const UseBetData& data) {
    PlayController* c = ControllerOf(seat);
    if (!c) return;
    if (c->_PlayerStatusControl) {
        PowerCannonControl* power = c->_PowerCannonControl.get();
        if (power && data.powerCannonBet >= 2 && !power->IsPowerCannon())
            c->_PlayerStatusControl->PowerCannonChange();
        else
            c->_PlayerStatusControl->BetChange(data.betLevel, seat);
    }
    if (c->_Player2DControl) c->_Player2DControl->BetUpdate(data.betValue);
}

void PlayersGroupControl::SpecialWeaponTurnOn(const WeaponIconData& data) {
    PlayController* c = ControllerOf(data.playerIndex);
    if (c && c->_PlayerStatusControl) c->_PlayerStatusControl->SpecialStatusChange(data);
}

namespace {

// The default figure stands in for a total win of 0: 0 with a default of 50 gives 50, while 120
// with the same default gives 120.
double PlayersGroupTmpValue(const ShotResultResponse& r) {
    return static_cast<double>(r.weaponTotalWinFishCoins != 0 ? r.weaponTotalWinFishCoins : r.defaultShowFishCoins);
}

}  // namespace

void PlayersGroupControl::TmpScoreUpdate(const ShotResultResponse& response) {
    if (PlayController* c = ControllerOf(response.clientSeatNumber))
        if (c->_Player2DControl) c->_Player2DControl->UpdateTmpScore(PlayersGroupTmpValue(response));
}

void PlayersGroupControl::TmpUnsetingScoreUpdate(const ShotResultResponse& response) {
    if (PlayController* c = ControllerOf(response.clientSeatNumber))
        if (c->_Player2DControl) c->_Player2DControl->UpdateUnsettingTmpScore(PlayersGroupTmpValue(response));
}

void PlayersGroupControl::TmpUnsetingScoreInit(const ShotResultResponse& response) {
    if (response.actType != "2") return;
    if (PlayController* c = ControllerOf(response.clientSeatNumber))
        if (c->_Player2DControl) c->_Player2DControl->UpdateUnsettingTmpScoreInit(PlayersGroupTmpValue(response));
}

void PlayersGroupControl::TmpUnsetingScoreFinish(const ShotResultResponse& response) {
    // The weapon is recognised by SpecType here but by actType in the init step. The finish also
    // passes the total win as it is, so a win of 0 is reported as 0 and not as the default figure.
    if (response.SpecType != "2") return;
    if (PlayController* c = ControllerOf(response.clientSeatNumber))
        if (c->_Player2DControl)
            c->_Player2DControl->UnsettingTmpScoreFinish(static_cast<double>(response.weaponTotalWinFishCoins));
}

// Works in two passes: the first stores the uids and collects the held seats, the second sets the
// hold flag on the seats that have a view. A missing or malformed list leaves the collection empty
// and so releases every hold.
void PlayersGroupControl::SetPlayerGroupHoldList(const platform::Json& result) {
    std::set<int32_t> held;
    const platform::Json* list = nullptr;
    if (result.is_object())
        if (auto it = result.find("holdList"); it != result.end() && it->is_array()) list = &*it;
    if (list && FishMachineProxy::IsExist()) {
        for (const platform::Json& entry : *list) {
            if (!entry.is_object()) continue;
            int32_t seat = FishMachineProxy::Instance()->SeatFromServer(entry, "SetPlayerGroupHoldList");
            PlayController* c = ControllerOf(seat);
            if (!c || !c->_Player2DControl) continue;  // a seat outside the table is no hold
            // The uid goes in before the second pass, since switching the hold on raises events at
            // once and the view compares this uid with the local player to choose between them.
            c->_Player2DControl->holdUid = J::GetString(entry, "uid");
            held.insert(seat);
        }
    }
    // Seats absent from the list get false here, which is how an ended hold is lifted. Seats are
    // identified by list position, matching the index ControllerOf uses.
    for (size_t i = 0; i < _PlayControlList.size(); ++i)
        if (PlayController* c = _PlayControlList[i].get())
            if (c->_Player2DControl) c->_Player2DControl->IsHold(held.count(static_cast<int32_t>(i)) > 0);
}

// Messages from a blocked sender are dropped before seats are examined. A seat plays the message
// if either its uid or its seat number fits, so two seats play it when the uid fits one and the
// number another.
void PlayersGroupControl::PlayCannedMsg(const CannedMsgData& msg) {
    if (FriendBlackProxy::IsExist() && FriendBlackProxy::Instance()->IsBlackList(msg.uid)) return;
    for (auto& c : _PlayControlList) {
        if (!c || !c->_Player2DControl) continue;
        // An empty uid must not count as a match, or a message without a sender's id would play at
        // the seats whose own Uid is empty.
        bool byUid = !msg.uid.empty() && c->Uid == msg.uid;
        // Message seat numbers start at 1: seat index 2 answers to number 3.
        bool bySeat = c->_Player2DControl->SeatIndex() + 1 == msg.seatNumber;
        if (byUid || bySeat) c->_Player2DControl->PlayCannedMsg(msg);
    }
}

// ---- seat commands ----

namespace {

// Null covers both an unknown seat and a controller without a status control, so the commands
// below need a single test.
PlayerStatusControl* PlayersGroupStatusOf(const PlayersGroupControl& g, int32_t seat) {
    PlayController* c = g.ControllerOf(seat);
    return c ? c->_PlayerStatusControl.get() : nullptr;
}

}  // namespace

void PlayersGroupControl::StatusLockTargetOff(int32_t seat) {
    if (auto* s = PlayersGroupStatusOf(*this, SeatOrOwn(seat))) s->UnlockTargetStatus();
}

void PlayersGroupControl::StatusAutoFireTurnOn(int32_t seat) {
    if (auto* s = PlayersGroupStatusOf(*this, SeatOrOwn(seat))) s->IsAutoFire(true);
}

void PlayersGroupControl::StatusAutoFireTurnOff(int32_t seat) {
    if (auto* s = PlayersGroupStatusOf(*this, SeatOrOwn(seat))) s->IsAutoFire(false);
}

void PlayersGroupControl::StatusTemporaryAutoFireTurnOn(int32_t seat) {
    if (auto* s = PlayersGroupStatusOf(*this, SeatOrOwn(seat)); s && !s->IsTemporaryAutoFire())
        s->IsTemporaryAutoFire(true);
}

void PlayersGroupControl::StatusTemporaryAutoFireTurnOff(int32_t seat) {
    if (auto* s = PlayersGroupStatusOf(*this, SeatOrOwn(seat)); s && s->IsTemporaryAutoFire())
        s->IsTemporaryAutoFire(false);
}

// Only asks the proxy to sync the power cannon. No cannon is changed here; the swap for an
// answered weight is made in ReceivePowerCannonChangeSet.
void PlayersGroupControl::StatusPowerCannonTurnOn(int32_t seat) {
    if (FishMachineProxy::IsExist()) FishMachineProxy::Instance()->SyncPowerCannonToServer(SeatOrOwn(seat), true);
}

void PlayersGroupControl::StatusPowerCannonTurnOff(int32_t seat) {
    if (FishMachineProxy::IsExist()) FishMachineProxy::Instance()->SyncPowerCannonToServer(SeatOrOwn(seat), false);
}

// Removes the seat's cannon altogether, unlike LockTargetCannonReset, which resets the mounted
// cannon and keeps it in use.
void PlayersGroupControl::FortCannotReset(int32_t seat) {
    if (auto* s = PlayersGroupStatusOf(*this, SeatOrOwn(seat))) s->ResetCannon();
}

void PlayersGroupControl::LockTargetCannonOn(int32_t seat) {
    if (auto* s = PlayersGroupStatusOf(*this, SeatOrOwn(seat))) s->LockTargetWeaponChange();
}

void PlayersGroupControl::LockTargetCannonReset(int32_t seat) {
    if (auto* s = PlayersGroupStatusOf(*this, SeatOrOwn(seat))) s->LockChangeResetCannon();
}

// Since -1 means the player's own seat here, callers that handle another player's seat must pass a
// resolved index, or the local cannon would be reset instead.
void PlayersGroupControl::SpecialWeaponResetBackNormal(int32_t seat) {
    if (auto* s = PlayersGroupStatusOf(*this, SeatOrOwn(seat))) s->WeaponChangeBack();
}

void PlayersGroupControl::SyncLockTargetToServer(int32_t seat, bool isLockTarget) {
    if (FishMachineProxy::IsExist())
        FishMachineProxy::Instance()->SyncLockTargetToServer(SeatOrOwn(seat), isLockTarget);
}

namespace {

AimControl* PlayersGroupAimOf(const PlayersGroupControl& g, int32_t seat) {
    PlayController* c = g.ControllerOf(seat);
    return c ? c->_AimControl.get() : nullptr;
}

}  // namespace

void PlayersGroupControl::SetLockTargetGroupInexx(int32_t seat, int32_t index) {
    if (AimControl* aim = PlayersGroupAimOf(*this, SeatOrOwn(seat))) aim->ShowAimGroupData(index);
}

void PlayersGroupControl::SetLockTargetFish(int32_t seat, const std::string& fishId) {
    if (AimControl* aim = PlayersGroupAimOf(*this, SeatOrOwn(seat))) aim->SetLockTargetFishData(fishId);
}

// Passing null clears the choice: both the current and the manual fish are set to null first, and
// then the remaining lock data is cleared.
void PlayersGroupControl::SetSelectModeCurrentFishData(int32_t seat, const FishData* fishData) {
    AimControl* aim = PlayersGroupAimOf(*this, SeatOrOwn(seat));
    if (!aim) return;
    const FishData* held = aim->CurrentLcokFishData();
    // The same fish chosen again keeps its lock. Ids are compared only when both records still
    // have their fish control, so a record that has lost it is always replaced, even by one with
    // an equal id.
    if (held && held->_fishControl && fishData && fishData->_fishControl && held->id == fishData->id) return;
    aim->CurrentLcokFishData(fishData);
    aim->ManualHangUpLcokFishData(fishData);
    if (!fishData) aim->ClearLockAllData();
}

// Takes the seat as given, without the -1 shorthand of the neighbouring commands, and syncs only a
// seat whose record says it is locked.
void PlayersGroupControl::SyncLockTargetInfo(int32_t seat) {
    const FishMachinePlayerInfo* info =
        FishMachineProxy::IsExist() ? FishMachineProxy::Instance()->GetPlayInfoByIndex(seat) : nullptr;
    if (AimControl* aim = PlayersGroupAimOf(*this, seat); aim && info && info->IsLockTarget)
        aim->ForceSyncLockTargetInfo();
}

void PlayersGroupControl::SelfLockTargetSpriteUpdate() {
    if (AimControl* aim = PlayersGroupAimOf(*this, SeatOrOwn(-1))) aim->SetTargetSprite();
}

// The shorthand is resolved before the comparison, so -1 opens the player's own profile. Another
// seat needs a record with a uid; an empty seat raises no event.
void PlayersGroupControl::ProfileOpen(int32_t seat) {
    if (!FishMachineProxy::IsExist()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    seat = SeatOrOwn(seat);
    if (seat == proxy->OwnerFortIndex()) {
        _OnProfileSelf.Invoke();
    } else if (const FishMachinePlayerInfo* info = proxy->GetPlayInfoByIndex(seat); info && !info->uid.empty()) {
        _OnProfileOthers.Invoke(info->uid);
    }
}

// The exchange opens only for the player's own seat, and not in a room marked isGoldLimitedRoom.
void PlayersGroupControl::OnExchangeCoinOpen(int32_t seat) {
    if (!FishMachineProxy::IsExist()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    if (SeatOrOwn(seat) == proxy->OwnerFortIndex() && !proxy->_FishMachineInfo().isGoldLimitedRoom)
        _OnExchangeCoinOpen.Invoke();
}

void PlayersGroupControl::EventShoot(int32_t seat) {
    if (PlayController* c = ControllerOf(SeatOrOwn(seat))) c->EventShoot();
}

void PlayersGroupControl::EventAutoShoot(int32_t seat) {
    if (PlayController* c = ControllerOf(SeatOrOwn(seat))) c->EventAutoShoot();
}

// Reaches the views of all seats, not just the player's own.
void PlayersGroupControl::ButtonGroupActive(bool active) {
    for (auto& c : _PlayControlList)
        if (c && c->_Player2DControl) c->_Player2DControl->ButtonActive(active);
}

void PlayersGroupControl::CannotClick() {
    if (!WindowManager::IsExist()) return;
    // Without the language data the alert still opens, with an empty text.
    std::string text = SystemProxy::IsExist() ? SystemProxy::Instance()->GetMultiLanguageData("fishgame0005") : "";
    WindowManager::Instance()->Alert(text);
}
