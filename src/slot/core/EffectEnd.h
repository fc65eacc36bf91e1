// EffectEnd: a state behaviour of the slot effects' animation states. It sends "Begin" to the components
// of the animated object when the state is entered, "AnimationEnd" on every update while the state has
// played through (normalised time 1 or more; again on each such update, so a looping state sends it on
// every update from the end of its first pass), and "End" when the state is left. A message that no
// component answers is reported by the message dispatch.
#pragma once

#include "platform/anim/StateMachineBehaviour.h"

class EffectEnd : public platform::StateMachineBehaviour {
  public:
    static constexpr const char* kTypeName = "EffectEnd";

    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

    // Adds the type to the table through which controller assets name their behaviours.
    static void Register();
};
