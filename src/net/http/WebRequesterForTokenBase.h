// The token refresh shared by `WebRequesterForToken` (beside `RpcRequester`) and `WebRequesterForTokenNew`
// (beside `RpcRequesterNew`): sends "/api/auth/refresh" with the refresh token, stores the new tokens of
// the answer and lets the requester send its held-back request again; the answer codes "405" (wipe and
// relaunch) and "010.001" (log out) end the session instead; a failed exchange shows a dialog, and while
// that dialog is open every refresh of the same class is dropped.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "net/http/RpcRequestForm.h"
#include "platform/core/Component.h"
#include "platform/data/Json.h"
#include "platform/net/HttpRequest.h"

class BootParameter;
class RpcRequesterBase;

class WebRequesterForTokenBase : public platform::Component {
  public:
    using Request = std::shared_ptr<platform::HttpRequest>;

    // ---- settings and state ----
    std::shared_ptr<const BootParameter> _BootParameter;  // the fallback API base (scene data)
    bool Sendcontinuously = false;
    static constexpr int32_t TimeOut = 90;
    Event<> _OnErrorReLoad;  // raised by the failure dialog's button while a network is reachable
    std::vector<uint8_t> postData;
    std::string _method = "/api/auth/refresh";
    platform::Coroutine _Coroutine;  // the running refresh: the in-flight mark

    // ---- refresh ----
    // Builds the refresh request and starts it. Called by the transport's UpdateToken.
    void UpdateToken(bool isGameToken);
    // A POST of the raw body; false when a refresh of this component runs.
    bool RequestText(const std::string& uri, const std::vector<uint8_t>& body, const rpc_form::Pairs& headers);
    void StopRequest();
    // Releases a request of the live list; others are left alone.
    void RequestDeposit(const Request& www);
    bool IsRequesting() const { return _Coroutine.isRunning(); }
    // The front gave up refreshing for a request that the server keeps refusing (answer `code`): the same
    // error event and dialog as for a refresh exchange that fails.
    void RefreshRefused(const std::string& code);

    // The address of a refresh: the fallback base, else the shared API base, else (for a game-token
    // refresh) the game server's base; then the path and the query without "ip".
    std::string RefreshUri(bool isGameToken, int32_t id) const;

  protected:
    // The requester on the same scene object, or null.
    virtual RpcRequesterBase* front() = 0;
    // The next request id of the requester class's counter.
    virtual int32_t NextRequestId() = 0;
    // The class-wide flag of a failed refresh whose dialog is open, and the live refresh requests.
    virtual bool& networkErrorFlag() = 0;
    virtual std::vector<Request>& liveRequests() = 0;
    // Whether an ended exchange failed (as opposed to an answer to read).
    virtual bool IsFailedExchange(const platform::HttpRequest& request) const = 0;
    virtual void RaiseError(const std::string& code, const std::string& message) = 0;

    void OnDestroy() override;

  private:
    bool _Request(Request www);
    platform::Routine _Send(Request www);
    void ShowFailure(const std::string& code);
    void ReadAnswer(const platform::Json& answer);

    bool _lastGameToken = false;  // the token kind of the refresh built last
};
