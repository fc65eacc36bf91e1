// ParticleSystem: an emitter that keeps the state a player would see without drawing particles: whether
// it plays, emits, is paused or stopped, its time in the current cycle and how many particles live.
// Particles are emitted at a constant rate while it emits and live `startLifetime` seconds. A looping
// system emits until stopped; one that does not loop emits for `duration` seconds and stops once its
// last particle has died. Play, Stop, Pause and Clear act on the systems of the children too unless
// told otherwise.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"

namespace platform {

namespace detail {
class AnimationSystem;
}

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
// What happens to the object once the system has stopped by itself.
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };

class ParticleSystem : public Component {
  public:
    ParticleSystem() = default;
    ~ParticleSystem() override;

    // ---- settings (the "main module") ----
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;  // plays whenever it is enabled
    float startDelay = 0.0f;
    float startLifetime = 5.0f;
    float rateOverTime = 10.0f;  // particles per second while emitting
    int maxParticles = 1000;
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;

    // ---- control ----
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);

    // ---- state ----
    // Playing: from Play until Stop, or until the last particle of a system that does not loop died.
    bool isPlaying() const { return state_ == State::Playing; }
    bool isEmitting() const;
    bool isPaused() const { return state_ == State::Paused; }
    // Not playing and no particle alive.
    bool isStopped() const { return state_ == State::Stopped; }
    // Seconds into the current cycle (after the start delay).
    float time() const;
    int particleCount() const;

    std::string DebugState() const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class detail::AnimationSystem;
    enum class State { Stopped, Playing, Paused, Fading };  // Fading: stopped emitting, particles still alive
    void Tick(float dt, float unscaledDt);
    template <class F>
    void ForTree(bool withChildren, F&& f);

    State state_ = State::Stopped;
    State pausedFrom_ = State::Stopped;
    double elapsed_ = 0;    // seconds since Play, the start delay included
    double emitStart_ = 0;  // when emission began and ended (elapsed_ seconds); end < 0 while emitting
    double emitEnd_ = -1;
    double clearedAt_ = -1;  // particles emitted before this are gone
    int32_t tickSlot_ = -1;
};

}  // namespace platform
