// PayTable: the slot scene's access point to the machine's bet table: the bets of each room (bet tier),
// one per sub-bet level. The bet of a spin is SlotModule_Bets()[room].SubBet[subBetLevel].
#pragma once

#include <tuple>
#include <vector>

#include "foundation/core/MonoSingleton.h"
#include "platform/data/Record.h"

// The bets of one room, one per sub-bet level.
struct BetArray {
    std::vector<double> SubBet;

    static constexpr auto Fields() { return std::tuple{platform::Field("SubBet", &BetArray::SubBet)}; }
};

class PayTable : public MonoSingleton<PayTable> {
  public:
    const std::vector<BetArray>& SlotModule_Bets() const { return bets_; }
    void SlotModule_Bets(std::vector<BetArray> bets) { bets_ = std::move(bets); }

  private:
    std::vector<BetArray> bets_;
};
