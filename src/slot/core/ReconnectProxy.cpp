#include "slot/core/ReconnectProxy.h"

void ReconnectProxy::GameLastSpin(const platform::Json& Rpcresult) {
    if (!Rpcresult.is_object() || Rpcresult.empty()) return;
    _LastRollEvent.Invoke(Rpcresult);
}
