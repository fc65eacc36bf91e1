// UITransScript: puts an effect on a given transform's place, or on the screen centre's when the scene
// sets one, and turns it as the screen centre is turned.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class UITransScript : public platform::Component {
  public:
    platform::Ref<platform::Transform> _screenCenterTrans;  // may be absent
    platform::Ref<platform::Transform> _trans;              // its own, taken when it wakes

    void SetTransform(platform::Transform* newTrans);
    void SetToScreenCenterTransform();
    void SetToScreenCenterTransformRotationOnly();

  protected:
    void Awake() override { _trans = platform::Ref<platform::Transform>(transform()); }
};
