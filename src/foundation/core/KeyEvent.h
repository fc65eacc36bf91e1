// KeyEvent: a key text paired with an event without payload. The loading screen keeps lists of them for
// scene entry and scene leave and raises the event of the entry whose key matches.
#pragma once

#include <string>

#include "foundation/core/Event.h"

struct KeyEvent {
    std::string key;
    Event<> _OnSceneEvent;
};
