/*
 * Fills in what WebRequesterBase leaves open: the requester that answers and resends go to, the
 * token refresh and the error event. Both components are looked up on first use and kept, while
 * the resend counts and live requests are static and so shared by all instances.
 */
#include "net/http/WebRequesterNew.h"

#include "foundation/core/Debug.h"
#include "net/http/RpcRequesterNew.h"
#include "net/http/WebRequesterForTokenNew.h"

std::map<std::string, int32_t> WebRequesterNew::_CodeZeroCountDic;
std::vector<WebRequesterBase::Request> WebRequesterNew::_wwwList;

bool WebRequesterNew::UpdateToken(bool isGameToken) {
    if (!_token) _token = GetComponent<WebRequesterForTokenNew>();
    // Without the component nothing is refreshed and the miss is logged; the next call looks for
    // it again.
    if (_token) {
        _token->UpdateToken(isGameToken);
    } else {
        Debug::LogError("[ERROR] WebRequesterForToken can not be bound.");
    }
    return true;
}

RpcRequesterNew* WebRequesterNew::rpcRequester() {
    if (!_rpc) _rpc = GetComponent<RpcRequesterNew>();
    return _rpc.get();
}

RpcRequesterBase* WebRequesterNew::front() {
    return rpcRequester();
}

void WebRequesterNew::ReleaseUnityWebRequest() {
    ReleaseAll(_wwwList);
}

void WebRequesterNew::RaiseError(const std::string& code, const std::string& message) {
    ErrorInfoNew info;
    info.Code = code;
    info.Message = message;
    _OnError.Invoke(info);
}
