// FishMachineSeatNumberConvert: seat numbers as the game server counts them (from 1) turned into the
// client's seat indexes (from 0).
#pragma once

#include <cstdint>
#include <limits>

class FishMachineSeatNumberConvert {
  public:
    // Never fails: the lowest 32-bit value stays as it is instead of wrapping.
    static int32_t GetFishMachineSeatNumberFromServer(int32_t serverSeatNumber) {
        if (serverSeatNumber == std::numeric_limits<int32_t>::min()) return serverSeatNumber;
        return serverSeatNumber - 1;
    }
};
