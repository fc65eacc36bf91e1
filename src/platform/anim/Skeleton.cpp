/*
 * Parses skeleton JSON into immutable shared data, then plays its animations on numbered tracks.
 * SetAnimation and AddAnimation build entries through Make, and Update walks each track with
 * AdvanceTrack, which raises events and completions and moves on to queued entries. Listeners run
 * in the middle of this and may change the tracks, so code that calls them checks afterwards that
 * its entry is still current. Ended entries go through Finish into a retired list, which is
 * emptied once no update or track change is open.
 */
#include "platform/anim/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform::spine {

// ---- data ----

const SkeletonAnimationData* SkeletonData::FindAnimation(std::string_view animationName) const {
    // The pointer returned points into the animations vector, so it lasts only as long as this
    // data does and while that vector is unchanged.
    for (auto& a : animations) {
        if (a.name == animationName) return &a;
    }
    return nullptr;
}

bool SkeletonData::HasSkin(std::string_view skinName) const {
    return std::find(skins.begin(), skins.end(), skinName) != skins.end();
}

std::unique_ptr<SkeletonData> SkeletonData::FromJson(const Json& json, std::string* error) {
    auto fail = [&](const char* why) -> std::unique_ptr<SkeletonData> {
        if (error) *error = why;
        return nullptr;
    };
    if (!json.is_object()) return fail("skeleton data must be an object");
    auto data = std::make_unique<SkeletonData>();
    if (auto n = json.find("name"); n != json.end() && n->is_string()) data->name = n->get<std::string>();
    // The default skin goes in before the list is read, and the duplicate check below then drops a
    // second "default". A list of redHead and blueHead gives default, redHead, blueHead.
    data->skins.push_back("default");
    auto texts = [&](const char* key, std::vector<std::string>& out) {
        auto it = json.find(key);
        // A missing key counts as success, so both lists are optional; only a value of the wrong
        // type fails the whole read.
        if (it == json.end()) return true;
        if (!it->is_array()) return false;
        for (auto& v : *it) {
            if (!v.is_string()) return false;
            std::string s = v.get<std::string>();
            if (std::find(out.begin(), out.end(), s) == out.end()) out.push_back(std::move(s));
        }
        return true;
    };
    if (!texts("skins", data->skins)) return fail("\"skins\" must be a list of names");
    if (!texts("slots", data->slots)) return fail("\"slots\" must be a list of names");
    if (auto anims = json.find("animations"); anims != json.end()) {
        if (!anims->is_array()) return fail("\"animations\" must be a list");
        for (auto& aj : *anims) {
            SkeletonAnimationData a;
            if (!aj.is_object() || !aj.contains("name") || !aj["name"].is_string())
                return fail("an animation needs a name");
            a.name = aj["name"].get<std::string>();
            if (auto d = aj.find("duration"); d != aj.end()) {
                // Zero is accepted here and is also the value when the key is absent; AdvanceTrack
                // has a branch of its own for such animations.
                if (!d->is_number() || d->get<double>() < 0) return fail("a duration must be seconds");
                a.duration = d->get<float>();
            }
            if (auto evs = aj.find("events"); evs != aj.end()) {
                if (!evs->is_array()) return fail("\"events\" must be a list");
                for (auto& ej : *evs) {
                    if (!ej.is_object() || !ej.contains("name") || !ej["name"].is_string() || !ej.contains("time") ||
                        !ej["time"].is_number())
                        return fail("an event needs a name and a time");
                    Event e;
                    e.name = ej["name"].get<std::string>();
                    e.time = ej["time"].get<float>();
                    // The optional values are lenient: one of the wrong type, such as 1.5 for the
                    // integer, is ignored and the field keeps its default.
                    if (auto v = ej.find("int"); v != ej.end() && v->is_number_integer())
                        e.intValue = v->get<int32_t>();
                    if (auto v = ej.find("float"); v != ej.end() && v->is_number()) e.floatValue = v->get<float>();
                    if (auto v = ej.find("string"); v != ej.end() && v->is_string())
                        e.stringValue = v->get<std::string>();
                    a.events.push_back(std::move(e));
                }
                // AdvanceTrack raises events in list order, so they must be sorted by time. The
                // stable sort keeps events with equal times in the order of the JSON.
                std::stable_sort(a.events.begin(), a.events.end(),
                                 [](const Event& x, const Event& y) { return x.time < y.time; });
            }
            data->animations.push_back(std::move(a));
        }
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonDataAsset::skeletonData(bool quiet) {
    if (data_) return data_;
    std::string why;
    data_ = SkeletonData::FromJson(source_, &why);
    // Failed reads count too. A failure leaves the cached pointer null, so the next call parses
    // the source again.
    ++readCount_;
    if (!data_ && !quiet) Log::Error("skeleton data \"" + name() + "\": " + why);
    return data_;
}

void SkeletonDataAsset::Clear() {
    // Drops only the asset's own reference. A raw pointer from GetSkeletonData stays valid only
    // while some other shared owner remains.
    data_.reset();
}

bool Skeleton::SetSkin(std::string_view skinName) {
    if (!data_ || !data_->HasSkin(skinName)) {
        Log::Error("skeleton: no skin \"" + std::string(skinName) + "\"");
        return false;
    }
    skin_ = std::string(skinName);
    return true;
}

// ---- the animation state ----

AnimationState::~AnimationState() = default;

// Grows the track list on demand, leaving empty tracks in between. Growth can move the tracks, so
// a Track reference must not be used after listeners have run; the entries themselves stay at
// their addresses. The index must not be negative, which Make checks for its callers.
AnimationState::Track& AnimationState::TrackAt(int index) {
    if (index >= static_cast<int>(tracks_.size())) tracks_.resize(static_cast<size_t>(index) + 1);
    return tracks_[static_cast<size_t>(index)];
}

std::unique_ptr<TrackEntry> AnimationState::Make(int trackIndex, std::string_view animationName, bool loop) {
    const SkeletonAnimationData* a = data_ ? data_->FindAnimation(animationName) : nullptr;
    if (!a || trackIndex < 0) {
        Log::Error("skeleton animation: no animation \"" + std::string(animationName) + "\"");
        return nullptr;
    }
    auto e = std::make_unique<TrackEntry>();
    e->track_ = trackIndex;
    // Points into the shared data, which the state holds for its whole life, so the pointer
    // outlasts a Clear of the asset.
    e->animation_ = a;
    e->loop = loop;
    return e;
}

void AnimationState::Begin(TrackEntry& e) {
    // Set before the listeners run, so an entry that is replaced from its own Start listener still
    // raises End.
    e.started_ = true;
    e.Start.Invoke(e);
    Start.Invoke(e);
}

void AnimationState::Finish(std::unique_ptr<TrackEntry> e) {
    if (!e) return;
    TrackEntry& ref = *e;
    retired_.push_back(std::move(e));  // kept alive while its listeners run
    // An entry that never began, because it was still queued or waiting out its delay, ends
    // without an End event.
    if (ref.started_) {
        ref.End.Invoke(ref);
        End.Invoke(ref);
    }
    if (updating_ == 0) retired_.clear();
}

TrackEntry* AnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
    auto e = Make(trackIndex, animationName, loop);
    if (!e) return nullptr;
    TrackEntry* raw = e.get();
    // Keeps the entries ended below alive until this call, or the outermost update around it, is
    // over.
    Updating scope(*this);
    Track& t = TrackAt(trackIndex);
    // The track is put into its new state before any listener runs, so an End listener already
    // sees the new entry as current and an empty queue.
    std::unique_ptr<TrackEntry> old = std::move(t.current);
    auto queued = std::move(t.queue);
    t.queue.clear();
    t.current = std::move(e);
    Finish(std::move(old));
    for (auto& q : queued) Finish(std::move(q));
    // An End listener may have replaced the new entry or grown the track list, so the track is
    // looked up again and Start is raised only if the entry is still current.
    if (TrackAt(trackIndex).current.get() == raw) Begin(*raw);
    return raw;
}

TrackEntry* AnimationState::AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay) {
    auto e = Make(trackIndex, animationName, loop);
    if (!e) return nullptr;
    TrackEntry* raw = e.get();
    Track& t = TrackAt(trackIndex);
    const TrackEntry* last = !t.queue.empty() ? t.queue.back().get() : t.current.get();
    // On an empty track the entry becomes current at once, and a positive delay leaves it
    // unstarted until AdvanceTrack has counted the delay down.
    if (!last) {
        raw->delay = std::max(0.0f, delay);
        t.current = std::move(e);
        if (raw->delay <= 0) Begin(*raw);
        return raw;
    }
    // After an animation of 1 second, a delay of 0 gives a switch at 1.0, -0.2 gives 0.8, and -3
    // is held at 0.
    raw->delay = delay > 0 ? delay : std::max(0.0f, last->animationEnd() + delay);
    t.queue.push_back(std::move(e));
    return raw;
}

