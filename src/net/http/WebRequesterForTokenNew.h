// The token refresh beside `RpcRequesterNew`: its request ids come from RpcRequesterNew's counter, its
// failure flag and live list are its own, and any HTTP status other than 200 counts as a failed exchange.
#pragma once

#include <vector>

#include "net/http/ErrorEvent.h"
#include "net/http/WebRequesterForTokenBase.h"
#include "platform/core/Object.h"

class RpcRequesterNew;

class WebRequesterForTokenNew : public WebRequesterForTokenBase {
  public:
    ErrorNewEvent _OnError;

    // ---- class-wide state, apart from WebRequesterForToken's ----
    static bool _isNetworkErrorNow;
    static std::vector<Request> _wwwListForToken;

    RpcRequesterNew* rpcRequester();

  protected:
    RpcRequesterBase* front() override;
    int32_t NextRequestId() override;
    bool& networkErrorFlag() override { return _isNetworkErrorNow; }
    std::vector<Request>& liveRequests() override { return _wwwListForToken; }
    bool IsFailedExchange(const platform::HttpRequest& request) const override;
    void RaiseError(const std::string& code, const std::string& message) override;

  private:
    platform::Ref<RpcRequesterNew> _RpcRequester;
};
