/*
 * Posts one entry request per call to the end point handed in as uri and republishes the answer
 * through _OnGameEntry. Both public methods go through Send and differ in the body they post and
 * in how much of the answer they pass on. A failed request is logged and raises no event, so a
 * listener must not count on hearing back.
 */
#include "lobby/GameEntryProxy.h"

#include "foundation/core/Debug.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"

using platform::Json;

void GameEntryProxy::GameEntry(const std::string& uri, const std::string& type) {
    Send(uri, type, true, false);
}

void GameEntryProxy::GameLuckyWheelEntry(const std::string& uri, const std::string& type) {
    Send(uri, type, false, true);
}

void GameEntryProxy::Send(const std::string& uri, const std::string& type, bool withBody, bool wholeAnswer) {
    if (!_RpcRequester) {
        Debug::LogError("GameEntryProxy: no requester for the game entry");
        return;
    }
    // never a forced result from this client
    Json body = withBody ? Json{{"hacker", false}} : Json::object();
    // Held by the answer callback and tested there, since the answer can arrive after the proxy is
    // gone.
    platform::Ref<GameEntryProxy> self = this;
    _RpcRequester->Request(
        kEntryPath, "POST", body, Json{{"type", type}},
        [self, wholeAnswer](const Json& answer) {
            if (!self) return;
            if (wholeAnswer) {
                self->_OnGameEntry.Invoke(answer);
                return;
            }
            // An answer without a "lastRoll" map still raises the event, with an empty map:
            // {"lastRoll": null} gives {}.
            auto last = answer.is_object() ? answer.find("lastRoll") : answer.end();
            self->_OnGameEntry.Invoke(answer.is_object() && last != answer.end() && last->is_object() ? *last
                                                                                                      : Json::object());
        },
        [type](const ErrorInfo& error) {
            Debug::Log("GameEntryProxy: the entry of " + type + " failed: [" + error.Code + "] " + error.Message);
        },
        true, uri);
}
