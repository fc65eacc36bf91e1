// What the headless engine played, for tests and play scripts to read: every start, stop, pause and end of
// a sound, and every change of a mixer parameter, in order, with the frame it happened in. The log of
// the current engine keeps its last AudioLog::kCapacity entries.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AudioAction {
    Play,         // a source started its clip (at once, or when a delayed start came due)
    PlayDelayed,  // a source was asked to start its clip later
    PlayOneShot,  // a clip started as a one-shot over whatever the source plays
    Stop,         // a source stopped (its clip and its one-shots)
    Pause,
    UnPause,
    End,           // a clip that does not loop, or a one-shot, reached its end
    SetParameter,  // an exposed mixer parameter was set
};

struct AudioLogEntry {
    int frame = 0;
    AudioAction action = AudioAction::Play;
    std::string source;  // the source's object path, or the mixer's name
    std::string clip;    // the clip's name (may be empty), or the parameter's name
    float value = 0.0f;  // the source's volume (times the one-shot's scale), or the parameter's decibels
};

class AudioLog {
  public:
    static constexpr size_t kCapacity = 4096;

    static const std::deque<AudioLogEntry>& entries();
    static void Clear();
    // The names of the clips that started (Play and PlayOneShot), in order, optionally of one source path.
    static std::vector<std::string> ClipsStarted(std::string_view sourcePath = {});
    static size_t Count(AudioAction action, std::string_view clipOrParameter = {});
};

}  // namespace platform
