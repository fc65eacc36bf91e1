// The objects every scene after start-up carries for its texts and its changes of scene: the text front
// with its editor tables, the loading control and its screens, the loading picture and notice, and the
// navigation object ("ShortCuter" with SceneLoad and its requester for the error hand-off), wired as the
// scene data wires them. Names of the objects are what the code and the dumps look for.
#pragma once

namespace platform {
class Scene;
class SceneObject;
}  // namespace platform

namespace scenes {

inline constexpr const char* kLoadingPanelNormal = "NormalLoading";
inline constexpr const char* kLoadingPanelGame = "GameLoading";
inline constexpr const char* kLoadingNotice = "LoadingNotice";
// The kit's canvas of dialogs and loading screens sorts above the scenes' canvases (sorting order 0).
inline constexpr int kLoadingCanvasSortingOrder = 100;
// The lobby's canvas and its button of the sample title, which enters machine 1 of room 0 of that game.
inline constexpr const char* kLobbyCanvas = "LobbyCanvas";
inline constexpr const char* kLobbyGameButton = "GameButton";
inline constexpr const char* kLobbySampleGameId = "9001";

// Builds the kit under a new canvas "LoadingCanvas" of the scene being built.
void BuildSceneChangeKit(platform::Scene& scene);
// Registers "Boot" (the start-up scene) and "Lobby" (loaded by the address "lobby").
void RegisterStartScenes();

}  // namespace scenes
