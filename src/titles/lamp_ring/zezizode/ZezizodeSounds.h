// The Zezizode title's sounds and light:
//   Zezizode_BackgroundMusic  the start clip, then the loop clip; EndMusic fades the loop out over a second
//                             and plays the end clip
//   Zezizode_WinAudio         the small or the big hit and win calls, by the win as a multiple of the bet
//                             (a bet of 0 makes a multiple of 0)
//   Zezizode_FireBlinking     the picture's opacity flickers like fire, driven by noise
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"

namespace platform {
class AudioClip;
class AudioSource;
class Image;
}  // namespace platform

namespace SlotModule {

class Zezizode_BackgroundMusic : public platform::Component {
  public:
    platform::Ref<platform::AudioSource> _AudioManager;
    std::shared_ptr<platform::AudioClip> _StartClip, _LoopClip, _EndClip;
    bool isEnding = false;

    void EndMusic() { isEnding = true; }
    void PlayClip(const std::shared_ptr<platform::AudioClip>& clip);

  protected:
    void Start() override;

  private:
    platform::Routine Music();
    platform::Routine End();
};

class Zezizode_WinAudio : public platform::Component {
  public:
    double BetGate = 15;
    std::shared_ptr<platform::AudioClip> SmallHitClip, BigHitClip, SmallWinClip, BigWinClip;
    platform::Ref<platform::AudioSource> HitAudioSource, WinAudioSource;

    void PlayHitAudio(double score);
    void PlayWinAudio(double score);
    void StopHitAudio();
    void StopWinAudio();
    // The win as a multiple of the bet in play; 0 for a bet of 0.
    static double Multiple(double score);
};

class Zezizode_FireBlinking : public platform::Component {
  public:
    platform::Ref<platform::Image> _image;
    float minIntensity = 0.25f;
    float maxIntensity = 0.5f;
    platform::RandomStream& random() { return random_; }

  protected:
    void Start() override;

  private:
    platform::Routine Blink();
    platform::RandomStream random_;
};

}  // namespace SlotModule
