// ButtonClickCheck: a long press on a button (fired once, after Ping seconds of game time held) and a
// selection that reports the main camera every frame while it lasts.
//   idle --LongPress(true)--> pressing --Ping seconds--> fired (idle), or --LongPress(false)--> idle
#pragma once

#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"

class ButtonClickCheck : public platform::Component {
  public:
    ButtonClickCheck() = default;

    float Ping = 0;  // seconds a press must last; 0: no long press
    bool IsLongPressStart = false;
    bool IsSelectStart = false;
    float LastTime = 0;  // game time the press began; 0 when none
    platform::Ref<platform::Camera> _mainCamera;
    Event<> _OnLongPress;
    CameraEvent _OnCameraEvent;  // every frame while selected

    void LongPress(bool bStart);
    void CheckTarget(bool bStart);

  protected:
    void Update() override;
};
