// SlotMachines: one numbered machine of a room as the machine list and the room's realtime topic give it
// (its state, and the player seated at it or reserving it), with its event type.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Event.h"

struct SlotMachines {
    int32_t Number = 0;
    std::string Status;  // "free", "reserve", "playing", "myReserve"
    std::string Action;  // the realtime action that produced the record ("win", "out", ...); "" from the list
    std::string Uid;     // the seated or reserving player
    std::string Avatar;  // that player's picture address
};

class SlotMachineDataEvent : public Event<SlotMachines> {};
