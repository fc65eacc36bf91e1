// MachineExit: takes the player out of the machine he sits at. A running machine-group activity first
// asks the player to confirm; then the server is told that the seat is free ("/api/slotMac/exit") and,
// once it has answered, the game's stored state and the player's machine record are cleared and the
// player goes to the target, an event whose listener (a scene load) is scene data. While a scene loads
// the machine cannot be left. A fish game leaves without a request, through _ExitFishMachine.
//
// The game data is cleared only once the server has freed the seat: a refused exit keeps the machine,
// and with it the free games still to play.
//
//   exit->_ExitToLobby → ShortCuter.GoTo("lobby")   // scene data
//   exit->ExitMachineToLobby();                      // the exit button
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class RpcExchange;
class RpcRequester;

class MachineExit : public MonoSingleton<MachineExit> {
  public:
    static constexpr const char* kExitPath = "/api/slotMac/exit";

    // ---- fields ----
    platform::Ref<RpcRequester> _RpcRequester;
    Event<> _ExitEvent;                // an exit starts
    Event<> _ExitToLobby;              // target "Lobby"
    Event<> _ExitToLuckyWheel;         // target "LuckyWheel"
    StringEvent _ExitToTicketGame;     // a ticket game, with its name
    StringEvent _ExitToOtherGame;      // another slot game, with its game id
    StringEvent _ExitToOtherBetGame;   // another bet game, with its game id
    StringEvent _ExitToOtherFishGame;  // another fish game, with its game id
    Event<> _ExitToBoot;               // target "Boot"
    Event<> _ExitKickToBoot;           // target "Kick" and every target not named
    Event<> _OnCleanGameDataEvent;     // the game data was cleared
    Event<> _exitError;                // the exit failed
    IntEvent _ExitToOtherNumber;       // target "ChangeNumber", with the other machine number
    Event<> _ExitFishMachine;          // raised instead of the exit request in a fish game
    bool _IsSlotExit = false;          // an exit is under way
    std::string _exitType;             // the target of the running exit
    std::string exitGoToOtherGameId;   // the other game id
    int32_t _GoToOherNumber = -1;      // the other machine number

    // ---- properties ----
    bool IsSlotExit() const { return _IsSlotExit; }
    const std::string& exitType() const { return _exitType; }
    void exitType(std::string v) { _exitType = std::move(v); }
    const std::string& ExitGoToOtherGameId() const { return exitGoToOtherGameId; }
    void ExitGoToOtherGameId(std::string v) { exitGoToOtherGameId = std::move(v); }
    int32_t GoToOherNumber() const { return _GoToOherNumber; }
    void GoToOherNumber(int32_t v) { _GoToOherNumber = v; }

    // ---- exits ----
    void Exit(const std::string& type, const std::string& goToOtherGameId, int32_t goToOtherNumber);
    void Exit(const std::string& type, const std::string& goToOtherGameId) {
        Exit(type, goToOtherGameId, _GoToOherNumber);
    }
    void ExitMachineToLobby() { Exit("Lobby", "", _GoToOherNumber); }
    void ExitMachineToLuckyWheel() { Exit("LuckyWheel", "", _GoToOherNumber); }
    void ExitMachineToTicketGame(const std::string& ticketGame) { Exit(ticketGame, "", _GoToOherNumber); }
    void ExitMachineToOherGame(const std::string& goToOtherGameId) { Exit("Game", goToOtherGameId, _GoToOherNumber); }
    void ExitMachineToBoot() { Exit("Boot", "", _GoToOherNumber); }
    void ExitMachineByKick() { Exit("Kick", "", _GoToOherNumber); }
    // The exit after the confirmations.
    void ContinueExit(const std::string& type, const std::string& goToOtherGameId, int32_t goToOtherNumber);
    // The exit request's answer step (its content is not read).
    void RequestBack(const platform::Json& result);
    // An error answer of the socket channel.
    void SocketError(const platform::Json& backDic);
    // The activity's leave confirmation, whose confirming exits to the lobby.
    void CheckLeaveToLobby();

    // ---- targets without a request ----
    void GoToLobby() { _ExitToLobby.Invoke(); }
    void GoToLuckyWheel() { _ExitToLuckyWheel.Invoke(); }
    void GoToBoot() { _ExitToBoot.Invoke(); }
    void GoToBootByKick() { _ExitKickToBoot.Invoke(); }
    void GoToTicketGame(const std::string& name) { _ExitToTicketGame.Invoke(name); }
    // By the game type of that id in the router's game table (an unknown id counts as a slot game).
    void GoToGame(const std::string& goToOtherGameId);

  private:
    platform::Routine AwaitExit(std::shared_ptr<RpcExchange> exchange);
    void ExitFailed(const std::string& message);
};
