// PresentStorePlayerData: the player a gift from the present store goes to, as a profile or a friend row
// hands it on, and its scene event.
#pragma once

#include <string>

#include "foundation/core/Event.h"

struct PresentStorePlayerData {
    std::string uid;
    std::string name;
};

class PresentStorePlayerDataEvent : public Event<PresentStorePlayerData> {};
