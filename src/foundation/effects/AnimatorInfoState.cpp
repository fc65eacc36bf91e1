/*
 * Each callback reduces to one message sent through SendAnimatorInfoMessage. The state description
 * and layer index are dropped, so a receiver cannot tell from the message which state or layer
 * raised it.
 */
#include "foundation/effects/AnimatorInfoState.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

namespace {

void SendAnimatorInfoMessage(platform::Animator* animator, const char* message) {
    // The message text is the only link to the receivers, so renaming one here means renaming it
    // there too.
    if (animator) animator->SendMessage(message, {}, false);
}

}  // namespace

void AnimatorInfoState::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo&, int) {
    SendAnimatorInfoMessage(animator, "Begin");
}

void AnimatorInfoState::OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo&, int) {
    SendAnimatorInfoMessage(animator, "AnimationUpdate");
}

void AnimatorInfoState::OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo&, int) {
    SendAnimatorInfoMessage(animator, "Exit");
}

void AnimatorInfoState::OnStateMove(platform::Animator* animator, const platform::AnimatorStateInfo&, int) {
    SendAnimatorInfoMessage(animator, "Move");
}

void AnimatorInfoState::OnStateIK(platform::Animator* animator, const platform::AnimatorStateInfo&, int) {
    SendAnimatorInfoMessage(animator, "IK");
}
