// AudioSource: plays a clip (and one-shots over it) on a scene object. Nothing is heard; the source keeps
// the state a player would hear (which clip, where in it, how loud, playing or paused) and advances it in
// real time with the frame loop, as sound does in an engine (the game's time scale does not slow it;
// pitch does). A clip that does not loop ends by itself: isPlaying() turns false in the first frame after
// its length has passed.
//
//   AudioSource* s = go->AddComponent<AudioSource>();
//   s->setPlayOnAwake(false);
//   s->setClip(AudioClip::Create("Spin", 1.5f));
//   s->Play();                                  // AudioLog shows Play "Spin"
//   s->PlayOneShot(hit, 0.5f);                  // sounds over it
//   s->Stop();                                  // ends everything on this source, one-shots included
//
// A disabled source (or one on an inactive object) is silent: disabling stops it, and starting it is
// refused with a warning. With playOnAwake (on by default, as in an engine) each enable starts its clip.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Component.h"

namespace platform {

namespace detail {
struct AudioState;
}

class AudioSource : public Component {
  public:
    AudioSource() = default;
    ~AudioSource() override;

    // ---- settings ----
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Changing the clip stops what the source plays of the old one (its one-shots go on).
    void setClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return loop_; }
    void setLoop(bool value) { loop_ = value; }
    float volume() const { return volume_; }
    void setVolume(float value);  // clamped to 0..1
    float pitch() const { return pitch_; }
    void setPitch(float value);  // clamped to -3..3; the time runs at its magnitude
    bool mute() const { return mute_; }
    void setMute(bool value) { mute_ = value; }
    bool playOnAwake() const { return playOnAwake_; }
    void setPlayOnAwake(bool value) { playOnAwake_ = value; }
    bool ignoreListenerPause() const { return ignoreListenerPause_; }
    void setIgnoreListenerPause(bool value) { ignoreListenerPause_ = value; }
    const std::shared_ptr<AudioMixerGroup>& outputAudioMixerGroup() const { return output_; }
    void setOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group) { output_ = std::move(group); }

    // ---- playing ----
    // Starts the clip: from its beginning when it already plays, else from time() (0 unless it was set).
    // Nothing without a clip.
    void Play();
    // Starts the clip after `delaySeconds` of real time; it counts as playing from now.
    void PlayDelayed(float delaySeconds);
    // Plays `clip` once over whatever the source plays, at `volumeScale` times the source's volume.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
    // Ends the clip and every one-shot; the time returns to 0.
    void Stop();
    // Holds the clip and the one-shots where they are; UnPause goes on from there.
    void Pause();
    void UnPause();

    // ---- state ----
    // The clip or a one-shot is sounding (or a delayed start is waiting); false while paused.
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // The place in the clip in seconds; setting it moves there (clamped to the clip).
    float time() const { return static_cast<float>(time_); }
    void setTime(float seconds);
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }
    // What a listener hears of the clip: 0 when nothing plays, muted, paused or the listener is paused;
    // otherwise the volume times the listener's volume times the gain of the output group.
    float audibleVolume() const;

    std::string DebugState() const override;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend struct detail::AudioState;

    enum class Main { Stopped, Delayed, Playing };
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1.0f;
        double time = 0;
    };

    bool CanPlay(const char* what) const;
    void StopSilently();
    void UpdateRegistration();
    // Moves the sounds on by `seconds` of real time; false when nothing is left to advance.
    bool Advance(double seconds, detail::AudioState& st);
    float GroupGain() const;

    std::shared_ptr<AudioClip> clip_;
    std::shared_ptr<AudioMixerGroup> output_;
    std::vector<OneShot> oneShots_;
    double time_ = 0;   // place in the clip
    double delay_ = 0;  // left of a delayed start
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    int32_t activeSlot_ = -1;  // place in the engine's list of sounding sources
    Main main_ = Main::Stopped;
    bool paused_ = false;
    bool loop_ = false;
    bool mute_ = false;
    bool playOnAwake_ = true;
    bool ignoreListenerPause_ = false;
};

}  // namespace platform
