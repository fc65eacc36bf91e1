// The HTTP transport shared by `WebRequester` (under `RpcRequester`) and `WebRequesterNew` (under
// `RpcRequesterNew`): one request at a time through the platform's HTTP client with a 90 s time-out,
// the tokens of the answer headers, delivery of the answer body, and on a failed exchange the choice
// between a silent resend, a dialog whose button resends or restarts, and the error scene. Transport
// failures never reach a feature's error callback; only answers that arrived are judged by the requester.
//
// Each concrete transport keeps its own class-wide per-address resend counts and list of live requests.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "net/http/RequestType.h"
#include "net/http/RpcRequestForm.h"
#include "platform/core/Component.h"
#include "platform/net/HttpRequest.h"

namespace platform {
class Hash128;
}

class RpcRequesterBase;

class WebRequesterBase : public platform::Component {
  public:
    using Request = std::shared_ptr<platform::HttpRequest>;

    // ---- settings and state ----
    bool Sendcontinuously = false;  // start a new request even while one is sent
    static constexpr int32_t TimeOut = 90;
    RozirErazu::RequestType _RequestType = RozirErazu::RequestType::Text;
    BytesEvent _OnBytes;             // scene listeners that take an answer body instead of the requester
    Event<> _OnErrorReLoad;          // scene listeners that load again, from some failure dialogs
    BoolEvent _OnCacheLoading;       // the answer of a cache check
    platform::Coroutine _Coroutine;  // the latest send
    int32_t _errorCount = 0;         // failures not yet dealt with; new sends are dropped meanwhile
    int32_t _errorReBootCount = 0;   // resends after a missing network since the last success
    static constexpr int32_t _errorCountLimit = 3;

    // ---- requests (true when the send started, false when the transport is busy) ----
    bool RequestPostText(const std::string& uri, const std::vector<uint8_t>& postData, const rpc_form::Pairs& headers);
    bool RequestGetText(const std::string& uri, const rpc_form::Pairs& headers);
    bool RequestText(const std::string& uri);
    bool RequestText(const std::string& uri, const platform::HttpFormFields& postForm, const rpc_form::Pairs& headers);
    bool RequestByte(const std::string& uri, const platform::HttpFormFields& postForm, const rpc_form::Pairs& headers);
    bool ResendRequest(Request www);
    // Stops the running send and releases its request; the transport takes new requests afterwards.
    void StopRequest();
    bool CheckRequestData(const std::string& uri, const platform::Hash128& hash, const std::string& bundleName);
    // Hands a token refresh to the refresh component of the same scene object.
    virtual bool UpdateToken(bool isGameToken) = 0;
    bool UpdateGlixToken() { return UpdateToken(false); }
    // Whether a request of this transport is out: any of them, when it sends continuously.
    bool IsRequesting() const { return _inFlight > 0; }

    // False for status 200, true for every other status (0 when none arrived).
    static bool IsFail(const platform::HttpRequest& request);

  protected:
    // The requester on the same scene object, or null.
    virtual RpcRequesterBase* front() = 0;
    virtual std::map<std::string, int32_t>& codeZeroCounts() = 0;
    virtual std::vector<Request>& liveRequests() = 0;
    // Raises `_OnError` of the concrete transport with the code and the client's description.
    virtual void RaiseError(const std::string& code, const std::string& message) = 0;

    void OnDestroy() override;

    static void ReleaseAll(std::vector<Request>& list);

  private:
    class InFlight;
    bool _Request(Request request, int32_t timeOut);
    platform::Routine _Send(Request request);
    void Release(const Request& request);
    void Succeed(const Request& request);
    void Fail(const Request& request);
    void CheckErrorMessage(const std::string& webRequestErrorMsg, const std::string& rpcStatus);
    void DoCheckRequestError(const std::string& code, const std::string& errorMessage);
    bool DoCheckOtherNetError(const std::string& uri, const std::string& code, const std::string& message,
                              const Request& request);
    static Request Build(const std::string& method, const std::string& uri, const rpc_form::Pairs& headers);

    Request _current;                         // the request of the latest send
    int32_t _inFlight = 0;                    // sends whose request is out and not yet ended
    std::vector<platform::Coroutine> _sends;  // the running sends, which StopRequest stops
};
