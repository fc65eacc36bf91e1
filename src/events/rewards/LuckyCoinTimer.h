// LuckyCoinTimer: the lobby's timer of free coins, as far as it asks for a reminder when the app pauses:
// "3hrGetFree" while more than one coin is left to take, "LuckyCoinNotice" for the last one, with the whole
// seconds until the next coin (the smallest integer when none will come).
#pragma once

#include <cstdint>
#include <limits>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class LuckyCoinTimer : public platform::Component {
  public:
    int32_t _chipTimes = 0;   // coins taken
    int32_t _chipTotal = 0;   // coins in all
    int64_t _nextCoinAt = 0;  // Unix seconds of the next coin; 0 when none will come
    StringIntEvent _OnPush;

    // The whole seconds until the next coin; the smallest integer for an endless wait.
    int32_t SecondsToNextCoin() const;

  protected:
    void OnApplicationPause(bool paused) override;
};
