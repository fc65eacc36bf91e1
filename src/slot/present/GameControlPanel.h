// GameControlPanel: the slot screen's control panel. Scene data binds its spin state to the app-wide flag
// that the scene checks read: set from a spin's start until the spin button is back. The flag outlives
// the scene, so a panel that goes clears it (a scene left amid a spin leaves no spin behind). Taps on the
// panel's background raise its stop and skip events; the guide's finger is closed through it.
#pragma once

#include "foundation/core/Event.h"
#include "foundation/state/SceneCheck.h"
#include "platform/core/Component.h"

class GameControlPanel : public platform::Component {
  public:
    Event<> _BackgroundStopState;
    Event<> _BackgroundSkipState;
    Event<> _CloseGuideFingerEvent;

    void ClickBackGroundStopState() { _BackgroundStopState.Invoke(); }
    void ClickBackGroundSkipState() { _BackgroundSkipState.Invoke(); }
    void CloseGuideFinger() { _CloseGuideFingerEvent.Invoke(); }
    // Sets the app-wide flag that a slot spin is running.
    void IsSlotSpinningState(bool state) { SceneCheck::isSlotSpinningState = state; }

  protected:
    void OnDestroy() override { SceneCheck::isSlotSpinningState = false; }
};
