// The records of a machine group's seats: a seated player, and a realtime change of a seat ("in", "free",
// or a win or money-bag kind), with their event types.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Event.h"

struct SimpleChatPlayerData {
    int32_t slotMacNumber = 0;
    std::string uid;
    std::string avatar;
    std::string nickname;
    double score = 0;
    int32_t winTimes = 0;
    int64_t amount = 0;  // a money-bag amount
};

struct SimpleChatPlayerStatus {
    std::string status;  // "in", "free", or a win or money-bag kind
    std::string slotMacId;
    std::string fromUID;
    SimpleChatPlayerData simpleChatPlayerData;
    int32_t winReelIndex = 0;
};

class SimpleChatPlayerStatusEvent : public Event<SimpleChatPlayerStatus> {};
