// ChampionshipProxy: fetches one championship's standings ("/api/activity/getRank"), turns the answer into
// a ChampionshipMainData for the panels, records the player's rank with the rank show manager and hands
// the whole answer, with the ranks to animate, to the rank show. It carries one request at a time: an
// Initialize while a request runs only replaces the request data, whose ranks the answer is then raised
// with. A request error closes the view (_OnCloseChampionshipProxyEvent), so that a waiting caller goes on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "social/championship/ChampionshipRecords.h"

class RpcRequester;
class ErrorInfo;

class ChampionshipProxy : public platform::Component {
  public:
    static constexpr const char* kGetRankPath = "/api/activity/getRank";

    // The rank show's event: the whole answer, the old rank and the new rank.
    class SpecialEvent : public Event<platform::Json, int32_t, int32_t> {};

    // ---- scene data ----
    platform::Ref<platform::SceneObject> _LoadingWaitPanel;  // shown while a request runs
    platform::Ref<RpcRequester> _rpcRequester;
    ChampionshipMainDataEvent _OnSelfChampionshipMainDataEvent;  // a championship of single players
    ChampionshipMainDataEvent _OnTeamChampionshipMainDataEvent;  // a team championship's overview
    ChampionshipMainDataEvent _OnTeamRankLayoutEvent;            // the ranking of one team
    StringEvent _OnOpenOtherPlayerInfoEvent;
    Event<> _OnOpenSelfPlayerInfoEvent;
    StringEvent _OnJoinGameEvent;  // "{gameId}/{room}"
    SpecialEvent _ChampionshipRankShowPlayerEvent;
    Event<> _OnCloseChampionshipProxyEvent;

    // ---- requests ----
    void Initialize(const ChampionshipRpcData& rpcData);
    // The ranking of one team of the current championship.
    void Initialize(const std::string& teamId);
    void UpdateChampionship();
    void StopRpcCoroutine();
    bool IsRunning() const { return _running; }
    // The request's body: "eventId", and "gameId", "room" and "teamId" where they say something.
    static platform::Json RequestBody(const ChampionshipRpcData& data);

    // ---- answers ----
    // Reads a standings answer into the model (absent lists give empty ones, entries that are no objects
    // are left out).
    static ChampionshipMainData ReadMainData(const platform::Json& answer);
    // One player of an answer; none when a number it names does not read.
    static std::optional<ChampionshipPlayerData> ReadPlayerData(const platform::Json& entry);

    // ---- what the panels ask for ----
    void OpenOtherPlayerInfo(const std::string& uid) { _OnOpenOtherPlayerInfoEvent.Invoke(uid); }
    void OpenSelfPlayerInfo() { _OnOpenSelfPlayerInfoEvent.Invoke(); }
    void OnJoinGame(const std::string& gameId, int32_t room);
    void CloseChampionshipProxy() { _OnCloseChampionshipProxyEvent.Invoke(); }

    const std::string& EventId() const { return _championshipRpcData.eventId; }
    // The id of the slot game the player is in ("" outside one).
    std::string Location() const;
    const ChampionshipRpcData& CurrentRpcData() const { return _championshipRpcData; }

  private:
    void StartRequest();
    platform::Routine RequestRoutine(uint64_t serial);
    void OnAnswer(uint64_t serial, const platform::Json& answer);
    void OnError(uint64_t serial, const ErrorInfo& error);
    void ShowLoading(bool show);

    ChampionshipRpcData _championshipRpcData;
    platform::Coroutine _Coroutine;
    bool _running = false;
    uint64_t _serial = 0;  // the request in flight; an answer of a stopped one carries an older number
};
