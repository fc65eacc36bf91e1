/*
 * Builds animator controllers from JSON and answers lookups on them by name, by hash or by index.
 * The text is parsed, then read in one pass in a fixed order: parameters, shared clips, then
 * layers with their states. Names become indexes on the way, so each section can refer only to
 * what has been read before it; transitions are the exception and are resolved once their layer's
 * states are complete. A single reader object carries the first error through the whole read, and
 * any failure discards the half-built controller. Override controllers sit on top: they keep one
 * replacement slot per clip index, and clip resolution falls through to the controller below when
 * a slot is empty.
 */
#include "platform/anim/AnimatorController.h"

#include <array>

#include "platform/core/Log.h"

namespace platform {

// ---- the name hash ----

namespace {
// Builds the byte table of the reflected CRC-32 at compile time. Each entry is its index shifted
// right eight times, with the polynomial xored in whenever a 1 bit drops out. Entry 128, for
// example, shifts down to 1 in seven steps, and the eighth drops that bit, which leaves exactly
// 0xEDB88320.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> table{};
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();
}  // namespace

// Standard CRC-32 over the bytes of the name, returned as a signed number, so about half of all
// names give a negative hash. Case matters, and an empty name gives 0. Stored hashes and hashes
// computed by callers match only while both come from this same function.
int32_t AnimatorStringToHash(std::string_view name) {
    uint32_t crc = 0xFFFFFFFFu;
    // The unsigned char matters: with a signed char, bytes from 0x80 up would be sign-extended
    // before the xor and the text's hash would depend on the platform's char type.
    for (unsigned char ch : name) crc = kCrcTable[(crc ^ ch) & 0xFF] ^ (crc >> 8);
    return static_cast<int32_t>(crc ^ 0xFFFFFFFFu);
}

// ---- lookups ----

int AnimatorControllerLayer::FindState(int32_t hash) const {
    // Short and full-path hashes are accepted alike, so callers need not say which kind they pass.
    // The first state in file order that matches either one wins.
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].nameHash == hash || states[i].fullPathHash == hash) return static_cast<int>(i);
    }
    return -1;
}

// Lists the clips as they will really play: ResolveClip is the overridden one of the concrete
// class, so replacements appear in place of the originals. Order and count follow the underlying
// controller's clip list, and without a controller the list is empty. The pointers are borrowed,
// not owned.
std::vector<const AnimationClip*> RuntimeAnimatorController::animationClips() const {
    std::vector<const AnimationClip*> out;
    if (const AnimatorController* c = controller()) {
        for (size_t i = 0; i < c->clips().size(); ++i) out.push_back(ResolveClip(static_cast<int>(i)));
    }
    return out;
}

// An index out of range gives nullptr rather than an error, which covers the -1 that lookups
// return for "not found".
const AnimationClip* AnimatorController::ResolveClip(int index) const {
    if (index < 0 || index >= static_cast<int>(clips_.size())) return nullptr;
    return clips_[static_cast<size_t>(index)].get();
}

// Also used while the controller is still being read, where it sees just the parameters added so
// far; the duplicate check in FromJson relies on that.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindParameter(int32_t hash) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].nameHash == hash) return static_cast<int>(i);
    }
    return -1;
}

// Returns the earliest clip of that name. Clips that states define for themselves are in this list
// too, after the shared ones.
int AnimatorController::FindClip(std::string_view name) const {
    for (size_t i = 0; i < clips_.size(); ++i) {
        if (clips_[i]->name() == name) return static_cast<int>(i);
    }
    return -1;
}

// ---- reading ----

namespace {

// Typed access to JSON fields with one sticky error. An absent optional field counts as success
// and leaves `out` as it was, so callers set the default beforehand; a field of the wrong type,
// null included, is a failure.
struct Reader {
    std::string error;

    // Keeps the first reason and ignores later ones, so the most specific message, recorded
    // deepest in the read, survives the general ones added on the way out. It returns false so
    // that callers can write "return Fail(...)".
    bool Fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }

