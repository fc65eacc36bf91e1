// The lobby's reward-event objects: the daily bonus (its service with its own requester, the machine, the
// prize table and the lobby button with its panel), the game entry of the game-server mini-games, heart
// time and the activity lock list. The panel shows the machine's three reel symbols, the award rows (the
// row of the result lit), the win, and the collect, advertisement and close buttons.
//
//   LobbyCanvas/DailyBonusButton                         opens the panel through its download gate
//                                                        (DailyBonusDownloadCtrl) and asks the entry
//   LobbyCanvas/DailyBonusPanel/Machine/BuyGoldButton    buys the gold mini-game; the purchase's success
//                                                        rolls its result on the machine (its label: the
//                                                        store's price)
//   LobbyCanvas/DailyBonusPanel/Machine/SpinButton       shown once the game server is entered
//   LobbyCanvas/DailyBonusPanel/Machine/Reel{0,1,2}      the stop symbols
//   LobbyCanvas/DailyBonusPanel/Machine/Award{i}/Light   the result's row
//   LobbyCanvas/DailyBonusPanel/Machine/WinText          the total win, shown with the result
//   LobbyCanvas/DailyBonusPanel/Machine/CollectButton    collects; then AdButton or the panel closes
//   LobbyCanvas/DailyBonusPanel/Machine/AdButton         watches a rewarded ad through the ads manager
//                                                        (which the scene must hold); its reward grants
//                                                        the continuation ("/api/miniGame/ad")
#pragma once

#include "platform/core/SceneObject.h"

namespace scenes {

inline constexpr const char* kDailyBonusButton = "DailyBonusButton";
inline constexpr const char* kDailyBonusPanel = "DailyBonusPanel";
inline constexpr int kDailyBonusAwardRows = 5;
// the panel's ground picture: in a festival, "<festival>_DailyBonusGround" of the catalog
inline constexpr const char* kDailyBonusGround = "DailyBonusGround";
inline constexpr const char* kDailyBonusBundle = "dailybonus";
inline constexpr const char* kGoldMiniGameProductId = "minigame.gold";  // the store's id, without ".a"
inline constexpr const char* kDailyBonusAdKey = "dailyBonusAD";         // the key its ad button names

// Builds the services at the scene root and the button and panel under `canvas`; a purchase pipeline
// (MoneyFlow) built before hands its successes to the gold mini-game.
void BuildLobbyRewardEvents(platform::SceneObject& canvas);
// Binds the push dispatcher of the lobby's services (`lobbyServices`) to the reward events: a heart time's
// start replaces the heart-time list.
void BindLobbyRewardPushes(platform::SceneObject& lobbyServices);

}  // namespace scenes
