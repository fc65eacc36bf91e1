// LayoutUtility: the sizes that an object's layout elements ask for, per axis (0 horizontal, 1 vertical):
// the winning element's value by priority, the preferred size never below the minimum, and 0 when no
// element has an opinion. Values are those of the last layout input computed; rebuild first for fresh ones.
#pragma once

#include "platform/ui/Rect.h"

namespace platform {

class RectTransform;
class ILayoutElement;

class LayoutUtility {
  public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinSize(const RectTransform* rect, RectAxis axis) {
        return GetMinSize(rect, static_cast<int>(axis));
    }
    static float GetPreferredSize(const RectTransform* rect, RectAxis axis) {
        return GetPreferredSize(rect, static_cast<int>(axis));
    }
    static float GetFlexibleSize(const RectTransform* rect, RectAxis axis) {
        return GetFlexibleSize(rect, static_cast<int>(axis));
    }

    static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }

    // The value `property` gives among the active layout elements of `rect`'s object, by priority;
    // `fallback` when none has an opinion.
    using Property = float (*)(const ILayoutElement&);
    static float GetLayoutProperty(const RectTransform* rect, Property property, float fallback);
};

}  // namespace platform
