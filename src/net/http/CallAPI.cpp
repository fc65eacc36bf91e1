/*
 * Finds the table row of a path, marks it as sending, and sends at once or through a coroutine
 * that waits while the requester is busy. Both routes lead to Send unless the wait fails. Each of
 * the three callbacks made there clears the mark before doing anything else, so whatever it runs
 * may ask for the same path again.
 */
#include "net/http/CallAPI.h"

#include "foundation/core/Debug.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "net/http/RpcServices.h"
#include "platform/core/Time.h"

void CallAPI::GetRequest(const std::string& apiMethodURL, const std::string& type, const platform::Json& body,
                         const platform::Json& query, ResultSuccess resultSuccess, std::function<void()> unanswered) {
    // The last row of the path wins.
    int row = -1;
    for (size_t i = 0; i < _apiEventSwitchers.size(); ++i) {
        if (_apiEventSwitchers[i].EventName == apiMethodURL) row = static_cast<int>(i);
    }
    if (row < 0) {
        Debug::LogErrorFormat("[CallAPI] no row for the path {0}", apiMethodURL);
        if (unanswered) unanswered();
        return;
    }
    if (_apiEventSwitchers[row].Sending) return;
    if (!_rpcRequester) {
        Debug::LogErrorFormat("[CallAPI] no requester for the path {0}", apiMethodURL);
        if (unanswered) unanswered();
        return;
    }

    // Marked before the event is raised, so a listener that asks for the same path again is turned
    // away by the check above.
    _apiEventSwitchers[row].Sending = true;
    _apiEventSwitchers[row].SendingAPI.Invoke();
    if (_rpcRequester->WouldDropRequest()) {
        StartCoroutine(
            SendWhenFree(row, apiMethodURL, type, body, query, std::move(resultSuccess), std::move(unanswered)));
        return;
    }
    Send(row, apiMethodURL, type, body, query, std::move(resultSuccess), std::move(unanswered));
}

// The texts and Json values are taken by value because the coroutine outlives the call: references
// to the caller's arguments could dangle after the first co_await.
platform::Routine CallAPI::SendWhenFree(int row, std::string apiMethodURL, std::string type, platform::Json body,
                                        platform::Json query, ResultSuccess resultSuccess,
                                        std::function<void()> unanswered) {
    float waited = 0;
    while (_rpcRequester && _rpcRequester->WouldDropRequest() && waited < kBusyWaitSeconds) {
        co_await platform::NextFrame{};
        // Unscaled time keeps the limit running while the game's time scale is 0; at 0.02 s a
        // frame it is reached after about 500 frames.
        waited += platform::Time::unscaledDeltaTime();
    }
    // The loop also ends when the requester is gone or the time is up, so the state is tested
    // again; a requester that came free on the last frame still sends.
    if (!_rpcRequester || _rpcRequester->WouldDropRequest()) {
        // still busy: nothing was sent, so the row may send again
        if (row < static_cast<int>(_apiEventSwitchers.size())) _apiEventSwitchers[row].Sending = false;
        Debug::LogErrorFormat("[CallAPI] the requester stayed busy; {0} was not sent", apiMethodURL);
        if (unanswered) unanswered();
        co_return;
    }
    Send(row, apiMethodURL, type, body, query, std::move(resultSuccess), std::move(unanswered));
}

void CallAPI::Send(int row, const std::string& apiMethodURL, const std::string& type, const platform::Json& body,
                   const platform::Json& query, ResultSuccess resultSuccess, std::function<void()> unanswered) {
    // The events raised are those of the row as it stood when the request was sent.
    auto events = std::make_shared<APIEventSwitcher>(_apiEventSwitchers[row]);
    platform::Ref<CallAPI> self = this;
    auto clearSending = [self, row] {
        // The answer may come after the component is destroyed or its table has become shorter,
        // hence both tests.
        if (self && row < static_cast<int>(self->_apiEventSwitchers.size())) {
            self->_apiEventSwitchers[row].Sending = false;
        }
    };
    RpcExchange::SendReleasing(
        _rpcRequester.get(), apiMethodURL, type, body, query,
        [clearSending, events, resultSuccess](const platform::Json& answer) {
            clearSending();
            if (answer.is_null()) {
                events->ResultNull.Invoke();
                return;
            }
            // The proxy's code runs before the widgets' event, so listeners see what it stored; if
            // it throws, APISuccess is not raised and SendReleasing runs the last callback below.
            if (resultSuccess) resultSuccess(answer);
            events->APISuccess.Invoke();
        },
        [clearSending, events](const ErrorInfo& error) {
            clearSending();
            for (auto& failed : events->APIFailed) {
                // The first entry with an equal code ends the search: with a single entry
                // "202.004", that code raises its own event, while "202.005" falls through to
                // DefaultError.
                if (failed.ErrorCode == error.Code) {
                    failed.ErrorEvent.Invoke(error);
                    return;
                }
            }
            events->DefaultError.Invoke(error);
        },
        // refused, settled by the request layer (its own alert or the error scene), or its reading failed
        // partway: the path may be asked again and the caller's cover comes down
        [clearSending, unanswered = std::move(unanswered), apiMethodURL] {
            clearSending();
            Debug::LogErrorFormat("[CallAPI] {0} ended without an answer that was read; its row is free again",
                                  apiMethodURL);
            if (unanswered) unanswered();
        });
}

void CallAPI::AlertAction(const std::string& content, std::function<void()> action) {
    rpc_services::Alert(content, {}, std::move(action));
}

void CallAPI::Alert(const std::string& content) {
    AlertAction(content, {});
}

void CallAPI::AlertErrorMessage(const ErrorInfo& error) {
    rpc_services::Alert(error.Message);
}

void CallAPI::AlertToBoot(const std::string& content) {
    AlertAction(content, [] { rpc_services::LoadBootScene(); });
}

void CallAPI::MultiLanguageAlert(const std::string& key) {
    // Without the system there is neither a text lookup nor an alert.
    if (rpc_services::SystemExists()) AlertAction(rpc_services::Text(key), {});
}

void CallAPI::MultiLanguageAlertToBoot(const std::string& key) {
    if (rpc_services::SystemExists()) AlertToBoot(rpc_services::Text(key));
}
