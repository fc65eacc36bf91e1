/*
 * Sends a line of sight through a screen point, meets it with a rectangle's plane, and reports or
 * tests the hit. The queries build on one another: containment asks for the local point, which
 * asks for the world point. A false from the plane step is passed up, with the output argument
 * left unwritten.
 */
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"

namespace platform {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector3& worldPoint) {
    if (!rect) return false;
    Ray ray = cam ? cam->ScreenPointToRay({screenPoint.x, screenPoint.y, 0})
                  : Ray{{screenPoint.x, screenPoint.y, -100.0f}, Vector3::forward()};
    Vector3 normal = rect->rotation() * Vector3{0, 0, -1};
    float facing = Vector3::Dot(normal, ray.direction);
    // A line almost parallel to the plane has no usable hit, and the division below would blow up.
    if (std::fabs(facing) < 1e-6f) return false;
    // t may be negative, so a plane behind the ray's origin is met too: with no camera the ray
    // starts at z -100, and an unrotated rectangle at z -150 gives t = -50.
    float t = Vector3::Dot(normal, rect->position() - ray.origin) / facing;
    worldPoint = ray.GetPoint(t);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                              const Camera* cam, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, cam, world)) return false;
    Vector3 local = rect->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint,
                                                        const Camera* cam, Vector4 padding) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, cam, local)) return false;
    Rect r = rect->rect();
    // A left edge at -50 with padding.x 10 moves to -40. The test below counts points on the edges
    // as inside.
    Rect padded =
        Rect::MinMaxRect(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z, r.yMax() - padding.w);
    return local.x >= padded.xMin() && local.x <= padded.xMax() && local.y >= padded.yMin() && local.y <= padded.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint) {
    if (!cam) return {worldPoint.x, worldPoint.y};
    Vector3 s = cam->WorldToScreenPoint(worldPoint);
    return {s.x, s.y};
}

}  // namespace platform
