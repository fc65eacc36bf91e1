// StatusDelayInvokeController: a named status whose changes raise the old status's exit event at once
// and the new status's enter event once the scene sets DelayDone (checked once per frame). Setting the
// current status again raises its DoEvent only. A change started while another waits runs beside it:
// both wait for the same DelayDone, and each then raises the enter event of the status current at that
// moment. Pending changes end with the component's object.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"

struct StatusEvent {
    std::string Status;
    Event<> EnterEvent;
    Event<> DoEvent;
    Event<> ExitEvent;
};

class StatusDelayInvokeController : public platform::Component {
  public:
    // ---- scene data ----
    ::StatusEvent _CurrentEvent;  // its Status is the current status name; its events are never raised
    std::vector<::StatusEvent> _StatusEvent;

    // ---- status ----
    const std::string& Status() const { return _CurrentEvent.Status; }
    void Status(const std::string& value);
    bool DelayDone() const { return delayDone_; }
    void DelayDone(bool value) { delayDone_ = value; }

  private:
    // The position of the first entry with that name; npos when none.
    size_t Find(const std::string& status) const;
    platform::Routine Change(std::string value);

    bool delayDone_ = false;
};
