/*
 * Merges collider bounds into one box, tests it against the view held in PhysicsState, and
 * messages the object only when the outcome differs from the stored state.
 */
#include "platform/physics/VisibilityNotifier2D.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsState.h"

#include <algorithm>

namespace platform {

void VisibilityNotifier2D::SetView(std::optional<Bounds2D> view) {
    if (auto* st = detail::PhysicsState::Find()) st->view = view;
}

std::optional<Bounds2D> VisibilityNotifier2D::View() {
    auto* st = detail::PhysicsState::Find();
    return st ? st->view : std::nullopt;
}

void VisibilityNotifier2D::Check() {
    bool visible = true;
    if (const std::optional<Bounds2D> view = View()) {
        Vector3 p = transform()->position();
        Bounds2D bounds{{p.x, p.y}, {p.x, p.y}};
        bool any = false;
        for (Collider2D* c : GetComponentsInChildren<Collider2D>(true)) {
            Bounds2D b = c->bounds();
            // The first collider replaces the point instead of growing it: an object at x 0 whose
            // one collider spans 5 to 7 is tested as 5 to 7, not 0 to 7.
            if (!any) {
                bounds = b;
                any = true;
            } else {
                bounds.min = {std::min(bounds.min.x, b.min.x), std::min(bounds.min.y, b.min.y)};
                bounds.max = {std::max(bounds.max.x, b.max.x), std::max(bounds.max.y, b.max.y)};
            }
        }
        visible = bounds.Intersects(*view);
    }
    State now = visible ? State::Visible : State::Invisible;
    if (now == state_) return;
    // Stored before sending, so a listener that asks isVisible() gets the new answer.
    state_ = now;
    sceneObject()->SendMessage(visible ? kBecameVisible : kBecameInvisible, {}, false);
}

}  // namespace platform
