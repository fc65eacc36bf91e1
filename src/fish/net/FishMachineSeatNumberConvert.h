// FishMachineSeatNumberConvert: seat numbers as the game server counts them (from 1) and the client's
// seat indexes (from 0). Every seat number received is reduced by 1 before use, every one sent is the
// index plus 1.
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
    // The highest 32-bit value stays as it is instead of wrapping.
    static int32_t GetFishMachineSeatNumberToServer(int32_t clientSeatNumber) {
        if (clientSeatNumber == std::numeric_limits<int32_t>::max()) return clientSeatNumber;
        return clientSeatNumber + 1;
    }
};
