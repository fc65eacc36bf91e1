// LobbyMiddleLayout: the lobby's game list. It turns the "slot" tab's answer into game rows, drops the
// competition games closed in the player's room, builds the hot tile and one tile per game in the answer's
// order (the list is never sorted), names the next level-locked game for preloading and filters the tiles
// by front type. LobbyTabAPIRequest fetches the lobby tabs and hands each answer to what the scene bound.
//
//   request->GetTabRequestClick("slot");   // GET /api/lobby/slot/v1?room=<bet level>
//   // the "slot" entry's OnPassDataEvent is bound to LobbyMiddleLayout::SetRpcRequester
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/assets/GamePlatformParameter.h"
#include "foundation/assets/LobbyPlatformParameter.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "lobby/LobbyGameEntranceItem.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Json.h"

class RpcRequester;
struct HeartTimeMain;
namespace platform {
class RectTransform;
}

enum class eLobbyTab : int32_t { eSlot = 0, eEvent = 1, eMission = 2, eProperty = 3, eNone = 4 };

class LobbyTabAPIRequest : public MonoSingleton<LobbyTabAPIRequest> {
  public:
    struct RpcRequestPool {
        std::string key;
        platform::Ref<RpcRequester> _RpcRequester;
    };
    struct LobbyTapStatusEvent {
        eLobbyTab State = eLobbyTab::eNone;
        DictionaryEvent OnPassDataEvent;
    };

    std::vector<RpcRequestPool> _RpcRequesters;
    std::vector<LobbyTapStatusEvent> _OnStateEvents;  // one entry per tab
    Event<> _StartCallApi;
    Event<> _EndCallApi;
    std::string TabRequested;
    // The tab requested when the scene starts ("" for none); a scene opened without a signed-in player
    // asks nothing.
    std::string _StartTab;

    void Start() override;

    eLobbyTab LobbyTab() const {
        return _current < _OnStateEvents.size() ? _OnStateEvents[_current].State : eLobbyTab::eNone;
    }
    void LobbyTab(eLobbyTab tab);
    void CheckOpenEventPage();
    void GetTabRequestClick(const std::string& tab) {
        TabRequested = tab;
        StartCallApi();
    }
    void StartCallApi();
    void SetCurrentTab(const std::string& tab) { TabRequested = tab; }
    void ChengeRoomEvent(const platform::Json& answer);

  private:
    void PassData(const platform::Json& answer);
    size_t _current = SIZE_MAX;  // the entry of the tab shown now
};

class LobbyMiddleLayout : public MonoSingleton<LobbyMiddleLayout> {
  public:
    enum class FrontType : int32_t { ALLGAME = 0, SLOTGAME = 1, BETTINGGAME = 2 };

    // ---- scene data ----
    platform::Ref<RpcRequester> _RpcRequester;
    platform::Ref<platform::RectTransform> rctLayout;  // the list's layout; its width is used for centring
    std::shared_ptr<const GamePlatformParameter> _GamePlatformParameter;
    std::shared_ptr<const LobbyPlatformParameter> _LobbyPlatformParameter;
    platform::Ref<platform::SceneObject> GameEntranceRoot;  // parent of the tiles and of the hot tile
    // Template names in the scene pool (GameObjectPool). The tiles taken from it are named after their
    // game id, the hot tile after its template, so that each is found under GameEntranceRoot by that name.
    std::string GameEntranceObject = "GameEntranceObject";                  // the ordinary tile's template
    std::string TutorialGameEntranceObject = "TutorialGameEntranceObject";  // the tutorial game's template
    std::string HotGameObject = "Pnl_HotGame";                              // the hot tile's template
    std::string TutorialGameId = "1006";
    platform::Ref<platform::RectTransform> _centerTransform;  // the tile to scroll to (may be empty)
    float _setCenterDelay = 0.2f;                             // seconds before centring
    float _offsetTransformSize = 0;                           // share of the centre tile's width added to its position
    Event<> _StartCallGameList, _EndCallGameList;
    StringEvent _GoToGameMachine;
    Event<> _OpenChangeHallTypePanel;
    IntEvent _ChangeHallType;
    StringEvent _LobbyEventPic;
    Event<> _OpenLobbyEventPanel;
    Event<> _GoLuckyWheelScene;
    BoolEvent _OnOpenSlotLayOutEvent;
    Event<> _OnWelcomeEvent;
    Event<> _OnReloadGameListEvent;
    StringEvent _PreloadUnlockGameIdEvent;

