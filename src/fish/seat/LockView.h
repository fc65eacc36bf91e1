// LockView and LockTargetControl: the lock animation of a lock-target cannon. The view shows the lock
// mode and the fish it locks on; the control runs the view's firing animation while the seat's
// lock-target shots are answered.
#pragma once

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform

class LockView : public platform::Component {
  public:
    platform::Ref<platform::Animator> _animator;
    Event<platform::Transform*> _OnTargetSet;
    BoolEvent _OnLockTargetOn, _OnLockTargetOff;
    bool _isLockMode = false;

    bool IsLockMode() const { return _isLockMode; }
    // Stores the flag; on raises `_OnLockTargetOn(true)`, off `_OnLockTargetOff(false)`.
    void IsLockMode(bool value);
    void SetLockTarget(platform::Transform* target) { _OnTargetSet.Invoke(target); }
};

class LockTargetControl : public platform::Component {
  public:
    platform::Ref<LockView> _lockView;

    // The view's integer "Fire": 1 while the lock fires, 0 after.
    void LockTargetFireStart();
    void LockTargetFireEnd();
};
