// LockManagerProxy: hands the unlock level of each bet to a row of lock gates of the fish game: one level
// event per gated bet, set in scene data.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"

class LockManagerProxy : public MonoSingleton<LockManagerProxy> {
  public:
    std::vector<IntEvent> _OnLevelEvent;

    // Raises level event i with the bet at i + 1 (bet 0 is not passed on), in order, until either list ends.
    void SetBetStatus(const std::vector<int32_t>& Bets) {
        for (size_t i = 0; i < _OnLevelEvent.size() && i + 1 < Bets.size(); ++i) _OnLevelEvent[i].Invoke(Bets[i + 1]);
    }
};
