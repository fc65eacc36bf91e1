/*
 * Keeps volume and pause in the AudioState that Find returns, not in the component; without one,
 * the getters give 1 and false and the setters do nothing.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioState.h"

namespace platform {

float AudioListener::volume() {
    auto* st = detail::AudioState::Find();
    return st ? st->listenerVolume : 1.0f;
}

void AudioListener::setVolume(float value) {
    // std::clamp would let NaN through, so non-finite values become 0.
    if (auto* st = detail::AudioState::Find())
        st->listenerVolume = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

bool AudioListener::pause() {
    auto* st = detail::AudioState::Find();
    return st && st->listenerPause;
}

void AudioListener::setPause(bool value) {
    if (auto* st = detail::AudioState::Find()) st->listenerPause = value;
}

}  // namespace platform
