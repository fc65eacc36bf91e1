// The play status of an effect or of one keyed sub-effect.
#pragma once

#include <cstdint>

enum class EffectStatus : int32_t {
    None = 0,
    Play = 1,
    Stop = 2,
};
