/*
 * Each frame places the object by linear interpolation between two stored positions. OnEnable
 * takes the marker positions, restarts the clock and puts the object at the start; Update then
 * derives the position from the time elapsed, so no rounding builds up from frame to frame.
 */
#include "slot/present/hud/ObjectMove.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

float ObjectMove::Fraction(float elapsed, float spendTime) {
    // Written as a negation so that a NaN duration also ends here instead of reaching the
    // division.
    if (!(spendTime > 0)) return 1;
    return std::clamp(elapsed / spendTime, 0.0f, 1.0f);
}

void ObjectMove::SetStartEnd(platform::SceneObject* start, platform::SceneObject* end) {
    if (start) _startPos = start->transform()->position();
    if (end) _endPos = end->transform()->position();
}

void ObjectMove::SetStartEnd(float startX, float startY, float startZ, float endX, float endY, float endZ) {
    _startPos = {startX, startY, startZ};
    _endPos = {endX, endY, endZ};
}

void ObjectMove::OnEnable() {
    SetStartEnd(_startPosObj.get(), _endPosObj.get());
    startTime = static_cast<float>(platform::Time::time());
    transform()->setPosition(_startPos);
    _startMove = _immediatelyStart;
}

void ObjectMove::Update() {
    // StartMove leaves the clock alone: released 1 second after enabling, with _spendTime 2, the
    // object goes on from halfway.
    if (!_startMove) return;
    const float t = Fraction(static_cast<float>(platform::Time::time()) - startTime, _spendTime);
    transform()->setPosition(_startPos + (_endPos - _startPos) * t);
}
