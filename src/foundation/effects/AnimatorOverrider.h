// AnimatorOverrider: swaps the clip that the state machine plays in place of its controller's clip "B",
// through the machine's clip-override controller.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
class AnimationClip;
class AnimatorOverrideController;
}  // namespace platform

class AnimatorOverrider : public platform::Component {
  public:
    // ---- fields ----
    std::shared_ptr<platform::AnimationClip> _AnimationClip;  // editor data
    // The machine on this object or, failing that, on the nearest ancestor (found at creation).
    platform::Ref<platform::Animator> _Animator;
    // That machine's controller when it is a clip-override controller, else none.
    std::shared_ptr<platform::AnimatorOverrideController> _OverrideController;

    // In _OverrideController, _AnimationClip replaces the controller's clip "B"; nothing without one.
    void SetAnimation();
    void SetNewAnimation(std::shared_ptr<platform::AnimationClip> animationClip);
    // Gives _Animator the override controller `controller`; _OverrideController stays as it is.
    void SetAnimator(std::shared_ptr<platform::AnimatorOverrideController> controller);

  protected:
    void Awake() override;
};
