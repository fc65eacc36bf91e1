/*
 * Runs each player as a small state machine stepped once per frame. The control methods set flags
 * and call UpdateRegistration, which keeps the player in the engine's active list only while
 * something is pending or playing. A frame hook walks that list and calls Step, which sends the
 * due notifications, moves the time and opens sources. The player's slot number and its place in
 * the list must always agree. The videos known by address are held in the same per-engine state.
 */
#include "platform/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/video/VideoState.h"

namespace platform {

VideoPlayer::~VideoPlayer() {
    // A player still listed has to leave here, because Deactivate writes through the entries that
    // remain.
    if (activeSlot_ >= 0) {
        if (auto* st = detail::VideoState::Find()) st->Deactivate(this);
    }
}

// ---- source ----

void VideoPlayer::setSource(VideoSource value) {
    if (value == source_) return;
    source_ = value;
    Close();
}

void VideoPlayer::setClip(std::shared_ptr<VideoClip> clip) {
    if (clip == clip_) return;
    clip_ = std::move(clip);
    // Changing the source that is not in use leaves the current playback alone; setUrl does the
    // same.
    if (source_ == VideoSource::VideoClip) Close();
}

void VideoPlayer::setUrl(std::string url) {
    if (url == url_) return;
    url_ = std::move(url);
    if (source_ == VideoSource::Url) Close();
}

void VideoPlayer::setPlaybackSpeed(float value) {
    // The finite check comes first because clamping does not remove a NaN. At speed 0 the player
    // counts as playing but its time stands still.
    speed_ = std::isfinite(value) ? std::clamp(value, 0.0f, 10.0f) : 1.0f;
}

bool VideoPlayer::HasSource() const {
    return source_ == VideoSource::VideoClip ? clip_ != nullptr : !url_.empty();
}

// ---- control ----

void VideoPlayer::Prepare() {
    if (!isActiveAndEnabled()) {
        Log::Warning("VideoPlayer cannot prepare while disabled (" + sceneObject()->path() + ")");
        return;
    }
    if (prepared_ || preparing_) return;
    // Only a mark: the source is opened in Step, so listeners can still be added after this call.
    preparing_ = true;
    UpdateRegistration();
}

void VideoPlayer::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("VideoPlayer cannot play while disabled (" + sceneObject()->path() + ")");
        return;
    }
    if (!prepared_) {
        // Remembered even if a preparation is already under way; Step calls Play again once it
        // succeeds.
        playRequested_ = true;
        Prepare();
        return;
    }
    if (playing_) return;
    // A video that ran out stands at its length, so playing it again begins from 0.
    if (time_ >= length_) time_ = 0;
    playing_ = true;
    paused_ = false;
    startPending_ = true;
    UpdateRegistration();
}

void VideoPlayer::Pause() {
    // Withdraws a Play that waits for preparation; the preparation itself goes on.
    playRequested_ = false;
    if (!prepared_ || paused_) return;
    playing_ = false;
    paused_ = true;
    UpdateRegistration();
}

void VideoPlayer::Stop() {
    Close();
}

// Resets all progress but keeps the clip, address, settings and listeners. Registration is updated
// last because it reads the flags cleared here.
void VideoPlayer::Close() {
    preparing_ = prepared_ = playRequested_ = playing_ = paused_ = false;
    startPending_ = seekPending_ = false;
    time_ = 0;
    length_ = 0;
    frameRate_ = 0;
    UpdateRegistration();
}

// ---- state ----

void VideoPlayer::setTime(double seconds) {
    if (!std::isfinite(seconds)) return;
    if (!prepared_) {
        // The length is not known yet, so this is kept as the starting position, cut to the length
        // on preparation, and no seekCompleted follows.
        time_ = std::max(seconds, 0.0);
        return;
    }
    time_ = std::clamp(seconds, 0.0, length_);
    seekPending_ = true;
    UpdateRegistration();
}

