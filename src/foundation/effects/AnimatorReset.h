// AnimatorReset: puts a state machine on the first frame of a state and leaves it there, disabled.
#pragma once

#include <string>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
}

class AnimatorReset : public platform::Component {
  public:
    // ---- fields ----
    platform::Ref<platform::Animator> _animator;
    Event<> _OnResetAnimator;

    // Plays `aninName` on layer 0 from its start, applies its first frame at once (an advance by 0),
    // disables the machine, then raises _OnResetAnimator. Nothing without a machine.
    void ResetAnimator(const std::string& aninName);
};
