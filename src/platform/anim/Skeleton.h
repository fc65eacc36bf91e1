// The 2D skeletal animation stand-in: skeleton data read from a data asset (animations with durations and
// custom events, skins, slots), a skeleton that wears one skin, and an animation state of tracks, each
// playing one animation by name (looping or not) with a queue behind it. Completion and custom events are
// raised as the tracks' time passes them. No meshes are built; what a player would see is which skin is
// worn and which animation each track plays.
//
// Data asset JSON:
//   {"name": "train", "skins": ["default", "redHead"], "slots": ["body", "head"],
//    "animations": [{"name": "run", "duration": 1.0,
//                    "events": [{"time": 0.5, "name": "step", "int": 1, "float": 0.5, "string": "x"}]}]}
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/data/Json.h"

namespace platform::spine {

// Listeners that can be taken off again by the id Add returns; `+=` adds one.
template <class... Args>
class Listeners {
  public:
    using Listener = std::function<void(Args...)>;
    int Add(Listener listener) {
        list_.emplace_back(next_, std::move(listener));
        return next_++;
    }
    Listeners& operator+=(Listener listener) {
        Add(std::move(listener));
        return *this;
    }
    void Remove(int id) {
        for (auto& l : list_)
            if (l.first == id) l.second = nullptr;
    }
    void Clear() { list_.clear(); }
    int count() const {
        int n = 0;
        for (auto& l : list_) n += l.second ? 1 : 0;
        return n;
    }
    void Invoke(Args... args) {
        size_t n = list_.size();
        for (size_t i = 0; i < n && i < list_.size(); ++i)
            if (Listener l = list_[i].second) l(args...);
    }

  private:
    std::vector<std::pair<int, Listener>> list_;
    int next_ = 1;
};

// A custom event of an animation (authored at a time, with optional values).
struct Event {
    std::string name;
    float time = 0;
    int32_t intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
    std::vector<Event> events;  // in time order
};

class SkeletonData {
  public:
    std::string name;
    std::vector<SkeletonAnimationData> animations;
    std::vector<std::string> skins;  // "default" is always there
    std::vector<std::string> slots;

    const SkeletonAnimationData* FindAnimation(std::string_view animationName) const;
    bool HasSkin(std::string_view skinName) const;
    // Null (with the reason in `error`) when the JSON is not skeleton data.
    static std::unique_ptr<SkeletonData> FromJson(const Json& json, std::string* error = nullptr);
};

// A texture atlas of a skeleton; clearing drops what it had loaded.
class AtlasAsset : public Object {
  public:
    explicit AtlasAsset(std::string name = {}) : Object(std::move(name)) {}
    void Clear() { ++clearCount_; }
    int clearCount() const { return clearCount_; }

  private:
    int clearCount_ = 0;
};

// The asset behind a skeleton: its source JSON, read into skeleton data on first ask.
class SkeletonDataAsset : public Object {
  public:
    SkeletonDataAsset(std::string name, Json source) : Object(std::move(name)), source_(std::move(source)) {}
    std::vector<std::shared_ptr<AtlasAsset>> atlasAssets;  // entries may be empty

    // The data, read from the source when not yet read; null when the source is not skeleton data (an
    // error in the log unless `quiet`).
    const SkeletonData* GetSkeletonData(bool quiet) { return skeletonData(quiet).get(); }
    // The same, shared: skeletons built from it keep it after a Clear().
    std::shared_ptr<const SkeletonData> skeletonData(bool quiet);
    // Forgets the data read; the next GetSkeletonData reads the source again.
    void Clear();
    int readCount() const { return readCount_; }

