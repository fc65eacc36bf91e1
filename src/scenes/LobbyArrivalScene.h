// What the lobby runs on arrival and what the player reaches from it there: the pop-up chain's rows and
// its pop-up packs, the tutorial offer and its video panel, the hall panel and the room change, the room
// check and the feature intermediaries, the rookie tutorial's manager and mask, the store's pack check,
// the premium badges and the redeem-code panel; and the boot scene's mark that the lobby was entered
// straight from it.
#pragma once

#include <string>

namespace platform {
class SceneObject;
}

class NewbieManager;
class NewbieMaskControl;

namespace scenes {

inline constexpr const char* kLobbyHallButton = "HallButton";
inline constexpr const char* kLobbyHallPanel = "LobbyHallPanel";
inline constexpr const char* kLobbyRedeemButton = "RedeemButton";
inline constexpr const char* kLobbyRedeemPanel = "RedeemPanel";
inline constexpr const char* kLobbyTutorialOffer = "TutorialOffer";
inline constexpr const char* kLobbyTutorialVideoPanel = "TutorialVideoPanel";
inline constexpr const char* kLobbyPremiumBadge = "PremiumBadge";
inline constexpr const char* kLobbyArrivalServices = "LobbyArrival";
inline constexpr const char* kLobbyNewbieCover = "NewbieCover";

// The lobby's part; after the game list, the store, the simple store, the championship view and the
// chain's manager are built.
void BuildLobbyArrival(platform::SceneObject& canvas);
// The boot scene's pack check, which marks a lobby entered from the boot scene.
void BuildBootPackCheck(platform::SceneObject& bootDriver);
// A tutorial mask of `step` on `at`: its hole ("Unmask", a tap on it goes on) and its text bubble
// ("UnmaskText"), both hidden until the step opens.
NewbieMaskControl* BuildNewbieMask(platform::SceneObject& at, const std::string& step);
// The rookie tutorial's manager on `managerObject`, with its step table, its requester, the dark cover,
// the mask and text roots on `canvas` (raised over the screen when a mask opens) and its reward prompts.
NewbieManager* BuildNewbieManager(platform::SceneObject& canvas, platform::SceneObject& managerObject);

}  // namespace scenes
