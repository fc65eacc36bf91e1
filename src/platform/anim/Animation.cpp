/*
 * Plays named clips in time: each state pairs a clip with its own time and enabled flag, and Tick
 * moves the enabled ones on, sends the clip events passed on the way as messages to the scene
 * object and ends clips that do not loop. Play enables one state and resets the others. The
 * component is registered with the animation system while enabled. fresh_ marks a state whose
 * starting moment has not been ticked yet, so that an event at exactly that time is still sent.
 */
#include "platform/anim/Animation.h"

#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/SceneObject.h"

namespace platform {

Animation::~Animation() {
    // A negative slot means not registered. Find may return null, in which case there is nothing
    // to leave.
    if (tickSlot_ >= 0)
        if (auto* system = detail::AnimationSystem::Find()) system->animations.Remove(tickSlot_);
}

void Animation::setClip(std::shared_ptr<AnimationClip> clip) {
    clip_ = std::move(clip);
    // An existing state of that name keeps its clip, and Play() finds its state by name. A null
    // clip clears the default but leaves the states.
    if (clip_ && !Find(clip_->name())) AddClip(clip_);
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->name();
    // A known name keeps its state object and enabled flag; only the clip is exchanged and the
    // time set back, so a playing state goes on with the new clip from 0.
    AnimationState* state = Find(name);
    if (!state) {
        states_.push_back(std::make_unique<AnimationState>());
        state = states_.back().get();
        state->name_ = name;
    }
    state->clip_ = std::move(clip);
    state->time_ = 0;
    state->fresh_ = true;
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(states_, [&](const std::unique_ptr<AnimationState>& s) { return s->name_ == name; });
}

// The returned pointer survives the adding of other clips, since each state has its own
// allocation, but not RemoveClip of its name.
AnimationState* Animation::Find(std::string_view name) {
    for (auto& s : states_) {
        if (s->name_ == name) return s.get();
    }
    return nullptr;
}

bool Animation::Play() {
    return clip_ ? Play(clip_->name()) : false;
}

// A state that is already playing is not restarted and keeps its time. An unknown name returns
// false and leaves whatever plays untouched.
bool Animation::Play(std::string_view name) {
    AnimationState* target = Find(name);
    if (!target) return false;
    for (auto& s : states_) {
        if (s.get() != target && s->enabled_) {
            s->enabled_ = false;
            s->time_ = 0;
            s->fresh_ = true;
        }
    }
    target->enabled_ = true;
    return true;
}

void Animation::Stop() {
    for (auto& s : states_) Stop(s->name_);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = Find(name)) {
        s->enabled_ = false;
        s->time_ = 0;
        s->fresh_ = true;
    }
}

void Animation::Rewind() {
    for (auto& s : states_) s->setTime(0);
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = Find(name)) s->setTime(0);
}

bool Animation::isPlaying() const {
    for (auto& s : states_) {
        if (s->enabled_) return true;
    }
    return false;
}

bool Animation::IsPlaying(std::string_view name) const {
    for (auto& s : states_) {
        if (s->name_ == name) return s->enabled_;
    }
    return false;
}

void Animation::OnEnable() {
    detail::AnimationSystem::Get().animations.Add(this, tickSlot_);
    // Runs on every enabling. OnDisable leaves times and flags alone, so a clip interrupted by
    // disabling resumes where it was.
    if (playAutomatically_ && clip_) Play();
}

void Animation::OnDisable() {
    if (tickSlot_ >= 0)
        if (auto* system = detail::AnimationSystem::Find()) system->animations.Remove(tickSlot_);
}

WrapMode Animation::EffectiveWrap(const AnimationState& s) const {
    // The state's own mode wins, then the component's, and only if both are Default does the
    // clip's looping flag decide.
    WrapMode w = s.wrapMode_ != WrapMode::Default ? s.wrapMode_ : wrapMode_;
    if (w == WrapMode::Default) w = s.clip_ && s.clip_->isLooping() ? WrapMode::Loop : WrapMode::Once;
    return w;
}

void Animation::Tick(float dt) {
    Ref<Animation> self(this);
    // Walk by index: an event may add or remove clips.
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimationState* s = states_[i].get();
        if (!s->enabled_ || !s->clip_) continue;
        const float length = s->clip_->length();
        const WrapMode wrap = EffectiveWrap(*s);
        const bool loops = wrap == WrapMode::Loop || wrap == WrapMode::PingPong;
        float from = s->time_;
        float to = from + dt * s->speed_;
        bool inclusive = s->fresh_;
        s->fresh_ = false;
        std::string name = s->name_;
        // A handler may destroy this component or remove the state, so position and a copy of the
        // name are compared before s is used again. On a mismatch Tick ends, and the remaining
        // states wait for the next one.
        auto stillThere = [&] { return self && i < states_.size() && states_[i]->name_ == name; };
        // Events on the way, loop by loop (played time counts up through the loops).
        std::shared_ptr<AnimationClip> clip = s->clip_;
        // Holding the clip keeps its event list alive if a handler exchanges it. Backward play
        // sends no events.
        if (!clip->events().empty() && to >= from) {
            // With length 2, from 1.5 and to 4.5, the loops 0 to 2 are visited; an event at 0.5
            // falls at 0.5, 2.5 and 4.5, and the last two are sent.
            int64_t first = static_cast<int64_t>(std::floor(from / length));
            int64_t last = loops ? static_cast<int64_t>(std::floor(to / length)) : 0;
            // A huge step sends the events of at most the last 257 loops.
            if (last - first > 256) first = last - 256;
            for (int64_t k = std::max<int64_t>(first, 0); k <= last; ++k) {
                for (const auto& ev : clip->events()) {
                    float p = static_cast<float>(k) * length + ev.time;
                    // The start is normally excluded because the previous tick, which included its
                    // end, has already sent an event lying exactly there.
                    if ((inclusive ? p >= from : p > from) && p <= to) {
                        sceneObject()->SendMessage(ev.functionName, ev.argument);
                        if (!stillThere()) return;
                    }
                }
            }
        }
        if (!stillThere()) return;
        s = states_[i].get();
        if (!s->enabled_) continue;
        if (!loops && to >= length) {
            if (wrap == WrapMode::ClampForever) {
                // The state stays enabled and counts as playing; later ticks start at the end and
                // send no event again.
                s->time_ = length;
            } else {
                s->enabled_ = false;  // played once: stopped and back at the start
                s->time_ = 0;
                s->fresh_ = true;
            }
            continue;
        }
        // Looping time is stored unwrapped, as the loop numbers above are derived from it.
        s->time_ = to;
    }
}

std::string Animation::DebugState() const {
    for (auto& s : states_) {
        if (s->enabled_) return "playing " + s->name_;
    }
    return {};
}

}  // namespace platform
