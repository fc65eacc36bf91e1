/*
 * Reports the height of a row's rectangle, which is looked up on first use and then kept; without
 * one the height is 0.
 */
#include "foundation/widgets/ScrollRectElementTool.h"

#include "platform/core/SceneObject.h"

platform::RectTransform* ScrollRectElementTool::RectTransform() {
    if (!rectTransform) rectTransform = platform::RectTransform::Of(sceneObject());
    return rectTransform.get();
}

float ScrollRectElementTool::ElementHeight() {
    platform::RectTransform* rect = RectTransform();
    return rect ? rect->rect().height : 0.0f;
}
