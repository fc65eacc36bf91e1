// VideoPlayer: plays a video clip, or a video at an address, on a scene object. No picture is decoded;
// the player keeps what a viewer would see (prepared, playing, paused, which frame, what time) and
// advances it in real time with the frame loop (scaled by playbackSpeed). Its notifications arrive on the
// main thread in the frame loop's hook phase, one frame after what caused them:
//
//   player->setSource(VideoSource::Url);
//   player->setUrl(path);
//   int id = player->prepareCompleted.Add([](VideoPlayer& p) { p.Play(); });
//   player->Prepare();        // next frame: prepareCompleted (or errorReceived for an unknown address)
//   ...                       // then started; loopPointReached each time the end is reached
//   player->prepareCompleted.Remove(id);
//
// Addresses resolve through VideoLibrary (the videos this build carries, with their lengths); an address
// it does not know fails with errorReceived, as a missing file does on a device.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/video/RenderTexture.h"
#include "platform/video/VideoClip.h"

namespace platform {

namespace detail {
struct VideoState;
}

enum class VideoSource { VideoClip = 0, Url = 1 };
enum class VideoRenderMode {
    CameraFarPlane = 0,
    CameraNearPlane = 1,
    RenderTexture = 2,
    MaterialOverride = 3,
    APIOnly = 4
};

// A list of listeners of one notification; Add returns an id for Remove. Removing during a call is safe.
template <class... Args>
class VideoEvent {
  public:
    int Add(std::function<void(Args...)> listener) {
        listeners_.push_back({next_, std::move(listener)});
        return next_++;
    }
    void Remove(int id) {
        for (auto& l : listeners_)
            if (l.id == id) l.fn = nullptr;
    }
    void RemoveAll() {
        for (auto& l : listeners_) l.fn = nullptr;
    }
    int count() const {
        int n = 0;
        for (auto& l : listeners_) n += l.fn ? 1 : 0;
        return n;
    }
    void Invoke(Args... args) {
        size_t n = listeners_.size();
        for (size_t i = 0; i < n; ++i) {
            if (!listeners_[i].fn) continue;
            auto fn = listeners_[i].fn;
            fn(args...);
        }
        std::erase_if(listeners_, [](const Listener& l) { return !l.fn; });
    }

  private:
    struct Listener {
        int id;
        std::function<void(Args...)> fn;
    };
    std::vector<Listener> listeners_;
    int next_ = 1;
};

class VideoPlayer : public Component {
  public:
    VideoPlayer() = default;
    ~VideoPlayer() override;

    // ---- source ----
    VideoSource source() const { return source_; }
    void setSource(VideoSource value);
    const std::shared_ptr<VideoClip>& clip() const { return clip_; }
    void setClip(std::shared_ptr<VideoClip> clip);
    const std::string& url() const { return url_; }
    void setUrl(std::string url);

    // ---- settings ----
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool value) { playOnAwake_ = value; }
    bool isLooping() const { return looping_; }
    void setIsLooping(bool value) { looping_ = value; }
    float playbackSpeed() const { return speed_; }
    void setPlaybackSpeed(float value);  // 0..10
    VideoRenderMode renderMode() const { return renderMode_; }
    void setRenderMode(VideoRenderMode mode) { renderMode_ = mode; }
    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    void setTargetTexture(std::shared_ptr<RenderTexture> texture) { target_ = std::move(texture); }

    // ---- control ----
    // Opens the source; prepareCompleted (or errorReceived) follows in the next frame.
    void Prepare();
    // Plays from where it stands (prepares first when needed); started follows.
    void Play();
    void Pause();
    // Stops and closes the source: time back to 0, no longer prepared.
    void Stop();

    // ---- state ----
    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    // Seconds into the video; setting it seeks (seekCompleted follows).
    double time() const { return time_; }
    void setTime(double seconds);
    // The frame shown, -1 before the first; setting it seeks.
    int64_t frame() const;
    void setFrame(int64_t frame);
    // Of the prepared source (0 before).
    double length() const { return prepared_ ? length_ : 0.0; }
    uint64_t frameCount() const;
    float frameRate() const { return prepared_ ? static_cast<float>(frameRate_) : 0.0f; }

    // ---- notifications ----
    VideoEvent<VideoPlayer&> prepareCompleted;
    VideoEvent<VideoPlayer&> started;
    VideoEvent<VideoPlayer&> loopPointReached;
    VideoEvent<VideoPlayer&> seekCompleted;
    VideoEvent<VideoPlayer&, const std::string&> errorReceived;

    std::string DebugState() const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend struct detail::VideoState;

    bool HasSource() const;
    void Close();
    void UpdateRegistration();
    // Once per frame while something is pending or playing.
    void Step(double seconds);

    VideoSource source_ = VideoSource::VideoClip;
    std::shared_ptr<VideoClip> clip_;
    std::string url_;
    std::shared_ptr<RenderTexture> target_;
    VideoRenderMode renderMode_ = VideoRenderMode::RenderTexture;
    float speed_ = 1.0f;
    bool playOnAwake_ = true;
    bool looping_ = false;

    double time_ = 0;
    double length_ = 0;
    double frameRate_ = 0;
    int32_t activeSlot_ = -1;
    bool preparing_ = false;  // a Prepare (or a Play before preparation) waits for the next frame
    bool prepared_ = false;
    bool playRequested_ = false;  // play once prepared
    bool playing_ = false;
    bool paused_ = false;
    bool startPending_ = false;  // started is due
    bool seekPending_ = false;   // seekCompleted is due
};

// The videos this build can open by address (the packaged tutorial videos, for example), per engine.
class VideoLibrary {
  public:
    static void Add(std::string url, double lengthSeconds, double frameRate = 30.0);
    // Opening `url` fails with `message`.
    static void Fail(std::string url, std::string message);
    static void Remove(std::string_view url);
    static void Clear();
};

}  // namespace platform
