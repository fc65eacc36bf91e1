// ZuzuvoZidovData: one step of ZarezudOR's card bonus, as read from the step's "bg_script" (its "bg3"
// entry, or "bg_script" itself): the board digit it concerns, the cards of the round step, the card the
// round places, the rounds left and the wins.
#pragma once

#include <cstdint>

#include "foundation/core/Event.h"

namespace SlotModule {

// The cards of a round step.
struct OneRound {
    int32_t GoldenChanceFlag = 0;  // 1 when the golden card is offered
    int32_t GoldenResult = 0;      // the golden card
    int32_t PlayerResult = 0;      // the card dealt to the player
};

struct ZuzuvoZidovData {
    int32_t Digit = 0;  // the score board position of this step, from 1
    ::SlotModule::OneRound OneRound;
    int32_t Result = 0;  // 255 in a round step; otherwise the card placed (10: the last position's card)
    int32_t Rounds = 0;
    int32_t Times = 0;    // rounds still to play after this step
    double TotalWin = 0;  // the bonus's win so far
    double Win = 0;       // this step's win
};

class ZuzuvoZidovDataEvent : public Event<ZuzuvoZidovData> {};

}  // namespace SlotModule
