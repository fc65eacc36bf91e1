// VazozaDE_SceneInfo: one entry of a title's music table: the floor (or stage) it belongs to and its clip.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/AudioClip.h"

namespace SlotModule {

struct VazozaDE_SceneInfo {
    int32_t key = 0;                             // a floor
    std::shared_ptr<platform::AudioClip> audio;  // its music; none plays nothing
};

}  // namespace SlotModule
