/*
 * Decides whether a pointer position counts for what lies under a mask: a mask that is not in
 * effect lets every point through, otherwise the point must fall in the mask's rectangle.
 */
#include "platform/ui/Mask.h"

#include "platform/ui/RectTransformUtility.h"

namespace platform {

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    // An active mask without a graphic has nothing to clip to and so blocks nothing. With one, the
    // test still uses the rectangle and not the graphic's outline.
    if (!MaskEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    if (!IsActive()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera, padding_);
}

}  // namespace platform
