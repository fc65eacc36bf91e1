// The lobby's game tiles: one game row of the lobby list (GameValueData), what a tile is given
// (LobbyGameEntranceItemData), the ordinary tile (LobbyGameEntranceItem), the large hot tile
// (LobbyHotPanel) and the overlay of a level-locked game (GameLimitedObjectControl).
//
// A tap on a tile runs "/game/<game id>" through the router (CallerProxy), whose game table chooses
// between the slot, betting and fish entries.
//
// Tiles live in the scene pool: the game list takes one per game, fills it with StartSetValue, and before
// handing it back cleans it with DestroyMechObject and DestroyLimitedObject, so that a tile taken again
// for another game shows nothing of the one before. SetMechInfoData (bound in the scene, usually to
// _OnInitialEvent) hands the row's machine-group activity to the marks under the tile.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/assets/GamePlatformParameter.h"
#include "foundation/assets/LobbyPlatformParameter.h"
#include "foundation/core/Events.h"
#include "foundation/effects/AnimatorCtrl.h"
#include "hall/GameWinRankData.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class ActivityDynamicLoadController;
class LobbyHotPanel;
class MechActivityItem;
namespace platform {
class Button;
class Sprite;
}  // namespace platform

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

// One row of a tile's layout table: the arrangement for a game id or a game kind.
struct LobbyGameItemData {
    std::string _type;
    Event<> _layout;
};

struct LobbyGameEntranceItemData {
    LobbyGameStatus status = LobbyGameStatus::Offline;
    GameValueData data;
};

// The overlay of a level-locked game on its tile: its look follows whether the player meets the limit;
// entering from it marks it as the game list's current overlay, so that a refusal reaches it.
class GameLimitedObjectControl : public platform::Component {
  public:
    // ---- fields ----
    Event<> _OnInitEvent;
    Event<> _OnEligibleEvent;
    Event<> _OnNoEligibleEvent;
    StringEvent _OnContentEvent;
    bool IsNeedPlaySuccessAni = true;
    bool IsNeedPlayUnSuccessAni = true;
    AnimatorCtrlInfoEvent _OnAnimatorCtrlInfoEvent;
    ::GameValueData _gameValueData;  // the row it shows
    std::string gameId;              // the row's game
    bool effectShown = false;        // the last limit effect asked for

    const ::GameValueData& GameValueData() const { return _gameValueData; }

    // ---- operations ----
    void Initialize(const ::GameValueData& row);
    // The limit effect of the game (an empty id: the game the player is in); another game's id does nothing.
    void ShowGameLimitEffect(const std::string& id, bool isEligible);
    void OnEntranceGame();
    void EnterSuccess();
    void EnterFailed();
    void OpenSimpleStore(const std::string& type);
};

class LobbyGameEntranceItem : public platform::Component {
  public:
    // ---- fields ----
    GamePlatformParameterInformation _gamePlatform;
    LobbyPlatformParameterInformation _lobbyPlatform;
    LobbyGameEntranceItemData _data;
    bool _visible = true;
    platform::Vector3 OriginScale{0.925f, 0.925f, 0.925f};            // the shown scale of ScaleObject
    platform::Ref<platform::Transform> ScaleObject;                   // the part scaled to show or hide the tile
    Event<> _OnVisableEvent, _OnInVisableEvent;                       // the tile shown, hidden
    Event<> _OnSpecificControl;                                       // the game list's hook for one named game
    platform::Ref<ActivityDynamicLoadController> _BundleController;   // loader of the activity objects
    platform::Ref<platform::SceneObject> _limitedObject;              // the loaded limited overlay, if any
    std::vector<platform::Ref<MechActivityItem>> _MechActivityItems;  // activity marks found under the tile
    Event<> _OnInitialEvent;                             // raised first in StartSetValue, once the tile holds its data
    StringEvent _SetGameID;                              // the game's id
    Event<> _OnMECHINFO;                                 // a machine-group activity runs
    GameWinRankDataEvent _OnGameWinRankDataEvent;        // opens the game's weekly win rank
    StringEvent _OnLimitedObjectEvent;                   // asks the scene to load the overlay bundle of that name
    platform::Ref<platform::Button> _button;             // the tile's enter button
    std::vector<LobbyGameItemData> _LobbyGameItemDatas;  // layout table
    Event<> _NewBanner;
    platform::Ref<LobbyHotPanel> _HotBanner;  // the hot tile this tile feeds when its game is hot
    Event<std::shared_ptr<platform::Sprite>> _SetGameSprite;
    BoolEvent _IsPremium;
    BoolEvent _IsCompetition;
    BoolEvent _OnPremiumMask;
    BoolEvent _OnRoomMask;
    std::vector<BoolEvent> _OnRoomLimit;  // one per room: is that room allowed
    std::vector<Event<>> _OnLimitLayout;  // entry n-1 arranges the lock for n allowed rooms
    Event<> _IsOnline;
    Event<> _IsComingSoon;
    Event<> _IsOffline;
    StringEvent _SetTopPlayer;
    DoubleEvent _SetTopScore;
    BoolEvent _OnTopFlagEvent;
    IntEvent _HeartTime;                                 // heart-time seconds left
    platform::Ref<platform::SceneObject> _HeartTimePnl;  // the heart-time panel

