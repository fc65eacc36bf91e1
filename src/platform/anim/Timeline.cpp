/*
 * Builds timelines from JSON and answers questions about them at a given time. FromJson validates
 * the input, fills the tracks through AddTrack and sorts keys and signals by time; PoseAt and
 * end() rely on that order, so code that fills a track by hand must keep it too. Each track is
 * owned by the asset through a unique_ptr, and GetTrack, FindTrack and outputs() hand out plain
 * pointers that must not outlive the asset. The queries are const and keep no play position, so
 * times can be asked for in any order.
 */
#include "platform/anim/Timeline.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/math/Rotation.h"

namespace platform {

// Keys and signals are in time order, so their last element is the latest; ranges are not sorted
// and must all be scanned. An empty track ends at 0. With a last key at 10, a range [0, 12] and a
// signal at 6, the result is 12.
double TimelineTrack::end() const {
    double e = 0;
    if (!keys.empty()) e = std::max(e, keys.back().time);
    for (auto& r : active) e = std::max(e, r.end);
    if (!signals.empty()) e = std::max(e, signals.back().time);
    return e;
}

bool TimelineTrack::PoseAt(double time, Vector3& position, bool& hasRotation, Quaternion& rotation) const {
    if (keys.empty()) return false;
    // Finds the first key strictly later than `time`. At a key's exact time that key is already
    // `a`, and among keys with equal times the last one wins, which makes a jump possible.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](double t, const TimelinePoseKey& k) { return t < k.time; });
    // Before the first key or from the last one on, `a` and `b` are the same element, so f stays 0
    // and the pose holds still. Between keys at 0 and 12, time 3 gives f = 0.25, and x going from
    // 0 to 800 gives 200.
    const TimelinePoseKey& a = next == keys.begin() ? keys.front() : *(next - 1);
    const TimelinePoseKey& b = next == keys.end() ? keys.back() : *next;
    float f = 0;
    if (&a != &b && b.time > a.time) f = static_cast<float>((time - a.time) / (b.time - a.time));
    f = Mathf::Clamp01(f);
    position = Vector3::LerpUnclamped(a.position, b.position, f);
    hasRotation = a.hasRotation || b.hasRotation;
    // When just one of the two keys has a rotation, both ends use it, so the angle is constant
    // over that segment instead of turning from zero. When neither has one, `rotation` is left
    // untouched and the caller must look at hasRotation.
    if (hasRotation) {
        Quaternion qa = Quaternion::Euler(a.hasRotation ? a.rotation : b.rotation);
        Quaternion qb = Quaternion::Euler(b.hasRotation ? b.rotation : a.rotation);
        rotation = Slerp(qa, qb, f);
    }
    return true;
}

bool TimelineTrack::ActiveAt(double time) const {
    if (active.empty()) return true;
    for (auto& r : active) {
        // Ranges are half-open: with [0, 5] and [5, 9], time 5 falls in the second one, and at 9
        // the object is hidden.
        if (time >= r.start && time < r.end) return true;
    }
    return false;
}

double TimelineAsset::duration() const {
    // Zero counts as a set duration; a negative value passed to setDuration goes back to the
    // latest track end, computed anew on each call.
    if (duration_ >= 0) return duration_;
    double e = 0;
    for (auto& t : tracks_) e = std::max(e, t->end());
    return e;
}

TimelineTrack& TimelineAsset::AddTrack(std::string name) {
    // The vector may move its unique_ptrs when it grows, but the tracks themselves stay put, so
    // references returned earlier remain valid.
    tracks_.push_back(std::make_unique<TimelineTrack>());
    tracks_.back()->name = std::move(name);
    return *tracks_.back();
}

const TimelineTrack* TimelineAsset::GetTrack(int index) const {
    if (index < 0 || index >= trackCount()) return nullptr;
    return tracks_[static_cast<size_t>(index)].get();
}

const TimelineTrack* TimelineAsset::FindTrack(std::string_view name) const {
    // Names are not checked for duplicates when tracks are added; the first track added under a
    // name is the one found.
    for (auto& t : tracks_) {
        if (t->name == name) return t.get();
    }
    return nullptr;
}

std::vector<PlayableBinding> TimelineAsset::outputs() const {
    std::vector<PlayableBinding> out;
    for (auto& t : tracks_) out.push_back({t->name, t.get()});
    return out;
}

namespace {

// Takes two or three numbers, with z becoming 0 when there are two: [800, 5] reads as (800, 5, 0).
// `out` is written only after every element has been checked.
bool ReadVector(const Json& j, Vector3& out) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
    for (auto& v : j) {
        if (!v.is_number()) return false;
    }
    out = {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : 0.0f};
    return true;
}

}  // namespace

