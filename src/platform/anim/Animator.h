// Animator: the component that plays an animator controller on its scene object.
//
// Each frame (while enabled and active) the animation system advances it by the game time (or the real
// time, with AnimatorUpdateMode::UnscaledTime) times `speed`; Update(dt) advances it at once by a given
// time, enabled or not. One advance, layer by layer:
//   1. a state asked for with Play() starts (the layer's running states are left first);
//   2. time runs; transitions fire as their conditions and exit times allow, possibly several in one
//      advance when the time reaches further; the triggers a transition tests are used up by it;
//   3. the animation events that the running clips pass are sent, by name with their argument, to the
//      components of the animator's object (SceneObject::SendMessage);
//   4. behaviours of the running states get OnStateUpdate, then OnStateMove, then OnStateIK (layers with
//      the IK pass only).
// A state is entered (OnStateEnter) when a transition to it starts or Play() starts it, and left
// (OnStateExit) when the transition away from it ends. When both happen at one moment (a transition
// without duration, or Play), the left state's OnStateExit comes first, and the animator already reports
// the new state as its current one in both callbacks. While a transition with a duration runs, both
// states advance, the destination is the "next" state, and no other transition interrupts it.
//
// Play(state, layer, normalizedTime) takes effect at the next advance (Update(0) applies it at once):
// with normalizedTime 0.99 the state starts at 99% of its clip, skipping the events before that point,
// and the rest of the clip (its last events, its exit-time transition) follows as soon as time runs.
//
// Disabling the component pauses it where it is; deactivating its object resets it (states and parameters
// back to their defaults, the default states entered again at the next advance), unless
// keepAnimatorStateOnDisable is set. Setting a parameter that the controller lacks, or of another type,
// logs a warning and changes nothing.
#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Component.h"

namespace platform {

// What an animator tells about a state of one of its layers.
struct AnimatorStateInfo {
    int32_t fullPathHash = 0;   // hash of "Layer.State"
    int32_t shortNameHash = 0;  // hash of "State"
    int32_t tagHash = 0;
    // Seconds of clip played / clip length: the whole part counts the completed loops; it grows past 1
    // on a clip that does not loop.
    float normalizedTime = 0;
    float length = 0;           // the clip's length in seconds
    float speed = 1;            // the state's own speed
    float speedMultiplier = 1;  // the value of its speed parameter (1 without one)
    bool loop = false;
    // Views of the controller's names, valid while the controller lives; empty for no state.
    std::string_view shortName;
    std::string_view fullPath;

    bool IsName(std::string_view name) const;
    bool IsTag(std::string_view tag) const;
    int32_t nameHash() const { return fullPathHash; }
};

struct AnimatorTransitionInfo {
    float normalizedTime = 0;  // progress of the cross-fade, 0..1
    float duration = 0;        // seconds
    bool anyState = false;
};

enum class AnimatorUpdateMode { Normal = 0, UnscaledTime = 2 };

class Animator : public Component {
  public:
    Animator() = default;
    ~Animator() override;

    static int32_t StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

    // ---- controller ----
    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Binds a controller (or an override); states and parameters start again from its defaults.
    void setRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);
    bool hasController() const { return base_ != nullptr; }