    bool Text(const Json& obj, const char* key, std::string& out, bool required) {
        auto it = obj.find(key);
        if (it == obj.end()) return required ? Fail(std::string("missing \"") + key + "\"") : true;
        if (!it->is_string()) return Fail(std::string("\"") + key + "\" must be a text");
        out = it->get<std::string>();
        return true;
    }
    // Whole numbers are accepted as well, so 1 and 1.0 read the same.
    bool Number(const Json& obj, const char* key, float& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_number()) return Fail(std::string("\"") + key + "\" must be a number");
        out = it->get<float>();
        return true;
    }
    bool Flag(const Json& obj, const char* key, bool& out) {
        auto it = obj.find(key);
        if (it == obj.end()) return true;
        if (!it->is_boolean()) return Fail(std::string("\"") + key + "\" must be true or false");
        out = it->get<bool>();
        return true;
    }
    // Returns nullptr both for an absent list and for a value that is not a list; only `error`
    // tells them apart. Callers that treat the list as optional must therefore check `error`
    // afterwards. An empty list is returned as a valid pointer.
    const Json* List(const Json& obj, const char* key) {
        auto it = obj.find(key);
        if (it == obj.end()) return nullptr;
        if (!it->is_array()) {
            Fail(std::string("\"") + key + "\" must be a list");
            return nullptr;
        }
        return &*it;
    }
};

// The match is exact and case-sensitive; on an unknown word `out` is left unchanged.
bool ParseParameterType(std::string_view s, AnimatorControllerParameterType& out) {
    if (s == "Float")
        out = AnimatorControllerParameterType::Float;
    else if (s == "Int")
        out = AnimatorControllerParameterType::Int;
    else if (s == "Bool")
        out = AnimatorControllerParameterType::Bool;
    else if (s == "Trigger")
        out = AnimatorControllerParameterType::Trigger;
    else
        return false;
    return true;
}

bool ParseConditionMode(std::string_view s, AnimatorConditionMode& out) {
    if (s == "If")
        out = AnimatorConditionMode::If;
    else if (s == "IfNot")
        out = AnimatorConditionMode::IfNot;
    else if (s == "Greater")
        out = AnimatorConditionMode::Greater;
    else if (s == "Less")
        out = AnimatorConditionMode::Less;
    else if (s == "Equals")
        out = AnimatorConditionMode::Equals;
    else if (s == "NotEqual")
        out = AnimatorConditionMode::NotEqual;
    else
        return false;
    return true;
}

}  // namespace