  private:
    Json source_;
    std::shared_ptr<const SkeletonData> data_;
    int readCount_ = 0;
};

// The posed skeleton: the skin it wears.
class Skeleton {
  public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data = nullptr) : data_(std::move(data)) {}
    const SkeletonData* data() const { return data_.get(); }
    const std::string& skinName() const { return skin_; }
    // Wears the skin of that name; false (an error in the log, the skin unchanged) when the data has none.
    bool SetSkin(std::string_view skinName);
    // Slots (attachments and colours), or bones and slots, back to the set-up pose.
    void SetSlotsToSetupPose() { ++slotResets_; }
    void SetToSetupPose() { ++slotResets_, ++boneResets_; }
    int slotResets() const { return slotResets_; }
    int boneResets() const { return boneResets_; }

  private:
    std::shared_ptr<const SkeletonData> data_;
    std::string skin_ = "default";
    int slotResets_ = 0, boneResets_ = 0;
};

class TrackEntry {
  public:
    int trackIndex() const { return track_; }
    const std::string& animationName() const { return animation_->name; }
    float animationEnd() const { return animation_->duration; }
    bool loop = false;
    float timeScale = 1.0f;
    // Seconds before it starts, counted from the start of the entry before it (or from now on an empty
    // track).
    float delay = 0;
    float trackTime() const { return trackTime_; }
    void setTrackTime(float seconds) { trackTime_ = seconds; }
    // Completed loops (0 or 1 for an animation that does not loop).
    int completedLoops() const { return completed_; }
    bool IsComplete() const { return completed_ > 0; }

    Listeners<TrackEntry&> Start, End, Complete;
    Listeners<TrackEntry&, const spine::Event&> Event;

  private:
    friend class AnimationState;
    int track_ = 0;
    const SkeletonAnimationData* animation_ = nullptr;
    float trackTime_ = 0;
    int completed_ = 0;
    bool started_ = false;
    bool fresh_ = true;  // events at its start time still to raise
};

class AnimationState {
  public:
    AnimationState() = default;
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}
    ~AnimationState();
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Plays `animationName` on `trackIndex` at once, ending what played there and dropping its queue.
    // Null (an error in the log) when the data has no such animation.
    TrackEntry* SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    // Queues it after the track's last entry: `delay` seconds after that entry's start, or, when `delay` is
    // 0 or less, at that entry's end plus `delay`. On an empty track it plays after `delay` seconds.
    TrackEntry* AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
    void ClearTrack(int trackIndex);
    void ClearTracks();
    TrackEntry* GetCurrent(int trackIndex) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    float timeScale = 1.0f;
    // Raised for every entry, after the entry's own listeners.
    Listeners<TrackEntry&> Start, End, Complete;
    Listeners<TrackEntry&, const spine::Event&> Event;

    // Moves every track on by `delta` seconds (times the time scales).
    void Update(float delta);
    // Poses the skeleton for the current time (counted: nothing is drawn).
    void Apply(Skeleton& skeleton);
    int applyCount() const { return applies_; }
    // An update or a change of tracks is running (a listener is being called).
    bool updating() const { return updating_ > 0; }

  private:
    struct Track {
        std::unique_ptr<TrackEntry> current;
        std::deque<std::unique_ptr<TrackEntry>> queue;
    };
    std::unique_ptr<TrackEntry> Make(int trackIndex, std::string_view animationName, bool loop);
    Track& TrackAt(int index);
    void Begin(TrackEntry& e);
    void Finish(std::unique_ptr<TrackEntry> e);
    void AdvanceTrack(int index, float delta);
    // Marks an update (or a change of tracks) in progress; entries ended meanwhile are freed after the
    // outermost one, also when a listener throws.
    struct Updating {
        AnimationState& s;
        explicit Updating(AnimationState& state) : s(state) { ++s.updating_; }
        ~Updating() {
            if (--s.updating_ == 0) s.retired_.clear();
        }
    };

    std::shared_ptr<const SkeletonData> data_;
    std::vector<Track> tracks_;
    std::vector<std::unique_ptr<TrackEntry>> retired_;  // ended during an update; freed after it
    int updating_ = 0;
    int applies_ = 0;
};

}  // namespace platform::spine
