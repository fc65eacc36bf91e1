#include "net/http/WebRequesterForToken.h"

#include "net/http/RpcRequester.h"

bool WebRequesterForToken::_isNetworkErrorNow = false;
std::vector<WebRequesterForTokenBase::Request> WebRequesterForToken::_wwwListForToken;

RpcRequester* WebRequesterForToken::rpcRequester() {
    if (!_rpcRequest) _rpcRequest = GetComponent<RpcRequester>();
    return _rpcRequest.get();
}

RpcRequesterBase* WebRequesterForToken::front() {
    return rpcRequester();
}

int32_t WebRequesterForToken::NextRequestId() {
    return ++RpcRequester::_RpcId;
}

bool WebRequesterForToken::IsFailedExchange(const platform::HttpRequest& request) const {
    // Only a failure without any answer from the server; an error status with a body is read.
    return request.responseCode() != 200 && request.result() == platform::HttpResult::ConnectionError;
}

void WebRequesterForToken::RaiseError(const std::string& code, const std::string& message) {
    ErrorInfo info;
    info.Code = code;
    info.Message = message;
    _OnError.Invoke(info);
}