// Returns the finished controller, or nullptr after logging the reason and copying it to `error`
// if given. On success `error` is not touched, so test the returned pointer rather than the text.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& json, std::string* error) {
    auto c = std::make_shared<AnimatorController>();
    Reader r;
    std::string controllerName;

    // Ends the read with the reason (the first one recorded, or `reason`).
    auto fail = [&](std::string reason = {}) -> std::shared_ptr<AnimatorController> {
        // Goes through Fail, so `reason` counts only if nothing was recorded before. A clip object
        // without a name reports 'missing "name"', while a clip that is not an object reports "a
        // clip needs a name".
        if (!reason.empty()) r.Fail(std::move(reason));
        std::string why = "animator controller \"" + controllerName + "\": " + r.error;
        Log::Error(why);
        if (error) *error = why;
        return nullptr;
    };
    if (!json.is_object()) {
        r.Fail("not an object");
        return fail();
    }
    // The name is read before everything else because each later error message quotes it.
    if (!r.Text(json, "name", controllerName, false)) return fail();
    c->setName(controllerName);

    // parameters
    if (const Json* params = r.List(json, "parameters")) {
        for (const Json& p : *params) {
            if (!p.is_object()) return fail("a parameter must be an object");
            AnimatorControllerParameter param;
            // A parameter without a type is a Float.
            std::string type = "Float";
            if (!r.Text(p, "name", param.name, true) || !r.Text(p, "type", type, false)) return fail();
            if (!ParseParameterType(type, param.type)) return fail("unknown parameter type \"" + type + "\"");
            if (c->FindParameter(param.name) >= 0) return fail("parameter \"" + param.name + "\" twice");
            param.nameHash = AnimatorStringToHash(param.name);
            if (auto d = p.find("default"); d != p.end()) {
                // A Float default may be written as a whole number, but an Int default must be
                // one: 2.0 is refused. Bool and Trigger both take true or false, so a trigger can
                // be already set by default.
                bool ok = param.type == AnimatorControllerParameterType::Float ? d->is_number()
                          : param.type == AnimatorControllerParameterType::Int ? d->is_number_integer()
                                                                               : d->is_boolean();
                if (!ok) return fail("default of \"" + param.name + "\" has the wrong type");
                if (param.type == AnimatorControllerParameterType::Float)
                    param.defaultFloat = d->get<float>();
                else if (param.type == AnimatorControllerParameterType::Int)
                    param.defaultInt = d->get<int32_t>();
                else
                    param.defaultBool = d->get<bool>();
            }
            c->parameters_.push_back(std::move(param));
        }
    }
    // A "parameters" value that is not a list skips the block above without returning; its
    // recorded error is caught here. The same check follows the other optional lists.
    if (!r.error.empty()) return fail();

    // shared clips
    if (const Json* clips = r.List(json, "clips")) {
        for (const Json& cj : *clips) {
            auto clip = std::make_shared<AnimationClip>();
            std::string name;
            if (!cj.is_object() || !r.Text(cj, "name", name, true)) return fail("a clip needs a name");
            if (c->FindClip(name) >= 0) return fail("clip \"" + name + "\" twice");
            clip->setName(name);
            if (!detail::ReadClipFields(cj, *clip, r.error)) return fail();
            c->clips_.push_back(std::move(clip));
        }
    }
    if (!r.error.empty()) return fail();

    // Reads a transition's conditions and binds each to its parameter's index. That index stays
    // valid because the parameters are complete before any layer is read. No list at all means no
    // conditions and succeeds.
    auto readConditions = [&](const Json& tj, AnimatorStateTransition& t) {
        const Json* conds = r.List(tj, "conditions");
        if (!conds) return r.error.empty();
        for (const Json& cj : *conds) {
            if (!cj.is_object()) return r.Fail("a condition must be an object");
            AnimatorCondition cond;
            // With the mode left out, the condition means "is set", which suits a Bool or Trigger;
            // on a Float or Int the fit check below then refuses it.
            std::string mode = "If";
            if (!r.Text(cj, "parameter", cond.parameter, true) || !r.Text(cj, "mode", mode, false) ||
                !r.Number(cj, "threshold", cond.threshold))
                return false;
            if (!ParseConditionMode(mode, cond.mode)) return r.Fail("unknown condition mode \"" + mode + "\"");
            cond.parameterIndex = c->FindParameter(cond.parameter);
            if (cond.parameterIndex < 0) return r.Fail("condition on unknown parameter \"" + cond.parameter + "\"");
            auto type = c->parameters_[static_cast<size_t>(cond.parameterIndex)].type;
            // If and IfNot go with Bool and Trigger, the four comparing modes with Float and Int.
            // "Greater" on a Bool gives flagMode false against flagParam true and is refused.
            bool flagMode = cond.mode == AnimatorConditionMode::If || cond.mode == AnimatorConditionMode::IfNot;
            bool flagParam =
                type == AnimatorControllerParameterType::Bool || type == AnimatorControllerParameterType::Trigger;
            if (flagMode != flagParam)
                return r.Fail("condition mode \"" + mode + "\" does not fit \"" + cond.parameter + "\"");
            t.conditions.push_back(std::move(cond));
        }
        return true;
    };
    // Fills everything but the destination's index, since the target state may not have been read
    // yet.
    auto readTransition = [&](const Json& tj, AnimatorStateTransition& t, bool anyState) {
        if (!tj.is_object()) return r.Fail("a transition must be an object");
        if (!r.Text(tj, "to", t.destinationState, true) || !readConditions(tj, t) ||
            !r.Flag(tj, "hasExitTime", t.hasExitTime) || !r.Number(tj, "exitTime", t.exitTime) ||
            !r.Number(tj, "duration", t.duration) || !r.Number(tj, "offset", t.offset))
            return false;
        // Read for any-state transitions only; on an ordinary transition the field is ignored.
        if (anyState && !r.Flag(tj, "canTransitionToSelf", t.canTransitionToSelf)) return false;
        // Negative durations and exit times become 0 instead of failing the load. The offset is
        // kept as written, and exit times above 1 are allowed.
        if (t.duration < 0) t.duration = 0;
        if (t.exitTime < 0) t.exitTime = 0;
        return true;
    };

    // layers
    const Json* layers = r.List(json, "layers");
    // "layers" is the one required list at this level. An empty one passes and gives a controller
    // without layers.
    if (!layers) {
        if (r.error.empty()) r.Fail("missing \"layers\"");
        return fail();
    }
    for (const Json& lj : *layers) {
        if (!lj.is_object()) return fail("a layer must be an object");
        AnimatorControllerLayer layer;
        // The layer is not yet in the list, so an unnamed second layer becomes "Layer 1". The name
        // must be settled before the states are read, because it goes into their full paths.
        layer.name = c->layers_.empty() ? "Base Layer" : "Layer " + std::to_string(c->layers_.size());
        std::string defaultState;
        if (!r.Text(lj, "name", layer.name, false) || !r.Text(lj, "defaultState", defaultState, false) ||
            !r.Number(lj, "weight", layer.defaultWeight) || !r.Flag(lj, "ikPass", layer.ikPass))
            return fail();
        // Set after the fields are read, so a weight written in the file for the first layer has
        // no effect.
        if (c->layers_.empty()) layer.defaultWeight = 1.0f;  // the base layer always counts fully
        const Json* states = r.List(lj, "states");
        if (!states || states->empty()) {
            if (r.error.empty()) r.Fail("layer \"" + layer.name + "\" has no states");
            return fail();
        }
        for (const Json& sj : *states) {
            if (!sj.is_object()) return fail("a state must be an object");
            AnimatorState st;
            std::string clipName;
            if (!r.Text(sj, "name", st.name, true) || !r.Text(sj, "tag", st.tag, false) ||
                !r.Text(sj, "clip", clipName, false) || !r.Number(sj, "speed", st.speed) ||
                !r.Text(sj, "speedParameter", st.speedParameter, false))
                return fail();
            // Names must be unique within a layer because transitions and the default state find
            // their targets by name. Other layers may reuse them.
            for (auto& other : layer.states) {
                if (other.name == st.name) return fail("state \"" + st.name + "\" twice in a layer");
            }
            // State "Run" in "Base Layer" gets the path "Base Layer.Run"; FindState accepts the
            // hash of either form.
            st.fullPath = layer.name + "." + st.name;
            st.nameHash = AnimatorStringToHash(st.name);
            st.fullPathHash = AnimatorStringToHash(st.fullPath);
            st.tagHash = AnimatorStringToHash(st.tag);
            if (!st.speedParameter.empty()) {
                st.speedParameterIndex = c->FindParameter(st.speedParameter);
                if (st.speedParameterIndex < 0 || c->parameters_[static_cast<size_t>(st.speedParameterIndex)].type !=
                                                      AnimatorControllerParameterType::Float)
                    return fail("speed parameter \"" + st.speedParameter + "\" is not a float parameter");
            }
            // Its clip: a shared one by name, or one of its own from the state's fields.
            bool ownClip = sj.contains("length") || sj.contains("loop") || sj.contains("events");
            // A state shares an existing clip when it names one and adds no clip fields of its
            // own. Otherwise it gets a new clip, even when the name given is unknown, so a
            // misspelt clip name is not an error here.
            int shared = clipName.empty() ? -1 : c->FindClip(clipName);
            if (shared >= 0 && !ownClip) {
                st.clipIndex = shared;
            } else {
                // Naming an existing clip and also giving length, loop or events is refused, since
                // it would be unclear whether the shared clip should change for its other users.
                if (shared >= 0) return fail("state \"" + st.name + "\" redefines clip \"" + clipName + "\"");
                auto clip = std::make_shared<AnimationClip>();
                clip->setName(clipName.empty() ? st.name : clipName);
                if (!detail::ReadClipFields(sj, *clip, r.error)) return fail();
                // The index is taken just before the clip is appended. Clips are only ever added
                // during the read, so indexes already handed out remain valid.
                st.clipIndex = static_cast<int>(c->clips_.size());
                c->clips_.push_back(std::move(clip));
            }
            if (const Json* bs = r.List(sj, "behaviours")) {
                for (const Json& bj : *bs) {
                    AnimatorStateBehaviour b;
                    if (!bj.is_object() || !r.Text(bj, "type", b.type, true))
                        return fail("a behaviour needs a \"type\"");
                    // Behaviour types are looked up while loading, so they must be registered
                    // before the controller is read; an unknown type fails the whole load.
                    const auto* factory = StateMachineBehaviourRegistry::Find(b.type);
                    if (!factory) return fail("unknown behaviour type \"" + b.type + "\"");
                    b.make = *factory;
                    b.fields = bj.contains("fields") ? bj["fields"] : Json::object();
                    st.behaviours.push_back(std::move(b));
                }
            }
            if (const Json* ts = r.List(sj, "transitions")) {
                for (const Json& tj : *ts) {
                    AnimatorStateTransition t;
                    if (!readTransition(tj, t, false)) return fail();
                    st.transitions.push_back(std::move(t));
                }
            }
            if (!r.error.empty()) return fail();
            layer.states.push_back(std::move(st));
        }
        if (const Json* any = r.List(lj, "anyState")) {
            for (const Json& tj : *any) {
                AnimatorStateTransition t;
                if (!readTransition(tj, t, true)) return fail();
                layer.anyStateTransitions.push_back(std::move(t));
            }
        }
        if (!r.error.empty()) return fail();
        // Resolve destinations and the default state by name.
        auto resolve = [&](AnimatorStateTransition& t) {
            // Runs after all states of the layer are read, so a transition may point to a later
            // state, or to its own. Only this layer is searched. Names are unique here, so at most
            // one state matches.
            for (size_t i = 0; i < layer.states.size(); ++i) {
                if (layer.states[i].name == t.destinationState) t.destinationIndex = static_cast<int>(i);
            }
            if (t.destinationIndex < 0) return r.Fail("transition to unknown state \"" + t.destinationState + "\"");
            return true;
        };
        for (auto& st : layer.states) {
            for (auto& t : st.transitions) {
                if (!resolve(t)) return fail();
            }
        }
        for (auto& t : layer.anyStateTransitions) {
            if (!resolve(t)) return fail();
        }
        if (!defaultState.empty()) {
            // Cleared first so that a name without a match shows up as -1 below instead of
            // silently keeping the initial state.
            layer.defaultState = -1;
            for (size_t i = 0; i < layer.states.size(); ++i) {
                if (layer.states[i].name == defaultState) layer.defaultState = static_cast<int>(i);
            }
            if (layer.defaultState < 0) return fail("unknown default state \"" + defaultState + "\"");
        }
        c->layers_.push_back(std::move(layer));
    }
    return c;
}