int64_t VideoPlayer::frame() const {
    if (!prepared_) return -1;
    uint64_t count = frameCount();
    if (count == 0) return 0;
    // A time set from a frame number can come back a hair below the whole number, and floor would
    // then give the frame before; the small addition prevents that. At the very end, 2 s at 30
    // gives 60, which is cut to the last frame, 59.
    auto f = static_cast<int64_t>(std::floor(time_ * frameRate_ + 1e-9));
    return std::min<int64_t>(f, static_cast<int64_t>(count) - 1);
}

void VideoPlayer::setFrame(int64_t frame) {
    if (!prepared_ || frameRate_ <= 0) return;
    setTime(static_cast<double>(std::max<int64_t>(frame, 0)) / frameRate_);
}

uint64_t VideoPlayer::frameCount() const {
    return prepared_ ? static_cast<uint64_t>(std::llround(length_ * frameRate_)) : 0;
}

std::string VideoPlayer::DebugState() const {
    std::string what = source_ == VideoSource::VideoClip ? (clip_ ? clip_->name() : std::string("no clip")) : url_;
    // The order matters: prepared_ stays true while playing or paused, so it is tested after them.
    const char* state = playing_     ? "playing"
                        : paused_    ? "paused"
                        : prepared_  ? "prepared"
                        : preparing_ ? "preparing"
                                     : "stopped";
    char place[48];
    std::snprintf(place, sizeof place, " %.2f/%.2f", time_, length());
    return "video " + what + " " + state + place;
}

// ---- life cycle ----

void VideoPlayer::OnEnable() {
    // Without a source nothing is attempted, so no error is reported. OnDisable closes the player,
    // so enabling it again prepares anew.
    if (playOnAwake_ && HasSource()) Play();
}

void VideoPlayer::OnDisable() {
    Close();
}

void VideoPlayer::UpdateRegistration() {
    // A player that is paused, or prepared and idle, needs no steps once its notifications are
    // sent.
    bool wanted = preparing_ || playing_ || startPending_ || seekPending_;
    if (wanted == (activeSlot_ >= 0)) return;
    auto* st = detail::VideoState::Find();
    if (!st) return;
    if (wanted)
        st->Activate(this);
    else
        st->Deactivate(this);
}

// The order sets the timing: preparation comes last, so a Play it triggers has its started sent in
// the next frame, and the time first moves in the frame after that.
void VideoPlayer::Step(double seconds) {
    Ref<VideoPlayer> self(this);
    // A listener may stop, restart or destroy the player: each notification is followed by a check.
    // The frame that shows the start or a seek's target holds the time there.
    bool held = false;
    if (startPending_) {
        // Cleared before the listeners run, so that a Play made by one of them can set it again.
        startPending_ = false;
        held = true;
        if (renderMode_ == VideoRenderMode::RenderTexture && target_ && !target_->IsCreated()) target_->Create();
        started.Invoke(*this);
        if (!self) return;
    }
    if (seekPending_) {
        seekPending_ = false;
        held = true;
        seekCompleted.Invoke(*this);
        if (!self) return;
    }
    if (playing_ && !held) {
        time_ += seconds * speed_;
        if (time_ >= length_) {
            if (looping_ && length_ > 0) {
                // A 10 s loop at 9.9 that moves 0.3 goes to 10.2 and wraps to 0.2; fmod also copes
                // with a step longer than the whole video.
                time_ = std::fmod(time_, length_);
            } else {
                time_ = length_;
                // Set before the notification, so a listener that calls Play here restarts the
                // video from 0.
                playing_ = false;
            }
            loopPointReached.Invoke(*this);
            if (!self) return;
        }
    }
    if (preparing_) {
        preparing_ = false;
        std::string error;
        if (source_ == VideoSource::VideoClip) {
            if (clip_) {
                length_ = clip_->length();
                frameRate_ = clip_->frameRate();
            } else {
                error = "VideoPlayer has no clip to play";
            }
        } else {
            const detail::VideoState::Entry* known = nullptr;
            if (auto* st = detail::VideoState::Find()) {
                auto it = st->library.find(url_);
                if (it != st->library.end()) known = &it->second;
            }
            if (!known) {
                error = "Cannot read file " + url_;
            } else if (!known->error.empty()) {
                // Copied out of the library, as listeners may change the entry while the message
                // is in use.
                error = known->error;
            } else {
                length_ = known->length;
                frameRate_ = known->frameRate;
            }
        }
        if (!error.empty()) {
            playRequested_ = false;
            Log::Warning("VideoPlayer " + sceneObject()->path() + ": " + error);
            errorReceived.Invoke(*this, error);
            if (!self) return;
        } else {
            prepared_ = true;
            time_ = std::clamp(time_, 0.0, length_);
            prepareCompleted.Invoke(*this);
            if (!self) return;
            // Checked again because a listener of prepareCompleted may have stopped the player or
            // started it already.
            if (playRequested_ && prepared_ && !playing_) {
                playRequested_ = false;
                Play();
            }
        }
    }
}

