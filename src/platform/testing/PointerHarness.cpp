/*
 * Turns test actions into touch, key and keyboard input and steps the engine so that the scene
 * reacts before the helper returns. Tap() finds an object, scrolls it into view, maps it to a
 * screen point and passes that to TapAt(), whose hit tells whether the object was reached. Drag()
 * is built from Down(), Move() and Up(), and EnterText() starts with a Tap().
 */
#include "platform/testing/PointerHarness.h"

#include "platform/input/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/ScrollRect.h"

namespace platform::testing {

std::optional<Vector2> PointerHarness::ScreenPositionOf(const SceneObject& object) {
    // Brings pending layout up to date first; otherwise the corners could be those of an earlier
    // layout.
    Canvas::ForceUpdateCanvases();
    if (auto* rt = dynamic_cast<const RectTransform*>(object.transform())) {
        if (Canvas* canvas = object.GetComponentInParent<Canvas>(true)) {
            auto c = rt->GetWorldCorners();
            // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre even when
            // the rectangle is rotated.
            Vector3 centre = (c[0] + c[2]) * 0.5f;
            return RectTransformUtility::WorldToScreenPoint(canvas->eventCamera(), centre);
        }
    }
    if (Camera* cam = Camera::main()) {
        Vector3 s = cam->WorldToScreenPoint(object.transform()->position());
        return Vector2{s.x, s.y};
    }
    return std::nullopt;
}

SceneObject* PointerHarness::ObjectAt(Vector2 screenPoint) {
    EventSystem* es = EventSystem::current();
    return es ? es->ObjectAt(screenPoint) : nullptr;
}

void PointerHarness::Down(Vector2 p) {
    // The input is raised before the step, so the frame stepped here is the one that handles it.
    Input::TouchDown(finger_, p);
    last_ = p;
    t_.Step();
}

void PointerHarness::Move(Vector2 p) {
    Input::TouchMove(finger_, p);
    last_ = p;
    t_.Step();
}

void PointerHarness::Up(Vector2 p) {
    Input::TouchUp(finger_, p);
    last_ = p;
    t_.Step();
}

SceneObject* PointerHarness::TapAt(Vector2 p) {
    Input::TouchDown(finger_, p);
    t_.Step();
    SceneObject* hit = nullptr;
    // The press target is read between the two frames, while the finger is still down.
    if (EventSystem* es = EventSystem::current())
        if (const PointerEventData* d = es->pointerData(finger_)) hit = d->pointerPressRaycast.gameObject.get();
    // Releasing may run a click handler that destroys the object, so it is held through a Ref and
    // not a bare pointer across the step.
    Ref<SceneObject> keep = hit;
    Input::TouchUp(finger_, p);
    t_.Step();
    last_ = p;
    return keep.get();
}

bool PointerHarness::Tap(std::string_view path) {
    SceneObject* target = t_.Find(path);
    if (!target) return false;
    // a finger scrolls a list until the object is in view before it taps it
    ScrollRect::RevealInScrollViews(*target);
    std::optional<Vector2> at = ScreenPositionOf(*target);
    if (!at) return false;
    Ref<SceneObject> keep = target;
    SceneObject* hit = TapAt(*at);
    if (!keep || !hit) return false;
    // Walks up from the hit object, so a tap that lands on a label inside a button counts as a tap
    // on the button.
    for (SceneObject* o = hit; o; o = o->parent())
        if (o == keep.get()) return true;
    return false;
}

void PointerHarness::Drag(Vector2 from, Vector2 to, int steps) {
    // At least one move is made, which also keeps the division below from being by zero. From y
    // 200 to 600 in 5 steps, the moves go to 280, 360, 440, 520 and 600, and the whole drag takes
    // 7 frames.
    if (steps < 1) steps = 1;
    Down(from);
    for (int i = 1; i <= steps; ++i) Move(Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    Up(to);
}

bool PointerHarness::EnterText(std::string_view path, std::string_view text, TouchScreenKeyboard::Status close) {
    // The result is not used: what counts is whether a keyboard is open afterwards.
    Tap(path);
    std::shared_ptr<TouchScreenKeyboard> keyboard = TouchScreenKeyboard::current();
    if (!keyboard) return false;
    keyboard->Type(text);
    // Gives the scene a frame with the typed text before the keyboard closes.
    t_.Step();
    switch (close) {
        case TouchScreenKeyboard::Status::Visible:
            // Leaves the keyboard open for the test to go on with, and skips the closing frame.
            return true;
        case TouchScreenKeyboard::Status::Done:
            keyboard->Done();
            break;
        case TouchScreenKeyboard::Status::Canceled:
            keyboard->Cancel();
            break;
        case TouchScreenKeyboard::Status::LostFocus:
            keyboard->LoseFocus();
            break;
    }
    t_.Step();
    return true;
}

void PointerHarness::PressBack() {
    Input::TapKey(KeyCode::Escape);
    t_.Step(2);
}

}  // namespace platform::testing
