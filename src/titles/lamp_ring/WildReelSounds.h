// Sound players of the wild-reel titles that carry no title name; scene data binds their operations:
//   ChangeReelAudio   every clip in order four times over, then the first again
//   PlayEffectAudio   clip `index` (from 1) twice, two seconds of real time apart
//   SpinAudioPlayer   clips 0 and 1 in turn
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class AudioClip;
class AudioSource;
}  // namespace platform

class ChangeReelAudio : public platform::Component {
  public:
    platform::Ref<platform::AudioSource> _audio;
    std::vector<std::shared_ptr<platform::AudioClip>> _audioClip;
    float delay = 0;

    void Play();

  private:
    platform::Routine PlayRoutine();
};

class PlayEffectAudio : public platform::Component {
  public:
    platform::Ref<platform::AudioSource> _audio;
    std::vector<std::shared_ptr<platform::AudioClip>> _audionClip;

    // An index outside 1 .. the clip count plays nothing.
    void PlayAudio(int32_t index);

  private:
    platform::Routine PlayRoutine(std::shared_ptr<platform::AudioClip> clip);
};

class SpinAudioPlayer : public platform::Component {
  public:
    platform::Ref<platform::AudioSource> _audio;
    std::vector<std::shared_ptr<platform::AudioClip>> _audionClip;  // at least 2
    bool audioindex = false;

    void PlaySpinAudio();
};
