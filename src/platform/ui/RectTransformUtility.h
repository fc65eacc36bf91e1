// Mapping between screen positions and UI rectangles. A null camera means an overlay canvas, whose world
// positions are screen pixels; otherwise the camera maps them. Screen positions are in pixels from the
// screen's lower-left corner.
#pragma once

#include "platform/core/Math.h"
#include "platform/math/Vector4.h"

namespace platform {

class Camera;
class RectTransform;

class RectTransformUtility {
  public:
    // Where the line of sight through the screen point meets the rectangle's plane, in the world; false
    // when it runs along the plane.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                                   Vector3& worldPoint);
    // The same in the rectangle's own space (its pivot at the origin).
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                                   Vector2& localPoint);
    // Whether the screen point falls inside the rectangle, grown by `padding` shrunk inwards (left, bottom,
    // right, top; negative values grow it).
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* cam,
                                             Vector4 padding = {});
    static Vector2 WorldToScreenPoint(const Camera* cam, const Vector3& worldPoint);
};

}  // namespace platform
