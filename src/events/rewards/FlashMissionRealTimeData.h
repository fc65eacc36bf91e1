// FlashMissionRealTimeData: a flash-mission push: "newFlash" adds a mission, "finFlash" marks it collectable.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Event.h"

struct FlashMissionEntranceData {
    std::string id;
    std::string status;
    int32_t remaining = 0;
};

struct FlashMissionRealTimeData {
    std::string action;
    FlashMissionEntranceData flashMissionEntranceData;
};

class FlashMissionRealTimeDataEvent : public Event<FlashMissionRealTimeData> {};
