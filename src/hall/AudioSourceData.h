// AudioSourceData: a group of an activity view's audio sources routed to one group of the app's mixer
// (outputKey). RouteActivityAudio routes every source under a view to the "Sound" group first, then each
// listed source to its entry's group; the team and tier views and panels route theirs so.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace platform {
class AudioSource;
class SceneObject;
}  // namespace platform

struct AudioSourceData {
    std::string outputKey;
    std::vector<platform::Ref<platform::AudioSource>> _AudioSources;
};

void RouteActivityAudio(platform::SceneObject& view, const std::vector<AudioSourceData>& entries);
