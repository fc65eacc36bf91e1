/*
 * Turns play, pause and stop requests into a small state machine (main_, time_, delay_, paused_)
 * plus a list of one-shots. The calls that start, stop or hold sound change these fields first and
 * then run UpdateRegistration, which puts the source on AudioState's active list or takes it off.
 * AudioState::Step calls Advance on listed sources with the frame's real time and drops a source
 * once Advance returns false. Advance also logs the sounds that end by themselves.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/audio/AudioState.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

namespace platform {

namespace {
// Returns a reference, so the empty name is a static that outlives the call.
const std::string& ClipName(const std::shared_ptr<AudioClip>& clip) {
    static const std::string none;
    return clip ? clip->name() : none;
}
}  // namespace

// The active list holds raw pointers, so a source still on it has to leave here, or a later Step
// would use a destroyed object.
AudioSource::~AudioSource() {
    if (activeSlot_ >= 0) {
        if (auto* st = detail::AudioState::Find()) st->Deactivate(this);
    }
}

// ---- settings ----

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves its playback undisturbed.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    main_ = Main::Stopped;
    time_ = 0;
    delay_ = 0;
    UpdateRegistration();
}

void AudioSource::setVolume(float value) {
    // NaN would pass through std::clamp, as its comparisons are false, so non-finite values are
    // caught first.
    volume_ = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

void AudioSource::setPitch(float value) {
    pitch_ = std::isfinite(value) ? std::clamp(value, -3.0f, 3.0f) : 1.0f;
}

void AudioSource::setTime(float seconds) {
    // Without a clip the limit is 0, so the place can only be 0.
    double limit = clip_ ? clip_->length() : 0.0;
    time_ = std::isfinite(seconds) ? std::clamp(static_cast<double>(seconds), 0.0, limit) : 0.0;
}

// ---- playing ----

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string(what) + ": can not play a disabled audio source (" +
                 (sceneObject() ? sceneObject()->path() : std::string()) + ")");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play") || !clip_) return;
    // A stopped source starts where its time was set (0 unless moved); a sounding one starts again.
    if (main_ != Main::Stopped || paused_) time_ = 0;
    main_ = Main::Playing;
    delay_ = 0;
    paused_ = false;
    if (auto* st = detail::AudioState::Find())
        st->Record(AudioAction::Play, sceneObject()->path(), clip_->name(), volume_);
    UpdateRegistration();
}

void AudioSource::PlayDelayed(float delaySeconds) {
    // Written as a negation so that NaN, like a zero or negative delay, starts the clip at once.
    if (!(delaySeconds > 0)) {
        Play();
        return;
    }
    if (!CanPlay("PlayDelayed") || !clip_) return;
    main_ = Main::Delayed;
    time_ = 0;
    delay_ = delaySeconds;
    paused_ = false;
    if (auto* st = detail::AudioState::Find())
        st->Record(AudioAction::PlayDelayed, sceneObject()->path(), clip_->name(), volume_);
    UpdateRegistration();
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    if (!clip) {
        Log::Warning("PlayOneShot was called with a null AudioClip (" + sceneObject()->path() + ")");
        return;
    }
    float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 1.0f;
    // The entry shares ownership of the clip, so the caller may let go of it. On a paused source
    // it waits here until UnPause, since a paused source is not registered.
    oneShots_.push_back({clip, scale, 0});
    if (auto* st = detail::AudioState::Find())
        st->Record(AudioAction::PlayOneShot, sceneObject()->path(), clip->name(), volume_ * scale);
    UpdateRegistration();
}

void AudioSource::Stop() {
    // An idle source returns early, so disabling it adds no Stop entry to the log.
    if (main_ == Main::Stopped && oneShots_.empty() && !paused_) return;
    StopSilently();
    if (auto* st = detail::AudioState::Find())
        st->Record(AudioAction::Stop, sceneObject()->path(), ClipName(clip_), volume_);
}

void AudioSource::StopSilently() {
    main_ = Main::Stopped;
    time_ = 0;
    delay_ = 0;
    paused_ = false;
    oneShots_.clear();
    UpdateRegistration();
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    paused_ = true;
    if (auto* st = detail::AudioState::Find())
        st->Record(AudioAction::Pause, sceneObject()->path(), ClipName(clip_), volume_);
    // Leaving the active list is what holds the place: Advance no longer runs, so time_, delay_
    // and the one-shots stand still.
    UpdateRegistration();
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    if (auto* st = detail::AudioState::Find())
        st->Record(AudioAction::UnPause, sceneObject()->path(), ClipName(clip_), volume_);
    UpdateRegistration();
}

// ---- state ----

bool AudioSource::isPlaying() const {
    return !paused_ && (main_ != Main::Stopped || !oneShots_.empty());
}

float AudioSource::GroupGain() const {
    return output_ ? output_->gain() : 1.0f;
}

float AudioSource::audibleVolume() const {
    if (!isPlaying() || mute_) return 0.0f;
    auto* st = detail::AudioState::Find();
    if (!st) return 0.0f;
    if (st->listenerPause && !ignoreListenerPause_) return 0.0f;
    return volume_ * st->listenerVolume * GroupGain();
}

std::string AudioSource::DebugState() const {
    if (!clip_) return oneShots_.empty() ? std::string() : "one-shots " + std::to_string(oneShots_.size());
    const char* state = paused_                  ? "paused"
                        : main_ == Main::Playing ? "playing"
                        : main_ == Main::Delayed ? "delayed"
                                                 : "stopped";
    char place[48];
    std::snprintf(place, sizeof place, " %.2f/%.2f", time_, static_cast<double>(clip_->length()));
    return "clip " + clip_->name() + " " + state + place + (loop_ ? " loop" : "") + (mute_ ? " muted" : "");
}

// ---- life cycle ----

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::UpdateRegistration() {
    bool wanted = !paused_ && (main_ != Main::Stopped || !oneShots_.empty());
    // The slot tells whether the source is listed, so calling this again without a change does
    // nothing.
    if (wanted == (activeSlot_ >= 0)) return;
    auto* st = detail::AudioState::Find();
    if (!st) return;
    if (wanted)
        st->Activate(this);
    else
        st->Deactivate(this);
}

// Does not touch the active list itself; Step removes the source when this returns false.
bool AudioSource::Advance(double seconds, detail::AudioState& st) {
    // A negative pitch still moves forward, and at pitch 0 the clip stays playing without moving.
    double rate = std::fabs(static_cast<double>(pitch_));
    double step = seconds * rate;
    if (main_ == Main::Delayed) {
        delay_ -= seconds;
        if (delay_ <= 0) {
            main_ = Main::Playing;
            // The part of the frame past the delay goes into the clip: with 0.1 s left, a 0.25 s
            // frame and pitch 2, delay_ becomes -0.15 and time_ 0.3.
            time_ = -delay_ * rate;
            delay_ = 0;
            st.Record(AudioAction::Play, sceneObject()->path(), ClipName(clip_), volume_);
        }
    } else if (main_ == Main::Playing) {
        time_ += step;
    }
    // Tested anew rather than as an else, so that a delayed start which overshoots a short clip
    // ends or wraps in the same frame.
    if (main_ == Main::Playing) {
        double length = clip_ ? clip_->length() : 0.0;
        if (time_ >= length) {
            if (loop_) {
                // The remainder is kept, even over several laps: 2.5 s into a 1 s clip becomes
                // 0.5. A zero length is kept from fmod, which would give NaN.
                time_ = length > 0 ? std::fmod(time_, length) : 0.0;
            } else {
                main_ = Main::Stopped;
                time_ = 0;
                st.Record(AudioAction::End, sceneObject()->path(), ClipName(clip_), volume_);
            }
        }
    }
    for (auto& shot : oneShots_) shot.time += step;
    // A partition keeps the ended one-shots whole behind the running ones, so their clips can
    // still be logged before the erase; std::remove_if could leave moved-from entries there.
    auto ended = std::stable_partition(oneShots_.begin(), oneShots_.end(),
                                       [](const OneShot& s) { return s.time < s.clip->length(); });
    for (auto it = ended; it != oneShots_.end(); ++it)
        st.Record(AudioAction::End, sceneObject()->path(), it->clip->name(), volume_ * it->volumeScale);
    oneShots_.erase(ended, oneShots_.end());
    return main_ != Main::Stopped || !oneShots_.empty();
}

}  // namespace platform
