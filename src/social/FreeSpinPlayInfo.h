// FreeSpinPlayInfo: a free-spin play of the free-spin box: where it is played and how many spins remain.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/data/Record.h"

struct FreeSpinPlayInfo {
    int32_t roomType = 0;
    int32_t roomPageIndex = 0;
    std::string gameType;  // the game id
    std::string bet;
    int32_t remaining = 0;
    int32_t total = 0;

    static constexpr auto Fields() {
        using I = FreeSpinPlayInfo;
        return std::tuple{
            platform::Field("roomType", &I::roomType),   platform::Field("roomPageIndex", &I::roomPageIndex),
            platform::Field("gameType", &I::gameType),   platform::Field("bet", &I::bet),
            platform::Field("remaining", &I::remaining), platform::Field("total", &I::total)};
    }
};
