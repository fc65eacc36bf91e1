/*
 * Answers the static Screen calls from one state object per engine, which holds the display's
 * size, density, orientation and safe-area insets. Calls reach it through S(), which falls back to
 * a shared default when no engine is current. Two size pairs are kept, the panel's and the drawn
 * resolution, and a turn between portrait and landscape swaps both so that they stay in step. A
 * frame hook added with the state applies device turns and the autorotate switches, so those
 * setters show their effect at a later frame and not inside the call.
 */
#include "platform/app/Screen.h"

#include <algorithm>
#include <utility>

#include "platform/core/Engine.h"

namespace platform {

namespace {
struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 326.0f;
    bool fullScreen = true;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;  // the turn shown now
    bool autoRotation = false;
    bool toPortrait = true, toPortraitUpsideDown = true, toLandscapeLeft = true, toLandscapeRight = true;
    int sleepTimeout = SleepTimeout::SystemSetting;
    int displayWidth = 1280;  // the panel, in the current orientation
    int displayHeight = 720;
    float insetLeft = 0, insetBottom = 0, insetRight = 0, insetTop = 0;  // with the device upright
    ScreenOrientation device = ScreenOrientation::LandscapeLeft;         // how the player holds it

    // The hook captures nothing and finds the state through S() each time it runs. The fallback
    // state is built without an engine and so gets no hook: there, AutoRotation never turns the
    // screen.
    ScreenState() {
        if (Engine* e = Engine::Current()) e->AddFrameHook([] { FollowDevice(); });
    }
    static void FollowDevice();
};

ScreenState& S() {
    if (Engine* e = Engine::Current()) return e->Extension<ScreenState>();
    // Values set without an engine stay in this static object for the rest of the process; an
    // engine that starts later has its own state and does not take them over.
    static ScreenState defaults;
    return defaults;
}

bool IsPortrait(ScreenOrientation o) {
    return o == ScreenOrientation::Portrait || o == ScreenOrientation::PortraitUpsideDown;
}

// Unknown and AutoRotation are not turns a screen can show, so they count as not allowed.
bool Allowed(const ScreenState& s, ScreenOrientation o) {
    switch (o) {
        case ScreenOrientation::Portrait:
            return s.toPortrait;
        case ScreenOrientation::PortraitUpsideDown:
            return s.toPortraitUpsideDown;
        case ScreenOrientation::LandscapeLeft:
            return s.toLandscapeLeft;
        case ScreenOrientation::LandscapeRight:
            return s.toLandscapeRight;
        default:
            return false;
    }
}

// Shows the screen in `o`, swapping the sizes when it turns between portrait and landscape.
void Turn(ScreenState& s, ScreenOrientation o) {
    // From LandscapeLeft at 1280 by 720, Portrait gives 720 by 1280 for both pairs; LandscapeRight
    // leaves the numbers as they are.
    if (IsPortrait(o) != IsPortrait(s.orientation)) {
        std::swap(s.width, s.height);
        std::swap(s.displayWidth, s.displayHeight);
    }
    s.orientation = o;
}

void ScreenState::FollowDevice() {
    ScreenState& s = S();
    if (!s.autoRotation) return;
    // The device's orientation has first claim. Returning here even without a turn keeps the
    // fallback below for the case where the device is held in a way that is not allowed.
    if (Allowed(s, s.device)) {
        if (s.device != s.orientation) Turn(s, s.device);
        return;
    }
    // With the device in Portrait and toPortrait off, a screen in LandscapeLeft stays there. If
    // toLandscapeLeft is off as well, the list is tried in order and LandscapeRight is next. With
    // all four switches off nothing matches and the turn stays.
    if (Allowed(s, s.orientation)) return;
    for (ScreenOrientation o : {ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeRight,
                                ScreenOrientation::Portrait, ScreenOrientation::PortraitUpsideDown})
        if (Allowed(s, o)) {
            Turn(s, o);
            return;
        }
}
}  // namespace

int Screen::width() {
    return S().width;
}
int Screen::height() {
    return S().height;
}
float Screen::dpi() {
    return S().dpi;
}
void Screen::setDpi(float dpi) {
    S().dpi = dpi;
}
bool Screen::fullScreen() {
    return S().fullScreen;
}
void Screen::setFullScreen(bool value) {
    S().fullScreen = value;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    auto& s = S();
    // A size that is not positive drops the whole call, including the fullScreen flag. The panel's
    // size is not touched here, and safeArea relies on that difference for its scale.
    if (width <= 0 || height <= 0) return;
    s.width = width;
    s.height = height;
    s.fullScreen = fullScreen;
}

