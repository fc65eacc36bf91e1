// Animator controllers: the state machines that animators play, loaded from JSON assets.
//
//   {
//     "name": "Reel",
//     "parameters": [{"name": "Boost", "type": "Float", "default": 1},
//                    {"name": "StartSpin", "type": "Trigger"}, {"name": "Stop", "type": "Int", "default": -1},
//                    {"name": "AutoSkip", "type": "Bool"}],
//     "clips": [{"name": "Spin", "length": 0.2, "loop": true,
//                "events": [{"time": 0.2, "function": "AnimationEnd"}]}],
//     "layers": [{
//       "name": "Base Layer", "defaultState": "Idle", "ikPass": false, "weight": 1,
//       "states": [
//         {"name": "Idle", "length": 1, "loop": true},
//         {"name": "ReelKeepSpin", "clip": "Spin", "speedParameter": "Boost", "tag": "spin",
//          "behaviours": [{"type": "ReelState"}],
//          "transitions": [{"to": "ReelStopSpin", "conditions": [{"parameter": "StopSpin", "mode": "If"}],
//                           "hasExitTime": true, "exitTime": 1, "duration": 0, "offset": 0}]}],
//       "anyState": [{"to": "Idle", "conditions": [{"parameter": "Stop", "mode": "Equals", "threshold": 2}],
//                     "canTransitionToSelf": false}]
//     }]
//   }
//
// A state plays the clip named by "clip" (from "clips"), or a clip of its own made from its "length"
// (seconds, default 1), "loop" and "events" (and named by "clip" when given, so that an override
// controller can replace it). "speed" (default 1) times the float parameter "speedParameter", when given,
// is its playing speed. Transitions: "conditions" all hold (modes If, IfNot for bools and triggers;
// Greater, Less, Equals, NotEqual against "threshold" for numbers); with "hasExitTime" they are taken only
// once the state's normalised time reaches "exitTime" (on a looping state at exitTime, exitTime + 1, ...;
// on a state that does not loop at any time from exitTime on). "duration" is the cross-fade in seconds
// and "offset" the normalised time at which the destination starts. A state's transitions are checked
// after the layer's any-state ones, each list in order; the earliest one that fires wins.
//
// Controllers are immutable once read; an AnimatorOverrideController plays its base controller with some
// clips replaced by name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/data/Json.h"

namespace platform {

// The one name hash of the animation system (state names, full paths "Layer.State", tags, parameters):
// the CRC-32 of the UTF-8 bytes, as a signed 32-bit integer.
int32_t AnimatorStringToHash(std::string_view name);

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    int32_t nameHash = 0;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0;
    int32_t defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0;
    int parameterIndex = -1;  // into the controller's parameters
};

struct AnimatorStateTransition {
    std::string destinationState;
    int destinationIndex = -1;  // into the layer's states
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;            // normalised
    float duration = 0.0f;            // seconds
    float offset = 0.0f;              // normalised start in the destination
    bool canTransitionToSelf = true;  // any-state transitions only
};

struct AnimatorStateBehaviour {
    std::string type;
    Json fields;
    StateMachineBehaviourRegistry::Factory make;
};

struct AnimatorState {
    std::string name;
    std::string fullPath;  // "Layer.State"
    std::string tag;
    int32_t nameHash = 0, fullPathHash = 0, tagHash = 0;
    int clipIndex = -1;  // into the controller's clips
    float speed = 1.0f;
    std::string speedParameter;
    int speedParameterIndex = -1;
    std::vector<AnimatorStateTransition> transitions;
    std::vector<AnimatorStateBehaviour> behaviours;
};

struct AnimatorControllerLayer {
    std::string name;
    int defaultState = 0;
    float defaultWeight = 1.0f;
    bool ikPass = false;
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> anyStateTransitions;

    // -1 when no state has this short-name or full-path hash.
    int FindState(int32_t hash) const;
};

class AnimatorController;

// What an animator plays: a controller, or an override of one.
class RuntimeAnimatorController : public Object {
  public:
    // The state machine underneath (null for an override without a base).
    virtual const AnimatorController* controller() const = 0;
    // The clip played for the controller's clip slot `index`, overrides applied; null when out of range.
    virtual const AnimationClip* ResolveClip(int index) const = 0;
    // Every clip it plays, overrides applied.
    std::vector<const AnimationClip*> animationClips() const;
};

class AnimatorController : public RuntimeAnimatorController {
  public:
    // Reads a controller asset (see above); null, with the reason in `error` (and the log), when it is not
    // one: wrong types, a state, parameter or clip that is named but missing, an unknown behaviour type.
    static std::shared_ptr<AnimatorController> FromJson(const Json& json, std::string* error = nullptr);
    static std::shared_ptr<AnimatorController> FromJsonText(std::string_view text, std::string* error = nullptr);

    const AnimatorController* controller() const override { return this; }
    const AnimationClip* ResolveClip(int index) const override;

    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }
    const std::vector<std::shared_ptr<AnimationClip>>& clips() const { return clips_; }
    int FindParameter(std::string_view name) const;
    int FindParameter(int32_t hash) const;
    // The clip slot of a clip name; -1 when the controller plays no clip of that name.
    int FindClip(std::string_view name) const;

  private:
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorControllerLayer> layers_;
    std::vector<std::shared_ptr<AnimationClip>> clips_;
};

// Plays a base controller with clips replaced by the name of the base's clip.
class AnimatorOverrideController : public RuntimeAnimatorController {
  public:
    AnimatorOverrideController() = default;
    explicit AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> base);

    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return base_; }
    // A new base drops the overrides.
    void setRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> base);

    // The clip that replaces the base's clip `originalName`; null when none does (or no such clip).
    std::shared_ptr<AnimationClip> GetOverride(std::string_view originalName) const;
    // Replaces the base's clip `originalName` (null puts the original back); false when the base plays no
    // clip of that name.
    bool SetOverride(std::string_view originalName, std::shared_ptr<AnimationClip> clip);
    int overridesCount() const;

    const AnimatorController* controller() const override { return base_ ? base_->controller() : nullptr; }
    const AnimationClip* ResolveClip(int index) const override;

  private:
    std::shared_ptr<RuntimeAnimatorController> base_;
    std::vector<std::shared_ptr<AnimationClip>> overrides_;  // by the controller's clip slot
};

}  // namespace platform