    // ---- state ----
    platform::Ref<platform::SceneObject> _hotGameObject;
    std::vector<platform::Ref<LobbyGameEntranceItem>> _gameEntranceItemList;
    std::vector<GameValueData> listSingleSlotData;
    FrontType _CurrentFrontType = FrontType::ALLGAME;
    // The game-limit marker whose game the player is entering, or none.
    platform::Ref<platform::SceneObject> _currentGameLimitedObjectControl;

    platform::SceneObject* CurrentGameLimitedObjectControl() const { return _currentGameLimitedObjectControl.get(); }
    void CurrentGameLimitedObjectControl(platform::SceneObject* marker) {
        _currentGameLimitedObjectControl = platform::Ref<platform::SceneObject>(marker);
    }

    // ---- operations ----
    // Rebuilds the list from a decoded "slot" tab answer.
    void SetRpcRequester(const platform::Json& answer);
    void ChooseFrontType(const std::string& type);
    // Closes every tile's heart-time panel, then opens it on the first tile of each entry's game while the
    // player's room is the entry's, with the entry's seconds left.
    void SetHeartTime(const HeartTimeMain& data);
    // For each listed game, its first tile's activity marks of that type show with the seconds left.
    void SetMechInfoTime(const std::vector<std::string>& gameList, const std::string& type, int32_t remaining);
    void SpecificGameControl(const std::string& gameId);
    void ShowGameLimitEffectGroupTrue();
    void ShowGameLimitEffectGroupFalse(const std::string& gameId);
    void WelcomeGoToGame() { _OnWelcomeEvent.Invoke(); }
    void ReloadGameList() { _OnReloadGameListEvent.Invoke(); }
    void GoToGameMachine(const std::string& scene) { _GoToGameMachine.Invoke(scene); }
    void OpenLobbyEventPanel() { _OpenLobbyEventPanel.Invoke(); }
    void OpenChangeHallTypePanel() { _OpenChangeHallTypePanel.Invoke(); }
    void GoLuckyWheelScene() { _GoLuckyWheelScene.Invoke(); }
    void ShowLayOut(bool show) { _OnOpenSlotLayOutEvent.Invoke(show); }
    // Cleans every tile under GameEntranceRoot and hands it and the hot tile back to the scene pool.
    void DestroyGameEntranceRootObject();
    // Scrolls the list to the centre tile after the delay (nothing without a centre tile).
    void SetLayoutCenter();
    // The horizontal normalized position that centres the tile; none for a layout without width.
    static std::optional<float> CenterPosition(float tileX, float tileWidth, float offset, float layoutWidth);
    void GameEntranceRootUpdate();  // rebuilds the layout of GameEntranceRoot at once
    void ResetLayout();             // rebuilds the layout of rctLayout at once

    // ---- pieces of the rebuild, open to tests ----
    // The row of an answer element; nothing when it is dropped (a competition closed in `room`, or an
    // element that is no object).
    static std::optional<GameValueData> ReadGameRow(const platform::Json& row, int32_t room);
    // The tile state of a row's status; nothing for an unknown status.
    static std::optional<LobbyGameStatus> StatusOf(const std::string& status);
    // The game of the lowest locked level above `playerLevel`, or "" for none.
    static std::string NextLockedGame(const std::vector<GameValueData>& rows, int32_t playerLevel);

  private:
    platform::Routine CenterAfterDelay();
    platform::Coroutine _centering;
    // A tile of the template from the scene pool under GameEntranceRoot, named `name`; null without pool,
    // root or template.
    platform::SceneObject* TakeTile(const std::string& templateName, const std::string& name);
};
