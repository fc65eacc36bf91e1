// ButtonSwitcher: a multi-state button (the slot screen's spin button). It holds a list of named states,
// each with its own "entered" and "clicked" events, which the scene wires to the machine's spin, stop and
// skip operations and to the players. Two names are fixed: "Spin", the state in which a new spin may
// start, and "AutoSpin", the state the auto-spin controller reacts to.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class ButtonSwitcher : public platform::Component {
  public:
    struct StateEventPair {
        std::string State;
        Event<> OnEnter;
        Event<> OnClick;
    };
    static constexpr const char* kSpin = "Spin";
    static constexpr const char* kAutoSpin = "AutoSpin";

    // ---- fields ----
    std::vector<StateEventPair> _StateEvents;
    StringEvent _OnStateChanged;  // the new state's name

    // ---- state ----
    const std::string& State() const;
    // A new name makes the first pair of that name current and raises its OnEnter, then _OnStateChanged;
    // the same name again, or a name no pair carries, does nothing.
    void State(const std::string& value);
    void Click();
    void RefreshState();

#ifdef GLIX_TESTER_TOOLS
  protected:
    // Tester builds: the space key clicks the button.
    void Update() override;
#endif

  private:
    // The current pair: an index into _StateEvents, or the empty pair of a new switcher.
    int current_ = -1;
    StateEventPair empty_;
    StateEventPair& Current();
};
