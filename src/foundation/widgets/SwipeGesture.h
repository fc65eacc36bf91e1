// SwipeGesture: recognises one swipe towards the start of an axis (to the left, or downwards on the
// screen) of at least _length pixels on the area it covers, then disarms itself until its owner sets
// CanSwipe again.
#pragma once

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/input/PointerEvents.h"
#include "platform/ui/Camera.h"

class SwipeGesture : public platform::Component,
                     public platform::IPointerDownHandler,
                     public platform::IPointerUpHandler {
  public:
    enum class SwpieDirection { Horizontal = 0, Vertical = 1 };

    SwipeGesture() = default;

    // ---- editor data ----
    SwpieDirection _swpieDirection = SwpieDirection::Horizontal;
    float _length = 0;  // screen pixels
    Event<> _swipeSuccess;
    platform::Ref<platform::Camera> _mainCam;  // kept for the scene

    bool CanSwipe() const { return _canSwipe; }
    void setCanSwipe(bool value) { _canSwipe = value; }

    void OnPointerDown(platform::PointerEventData& eventData) override;
    void OnPointerUp(platform::PointerEventData& eventData) override;

  private:
    float Coordinate(const platform::PointerEventData& eventData) const;

    bool _canSwipe = true;
    float _startPosistion = 0;
    float _endPosition = 0;
};
