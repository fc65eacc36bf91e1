// The transport of `RpcRequester`: the HTTP exchanges of the JSON requester, with its own class-wide
// resend counts and live requests (see WebRequesterBase).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "net/http/ErrorEvent.h"
#include "net/http/WebRequesterBase.h"
#include "platform/core/Object.h"

class RpcRequester;
class WebRequesterForToken;

class WebRequester : public WebRequesterBase {
  public:
    ErrorEvent _OnError;  // every failed exchange, before any dialog

    // ---- class-wide state, shared by every WebRequester ----
    static std::map<std::string, int32_t> _CodeZeroCountDic;  // silent resends made per address
    static std::vector<Request> _wwwList;                     // requests started and not released yet

    bool UpdateToken(bool isGameToken) override;
    // The requester on the same scene object, or null.
    RpcRequester* rpcRequester();
    // Releases every live request of every WebRequester (a scene was unloaded).
    static void ReleaseUnityWebRequest();

  protected:
    RpcRequesterBase* front() override;
    std::map<std::string, int32_t>& codeZeroCounts() override { return _CodeZeroCountDic; }
    std::vector<Request>& liveRequests() override { return _wwwList; }
    void RaiseError(const std::string& code, const std::string& message) override;

  private:
    platform::Ref<RpcRequester> _rpc;
    platform::Ref<WebRequesterForToken> _token;
};
