// FishMachinePlayerInfo: one seat at a fish table (seat indexes count from 0).
#pragma once

#include <cstdint>
#include <string>

class FishMachinePlayerInfo {
  public:
    int32_t FortOwnerId = 0;  // the seat index
    std::string seatId;
    std::string uid;  // the occupant
    std::string nickName;
    bool IsLockTarget = false;
    double currentScore = 0;  // the seat's fish coins
    double keepScore = 0;     // the part of them still held back (won, not yet settled)
    std::string role;
    std::string avatarUrl;
    int32_t bulletCount = 0;  // the seat's bullets on the table
};
