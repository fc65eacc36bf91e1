// The request base of the newer feature proxies: instead of callbacks per outcome, a proxy owns a table
// with one row per server path, whose events scene widgets listen to (sending, succeeded, empty answer,
// one event per expected error code, a default error event). `GetRequest` sends through the proxy's
// requester, keeps at most one request per path in flight, runs the proxy's own success code and raises
// the row's events. A request that ends with neither an answer nor an error passed on (refused, or
// settled by the request layer itself: an answer that did not decode, a code it shows or takes to the
// error scene) frees its row and runs the caller's `unanswered`, so that a cover the caller put up comes
// down.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "net/http/ErrorEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class RpcRequester;

class CallAPI : public platform::Component {
  public:
    // The event of one expected error code.
    struct ErrorCodeEvent {
        std::string ErrorCode;  // an answer code such as "202.004"
        ::ErrorEvent ErrorEvent;
    };

    // One row per server path.
    struct APIEventSwitcher {
        std::string EventName;  // the server path, compared exactly
        bool Sending = false;   // a request of this path is in flight
        Event<> SendingAPI;
        Event<> APISuccess;
        Event<> ResultNull;
        std::vector<ErrorCodeEvent> APIFailed;
        ::ErrorEvent DefaultError;  // an error code that no APIFailed entry names
    };

    using ResultSuccess = std::function<void(const platform::Json& answer)>;

    // ---- scene data ----
    platform::Ref<RpcRequester> _rpcRequester;
    std::vector<APIEventSwitcher> _apiEventSwitchers;

    // ---- requests ----
    // Sends the request of a path unless one of that path is in flight (then nothing is sent or raised).
    // While the requester still carries another request (it sends one at a time and drops the rest), the
    // path's request waits for it, up to kBusyWaitSeconds, instead of being dropped with its row left
    // marked as sending. `unanswered` runs once when the request ends without reaching either callback (no
    // row or requester, still busy after the wait, refused, or settled by the request layer), not when the
    // call is dropped because a request of the path is under way.
    void GetRequest(const std::string& apiMethodURL, const std::string& type, const platform::Json& body,
                    const platform::Json& query, ResultSuccess resultSuccess, std::function<void()> unanswered = {});
    static constexpr float kBusyWaitSeconds = 10.0f;

    // ---- alerts, one argument each so that scenes can bind them to a row's events ----
    void AlertAction(const std::string& content, std::function<void()> action);
    void Alert(const std::string& content);
    void AlertErrorMessage(const ErrorInfo& error);
    void AlertToBoot(const std::string& content);
    void MultiLanguageAlert(const std::string& key);
    void MultiLanguageAlertToBoot(const std::string& key);

  private:
    void Send(int row, const std::string& apiMethodURL, const std::string& type, const platform::Json& body,
              const platform::Json& query, ResultSuccess resultSuccess, std::function<void()> unanswered);
    platform::Routine SendWhenFree(int row, std::string apiMethodURL, std::string type, platform::Json body,
                                   platform::Json query, ResultSuccess resultSuccess, std::function<void()> unanswered);
};
