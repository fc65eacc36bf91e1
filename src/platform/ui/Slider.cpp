/*
 * Maps a finger's place along a track to a number and back to the layout of a fill or handle. In
 * both controls input ends in Set, which limits the value, redraws and then tells the listeners,
 * if asked to. Drawing works through anchors, as fractions of the parent rectangle, so the parts
 * keep their proportion when the parent is resized. The base class keeps the press and selection
 * state, and the handlers here test for use before they move anything.
 */
#include "platform/ui/Slider.h"

#include <cmath>
#include <cstdio>

#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

namespace {

// The rectangle that a handle or fill moves in is its parent; a null part gives null.
RectTransform* Container(RectTransform* r) {
    return r ? r->parentRect() : nullptr;
}
}  // namespace

// ---- Slider ----

float Slider::ClampValue(float v) const {
    // Sorting the bounds lets minValue_ lie above maxValue_, as in a slider from 10 down to 0.
    // With whole numbers 3.6 becomes 4, and halves round away from zero.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool sendCallback) {
    float next = ClampValue(v);
    // An unchanged value ends here with no redraw and no event. This also stops the loop when a
    // listener writes the same value back.
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    // Comes last, so a listener that reads the slider finds the new value and layout.
    if (sendCallback) onValueChanged_.Invoke(value_);
}

