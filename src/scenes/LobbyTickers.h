// The lobby's jackpot tickers, heartbeat, weekly win rank, red dots, game events and simple store.
#pragma once

namespace platform {
class SceneObject;
}
class LobbyGameEntranceItem;
class MachineEntry;
class JpInfoProxy;
class MeLightProxy;
class MoneyFlow;

namespace scenes {

inline constexpr const char* kLobbyTileJackpot = "Jackpot";
inline constexpr const char* kLobbyTileRankButton = "RankButton";
inline constexpr const char* kGameWinRankLayout = "GameWinRankLayout";
inline constexpr const char* kGameWeeklyRankDownloadCtrl = "GameWeeklyRankDownloadCtrl";
inline constexpr const char* kLobbyUnderControl = "LobbyUnderControl";
inline constexpr int kGameWinRankRowSlots = 10;
inline constexpr const char* kTitleJackpot = "GameJackpot";

// The services of the lobby (under `services`): heartbeat and location, the jackpot poll, provider and
// updater, the red dots and the game events, started once the player has logged in. Gives the red dots.
MeLightProxy* BuildLobbyTickerServices(platform::SceneObject& services);
inline constexpr const char* kLobbyMailButton = "MailButton";
inline constexpr const char* kLobbyRedDot = "RedDot";

// A title's heartbeat and jackpots (under an object of its own) and its game's ticker ("GameJackpot" on
// `canvas`).
void BuildTitleTickers(platform::SceneObject& canvas);

// The mail button's red dot, which its tap clears on the server.
void BuildLobbyRedDots(platform::SceneObject& canvas, MeLightProxy& light);
inline constexpr const char* kSimpleStore = "SimpleStore";
inline constexpr const char* kSimpleStorePremium = "PREMIUM";
// The address of the simple store's pages in its bundle "SimpleStore".
inline constexpr const char* kSimpleStorePages = "SimpleStorePages";
inline constexpr const char* kGameLimitedOverlay = "level_GameLimited";
inline constexpr const char* kGameLimitedStoreButton = "StoreButton";

// The simple store's download gate; its first open loads the store's pages from its bundle under the
// canvas and opens the asked page.
// The success event type of the store's own purchases (premium days): their reward display closes it.
inline constexpr const char* kSimpleStorePurchase = "simpleStore";
void BuildLobbySimpleStore(platform::SceneObject& canvas, platform::SceneObject& services, MoneyFlow* flow);
// The builder of the simple store's pages, named by its bundle.
void RegisterSimpleStorePages();
// A child strip along a tile's bottom, from `bottom` to `top` above the tile's lower edge, leaving
// `rightInset` free on the right.
platform::SceneObject* CreateLobbyTileStrip(platform::SceneObject& tile, const char* name, float bottom, float top,
                                            float rightInset);
// A tile's jackpot ticker ("Jackpot", its game in the player's room) and its rank button.
void BuildLobbyTileTicker(platform::SceneObject& tile, LobbyGameEntranceItem& item);
// The weekly win rank panel's gate, opened by the tiles' rank buttons; the panel (hidden until an answer)
// is built at its first opening.
void BuildGameWinRankLayout(platform::SceneObject& canvas);
// The lower bar's marks of the halls, lit for the player's hall.
void BuildLobbyUnderControl(platform::SceneObject& canvas);
// A game-lock refusal while the game list shows a limited game reaches that game's overlay: its limit
// effect shows and the list is reloaded.
void BindLobbyGameLimit(MachineEntry& entry);

}  // namespace scenes
