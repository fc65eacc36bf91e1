// Input: keys (the back key is Escape), the multi-touch switch, fingers on the screen and the device's
// motion. Tests and the play script press and release keys; a key pressed between frames reads as down in
// the next frame, held until released, and up in the frame after its release.
//
// Fingers work the same way: a finger put down between frames reads as Began in the next frame, moves
// raised between frames read as one Moved step (Stationary when there were none), and a lifted finger
// reads as Ended in the frame after and is gone in the one after that. Each step is also handed to the
// event system (see EventSystem), which delivers the pointer events. With multi-touch off, only the first
// finger down counts. The first finger doubles as the mouse's left button, as on a phone.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/input/Touch.h"

namespace platform {

enum class KeyCode {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Return = 13,
    Escape = 27,
    Space = 32,
    BackQuote = 96,
    Alpha0 = 48,
    Alpha1 = 49,
    Alpha2 = 50,
    Alpha3 = 51,
    Alpha4 = 52,
    Alpha5 = 53,
    Alpha6 = 54,
    Alpha7 = 55,
    Alpha8 = 56,
    Alpha9 = 57,
    A = 97,
    B = 98,
    C = 99,
    D = 100,
    E = 101,
    F = 102,
    G = 103,
    H = 104,
    I = 105,
    J = 106,
    K = 107,
    L = 108,
    M = 109,
    N = 110,
    O = 111,
    P = 112,
    Q = 113,
    R = 114,
    S = 115,
    T = 116,
    U = 117,
    V = 118,
    W = 119,
    X = 120,
    Y = 121,
    Z = 122,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    F1 = 282,
    F2 = 283,
    F3 = 284,
    F4 = 285,
    F5 = 286,
    F6 = 287,
    F7 = 288,
    F8 = 289,
    F9 = 290,
    F10 = 291,
    F11 = 292,
    F12 = 293,
    Menu = 319,
    Mouse0 = 323,
};

class Input {
  public:
    // ---- reading ----
    static bool GetKey(KeyCode key);      // held
    static bool GetKeyDown(KeyCode key);  // pressed this frame
    static bool GetKeyUp(KeyCode key);    // released this frame
    static bool anyKeyDown();
    static bool multiTouchEnabled();
    static void setMultiTouchEnabled(bool value);
    static int touchCount();
    static Touch GetTouch(int index);  // an empty touch for an index out of range
    static const std::vector<Touch>& touches();
    static bool touchSupported() { return true; }
    static Vector3 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // ---- device motion ----
    static Vector3 acceleration();
    static Gyroscope& gyro();
    static bool supportsGyroscope();

    // ---- raising (tests, play scripts) ----
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    // Pressed in the next frame and released in the one after.
    static void TapKey(KeyCode key);
    static void TouchDown(int fingerId, Vector2 position);
    static void TouchMove(int fingerId, Vector2 position);
    static void TouchUp(int fingerId, Vector2 position);
    // The system took the finger away (a call came in): Canceled, without a click.
    static void TouchCancel(int fingerId);
    static void SetAcceleration(Vector3 value);
    static void SetGyroscopeSupported(bool value);
};

}  // namespace platform
