// Two small animation helpers of the table scene: AnimationEnableEvent raises its event whenever its
// object is switched on (so an animation shown by the scene starts logic with it), and
// AnimatiorTriggerEvent sets an integer parameter of an animator by a name set in the scene.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"

class AnimationEnableEvent : public platform::Component {
  public:
    Event<> _OnEnableEvent;

  protected:
    void OnEnable() override { _OnEnableEvent.Invoke(); }
};

class AnimatiorTriggerEvent : public platform::Component {
  public:
    platform::Ref<platform::Animator> _animator;
    std::string _triggerName;

    void SetAnimatorInteger(int32_t value) {
        if (_animator) _animator->SetInteger(_triggerName, value);
    }
};
