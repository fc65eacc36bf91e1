// BetArray: the bets of one room (bet tier) of a slot machine, one per sub-bet level.
#pragma once

#include <tuple>
#include <vector>

#include "platform/data/Record.h"

struct BetArray {
    std::vector<double> SubBet;

    static constexpr auto Fields() { return std::tuple{platform::Field("SubBet", &BetArray::SubBet)}; }
};