void Slider::setMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // Needed even when Set returns early, because the bounds alone move the handle: a value of 5
    // in 0..10 stands at 0.5, but at 0.25 once the maximum is 20.
    UpdateVisuals();
}
void Slider::setMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::setWholeNumbers(bool v) {
    wholeNumbers_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::setDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
void Slider::setFillRect(RectTransform* r) {
    fillRect_ = r;
    UpdateVisuals();
}
void Slider::setHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal bounds leave no range to divide by, so the slider counts as being at its start.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::setNormalizedValue(float v) {
    setValue(Mathf::Lerp(minValue_, maxValue_, v));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Fits the stored value to the bounds without telling listeners, since enabling is no change
    // made by the user.
    Set(value_, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect_.get()) {
        auto* image = fill->GetComponent<Image>();
        if (image && image->type() == Image::Type::Filled) {
            image->setFillAmount(n);
        } else {
            // The fill stretches from its starting side to the value: at n = 0.25 its anchors span
            // 0..0.25, or 0.75..1 when reversed. Across the axis it keeps the full 0..1.
            Vector2 lo{0, 0}, hi{1, 1};
            if (reversed())
                AxisValue(lo, a) = 1 - n;
            else
                AxisValue(hi, a) = n;
            fill->SetLayout(lo, hi, fill->pivot(), fill->anchoredPosition(), fill->sizeDelta());
        }
    }
    if (RectTransform* handle = handleRect_.get()) {
        Vector2 lo{0, 0}, hi{1, 1};
        // Both anchors meet at one point along the axis, so the handle's length there comes from
        // its sizeDelta alone.
        AxisValue(lo, a) = AxisValue(hi, a) = reversed() ? 1 - n : n;
        handle->SetLayout(lo, hi, handle->pivot(), handle->anchoredPosition(), handle->sizeDelta());
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    // Measures against the handle's parent first, then the fill's, then the slider's own
    // rectangle, so a slider without a handle or without both parts can still be dragged.
    RectTransform* area = Container(handleRect_.get());
    if (!area) area = Container(fillRect_.get());
    if (!area) area = rectTransform();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(area, eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    Rect r = area->rect();
    int a = axis();
    float length = AxisValue(r.size(), a);
    if (length <= 0) return;
    // On a track 200 long that starts at -100, a finger at local 50 gives (50 + 100) / 200 = 0.75,
    // or 0.25 when reversed. Past the ends the value stays at 0 or 1.
    float val = Mathf::Clamp01((AxisValue(local, a) - AxisValue(r.position(), a)) / length);
    setNormalizedValue(reversed() ? 1 - val : val);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
    // The value jumps to the finger at the press, before any drag.
    UpdateDrag(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

std::string Slider::DebugState() const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "value=%g ", value_);
    return buf + Selectable::DebugState();
}

// ---- Scrollbar ----

float Scrollbar::value() const {
    // Snapping happens on reading, while value_ keeps the raw number. Five steps lie 0.25 apart,
    // so 0.3 reads as 0.25. Counts of 0 and 1 leave the value free, which also avoids dividing by
    // zero.
    if (numberOfSteps_ > 1) {
        float steps = static_cast<float>(numberOfSteps_ - 1);
        return std::round(value_ * steps) / steps;
    }
    return value_;
}

void Scrollbar::Set(float v, bool sendCallback) {
    float old = value();
    value_ = Mathf::Clamp01(v);
    // Compares the snapped values: with five steps, going from 0.3 to 0.35 stores the new number
    // but neither redraws nor notifies.
    if (value() == old) return;
    UpdateVisuals();
    if (sendCallback) onValueChanged_.Invoke(value());
}

void Scrollbar::setSize(float v) {
    size_ = Mathf::Clamp01(v);
    UpdateVisuals();
}
void Scrollbar::setNumberOfSteps(int n) {
    numberOfSteps_ = n < 0 ? 0 : n;
    Set(value_, true);
    UpdateVisuals();
}
void Scrollbar::setDirection(Direction d) {
    direction_ = d;
    UpdateVisuals();
}
void Scrollbar::setHandleRect(RectTransform* r) {
    handleRect_ = r;
    UpdateVisuals();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.get();
    if (!handle) return;
    int a = axis();
    // The handle takes up size_ of the track, so only the rest is left to travel. Size 0.3 and
    // value 0.5 give a movement of 0.35 and anchors at 0.35..0.65; value 0 reversed gives 0.7..1.
    float movement = Mathf::Clamp01(value()) * (1 - size_);
    Vector2 lo{0, 0}, hi{1, 1};
    if (reversed()) {
        AxisValue(lo, a) = 1 - movement - size_;
        AxisValue(hi, a) = 1 - movement;
    } else {
        AxisValue(lo, a) = movement;
        AxisValue(hi, a) = movement + size_;
    }
    handle->SetLayout(lo, hi, handle->pivot(), handle->anchoredPosition(), handle->sizeDelta());
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    // Remembers where on the handle the finger took hold, measured from its centre, so that the
    // handle does not jump under it. A drag that begins beside the handle keeps a zero offset and
    // brings the centre to the finger.
    offset_ = {};
    RectTransform* handle = handleRect_.get();
    if (!handle || eventData.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
    if (RectTransformUtility::RectangleContainsScreenPoint(handle, eventData.position, eventData.enterEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(handle, eventData.position,
                                                                     eventData.pressEventCamera(), local))
            offset_ = local - handle->rect().center();
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    RectTransform* handle = handleRect_.get();
    RectTransform* track = Container(handle);
    if (!track || eventData.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(track, eventData.position,
                                                                  eventData.pressEventCamera(), local))
        return;
    Rect r = track->rect();
    // Gives the handle's lower corner from the start of the track. Taking sizeDelta off leaves the
    // part spanned by the anchors, so extra size on the handle does not shift the value. On a
    // track of 300 with size 0.3, a centre at the middle gives 150 - 45 = 105, and 105 / 210 =
    // 0.5.
    Vector2 corner = local - offset_ - r.position() - (handle->rect().size() - handle->sizeDelta()) * 0.5f;
    int a = axis();
    float remaining = AxisValue(r.size(), a) * (1 - size_);
    // A handle as long as its track has nowhere to go, so the value stays as it was.
    if (remaining <= 0) return;
    float v = Mathf::Clamp01(AxisValue(corner, a) / remaining);
    setValue(reversed() ? 1 - v : v);
}

}  // namespace platform
