// MachineEntry: seats the player at a numbered slot machine of a game and room, lets the server choose
// the machine (a number below 1), or enters a machine group. It asks the server for the seat
// ("/api/slotMac/entry"), writes the answer into the player state and the entered-machine record
// (SlotMachineProxy), and raises the entering event of the scene it was asked from with the title's main
// scene, which the scene data moves the player into; from inside a game it raises _enteringFromGame.
//
//   MachineEntry::Instance()->RandomEntry("9001/2");        // game 9001, room 2, the server's choice
//   MachineEntry::Instance()->SpecifyEntry("7/9001/2/");    // machine 7 of game 9001, room 2, no group
//
// One entry at a time: one asked while another runs is dropped. The flag clears however the request
// ends: answered, refused by a code, refused at the send, or taken by the request layer itself (an alert,
// the error scene). An answer that lacks the machine or its keys, names a game the game table does not
// hold, or gives a game server address that is neither https nor http on this device writes nothing and
// changes no scene. A "034" refusal (the game is locked for the player) prompts the level-lock text.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/assets/GameNameParameter.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "net/http/ErrorEvent.h"
#include "net/http/ErrorInfo.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class RpcExchange;
class RpcRequester;

class MachineEntry : public MonoSingleton<MachineEntry> {
  public:
    static constexpr const char* kEntryPath = "/api/slotMac/entry";
    static constexpr const char* kLevelLockCode = "034";

    // ---- scene data ----
    std::shared_ptr<const GameNameParameter> _GameNameParameter;  // the game table: main scenes by game id
    platform::Ref<RpcRequester> _rpcRequester;
    // The entering events of the scenes an entry is asked from, with the title's main scene name.
    StringEvent _enteringFromLobby;
    StringEvent _enteringFromLuckyWheel;
    StringEvent _enteringFromBoot;
    StringEvent _enteringFromGame;
    Event<> _OnEntry;  // an entry request starts
    ErrorEvent _enterError;
    StringEvent _enterGameLimitError;  // a game-lock refusal while the lobby shows a limited game
    // ---- state ----
    bool _IsSlotMacEntry = false;  // an entry is under way

    // ---- entries ----
    // The one entry request. An empty `gameID` is the game of the player's machine; a non-empty
    // `groupId` enters by machine group. False when it was dropped or could not be sent.
    bool Entry(int32_t machineIndex, const std::string& gameID, int32_t betLevel, const std::string& groupId = "");
    void Entry(int32_t machineIndex) { Entry(machineIndex, ""); }
    // The player's current room, no group.
    void Entry(int32_t machineIndex, const std::string& gameID);
    // "number/gameId/room/groupId" (the group may be empty); number and room whole numbers.
    void SpecifyEntry(const std::string& root);
    // "gameId" (the player's current room) or "gameId/room"; further parts are ignored.
    void RandomEntry(const std::string& root);
    void RandomEntry(const std::string& gameID, int32_t betLevel) { Entry(-1, gameID, betLevel, ""); }
    // Raises _enteringFromGame with the game's main scene (nothing for a game the table lacks).
    void EnteringFromGame(const std::string& gameId);
    bool IsEntering() const { return _IsSlotMacEntry; }

    // The fields of a root ("7/9001/2/") split at `by`; a whole number of 32 bits written as digits with
    // an optional leading "-", or nothing.
    static std::vector<std::string> SplitRoot(const std::string& root, char by = '/');
    static std::optional<int32_t> WholeNumber(const std::string& text);

    // ---- request and answer ----
    // The query and body an entry sends.
    platform::Json EntryQuery(int32_t machineIndex, const std::string& gameId, int32_t betLevel,
                              const std::string& groupId) const;
    platform::Json EntryBody() const;
    // Writes the entered machine and raises the entering event; false, and nothing written, for an answer
    // that cannot seat the player.
    bool OnEntryAnswer(const platform::Json& answer, const std::string& groupId = "");
    void OnEntryError(const ErrorInfo& error);
    // The prompt of a refused entry or change: a "034" lock shows the level-lock text, another code its
    // message.
    static void PromptRefusal(const ErrorInfo& error);
    // The seat of an entry or change answer, read and checked whole before anything is written.
    struct SeatAnswer {
        const platform::Json* source = nullptr;  // the object that holds "slotMac" (the answer or its "data")
        std::string gameId;
        int32_t room = 0;
        int32_t number = 0;
        std::string group;  // "groupId"; "" when absent or null
        std::string endPoint;
        std::string bundle;  // the game table's scene of the game
        bool showFreeSpinBook = false;
        int64_t jpDiamonds = -1;
        int64_t jpDiamondsBase = -1;
        std::vector<std::string> payTable;
    };
    // False (error logged) for an answer that lacks the machine or its keys, names a game the table does
    // not hold, or gives a game server address the client may not send its token to.
    static bool ReadSeatAnswer(const platform::Json& answer, const GameNameParameter* games, SeatAnswer& seat);
    // The seat into the entered-machine record.
    static void WriteEnteredMachine(const SeatAnswer& seat);
    // The seat into the player state (its group `playerGroup`), the diamond jackpot and the pay tables.
    static void WriteSeatState(const SeatAnswer& seat, const std::string& playerGroup);
    // A game server address the client may send the game token to (SafeEndPoint).
    static bool IsAllowedEndPoint(const std::string& address);

  private:
    platform::Routine AwaitEntry(std::shared_ptr<RpcExchange> exchange, std::string groupId);
    std::string enteringGameId_;
};
