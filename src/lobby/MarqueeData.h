// MarqueeData: one marquee notice for the lobby's notice service: the action names the notice template,
// the priority its queue (0 served first).
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Event.h"
#include "lobby/NoticeObjectData.h"

struct MarqueeData {
    std::string action;
    std::string type;
    int32_t priority = -1;
    std::string message;
    std::string uid;        // the player the notice is about
    int64_t timeStamp = 0;  // Unix seconds at which the event happened
    NoticeObjectData noticeObjectData;
};

class MarqueeDataEvent : public Event<MarqueeData> {};
