// MachineEntry: enters a numbered slot machine of a room. It asks the server for a seat at the machine
// ("/api/slotMac/entry"), keeps what the answer gives (the player's machine record and room, the game
// end point and the pay-table addresses) and raises the entering event of the scene it was asked from
// with the title's main scene, which the scene data moves the player into. From inside a game it raises
// enteringFromGame with the game's main scene instead. One entry at a time: an entry asked while one
// runs is refused.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/assets/GameNameParameter.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "net/http/ErrorInfo.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;

class MachineEntry : public MonoSingleton<MachineEntry> {
  public:
    static constexpr const char* kEntryPath = "/api/slotMac/entry";

    // ---- scene data ----
    platform::Ref<RpcRequester> _RpcRequester;
    std::shared_ptr<const GameNameParameter> _GameNameParameter;  // the game table: main scenes by game id
    Event<> OnEntry;                                              // an entry starts
    // The entering events of the scenes an entry is asked from, with the title's main scene name.
    StringEvent _OnLobbyEntering, _OnLuckyWheelEntering, _OnBootEntering;
    StringEvent enteringFromGame;  // with the main scene of the game entered from inside a game
    bool _isEntering = false;      // an entry is under way

    // ---- entry ----
    // Refused (false) while an entry is under way or when the request could not be sent. An empty
    // `gameId` is the game of the player's machine; a non-empty `groupId` enters by machine group.
    bool Entry(int32_t machineIndex, const std::string& gameId, int32_t betLevel, const std::string& groupId = "");
    // Raises enteringFromGame with the game's main scene ("" when the table has no such game).
    void EnteringFromGame(const std::string& gameId);
    bool IsEntering() const { return _isEntering; }

    // ---- request and answer ----
    // The query and body an entry sends.
    platform::Json EntryQuery(int32_t machineIndex, const std::string& gameId, int32_t betLevel,
                              const std::string& groupId) const;
    platform::Json EntryBody() const;
    void OnEntryAnswer(const platform::Json& answer);
    void OnEntryError(const ErrorInfo& error);

  private:
    std::string enteringGameId_;
};
