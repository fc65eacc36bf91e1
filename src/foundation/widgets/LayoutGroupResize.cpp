/*
 * Sets a list's length from its child count, at start or on a call to Resize; the other axis keeps
 * its size.
 */
#include "foundation/widgets/LayoutGroupResize.h"

#include <algorithm>

#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

void LayoutGroupResize::Start() {
    if (ResizeOnStart) Resize();
}

void LayoutGroupResize::Resize() {
    if (!ChildRoot) return;
    int32_t n = ChildRoot->transform()->childCount();
    _ChildObjectCount = n;
    int32_t columns = std::max<int32_t>(GridColumnCount, 1);
    // Rounds up: 7 children in 3 columns give 2 + 1 = 3 lines.
    int32_t lines = n / columns + (n % columns != 0 ? 1 : 0);
    // Cells of 100 with spacing 10 in 3 lines give 5 + 300 + 20 = 325.
    int32_t length = platform::Mathf::RoundToInt(SpacingSize * 0.5f + CellSize * static_cast<float>(lines) +
                                                 SpacingSize * static_cast<float>(lines - 1));
    platform::RectTransform* rect = platform::RectTransform::Of(ChildRoot.get());
    if (!rect) return;
    platform::Vector2 size = rect->sizeDelta();
    if (Axis == StartAxis::Horizontal) {
        size.x = static_cast<float>(length + BottomLine);
    } else {
        size.y = static_cast<float>(length + BottomLine);
    }
    rect->setSizeDelta(size);
}
