// VisibilityEvent: reports its object being shown (_OnEnableEvent) and hidden (_OnDisableEvent).
#pragma once

#include "foundation/core/Event.h"
#include "platform/core/Component.h"

class VisibilityEvent : public platform::Component {
  public:
    Event<> _OnEnableEvent;
    Event<> _OnDisableEvent;

  protected:
    void OnEnable() override { _OnEnableEvent.Invoke(); }
    void OnDisable() override { _OnDisableEvent.Invoke(); }
};
