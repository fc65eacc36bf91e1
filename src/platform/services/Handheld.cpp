/*
 * Counts vibration requests in state kept by the current engine, or in one process-wide counter
 * when there is none.
 */
#include "platform/services/Handheld.h"

#include "platform/core/Engine.h"

namespace platform {

namespace {

struct HandheldState {
    int pulses = 0;
};

HandheldState& HandheldCurrent() {
    if (Engine* engine = Engine::Current()) return engine->Extension<HandheldState>();
    static HandheldState process;
    return process;
}

}  // namespace

void Handheld::Vibrate() {
    ++HandheldCurrent().pulses;
}

int Handheld::vibrationCount() {
    return HandheldCurrent().pulses;
}

}  // namespace platform
