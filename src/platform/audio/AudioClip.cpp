/*
 * Replaces unusable constructor arguments with defaults, so that a clip has a finite length of at
 * least 0 and a positive frequency and channel count.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>

namespace platform {

AudioClip::AudioClip(std::string name, float lengthSeconds, int frequency, int channels)
    : Object(std::move(name)),
      length_(lengthSeconds > 0 && std::isfinite(lengthSeconds) ? lengthSeconds : 0.0f),
      frequency_(frequency > 0 ? frequency : 44100),
      channels_(channels > 0 ? channels : 1) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int frequency, int channels) {
    return std::make_shared<AudioClip>(std::move(name), lengthSeconds, frequency, channels);
}

int AudioClip::samples() const {
    // Rounding matters because the float 0.7 is slightly low: at 44100 Hz it gives about
    // 30869.9995, which truncation would make 30869 instead of 30870.
    return static_cast<int>(std::lround(static_cast<double>(length_) * frequency_));
}

}  // namespace platform
