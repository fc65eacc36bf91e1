// The transport of `RpcRequesterNew`: the same exchanges, counts, dialogs and answer handling as
// `WebRequester`, with resend counts and live requests of its own, handing answers and resends to the
// MessagePack requester.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "net/http/ErrorEvent.h"
#include "net/http/WebRequesterBase.h"
#include "platform/core/Object.h"

class RpcRequesterNew;
class WebRequesterForTokenNew;

class WebRequesterNew : public WebRequesterBase {
  public:
    using RequestType = RozirErazu::RequestType;

    ErrorNewEvent _OnError;

    // ---- class-wide state, apart from WebRequester's ----
    static std::map<std::string, int32_t> _CodeZeroCountDic;
    static std::vector<Request> _wwwList;

    bool UpdateToken(bool isGameToken) override;
    RpcRequesterNew* rpcRequester();
    // Releases the live requests of every WebRequesterNew.
    static void ReleaseUnityWebRequest();

  protected:
    RpcRequesterBase* front() override;
    std::map<std::string, int32_t>& codeZeroCounts() override { return _CodeZeroCountDic; }
    std::vector<Request>& liveRequests() override { return _wwwList; }
    void RaiseError(const std::string& code, const std::string& message) override;

  private:
    platform::Ref<RpcRequesterNew> _rpc;
    platform::Ref<WebRequesterForTokenNew> _token;
};
