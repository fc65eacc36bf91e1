// Screen: the size, density and orientation of the (headless) display, held per engine. Turning between
// portrait and landscape swaps width and height, as a device does.
//
// The display is the device's panel (currentResolution: 1280 by 720 unless the executable or a test picks
// another device); the screen's width and height are the resolution drawn at, which SetResolution lowers.
// A fixed orientation turns the screen at once. With AutoRotation the screen follows the device (TurnDevice)
// at the start of each frame, to the orientations allowed by the autorotateTo... switches; it also leaves an
// orientation that is no longer allowed then. The safe area is the part of the screen that no notch or
// rounded corner covers; its insets are given for the device held upright and turn with the screen.
#pragma once

#include "platform/ui/Rect.h"

namespace platform {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
};

enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

// Values of Screen::sleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

class Screen {
  public:
    static int width();
    static int height();
    static float dpi();
    static void setDpi(float dpi);
    static void SetResolution(int width, int height, bool fullScreen = true);
    static bool fullScreen();
    // Shows the app over the whole display (no system bars) or in a window; the size stays.
    static void setFullScreen(bool value);

    // The orientation the screen shows now (AutoRotation reads as the current turn).
    static ScreenOrientation orientation();
    // Turns to a fixed orientation, or allows turning (AutoRotation).
    static void setOrientation(ScreenOrientation orientation);
    static bool autorotateToPortrait();
    static void setAutorotateToPortrait(bool value);
    static bool autorotateToPortraitUpsideDown();
    static void setAutorotateToPortraitUpsideDown(bool value);
    static bool autorotateToLandscapeLeft();
    static void setAutorotateToLandscapeLeft(bool value);
    static bool autorotateToLandscapeRight();
    static void setAutorotateToLandscapeRight(bool value);

    static int sleepTimeout();
    static void setSleepTimeout(int value);

    // ---- display ----
    // The panel's own size in pixels, in the current orientation.
    static Resolution currentResolution();
    // The part of the screen (in screen pixels from the lower-left corner) clear of notches and corners.
    static Rect safeArea();

    // ---- the device (set by the executable's options and by tests) ----
    // Picks the panel: its size (either order: it is shown in the current orientation) and density; the
    // screen is drawn at its full size again.
    static void SetDevice(int width, int height, float dpi);
    // The safe area's insets in pixels, as seen with the device upright (a notch at the top).
    static void SetSafeAreaInsets(float left, float bottom, float right, float top);
    // The player turns the device; the screen follows at the next frame when auto-rotation allows it.
    static void TurnDevice(ScreenOrientation orientation);
    static ScreenOrientation deviceOrientation();
};

}  // namespace platform
