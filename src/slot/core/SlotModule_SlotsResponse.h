// SlotModule_SlotsResponse: the record of one spin of a slot machine, handed from step to step: a backend
// creates it for a spin request, the spin steps fill the window and the pay results, the platform data of
// the answer sets the total win and the player's credit.
#pragma once

#include <cstdint>
#include <vector>

#include "slot/core/SlotModule_SymbolAndAttachementRank.h"

namespace SlotModule {

class SlotModule_SlotsResponse {
  public:
    int32_t BetLevel = 0;     // the bet tier (room) of the spin
    int32_t SubBetLevel = 0;  // the sub-bet within the tier
    double Bet = 0;
    double CurrentScore = 0;  // the win of the entry being shown
    double TotalScore = 0;    // the win of the whole spin
    double PlayerScore = 0;   // the player's credit after the spin
    // The window of the entry being shown, reel by reel; empty before the first result.
    std::vector<SlotModule_SymbolAndAttachementRank> WindowSymbolAndAttachementRanks;
    // True on every record a backend made for a spin request; nothing sets it back.
    bool IsInSloting = false;
};

}  // namespace SlotModule
