// Small scene components of the fish table. UITransScript puts its object at the screen centre's place
// (or another transform's) so that a panel or effect shows centred; DrawCircle, Done_DestroyByBoundary,
// FrotTargetSystem and UIRoot carry no behaviour: they mark the objects the scene data tags with them
// (the lock ring, the world's edges, a seat's cannon, the table canvas).
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Transform;
}

class UITransScript : public platform::Component {
  public:
    platform::Ref<platform::Transform> _screenCenterTrans;  // may be absent
    platform::Ref<platform::Transform> _trans;              // the component's own transform, taken when it wakes

    void SetTransform(platform::Transform* newTrans);
    void SetToScreenCenterTransform();
    void SetToScreenCenterTransformRotationOnly();

  protected:
    void Awake() override;
};

class DrawCircle : public platform::Component {};
class Done_DestroyByBoundary : public platform::Component {};
class FrotTargetSystem : public platform::Component {};
class UIRoot : public platform::Component {};
