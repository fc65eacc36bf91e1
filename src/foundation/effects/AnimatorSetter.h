// AnimatorSetter: sets the integer parameter eventName of its state machine from a whole number, a text
// or a fraction (rounded half to even: 2.5 gives 2, 3.5 gives 4). Without a machine nothing happens; a
// text or fraction that gives no 32-bit integer leaves the parameter as it was, with an error in the log.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
}

class AnimatorSetter : public platform::Component {
  public:
    // ---- fields ----
    platform::Ref<platform::Animator> _animator;
    std::string eventName;  // the integer parameter

    void SetValue(int32_t value);
    void SetValue(const std::string& text);
    void SetValue(double value);
};
