// The services that every lobby holds beside its scene-change kit: the realtime-database connection and the
// push dispatcher it hands the root to, cloud messages, reminders, the social account, the free-spin box,
// the mail box and the purchase success step, wired to each other as the lobby's scene data.
#pragma once

namespace platform {
class SceneObject;
}

namespace scenes {

inline constexpr const char* kLobbyServices = "LobbyServices";

// Builds them under `root`; the database-ready event is raised when the scene starts.
void BuildLobbyServices(platform::SceneObject& root);

}  // namespace scenes
