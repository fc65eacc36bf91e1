// The lobby's game events: GameEventProxy fetches GET "/api/lobby/getEventList" and turns each entry into
// a GameEventData with the games it covers per room, and tells the lobby whether the competition entrance
// shows. A room outside 0 to BetLevelLength - 1 is skipped; an answer of the wrong shape keeps the list.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;

struct GameEventDetail {
    std::string info;
    std::string price;
    std::string imgUrl;
    std::string subTitle;
};

struct GameLists {
    std::vector<std::string> GameID;  // the games of one room
};

struct GameEventData {
    std::string eventId;
    std::string title;
    int64_t startTime = 0;
    int64_t endTime = 0;
    GameEventDetail _GameEventDetail;
    std::string slogan;
    std::string imgUrl;
    std::vector<GameLists> _GameLists;  // indexed by room
    std::string status;
    double totalReward = 0;
    int32_t EndRemaining = 0;
    int32_t beginRemaining = 0;
    int32_t type = 0;
    std::string icon;
};

class GameEventDataEvent : public Event<GameEventData> {};

class GameEventProxy : public MonoSingleton<GameEventProxy> {
  public:
    static constexpr const char* kEventListPath = "/api/lobby/getEventList";

    // ---- fields ----
    Event<> _OnCloseCompetitionEvent;
    Event<> _OnOpenCompetitionEvent;
    platform::Ref<RpcRequester> _RpcRequester;
    int32_t BetLevelLength = 3;  // the number of rooms
    std::vector<GameEventData> _GameEventDataList;
    bool _IsGetEventListDone = false;
    bool _Initial = false;
    std::vector<std::string> _OnlineGame;
    bool _Coroutine = false;  // a request runs

    // ---- values ----
    const std::vector<GameEventData>& GameEventDataLists() const { return _GameEventDataList; }
    void GameEventDataLists(std::vector<GameEventData> value) { _GameEventDataList = std::move(value); }
    bool IsGetEventListDone() const { return _IsGetEventListDone; }
    void IsGetEventListDone(bool value) { _IsGetEventListDone = value; }
    bool Initial() const { return _Initial; }
    void Initial(bool value) { _Initial = value; }
    const std::vector<std::string>& OnlineGame() const { return _OnlineGame; }
    void OnlineGame(std::vector<std::string> value) { _OnlineGame = std::move(value); }

    // ---- requests ----
    void GetInitEventRequest() { Send(true); }
    void GetEventRequest() { Send(false); }
    void ResetEventList();

    // ---- answers ----
    // The list of an answer's "data"; none when the answer or an entry is of the wrong shape.
    std::optional<std::vector<GameEventData>> BuildList(const platform::Json& answer) const;
    // Builds the list and raises the open event when it holds an event, the close event otherwise.
    void AnalyzeApiData(const platform::Json& result);
    void OnAnswer(const platform::Json& answer, bool initial);

  private:
    void Send(bool initial);
};
