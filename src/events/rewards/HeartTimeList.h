// HeartTimeList: one heart-time event of a room and game.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Event.h"

struct HeartTimeList {
    int32_t room = 0;
    std::string gameId;
    int32_t remaining = 0;    // seconds
    int32_t totalSecond = 0;  // seconds
    int32_t maxDiamond = 0;
};

class HeartTimeListEvent : public Event<HeartTimeList> {};
