// What the two recycling list engines share: the scroll view's parts they measure and size, and the
// hand-back of their rows.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/ScrollRect.h"

namespace scroll_rows {

// The viewport of a scroll view: the one set, else the view's own rectangle.
platform::RectTransform* ViewportOf(const platform::ScrollRect& view);
// Sets the height of the view's content rectangle, keeping its width.
void SetContentHeight(platform::ScrollRect* view, float height);
// Hands every row (DynamicScrollElement) shown under `list` back to its pool, without delay.
void HandBackRows(const platform::Component& list);

}  // namespace scroll_rows
