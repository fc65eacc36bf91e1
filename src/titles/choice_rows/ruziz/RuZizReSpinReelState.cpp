/*
 * Drives a re-spin reel from its animator: "ReKeepSpin" starts the loop, turns the symbols as
 * whole loops pass and ends the rolling on exit, and leaving "ReStopSpin" ends the re-spin and
 * disables the animator.
 */
#include "titles/choice_rows/ruziz/RuZizReSpinReelState.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "titles/choice_rows/ruziz/RuZiz_ReReelPlayer.h"

void RuZizReSpinReelState::OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                                        int) {
    // Looked up once and kept; until it is found, updates and exits do nothing.
    if (!_ReReelPlayer && animator) _ReReelPlayer = animator->GetComponent<RuZiz_ReReelPlayer>();
    if (!_ReReelPlayer || !stateInfo.IsName("ReKeepSpin")) return;
    _Turn = 0;
    _ReReelPlayer->IsKeep = true;
    _ReReelPlayer->_InternalOnLoopStart();
}

void RuZizReSpinReelState::OnStateUpdate(platform::Animator*, const platform::AnimatorStateInfo& stateInfo, int) {
    if (!_ReReelPlayer || !stateInfo.IsName("ReKeepSpin")) return;
    const float loops = std::floor(stateInfo.normalizedTime);
    // The negated test also rejects NaN, and the upper bound keeps the cast within int32_t. An
    // update that jumps from 1.9 to 3.1 loops turns the symbols once, not twice.
    if (!(loops > static_cast<float>(_Turn)) || loops > 2.0e9f) return;
    _Turn = static_cast<int32_t>(loops);
    _ReReelPlayer->TurnSymbol();
}

void RuZizReSpinReelState::OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                                       int) {
    if (!_ReReelPlayer) return;
    if (stateInfo.IsName("ReKeepSpin")) {
        _ReReelPlayer->SymbolRolling(false);
        _ReReelPlayer->TurnSymbol();
        _ReReelPlayer->IsKeep = false;
    } else if (stateInfo.IsName("ReStopSpin")) {
        _ReReelPlayer->End();
        if (animator) animator->setEnabled(false);
    }
}

void RegisterRuZizReSpinReelState() {
    platform::StateMachineBehaviourRegistry::Register<RuZizReSpinReelState>("RuZizReSpinReelState");
}
