// GameActivityRequest: the in-game activities' requests, each with the game and room of the machine the
// player sits at. The list request replaces the running list (or empties it when the answer has none);
// the update request merges a newer list. A failed request changes nothing. While the proxy's developer
// test mode is on, test lists stand in for the answers and nothing is sent.
#pragma once

#include <functional>
#include <string>

#include "events/boards/activities/GameActivityDetail.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;

class GameActivityRequest : public platform::Component {
  public:
    static constexpr const char* kListPath = "/api/activity/getActivityList";
    static constexpr const char* kDetailPath = "/api/activity/getActivityData";

    platform::Ref<RpcRequester> _rpcRequester;
    Event<> _OnStart;
    Event<> _OnEnd;
    GameActivityEventDetailEvent _CreateActivityDetailItemEvent;
    GameActivityEventDetailEvent _CreateActivityDetailItemEventForTest;

    void GetGameActivityList();
    void UpdateGameActivityList();
    // The page of one activity: "gameId", "room", "eventId" and "provider"; an answer with "data" goes
    // to the page, and every answer ends the wait (a failed request ends neither).
    void GetGameActivityDetail(const std::string& type, const std::string& eventId, const std::string& provider);
    // The body of every request: "gameId" and "room" of the player's machine.
    static platform::Json MachineBody();

  private:
    bool IsDebugTest() const;
    void Send(const char* path, const platform::Json& body, std::function<void(const platform::Json&)> answer);
};
