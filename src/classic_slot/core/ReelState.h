// ReelState: the behaviour on the states of an older-layer reel's animation that calls the reel back: the
// spin start, each loop of the keep-spin state (one loop moves the column one slot), the loop's end and
// the end of a stop animation. Registered for the animation data as "ClassicReelState" (the slot core's
// reels have a behaviour of their own under "ReelState").
#pragma once

#include <cstdint>

#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Object.h"

class Reel;

namespace Classic {

class ReelState : public platform::StateMachineBehaviour {
  public:
    int32_t _turnCount = 0;  // loops passed in the current "ReelKeepSpin"
    platform::Ref<Reel> _Reel;

    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;

  private:
    Reel* Find(platform::Animator* animator);
};

}  // namespace Classic

// Registers Classic::ReelState as "ClassicReelState" (again is harmless).
void RegisterClassicReelStateBehaviour();
