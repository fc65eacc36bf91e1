// ObjectMove: moves its object in a straight line from a start to an end position over _spendTime
// seconds, counted from when the object was shown. Marker objects, when set, give the positions.
//
//   _spendTime 2, half a second after being shown: a quarter of the way
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {
class SceneObject;
}

class ObjectMove : public platform::Component {
  public:
    bool _immediatelyStart = true;
    platform::Ref<platform::SceneObject> _startPosObj;
    platform::Ref<platform::SceneObject> _endPosObj;
    platform::Vector3 _startPos{};
    platform::Vector3 _endPos{};
    float _spendTime = 1;

    void StartMove() { _startMove = true; }
    // An absent object keeps its position.
    void SetStartEnd(platform::SceneObject* start, platform::SceneObject* end);
    void SetStartEnd(float startX, float startY, float startZ, float endX, float endY, float endZ);
    // The fraction of the way at `elapsed` seconds, 0 to 1 (at once for a time of 0 or less).
    static float Fraction(float elapsed, float spendTime);

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    float startTime = 0;
    bool _startMove = false;
};
