// The state services that every scene holds, as one prefab ("StateServices"): the device-wide settings
// with the scene's audio mixer, the player state and the device state, in that order, so that the uid
// prefix is known before the per-player records load. Scene builders instantiate it (or call
// BuildStateServices on an object of their own).
#pragma once

#include <memory>

#include "platform/core/Prefab.h"
#include "platform/core/SceneObject.h"

namespace scenes {

inline constexpr const char* kStateServices = "StateServices";

// Adds the services to `root`.
void BuildStateServices(platform::SceneObject& root);
// Registers the prefab under kStateServices (again, if it was registered before) and returns it.
std::shared_ptr<const platform::Prefab> RegisterStateServices();

}  // namespace scenes
