// RuZizReSpinReelState: the callback on the states of a RuZiz respin reel's state machine, registered
// under the behaviour type "RuZizReSpinReelState".
//   enter "ReKeepSpin": the turn count restarts, the reel keeps spinning, its loop start is raised
//   each frame in "ReKeepSpin": one strip step per completed loop
//   leave "ReKeepSpin": rolling look off, one more strip step, the keep flag cleared
//   leave "ReStopSpin": the reel's OnStop (its listeners then dropped), the state machine switched off
#pragma once

#include <cstdint>

#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Object.h"

class RuZiz_ReReelPlayer;

class RuZizReSpinReelState : public platform::StateMachineBehaviour {
  public:
    int32_t _Turn = 0;
    platform::Ref<RuZiz_ReReelPlayer> _ReReelPlayer;

    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};

void RegisterRuZizReSpinReelState();
