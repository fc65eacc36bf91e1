// TitleItemData: one title the player holds (a ranking place in a game and room).
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/data/Record.h"

struct TitleItemData {
    std::string type;
    std::string gameId;
    int32_t room = 0;
    int32_t rank = 0;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("type", &TitleItemData::type),
                          platform::Field("gameId", &TitleItemData::gameId),
                          platform::Field("room", &TitleItemData::room), platform::Field("rank", &TitleItemData::rank)};
    }
};
