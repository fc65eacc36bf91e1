/*
 * Runs an animator controller's state machine: parameters, layers of states, cross-fades,
 * animation events and state behaviours. Bind makes the behaviour instances for a controller, and
 * ResetRuntime puts parameters and layers back to their defaults. Setters and Play only record
 * what is wanted; Update acts on it, layer by layer, through AdvanceLayer, which splits the
 * frame's time at the points where transitions fire. Positions are in normalised time, where 1 is
 * one clip length. Callbacks and messages may change or destroy the animator, so after each of
 * them the Guard is asked whether the advance may go on, and a false result is passed up to
 * Update.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {
// At most this many transitions per layer in one advance: a machine whose conditions keep holding cannot
// hold the frame.
constexpr int kMaxSteps = 16;
// Events of at most this many loops are sent in one advance (a huge step on a short loop).
constexpr int64_t kMaxLoopsWithEvents = 256;
}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // The info of no state matches no name, whatever its hashes hold.
    if (shortName.empty() && fullPath.empty()) return false;
    int32_t h = AnimatorStringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

bool AnimatorStateInfo::IsTag(std::string_view tag) const {
    return AnimatorStringToHash(tag) == tagHash;
}

Animator::~Animator() {
    // The list holds a pointer to this object and to its tickSlot_, so both must be taken out
    // before they die. Find is used because the engine may already be gone.
    if (tickSlot_ >= 0)
        if (auto* system = detail::AnimationSystem::Find()) system->animators.Remove(tickSlot_);
}

// ---- controller ----

void Animator::setRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    controller_ = std::move(controller);
    Bind();
}

void Animator::Bind() {
    base_ = controller_ ? controller_->controller() : nullptr;
    // A behaviour's own callback may have led here. Destroying it now would pull the object from
    // under its running method, so the old instances are parked until the outermost Update ends.
    if (advancing_ > 0) {
        for (auto& b : behaviours_) retired_.push_back(std::move(b));
    }
    behaviours_.clear();
    stateOffset_.clear();
    if (base_) {
        for (const auto& layer : base_->layers()) {
            // behaviours_ is one flat list over the layers, and this is where a layer's states
            // begin. With layers of 3 and 2 states the offsets are 0 and 3, so state 1 of layer 1
            // is entry 4.
            stateOffset_.push_back(static_cast<int>(behaviours_.size()));
            for (const auto& state : layer.states) {
                std::vector<std::unique_ptr<StateMachineBehaviour>> made;
                for (const auto& b : state.behaviours) {
                    // A behaviour without a factory, or whose factory returns null, is left out,
                    // so the lists hold no null pointers.
                    if (auto instance = b.make ? b.make(b.fields) : nullptr) made.push_back(std::move(instance));
                }
                // Added even when empty; otherwise the offset arithmetic would point at another
                // state's behaviours.
                behaviours_.push_back(std::move(made));
            }
        }
    }
    ResetRuntime();
}

void Animator::ResetRuntime() {
    // An advance in progress holds the old number in its Guard. The change tells it that the
    // layers and parameters it was working on have been replaced.
    ++generation_;
    params_.clear();
    layers_.clear();
    if (!base_) return;
    for (const auto& p : base_->parameters()) params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const auto& l : base_->layers()) {
        LayerRun run;
        run.weight = l.defaultWeight;
        layers_.push_back(run);
    }
}

void Animator::Rebind() {
    // Keeps the behaviour instances and calls no OnStateExit; the default states are entered again
    // at the next advance.
    ResetRuntime();
}

// ---- life cycle ----

void Animator::OnEnable() {
    detail::AnimationSystem::Get().animators.Add(this, tickSlot_);
}

void Animator::OnDisable() {
    if (tickSlot_ >= 0)
        if (auto* system = detail::AnimationSystem::Find()) system->animators.Remove(tickSlot_);
    // Still enabled here means the object was deactivated: a real engine drops the playing state then.
    if (enabled() && !keepStateOnDisable_) ResetRuntime();
}

// ---- parameters ----

namespace {
const char* ParameterTypeName(AnimatorControllerParameterType t) {
    switch (t) {
        case AnimatorControllerParameterType::Float:
            return "float";
        case AnimatorControllerParameterType::Int:
            return "int";
        case AnimatorControllerParameterType::Bool:
            return "bool";
        case AnimatorControllerParameterType::Trigger:
            return "trigger";
    }
    return "?";
}
}  // namespace

int Animator::ParamIndex(std::string_view name, AnimatorControllerParameterType type, bool warn) const {
    if (!base_) {
        if (warn) Log::Warning("Animator on \"" + sceneObject()->path() + "\" has no controller");
        return -1;
    }
    int i = base_->FindParameter(name);
    // The type must match exactly: a trigger is not found as a bool, nor an int as a float. The -1
    // makes setters do nothing and getters return zero or false.
    if (i < 0 || base_->parameters()[static_cast<size_t>(i)].type != type) {
        if (warn)
            Log::Warning("Animator on \"" + sceneObject()->path() + "\": " + ParameterTypeName(type) + " parameter \"" +
                         std::string(name) + "\" does not exist");
        return -1;
    }
    return i;
}

int Animator::ParamIndex(int32_t id, AnimatorControllerParameterType type, bool warn) const {
    if (!base_) {
        if (warn) Log::Warning("Animator on \"" + sceneObject()->path() + "\" has no controller");
        return -1;
    }
    int i = base_->FindParameter(id);
    if (i < 0 || base_->parameters()[static_cast<size_t>(i)].type != type) {
        if (warn)
            Log::Warning("Animator on \"" + sceneObject()->path() + "\": " + ParameterTypeName(type) + " parameter #" +
                         std::to_string(id) + " does not exist");
        return -1;
    }
    return i;
}

void Animator::SetParam(int index, float f, int32_t i, bool b) {
    if (index < 0) return;
    // The whole value is replaced, but only the member that fits the parameter's type carries
    // meaning; the others are written as zero or false.
    params_[static_cast<size_t>(index)] = {f, i, b};
}

using PT = AnimatorControllerParameterType;

void Animator::SetTrigger(std::string_view name) {
    // Stays set until a transition that tests it is taken, ResetTrigger is called or the runtime
    // is reset.
    SetParam(ParamIndex(name, PT::Trigger, true), 0, 0, true);
}
void Animator::SetTrigger(int32_t id) {
    SetParam(ParamIndex(id, PT::Trigger, true), 0, 0, true);
}
void Animator::ResetTrigger(std::string_view name) {
    SetParam(ParamIndex(name, PT::Trigger, true), 0, 0, false);
}
void Animator::ResetTrigger(int32_t id) {
    SetParam(ParamIndex(id, PT::Trigger, true), 0, 0, false);
}
bool Animator::GetTrigger(std::string_view name) const {
    int i = ParamIndex(name, PT::Trigger, true);
    return i >= 0 && params_[static_cast<size_t>(i)].b;
}
void Animator::SetBool(std::string_view name, bool value) {
    SetParam(ParamIndex(name, PT::Bool, true), 0, 0, value);
}
void Animator::SetBool(int32_t id, bool value) {
    SetParam(ParamIndex(id, PT::Bool, true), 0, 0, value);
}
bool Animator::GetBool(std::string_view name) const {
    int i = ParamIndex(name, PT::Bool, true);
    return i >= 0 && params_[static_cast<size_t>(i)].b;
}
bool Animator::GetBool(int32_t id) const {
    int i = ParamIndex(id, PT::Bool, true);
    return i >= 0 && params_[static_cast<size_t>(i)].b;
}
void Animator::SetInteger(std::string_view name, int32_t value) {
    SetParam(ParamIndex(name, PT::Int, true), 0, value, false);
}
void Animator::SetInteger(int32_t id, int32_t value) {
    SetParam(ParamIndex(id, PT::Int, true), 0, value, false);
}
int32_t Animator::GetInteger(std::string_view name) const {
    int i = ParamIndex(name, PT::Int, true);
    return i >= 0 ? params_[static_cast<size_t>(i)].i : 0;
}
int32_t Animator::GetInteger(int32_t id) const {
    int i = ParamIndex(id, PT::Int, true);
    return i >= 0 ? params_[static_cast<size_t>(i)].i : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    SetParam(ParamIndex(name, PT::Float, true), value, 0, false);
}
void Animator::SetFloat(int32_t id, float value) {
    SetParam(ParamIndex(id, PT::Float, true), value, 0, false);
}
float Animator::GetFloat(std::string_view name) const {
    int i = ParamIndex(name, PT::Float, true);
    return i >= 0 ? params_[static_cast<size_t>(i)].f : 0.0f;
}
float Animator::GetFloat(int32_t id) const {
    int i = ParamIndex(id, PT::Float, true);
    return i >= 0 ? params_[static_cast<size_t>(i)].f : 0.0f;
}

int Animator::parameterCount() const {
    return base_ ? static_cast<int>(base_->parameters().size()) : 0;
}

const AnimatorControllerParameter* Animator::GetParameter(int index) const {
    if (index < 0 || index >= parameterCount()) return nullptr;
    return &base_->parameters()[static_cast<size_t>(index)];
}

// ---- layers and states ----

int Animator::layerCount() const {
    return static_cast<int>(layers_.size());
}

std::string Animator::GetLayerName(int layer) const {
    // layers_ is empty without a controller, so this range check also keeps base_ from being used
    // while null. The other layer methods rely on the same.
    if (layer < 0 || layer >= layerCount()) return {};
    return base_->layers()[static_cast<size_t>(layer)].name;
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    for (int i = 0; i < layerCount(); ++i) {
        if (base_->layers()[static_cast<size_t>(i)].name == layerName) return i;
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer <= 0 || layer >= layerCount()) return;  // the base layer always counts fully
    layers_[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

bool Animator::HasState(int layer, int32_t stateHash) const {
    if (layer < 0 || layer >= layerCount()) return false;
    return base_->layers()[static_cast<size_t>(layer)].FindState(stateHash) >= 0;
}

const AnimatorState& Animator::StateDef(int layer, int state) const {
    return base_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
}

const AnimationClip* Animator::ClipOf(const AnimatorState& s) const {
    return controller_->ResolveClip(s.clipIndex);
}

double Animator::StateSpeed(const AnimatorState& s) const {
    // The parameter is read at the time of the call, so changing it alters the speed of a state
    // that is already playing.
    double multiplier = s.speedParameterIndex >= 0 ? params_[static_cast<size_t>(s.speedParameterIndex)].f : 1.0;
    return static_cast<double>(s.speed) * multiplier;
}

AnimatorStateInfo Animator::Info(int layer, const RunningState& run) const {
    AnimatorStateInfo info;
    if (run.state < 0) return info;
    const AnimatorState& s = StateDef(layer, run.state);
    const AnimationClip* clip = ClipOf(s);
    info.fullPathHash = s.fullPathHash;
    info.shortNameHash = s.nameHash;
    info.tagHash = s.tagHash;
    info.normalizedTime = static_cast<float>(run.normalized);
    // Zero tells the caller that there is no clip; for the passing of time, AdvanceLayer counts
    // such a state as one second long.
    info.length = clip ? clip->length() : 0.0f;
    info.loop = clip && clip->isLooping();
    info.speed = s.speed;
    info.speedMultiplier = s.speedParameterIndex >= 0 ? params_[static_cast<size_t>(s.speedParameterIndex)].f : 1.0f;
    info.shortName = s.name;
    info.fullPath = s.fullPath;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerRun& L = layers_[static_cast<size_t>(layer)];
    // Before the first advance the default state is reported as current, although its OnStateEnter
    // has not been called yet.
    if (!L.entered) {
        RunningState def;
        def.state = base_->layers()[static_cast<size_t>(layer)].defaultState;
        return Info(layer, def);
    }
    return Info(layer, L.current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    const LayerRun& L = layers_[static_cast<size_t>(layer)];
    return L.inTransition ? Info(layer, L.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && layers_[static_cast<size_t>(layer)].inTransition;
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    if (!IsInTransition(layer)) return {};
    const LayerRun& L = layers_[static_cast<size_t>(layer)];
    AnimatorTransitionInfo t;
    t.duration = L.transitionDuration;
    // For example 0.1 seconds into a fade of 0.25 gives 0.4.
    t.normalizedTime = L.transitionDuration > 0 ? L.transitionElapsed / L.transitionDuration : 1.0f;
    t.anyState = L.transitionFromAny;
    return t;
}

// ---- playing ----

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(AnimatorStringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int32_t stateHash, int layer, float normalizedTime) {
    if (!base_) {
        Log::Warning("Animator on \"" + sceneObject()->path() + "\" has no controller to play");
        return;
    }
    int state = -1;
    // A negative layer means the first layer that has the state; `layer` then takes its index. A
    // layer past the end leaves `state` at -1 and ends in the warning.
    if (layer < 0) {
        for (int i = 0; i < layerCount() && state < 0; ++i) {
            state = base_->layers()[static_cast<size_t>(i)].FindState(stateHash);
            if (state >= 0) layer = i;
        }
    } else if (layer < layerCount()) {
        state = base_->layers()[static_cast<size_t>(layer)].FindState(stateHash);
    }
    if (state < 0) {
        Log::Warning("Animator on \"" + sceneObject()->path() + "\": no state #" + std::to_string(stateHash) +
                     " to play on layer " + std::to_string(layer));
        return;
    }
    LayerRun& L = layers_[static_cast<size_t>(layer)];
    // The switch happens at the layer's next advance. Until then the state queries still report
    // the old state, and a second Play on this layer replaces the first.
    L.hasPending = true;
    L.pendingState = state;
    L.pendingTime = normalizedTime;
}

void Animator::Update(float deltaTime) {
    if (!base_ || layers_.empty()) return;
    double dt = static_cast<double>(deltaTime) * speed_;
    if (!(dt > 0)) dt = 0;  // the state machine does not run backwards; NaN counts as no time
    // The generation is taken before any callback can run, so a later reset or change of
    // controller can be noticed.
    Guard g{Ref<Animator>(this), generation_};
    // Counts the advances in progress, also when a callback throws out of this one.
    struct Depth {
        const Guard& g;
        explicit Depth(const Guard& guard) : g(guard) { ++g.self->advancing_; }
        ~Depth() {
            // Behaviours may call Update again from a callback, so the retired ones are freed only
            // when the count returns to zero. The animator itself may be gone by then, hence the
            // check of the reference.
            if (Animator* a = g.self.get(); a && --a->advancing_ == 0) a->retired_.clear();
        }
    } depth(g);
    for (int li = 0; li < static_cast<int>(layers_.size()); ++li) {
        // False means the animator was destroyed or reset by a callback, so the remaining layers
        // must not be touched.
        if (!AdvanceLayer(li, dt, g)) break;
    }
}

bool Animator::Enter(int li, const RunningState& run, const Guard& g) {
    auto& list = behaviours_[static_cast<size_t>(stateOffset_[static_cast<size_t>(li)] + run.state)];
    if (list.empty()) return true;
    // One snapshot serves the whole list: a behaviour that changes a parameter does not alter the
    // info given to those after it.
    AnimatorStateInfo info = Info(li, run);
    for (size_t i = 0; i < list.size(); ++i) {
        list[i]->OnStateEnter(this, info, li);
        // Must come before the next use of `list`: a callback that rebinds the controller has
        // emptied the vector it refers to.
        if (!g.ok()) return false;
    }
    return true;
}

bool Animator::Exit(int li, const RunningState& run, const Guard& g) {
    auto& list = behaviours_[static_cast<size_t>(stateOffset_[static_cast<size_t>(li)] + run.state)];
    if (list.empty()) return true;
    AnimatorStateInfo info = Info(li, run);
    for (size_t i = 0; i < list.size(); ++i) {
        list[i]->OnStateExit(this, info, li);
        if (!g.ok()) return false;
    }
    return true;
}

bool Animator::Notify(int li, const RunningState& run, Pass pass, const Guard& g) {
    auto& list = behaviours_[static_cast<size_t>(stateOffset_[static_cast<size_t>(li)] + run.state)];
    if (list.empty()) return true;
    AnimatorStateInfo info = Info(li, run);
    for (size_t i = 0; i < list.size(); ++i) {
        switch (pass) {
            case Pass::Update:
                list[i]->OnStateUpdate(this, info, li);
                break;
            case Pass::Move:
                list[i]->OnStateMove(this, info, li);
                break;
            case Pass::IK:
                list[i]->OnStateIK(this, info, li);
                break;
        }
        if (!g.ok()) return false;
    }
    return true;
}

bool Animator::StartPending(int li, const Guard& g) {
    LayerRun& L = layers_[static_cast<size_t>(li)];
    // Cleared before the callbacks below, so a Play made from one of them stays recorded for the
    // next advance.
    L.hasPending = false;
    // Negative infinity stands for no start time given. If the wanted state already plays alone it
    // then goes on undisturbed; otherwise it starts at 0.
    bool keep = std::isinf(L.pendingTime) && L.pendingTime < 0;
    if (keep && L.entered && !L.inTransition && L.current.state == L.pendingState) return true;
    RunningState old = L.current, oldNext = L.next;
    bool wasEntered = L.entered, wasInTransition = L.inTransition;
    // Negative and NaN times also start at 0.
    double start = keep || !(L.pendingTime > 0) ? 0.0 : static_cast<double>(L.pendingTime);
    // The layer is switched before the callbacks, so a behaviour that asks for the current state
    // sees the new one. The states being left are passed on as copies.
    L.current = RunningState{L.pendingState, start, true};
    L.next = RunningState{};
    L.inTransition = false;
    L.entered = true;
    if (wasEntered) {
        if (!Exit(li, old, g)) return false;
        // During a cross-fade two states had been entered, so both are exited before the new one
        // is entered.
        if (wasInTransition && !Exit(li, oldNext, g)) return false;
    }
    return Enter(li, layers_[static_cast<size_t>(li)].current, g);
}

bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    // The conditions are joined by "and"; a transition without conditions holds at once.
    for (const auto& c : t.conditions) {
        const ParamValue& v = params_[static_cast<size_t>(c.parameterIndex)];
        bool isInt = base_->parameters()[static_cast<size_t>(c.parameterIndex)].type == PT::Int;
        // Both number types are compared as double, which holds a 32-bit int exactly. As a float,
        // 16777217 would become 16777216 and could equal the wrong threshold.
        double value = isInt ? static_cast<double>(v.i) : static_cast<double>(v.f);
        bool holds = true;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v.b;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !v.b;
                break;
            case AnimatorConditionMode::Greater:
                holds = value > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = value == static_cast<double>(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                holds = value != static_cast<double>(c.threshold);
                break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::UseTriggers(const AnimatorStateTransition& t) {
    for (const auto& c : t.conditions) {
        // Only the triggers this transition tests are used up; others stay set for later
        // transitions.
        if (base_->parameters()[static_cast<size_t>(c.parameterIndex)].type == PT::Trigger)
            params_[static_cast<size_t>(c.parameterIndex)].b = false;
    }
}

// Looks between positions n0 and n1 for the earliest point at which a transition can be taken, and
// returns it in `found`. With excludeStart set, n0 itself does not count, because another
// transition has just fired there.
bool Animator::FindTransition(int li, double n0, double n1, bool excludeStart, Found& found) const {
    const AnimatorControllerLayer& layer = base_->layers()[static_cast<size_t>(li)];
    const LayerRun& L = layers_[static_cast<size_t>(li)];
    const AnimatorState& s = layer.states[static_cast<size_t>(L.current.state)];
    const AnimationClip* clip = ClipOf(s);
    bool loops = clip && clip->isLooping();
    // A state just entered has not yet offered its starting point, so an exit time exactly there
    // counts once. Later advances leave n0 out, since the previous one ended on it.
    bool inclusive = L.current.fresh && !excludeStart;
    bool any = false;

    auto consider = [&](const AnimatorStateTransition& t, bool fromAny) {
        if (fromAny && !t.canTransitionToSelf && t.destinationIndex == L.current.state) return;
        if (!ConditionsHold(t)) return;
        double point;
        if (!t.hasExitTime) {
            if (excludeStart) return;
            point = n0;
        } else if (!loops) {
            // From the exit time on, the transition may be taken at any moment.
            if (n0 >= t.exitTime) {
                if (excludeStart) return;
                point = n0;
            } else if (n1 >= t.exitTime) {
                point = t.exitTime;
            } else {
                return;
            }
        } else {
            // A looping state offers the exit time once per loop: exitTime, exitTime + 1, ...
            double e = t.exitTime;
            // Picks the first loop whose exit point is not before n0. With exit time 0.75, n0 =
            // 1.5 and n1 = 2, k is 1 and the point 1.75. An exit time of 2.5 is first offered at
            // 2.5, as k does not go below 0.
            double k = std::max(0.0, std::ceil(n0 - e));
            point = e + k;
            // Rounding in the sum can land just below n0.
            if (point < n0) point += 1.0;
            // From n0 = 1.75 in the same example, the point moves on to 2.75, so one pass over the
            // exit time is not used twice.
            if (point == n0 && !inclusive) point += 1.0;
            if (point > n1) return;
        }
        // Strictly earlier only: at equal points the first one considered wins, so any-state
        // transitions come before the state's own, and each group goes in list order.
        if (!any || point < found.point) {
            found.transition = &t;
            found.point = point;
            found.fromAny = fromAny;
            any = true;
        }
    };
    for (const auto& t : layer.anyStateTransitions) consider(t, true);
    for (const auto& t : s.transitions) consider(t, false);
    return any;
}

// Moves the current or next state of a layer to position `to`, sending the events passed on the
// way. The position is not clamped: a state that does not loop counts on beyond 1, which lets exit
// times above 1 be reached.
bool Animator::PlayTime(int li, bool nextState, double to, const Guard& g) {
    // Looked up anew at each use, because the messages sent below can change the layer.
    auto run = [&]() -> RunningState& {
        LayerRun& L = layers_[static_cast<size_t>(li)];
        return nextState ? L.next : L.current;
    };
    RunningState& r = run();
    double from = r.normalized;
    bool inclusive = r.fresh;
    r.fresh = false;
    const AnimatorState& s = StateDef(li, r.state);
    const AnimationClip* clip = ClipOf(s);
    // Running backwards moves the position but sends no events.
    if (clip && !clip->events().empty() && to >= from) {
        const auto& events = clip->events();
        double length = clip->length();
        // The start is left out unless the state is fresh, so an event exactly on the border
        // between two frames is sent once, by the frame that ends on it.
        auto due = [&](double p) { return (inclusive ? p >= from : p > from) && p <= to; };
        auto send = [&](const AnimationEvent& ev, double p) {
            // Set before sending, so a handler that asks for the state's time gets the moment of
            // the event and not the end of the frame.
            run().normalized = p;
            sceneObject()->SendMessage(ev.functionName, ev.argument);
            return g.ok();
        };
        if (clip->isLooping()) {
            int64_t firstLoop = static_cast<int64_t>(std::floor(from));
            int64_t lastLoop = static_cast<int64_t>(std::floor(to));
            // After a huge step only the latest loops send their events; the earlier ones are
            // skipped.
            firstLoop = std::max(firstLoop, lastLoop - kMaxLoopsWithEvents);
            for (int64_t k = std::max<int64_t>(firstLoop, 0); k <= lastLoop; ++k) {
                for (const auto& ev : events) {
                    // For an event at half the clip and a move from 0.9 to 2.1, loops 0 to 2 give
                    // 0.5, 1.5 and 2.5, and only 1.5 is due.
                    double p = static_cast<double>(k) + ev.time / length;
                    if (due(p) && !send(ev, p)) return false;
                }
            }
        } else {
            for (const auto& ev : events) {
                double p = ev.time / length;
                if (due(p) && !send(ev, p)) return false;
            }
        }
    }
    run().normalized = to;
    return true;
}

bool Animator::AdvanceLayer(int li, double dt, const Guard& g) {
    auto L = [&]() -> LayerRun& { return layers_[static_cast<size_t>(li)]; };
    // A Play made before the first advance takes the place of the default state, which is then not
    // entered at all.
    if (L().hasPending) {
        if (!StartPending(li, g)) return false;
    } else if (!L().entered) {
        L().entered = true;
        L().current = RunningState{base_->layers()[static_cast<size_t>(li)].defaultState, 0.0, true};
        if (!Enter(li, L().current, g)) return false;
    }

    auto rate = [&](const RunningState& run) {
        const AnimatorState& s = StateDef(li, run.state);
        const AnimationClip* clip = ClipOf(s);
        // Normalised time per second: speed 2 on a clip of 0.5 seconds gives 4.
        return StateSpeed(s) / (clip ? clip->length() : 1.0);
    };

    double remaining = dt;
    bool firedNow = false;  // a transition fired at this very moment: the next one waits for time to pass
    int steps = 0;
    while (true) {
        if (L().inTransition) {
            // While a cross-fade runs no other transition is looked for; only Play can cut it
            // short.
            double left = std::max(0.0, static_cast<double>(L().transitionDuration - L().transitionElapsed));
            double step = std::min(remaining, left);
            // Both states move by the same seconds, each at its own rate, and the source's events
            // are sent first.
            if (!PlayTime(li, false, L().current.normalized + step * rate(L().current), g)) return false;
            if (!PlayTime(li, true, L().next.normalized + step * rate(L().next), g)) return false;
            L().transitionElapsed += static_cast<float>(step);
            remaining -= step;
            if (step > 0) firedNow = false;
            // The fade outlasts this advance. Otherwise the rest goes to the destination: with
            // 0.05 seconds left of a fade and 0.1 to spend, it runs alone for 0.05.
            if (step < left) break;
            // The cross-fade is over: the destination runs alone.
            RunningState old = L().current;
            L().current = L().next;
            L().next = RunningState{};
            L().inTransition = false;
            if (!Exit(li, old, g)) return false;
            continue;
        }
        double r = rate(L().current);
        double n0 = L().current.normalized;
        double n1 = n0 + remaining * r;
        Found f;
        // Looked up even when no time remains, so a trigger works in an advance of zero seconds.
        // After kMaxSteps lookups the rest of the time is simply played in the current state. The
        // max keeps the range valid when the speed is negative.
        if (++steps <= kMaxSteps && FindTransition(li, n0, std::max(n0, n1), firedNow, f)) {
            if (!PlayTime(li, false, f.point, g)) return false;
            // Turns the distance to the transition back into seconds. At rate 2, going from 0.5 to
            // 0.75 uses 0.125 seconds, and what is left belongs to the destination.
            double used = r > 0 ? (f.point - n0) / r : 0.0;
            remaining = std::max(0.0, remaining - used);
            const AnimatorStateTransition& t = *f.transition;
            // Done before the exit and enter callbacks, so a trigger that one of them sets again
            // is kept.
            UseTriggers(t);
            // Without this, states joined by transitions that need no exit time would be run
            // through in one instant. A chain A to B to C without fades therefore takes two
            // advances.
            firedNow = true;
            RunningState dest{t.destinationIndex, static_cast<double>(std::max(0.0f, t.offset)), true};
            // Without a fade the old state is exited before the new one is entered. With a fade
            // the destination is entered now and the source exited only when the fade ends.
            if (t.duration <= 0) {
                RunningState old = L().current;
                L().current = dest;
                if (!Exit(li, old, g)) return false;
                if (!Enter(li, L().current, g)) return false;
            } else {
                L().next = dest;
                L().inTransition = true;
                L().transitionDuration = t.duration;
                L().transitionElapsed = 0;
                L().transitionFromAny = f.fromAny;
                if (!Enter(li, L().next, g)) return false;
            }
            continue;
        }
        if (!PlayTime(li, false, n1, g)) return false;
        break;
    }

    // The behaviours' per-frame calls come after the layer's time has been spent, so they see
    // final positions. They are made for an advance of zero seconds too, and during a cross-fade
    // for the source and then the destination.
    if (!Notify(li, L().current, Pass::Update, g)) return false;
    if (L().inTransition && !Notify(li, L().next, Pass::Update, g)) return false;
    if (!Notify(li, L().current, Pass::Move, g)) return false;
    if (L().inTransition && !Notify(li, L().next, Pass::Move, g)) return false;
    if (base_->layers()[static_cast<size_t>(li)].ikPass) {
        if (!Notify(li, L().current, Pass::IK, g)) return false;
        if (L().inTransition && !Notify(li, L().next, Pass::IK, g)) return false;
    }
    return true;
}

// ---- description ----

std::string Animator::DebugState() const {
    std::string out;
    for (int i = 0; i < layerCount(); ++i) {
        AnimatorStateInfo info = GetCurrentAnimatorStateInfo(i);
        char time[32];
        std::snprintf(time, sizeof time, " %.2f", info.normalizedTime);
        if (!out.empty()) out += ", ";
        out += std::string(info.shortName) + time;
    }
    // A disabled animator without layers gives just "disabled"; with one it reads like "Idle 0.25
    // (disabled)". Loops are not wrapped, so 2.50 means halfway through the third.
    if (!enabled()) out += out.empty() ? "disabled" : " (disabled)";
    return out;
}

}  // namespace platform
