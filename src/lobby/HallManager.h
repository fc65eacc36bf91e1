// The lobby's halls (rooms 0 to 2, the bet tiers). LobbyHallPanel is the panel on which the player picks
// a hall: it fetches the halls' level limits, bet ranges and events and shows them, and hands the choice to
// HallManager, which sends the change, stores the new hall as the player's bet level and hands the answer
// (the new hall's game list) on to the lobby's game list.
//
//   panel->OpenLobbyHallPanel();              // GET /api/room/list, then the halls are shown
//   panel->ChangeHallType(1);                 // POST /api/room/change/v1 {"room": 1}
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class RpcRequester;
class TextFormator;
namespace platform {
class Animator;
class SceneObject;
}  // namespace platform

class HallManager : public MonoSingleton<HallManager> {
  public:
    static constexpr const char* kChangePath = "/api/room/change/v1";

    platform::Ref<RpcRequester> _RpcRequester;
    DictionaryEvent _OnChangeSuccess;  // the change answer
    Event<> _OnChangeFail;

    // Sends the change to another hall than the bet level's; the answer becomes the bet level.
    void ChangeHallType(int32_t hallType);
};

class LobbyHallPanel : public platform::Component {
  public:
    static constexpr const char* kListPath = "/api/room/list";
    static constexpr int32_t kHallCount = 3;

    // One shown hall, read from the list answer.
    struct HallInfo {
        int32_t lv = 0;   // the level needed
        std::string bet;  // the bet range
        bool hasEvent = false;
        std::string title;
        std::string period;  // "MM/dd HH:mm~MM/dd HH:mm"
    };

    // ---- scene data (arrays: one element per hall) ----
    Event<> _OpenLobbyHallPanel, _CloseLobbyHallPanel;
    std::vector<platform::Ref<platform::SceneObject>> NowHallType;
    int32_t RoomId = 0;  // the hall asked for last
    platform::Ref<platform::Animator> _ChangeHallAnimator;
    std::vector<std::string> _ChangeHallTrigger;
    std::vector<platform::Ref<platform::SceneObject>> _LvLockObject;
    std::vector<platform::Ref<TextFormator>> _LvLockText;
    std::vector<platform::Ref<TextFormator>> _BetRangeText;
    std::vector<platform::Ref<platform::SceneObject>> _EventObject;
    std::vector<platform::Ref<TextFormator>> _EventTitle, _EventTime;
    DictionaryEvent _ChangeGameList;  // the change answer, for the game list
    BoolEvent _OnPremiumLockEvent;
    Event<> _OnChangeTypeSuccess;
    platform::Ref<RpcRequester> _RpcRequester;
    platform::Ref<platform::SceneObject> LoadingWaitPanel;
    bool ChangeGame = false;

    // ---- operations ----
    void OpenLobbyHallPanel();
    void CloseLobbyHallPanel();
    // The player's choice: the current hall only closes the panel.
    void ChangeHallType(int32_t hallType);
    // Bound to the hall change's success.
    void ChangeTypeSuccess(const platform::Json& answer);
    void ShowHallTypePosition(int32_t betLevel);
    void PremiumState(bool isPremium) { _OnPremiumLockEvent.Invoke(!isPremium); }
    // Shows the halls of a list answer (keys "0" to "2").
    void ShowHalls(const platform::Json& answer);
    // A hall of the list answer; a hall that is missing or no object reads as level 0 without event.
    static HallInfo ReadHall(const platform::Json& answer, int32_t hall);
    // Whether a hall of that level is locked for the player.
    static bool LevelLocked(bool premium, int32_t playerLevel, int32_t hallLevel);

  private:
    platform::Routine HallList();
    void StopList();
    platform::Coroutine _Coroutine;
};
