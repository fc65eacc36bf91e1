// MedalItemData: one medal the player owns, as the profile lists it.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "platform/data/Record.h"

// Carries plain values together with a compile-time table, Fields, that pairs each member with its
// text key; a new member needs its own entry there to be listed. A medal built without data has
// room and rank 0 and empty texts.
struct MedalItemData {
    std::string id;
    std::string name;
    std::string gameId;
    int32_t room = 0;
    std::string explaination;
    int32_t rank = 0;
    std::string iconId;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("id", &MedalItemData::id),
                          platform::Field("name", &MedalItemData::name),
                          platform::Field("gameId", &MedalItemData::gameId),
                          platform::Field("room", &MedalItemData::room),
                          platform::Field("explaination", &MedalItemData::explaination),
                          platform::Field("rank", &MedalItemData::rank),
                          platform::Field("iconId", &MedalItemData::iconId)};
    }
};
