// Animation: the legacy clip player, without a state machine. It holds clips by name; Play starts one
// (stopping the others), the frame loop moves it on by game time and sends its animation events as
// messages to the object's components, and a clip that does not loop stops at its end (with
// WrapMode::ClampForever it holds there and counts as playing).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"
#include "platform/math/AnimationCurve.h"

namespace platform {

namespace detail {
class AnimationSystem;
}

// The play state of one clip of an Animation.
class AnimationState {
  public:
    const std::string& name() const { return name_; }
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    bool enabled() const { return enabled_; }  // playing
    float time() const { return time_; }
    void setTime(float seconds) {
        time_ = seconds;
        fresh_ = true;
    }
    float normalizedTime() const { return time_ / length(); }
    void setNormalizedTime(float t) { setTime(t * length()); }
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    float length() const { return clip_ ? clip_->length() : 1.0f; }
    // Default: the clip's own looping.
    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode mode) { wrapMode_ = mode; }

  private:
    friend class Animation;
    std::string name_;
    std::shared_ptr<AnimationClip> clip_;
    float time_ = 0, speed_ = 1;
    WrapMode wrapMode_ = WrapMode::Default;
    bool enabled_ = false;
    bool fresh_ = true;
};

class Animation : public Component {
  public:
    Animation() = default;
    ~Animation() override;

    // ---- clips ----
    // The default clip (played by Play() and, with playAutomatically, when enabled).
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<AnimationClip> clip);
    // Adds (or replaces) a clip under `name` (its own name when empty).
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name = {});
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    AnimationState* operator[](std::string_view name) { return Find(name); }
    AnimationState* Find(std::string_view name);

    // ---- playing ----
    // Starts the default clip, or the clip `name`, and stops the others; a clip that already plays goes
    // on from where it is. False when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    void Stop();
    void Stop(std::string_view name);
    // Back to the start of every clip (or of one).
    void Rewind();
    void Rewind(std::string_view name);
    bool isPlaying() const;
    bool IsPlaying(std::string_view name) const;

    bool playAutomatically() const { return playAutomatically_; }
    void setPlayAutomatically(bool value) { playAutomatically_ = value; }
    WrapMode wrapMode() const { return wrapMode_; }
    void setWrapMode(WrapMode mode) { wrapMode_ = mode; }

    std::string DebugState() const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class detail::AnimationSystem;
    void Tick(float dt);
    WrapMode EffectiveWrap(const AnimationState& s) const;

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::shared_ptr<AnimationClip> clip_;
    WrapMode wrapMode_ = WrapMode::Default;
    bool playAutomatically_ = true;
    int32_t tickSlot_ = -1;
};

}  // namespace platform