// ---- library of addresses ----

void VideoLibrary::Add(std::string url, double lengthSeconds, double frameRate) {
    if (auto* st = detail::VideoState::Find()) {
        // Replaces any earlier entry, including one made by Fail. Players already prepared keep
        // the length and rate they copied.
        st->library[std::move(url)] = {std::max(lengthSeconds, 0.0), frameRate > 0 ? frameRate : 30.0, {}};
    }
}

void VideoLibrary::Fail(std::string url, std::string message) {
    // Step treats an entry with a non-empty message as a failure and reports that text.
    if (auto* st = detail::VideoState::Find()) st->library[std::move(url)] = {0, 30, std::move(message)};
}

void VideoLibrary::Remove(std::string_view url) {
    if (auto* st = detail::VideoState::Find()) {
        auto it = st->library.find(url);
        if (it != st->library.end()) st->library.erase(it);
    }
}

void VideoLibrary::Clear() {
    if (auto* st = detail::VideoState::Find()) st->library.clear();
}

// ---- engine state ----

namespace detail {

VideoState::VideoState() {
    if (Engine* engine = Engine::Current()) {
        // Unscaled time keeps videos at real speed whatever the time scale. The hook holds this
        // object's address, so the object must stay in place while the hook can run.
        engine->AddFrameHook([this] { Step(Time::unscaledDeltaTime()); });
    }
}

VideoState* VideoState::Find() {
    Engine* engine = Engine::Current();
    return engine ? &engine->Extension<VideoState>() : nullptr;
}

void VideoState::Activate(VideoPlayer* p) {
    if (p->activeSlot_ >= 0) return;
    p->activeSlot_ = static_cast<int32_t>(active.size());
    active.push_back(p);
}

void VideoState::Deactivate(VideoPlayer* p) {
    if (p->activeSlot_ < 0) return;
    size_t i = static_cast<size_t>(p->activeSlot_);
    // The last entry fills the gap, so removal needs no shifting: taking A out of A, B, C leaves
    // C, B, with C's slot now 0. The order of players is therefore not kept.
    active[i] = active.back();
    active[i]->activeSlot_ = static_cast<int32_t>(i);
    active.pop_back();
    // Must come last: if p is itself the last entry, the lines above have just written its old
    // slot back.
    p->activeSlot_ = -1;
}

void VideoState::Step(double seconds) {
    if (active.empty()) return;
    // Listeners may start, stop or destroy players while the step runs: walk the list as it stood.
    walking.assign(active.begin(), active.end());
    for (auto& ref : walking) {
        VideoPlayer* p = ref.get();
        // Skips players destroyed or taken off the list by a listener earlier in this walk; those
        // added during it wait for the next frame.
        if (!p || p->activeSlot_ < 0) continue;
        p->Step(seconds);
        // Step clears flags without touching the list, so a player with nothing left to do leaves
        // it here.
        if ((p = ref.get())) p->UpdateRegistration();
    }
    walking.clear();
}

}  // namespace detail

}  // namespace platform
