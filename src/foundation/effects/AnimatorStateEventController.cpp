/*
 * The two overloads here find their entry by the hash of the state's short name, and Copy fills
 * the table they search.
 */
#include "foundation/effects/AnimatorStateEventController.h"

#include "platform/core/SceneObject.h"

void AnimatorStateEventController::Begin(const platform::AnimatorStateInfo& stateInfo, int) {
    AnimationStateEvent* entry = FindByNameHash(stateInfo.shortNameHash);
    // A state without an entry raises nothing.
    if (entry) RaiseStateEvent(entry->Enter);
}

void AnimatorStateEventController::Exit(const platform::AnimatorStateInfo& stateInfo, int) {
    AnimationStateEvent* entry = FindByNameHash(stateInfo.shortNameHash);
    if (entry) RaiseStateEvent(entry->Exit);
}

void AnimatorStateEventController::Copy() {
    if (!_oldScritp) _oldScritp = GetComponent<AnimatorState>();
    // Without an AnimatorState the present table stays untouched.
    if (!_oldScritp) return;
    // Copies of the records hold the same events.
    _animationStateEvents = _oldScritp->_animationStateEvents;
}
