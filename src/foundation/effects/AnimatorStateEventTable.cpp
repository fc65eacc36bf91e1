/*
 * Turns the messages of a state machine into shared events by searching the table afresh on each
 * message. The constructor binds message names to handlers, Awake supplies the machine, and each
 * handler hands the event of the entry it found to RaiseStateEvent. The one thing remembered
 * between messages is the name that Begin stores, which the lookup falls back on and Exit clears.
 */
#include "foundation/effects/AnimatorStateEventTable.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

AnimatorStateEventTable::AnimatorStateEventTable() {
    RegisterMessage("Begin", [this] { Begin(); });
    RegisterMessage("Exit", [this] { Exit(); });
    RegisterMessage("AnimationUpdate", [this] { AnimationUpdate(); });
    RegisterMessage("IK", [this] { IK(); });
    RegisterMessage("Move", [this] { Move(); });
}

void AnimatorStateEventTable::Awake() {
    if (!_animator) _animator = GetComponent<platform::Animator>();
}

// ---- messages ----

void AnimatorStateEventTable::Begin() {
    AnimationStateEvent* entry = FindByCurrentState();
    if (!entry) return;
    // Stored before the event is raised, so listeners of Enter already see the new name.
    _currentAnimatorStateName = entry->AnimatorStateName;
    RaiseStateEvent(entry->Enter);
}

void AnimatorStateEventTable::Exit() {
    AnimationStateEvent* entry = FindByCurrentState();
    // When a state outside the table is left for one inside it, the lookup already finds the new
    // state's entry; the empty name keeps that entry's Exit from being raised before its Enter.
    if (!entry || _currentAnimatorStateName.empty()) return;
    RaiseStateEvent(entry->Exit);
    _currentAnimatorStateName.clear();
}

void AnimatorStateEventTable::AnimationUpdate() {
    AnimationStateEvent* entry = FindByCurrentState();
    if (!entry) return;
    RaiseStateEvent(entry->Update);
}

void AnimatorStateEventTable::IK() {
    AnimationStateEvent* entry = FindByCurrentState();
    if (!entry) return;
    RaiseStateEvent(entry->IK);
}

void AnimatorStateEventTable::Move() {
    AnimationStateEvent* entry = FindByCurrentState();
    if (!entry) return;
    RaiseStateEvent(entry->Move);
}

// ---- lookups ----

void AnimatorStateEventTable::RaiseStateEvent(std::shared_ptr<Event<>> event) {
    if (event) event->Invoke();
}

AnimatorStateEventTable::AnimationStateEvent* AnimatorStateEventTable::FindByCurrentState() {
    for (AnimationStateEvent& entry : _animationStateEvents) {
        // Both tests are made on one entry before the next is looked at, so table order outranks
        // the kind of match.
        if (_animator && _animator->GetCurrentAnimatorStateInfo(entry.Layer).IsName(entry.AnimatorStateName)) {
            return &entry;
        }
        if (entry.AnimatorStateName == _currentAnimatorStateName) return &entry;
    }
    return nullptr;
}

AnimatorStateEventTable::AnimationStateEvent* AnimatorStateEventTable::FindByNameHash(int32_t shortNameHash) {
    for (AnimationStateEvent& entry : _animationStateEvents) {
        if (platform::Animator::StringToHash(entry.AnimatorStateName) == shortNameHash) return &entry;
    }
    return nullptr;
}
