// The heart-time lists and panels: the lobby's panel with one row per running heart time, the machine's
// panel with the heart times of the other machines, one row (the game's picture, its room, the most
// diamonds, the time left and the way to the game), and the editor table of logos and room names.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/rewards/timed/HeartTimeProxy.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class GamePlatformParameter;
class MultiLanguageTextParameter;
namespace platform {
class Sprite;
}

class HeartTimeParameter {
  public:
    struct GameLogo {
        std::string Id;
        std::shared_ptr<platform::Sprite> Logo;
    };
    struct RoomText {
        int32_t room = 0;
        std::string roomtext;
    };

    std::vector<GameLogo> _gameLogo;
    std::vector<RoomText> _roomText;

    std::shared_ptr<platform::Sprite> GetGameIcon(const std::string& gameId) const;
    std::string GetRoomStr(int32_t roomId) const;
};

class HeartTimeGameInfo : public platform::Component {
  public:
    HeartTimeList _data;
    std::shared_ptr<const GamePlatformParameter> _gameParamater;
    std::vector<std::pair<std::string, std::string>> _roomParameter;  // room number → text key
    StringEvent _OnDiamondEvent, _OnRoomEvent, _OnGotoHeartEvent;
    Event<std::shared_ptr<platform::Sprite>> _OnGameIconEvent;
    IntEvent _OnSelectType, _OnProgressBarEvent, _OnTimeEvent;
    HeartTimeListEvent _OnHeartTimeStop;

    void Initialize(const HeartTimeList& htData);
    void GoHeartTimeGame();
    void HeartTimeStop() { _OnHeartTimeStop.Invoke(_data); }
    void Despawn();
    std::string GetGameMultilanguageRoom(int32_t roomId) const;
};

// The lobby's list: one row per heart time.
class HeartTimeGameList : public platform::Component {
  public:
    std::string _prefabName = "HeartTimeGame";
    Event<HeartTimeGameInfo*> _OnRowMade;  // binds each new row in the scene

    void Initialize(const HeartTimeMain& htMain);
    void Despawn();
};

// The machine's list: the heart times of the other machines.
class HeartTimeListInGame : public platform::Component {
  public:
    std::string _prefabName = "HeartTimeGame";
    BoolEvent _OnBetTableEvent, _OnNoGameUIEvent;
    Event<HeartTimeGameInfo*> _OnRowMade;

    void Initialize(const HeartTimeMain& htMain);
    void showBetTable(bool show) { _OnBetTableEvent.Invoke(show); }
    void Despawn();
};

class HeartTimeLobby : public platform::Component {
  public:
    bool _isShow = false;
    BoolEvent _OnShowHeartUIEvent;
    HeartTimeMainEvent _OnInitGameListEvent;
    Event<> _OnCloseEvent, _OnDataIsEmpty, _OnDataNotEmpty;

    void Initialize(const HeartTimeMain& htMain);
    void RecvInitialize(const HeartTimeMain& htMain);
    void Close();
    void CheckIsDataEmpty();
};

class HeartTimeInGame : public platform::Component {
  public:
    bool _isShow = false;
    BoolEvent _OnListUIShowEvent;
    HeartTimeMainEvent _OnHeartTimeListEvent;
    Event<> _OnCloseEvent;

    void InitializeList(const HeartTimeMain& htMain);
    void RecvInitializeList(const HeartTimeMain& htMain);
    void Close();
    void HeartTimeNotice(const HeartTimeMain&) {}
};
