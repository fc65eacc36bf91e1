/*
 * Plays a timeline on bound objects: Tick moves time_ on, Evaluate poses the objects for that time
 * and SendSignals sends the signals passed in the step. Listeners and signal receivers can stop,
 * re-aim or destroy the director while they run, so Invoke watches a Ref to it and SendSignals
 * also compares playSerial_ after each message. started_ tells a paused play from a stopped one,
 * and fresh_ says that signals exactly at the start time are still to be sent.
 */
#include "platform/anim/PlayableDirector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/SceneObject.h"

namespace platform {

// ---- notifications ----

int DirectorEvent::Add(Listener listener) {
    listeners_.emplace_back(nextId_, std::move(listener));
    return nextId_++;
}

void DirectorEvent::Remove(int id) {
    for (auto& l : listeners_) {
        // Only blanked, because a listener may call this while Invoke walks the list by index.
        // Invoke erases the blanks after its loop.
        if (l.first == id) l.second = nullptr;
    }
}

int DirectorEvent::count() const {
    int n = 0;
    for (auto& l : listeners_) n += l.second ? 1 : 0;
    return n;
}

void DirectorEvent::Invoke(PlayableDirector& director) {
    Ref<PlayableDirector> alive(&director);
    // Listeners added during the run lie beyond n and wait for the next notification.
    size_t n = listeners_.size();
    for (size_t i = 0; i < n && alive; ++i) {
        // Calls a copy, since a listener may remove itself or add another, which can move the
        // vector's storage.
        if (Listener l = listeners_[i].second) l(director);
    }
    if (alive) std::erase_if(listeners_, [](const auto& l) { return !l.second; });
}

// ---- the director ----

PlayableDirector::~PlayableDirector() {
    if (tickSlot_ >= 0)
        if (auto* system = detail::AnimationSystem::Find()) system->directors.Remove(tickSlot_);
}

void PlayableDirector::setPlayableAsset(std::shared_ptr<TimelineAsset> asset) {
    asset_ = std::move(asset);
    // Tells a SendSignals that is under way to stop, as its step belongs to the old timeline.
    ++playSerial_;
    playing_ = started_ = fresh_ = false;
    time_ = 0;
    speed_ = 1;
}

void PlayableDirector::SetGenericBinding(const TimelineTrack* track, Object* value) {
    if (!track) return;
    for (auto& b : bindings_) {
        if (b.first == track) {
            b.second = value;
            return;
        }
    }
    bindings_.emplace_back(track, Ref<Object>(value));
}

Object* PlayableDirector::GetGenericBinding(const TimelineTrack* track) const {
    for (auto& b : bindings_) {
        if (b.first == track) return b.second.get();
    }
    return nullptr;
}

void PlayableDirector::ClearGenericBinding(const TimelineTrack* track) {
    std::erase_if(bindings_, [&](const auto& b) { return b.first == track; });
}

SceneObject* PlayableDirector::BoundObject(const TimelineTrack* track) const {
    Object* o = GetGenericBinding(track);
    if (auto* so = dynamic_cast<SceneObject*>(o)) return so;
    if (auto* c = dynamic_cast<Component*>(o)) return c->sceneObject();
    return nullptr;
}

void PlayableDirector::Play() {
    if (!asset_ || playing_) return;
    // A paused play skips this block and keeps its speed and signal state. A new start sets the
    // speed to 1, whatever was set before it.
    if (!started_) {
        started_ = true;
        fresh_ = true;
        speed_ = 1;
        ++playSerial_;
    }
    playing_ = true;
    // Poses the objects before the notification, so listeners see them in place without waiting
    // for a frame.
    Evaluate();
    played.Invoke(*this);
}

void PlayableDirector::Play(std::shared_ptr<TimelineAsset> asset) {
    if (asset != asset_) setPlayableAsset(std::move(asset));
    Play();
}

void PlayableDirector::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused.Invoke(*this);
}

void PlayableDirector::Resume() {
    if (started_ && !playing_) {
        playing_ = true;
        played.Invoke(*this);
    }
}

void PlayableDirector::Stop() {
    if (!started_) return;
    // All state is reset before the notification, so a listener reads time 0 and may call Play
    // again at once.
    started_ = playing_ = fresh_ = false;
    ++playSerial_;
    time_ = 0;
    speed_ = 1;
    stopped.Invoke(*this);
}

