// ContinuousSounds: hands out a fixed sequence of sound clips with set pauses, on game time: it waits
// _startDuration, then for each entry raises _AudioPlaying with its clip (the scene binds it to an audio
// source) and waits the entry's Duration. Every PlaySound starts a sequence of its own beside any that
// run; only the newest is kept, and nothing stops them.
#pragma once

#include <memory>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
class AudioClip;
}

// One clip of the sequence and the pause after it.
struct AudioAndSetting {
    std::shared_ptr<platform::AudioClip> AudioClip;
    float Duration = 0;  // seconds to wait after handing the clip out
};

class ContinuousSounds : public platform::Component {
  public:
    // ---- fields ----
    float _startDuration = 0;  // seconds before the first clip
    std::vector<AudioAndSetting> _audioClips;
    AudioClipEvent _AudioPlaying;

    void PlaySound();

  private:
    platform::Routine PlaySequence();

    platform::Coroutine _soundRoutine;  // the newest sequence; empty when none was started or it ended
};
