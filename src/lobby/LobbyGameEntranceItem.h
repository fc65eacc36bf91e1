// The lobby's game tiles: one game row of the lobby list (GameValueData), what a tile is given
// (LobbyGameEntranceItemData), the ordinary tile (LobbyGameEntranceItem), the large hot tile
// (LobbyHotPanel) and the overlay of a level-locked game (GameLimitedObjectControl).
//
// A tap on a tile runs "/game/<game id>" through the router (CallerProxy), whose game table chooses
// between the slot, betting and fish entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/assets/GamePlatformParameter.h"
#include "foundation/assets/LobbyPlatformParameter.h"
#include "platform/core/Component.h"
#include "platform/data/Json.h"

enum class LobbyGameStatus : int32_t { CommingSoon = 2, Online = 4, Offline = 8 };

// One game row of the lobby list, in the answer's terms.
struct GameValueData {
    std::vector<int32_t> roomWhitelist;
    std::string type;
    std::string frontType;
    std::string gameId;
    std::string status;
    bool isHot = false;
    bool isNew = false;
    bool isPremium = false;
    bool isCompetition = false;
    std::string content;
    bool isLimited = false;
    bool isEligible = false;
    std::string bundle;
    std::string topPlayer;
    int64_t topScore = 0;
    platform::Json mechInfo;  // null when the row has none
    bool topFlag = false;
};

struct LobbyGameEntranceItemData {
    LobbyGameStatus status = LobbyGameStatus::Offline;
    GameValueData data;
};

// The overlay of a level-locked game on its tile.
class GameLimitedObjectControl : public platform::Component {
  public:
    std::string gameId;
    // Shows (or hides) the unlock effect; an empty id stands for the overlay's own game.
    void ShowGameLimitEffect(const std::string& id, bool show);
    bool effectShown = false;
};

class LobbyGameEntranceItem : public platform::Component {
  public:
    GamePlatformParameterInformation _gamePlatform;
    LobbyPlatformParameterInformation _lobbyPlatform;
    LobbyGameEntranceItemData _data;
    bool _visible = true;

    const std::string& GameId() const { return _data.data.gameId; }
    void SetParameters(const GamePlatformParameterInformation& game, const LobbyPlatformParameterInformation& lobby) {
        _gamePlatform = game;
        _lobbyPlatform = lobby;
    }
    // Fills the tile and makes it tappable when its game is online.
    void StartSetValue(const LobbyGameEntranceItemData& data);
    // The tap: an online game is entered through the router.
    void OnClick();
    void ChangeVisable(bool visible);
    // Heart-time and machine-group activity marks: the tile shows none yet.
    void CloseHeartTime() { _heartTimeRemaining = -1; }
    void ShowHeartTime(int32_t remaining) { _heartTimeRemaining = remaining; }
    int32_t HeartTimeRemaining() const { return _heartTimeRemaining; }
    void SetMechStart(const std::string& type, int32_t remaining) {
        _mechType = type;
        _mechRemaining = remaining;
    }
    void SpecificControl() {}
    void DestroyMechObject() { _mechType.clear(); }
    void DestroyLimitedObject() {}

  private:
    int32_t _heartTimeRemaining = -1;
    std::string _mechType;
    int32_t _mechRemaining = 0;
};

// The large tile of the first hot game.
class LobbyHotPanel : public platform::Component {
  public:
    GamePlatformParameterInformation _gamePlatform;
    LobbyPlatformParameterInformation _lobbyPlatform;
    LobbyGameEntranceItemData _data;
    void SetParameters(const GamePlatformParameterInformation& game, const LobbyPlatformParameterInformation& lobby,
                       const LobbyGameEntranceItemData& data) {
        _gamePlatform = game;
        _lobbyPlatform = lobby;
        _data = data;
    }
    // Shows the banner of its game; a tap enters it as the ordinary tile does.
    void SetLobbyBigBanner();
    void OnClick();
};
