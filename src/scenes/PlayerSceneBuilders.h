// What the scenes after start-up that show the player's balance and move between machines share: the
// scene's starter asking for the player's profile (through a requester of the device state's own), a
// balance text bound to the player's chip and gold events, a level text bound to the level's, and the machine entry whose entering events
// move the player into the title's main scene.
#pragma once

#include <string_view>

namespace platform {
class Scene;
class SceneObject;
class Text;
}  // namespace platform
class GameStarter;
class MachineEntry;
class PlayerProxy;

namespace scenes {

inline constexpr const char* kBalanceText = "BalanceText";
inline constexpr const char* kLevelText = "LevelText";
inline constexpr const char* kMachineEntry = "MachineEntry";
inline constexpr const char* kGameStarter = "GameStarter";
inline constexpr const char* kSceneWatch = "SceneWatch";

// The scene's watch services beside its starter, on "SceneWatch": the idle watch (the notice after 600 s
// without a counted answer, the kick to the error scene after 900 s), the scene-start wait with its
// barrier (the profile of the start and what features register) and the screen-orientation service that
// the starter asks for the scene's orientation.
void BuildSceneWatch(platform::SceneObject& requesterObject);

// An online "GameStarter": the scene starts once the player's profile has arrived, through the requester
// "SystemRpcRequester" that the device state's requests go through (at once for a player who has not
// logged in); the player's state is announced at creation and again at the start. The scene's watch
// services (BuildSceneWatch) come with it.
GameStarter* BuildPlayerSceneStart();
// The player state of the scene being built (in its state services); null when it has none.
PlayerProxy* ScenePlayer(platform::Scene& scene);
// A text under `parent` that shows the player's credit (gold and chip) whenever either changes.
platform::Text* BuildBalanceText(platform::SceneObject& parent, PlayerProxy* player);
// A text under `parent` that shows the player's level ("Lv 12") whenever it changes.
platform::Text* BuildLevelText(platform::SceneObject& parent, PlayerProxy* player);
// The machine entry on its own requester, with the game table; its entering events (from this scene
// and from inside a game) go to the named scene through the scene navigation, the boot scene's only
// when `bootEntryChangesScene` (the boot scene goes on with the game entry instead).
MachineEntry* BuildMachineEntry(bool bootEntryChangesScene = true);

}  // namespace scenes