// Parses with exceptions switched off, so malformed text comes back as a discarded value and is
// reported here; all other errors are reported by FromJson.
std::shared_ptr<AnimatorController> AnimatorController::FromJsonText(std::string_view text, std::string* error) {
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) {
        std::string why = "animator controller: not JSON";
        Log::Error(why);
        if (error) *error = why;
        return nullptr;
    }
    return FromJson(json, error);
}

// ---- overrides ----

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<RuntimeAnimatorController> base) {
    // Goes through the setter so that the slots are sized to the base from the start.
    setRuntimeAnimatorController(std::move(base));
}

// Swaps the base and drops all earlier overrides, because slots are tied to the clip indexes of
// the old base. The count is taken after the new base is in place; with no controller underneath
// there are no slots, and SetOverride then returns false.
void AnimatorOverrideController::setRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> base) {
    base_ = std::move(base);
    overrides_.assign(controller() ? controller()->clips().size() : 0, nullptr);
}

// Looks up the clip's original name, not the name of its replacement. nullptr means either an
// unknown name or a clip that is not overridden.
std::shared_ptr<AnimationClip> AnimatorOverrideController::GetOverride(std::string_view originalName) const {
    const AnimatorController* c = controller();
    int index = c ? c->FindClip(originalName) : -1;
    return index < 0 ? nullptr : overrides_[static_cast<size_t>(index)];
}

// Passing a null clip removes the override, so the clip resolves to the base's again. Returns
// false, changing nothing, when the underlying controller has no clip of that name.
bool AnimatorOverrideController::SetOverride(std::string_view originalName, std::shared_ptr<AnimationClip> clip) {
    const AnimatorController* c = controller();
    int index = c ? c->FindClip(originalName) : -1;
    if (index < 0) return false;
    overrides_[static_cast<size_t>(index)] = std::move(clip);
    return true;
}

int AnimatorOverrideController::overridesCount() const {
    int n = 0;
    for (auto& o : overrides_) n += o ? 1 : 0;
    return n;
}

// The outermost override wins: this object's slot is tried first, then the base, which may be
// another override controller with slots of its own. If clip 2 is replaced only in the inner one,
// the empty slot here passes the call on and the inner replacement is returned. Without a base the
// result is nullptr.
const AnimationClip* AnimatorOverrideController::ResolveClip(int index) const {
    if (index < 0 || index >= static_cast<int>(overrides_.size())) return base_ ? base_->ResolveClip(index) : nullptr;
    if (const auto& o = overrides_[static_cast<size_t>(index)]) return o.get();
    return base_ ? base_->ResolveClip(index) : nullptr;
}

}  // namespace platform
