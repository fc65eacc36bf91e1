// The token refresh beside `RpcRequester`: its request ids come from RpcRequester's counter, and any
// exchange that brought an answer, whatever its HTTP status, is read by its code.
#pragma once

#include <vector>

#include "net/http/ErrorEvent.h"
#include "net/http/WebRequesterForTokenBase.h"
#include "platform/core/Object.h"

class RpcRequester;

class WebRequesterForToken : public WebRequesterForTokenBase {
  public:
    ErrorEvent _OnError;

    // ---- class-wide state, shared by every WebRequesterForToken ----
    static bool _isNetworkErrorNow;  // a failed refresh's dialog is open: every refresh is dropped
    static std::vector<Request> _wwwListForToken;

    RpcRequester* rpcRequester();

  protected:
    RpcRequesterBase* front() override;
    int32_t NextRequestId() override;
    bool& networkErrorFlag() override { return _isNetworkErrorNow; }
    std::vector<Request>& liveRequests() override { return _wwwListForToken; }
    bool IsFailedExchange(const platform::HttpRequest& request) const override;
    void RaiseError(const std::string& code, const std::string& message) override;

  private:
    platform::Ref<RpcRequester> _rpcRequest;
};
