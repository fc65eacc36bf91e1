/*
 * Steers a Reel from its animator: entering, looping in and leaving named states become the reel's
 * hook calls, in the order spin start, loop start, a turn as loops pass, loop stop, spin stop. The
 * reel is looked up once and kept, and each callback does nothing while none is found.
 */
#include "classic_slot/core/ReelState.h"

#include <cmath>

#include "classic_slot/core/Reel.h"
#include "platform/anim/Animator.h"

namespace Classic {

Reel* ReelState::Find(platform::Animator* animator) {
    if (!_Reel && animator) _Reel = animator->GetComponent<Reel>();
    return _Reel.get();
}

void ReelState::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo, int) {
    Reel* reel = Find(animator);
    if (!reel) return;
    if (stateInfo.IsName("ReelStartSpin")) {
        reel->_InternalOnSpinStart();
    } else if (stateInfo.IsName("ReelKeepSpin")) {
        // Without this reset a second spin would not turn until it had passed the previous spin's
        // loop count.
        _turnCount = 0;
        reel->_OnLoopStart.Invoke();
    }
}

void ReelState::OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo, int) {
    Reel* reel = Find(animator);
    if (!reel || !stateInfo.IsName("ReelKeepSpin")) return;
    const float loops = std::floor(stateInfo.normalizedTime);
    // a time past the range of the counter is left alone rather than wrapped
    if (!(loops > static_cast<float>(_turnCount)) || loops > 2.0e9f) return;
    // At normalizedTime 2.3 with one loop counted, 2 is stored and TurnSymbol(3) runs; loops
    // skipped by a long frame collapse into one turn.
    _turnCount = static_cast<int32_t>(loops);
    reel->TurnSymbol(_turnCount + 1);
}

void ReelState::OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo, int) {
    Reel* reel = Find(animator);
    if (!reel) return;
    if (stateInfo.IsName("ReelKeepSpin")) {
        reel->_InternalOnLoopStop();
    } else if (stateInfo.IsName("ReelStopSpin") || stateInfo.IsName("StopReelTopDown") ||
               stateInfo.IsName("StopReelDownTop")) {
        reel->_InteranlOnSpinStop();
    }
}

}  // namespace Classic

void RegisterClassicReelStateBehaviour() {
    platform::StateMachineBehaviourRegistry::Register<Classic::ReelState>("ClassicReelState");
}
