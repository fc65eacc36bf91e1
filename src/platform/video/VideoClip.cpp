/*
 * Describes a clip by plain numbers and replaces unusable ones on construction, so the getters
 * need no checks.
 */
#include "platform/video/VideoClip.h"

#include <cmath>

namespace platform {

// A negative, NaN or infinite length becomes 0, and such a rate, or a rate of 0, becomes 30.
VideoClip::VideoClip(std::string name, double lengthSeconds, double frameRate, int width, int height)
    : Object(std::move(name)),
      length_(lengthSeconds > 0 && std::isfinite(lengthSeconds) ? lengthSeconds : 0.0),
      frameRate_(frameRate > 0 && std::isfinite(frameRate) ? frameRate : 30.0),
      width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0) {}

std::shared_ptr<VideoClip> VideoClip::Create(std::string name, double lengthSeconds, double frameRate, int width,
                                             int height) {
    return std::make_shared<VideoClip>(std::move(name), lengthSeconds, frameRate, width, height);
}

uint64_t VideoClip::frameCount() const {
    // Rounded to the nearest: 2.5 s at 29.97 is 74.925, so 75.
    return static_cast<uint64_t>(std::llround(length_ * frameRate_));
}

}  // namespace platform
