// ActiveEvent: raises its events each time it becomes enabled (its object becomes active) and disabled.
#pragma once

#include "foundation/core/Event.h"
#include "platform/core/Component.h"

class ActiveEvent : public platform::Component {
  public:
    // ---- scene data ----
    Event<> _OnEnable;
    Event<> _OnDisable;

  protected:
    void OnEnable() override { _OnEnable.Invoke(); }
    void OnDisable() override { _OnDisable.Invoke(); }
};
