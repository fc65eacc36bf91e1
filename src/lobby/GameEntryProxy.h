// GameEntryProxy: enters a game server's mini-game ("/api/game/entry" at that end point, query "type")
// before the spins that follow with the game token. The lobby binds the mini-games' prepare events to it.
#pragma once

#include <string>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"

class RpcRequester;

class GameEntryProxy : public MonoSingleton<GameEntryProxy> {
  public:
    static constexpr const char* kEntryPath = "/api/game/entry";

    platform::Ref<RpcRequester> _RpcRequester;
    DictionaryEvent _OnGameEntry;  // the answer's "lastRoll" map (the whole answer for the lucky wheel)

    void GameEntry(const std::string& uri, const std::string& type);
    void GameLuckyWheelEntry(const std::string& uri, const std::string& type);

  private:
    void Send(const std::string& uri, const std::string& type, bool withBody, bool wholeAnswer);
};
