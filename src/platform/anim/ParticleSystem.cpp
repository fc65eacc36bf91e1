/*
 * Works out an emitter's state from a clock instead of simulating particles. Play resets elapsed_
 * and opens the emission window, Tick moves elapsed_ on, and particleCount derives the live
 * particles from the overlap of that window, the last startLifetime seconds and the time since
 * clearedAt_. Stop and Clear only change these marks and state_. OnEnable and OnDisable put the
 * component on the animation system's tick list and take it off, while state_ and the clock are
 * kept.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/SceneObject.h"

namespace platform {

ParticleSystem::~ParticleSystem() {
    if (tickSlot_ >= 0)
        if (auto* system = detail::AnimationSystem::Find()) system->particles.Remove(tickSlot_);
}

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    // f is not called on this system separately here, so it is reached only as a member of the
    // list.
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        if (p.state_ == State::Playing) return;
        // Only a pause taken while playing resumes with its clock kept. A system paused while
        // fading or stopped starts again from zero.
        if (p.state_ == State::Paused && p.pausedFrom_ == State::Playing) {
            p.state_ = State::Playing;
            return;
        }
        p.state_ = State::Playing;
        p.elapsed_ = 0;
        p.emitStart_ = std::max(0.0f, p.startDelay);
        p.emitEnd_ = -1;
        p.clearedAt_ = -1;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& p) {
        if (p.state_ == State::Stopped) return;
        // An end already set is kept. Stopped during the start delay, the window becomes empty:
        // with a delay of 2, Stop at 0.5 sets the end to 2, the count is 0 and the system stops at
        // once.
        if (p.emitEnd_ < 0) p.emitEnd_ = std::max(p.elapsed_, p.emitStart_);
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear || p.particleCount() == 0) {
            p.state_ = State::Stopped;
            p.clearedAt_ = p.elapsed_;
        } else {
            p.state_ = State::Fading;
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        // A second Pause must not store Paused in pausedFrom_, or Play and isEmitting would lose
        // the state to go back to.
        if (p.state_ == State::Paused) return;
        p.pausedFrom_ = p.state_;
        p.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        p.clearedAt_ = p.elapsed_;
        if (p.state_ == State::Fading) p.state_ = State::Stopped;
    });
}

bool ParticleSystem::isEmitting() const {
    State s = state_ == State::Paused ? pausedFrom_ : state_;
    return s == State::Playing && elapsed_ >= emitStart_ && (emitEnd_ < 0 || elapsed_ < emitEnd_);
}

float ParticleSystem::time() const {
    double t = std::max(0.0, elapsed_ - emitStart_);
    // A duration of 0 takes the other branch, as fmod by zero gives NaN. With duration 5, 12
    // seconds of emission read as 2 when looping and as 5 when not.
    if (loop && duration > 0)
        t = std::fmod(t, static_cast<double>(duration));
    else
        t = std::min(t, static_cast<double>(duration));
    return static_cast<float>(t);
}

int ParticleSystem::particleCount() const {
    if (state_ == State::Stopped) return 0;
    // Alive: emitted within the last lifetime, after the last clear, while emitting.
    double end = emitEnd_ >= 0 ? std::min(elapsed_, emitEnd_) : elapsed_;
    // At rate 10 and lifetime 5, elapsed 12 gives the window 7 to 12 and 50 particles. If emission
    // ended at 12, elapsed 15 leaves 10 to 12 and 20 particles.
    double begin = std::max({emitStart_, elapsed_ - static_cast<double>(startLifetime), clearedAt_});
    if (end <= begin || rateOverTime <= 0) return 0;
    double n = std::floor((end - begin) * rateOverTime);
    // The cap is applied while n is still a double, so a huge product never reaches the cast to
    // int.
    return static_cast<int>(std::min(n, static_cast<double>(std::max(0, maxParticles))));
}

void ParticleSystem::Tick(float dt, float unscaledDt) {
    if (state_ != State::Playing && state_ != State::Fading) return;
    elapsed_ += static_cast<double>(useUnscaledTime ? unscaledDt : dt) * simulationSpeed;
    // A system that does not loop ends its emission after `duration` but plays on while particles live.
    if (!loop && emitEnd_ < 0 && elapsed_ >= emitStart_ + duration) emitEnd_ = emitStart_ + duration;
    if (emitEnd_ >= 0 && particleCount() == 0) {
        // Set before the action runs, so a callback that calls Play starts a new run which nothing
        // here overwrites.
        state_ = State::Stopped;
        switch (stopAction) {
            case ParticleSystemStopAction::None:
                break;
            case ParticleSystemStopAction::Disable:
                sceneObject()->SetActive(false);
                break;
            case ParticleSystemStopAction::Destroy:
                Object::Destroy(sceneObject());
                break;
            case ParticleSystemStopAction::Callback:
                sceneObject()->SendMessage("OnParticleSystemStopped", {}, false);
                break;
        }
    }
}

void ParticleSystem::OnEnable() {
    detail::AnimationSystem::Get().particles.Add(this, tickSlot_);
    // A system disabled while playing is still Playing here, so Play changes nothing and its clock
    // goes on from where it was.
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    if (tickSlot_ >= 0)
        if (auto* system = detail::AnimationSystem::Find()) system->particles.Remove(tickSlot_);
}

std::string ParticleSystem::DebugState() const {
    switch (state_) {
        case State::Playing:
            return "playing";
        case State::Paused:
            return "paused";
        case State::Fading:
            return "fading";
        case State::Stopped:
            return {};
    }
    return {};
}

}  // namespace platform