    // ---- parameters ----
    void SetTrigger(std::string_view name);
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int32_t id);
    void SetBool(std::string_view name, bool value);
    void SetBool(int32_t id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int32_t id) const;
    void SetInteger(std::string_view name, int32_t value);
    void SetInteger(int32_t id, int32_t value);
    int32_t GetInteger(std::string_view name) const;
    int32_t GetInteger(int32_t id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int32_t id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int32_t id) const;
    // Whether a trigger is set and not yet used up.
    bool GetTrigger(std::string_view name) const;
    int parameterCount() const;
    const AnimatorControllerParameter* GetParameter(int index) const;

    // ---- playing ----
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
    // Starts a state (by name, "State" or "Layer.State", or by hash) on `layer` (-1: the first layer that
    // has it) at `normalizedTime`; kKeepTime starts a different state at 0 and leaves the state that
    // already runs as it is. An unknown state logs a warning.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
    void Play(int32_t stateHash, int layer = -1, float normalizedTime = kKeepTime);
    // Advances by `deltaTime` seconds (times `speed`) now.
    void Update(float deltaTime);
    // Back to the defaults of the controller: parameters, layers not yet entered.
    void Rebind();

    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    AnimatorUpdateMode updateMode() const { return updateMode_; }
    void setUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }
    bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
    void setKeepAnimatorStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    // ---- state ----
    int layerCount() const;
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    bool HasState(int layer, int32_t stateHash) const;
    // The running state of a layer (its default state, at 0, before the first advance).
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The destination of the running transition; an empty info when none runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer) const;

    // ---- behaviours of this animator's states ----
    template <class T>
    T* GetBehaviour() const {
        for (auto& s : behaviours_)
            for (auto& b : s)
                if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (auto& s : behaviours_)
            for (auto& b : s)
                if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }

    std::string DebugState() const override;

  protected:
    using Component::Update;  // the frame loop's hook, which Animator leaves alone (Update(dt) is its own)
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct ParamValue {
        float f = 0;
        int32_t i = 0;
        bool b = false;
    };
    struct RunningState {
        int state = -1;
        double normalized = 0;
        bool fresh = true;  // nothing played yet since it started: events at its start time still fire
    };
    struct LayerRun {
        RunningState current, next;
        bool entered = false;
        bool inTransition = false;
        float transitionDuration = 0, transitionElapsed = 0;
        bool transitionFromAny = false;
        bool hasPending = false;
        int pendingState = -1;
        float pendingTime = 0;
        float weight = 1;
    };
    struct Found {
        const AnimatorStateTransition* transition = nullptr;
        double point = 0;  // normalised time of the running state at which it fires
        bool fromAny = false;
    };

    void Bind();
    void ResetRuntime();
    int ParamIndex(std::string_view name, AnimatorControllerParameterType type, bool warn) const;
    int ParamIndex(int32_t id, AnimatorControllerParameterType type, bool warn) const;
    void SetParam(int index, float f, int32_t i, bool b);

    // The advance in progress: callbacks may destroy the animator or rebind it, after which the advance
    // stops (each step below returns false).
    struct Guard {
        Ref<Animator> self;
        uint64_t generation;
        bool ok() const { return self && self->generation_ == generation; }
    };
    bool AdvanceLayer(int layerIndex, double dt, const Guard& g);
    bool StartPending(int layerIndex, const Guard& g);
    // Plays `run` (the current or next state of the layer) on to normalised time `to`, sending the events
    // passed on the way.
    bool PlayTime(int layerIndex, bool nextState, double to, const Guard& g);
    bool FindTransition(int layerIndex, double n0, double n1, bool excludeStart, Found& found) const;
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    void UseTriggers(const AnimatorStateTransition& t);
    bool Enter(int layerIndex, const RunningState& run, const Guard& g);
    bool Exit(int layerIndex, const RunningState& run, const Guard& g);
    enum class Pass { Update, Move, IK };
    bool Notify(int layerIndex, const RunningState& run, Pass pass, const Guard& g);

    const AnimatorState& StateDef(int layer, int state) const;
    const AnimationClip* ClipOf(const AnimatorState& s) const;
    double StateSpeed(const AnimatorState& s) const;
    AnimatorStateInfo Info(int layer, const RunningState& run) const;

    std::shared_ptr<RuntimeAnimatorController> controller_;
    const AnimatorController* base_ = nullptr;  // the controller underneath controller_
    std::vector<ParamValue> params_;
    std::vector<LayerRun> layers_;
    // behaviours_[flat state index] = the instances of that state; flat index = stateOffset_[layer] + state
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;
    std::vector<int> stateOffset_;
    // Behaviours of a controller replaced during an advance, kept until it ends (one of them may be running).
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> retired_;
    uint64_t generation_ = 0;  // grows at every bind and rebind
    int advancing_ = 0;
    float speed_ = 1.0f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;
    bool keepStateOnDisable_ = false;
    int32_t tickSlot_ = -1;
};

}  // namespace platform
