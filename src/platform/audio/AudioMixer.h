// AudioMixer: a tree of groups ("Master", "Master/Music", "Master/Music/Festival") through which audio
// sources are routed, with exposed parameters that scripts set by name in decibels. A parameter exposes
// the volume of one group (or stands alone); a source's audible volume is scaled by the volumes of its
// output group and of every group above it. Mixers are assets: made with Create by scene or asset data,
// shared by the components that hold them.
//
//   auto mixer = AudioMixer::Create("Main");
//   auto music = mixer->AddGroup("Master/Music");
//   mixer->ExposeVolume("MusicVolumn", music);
//   mixer->SetFloat("MusicVolumn", -80.0f);               // music silent
//   source->setOutputAudioMixerGroup(mixer->FindMatchingGroups("Music").front());
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

class AudioMixer;

class AudioMixerGroup : public Object {
  public:
    // Its full path from the master group, "Master/Music".
    const std::string& path() const { return path_; }
    // The mixer it belongs to (null once the mixer is gone).
    std::shared_ptr<AudioMixer> audioMixer() const { return mixer_.lock(); }
    std::shared_ptr<AudioMixerGroup> parent() const { return parent_.lock(); }

    // Its own volume in decibels (0 at start).
    float volumeDecibels() const { return volumeDb_; }
    // The linear gain of this group and the groups above it (0 at -80 dB and below).
    float gain() const;

    AudioMixerGroup(std::string name, std::string path, std::weak_ptr<AudioMixer> mixer,
                    std::weak_ptr<AudioMixerGroup> parent);

  private:
    friend class AudioMixer;
    std::string path_;
    std::weak_ptr<AudioMixer> mixer_;
    std::weak_ptr<AudioMixerGroup> parent_;
    float volumeDb_ = 0.0f;
};

class AudioMixer : public Object, public std::enable_shared_from_this<AudioMixer> {
  public:
    static std::shared_ptr<AudioMixer> Create(std::string name);
    explicit AudioMixer(std::string name);

    // ---- layout (scene or asset data) ----
    // The group at `path` ("Master/Music"), made with the groups above it when missing. The first name of
    // the path is the master group; every path of one mixer starts with it.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string_view path);
    // Exposes the volume of `group` (a group of this mixer) under `parameter`.
    void ExposeVolume(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group);
    // Exposes a parameter that drives no group volume.
    void ExposeParameter(std::string parameter, float defaultValue = 0.0f);

    // ---- groups ----
    std::shared_ptr<AudioMixerGroup> master() const { return groups_.empty() ? nullptr : groups_.front(); }
    // The groups whose path contains `subPath`, in the order they were made ("Music" finds "Master/Music"
    // and "Master/Music/Festival").
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;

    // ---- exposed parameters ----
    // False (and nothing changes) when no parameter of that name is exposed.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;
    // Returns the parameter to its default.
    bool ClearFloat(std::string_view name);
    std::vector<std::string> exposedParameters() const;

  private:
    struct Parameter {
        std::string name;
        std::weak_ptr<AudioMixerGroup> group;  // empty for a free parameter
        float value = 0.0f;
        float defaultValue = 0.0f;
    };
    Parameter* FindParameter(std::string_view name);
    const Parameter* FindParameter(std::string_view name) const;
    void Apply(Parameter& p);

    std::vector<std::shared_ptr<AudioMixerGroup>> groups_;
    std::vector<Parameter> parameters_;
};

// Decibels to a linear gain: 0 dB is 1, -80 dB and below is silence.
float DecibelsToGain(float decibels);

}  // namespace platform
