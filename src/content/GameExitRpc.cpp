/*
 * Sends the leave notice through the assigned requester; neither callback captures the component,
 * so an answer may arrive after it is gone.
 */
#include "content/GameExitRpc.h"

#include "foundation/core/Debug.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "slot/core/SlotsMachine.h"

void GameExitRpc::GameExitRequest() {
    if (!_RpcRequester) {
        Debug::LogError("[GameExitRpc] no requester for the game exit");
        return;
    }
    platform::Json body = platform::Json::object();
    // Without a slot machine the notice still goes out, with an empty gameId.
    body["gameId"] = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string();
    _RpcRequester->Request(
        kGameExitPath, body, [](const platform::Json&) {},
        [](const ErrorInfo& error) { Debug::LogFormat("Code: {0} Message{1}", error.Code, error.Message); });
}
