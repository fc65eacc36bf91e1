// GameEntryProxy: announces the player to the game server of the machine he sits at ("/api/game/entry"
// at the machine's game end point, query "type") before the scene spins. The answer brings the machine's
// bet table (handed to the pay table), its game setting, the machine-group activity data, the gamble
// settings and, when the player left a spin unfinished, the last spin ("lastRoll"), raised with
// _OnGameEntry for the reconnect steps. A plain scene component; scene wiring starts GameEntry() in the
// slot scenes and on the reconnect road, and the mini-game entries start its other forms.
//
//   entry->GameEntry();                                   // the seated machine, type "gameSpin"
//   entry->GameEntry(endPoint, "miniGameSpin");           // a mini-game of that game server
//   entry->_OnGameEntry → reconnect->GameLastSpin(lastRoll)   // scene data
//
// The bet table is class-wide, so that it survives a scene change between the entry and the pay table
// that takes it. No error raises _OnGameEntry.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class ErrorInfo;
class RpcRequester;

class GameEntryProxy : public platform::Component {
  public:
    static constexpr const char* kEntryPath = "/api/game/entry";

    // ---- fields ----
    platform::Ref<RpcRequester> _RpcRequester;
    bool _IsHacker = false;              // tester flag; the body's "hacker" is always false
    RequestEvent _OnGameEntry;           // "lastRoll" (null when absent); the whole answer for the lucky wheel
    IntArrEvent _OnDoubleGameInfo;       // "doubleGameInfo" as 32-bit numbers
    Event<> _SetGameEntryPayTableEvent;  // after the bet table was handed to the pay table
    inline static std::vector<platform::Json> betList;  // the last bet table received, one list per room

    bool IsHacker() const { return _IsHacker; }
    void IsHacker(bool v) { _IsHacker = v; }

    // ---- entries ----
    // The entry of the machine the player sits at.
    void GameEntry();
    void GameEntry(const std::string& uri, const std::string& type, const platform::Json& bodyAndQuery) {
        GameEntry(uri, type, bodyAndQuery, bodyAndQuery);
    }
    void GameEntry(const std::string& uri, const std::string& type) {
        GameEntry(uri, type, platform::Json(), platform::Json());
    }
    // `queryDic` and `bodyDic`: objects or null.
    void GameEntry(const std::string& uri, const std::string& type, const platform::Json& queryDic,
                   const platform::Json& bodyDic);
    // The lucky-wheel mini-game's entry: no body; the whole answer is raised.
    void GameLuckyWheelEntry(const std::string& uri, const std::string& type);
    // Hands the bet table to the pay table when it holds an entry; raises _SetGameEntryPayTableEvent.
    void SetGameEntryPayTable();

    // ---- answers ----
    void OnGameEntryAnswer(const platform::Json& answer);
    void OnGameEntryError(const ErrorInfo& error);
};
