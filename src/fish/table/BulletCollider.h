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
        DestroyObject();
    }
    void ContinueMove() { _isHit = false; }
    void DestroyObject() { platform::Object::Destroy(sceneObject()); }
};
