/*
 * Turns calls for the activity list and for one activity's page into POST requests and routes the
 * answers: lists go to the GameActivityProxy singleton, pages to the component's own events. Both
 * go out through Send, so the work that depends on an answer sits in the callback given to it. In
 * tester builds a call first checks the proxy's test mode and may finish at once without sending.
 */
#include "events/boards/activities/GameActivityRequest.h"

#include "events/boards/activities/GameActivityProxy.h"
#include "foundation/core/Debug.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"

using platform::Json;

// Both keys are set up front, so the body keeps its shape when there is no PlayerProxy.
Json GameActivityRequest::MachineBody() {
    Json body = Json::object();
    body["gameId"] = "";
    body["room"] = 0;
    if (PlayerProxy::IsExist()) {
        const auto& machine = PlayerProxy::Instance()->GetPlayerMachineInfo();
        body["gameId"] = machine.GameId;
        body["room"] = machine.Room;
    }
    return body;
}

bool GameActivityRequest::IsDebugTest() const {
#ifdef GLIX_TESTER_TOOLS
    return GameActivityProxy::IsExist() && GameActivityProxy::Instance()->IsDebugTest();
#else
    return false;
#endif
}

void GameActivityRequest::Send(const char* path, const Json& body, std::function<void(const Json&)> answer) {
    if (!_rpcRequester) {
        Debug::LogError(std::string("GameActivityRequest: no requester for ") + path);
        return;
    }
    // a scene opened without signing in (a sample started by name) has no server to ask: a bare path
    // would fail as a malformed address and take the player to the exit scene
    if (!_rpcRequester->HasServerBase()) {
        Debug::LogError(std::string("GameActivityRequest: no server address; ") + path + " is not asked");
        return;
    }
    // The error handler captures `path` as a bare pointer, so it must outlive the request; the
    // callers pass static constants.
    _rpcRequester->Request(path, "POST", body, Json(), std::move(answer), [path](const ErrorInfo& error) {
        Debug::Log(std::string(path) + " " + error.Code + " " + error.Message);
    });
}

void GameActivityRequest::GetGameActivityList() {
#ifdef GLIX_TESTER_TOOLS
    if (IsDebugTest()) {
        // The test list is appended, so the old one has to go first.
        GameActivityProxy::Instance()->ResetData();
        GameActivityProxy::Instance()->SetFakeGameEventDataList();
        return;
    }
#endif
    Send(kListPath, MachineBody(), [](const Json& answer) {
        // Tested again on arrival, because the proxy may have gone while the request was under
        // way.
        if (!GameActivityProxy::IsExist()) return;
        GameActivityProxy* proxy = GameActivityProxy::Instance();
        // Runs before the data check, which is how an answer without data empties the list.
        proxy->ResetData();
        if (SafeJsonRead::HasValue(answer, "data")) proxy->SetGameEventDataList(answer["data"]);
    });
}

void GameActivityRequest::UpdateGameActivityList() {
#ifdef GLIX_TESTER_TOOLS
    if (IsDebugTest()) {
        GameActivityProxy::Instance()->SetFakeGameEventDataList2();
        return;
    }
#endif
    Send(kListPath, MachineBody(), [](const Json& answer) {
        // Unlike the fresh list, nothing is reset here, so an answer without data leaves the
        // running activities alone.
        if (!GameActivityProxy::IsExist() || !SafeJsonRead::HasValue(answer, "data")) return;
        GameActivityProxy::Instance()->CheckGameEventDataList(answer["data"]);
    });
}

void GameActivityRequest::GetGameActivityDetail(const std::string& type, const std::string& eventId,
                                                const std::string& provider) {
    _OnStart.Invoke();
#ifdef GLIX_TESTER_TOOLS
    if (IsDebugTest()) {
        _CreateActivityDetailItemEventForTest.Invoke(Json(), type, eventId, provider);
        _OnEnd.Invoke();
        return;
    }
#endif
    Json body = MachineBody();
    // `type` is not sent; it only travels with the callback to the page event.
    body["eventId"] = eventId;
    body["provider"] = provider;
    platform::Ref<GameActivityRequest> self(this);
    Send(kDetailPath, body, [self, type, eventId, provider](const Json& answer) {
        if (!self) return;
        // The page event receives the whole answer, not just its "data", and runs before _OnEnd.
        if (SafeJsonRead::HasValue(answer, "data"))
            self->_CreateActivityDetailItemEvent.Invoke(answer, type, eventId, provider);
        self->_OnEnd.Invoke();
    });
}