// Either the whole asset is returned or null: the first bad entry ends the reading, and the partly
// filled asset is released with its shared_ptr. A failure is logged and copied to `error` when
// given; on success `error` is not written, so callers should test the returned pointer.
std::shared_ptr<TimelineAsset> TimelineAsset::FromJson(const Json& json, std::string* error) {
    std::string why;
    auto fail = [&](std::string reason) -> std::shared_ptr<TimelineAsset> {
        why = "timeline: " + reason;
        Log::Error(why);
        if (error) *error = why;
        return nullptr;
    };
    if (!json.is_object()) return fail("not an object");
    auto nameIt = json.find("name");
    // A missing name, or one that is not a string, gives an empty name rather than an error.
    auto asset = std::make_shared<TimelineAsset>(
        nameIt != json.end() && nameIt->is_string() ? nameIt->get<std::string>() : std::string());
    if (auto d = json.find("duration"); d != json.end()) {
        if (!d->is_number() || d->get<double>() < 0) return fail("\"duration\" must be a number of seconds");
        asset->duration_ = d->get<double>();
    }
    auto tracks = json.find("tracks");
    // Without "tracks" the asset is valid but empty, and its duration is 0 unless one was given.
    if (tracks == json.end()) return asset;
    if (!tracks->is_array()) return fail("\"tracks\" must be a list");
    for (const Json& tj : *tracks) {
        if (!tj.is_object() || !tj.contains("name") || !tj["name"].is_string()) return fail("a track needs a name");
        TimelineTrack& track = asset->AddTrack(tj["name"].get<std::string>());
        if (auto keys = tj.find("keys"); keys != tj.end()) {
            if (!keys->is_array()) return fail("\"keys\" must be a list");
            for (const Json& kj : *keys) {
                TimelinePoseKey key;
                if (!kj.is_object() || !kj.contains("time") || !kj["time"].is_number() || !kj.contains("position") ||
                    !ReadVector(kj["position"], key.position))
                    return fail("a key needs a \"time\" and a \"position\"");
                key.time = kj["time"].get<double>();
                if (kj.contains("rotation")) {
                    if (!ReadVector(kj["rotation"], key.rotation)) return fail("a key's \"rotation\" must be angles");
                    key.hasRotation = true;
                }
                track.keys.push_back(key);
            }
            // PoseAt's binary search needs this order, whatever the order in the asset. The sort
            // is stable, so keys with equal times keep their listed order and the last listed
            // takes effect at that time.
            std::stable_sort(track.keys.begin(), track.keys.end(),
                             [](const TimelinePoseKey& a, const TimelinePoseKey& b) { return a.time < b.time; });
        }
        if (auto active = tj.find("active"); active != tj.end()) {
            if (!active->is_array()) return fail("\"active\" must be a list");
            for (const Json& rj : *active) {
                if (!rj.is_array() || rj.size() != 2 || !rj[0].is_number() || !rj[1].is_number())
                    return fail("an active range is [start, end]");
                track.active.push_back({rj[0].get<double>(), rj[1].get<double>()});
            }
        }
        if (auto signals = tj.find("signals"); signals != tj.end()) {
            if (!signals->is_array()) return fail("\"signals\" must be a list");
            for (const Json& sj : *signals) {
                TimelineSignal s;
                if (!sj.is_object() || !sj.contains("time") || !sj["time"].is_number() || !sj.contains("message") ||
                    !sj["message"].is_string())
                    return fail("a signal needs a \"time\" and a \"message\"");
                s.time = sj["time"].get<double>();
                s.message = sj["message"].get<std::string>();
                // The first usable entry wins, in the order int, float, string. An "int" of 1.5 is
                // not an integer, so it is passed over and "float" is tried next; if nothing fits,
                // the argument keeps its default.
                if (auto a = sj.find("int"); a != sj.end() && a->is_number_integer())
                    s.argument = a->get<int>();
                else if (auto f = sj.find("float"); f != sj.end() && f->is_number())
                    s.argument = f->get<float>();
                else if (auto t = sj.find("string"); t != sj.end() && t->is_string())
                    s.argument = t->get<std::string>();
                track.signals.push_back(std::move(s));
            }
            // Stable as well, so signals sharing a time stay in the order the asset lists them.
            std::stable_sort(track.signals.begin(), track.signals.end(),
                             [](const TimelineSignal& a, const TimelineSignal& b) { return a.time < b.time; });
        }
    }
    return asset;
}

}  // namespace platform