void AnimationState::ClearTrack(int trackIndex) {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return;
    Updating scope(*this);
    Track& t = tracks_[static_cast<size_t>(trackIndex)];
    std::unique_ptr<TrackEntry> old = std::move(t.current);
    auto queued = std::move(t.queue);
    t.queue.clear();
    Finish(std::move(old));
    for (auto& q : queued) Finish(std::move(q));
}

void AnimationState::ClearTracks() {
    // The size is read again on each pass because an End listener may add tracks.
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) ClearTrack(i);
}

TrackEntry* AnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[static_cast<size_t>(trackIndex)].current.get();
}

void AnimationState::AdvanceTrack(int index, float delta) {
    // One call plays through at most 16 entries, so a queue of very short animations, or listeners
    // that keep adding more, cannot hold the frame for ever.
    for (int hops = 0; hops < 16; ++hops) {
        TrackEntry* e = GetCurrent(index);
        if (!e) return;
        float d = delta * e->timeScale * timeScale;
        // Written as a negation so that a NaN becomes zero as well as a negative step; time never
        // runs backwards here.
        if (!(d > 0)) d = 0;
        // A delayed first entry waits before it starts.
        if (!e->started_) {
            if (e->delay > d) {
                e->delay -= d;
                return;
            }
            // Time beyond the delay is played in the entry: a delay of 0.3 with a step of 0.5
            // starts it and plays 0.2.
            d -= e->delay;
            e->delay = 0;
            Begin(*e);
            if (GetCurrent(index) != e) return;
        }
        const float before = e->trackTime_;
        const float after = before + d;
        const float duration = e->animation_->duration;
        // The next queued entry starts `delay` seconds into this one.
        Track& t = TrackAt(index);
        float switchAt = t.queue.empty() ? -1.0f : t.queue.front()->delay;
        // Stops at the switch time so that nothing past it is raised for this entry. If that time
        // has already gone by, as when the entry was queued late, the switch happens at the
        // present time instead of going back.
        float until = switchAt >= 0 && switchAt < after ? std::max(before, switchAt) : after;
        e->trackTime_ = until;

        // Custom events and completions passed on the way, in time order.
        const bool fresh = e->fresh_;
        e->fresh_ = false;
        // The range excludes its start and includes its end, so an event exactly on a frame
        // boundary is raised once. Only the first step includes the start, which lets an event at
        // time 0 through.
        auto due = [&](float p) { return (fresh ? p >= before : p > before) && p <= until; };
        if (duration > 0) {
            int64_t firstLoop = e->loop ? static_cast<int64_t>(std::floor(before / duration)) : 0;
            int64_t lastLoop = e->loop ? static_cast<int64_t>(std::floor(until / duration)) : 0;
            // Limits the catch-up after a huge step to the last 257 loops; earlier ones raise no
            // events or completions.
            firstLoop = std::max(firstLoop, lastLoop - 256);
            // With a duration of 1, going from 0.6 to 1.1 visits loops 0 and 1: loop 0 completes
            // at 1.0, and an event at 0.5 is due in neither, as 0.5 is past and 1.5 is still
            // ahead.
            for (int64_t k = firstLoop; k <= lastLoop; ++k) {
                float base = static_cast<float>(k) * duration;
                for (const auto& ev : e->animation_->events) {
                    if (!due(base + ev.time)) continue;
                    e->Event.Invoke(*e, ev);
                    Event.Invoke(*e, ev);
                    if (GetCurrent(index) != e) return;
                }
                float end = base + duration;
                if (end > before && end <= until) {
                    ++e->completed_;
                    e->Complete.Invoke(*e);
                    Complete.Invoke(*e);
                    if (GetCurrent(index) != e) return;
                }
            }
        } else if (before == 0 && e->completed_ == 0) {
            ++e->completed_;  // an animation of no length completes at once
            e->Complete.Invoke(*e);
            Complete.Invoke(*e);
            if (GetCurrent(index) != e) return;
        }
        if (until >= after) return;
        // Switch to the queued entry and play it on with the time left.
        Track& track = TrackAt(index);
        std::unique_ptr<TrackEntry> old = std::move(track.current);
        track.current = std::move(track.queue.front());
        track.queue.pop_front();
        TrackEntry* next = track.current.get();
        next->delay = 0;
        // The old entry only moves to the retired list, because Update holds a scope open; its
        // time scale is still read below.
        Finish(std::move(old));
        if (GetCurrent(index) != next) return;
        Begin(*next);
        if (GetCurrent(index) != next) return;
        // Turns the time left back into unscaled seconds, since the next pass applies the new
        // entry's scale. With a scale of 2, 0.6 left over becomes 0.3.
        delta = (after - until) / std::max(1e-6f, e->timeScale * timeScale);
        if (!(delta > 0)) return;
    }
}

void AnimationState::Update(float delta) {
    Updating scope(*this);
    for (int i = 0; i < static_cast<int>(tracks_.size()); ++i) AdvanceTrack(i, delta);
}

void AnimationState::Apply(Skeleton& skeleton) {
    (void)skeleton;
    ++applies_;
}

}  // namespace platform::spine
