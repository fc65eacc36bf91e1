// AudioClip: a sound asset as the headless engine knows it, a name and a length in seconds. No samples
// are kept; sources only follow the clip's time. Clips are shared by the scene data that names them and
// the asset cache that loaded them.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.h"

namespace platform {

class AudioClip : public Object {
  public:
    // A clip of `lengthSeconds` (negative lengths are taken as 0).
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds, int frequency = 44100,
                                             int channels = 2);

    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // The length in samples per channel.
    int samples() const;

    AudioClip(std::string name, float lengthSeconds, int frequency, int channels);

  private:
    float length_;
    int frequency_;
    int channels_;
};

}  // namespace platform
