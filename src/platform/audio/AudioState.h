// Internal to the audio facility: what one engine holds of it (the sounding sources, the listener, the log).
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/audio/AudioLog.h"

namespace platform {
class AudioSource;
}

namespace platform::detail {

struct AudioState {
    AudioState();

    // The state of the current engine; null when no engine runs.
    static AudioState* Find();

    void Record(AudioAction action, std::string source, std::string clip, float value);
    void Activate(AudioSource* s);
    void Deactivate(AudioSource* s);
    // Once per frame: advances every sounding source by the frame's real time.
    void Step(double seconds);

    std::vector<AudioSource*> active;  // sources with something sounding or waiting to
    std::deque<AudioLogEntry> log;
    float listenerVolume = 1.0f;
    bool listenerPause = false;
};

}  // namespace platform::detail
