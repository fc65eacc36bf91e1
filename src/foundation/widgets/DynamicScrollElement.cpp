/*
 * Gives a row its index and its place in the list, and measures rows whose size depends on their
 * content. Both index setters store the index first, then raise the event, then place the row, so
 * a listener already reads the new Index(), and a position it sets on the row itself is
 * overwritten. Measuring runs through GetPreferredSize, which rebuilds the layout before it reads
 * a size.
 */
#include "foundation/widgets/DynamicScrollElement.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"

using platform::ContentSizeFitter;

// Looked up on first use and kept; while nothing is found, each call tries again.
platform::RectTransform* DynamicScrollElement::RectTransform() {
    if (!rectTransform) rectTransform = platform::RectTransform::Of(sceneObject());
    return rectTransform.get();
}

void DynamicScrollElement::setIndex(int32_t value) {
    index = value;
    _gettingIndex.Invoke(value);
    SetPositionByIndex(value, RectTransform());
}

void DynamicScrollElement::InitElement(int32_t idx, float height) {
    index = idx;
    _gettingIndex.Invoke(idx);
    SetPositionByRect(height, RectTransform());
}

void DynamicScrollElement::UpdateElementHeight(float height) {
    if (platform::RectTransform* rect = RectTransform()) rect->setAnchoredPosition({0, -height});
}

// The step is the row's own sizeDelta height: with 80, index 3 lands at y = -240.
void DynamicScrollElement::SetPositionByIndex(int32_t index, platform::RectTransform* rect) {
    if (rect) rect->setAnchoredPosition({0, -(rect->sizeDelta().y * static_cast<float>(index))});
}

void DynamicScrollElement::SetPositionByRect(float y, platform::RectTransform* rect) {
    if (rect) rect->setAnchoredPosition({0, -y});
}

float DynamicScrollElement::ElementHeight() {
    platform::RectTransform* rect = RectTransform();
    return rect ? rect->rect().height : 0.0f;
}

platform::Vector2 DynamicScrollElement::GetPreferredSize(platform::SceneObject* obj) {
    platform::RectTransform* rect = obj ? platform::RectTransform::Of(obj) : nullptr;
    if (!rect) return {};
    // The sizes below come from the layout, so content a listener has just changed must be laid
    // out first.
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    const ContentSizeFitter* fitter = obj->GetComponent<ContentSizeFitter>();
    auto size = [&](int axis) {
        ContentSizeFitter::FitMode mode = ContentSizeFitter::FitMode::PreferredSize;
        if (fitter) mode = axis == 0 ? fitter->horizontalFit() : fitter->verticalFit();
        return mode == ContentSizeFitter::FitMode::MinSize ? platform::LayoutUtility::GetMinSize(rect, axis)
                                                           : platform::LayoutUtility::GetPreferredSize(rect, axis);
    };
    return {size(0), size(1)};
}

void DynamicScrollElement::UpdateContentFitter() {
    // The sizes returned are dropped; the call is made for its rebuild.
    for (ContentSizeFitter* fitter : GetComponentsInChildren<ContentSizeFitter>(true)) {
        GetPreferredSize(fitter->sceneObject());
    }
}

platform::Vector2 DynamicScrollElement::GetObjectVec2() {
    return GetPreferredSize(sceneObject());
}
