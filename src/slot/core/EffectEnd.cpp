/*
 * Turns the entering, updating and leaving of an animation state into messages to the animated
 * object, and stays silent without an animator or object.
 */
#include "slot/core/EffectEnd.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

void EffectEnd::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo&, int) {
    if (animator && animator->sceneObject()) animator->sceneObject()->SendMessage("Begin");
}

void EffectEnd::OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo, int) {
    // In a looping state the time runs on past 1, so 2.3, in the third pass, still sends; a
    // receiver that must act once has to ignore repeats.
    if (animator && animator->sceneObject() && stateInfo.normalizedTime >= 1.0f)
        animator->sceneObject()->SendMessage("AnimationEnd");
}

void EffectEnd::OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo&, int) {
    if (animator && animator->sceneObject()) animator->sceneObject()->SendMessage("End");
}

void EffectEnd::Register() {
    platform::StateMachineBehaviourRegistry::Register<EffectEnd>(kTypeName);
}
