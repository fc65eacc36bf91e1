/*
 * Turns changes to layout settings into rebuild requests, and sizes an object to its own content.
 * Setters react only to a real change, and SetDirty drops the request while the component is
 * inactive; the OnDisable methods skip that test and ask directly.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"

namespace platform {

void LayoutElement::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutElement::OnDisable() {
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::setHorizontalFit(FitMode mode) {
    if (horizontalFit_ == mode) return;
    horizontalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::setVerticalFit(FitMode mode) {
    if (verticalFit_ == mode) return;
    verticalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::OnDisable() {
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Unconstrained leaves the size alone. Otherwise the size comes from the object's own layout
// elements, so their input for this axis must be calculated first.
void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit_ : verticalFit_;
    if (mode == FitMode::Unconstrained) return;
    RectTransform* rt = rectTransform();
    float size =
        mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

}  // namespace platform
