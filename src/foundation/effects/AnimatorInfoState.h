// AnimatorInfoState: a state behaviour that passes its state's callbacks on, as messages by name without
// argument, to every component of the animated object: "Begin" when the state is entered,
// "AnimationUpdate" on every update while it runs, "Exit" when it is left, "Move" and "IK" in the
// movement and inverse-kinematics passes. AnimatorState and AnimatorStateEventController receive them.
#pragma once

#include "platform/anim/StateMachineBehaviour.h"

class AnimatorInfoState : public platform::StateMachineBehaviour {
  public:
    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
    void OnStateMove(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
    void OnStateIK(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo, int layerIndex) override;
};