void PlayableDirector::setTime(double seconds) {
    // Written as a negated test so that NaN becomes 0 as well.
    if (!(seconds > 0)) seconds = 0;
    time_ = asset_ ? std::min(seconds, duration()) : seconds;
    fresh_ = false;
}

void PlayableDirector::Evaluate() {
    if (!asset_) return;
    for (int i = 0; i < asset_->trackCount(); ++i) {
        const TimelineTrack* track = asset_->GetTrack(i);
        SceneObject* target = BoundObject(track);
        if (!target) continue;
        // A track without active entries leaves the object's active state alone.
        if (!track->active.empty()) target->SetActive(track->ActiveAt(time_));
        Vector3 position;
        Quaternion rotation;
        bool hasRotation = false;
        if (track->PoseAt(time_, position, hasRotation, rotation)) {
            target->transform()->setLocalPosition(position);
            if (hasRotation) target->transform()->setLocalRotation(rotation);
        }
    }
}

bool PlayableDirector::SendSignals(double from, double to, bool inclusive) {
    Ref<PlayableDirector> self(this);
    const uint64_t serial = playSerial_;
    // asset_ must be set here. The copy keeps the tracks being walked alive if a receiver changes
    // the timeline.
    std::shared_ptr<TimelineAsset> asset = asset_;  // kept while receivers run
    for (int i = 0; i < asset->trackCount(); ++i) {
        const TimelineTrack* track = asset->GetTrack(i);
        for (const auto& s : track->signals) {
            // The start is left out so that a signal on a frame border goes out once: one at 1.0
            // belongs to the step 0.75 to 1.0, not to 1.0 to 1.25.
            bool due = (inclusive ? s.time >= from : s.time > from) && s.time <= to;
            if (!due) continue;
            SceneObject* receiver = BoundObject(track);
            // Only a track with nothing bound falls back to the director's object. A binding that
            // is neither a scene object nor a component gets no signal.
            if (!receiver && !GetGenericBinding(track)) receiver = sceneObject();
            if (receiver) receiver->SendMessage(s.message, s.argument);
            // self is tested first, because playSerial_ can't be read once the director is gone.
            if (!self || playSerial_ != serial) return false;
        }
    }
    return true;
}

void PlayableDirector::Tick(float dt, float unscaledDt) {
    if (!playing_ || !asset_ || updateMode_ == DirectorUpdateMode::Manual) return;
    double delta = static_cast<double>(updateMode_ == DirectorUpdateMode::UnscaledGameTime ? unscaledDt : dt) * speed_;
    if (!(delta >= 0)) delta = 0;
    const double length = duration();
    const double from = time_;
    double to = from + delta;
    bool inclusive = fresh_;
    fresh_ = false;

    if (wrapMode_ == DirectorWrapMode::Loop && length > 0 && to >= length) {
        // Signals of each pass through the end, at most a few hundred passes in one frame.
        double loops = std::floor(to / length);
        // With length 2, a step from 1.75 to 4.25 has two passes: k 0 sends what follows 1.75 up
        // to 2, k 1 sends 0 to 2, and the rest up to 0.25 follows below.
        for (double k = std::max(0.0, loops - 256); k < loops; ++k) {
            if (!SendSignals(k == 0 ? from : 0, length, k == 0 ? inclusive : true)) return;
        }
        time_ = std::fmod(to, length);
        Evaluate();
        SendSignals(0, time_, true);
        return;
    }
    if (to >= length) {
        time_ = length;
        Evaluate();
        // Without this return, a receiver that restarted the director would have its new play
        // ended by Stop. In Hold mode, later frames run from length to length and send nothing.
        if (!SendSignals(from, length, inclusive)) return;
        if (wrapMode_ == DirectorWrapMode::None) Stop();
        return;
    }
    time_ = to;
    Evaluate();
    SendSignals(from, to, inclusive);
}

void PlayableDirector::OnEnable() {
    detail::AnimationSystem::Get().directors.Add(this, tickSlot_);
    if (playOnAwake && asset_ && !playing_) Play();
}

void PlayableDirector::OnDisable() {
    if (tickSlot_ >= 0)
        if (auto* system = detail::AnimationSystem::Find()) system->directors.Remove(tickSlot_);
}

std::string PlayableDirector::DebugState() const {
    if (!asset_) return {};
    char buf[64];
    std::snprintf(buf, sizeof buf, " %.2f/%.2f", time_, duration());
    // Gives, for example, "playing Path01 0.50/2.00".
    return (playing_ ? "playing " : started_ ? "paused " : "stopped ") + asset_->name() + buf;
}

}  // namespace platform
