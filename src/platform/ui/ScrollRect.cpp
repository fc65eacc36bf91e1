/*
 * Moves a content rectangle behind a view by writing its anchored position, in answer to drags,
 * scroll input, scroll bars and calls from code. UpdateBounds measures the view and the content in
 * the view's space, and the limits and normalised positions are worked out from those cached
 * bounds, so they must be refreshed after a layout change or a move. LateUpdate then applies
 * springing or gliding, measures the drag speed, and updates the bars before it tells the
 * listeners.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UIState.h"

namespace platform {

namespace {

// A critically damped spring towards `target` (the usual smooth-damp step).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below finite when the smoothing time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    target = current - change;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float output = target + (change + temp) * e;
    // A step that would pass the target lands on it instead, and the velocity becomes zero, so the
    // spring does not swing to the other side.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = dt > 0 ? (output - originalTo) / dt : 0;
    }
    return output;
}

float RubberDelta(float overStretching, float viewSize) {
    // Gives the part of an overstretch that is shown, with the same sign. It grows ever more
    // slowly and stays below the view's size: with a view of 100, a pull of 100 past the edge
    // shows about 35.5.
    if (viewSize <= 0) return 0;
    float s = overStretching < 0 ? -1.0f : 1.0f;
    return (1 - (1 / ((std::fabs(overStretching) * 0.55f / viewSize) + 1))) * viewSize * s;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    return viewport_ ? viewport_.get() : rectTransform();
}

// Runs pending layout work now, since content sizes read before it may be out of date. Does
// nothing when no UI state exists yet.
void ScrollRect::EnsureLayoutHasRebuilt() {
    if (detail::UIState* s = detail::UIState::Existing()) s->FlushLayouts();
}

void ScrollRect::setHorizontalScrollbar(Scrollbar* s) {
    // The old bar must let go first, or it would go on moving this content after being replaced.
    // An id of 0 stands for no listener.
    if (Scrollbar* old = horizontalScrollbar_.get()) old->onValueChanged().RemoveListener(horizontalListener_);
    horizontalScrollbar_ = s;
    horizontalListener_ = s ? s->onValueChanged().AddListener([this](float v) { SetNormalizedPosition(v, 0); }) : 0;
}

void ScrollRect::setVerticalScrollbar(Scrollbar* s) {
    if (Scrollbar* old = verticalScrollbar_.get()) old->onValueChanged().RemoveListener(verticalListener_);
    verticalScrollbar_ = s;
    verticalListener_ = s ? s->onValueChanged().AddListener([this](float v) { SetNormalizedPosition(v, 1); }) : 0;
}

void ScrollRect::OnEnable() {
    // Makes the next LateUpdate count as the first: it brings the bars up to date and records the
    // state without raising onValueChanged.
    hasPrev_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {};
}

// ---- bounds, in the view rectangle's space ----

void ScrollRect::UpdateBounds() const {
    // Const because it changes just the mutable cached bounds, which lets the position getters
    // call it.
    RectTransform* view = viewRect();
    Rect vr = view->rect();
    viewBounds_ = {vr.min(), vr.max()};
    RectTransform* c = content_.get();
    if (!c) {
        contentBounds_ = {};
        return;
    }
    // Going through world corners takes scale and rotation into account. The result is the upright
    // box around the content in the view's space.
    auto corners = c->GetWorldCorners();
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    // Starting from the extremes makes the first corner replace both limits.
    Vector2 hi{-lo.x, -lo.y};
    for (auto& w : corners) {
        Vector3 p = view->InverseTransformPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as the view's size, placed by its pivot.
    Vector2 size = hi - lo, center = (lo + hi) * 0.5f;
    Vector2 pivot = c->pivot();
    Vector2 excess = viewBounds_.size() - size;
    for (int a = 0; a < 2; ++a) {
        if (AxisValue(excess, a) > 0) {
            // Grows the box away from the pivot's side. With a view 200 wide and content from 0 to
            // 100, pivot 0 moves the centre from 50 to 100 and gives 0 to 200, while pivot 1 gives
            // -100 to 100.
            AxisValue(center, a) -= AxisValue(excess, a) * (AxisValue(pivot, a) - 0.5f);
            AxisValue(size, a) = AxisValue(viewBounds_.size(), a);
        }
    }
    contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Returns the correction that closes a gap between the content's edge and the view's after a move
// by `delta`. With a view from 0 to 100 and content from 0 to 300, a delta of 20 opens a gap on
// the left and gives -20. Gaps within 0.001 count as none, and axes that do not scroll get zero.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType_ == MovementType::Unrestricted) return offset;
    Vector2 lo = contentBounds_.min + delta, hi = contentBounds_.max + delta;
    if (horizontal_) {
        float minOffset = viewBounds_.min.x - lo.x, maxOffset = viewBounds_.max.x - hi.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        float minOffset = viewBounds_.min.y - lo.y, maxOffset = viewBounds_.max.y - hi.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// ---- position ----

float ScrollRect::horizontalNormalizedPosition() const {
    UpdateBounds();
    float content = contentBounds_.size().x, view = viewBounds_.size().x;
    // Nothing is hidden here, and the division below could be by zero, so the answer is one of the
    // two ends.
    if (content <= view || Mathf::Approximately(content, view))
        return viewBounds_.min.x > contentBounds_.min.x ? 1.0f : 0.0f;
    // With a view from 0 to 100 and content from -50 to 250, this is 50 / 200 = 0.25.
    return (viewBounds_.min.x - contentBounds_.min.x) / (content - view);
}

float ScrollRect::verticalNormalizedPosition() const {
    UpdateBounds();
    float content = contentBounds_.size().y, view = viewBounds_.size().y;
    if (content <= view || Mathf::Approximately(content, view))
        return viewBounds_.min.y > contentBounds_.min.y ? 1.0f : 0.0f;
    return (viewBounds_.min.y - contentBounds_.min.y) / (content - view);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content_.get();
    if (!c) return;
    // The order matters: layout first, then bounds, so that the hidden length comes from the
    // content's final size.
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float hidden = AxisValue(contentBounds_.size(), axis) - AxisValue(viewBounds_.size(), axis);
    // The inverse of the getters: with the view's start at 0, 200 hidden and a value of 0.25, the
    // content must start at -50. When nothing is hidden, the value has no effect.
    float contentMin = AxisValue(viewBounds_.min, axis) - value * hidden;
    Vector2 ap = c->anchoredPosition();
    float wanted = AxisValue(ap, axis) + contentMin - AxisValue(contentBounds_.min, axis);
    // Differences up to 0.01 are ignored and leave a running glide alone. A real move stops the
    // glide on this axis.
    if (std::fabs(AxisValue(ap, axis) - wanted) > 0.01f) {
        AxisValue(ap, axis) = wanted;
        c->setAnchoredPosition(ap);
        AxisValue(velocity_, axis) = 0;
        UpdateBounds();
    }
}

bool ScrollRect::ScrollIntoView(const RectTransform& target) {
    RectTransform* c = content_.get();
    if (!c || !target.IsChildOf(c)) return false;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    RectTransform* view = viewRect();
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{-lo.x, -lo.y};
    for (auto& w : target.GetWorldCorners()) {
        Vector3 p = view->InverseTransformPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // the move in the view's space: its start shown first (the left edge, the top edge)
    Vector2 delta{};
    if (horizontal_) {
        // A target that is too wide or starts too far left is lined up on its left edge. Otherwise
        // it moves by its overhang: in a view from 0 to 100, a target from 120 to 150 gives -50.
        if (hi.x - lo.x > viewBounds_.size().x || lo.x < viewBounds_.min.x)
            delta.x = viewBounds_.min.x - lo.x;
        else if (hi.x > viewBounds_.max.x)
            delta.x = viewBounds_.max.x - hi.x;
    }
    if (vertical_) {
        if (hi.y - lo.y > viewBounds_.size().y || hi.y > viewBounds_.max.y)
            delta.y = viewBounds_.max.y - hi.y;
        else if (lo.y < viewBounds_.min.y)
            delta.y = viewBounds_.min.y - lo.y;
    }
    // The glide ends even if no move is needed, as it could carry the target out of view again.
    velocity_ = {};
    if (delta == Vector2{}) return true;
    // the same move in the space the content's position is measured in
    const Transform* space = c->parent();
    // Converting two points and subtracting them cancels the translation, leaving the move with
    // scale and rotation applied. Without a parent the world space serves.
    Vector3 from = view->TransformPoint({0, 0, 0}), to = view->TransformPoint({delta.x, delta.y, 0});
    if (space) {
        from = space->InverseTransformPoint(from);
        to = space->InverseTransformPoint(to);
    }
    c->setAnchoredPosition(c->anchoredPosition() + Vector2{to.x - from.x, to.y - from.y});
    UpdateBounds();
    return true;
}

void ScrollRect::RevealInScrollViews(const SceneObject& object) {
    const auto* target = dynamic_cast<const RectTransform*>(object.transform());
    if (!target) return;
    // Starts at the object's parent, so a scroll view on the object itself is not asked. Going
    // outwards, each view measures the target anew, after the inner ones have moved it.
    for (const SceneObject* o = object.parent(); o; o = o->parent())
        for (ScrollRect* scroll : o->GetComponents<ScrollRect>())
            if (scroll->isActiveAndEnabled()) scroll->ScrollIntoView(*target);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    Vector2 now = c->anchoredPosition();
    // An axis that does not scroll keeps its present value whatever the caller computed, so
    // callers need not mask it.
    if (!horizontal_) position.x = now.x;
    if (!vertical_) position.y = now.y;
    if (!(position == now)) {
        c->setAnchoredPosition(position);
        UpdateBounds();
    }
}

// ---- dragging ----

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActive() || !content_) return;
    UpdateBounds();
    // Holds a defined value in case the conversion below fails, as its result is not checked.
    pointerStartLocalCursor_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                             eventData.pressEventCamera(), pointerStartLocalCursor_);
    // OnDrag works from these two starting points rather than adding up small moves, so limits
    // applied on the way do not build up into drift between finger and content.
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerButton::Left || !IsActive() || !content_) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    UpdateBounds();
    Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
    // The offset would put the content back on the edge. For Elastic, the shown part of the
    // overstretch is then given back: with a view of 100 and a pull 100 too far right, the offset
    // is -100 and the content rests about 35.5 past the edge.
    Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    if (movementType_ == MovementType::Elastic) {
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.size().y);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // The velocity is kept, so LateUpdate can carry the movement on as a glide.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive() || !content_) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1;  // down is positive in scroll deltas, up in positions
    if (vertical_ && !horizontal_) {
        // A view that scrolls along one axis takes the stronger of the two deltas, so sideways
        // input also moves a vertical list.
        if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
    // Only Clamped is corrected here. Elastic content may go past the edge, and LateUpdate springs
    // it back.
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
    scrolling_ = true;
}

// ---- each frame ----

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    // Runs while the content is out of bounds or still moving. A drag has full control of the
    // position, and a frame with no elapsed time is skipped.
    if (!dragging_ && (!(offset == Vector2{}) || !(velocity_ == Vector2{})) && dt > 0) {
        Vector2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            if (movementType_ == MovementType::Elastic && AxisValue(offset, a) != 0) {
                float speed = AxisValue(velocity_, a);
                // Right after scroll input the spring is three times slower, so it does not fight
                // further input as hard.
                float smoothTime = scrolling_ ? elasticity_ * 3.0f : elasticity_;
                AxisValue(position, a) = SmoothDamp(AxisValue(c->anchoredPosition(), a), AxisValue(c->anchoredPosition(), a) + AxisValue(offset, a),
                                             speed, smoothTime, dt);
                if (std::fabs(speed) < 1) speed = 0;
                AxisValue(velocity_, a) = speed;
            } else if (inertia_) {
                // Raising the rate to the elapsed time makes the slowing independent of the frame
                // rate: at 0.135, a speed of 1000 falls to 135 after one second. Below 1 unit per
                // second it is set to zero, since multiplying alone would take very long to end
                // the glide.
                AxisValue(velocity_, a) *= std::pow(decelerationRate_, dt);
                if (std::fabs(AxisValue(velocity_, a)) < 1) AxisValue(velocity_, a) = 0;
                AxisValue(position, a) += AxisValue(velocity_, a) * dt;
            } else {
                AxisValue(velocity_, a) = 0;
            }
        }
        if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_ && dt > 0) {
        // The speed comes from the content's actual movement since the last recorded position,
        // blended in to smooth out uneven frames: at 0.02 seconds a frame, a fifth of the
        // difference is taken. Holding still before release lets it die down.
        Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, newVelocity, dt * 10);
    }
    if (!hasPrev_ || !(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
        !(c->anchoredPosition() == prevPosition_)) {
        // The bars come first, so listeners find them up to date. The state is also recorded
        // before the event, so a move made by a listener is compared against it in the next frame.
        UpdateScrollbars(offset);
        bool first = !hasPrev_;
        UpdatePrevData();
        if (!first) onValueChanged_.Invoke(normalizedPosition());
    }
    scrolling_ = false;
}

void ScrollRect::UpdatePrevData() {
    prevPosition_ = content_ ? content_->anchoredPosition() : Vector2{};
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    hasPrev_ = true;
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
    if (Scrollbar* h = horizontalScrollbar_.get()) {
        float content = contentBounds_.size().x;
        // The handle shows the visible share of the content and shrinks while overstretched: a
        // view of 100 over content of 300 gives 0.33, or 0.23 with an offset of 30. Empty content
        // gives a full handle.
        h->setSize(content > 0 ? Mathf::Clamp01((viewBounds_.size().x - std::fabs(offset.x)) / content) : 1);
        // A notifying setter would call back into SetNormalizedPosition, which can move the
        // content and stop its glide.
        h->SetValueWithoutNotify(horizontalNormalizedPosition());
    }
    if (Scrollbar* v = verticalScrollbar_.get()) {
        float content = contentBounds_.size().y;
        v->setSize(content > 0 ? Mathf::Clamp01((viewBounds_.size().y - std::fabs(offset.y)) / content) : 1);
        v->SetValueWithoutNotify(verticalNormalizedPosition());
    }
}

}  // namespace platform
