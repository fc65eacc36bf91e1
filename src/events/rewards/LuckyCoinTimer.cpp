/*
 * Works out the wait for the next coin from a stored time and the UTC clock, and raises one
 * reminder event when the app pauses.
 */
#include "events/rewards/LuckyCoinTimer.h"

#include <algorithm>

#include "foundation/core/UTC.h"

int32_t LuckyCoinTimer::SecondsToNextCoin() const {
    if (_nextCoinAt <= 0) return std::numeric_limits<int32_t>::min();
    const int64_t left = _nextCoinAt - UTC::GetUtcTimeStamp(0);
    // A time already past gives a negative count; the clamp keeps a very distant one from wrapping
    // in the cast.
    return static_cast<int32_t>(
        std::clamp<int64_t>(left, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void LuckyCoinTimer::OnApplicationPause(bool paused) {
    if (!paused) return;
    // With 3 coins in all, 0 or 1 taken gives "3hrGetFree" and 2 taken gives "LuckyCoinNotice".
    _OnPush.Invoke(_chipTimes < _chipTotal - 1 ? "3hrGetFree" : "LuckyCoinNotice", SecondsToNextCoin());
}
