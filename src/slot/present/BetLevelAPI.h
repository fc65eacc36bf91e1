// BetLevelAPI: the bet panel's operations that a free spin uses: play at the maximum or the minimum
// sub-bet of the room, and go back to the sub-bet chosen before.
#pragma once

#include <cstdint>

#include "platform/core/Component.h"

class BetLevelAPI : public platform::Component {
  public:
    int32_t _maxSubBetLevel = 0;       // the room's highest sub-bet index (scene data)
    int32_t _originalSubBetLevel = 0;  // the sub-bet remembered by a free spin; 0 when none

    // Remembers the current sub-bet and sets the highest.
    void FreeSpinMaxBet();
    // Remembers the current sub-bet and sets the sub-bet (and its remembered child level) to 0.
    void FreeSpinMinBet();
    // Sets the sub-bet back to the remembered one and clears the memory to 0.
    void ResetOriginalBet();
};
