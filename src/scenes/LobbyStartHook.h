// Runs a lobby builder's start when the lobby starts: once the scene's starter has the player's profile
// (its _OnStart), or at the scene's start where the scene has no starter. A start that `asks` the server
// waits for a player who has signed in: without an account there is nothing to ask, and a request without
// a session would send the lobby to the error scene.
#pragma once

#include <functional>

#include "platform/core/SceneObject.h"

namespace scenes {

// `owner` (active) holds the listener: the start is dropped with it.
void LobbyStartHook(platform::SceneObject& owner, std::function<void()> start, bool asks = true);

}  // namespace scenes
