// ScrollRect: a scroll view. Its content rectangle moves inside the viewport (its own rectangle when no
// viewport is set) as a finger drags it, keeps gliding with inertia after release (slowing by
// decelerationRate per second), and is pulled back inside by the movement type (Elastic springs back
// within about `elasticity` seconds, Clamped never leaves, Unrestricted stays where it is put).
//
// The normalised position is where the view stands over the content, per axis from 0 (left, bottom) to 1
// (right, top). Setting it moves the content at once. After each frame's updates the scroll view brings
// its scroll bars up to date and raises onValueChanged with the normalised position when the view, the
// content or the content's position changed.
#pragma once

#include "platform/ui/Slider.h"
#include "platform/ui/UIBehaviour.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
    enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };

    ScrollRect() = default;

    // ---- parts ----
    RectTransform* content() const { return content_.get(); }
    void setContent(RectTransform* r) { content_ = r; }
    RectTransform* viewport() const { return viewport_.get(); }
    void setViewport(RectTransform* r) { viewport_ = r; }
    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.get(); }
    void setHorizontalScrollbar(Scrollbar* s);
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
    void setVerticalScrollbar(Scrollbar* s);
    ScrollbarVisibility horizontalScrollbarVisibility() const { return horizontalVisibility_; }
    void setHorizontalScrollbarVisibility(ScrollbarVisibility v) { horizontalVisibility_ = v; }
    ScrollbarVisibility verticalScrollbarVisibility() const { return verticalVisibility_; }
    void setVerticalScrollbarVisibility(ScrollbarVisibility v) { verticalVisibility_ = v; }

    // ---- movement ----
    bool horizontal() const { return horizontal_; }
    void setHorizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void setVertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movementType_; }
    void setMovementType(MovementType t) { movementType_ = t; }
    float elasticity() const { return elasticity_; }
    void setElasticity(float v) { elasticity_ = v; }
    bool inertia() const { return inertia_; }
    void setInertia(bool v) { inertia_ = v; }
    float decelerationRate() const { return decelerationRate_; }
    void setDecelerationRate(float v) { decelerationRate_ = v; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void setScrollSensitivity(float v) { scrollSensitivity_ = v; }
    // Units per second along each axis.
    Vector2 velocity() const { return velocity_; }
    void setVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    // ---- position ----
    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void setNormalizedPosition(Vector2 v) {
        SetNormalizedPosition(v.x, 0);
        SetNormalizedPosition(v.y, 1);
    }
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    UIEvent<Vector2>& onValueChanged() { return onValueChanged_; }
    // Moves the content, on the axes it scrolls along and as little as it takes, so that `target` (a rect
    // under the content) lies inside the view; a target wider than the view gets its start shown. Any
    // glide stops. False when the target is not under the content.
    bool ScrollIntoView(const RectTransform& target);
    // Each scroll view above `object` brings it into view, the innermost first: what a finger would
    // scroll before it can reach an object of a list.
    static void RevealInScrollViews(const SceneObject& object);

    // ---- pointer ----
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

    std::string TypeName() const override { return "ScrollRect"; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);

  private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        Vector2 center() const { return (min + max) * 0.5f; }
        bool operator==(const Bounds&) const = default;
    };
    RectTransform* viewRect() const;
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    void UpdateScrollbars(Vector2 offset);
    void UpdatePrevData();
    static void EnsureLayoutHasRebuilt();

    Ref<RectTransform> content_, viewport_;
    Ref<Scrollbar> horizontalScrollbar_, verticalScrollbar_;
    int horizontalListener_ = 0, verticalListener_ = 0;
    ScrollbarVisibility horizontalVisibility_ = ScrollbarVisibility::Permanent;
    ScrollbarVisibility verticalVisibility_ = ScrollbarVisibility::Permanent;
    bool horizontal_ = true, vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    Vector2 velocity_{};
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocalCursor_{};
    Vector2 contentStartPosition_{};
    mutable Bounds viewBounds_{}, contentBounds_{};
    Bounds prevViewBounds_{}, prevContentBounds_{};
    Vector2 prevPosition_{};
    bool hasPrev_ = false;
    UIEvent<Vector2> onValueChanged_;
};

}  // namespace platform
