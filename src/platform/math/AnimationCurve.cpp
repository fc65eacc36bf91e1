/*
 * Stores keyframes sorted by time with no two at the same time, and computes values from them.
 * Evaluate first brings a time outside the keys back into range by the wrap mode of that side,
 * then EvaluateInside finds the two keys around it and blends them. Sorted, distinct times are
 * what make the binary searches valid and keep segment lengths above zero.
 */
#include "platform/math/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace platform {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    setKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would divide by zero in the slope.
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart}});
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({Keyframe{timeStart, valueStart, 0, slope}, Keyframe{timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) return AnimationCurve({Keyframe{timeStart, valueStart}});
    // Both tangents default to 0, which makes the curve flat at its ends: from 0 to 1, a tenth of
    // the way in time gives 0.028.
    return AnimationCurve({Keyframe{timeStart, valueStart}, Keyframe{timeEnd, valueEnd}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({Keyframe{timeStart, value}, Keyframe{timeEnd, value}});
}

void AnimationCurve::setKeys(std::vector<Keyframe> keys) {
    // The sort is stable, so of several keys at one time the one given first stays first and
    // survives the removal below.
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    // Two keys at one time make a segment of zero length: keep the first.
    keys.erase(
        std::unique(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
        keys.end());
    keys_ = std::move(keys);
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto it =
        std::lower_bound(keys_.begin(), keys_.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) return -1;
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

namespace {

// Maps a time outside [start, end] back inside it by a wrap mode; Clamp-like modes clamp.
float Wrap(float t, float start, float end, WrapMode mode) {
    float span = end - start;
    if (span <= 0) return start;
    if (mode == WrapMode::Loop) {
        float r = std::fmod(t - start, span);
        // fmod keeps the sign of its first argument. Looping over 0..2, a time of -0.5 leaves
        // -0.5, which becomes 1.5.
        if (r < 0) r += span;
        return start + r;
    }
    if (mode == WrapMode::PingPong) {
        float r = std::fmod(t - start, 2 * span);
        if (r < 0) r += 2 * span;
        // The second half of the double span runs backwards: over 0..2, a time of 2.5 maps to 4 -
        // 2.5 = 1.5.
        return start + (r <= span ? r : 2 * span - r);
    }
    return t < start ? start : end;
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty() || std::isnan(time)) return 0.0f;
    if (keys_.size() == 1) return keys_.front().value;
    float start = keys_.front().time, end = keys_.back().time;
    // Both comparisons are strict, so a time exactly on the last key gives that key's value even
    // when looping.
    if (time < start) time = Wrap(time, start, end, preWrap_);
    if (time > end) time = Wrap(time, start, end, postWrap_);
    return EvaluateInside(time);
}

float AnimationCurve::EvaluateInside(float time) const {
    // Finds the first key strictly after the time, so a time on a key belongs to the segment that
    // starts there.
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys_.begin()) return keys_.front().value;
    if (next == keys_.end()) return keys_.back().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // Must come before the blend, where infinity times a zero weight would give NaN.
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float dt = b.time - a.time;
    float s = (time - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor dt.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace platform
