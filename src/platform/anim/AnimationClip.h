// AnimationClip: an authored animation as the headless engine keeps it: its name, length, whether it
// loops, and its animation events (a named operation called at a time, with at most one argument).
// There are no curves of poses: what the system relies on is time, looping and the events.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Message.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

namespace platform {

struct AnimationEvent {
    float time = 0;            // seconds from the clip's start
    std::string functionName;  // the message sent to the animated object's components
    MessageArg argument;       // none, an int, a float or a text
};

class AnimationClip : public Object {
  public:
    AnimationClip() = default;
    AnimationClip(std::string name, float length, bool loop = false, std::vector<AnimationEvent> events = {});

    // Seconds; at least a small positive length so that normalised time is defined.
    float length() const { return length_; }
    void setLength(float seconds);
    float frameRate() const { return frameRate_; }
    void setFrameRate(float fps) { frameRate_ = fps > 0 ? fps : 60.0f; }
    bool isLooping() const { return loop_; }
    void setLooping(bool loop) { loop_ = loop; }

    // ---- events, kept in time order ----
    const std::vector<AnimationEvent>& events() const { return events_; }
    void AddEvent(AnimationEvent event);
    void setEvents(std::vector<AnimationEvent> events);

    // Reads {"name", "length", "loop", "frameRate", "events": [{"time", "function", and one of "int",
    // "float", "string"}]}; null (and the reason in `error`) when a field has the wrong type.
    static std::shared_ptr<AnimationClip> FromJson(const Json& json, std::string* error = nullptr);

  private:
    float length_ = 1.0f;
    float frameRate_ = 60.0f;
    bool loop_ = false;
    std::vector<AnimationEvent> events_;
};

namespace detail {
// Shared by the readers of animation assets: fills `out` from a clip-like object (fields as above, the
// name given separately); false with a reason on a wrong type.
bool ReadClipFields(const Json& json, AnimationClip& out, std::string& error);
}  // namespace detail

}  // namespace platform
