// Internal to the streams: timers and per-frame calls on the engine's frame loop. Each runs from a frame
// hook of the current engine, so it is checked once per frame, on the main thread, against the time of
// the frame (game time follows the time scale; real time does not).
#pragma once

#include <functional>

#include "platform/rx/Subscription.h"

namespace platform {

// Which clock a timed stream counts on.
enum class TimeBase {
    Game = 0,  // game time: scaled by the time scale, stopped at a time scale of 0
    Real = 1,  // real time since start-up
};

namespace detail {

// Calls `tick` in the first frame at least `seconds` after now, and with `repeat` again every `seconds`
// after that (at most once per frame). Without an engine nothing is ever called.
Subscription StartFrameTimer(double seconds, TimeBase base, bool repeat, std::function<void()> tick);
// Calls `each` once per frame, from the next frame on.
Subscription StartFrameCallback(std::function<void()> each);

}  // namespace detail
}  // namespace platform
