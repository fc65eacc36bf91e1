// FishMachinePlayerInfo: one seat at a fish table (seat indexes count from 0), with the seat's bet.
// Fish coins, bets and held-back scores are 64-bit amounts: the server sends values beyond 32 bits.
#pragma once

#include <cstdint>
#include <string>

#include "fish/seat/FortShoot.h"

// A seat's bet. The power-cannon preview is betValue times powerCannonBet.
class UseBetData {
  public:
    int32_t betType = 0;  // 3 for a seat filled from another player's entry
    int32_t betLevel = 0;
    int32_t betIndex = 0;
    int64_t betValue = 0;  // the bet per shot
    int32_t powerCannonBet = 1;
};

class FishMachinePlayerInfo {
  public:
    int32_t FortOwnerId = 0;  // the seat index
    std::string seatId;       // left empty by the table code
    std::string uid;          // the occupant
    std::string nickName;
    FortShoot::FortType FortStatus = FortShoot::FortType::NormalType;
    bool IsLockTarget = false;
    double currentScore = 0;  // the seat's fish coins
    double keepScore = 0;     // the part of them still held back (won, not yet settled)
    std::string role;         // the seat index as decimal text
    std::string avatarUrl;
    UseBetData betData;
    int32_t bulletCount = 0;  // the seat's bullets on the table
};
