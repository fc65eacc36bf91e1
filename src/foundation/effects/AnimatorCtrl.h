// AnimatorCtrl: sets a parameter of an animation state machine from an AnimatorCtrlInfo that a feature
// raises through an AnimatorCtrlInfoEvent and the scene binds to one of its operations.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
}

// One change of a parameter; features make a fresh record for each change.
struct AnimatorCtrlInfo {
    std::string key;  // the parameter's name
    int32_t value = 0;
    bool flag = false;
};

class AnimatorCtrlInfoEvent : public Event<AnimatorCtrlInfo> {};

class AnimatorCtrl : public platform::Component {
  public:
    // ---- fields ----
    platform::Ref<platform::Animator> _animator;

    // The state machine, looked up on this component's own object on first use.
    platform::Animator* _animatorInfo();

    // ---- parameters ----
    void SetInteger(const AnimatorCtrlInfo& info);  // info.key = info.value
    void SetBool(const AnimatorCtrlInfo& info);     // info.key = info.flag
    void SetTrigger(const AnimatorCtrlInfo& info);  // sets the trigger info.key
};
