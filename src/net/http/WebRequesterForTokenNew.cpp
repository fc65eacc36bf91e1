/*
 * Gives the token refresh of the base class its parts: the RpcRequesterNew component as front, the
 * ids, the failure test and the listeners of _OnError.
 */
#include "net/http/WebRequesterForTokenNew.h"

#include "net/http/RpcRequesterNew.h"

bool WebRequesterForTokenNew::_isNetworkErrorNow = false;
std::vector<WebRequesterForTokenBase::Request> WebRequesterForTokenNew::_wwwListForToken;

RpcRequesterNew* WebRequesterForTokenNew::rpcRequester() {
    // Looked up on first use and kept; a lookup that finds nothing is repeated on the next call.
    if (!_RpcRequester) _RpcRequester = GetComponent<RpcRequesterNew>();
    return _RpcRequester.get();
}

RpcRequesterBase* WebRequesterForTokenNew::front() {
    return rpcRequester();
}

int32_t WebRequesterForTokenNew::NextRequestId() {
    return ++RpcRequesterNew::_RpcId;
}

bool WebRequesterForTokenNew::IsFailedExchange(const platform::HttpRequest& request) const {
    return request.responseCode() != 200;
}

void WebRequesterForTokenNew::RaiseError(const std::string& code, const std::string& message) {
    ErrorInfoNew info;
    info.Code = code;
    info.Message = message;
    _OnError.Invoke(info);
}
