/*
 * Builds the group tree and carries named decibel values into it. AddGroup makes the groups,
 * ExposeVolume ties a name to one, and SetFloat and ClearFloat store the value in the parameter,
 * then copy it to the group through Apply, where gain() reads it. The mixer owns its groups, while
 * groups refer to the mixer and their parent weakly, so no ownership cycle forms. A shared_ptr
 * must already own the mixer when AddGroup runs: otherwise weak_from_this() is empty and
 * ExposeVolume refuses the new groups.
 */
#include "platform/audio/AudioMixer.h"

#include <cmath>

#include "platform/audio/AudioState.h"
#include "platform/core/Log.h"

namespace platform {

float DecibelsToGain(float decibels) {
    // Written as a negated comparison so that NaN also gives 0. Above the limit, -20 dB gives
    // 10^(-1) = 0.1.
    if (!(decibels > -80.0f)) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

// ---- groups ----

AudioMixerGroup::AudioMixerGroup(std::string name, std::string path, std::weak_ptr<AudioMixer> mixer,
                                 std::weak_ptr<AudioMixerGroup> parent)
    : Object(std::move(name)), path_(std::move(path)), mixer_(std::move(mixer)), parent_(std::move(parent)) {}

float AudioMixerGroup::gain() const {
    float g = DecibelsToGain(volumeDb_);
    // Linear gains multiply where decibels would add: a group at -20 dB under a parent at -20 dB
    // has a gain of 0.1 * 0.1 = 0.01. The walk ends early at 0, since no further factor can change
    // it.
    for (auto p = parent_.lock(); p && g > 0; p = p->parent_.lock()) g *= DecibelsToGain(p->volumeDb_);
    return g;
}

// ---- mixer ----

AudioMixer::AudioMixer(std::string name) : Object(std::move(name)) {}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    return std::make_shared<AudioMixer>(std::move(name));
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string_view path) {
    std::shared_ptr<AudioMixerGroup> parent;
    std::string sofar;
    size_t start = 0;
    // Each pass handles one name and extends `sofar`, so "Master/Music" looks up "Master", then
    // "Master/Music". The `<=` lets an empty path or a trailing slash produce an empty part, which
    // is reported below.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string_view part =
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty()) {
            Log::Error("AudioMixer " + name() + ": empty group name in '" + std::string(path) + "'");
            return nullptr;
        }
        if (!sofar.empty()) sofar += '/';
        sofar += part;
        std::shared_ptr<AudioMixerGroup> found;
        for (auto& g : groups_)
            if (g->path_ == sofar) found = g;
        if (!found) {
            // Without a parent this is the first name of the path. If groups exist and it was not
            // found, it would become a second root, so it is refused; this keeps groups_.front()
            // the master.
            if (!parent && !groups_.empty()) {
                Log::Error("AudioMixer " + name() + ": '" + std::string(path) + "' is not under the master group " +
                           groups_.front()->path_);
                return nullptr;
            }
            found = std::make_shared<AudioMixerGroup>(std::string(part), sofar, weak_from_this(), parent);
            groups_.push_back(found);
        }
        parent = found;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parent;
}

void AudioMixer::ExposeVolume(std::string parameter, const std::shared_ptr<AudioMixerGroup>& group) {
    if (!group || group->audioMixer().get() != this) {
        Log::Error("AudioMixer " + name() + ": '" + parameter + "' must expose a group of this mixer");
        return;
    }
    // A name already exposed moves to the new group and keeps its value and default; Apply gives
    // the new group that value at once.
    if (Parameter* p = FindParameter(parameter)) {
        p->group = group;
        Apply(*p);
        return;
    }
    // The group's present volume serves as both value and default, so exposing it changes nothing
    // audible.
    parameters_.push_back({std::move(parameter), group, group->volumeDb_, group->volumeDb_});
}

void AudioMixer::ExposeParameter(std::string parameter, float defaultValue) {
    if (Parameter* p = FindParameter(parameter)) {
        p->group.reset();
        p->value = p->defaultValue = defaultValue;
        return;
    }
    parameters_.push_back({std::move(parameter), {}, defaultValue, defaultValue});
}

std::vector<std::shared_ptr<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    std::vector<std::shared_ptr<AudioMixerGroup>> out;
    for (auto& g : groups_)
        if (g->path_.find(subPath) != std::string::npos) out.push_back(g);
    return out;
}

// The pointer leads into parameters_, so it must not be kept across a call that adds a parameter.
AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) {
    for (auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const {
    for (auto& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

void AudioMixer::Apply(Parameter& p) {
    // For a free parameter, lock() gives null and only the stored value changes.
    if (auto g = p.group.lock()) g->volumeDb_ = p.value;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    Parameter* p = FindParameter(name);
    if (!p || !std::isfinite(value)) return false;
    p->value = value;
    Apply(*p);
    // `this->name()` is needed because the argument `name` hides the method; the entry's source is
    // the mixer and its clip is the parameter.
    if (auto* st = detail::AudioState::Find()) st->Record(AudioAction::SetParameter, this->name(), p->name, value);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const Parameter* p = FindParameter(name);
    if (!p) return false;
    value = p->value;
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    Parameter* p = FindParameter(name);
    if (!p) return false;
    p->value = p->defaultValue;
    Apply(*p);
    return true;
}

std::vector<std::string> AudioMixer::exposedParameters() const {
    std::vector<std::string> out;
    for (auto& p : parameters_) out.push_back(p.name);
    return out;
}

}  // namespace platform
