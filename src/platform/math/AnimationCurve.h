// AnimationCurve: a value over time given by keyframes, evaluated between two keys as a cubic Hermite
// segment from the keys' values and tangents, as curves authored in a scene editor are. Outside the keys
// the wrap modes decide (hold the end value, loop, or go back and forth).
#pragma once

#include <limits>
#include <vector>

namespace platform {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving the key; an infinite tangent holds the value (a step)

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0, float out = 0)
        : time(t), value(v), inTangent(in), outTangent(out) {}
};

// What a curve does before its first key and after its last.
enum class WrapMode { Once = 1, Loop = 2, PingPong = 4, Default = 0, ClampForever = 8, Clamp = 1 };

class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // ---- ready-made curves ----
    // A straight line through two points (a constant when the times are equal).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // An S shape between two points: flat at both ends.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // ---- keys ----
    const std::vector<Keyframe>& keys() const { return keys_; }
    void setKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(keys_.size()); }
    // Inserts a key in time order and returns its index; -1 when a key already sits at that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
    void RemoveKey(int index);

    // ---- wrapping ----
    WrapMode preWrapMode() const { return preWrap_; }
    void setPreWrapMode(WrapMode mode) { preWrap_ = mode; }
    WrapMode postWrapMode() const { return postWrap_; }
    void setPostWrapMode(WrapMode mode) { postWrap_ = mode; }

    // The value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;

  private:
    float EvaluateInside(float time) const;

    std::vector<Keyframe> keys_;
    WrapMode preWrap_ = WrapMode::ClampForever;
    WrapMode postWrap_ = WrapMode::ClampForever;
};

}  // namespace platform
