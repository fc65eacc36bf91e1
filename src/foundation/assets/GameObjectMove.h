// GameObjectMove: moves an object straight to a target, a fixed number of world units per frame (not
// scaled by frame time). Play raises _OnPlay and takes the first step at once, then one step at the end
// of each frame; within 0.1 units of the target the object is put on it and _OnStop comes. A negative
// speed moves the object away. A new Play restarts from where the object is; a move ends with the
// component's object.
#pragma once

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

class GameObjectMove : public platform::Component {
  public:
    // ---- scene data ----
    platform::Ref<platform::Transform> _object;  // the transform to move
    float _speed = 1;                            // world units per step
    Event<> _OnPlay;
    Event<> _OnStop;
    platform::Vector3 _targetPos;  // a world position

    // ---- target and position (world positions) ----
    void SetTargetPos(platform::SceneObject* target);
    void SetTargetPos(platform::Transform* target);
    void SetTargetPos(platform::Vector3 target) { _targetPos = target; }
    void SetCurrentPos(platform::SceneObject* position);
    void SetCurrentPos(platform::Transform* position);
    void SetCurrentPos(platform::Vector3 position);

    // ---- moving ----
    void Play();
    bool moving() const { return move_.isRunning(); }

  private:
    platform::Routine Move();
    platform::Coroutine move_;
};
