// AnimatorStateEventTable: what AnimatorState and AnimatorStateEventController share: an editor-made table
// of states of an animation state machine, each with the events to raise when the state is entered,
// updated, left, or when the machine runs its movement and inverse-kinematics passes for it, and the
// handlers of the messages that AnimatorInfoState sends ("Begin", "AnimationUpdate", "Exit", "Move",
// "IK").
//
// A message finds its entry by the state running on the entry's layer (its short name or full path),
// else by the name of the entry last entered; the first entry that fits wins. The second test lets "Exit"
// find the entry of the state that was entered even when the machine has already moved on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
}

class AnimatorStateEventTable : public platform::Component {
  public:
    // One state of the table (editor data). The events are held by reference, so that two tables can
    // share them (AnimatorStateEventController::Copy).
    struct AnimationStateEvent {
        std::string AnimatorStateName;
        int32_t Layer = 0;
        std::shared_ptr<Event<>> Enter = std::make_shared<Event<>>();
        std::shared_ptr<Event<>> Exit = std::make_shared<Event<>>();
        std::shared_ptr<Event<>> Update = std::make_shared<Event<>>();
        std::shared_ptr<Event<>> IK = std::make_shared<Event<>>();
        std::shared_ptr<Event<>> Move = std::make_shared<Event<>>();
    };

    // ---- fields ----
    // The state machine; when the scene leaves it empty, the one on this component's object (at creation).
    platform::Ref<platform::Animator> _animator;
    std::vector<AnimationStateEvent> _animationStateEvents;  // in lookup order
    std::string _currentAnimatorStateName;                   // the entry last entered, "" when none

    // ---- messages ----
    // The entry found: it becomes the current one and its Enter is raised.
    void Begin();
    // The entry found, while an entry is current: its Exit is raised and no entry is current any more.
    void Exit();
    void AnimationUpdate();
    void IK();
    void Move();

  protected:
    AnimatorStateEventTable();
    void Awake() override;

    // The entry of the state running on its layer, else of the entry last entered; null when none fits.
    AnimationStateEvent* FindByCurrentState();
    // The first entry whose name has the short-name hash `shortNameHash`; null when none.
    AnimationStateEvent* FindByNameHash(int32_t shortNameHash);
    // Taken by value: the event stays alive while it runs, even when a listener changes the table.
    static void RaiseStateEvent(std::shared_ptr<Event<>> event);
};
