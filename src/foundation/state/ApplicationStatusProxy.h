// ApplicationStatusProxy: turns the app's pause and focus notices into scene events: one when the app is
// paused (not when it resumes), one when it gains focus (not when it loses it).
#pragma once

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"

class ApplicationStatusProxy : public MonoSingleton<ApplicationStatusProxy> {
  public:
    Event<> _OnPasueevent;
    Event<> _OnFocusEvent;

  protected:
    void OnApplicationPause(bool paused) override {
        if (paused) _OnPasueevent.Invoke();
    }
    void OnApplicationFocus(bool focused) override {
        if (focused) _OnFocusEvent.Invoke();
    }
};