ScreenOrientation Screen::orientation() {
    return S().orientation;
}

void Screen::setOrientation(ScreenOrientation orientation) {
    auto& s = S();
    if (orientation == ScreenOrientation::Unknown) return;
    if (orientation == ScreenOrientation::AutoRotation) {
        s.autoRotation = true;
        return;
    }
    // A fixed orientation ends auto-rotation, so the frame hook leaves it alone. The autorotate
    // switches are not asked here.
    s.autoRotation = false;
    Turn(s, orientation);
}

bool Screen::autorotateToPortrait() {
    return S().toPortrait;
}
void Screen::setAutorotateToPortrait(bool value) {
    S().toPortrait = value;
}
bool Screen::autorotateToPortraitUpsideDown() {
    return S().toPortraitUpsideDown;
}
void Screen::setAutorotateToPortraitUpsideDown(bool value) {
    S().toPortraitUpsideDown = value;
}
bool Screen::autorotateToLandscapeLeft() {
    return S().toLandscapeLeft;
}
void Screen::setAutorotateToLandscapeLeft(bool value) {
    S().toLandscapeLeft = value;
}
bool Screen::autorotateToLandscapeRight() {
    return S().toLandscapeRight;
}
void Screen::setAutorotateToLandscapeRight(bool value) {
    S().toLandscapeRight = value;
}

int Screen::sleepTimeout() {
    return S().sleepTimeout;
}
void Screen::setSleepTimeout(int value) {
    S().sleepTimeout = value;
}

Resolution Screen::currentResolution() {
    auto& s = S();
    return {s.displayWidth, s.displayHeight, 60};
}

Rect Screen::safeArea() {
    auto& s = S();
    float l = s.insetLeft, b = s.insetBottom, r = s.insetRight, t = s.insetTop;
    // The upright insets as they lie on the screen in its current turn.
    float left = l, bottom = b, right = r, top = t;
    // With a top inset of 44 and the others 0, LandscapeLeft gives left = 44 and LandscapeRight
    // gives right = 44.
    switch (s.orientation) {
        case ScreenOrientation::PortraitUpsideDown:
            left = r, right = l, top = b, bottom = t;
            break;
        case ScreenOrientation::LandscapeLeft:
            left = t, top = r, right = b, bottom = l;
            break;
        case ScreenOrientation::LandscapeRight:
            left = b, top = l, right = t, bottom = r;
            break;
        default:
            break;
    }
    // Insets are in panel pixels while the result is in drawn pixels. Drawing 640 wide on a panel
    // of 1280 gives sx = 0.5, so an inset of 44 becomes 22.
    float sx = s.displayWidth > 0 ? static_cast<float>(s.width) / static_cast<float>(s.displayWidth) : 1.0f;
    float sy = s.displayHeight > 0 ? static_cast<float>(s.height) / static_cast<float>(s.displayHeight) : 1.0f;
    float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    // Insets larger than the screen would put the far edge before the near one; the maximum makes
    // the area empty instead of inverted.
    return Rect::MinMaxRect(left * sx, bottom * sy, std::max(left * sx, w - right * sx),
                            std::max(bottom * sy, h - top * sy));
}

void Screen::SetDevice(int width, int height, float dpi) {
    auto& s = S();
    if (width <= 0 || height <= 0) return;
    int lo = std::min(width, height), hi = std::max(width, height);
    bool portrait = IsPortrait(s.orientation);
    s.displayWidth = s.width = portrait ? lo : hi;
    s.displayHeight = s.height = portrait ? hi : lo;
    // A density of zero or less keeps the earlier one, while the size is still taken.
    if (dpi > 0) s.dpi = dpi;
}

void Screen::SetSafeAreaInsets(float left, float bottom, float right, float top) {
    auto& s = S();
    s.insetLeft = std::max(0.0f, left);
    s.insetBottom = std::max(0.0f, bottom);
    s.insetRight = std::max(0.0f, right);
    s.insetTop = std::max(0.0f, top);
}

void Screen::TurnDevice(ScreenOrientation orientation) {
    // These two are modes and not ways to hold a device. A real orientation is stored even while
    // auto-rotation is off, and counts from the first frame after it is switched on.
    if (orientation == ScreenOrientation::Unknown || orientation == ScreenOrientation::AutoRotation) return;
    S().device = orientation;
}

ScreenOrientation Screen::deviceOrientation() {
    return S().device;
}

}  // namespace platform
