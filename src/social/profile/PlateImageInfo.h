// PlateImageInfo: one profile plate of the player (its state and picture address).
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/data/Record.h"

struct PlateImageInfo {
    int32_t state = 0;
    std::string url;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("state", &PlateImageInfo::state),
                          platform::Field("url", &PlateImageInfo::url)};
    }
};
