/*
 * Measures a group's children and then places them, one axis at a time. The horizontal input pass
 * must come first: it gathers the children into rectChildren_, which the later passes reuse. Rows
 * and columns share CalcAlongAxis and SetChildrenAlongAxis; the second reads back the totals
 * stored by the first, so an axis has to be measured before it is set. The grid works from a fixed
 * cell size instead, and with a flexible constraint it needs its width set before it can count
 * rows. Changed settings only queue a rebuild, through SetDirty.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"

namespace platform {

namespace {

// One active component that answers true is enough; a disabled one has no say.
bool IgnoresLayout(const RectTransform* r) {
    for (UIBehaviour* u : r->uiComponents())
        if (ILayoutIgnorer* ig = u->roles().layoutIgnorer; ig && u->isActiveAndEnabled() && ig->ignoreLayout())
            return true;
    return false;
}
}  // namespace

// ---- LayoutGroup ----

void LayoutGroup::setPadding(RectOffset value) {
    Set(padding_, value);
}
void LayoutGroup::setChildAlignment(TextAnchor value) {
    Set(childAlignment_, value);
}

// An inactive group queues nothing. OnEnable calls this again, so settings changed in the meantime
// take effect then.
void LayoutGroup::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnDisable() {
    // Its object lays out differently now (and its parent's group may count it no more).
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Looks at the direct parent only: a group further up does not stop this one from being a root.
bool LayoutGroup::isRootLayoutGroup() const {
    for (UIBehaviour* u : UIComponentsOf(sceneObject()->parent()))
        if (u->roles().layoutGroup && u->isActiveAndEnabled()) return false;
    return true;
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    // A group inside another is resized by that group's own rebuild; only a root group asks for one.
    if (isRootLayoutGroup()) SetDirty();
}

// Refills the child list in sibling order. The overrides call this before they measure. Children
// left out here take up neither room nor spacing in the later passes.
void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    RectTransform* self = rectTransform();
    for (int i = 0; i < self->childCount(); ++i) {
        RectTransform* child = RectTransform::Of(self->GetChild(i)->sceneObject());
        if (!child || !child->sceneObject()->activeInHierarchy()) continue;
        if (IgnoresLayout(child)) continue;
        rectChildren_.push_back(child);
    }
}

// Index 0 holds widths and index 1 heights. The totals include the padding, which callers of
// GetStartOffset have to leave out again.
void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? AnchorFractionX(childAlignment_) : AnchorFractionFromTop(childAlignment_);
}

// With 200 available, a block of 100 and padding of 10 on both sides, the surplus is 80; an
// alignment of 0.5 starts the block at 10 + 40 = 50. When the block is too large the surplus is
// negative, so a centred block sticks out on both sides.
float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    float available = AxisValue(rectTransform()->rect().size(), axis);
    float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

// Moves the child on one axis and writes its other position and its size back unchanged. With both
// anchors on one point, sizeDelta is the child's size, which is why it can be used as such here.
void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scaleFactor) {
    if (!rect) return;
    Vector2 ap = rect->anchoredPosition();
    Vector2 sd = rect->sizeDelta();
    Vector2 pivot = rect->pivot();
    // The position refers to the pivot, so the pivot's scaled distance from the edge is added.
    // Vertical positions are negative because y grows upwards from the top anchor: pos 10, size 40
    // and pivot 0.5 give -30.
    AxisValue(ap, axis) = axis == 0 ? pos + AxisValue(sd, axis) * AxisValue(pivot, axis) * scaleFactor
                             : -pos - AxisValue(sd, axis) * (1.0f - AxisValue(pivot, axis)) * scaleFactor;
    rect->SetLayout({0, 1}, {0, 1}, pivot, ap, sd);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scaleFactor) {
    if (!rect) return;
    Vector2 ap = rect->anchoredPosition();
    Vector2 sd = rect->sizeDelta();
    Vector2 pivot = rect->pivot();
    AxisValue(sd, axis) = size;
    AxisValue(ap, axis) =
        axis == 0 ? pos + size * AxisValue(pivot, axis) * scaleFactor : -pos - size * (1.0f - AxisValue(pivot, axis)) * scaleFactor;
    rect->SetLayout({0, 1}, {0, 1}, pivot, ap, sd);
}

// ---- HorizontalOrVerticalLayoutGroup ----

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
    // A child that sizes itself has its current size as both minimum and preferred, so
    // interpolating between the two cannot change it.
    if (!controlSize) {
        min = AxisValue(child->sizeDelta(), axis);
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Raises the share to at least 1 but keeps a larger one: 0 becomes 1, while 3 stays 3.
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();
    bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the measured axis crosses the direction of the children: the height of a row or
    // the width of a column. There the largest child counts; along the direction the sizes add up.
    bool alongOtherAxis = isVertical != (axis == 1);
    size_t count = rectChildren_.size();
    for (size_t i = 0; i < count; ++i) {
        RectTransform* child = rectChildren_[reverseArrangement_ ? count - 1 - i : i];
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            float scale = AxisValue(child->localScale(), axis);
            min *= scale;
            preferred *= scale;
            flexible *= scale;
        }
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after each child, so the last one is taken off again. Children of 50 and
    // 70 with spacing 10 and a total padding of 10 come to 140. An empty group has no gap to
    // remove and asks for its padding alone.
    if (!alongOtherAxis && count > 0) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Keeps the range from minimum to preferred from being negative, as SetChildrenAlongAxis
    // divides by it.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = AxisValue(rectTransform()->rect().size(), axis);
    bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    bool useScale = axis == 0 ? childScaleWidth_ : childScaleHeight_;
    bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();
    size_t count = rectChildren_.size();
    // Reversal changes only the order of the lookup; rectChildren_ stays in sibling order. With
    // three children, index 0 gives the last one.
    auto childAt = [&](size_t i) { return rectChildren_[reverseArrangement_ ? count - 1 - i : i]; };

    if (alongOtherAxis) {
        float innerSize = size - combinedPadding;
        for (size_t i = 0; i < count; ++i) {
            RectTransform* child = childAt(i);
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            float scaleFactor = useScale ? AxisValue(child->localScale(), axis) : 1.0f;
            // Each child is fitted to the inner size on its own. With an inner size of 80, a
            // minimum of 20 and a preferred size of 50, it gets 50, or 80 if it is flexible. The
            // inner std::max keeps the upper bound from falling below the lower one, which
            // std::clamp requires.
            float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            float start = GetStartOffset(axis, required * scaleFactor);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required, scaleFactor);
            } else {
                // The child keeps its size and is aligned within the room given to it: 50 in a
                // room of 80 at alignment 0.5 moves by 15.
                float offsetInCell = (required - AxisValue(child->sizeDelta(), axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell, scaleFactor);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding().left : padding().top;
    float flexibleMultiplier = 0;
    // Room beyond the preferred total goes either to alignment or to flexible children, not to
    // both. Without flexible shares the whole block moves. The padding is subtracted first because
    // GetStartOffset adds it again.
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding);
        else if (GetTotalFlexibleSize(axis) > 0)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // Tells how far the children grow from minimum to preferred. Totals of 100 and 200 in a size
    // of 150 give 0.5, so a child with 50 and 100 gets 75. Below the minimum it stays 0 and the
    // children overflow. Equal totals skip the division by zero, and 0 is then right as well.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp =
            Mathf::Clamp01((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (size_t i = 0; i < count; ++i) {
        RectTransform* child = childAt(i);
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float scaleFactor = useScale ? AxisValue(child->localScale(), axis) : 1.0f;
        // Flexible room comes on top of the preferred size. A surplus of 100 over shares of 1 and
        // 3 gives a multiplier of 25, hence 25 and 75 extra.
        float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize, scaleFactor);
        } else {
            float offsetInCell = (childSize - AxisValue(child->sizeDelta(), axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell, scaleFactor);
        }
        // Advances by the size as scaled: a child of 100 at scale 0.5 with spacing 10 moves the
        // next one by 60.
        pos += childSize * scaleFactor + spacing_;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

// ---- GridLayoutGroup ----

namespace {
// Rounds up, with a small tolerance so that float error just above a whole number does not add a
// line: 7 children by 3 give 3, and 6 by 3 give 2. The divisor must not be zero;
// setConstraintCount keeps the constraint at 1 or more.
int CeilCount(size_t count, int per) {
    return static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(per) - 0.001f));
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    size_t count = rectChildren_.size();
    int minColumns, preferredColumns;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilCount(count, constraintCount_);
    } else {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 10 children
        // ask for 4 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float h = static_cast<float>(padding().horizontal());
    // Each column brings a gap and the surplus one is subtracted: 3 columns of 100 with spacing 10
    // and padding 20 need 340. The flexible value of -1 means no opinion.
    SetLayoutInputForAxis(h + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          h + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    size_t count = rectChildren_.size();
    int minRows;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = CeilCount(count, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // Reads the width that the horizontal pass has set, so this must run after it. One spacing
        // is added because the last column needs no gap: a width of 340 with padding 20, cells of
        // 100 and spacing 10 gives 330 / 110 = 3 columns. The 0.001 keeps an exact fit from being
        // rounded down.
        float width = rectTransform()->rect().width;
        float step = cellSize_.x + spacing_.x;
        int columns = step > 0 ? std::max(1, static_cast<int>(std::floor(
                                                 (width - padding().horizontal() + spacing_.x + 0.001f) / step)))
                               : 1;
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(columns)));
    }
    float space = padding().vertical() + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    size_t count = rectChildren_.size();
    if (axis == 0) {
        // Sizes only here; both positions are set with the vertical axis, once every width is known.
        for (RectTransform* child : rectChildren_)
            child->SetLayout({0, 1}, {0, 1}, child->pivot(), child->anchoredPosition(), cellSize_);
        return;
    }
    if (count == 0) return;
    Vector2 size = rectTransform()->rect().size();
    int n = static_cast<int>(count);
    int cellsX = 1, cellsY = 1;
    // Fixing one count derives the other from the number of children: 7 children in 3 columns need
    // 3 rows.
    if (constraint_ == Constraint::FixedColumnCount) {
        cellsX = constraintCount_;
        if (n > cellsX) cellsY = n / cellsX + (n % cellsX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellsY = constraintCount_;
        if (n > cellsY) cellsX = n / cellsY + (n % cellsY > 0 ? 1 : 0);
    } else {
        auto fit = [&](float room, int pad, float cell, float gap) {
            // Cells without a positive step would divide by zero or less, so any number fits; the
            // clamps below bring the count down to what the children need.
            if (cell + gap <= 0) return INT_MAX;
            return std::max(1, static_cast<int>(std::floor((room - pad + gap + 0.001f) / (cell + gap))));
        };
        cellsX = fit(size.x, padding().horizontal(), cellSize_.x, spacing_.x);
        cellsY = fit(size.y, padding().vertical(), cellSize_.y, spacing_.y);
    }
    // The Corner values encode two bits: odd ones start at the right, and those from 2 up start at
    // the bottom.
    int cornerX = static_cast<int>(startCorner_) % 2;
    int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts only the cells in use, so that alignment centres what is visible: 2 children in a
        // grid of 3 columns form a block 2 wide. perMainAxis keeps the full count, which decides
        // where lines wrap.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1, std::max(1, CeilCount(count, perMainAxis)));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1, std::max(1, CeilCount(count, perMainAxis)));
    }
    Vector2 required{actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                     actualY * cellSize_.y + (actualY - 1) * spacing_.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis_ == Axis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors the index within the used block: with 3 columns, column 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        RectTransform* child = rectChildren_[static_cast<size_t>(i)];
        // Each call rewrites one axis and keeps the other, so both are needed to place the cell.
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * x, cellSize_.x, 1.0f);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * y, cellSize_.y, 1.0f);
    }
}

}  // namespace platform
