/*
 * Converts points between world, viewport and screen space, with the viewport as the middle step:
 * the world-to-screen calls chain two conversions each way. HalfExtents holds the projection for
 * both directions, so they stay inverse to each other. Enabling and disabling keep the shared
 * camera list that main() and allCameras() search.
 */
#include "platform/ui/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Screen.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UIState.h"

namespace platform {

Camera* Camera::main() {
    detail::UIState* s = detail::UIState::Existing();
    if (!s) return nullptr;
    for (Camera* c : s->cameras)
        if (c->isActiveAndEnabled() && c->sceneObject()->CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    detail::UIState* s = detail::UIState::Existing();
    std::vector<Camera*> out;
    if (!s) return out;
    for (Camera* c : s->cameras)
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

void Camera::OnEnable() {
    if (detail::UIState* s = detail::UIState::Current()) s->cameras.push_back(this);
}

void Camera::OnDisable() {
    if (detail::UIState* s = detail::UIState::Existing()) std::erase(s->cameras, this);
}

Rect Camera::pixelRect() const {
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // A rect of (0.5, 0, 0.5, 1) on a 1920x1080 screen gives (960, 0, 960, 1080).
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

int Camera::pixelWidth() const {
    return static_cast<int>(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return static_cast<int>(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    Rect r = pixelRect();
    // An empty height gives 1 instead of a division by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Vector2 Camera::HalfExtents(float distance) const {
    // Distance matters only in perspective: at 60 degrees and distance 10 the half height is 10 *
    // tan(30°), about 5.77.
    float halfH = orthographic_ ? orthographicSize_ : distance * std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    return {halfH * aspect(), halfH};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Transform* t = transform();
    // Undoes position and rotation only; the object's scale plays no part.
    Vector3 view = t->rotation().inverse() * (world - t->position());
    Vector2 half = HalfExtents(view.z);
    // In perspective the extents vanish at the camera's own depth, so such a point is put at the
    // centre. Behind the camera they are negative, which mirrors x and y; the negative z tells
    // such points apart.
    if (half.x == 0 || half.y == 0) return {0.5f, 0.5f, view.z};
    return {view.x / half.x * 0.5f + 0.5f, view.y / half.y * 0.5f + 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Transform* t = transform();
    Vector2 half = HalfExtents(viewport.z);
    // Inverse of the mapping above: with a half width of 5, viewport x 0.75 becomes 0.25 * 2 * 5 =
    // 2.5 units right of centre.
    Vector3 view{(viewport.x - 0.5f) * 2.0f * half.x, (viewport.y - 0.5f) * 2.0f * half.y, viewport.z};
    return t->position() + t->rotation() * view;
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    Rect r = pixelRect();
    return {r.width != 0 ? (screen.x - r.x) / r.width : 0, r.height != 0 ? (screen.y - r.y) / r.height : 0, screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    const Transform* t = transform();
    Vector3 forward = t->rotation() * Vector3::forward();
    if (orthographic_) {
        // Orthographic rays are parallel, so the screen point shifts the origin, on the near
        // plane, and not the direction.
        Vector3 origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane_});
        return {origin, forward};
    }
    Vector3 origin = t->position();
    // Any positive depth gives the same direction; at zero this point would coincide with the
    // origin and leave no direction to normalize.
    Vector3 through = ScreenToWorldPoint({screen.x, screen.y, 1.0f});
    return {origin, (through - origin).normalized()};
}

}  // namespace platform
