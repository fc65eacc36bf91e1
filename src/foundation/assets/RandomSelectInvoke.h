// RandomSelectInvoke: raises one of its events, picked uniformly, with its position. With repeats off,
// positions already used are skipped, and once the used list (duplicates removed) holds as many
// positions as there are events, _OnOutOfRange comes instead. Without events and with repeats allowed
// nothing is raised. Draws come from the engine's random numbers.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class RandomSelectInvoke : public platform::Component {
  public:
    // ---- scene data ----
    bool _canRepeat = false;
    std::vector<IntEvent> _intEvents;
    Event<> _OnOutOfRange;
    std::vector<int32_t> _usedIndexList;

    // ---- operations ----
    void Select();
    void AddUsed(int32_t index) { _usedIndexList.push_back(index); }
    void ClearUsedList() { _usedIndexList.clear(); }
};
