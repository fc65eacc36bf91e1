// PlayableDirector: plays a TimelineAsset on the objects bound to its tracks. While playing, the frame
// loop moves its time on by game time (or real time, or not at all in Manual mode) times its speed,
// poses and shows the bound objects for that time and sends the signals passed. At the end, the wrap
// mode decides: None stops it (time back to 0, the `stopped` notification), Hold keeps it at the end,
// Loop starts it over.
//
// A signal goes to the object bound to its track, or to the director's own object when the track has no
// binding.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/anim/Timeline.h"
#include "platform/core/Component.h"

namespace platform {

namespace detail {
class AnimationSystem;
}

enum class PlayState { Paused = 0, Playing = 1 };
enum class DirectorWrapMode { Hold = 0, Loop = 1, None = 2 };
enum class DirectorUpdateMode { GameTime = 1, UnscaledGameTime = 2, Manual = 3 };

class PlayableDirector;

// A notification with listeners that can be taken off again by the id Add returns.
class DirectorEvent {
  public:
    using Listener = std::function<void(PlayableDirector&)>;
    int Add(Listener listener);
    void Remove(int id);
    int count() const;
    void Invoke(PlayableDirector& director);

  private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

class PlayableDirector : public Component {
  public:
    PlayableDirector() = default;
    ~PlayableDirector() override;

    // ---- what it plays ----
    const std::shared_ptr<TimelineAsset>& playableAsset() const { return asset_; }
    // A new timeline (or none, which clears it); one that was playing stops without notification.
    void setPlayableAsset(std::shared_ptr<TimelineAsset> asset);

    // ---- bindings (by track; they outlive a change of timeline) ----
    void SetGenericBinding(const TimelineTrack* track, Object* value);
    Object* GetGenericBinding(const TimelineTrack* track) const;
    void ClearGenericBinding(const TimelineTrack* track);

    // ---- playing ----
    // Starts (at the current time, speed 1) or resumes; nothing without a timeline.
    void Play();
    void Play(std::shared_ptr<TimelineAsset> asset);
    void Pause();
    void Resume();
    // Ends the play: time back to 0, speed 1, then the `stopped` notification. Nothing when not started.
    void Stop();
    // Poses the bound objects for the current time (no signals).
    void Evaluate();

    PlayState state() const { return playing_ ? PlayState::Playing : PlayState::Paused; }
    // Started and not stopped (playing or paused).
    bool isStarted() const { return started_; }
    double time() const { return time_; }
    // Moves to `seconds` (clamped to 0..duration); the signals on the way are skipped.
    void setTime(double seconds);
    double duration() const { return asset_ ? asset_->duration() : 0.0; }
    // The playing speed of the timeline's root.
    double speed() const { return speed_; }
    void setSpeed(double speed) { speed_ = speed > 0 ? speed : 0; }

    DirectorWrapMode extrapolationMode() const { return wrapMode_; }
    void setExtrapolationMode(DirectorWrapMode mode) { wrapMode_ = mode; }
    DirectorUpdateMode timeUpdateMode() const { return updateMode_; }
    void setTimeUpdateMode(DirectorUpdateMode mode) { updateMode_ = mode; }
    // Plays whenever it is enabled with a timeline; off unless a scene turns it on.
    bool playOnAwake = false;

    DirectorEvent played, paused, stopped;

    std::string DebugState() const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class detail::AnimationSystem;
    void Tick(float dt, float unscaledDt);
    // Sends the signals in (from, to] ([from, to] when `inclusive`); false when a receiver stopped or
    // re-aimed the director.
    bool SendSignals(double from, double to, bool inclusive);
    SceneObject* BoundObject(const TimelineTrack* track) const;

    std::shared_ptr<TimelineAsset> asset_;
    std::vector<std::pair<const TimelineTrack*, Ref<Object>>> bindings_;
    double time_ = 0, speed_ = 1;
    DirectorWrapMode wrapMode_ = DirectorWrapMode::None;
    DirectorUpdateMode updateMode_ = DirectorUpdateMode::GameTime;
    bool playing_ = false;
    bool started_ = false;
    bool fresh_ = false;       // signals at the start time still to send
    uint64_t playSerial_ = 0;  // grows at each start, stop and change of timeline
    int32_t tickSlot_ = -1;
};

}  // namespace platform