    const std::string& GameId() const { return _data.data.gameId; }
    const std::string& CurrentGameID() const { return _gamePlatform.GameId; }
    const std::string& FrontType() const { return _data.data.frontType; }
    // Premium-only for a player without premium membership: the room's whitelist does not unlock it.
    bool PremiumLocked() const { return _premiumLocked; }
    ActivityDynamicLoadController* BundleController() const { return _BundleController.get(); }
    void SetParameters(const GamePlatformParameterInformation& game, const LobbyPlatformParameterInformation& lobby) {
        _gamePlatform = game;
        _lobbyPlatform = lobby;
    }

    // ---- filling ----
    // Fills the tile: its status, marks and top player, the premium and room locks (a locked tile's button
    // takes no taps), its tickers' room, its layout and the overlay bundle it asks for.
    void StartSetValue(const LobbyGameEntranceItemData& data);
    // The tap: an online game is entered through the router.
    void LoadBundleName();
    // The game list's filter: ScaleObject at OriginScale and _OnVisableEvent, or at 0 and _OnInVisableEvent.
    void ChangeVisable(bool enable);
    // Heart-time count-down: seconds left, or -1 while the panel is closed. Time left raises _HeartTime;
    // none hides the panel.
    void CloseHeartTimePnl();
    void ShowHeartTimePnl(int32_t remaining);
    int32_t HeartTimeRemaining() const { return _heartTimeRemaining; }
    void SpecificControl() { _OnSpecificControl.Invoke(); }
    // The weekly win rank of the tile's game in the player's room.
    void OpenGameRank();

    // ---- machine-group activity ----
    // Collects every activity mark under the tile (inactive ones too), hands each the row's "mechInfo" and
    // raises _OnMECHINFO when the activity has time left.
    void SetMechInfoData();

    // ---- limited overlay ----
    // The overlay bundle was loaded: the tile keeps it and the overlay shows the tile's row.
    void LimitedInit(platform::SceneObject* object);

    // ---- clean-up before the tile goes back to the pool ----
    // Destroys the activity objects loaded under the tile's loader (none without a loader).
    void DestroyMechObject();
    void DestroyLimitedObject();

  private:
    void SetInteractable(bool interactable);
    int32_t _heartTimeRemaining = -1;
    bool _premiumLocked = false;
};

// The large tile of the first hot game.
class LobbyHotPanel : public platform::Component {
  public:
    platform::Vector3 OriginScale{0.925f, 0.925f, 0.925f};
    platform::Ref<platform::Transform> ScaleObject;
    Event<> _OnVisableEvent, _OnInVisableEvent;
    GamePlatformParameterInformation _gamePlatform;
    LobbyPlatformParameterInformation _lobbyPlatform;
    LobbyGameEntranceItemData _data;
    std::vector<LobbyGameItemData> _LobbyGameItemDatas;  // layout table
    Event<> _OnInitialEvent;
    Event<std::shared_ptr<platform::Sprite>> _SetGameSprite;
    StringEvent _SetGameID;  // the game's id
    IntEvent _OnRoomEvent;   // the player's room
    Event<> _IsPremium;
    StringEvent _SetTopPlayer;
    DoubleEvent _SetTopScore;
    BoolEvent _OnTopFlagEvent;
    GameWinRankDataEvent _OnGameWinRankDataEvent;
    StringEvent _OnLimitedObjectEvent;
    platform::Ref<platform::SceneObject> _limitedObject;

    const std::string& CurrentGameID() const { return _lobbyPlatform.GameId; }
    void SetParameters(const GamePlatformParameterInformation& game, const LobbyPlatformParameterInformation& lobby,
                       const LobbyGameEntranceItemData& data) {
        _gamePlatform = game;
        _lobbyPlatform = lobby;
        _data = data;
    }
    // Shows the banner of its game, its top player whatever its status; a tap enters it as the ordinary
    // tile does.
    void SetLobbyBigBanner();
    void LoadBundleName();
    void ChangeVisable(bool enable);
    void OpenGameRank();
    void LimitedInit(platform::SceneObject* object);
    void DestroyLimitedObject();
};
