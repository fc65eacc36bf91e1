// DelayShow: raises a start event only when an operation lasts longer than a delay, and an end event when
// it ends. Initialize starts (or restarts) the count of game time; the start event comes on the first
// frame at which the counted time exceeds delayTime (one frame after Initialize for a delay of 0, at once
// for a negative one). End raises the end event and drops a count that still runs, so its start event
// never comes. A count ends with the component's object.
#pragma once

#include "foundation/core/Event.h"
#include "platform/core/Component.h"

class DelayShow : public platform::Component {
  public:
    // ---- scene data ----
    float delayTime = 0;   // seconds
    float _countdown = 0;  // the game time counted so far
    Event<> _OnStartEvent;
    Event<> _OnEndEvent;

    // ---- operations ----
    void Initialize();
    void End();
    bool counting() const { return countdown_.isRunning(); }

  private:
    platform::Routine Countdown();
    platform::Coroutine countdown_;
};
