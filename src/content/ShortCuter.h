// ShortCuter: the scene navigator, one per scene. What the screen processor uses of it: the flag of a
// settled or started screen turn, the cover shown while the screen turns, and the orientation events
// that the scene raises once the screen has settled.
#pragma once

#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/app/Screen.h"
#include "platform/core/SceneObject.h"

class ShortCuter : public MonoSingleton<ShortCuter> {
  public:
    // An orientation and what the scene does in it.
    struct OrientationEvent {
        platform::ScreenOrientation orientation = platform::ScreenOrientation::LandscapeLeft;
        Event<> event;
    };

    ShortCuter() = default;

    // ---- editor data ----
    platform::Ref<platform::SceneObject> RotationMask;  // a cover shown while the screen turns; may be empty
    std::vector<OrientationEvent> _OrientationEvents;

    // ---- state ----
    bool IsRotation() const { return _isRotation; }
    void setIsRotation(bool value) { _isRotation = value; }

    // Clears IsRotation, then raises the first orientation event for landscape left or for the screen's
    // current orientation. The argument is not used.
    void CheckOrientation(bool isVertical);

  private:
    bool _isRotation = false;
};
