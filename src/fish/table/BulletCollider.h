// BulletCollider: one bullet in flight. What the table state needs of it so far: opening its net,
// flying on, and going away.
#pragma once

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"

class BulletCollider : public platform::Component {
  public:
    bool _isHit = false;
    Event<> _OnNet;

    void NormalNetPlay() {
        _OnNet.Invoke();
        ReturnToPool();
    }
    void ContinueMove() { _isHit = false; }
    void ReturnToPool() { platform::Object::Destroy(sceneObject()); }
};
