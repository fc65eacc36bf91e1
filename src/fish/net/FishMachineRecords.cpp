/*
 * Answers for the table, room and nickname by reading the shared PlayerProxy at each call, with an
 * empty text or -1 while there is none, and turns the weapon counts of a server answer into totals
 * and remainders.
 */
#include "fish/net/FishMachineRecords.h"

#include <optional>

#include "foundation/core/AnswerValue.h"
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
    // Held by reference, so the lines below change the proxy's own record and not a copy.
    PlayerProxy::PlayerMachineInfo& machine = PlayerProxy::Instance()->GetPlayerMachineInfo();
    machine.TableId.clear();
    machine.Room = -1;
}

void ShotResultResponse::ReadWeaponAmounts(const platform::Json& dic) {
    weaponAmount = AnswerValue::Read<int32_t>(dic, "amount").value_or(0);
    weaponAmountShotting = AnswerValue::Read<int32_t>(dic, "amtOfShooting").value_or(0);
    weaponFireRemainingAmount = Remaining(dic, "amount", "amtOfFired");
    weaponCatchRemainingAmount = Remaining(dic, "amtOfShooting", "amtOfCatched");
}

int32_t ShotResultResponse::Remaining(const platform::Json& dic, const char* totalKey, const char* usedKey) {
    std::optional<int32_t> total = AnswerValue::Read<int32_t>(dic, totalKey);
    std::optional<int32_t> used = AnswerValue::Read<int32_t>(dic, usedKey);
    // 5 with 2 used leaves 3; 2 with 5 used would be -3 and ends as 0. Without a readable used
    // count the total stands as it is, and without a total the result is 0.
    std::optional<int32_t> left = total && used ? AnswerValue::Difference(*total, *used) : total;
    return left && *left > 0 ? *left : 0;
}
