// FreeSpinPlayInfo: one entry of the free-spin box: where it is played, at which bet, and how many spins
// remain. Also kept inside the player's stored free-spin record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "foundation/core/Event.h"
#include "platform/data/Record.h"

struct FreeSpinPlayInfo {
    int32_t roomType = 0;  // the room (bet tier), -1 for any room
    int32_t roomPageIndex = 0;
    std::string gameType;  // the game id, or "all"
    std::string bet;       // "max" or "min"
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

// An event carrying one entry (none for "no entry").
class FreeSpinDataEvent : public Event<std::optional<FreeSpinPlayInfo>> {};
