// ScreenProcessor: turns the screen to the orientation a scene was authored for. A turn waits for the
// scene's start requests (WaitRpcProxy.IsWaitEnd), tells the canvas detector that a turn is under way,
// shows the navigator's rotation cover and announces itself through _OnVertical (true: the screen
// already had the orientation; false: a turn starts). Landscape scenes then turn freely between the two
// landscape orientations only. ConvertSuitableScreen lowers the render resolution to the reference size.
#pragma once

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

class ScreenProcessor : public MonoSingleton<ScreenProcessor> {
  public:
    ScreenProcessor() = default;

    // ---- editor data ----
    platform::Vector2 _DefaultHorizontal{1280, 720};  // the landscape reference size
    platform::Vector2 _DefaultVertical{720, 1280};    // the portrait reference size
    float _SafeProportion = 0.9f;
    BoolEvent _OnVertical;  // once per request: true when no turn was needed, false when a turn starts

    // ---- state ----
    bool IsVertical() const { return _isVertical; }
    void setIsVertical(bool value) { _isVertical = value; }

    // ---- orientation ----
    // Records the wanted orientation and starts the request (a routine: a turn may wait).
    void Screenorientation(bool isVertical);
    // Shows the navigator's rotation cover, when the scene has one.
    void RotationNecessary();
    void ScreenLandscapeLeft();
    // Auto-rotation between landscape left and landscape right only.
    void ScreenLandscapeLeftRight();
    // Portrait from any other orientation, landscape from portrait.
    void TestScreenOrientation();

    // ---- resolution ----
    void ConvertSuitableScreen(bool isVertical);
    // current / reference, rounded to one decimal, halves to even.
    static float ConvertAndRound(float current, float reference);

  private:
    platform::Routine _Screenorientation(bool isVertical);

    bool _isVertical = false;
};
