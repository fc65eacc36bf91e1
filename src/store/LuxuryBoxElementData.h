// LuxuryBoxElementData: one luxury item the player holds, and the scene event that carries one.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Event.h"

struct LuxuryBoxElementData {
    std::string luxuryId;
    double commonGold = 0;
    double premiumGold = 0;
    int32_t canHoldAmount = 0;
    int32_t amount = 0;
    std::string name;
    std::string content;
    int32_t appreciation = -1;  // shown only when 0 or more
};

class LuxuryBoxElementDataEvent : public Event<LuxuryBoxElementData> {};
