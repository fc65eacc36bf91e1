// CustomizedArrayAudio: one keyed set of sound clips of a slot scene, played on one audio source; the
// steps that cycle through sounds (one clip per call) pick their set by its key.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

struct CustomizedArrayAudio {
    std::string Key;
    std::vector<std::shared_ptr<platform::AudioClip>> AudioClip;
    platform::Ref<platform::AudioSource> AudioSource;
    int32_t OrderCount = 0;
};
