/*
 * Posts the opening of a purchase and keeps a running flag and the wait indicator up until the
 * answer, the error or a refused send ends them through Finish.
 */
#include "store/MoneyFlowInit.h"

#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/core/SceneObject.h"

using platform::Json;

void MoneyFlowInit::StartBuyInit(const std::string& productId, const std::string& packListId) {
    if (_running || !_RpcRequester || productId.empty()) return;
    _running = true;
    if (_WaitIndicator) _WaitIndicator->SetActive(true);
    platform::Ref<MoneyFlowInit> self(this);
    const bool sent = _RpcRequester->Request(
        kBuyInitPath, "POST", Json{{"productId", productId}, {"packListId", packListId}}, Json(),
        [self](const Json&) {
            if (self) self->Finish();
        },
        [self](const ErrorInfo&) {
            if (self) self->Finish();
        });
    // A request that did not go out must still lower the flag, or each later StartBuyInit would
    // return at its first check.
    if (!sent) Finish();
}

void MoneyFlowInit::Finish() {
    _running = false;
    if (_WaitIndicator) _WaitIndicator->SetActive(false);
}
