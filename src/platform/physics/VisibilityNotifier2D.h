// VisibilityNotifier2D: tells its object when it comes into view and when it leaves it. Each frame (late
// in the frame, after everything has moved) it tests the bounds of its object's colliders, its own and
// its descendants', against the view rectangle, and on a change sends "OnBecameVisible" or
// "OnBecameInvisible" to its object's components (those that register the message hear it). Without a
// view rectangle (one per engine) everything is in view; an object without colliders is tested as a point. A disabled
// notifier, or one on an inactive object, reports nothing and tests afresh when it comes back.
//
//   VisibilityNotifier2D::SetView({{-9, -5.5f}, {9, 5.5f}});   // the scene's visible world
//   fish->AddComponent<VisibilityNotifier2D>();
//   RegisterMessage("OnBecameVisible", [this] { visible_ = true; });   // in the listener's constructor
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/physics/Collider2D.h"

namespace platform {

class VisibilityNotifier2D : public Component {
  public:
    static constexpr const char* kBecameVisible = "OnBecameVisible";
    static constexpr const char* kBecameInvisible = "OnBecameInvisible";

    static void SetView(std::optional<Bounds2D> view);
    static std::optional<Bounds2D> View();

    // Whether the last test found it in view (false before the first test).
    bool isVisible() const { return state_ == State::Visible; }
    // Forgets the last state: the next test announces whichever it finds.
    void Reset() { state_ = State::Unknown; }
    // Tests now (the frame loop calls it late in every frame).
    void Check();

  protected:
    void OnEnable() override { Reset(); }
    void LateUpdate() override { Check(); }

  private:
    enum class State { Unknown, Visible, Invisible } state_ = State::Unknown;
};

}  // namespace platform
