// RelativeInvokeController: alternates between its first true-triggered entry (raised with true) and its
// first false-triggered entry (raised with false), starting with the true one. When no entry has the
// trigger of the turn, that turn raises nothing and the next turn still alternates.
#pragma once

#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

struct RelativeInvoke {
    bool _Trigger = false;
    BoolEvent _OnInvoke;
};

class RelativeInvokeController : public platform::Component {
  public:
    // ---- scene data ----
    std::vector<RelativeInvoke> _RelativeInvoke;
    bool _Flag = true;

    // ---- operations ----
    void Play();
};
