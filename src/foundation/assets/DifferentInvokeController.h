// DifferentInvokeController: raises its events only when the value differs from the last one played.
#pragma once

#include <cstdint>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class DifferentInvokeController : public platform::Component {
  public:
    // ---- scene data ----
    int32_t _defaultInt = 0;
    int32_t _currentInt = 0;
    IntEvent _DifferentInvoke;
    IntEvent _OnStartEvent;
    IntEvent _defaultEvent;

    // ---- operations ----
    // Back to the default value, raising the default event with it.
    void Init();
    // Nothing for the current value; else the start and change events, then the value becomes current.
    void Play(int32_t index);
};
