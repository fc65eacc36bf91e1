#include "store/PresentBoxProxy.h"

#include "foundation/state/SystemProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"

void PresentBoxProxy::Initialize() {
    RpcRequester* requester = _RpcRequester.get();
    if (!requester && SystemProxy::IsExist()) requester = SystemProxy::Instance()->RpcRequester();
    if (!requester) return;
    platform::Ref<PresentBoxProxy> self = this;
    requester->Request(
        kBoxPath, "GET", platform::Json::object(), platform::Json::object(),
        [self](const platform::Json& answer) {
            if (self) self->_OnPresentBox.Invoke(answer);
        },
        [](const ErrorInfo&) {});
}
