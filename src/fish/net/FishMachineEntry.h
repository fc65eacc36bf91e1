// FishMachineEntry: asks the lobby server for a table of a fish game and a room (bet tier). The answer
// stores the table, the seat and the game server in the player's machine record and names the table
// scene, which the scene the player is in loads through its entering event. One request at a time.
//
//   entry->RandomEntryByRoot("9101/3");   // game 9101, room 3
//   entry->SpecifyEntry("9101_3");        // the same, as a fish online status names it
//   entry->SpecifyEntry("9101_3_t9_2");   // the same, as a profile's join text names it (table and seat not taken)
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/assets/GameNameParameter.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;
class ErrorInfo;

class ErrorInfoEvent : public Event<ErrorInfo> {};

class FishMachineEntry : public MonoSingleton<FishMachineEntry> {
  public:
    static constexpr const char* kEntryPath = "/api/fishTable/entry";
    static constexpr const char* kChangeMacPath = "/api/slotMac/changeFishMac";

    // ---- scene data ----
    std::shared_ptr<const GameNameParameter> _GameNameParameter;
    platform::Ref<RpcRequester> _rpcRequester;
    StringEvent _enteringFromLobby;
    StringEvent _enteringFromLuckyWheel;
    StringEvent _enteringFromBoot;
    StringEvent _enteringFromGame;
    Event<> _OnEntry;
    ErrorInfoEvent _enterError;
    StringEvent _enterGameLimitError;

    // ---- state ----
    bool _IsFishMacEntry = false;  // a request is in flight

    // ---- entering ----
    void RandomEntryByRoot(const std::string& root);
    void SpecifyEntry(const std::string& root);
    void Entry(const std::string& gameID, int32_t betLevel) { Entry("", -1, gameID, betLevel); }
    void Entry(const std::string& tableId, int32_t seatNumber, const std::string& gameID, int32_t betLevel);
    void EnteringFromGame(const std::string& gameId);

    // ---- answers ----
    void EntryAnswer(const platform::Json& answer);
    void EntryError(const ErrorInfo& error, const std::string& gameId);

  private:
    std::string BundleOf(const std::string& gameId) const;
};

// FishReconnectProxy: sends a player whom the server last saw at a fish table back into it.
class FishReconnectProxy : public platform::Component {
  public:
    platform::Ref<FishMachineEntry> _FishMachineEntry;

    void CheckReconnect();
};
