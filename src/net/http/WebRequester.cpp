#include "net/http/WebRequester.h"

#include "foundation/core/Debug.h"
#include "net/http/RpcRequester.h"
#include "net/http/WebRequesterForToken.h"

std::map<std::string, int32_t> WebRequester::_CodeZeroCountDic;
std::vector<WebRequesterBase::Request> WebRequester::_wwwList;

bool WebRequester::UpdateToken(bool isGameToken) {
    if (!_token) _token = GetComponent<WebRequesterForToken>();
    if (_token) {
        _token->UpdateToken(isGameToken);
    } else {
        Debug::LogError("[ERROR] WebRequesterForToken can not be bound.");
    }
    return true;
}

RpcRequester* WebRequester::rpcRequester() {
    if (!_rpc) _rpc = GetComponent<RpcRequester>();
    return _rpc.get();
}

RpcRequesterBase* WebRequester::front() {
    return rpcRequester();
}

void WebRequester::ReleaseUnityWebRequest() {
    ReleaseAll(_wwwList);
}

void WebRequester::RaiseError(const std::string& code, const std::string& message) {
    ErrorInfo info;
    info.Code = code;
    info.Message = message;
    _OnError.Invoke(info);
}
