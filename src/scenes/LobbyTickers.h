// The lobby's jackpot tickers, heartbeat, weekly win rank and simple store, and the same tickers and
// heartbeat in the titles' scenes.
#pragma once

namespace platform {
class SceneObject;
}
class LobbyGameEntranceItem;
class MachineEntry;
class JpInfoProxy;

namespace scenes {

inline constexpr const char* kLobbyTileJackpot = "Jackpot";
inline constexpr const char* kLobbyTileRankButton = "RankButton";
inline constexpr const char* kGameWinRankLayout = "GameWinRankLayout";
inline constexpr int kGameWinRankRowSlots = 10;
inline constexpr const char* kTitleJackpot = "GameJackpot";

// The services of the lobby (under `services`): heartbeat and location, the jackpot poll, provider and
// updater, the simple store's entry.
void BuildLobbyTickerServices(platform::SceneObject& services);
inline constexpr const char* kLobbyMailButton = "MailButton";
inline constexpr const char* kLobbyRedDot = "RedDot";

// The red dots: the lobby's flags read at the start (under `services`), the mail button's dot, which its
// tap clears on the server.
void BuildLobbyRedDots(platform::SceneObject& canvas, platform::SceneObject& services);
inline constexpr const char* kSimpleStore = "SimpleStore";
inline constexpr const char* kSimpleStorePremium = "PREMIUM";
inline constexpr const char* kGameLimitedOverlay = "level_GameLimited";
inline constexpr const char* kGameLimitedStoreButton = "StoreButton";

// The simple store's download gate; its first open builds the store's pages under the canvas (the
// content its bundle carries) and opens the asked page.
void BuildLobbySimpleStore(platform::SceneObject& canvas, platform::SceneObject& services);
// A tile's jackpot ticker ("Jackpot", its game in the player's room) and its rank button.
void BuildLobbyTileTicker(platform::SceneObject& tile, LobbyGameEntranceItem& item);
// The weekly win rank panel (hidden until an answer), opened by the tiles' rank buttons.
void BuildGameWinRankLayout(platform::SceneObject& canvas);
// A game-lock refusal while the game list shows a limited game reaches that game's overlay: its limit
// effect shows and the list is reloaded.
void BindLobbyGameLimit(MachineEntry& entry);
// A title's heartbeat and the jackpot of the game the player sits at (under the title's canvas).
JpInfoProxy* BuildTitleTickers(platform::SceneObject& canvas);

}  // namespace scenes
