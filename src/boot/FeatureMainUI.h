// FeatureMainUI: the settings menu's frame. It holds one current page (settings or help) among the page
// entries the scene gives it, and raises each page's open and close events as the player moves between
// them.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class FeatureMainUI : public platform::Component {
  public:
    enum class eFeatureState { None = 0, Setting = 1, QA = 2 };

    struct FeatureStateEvent {
        eFeatureState UIState = eFeatureState::None;
        Event<> OnOpenEvent;
        Event<> OnCloseEvent;
    };

    // ---- fields ----
    FeatureStateEvent _CurrentState;              // an entry of None without listeners at creation
    std::vector<FeatureStateEvent> _StateEvents;  // one per page, set by the scene
    Event<> _OpenMainFeatureUI;
    Event<> _CloseMainFeatureUI;
    Event<> _OnClickAudio;
    Event<> _OnCloseAudio;

    eFeatureState CurrentState() const { return Current().UIState; }
    // Moves to the page of `state`: the current page closes and that page opens. A state without an
    // entry leaves the current page as it is.
    void CurrentState(eFeatureState state);

    // ---- operations called by the scene ----
    void OpenMainFeatureUI();
    void CloseMainFeatureUI();
    void OpenSpecialPanel(const std::string& tag);
    void ClickAudio() { _OnClickAudio.Invoke(); }
    void CloseAudio() { _OnCloseAudio.Invoke(); }

  private:
    FeatureStateEvent& Current();
    const FeatureStateEvent& Current() const;
    FeatureStateEvent* EntryOf(eFeatureState state);

    // The entry of _StateEvents that is current; -1 for _CurrentState itself.
    int _current = -1;
};
