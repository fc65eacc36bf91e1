// AnimatorStateEventController: the table and message handling of AnimatorState, plus two operations that
// take a state's description directly (a behaviour calls these when the animated object carries this
// component), and Copy, which moves the configuration of an AnimatorState on the same object over.
#pragma once

#include "foundation/effects/AnimatorState.h"
#include "foundation/effects/AnimatorStateEventTable.h"
#include "platform/anim/Animator.h"

class AnimatorStateEventController : public AnimatorStateEventTable {
  public:
    // ---- fields ----
    platform::Ref<AnimatorState> _oldScritp;  // the AnimatorState on the same object, found by Copy

    // ---- the state's description given directly ----
    using AnimatorStateEventTable::Begin;
    using AnimatorStateEventTable::Exit;
    // Raises the Enter of the first entry named as the state's short name; the current entry stays.
    void Begin(const platform::AnimatorStateInfo& stateInfo, int layerIndex);
    // Raises the Exit of the first entry named as the state's short name; the current entry stays.
    void Exit(const platform::AnimatorStateInfo& stateInfo, int layerIndex);

    // ---- configuration ----
    // Replaces the table with one entry per entry of the AnimatorState on this object, sharing its events.
    void Copy();
};
