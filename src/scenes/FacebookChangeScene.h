// The lobby's account-change panel: when the server answers a social log-in with another account, the old
// and the new account side by side, and the player's choice to take the new one.
#pragma once

namespace platform {
class SceneObject;
}

namespace scenes {

inline constexpr const char* kFacebookChangePanel = "FacebookChange";

// Builds it under `canvas`, bound to the social account service that `services` holds.
void BuildLobbyFacebookChange(platform::SceneObject& canvas, platform::SceneObject& services);

}  // namespace scenes
