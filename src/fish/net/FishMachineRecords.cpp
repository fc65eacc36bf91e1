#include "fish/net/FishMachineRecords.h"

#include "foundation/core/JsonValueCheck.h"
#include "foundation/state/PlayerProxy.h"

std::string FishMachinePlayerData::TableID() const {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->GetPlayerMachineInfo().TableId : std::string();
}

int32_t FishMachinePlayerData::Room() const {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->Room() : -1;
}

std::string FishMachinePlayerData::NickName() const {
    return PlayerProxy::IsExist() ? PlayerProxy::Instance()->Name() : std::string();
}

// The machine record's table is forgotten; the profile's nickname stays the player's: the next log-in
// reads it again.
void FishMachinePlayerData::Reset() {
    if (!PlayerProxy::IsExist()) return;
    PlayerProxy::PlayerMachineInfo& machine = PlayerProxy::Instance()->GetPlayerMachineInfo();
    machine.TableId.clear();
    machine.Room = -1;
}

void ShotResultResponse::ReadWeaponAmounts(const platform::Json& dic) {
    weaponAmount = JsonValueCheck::GetInt(dic, "amount");
    weaponAmountShotting = JsonValueCheck::GetInt(dic, "amtOfShooting");
    weaponFireRemainingAmount = weaponAmount - JsonValueCheck::GetInt(dic, "amtOfFired");
    weaponCatchRemainingAmount = weaponAmountShotting - JsonValueCheck::GetInt(dic, "amtOfCatched");
}
