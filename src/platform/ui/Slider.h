// Slider: a value between minValue and maxValue (whole numbers only, when asked) that a finger sets by
// pressing or dragging along it. It shows the value by stretching its fill rectangle (or filling its
// fill image, when that is a filled image) and by placing its handle. onValueChanged reports changes.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace platform {

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
  public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Slider() = default;

    float minValue() const { return minValue_; }
    void setMinValue(float v);
    float maxValue() const { return maxValue_; }
    void setMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void setWholeNumbers(bool v);
    // Kept between the bounds (and rounded for whole numbers).
    float value() const { return value_; }
    void setValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void setNormalizedValue(float v);
    UIEvent<float>& onValueChanged() { return onValueChanged_; }

    Direction direction() const { return direction_; }
    void setDirection(Direction d);
    RectTransform* fillRect() const { return fillRect_.get(); }
    void setFillRect(RectTransform* r);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void setHandleRect(RectTransform* r);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
    void OnDrag(PointerEventData& eventData) override;

    std::string TypeName() const override { return "Slider"; }
    std::string DebugState() const override;

  protected:
    void OnEnable() override;

  private:
    void Set(float v, bool sendCallback);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    float minValue_ = 0, maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> fillRect_, handleRect_;
    UIEvent<float> onValueChanged_;
};

// Scrollbar: a handle that moves along a track; `value` (0..1) is its place, `size` (0..1) its length
// against the track's. A finger drags the handle; onValueChanged reports changes. Scroll views drive
// their scroll bars and follow them.
class Scrollbar : public Selectable,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler {
  public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Scrollbar() = default;

    float value() const;
    void setValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void setSize(float v);
    // 0 for a free value, else the number of positions it snaps to.
    int numberOfSteps() const { return numberOfSteps_; }
    void setNumberOfSteps(int n);
    Direction direction() const { return direction_; }
    void setDirection(Direction d);
    RectTransform* handleRect() const { return handleRect_.get(); }
    void setHandleRect(RectTransform* r);
    UIEvent<float>& onValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override { eventData.useDragThreshold = false; }
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

    std::string TypeName() const override { return "Scrollbar"; }

  protected:
    void OnEnable() override;

  private:
    void Set(float v, bool sendCallback);
    void UpdateVisuals();
    int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

    float value_ = 0;
    float size_ = 0.2f;
    int numberOfSteps_ = 0;
    Direction direction_ = Direction::LeftToRight;
    Ref<RectTransform> handleRect_;
    Vector2 offset_{};
    UIEvent<float> onValueChanged_;
};

}  // namespace platform
