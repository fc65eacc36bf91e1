// PropBoxElementData: one prop of the player's prop box, and the scene event that carries one.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Event.h"

struct PropBoxElementData {
    std::string propId;
    double commonGold = 0;
    double premiumGold = 0;
    int32_t canHoldAmount = 0;
    int32_t amount = 0;
    std::string name;
    std::string content;
};

class PropBoxElementDataEvent : public Event<PropBoxElementData> {};
