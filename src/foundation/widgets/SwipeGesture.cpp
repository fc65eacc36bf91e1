/*
 * Compares the pointer's coordinate at the press with that at the release and raises the success
 * event when it has dropped far enough.
 */
#include "foundation/widgets/SwipeGesture.h"

#include "foundation/core/Debug.h"

float SwipeGesture::Coordinate(const platform::PointerEventData& eventData) const {
    return _swpieDirection == SwpieDirection::Horizontal ? eventData.position.x : eventData.position.y;
}

void SwipeGesture::OnPointerDown(platform::PointerEventData& eventData) {
    Debug::Log("[Log] OnPointerDown");
    _startPosistion = Coordinate(eventData);
}

void SwipeGesture::OnPointerUp(platform::PointerEventData& eventData) {
    Debug::Log("[Log] OnPointerUp");
    _endPosition = Coordinate(eventData);
    // With a length of 100, from 500 to 380 counts. The flag is cleared first, so a listener may
    // arm the swipe again.
    if (_startPosistion - _endPosition >= _length && _canSwipe) {
        _canSwipe = false;
        _swipeSuccess.Invoke();
    }
}
