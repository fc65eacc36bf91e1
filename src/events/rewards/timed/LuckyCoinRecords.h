// The records of the lucky coin: the points row with the pick's prize not yet shown in the lobby, the
// count-down's start (both kept per player), and one coin pick's result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/data/Record.h"

struct LuckyCoinData {
    double Prize = 0;  // chips won in the pick that the lobby has not shown yet
    int32_t CurrentPoint = 0;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("Prize", &LuckyCoinData::Prize),
                          platform::Field("CurrentPoint", &LuckyCoinData::CurrentPoint)};
    }
};

struct LuckyCoinPickInfo {
    std::vector<std::string> results = std::vector<std::string>(5);  // each coin's value
    int32_t pickIndex = 0;                                           // the coin chosen, from 1
    double chipTotal = 0;
    double chipDef = 0;    // the base value
    double chipBonus = 0;  // the VIP bonus in percent
    double chipValue = 0;  // chipTotal - chipDef
    int32_t vip = 0;
    std::optional<double> chip;  // the player's chips after the pick, when the answer carries them
};

class LuckyCoinPickInfoEvent : public Event<LuckyCoinPickInfo> {};
