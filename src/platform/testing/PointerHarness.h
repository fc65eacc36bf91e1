// Pointer and keyboard helpers of the test harness: taps on objects by path, drags between screen
// points, text typed into input fields, the back key. Each helper raises the input and steps the frames it
// takes (a finger goes down in one frame and up in the next, as on a phone).
//
//   platform::testing::PointerHarness pointer(t);            // t: the TestEngine (or EngineFixture)
//   EXPECT_TRUE(pointer.Tap("Canvas/Panel/OkButton"));       // reached the button
//   pointer.Drag({640, 200}, {640, 600});                    // scrolls a list
//   pointer.EnterText("Canvas/Login/Name", "Alice");         // tap, type, Done
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/input/TouchScreenKeyboard.h"
#include "platform/testing/TestEngine.h"

namespace platform::testing {

class PointerHarness {
  public:
    explicit PointerHarness(TestEngine& engine, int fingerId = 0) : t_(engine), finger_(fingerId) {}

    // Where an object shows on the screen: the centre of its rectangle for UI elements (mapped through
    // its canvas's camera), its position through the main camera for other objects; nothing for an object
    // outside any canvas when no main camera exists.
    static std::optional<Vector2> ScreenPositionOf(const SceneObject& object);
    // The topmost object under a screen point now (null when none).
    static SceneObject* ObjectAt(Vector2 screenPoint);

    // ---- taps ----
    // A finger down at the point (one frame), then up (one frame). Returns the object it went down on.
    SceneObject* TapAt(Vector2 screenPoint);
    // Taps the object's screen position, once the scroll views above it have brought it into view; true when what the finger hit is the object or lies under it
    // (the tap reached it rather than something covering it). False, with nothing raised, for a path
    // that names no object.
    bool Tap(std::string_view path);

    // ---- finger steps (each steps one frame) ----
    void Down(Vector2 screenPoint);
    void Move(Vector2 screenPoint);
    void Up(Vector2 screenPoint);
    // Down at `from`, `steps` moves on the straight line to `to` (one frame each), up at `to`.
    void Drag(Vector2 from, Vector2 to, int steps = 5);

    // ---- keyboard ----
    // Taps the input field at `path`, types `text` on the keyboard it opens, steps a frame, closes the
    // keyboard with `close` and steps a frame. False when no keyboard opened.
    bool EnterText(std::string_view path, std::string_view text,
                   TouchScreenKeyboard::Status close = TouchScreenKeyboard::Status::Done);
    // The back key: down in one frame, up in the next.
    void PressBack();

  private:
    TestEngine& t_;
    int finger_;
    Vector2 last_{};
};

}  // namespace platform::testing
