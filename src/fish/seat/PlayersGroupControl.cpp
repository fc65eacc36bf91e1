#include "fish/seat/PlayersGroupControl.h"

#include <cmath>

#include "fish/net/FishMachineProxy.h"
#include "fish/seat/FortShoot.h"
#include "foundation/core/JsonValueCheck.h"
#include "platform/core/Transform.h"

FortShoot* PlayersGroupControl::FortOf(int32_t seat) const {
    if (seat < 0 || static_cast<size_t>(seat) >= _fortShootList.size()) return nullptr;
    return _fortShootList[static_cast<size_t>(seat)].get();
}

void PlayersGroupControl::BulletShoot(const platform::Json& result) {
    using J = JsonValueCheck;
    if (!FishMachineProxy::IsExist() || !result.is_object()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    int32_t seat = proxy->SeatFromServer(result, "BulletShoot");
    if (seat < 0) return;
    FortShoot* fort = FortOf(seat);
    bool isLockTarget = J::GetBool(result, "isLockTarget");
    if (isLockTarget && fort) fort->DoLockFire();
    proxy->BulletCountUpdate(seat, J::GetInt(result, "playerBulletCount"));
    std::string weaponType = J::GetString(result, "weaponType");
    if (weaponType != "0") return;  // the special weapons' shots belong to their own controllers

    ShotResultResponse response;
    response.SpecType = weaponType;
    response.SpecIndex = J::GetString(result, "weaponIndex");
    response.clientSeatNumber = seat;
    response.bulletId = J::GetString(result, "bulletId");
    response.remainFishCoins = J::GetLong(result, "remainFishCoins");
    response.weaponAmount = J::GetInt(result, "amount");
    response.weaponAmountShotting = J::GetInt(result, "amtOfShooting");
    response.weaponFireRemainingAmount = response.weaponAmount - J::GetInt(result, "amtOfFired");
    response.weaponCatchRemainingAmount = response.weaponAmountShotting - J::GetInt(result, "amtOfCatched");
    int32_t fortAngle = J::GetInt(result, "fortAngle");
    bool own = seat == proxy->OwnerFortIndex();
    // Another seat's cannon turns to where its player fired.
    if (!own && fort && fort->RotateRoot()) {
        platform::Vector3 e = fort->RotateRoot()->localEulerAngles();
        fort->RotateRoot()->setLocalRotation(platform::Quaternion::Euler(e.x, e.y, static_cast<float>(fortAngle)));
    }
    if (fort) {
        if (isLockTarget) {
            if (own) fort->WeaponLockTargetCatch(result);
        } else {
            fort->WeaponShoot(response);
        }
    }
    proxy->ScoreUpdate2(seat, static_cast<double>(response.remainFishCoins));
}

void PlayersGroupControl::ReceiveFireResultError(const platform::Json& result) {
    using J = JsonValueCheck;
    if (!FishMachineProxy::IsExist() || !result.is_object()) return;
    std::string code = J::GetString(result, "code");
    auto data = result.find("data");
    if (data == result.end() || !data->is_object()) return;
    FishMachineProxy* proxy = FishMachineProxy::Instance();
    int32_t seat = proxy->SeatFromServer(*data, "ReceiveFireResultError");
    if (seat < 0 || seat != proxy->OwnerFortIndex()) return;
    if (code == kFireNotEnoughCoins) {
        _OnSelfOutOfCoinEvent.Invoke();
    } else if (code == kFireTooManyBullets) {
        if (FortShoot* fort = FortOf(seat)) fort->TipBulletExceed();
    }
}
