// TimelineAsset: a timeline that a PlayableDirector plays. It has named output tracks; an object bound to
// a track is moved along the track's pose keys (local position, and rotation where the keys give one),
// shown only inside the track's active ranges when it has any, and sent the track's signals (messages
// by name) as the play time passes them. Read from JSON:
//
//   {"name": "Path01", "duration": 12,
//    "tracks": [{"name": "Actor_1",
//                "keys": [{"time": 0, "position": [0, 0, 0]}, {"time": 12, "position": [800, 0, 0],
//                          "rotation": [0, 0, 90]}],
//                "active": [[0, 12]],
//                "signals": [{"time": 6, "message": "ChangeBackgroundScene"}]}]}
//
// "duration" defaults to the end of the last key, range or signal.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Message.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

namespace platform {

struct TimelinePoseKey {
    double time = 0;
    Vector3 position;
    bool hasRotation = false;
    Vector3 rotation;  // Euler angles in degrees
};

struct TimelineSignal {
    double time = 0;
    std::string message;
    MessageArg argument;
};

struct TimelineRange {
    double start = 0, end = 0;
};

class TimelineTrack {
  public:
    std::string name;
    std::vector<TimelinePoseKey> keys;  // in time order
    std::vector<TimelineRange> active;
    std::vector<TimelineSignal> signals;  // in time order

    double end() const;
    // The pose at `time` (clamped to the keys); false without keys.
    bool PoseAt(double time, Vector3& position, bool& hasRotation, Quaternion& rotation) const;
    // Whether an object bound to it is shown at `time` (always, without active ranges).
    bool ActiveAt(double time) const;
};

// An output of a timeline: a track under its name.
struct PlayableBinding {
    std::string streamName;
    const TimelineTrack* sourceObject = nullptr;
};

class TimelineAsset : public Object {
  public:
    explicit TimelineAsset(std::string name = {}) : Object(std::move(name)) {}

    static std::shared_ptr<TimelineAsset> FromJson(const Json& json, std::string* error = nullptr);

    double duration() const;
    void setDuration(double seconds) { duration_ = seconds; }
    // Tracks keep their addresses for the asset's life (bindings refer to them).
    TimelineTrack& AddTrack(std::string name);
    int trackCount() const { return static_cast<int>(tracks_.size()); }
    const TimelineTrack* GetTrack(int index) const;
    const TimelineTrack* FindTrack(std::string_view name) const;
    std::vector<PlayableBinding> outputs() const;

  private:
    double duration_ = -1;  // < 0: from the tracks
    std::vector<std::unique_ptr<TimelineTrack>> tracks_;
};

}  // namespace platform
