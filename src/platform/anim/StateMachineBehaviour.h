// StateMachineBehaviour: code attached to a state of an animator controller. Each animator that plays the
// controller gets its own instance of every behaviour of every state, made from the behaviour's
// registered type when the controller is bound, and the animator calls it while that state runs: when
// the state is entered, on every update of the animator while it runs (its normalised time in the state
// info), when it is left, and in the movement and inverse-kinematics passes.
//
// Behaviours are named in controller assets by type ("behaviours": [{"type": "EffectState"}, {"type":
// "StateMachineEffectState", "fields": {"key": "A"}}]) and made through StateMachineBehaviourRegistry,
// a fixed table that the system's code fills: an unknown type in an asset is an error, never a lookup
// into loaded code.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"

namespace platform {

class Animator;
struct AnimatorStateInfo;

class StateMachineBehaviour {
  public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateUpdate(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateExit(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateMove(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
    virtual void OnStateIK(Animator* animator, const AnimatorStateInfo& stateInfo, int layerIndex) {
        (void)animator, (void)stateInfo, (void)layerIndex;
    }
};

class StateMachineBehaviourRegistry {
  public:
    // Makes one instance; `fields` is the asset's "fields" object (an empty object when it has none).
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>(const Json& fields)>;

    static void Register(std::string type, Factory factory);
    // A type whose instances need no fields.
    template <class T>
    static void Register(std::string type) {
        Register(std::move(type), [](const Json&) { return std::make_unique<T>(); });
    }
    static void Unregister(std::string_view type);
    // Null when the type is not registered.
    static const Factory* Find(std::string_view type);
    static std::vector<std::string> Types();
};

}  // namespace platform
