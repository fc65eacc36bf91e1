/*
 * Builds clips, keeps their events sorted by time, and reads them from JSON. Every path goes
 * through the same setters, so code that walks the events can rely on their order and on a
 * positive length. FromJson makes a default clip, names it and lets ReadClipFields fill in the
 * rest; a wrong type found there turns the result into null. Fields left out of the JSON keep the
 * values the clip already had.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace platform {

namespace {
// Seconds. A length is used as a divisor for normalised time, so zero must not get through.
constexpr float kMinLength = 1e-4f;
}

AnimationClip::AnimationClip(std::string name, float length, bool loop, std::vector<AnimationEvent> events)
    : Object(std::move(name)), loop_(loop) {
    setLength(length);
    setEvents(std::move(events));
}

void AnimationClip::setLength(float seconds) {
    // Written so that NaN, which fails the comparison, also ends up as the minimum, like zero and
    // negative lengths.
    length_ = seconds > kMinLength ? seconds : kMinLength;
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // upper_bound puts the new event behind those with the same time, so events at one moment keep
    // the order in which they were added.
    auto it = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(it, std::move(event));
}

void AnimationClip::setEvents(std::vector<AnimationEvent> events) {
    // Stable for the same reason: events that share a time stay in the order given.
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    events_ = std::move(events);
}

namespace detail {

bool ReadClipFields(const Json& json, AnimationClip& out, std::string& error) {
    if (!json.is_object()) {
        error = "a clip must be an object";
        return false;
    }
    auto number = [&](const char* key, float& value) {
        auto it = json.find(key);
        if (it == json.end()) return true;
        if (!it->is_number()) {
            error = std::string("\"") + key + "\" must be a number";
            return false;
        }
        value = it->get<float>();
        return true;
    };
    float length = out.length(), fps = out.frameRate();
    // Both numbers are checked before either is stored. Later fields are not held back like this:
    // a bad "loop" or "events" returns false with the new length and frame rate already in `out`.
    if (!number("length", length) || !number("frameRate", fps)) return false;
    out.setLength(length);
    out.setFrameRate(fps);
    if (auto it = json.find("loop"); it != json.end()) {
        if (!it->is_boolean()) {
            error = "\"loop\" must be true or false";
            return false;
        }
        out.setLooping(it->get<bool>());
    }
    if (auto it = json.find("events"); it != json.end()) {
        if (!it->is_array()) {
            error = "\"events\" must be a list";
            return false;
        }
        std::vector<AnimationEvent> events;
        for (const Json& e : *it) {
            AnimationEvent ev;
            auto time = e.is_object() ? e.find("time") : e.end();
            auto fn = e.is_object() ? e.find("function") : e.end();
            if (!e.is_object() || time == e.end() || !time->is_number() || fn == e.end() || !fn->is_string() ||
                fn->get_ref<const std::string&>().empty()) {
                error = "an event needs a \"time\" and a \"function\"";
                return false;
            }
            ev.time = time->get<float>();
            ev.functionName = fn->get<std::string>();
            // The first key with a fitting type wins, in the order int, float, string. With "int":
            // 1.5 and "float": 2 the argument is the float 2; with "int": 1.5 alone the event has
            // no argument.
            if (auto a = e.find("int"); a != e.end() && a->is_number_integer()) {
                ev.argument = a->get<int>();
            } else if (auto f = e.find("float"); f != e.end() && f->is_number()) {
                ev.argument = f->get<float>();
            } else if (auto s = e.find("string"); s != e.end() && s->is_string()) {
                ev.argument = s->get<std::string>();
            }
            events.push_back(std::move(ev));
        }
        out.setEvents(std::move(events));
    }
    return true;
}

}  // namespace detail

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const Json& json, std::string* error) {
    auto clip = std::make_shared<AnimationClip>();
    std::string why;
    if (json.is_object()) {
        // A name that is not a string is passed over without an error.
        if (auto it = json.find("name"); it != json.end() && it->is_string()) clip->setName(it->get<std::string>());
    }
    if (!detail::ReadClipFields(json, *clip, why)) {
        if (error) *error = why;
        return nullptr;
    }
    return clip;
}

}  // namespace platform
