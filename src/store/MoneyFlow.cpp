#include "store/MoneyFlow.h"

#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SystemProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"

void MoneyFlow::ShowSuccessValue(const platform::Json& result) {
    if (PlayerProxy::IsExist()) PlayerProxy::Instance()->isPaid(true);
    _OpenDepositSucceed.Invoke(result.is_object() ? result : platform::Json::object());
    ReadBalances();
}

void MoneyFlow::ReadBalances() {
    RpcRequester* requester = _RpcRequester.get();
    if (!requester && SystemProxy::IsExist()) requester = SystemProxy::Instance()->RpcRequester();
    if (!requester) return;
    platform::Ref<MoneyFlow> self = this;
    requester->Request(
        kProfilePath, "GET", platform::Json::object(), platform::Json::object(),
        [self](const platform::Json& answer) {
            auto data = answer.find("data");
            if (data == answer.end() || !data->is_object()) return;
            if (PlayerProxy::IsExist()) PlayerProxy::Instance()->SetPlayerAssets(*data);
            if (self) self->_OnBalancesRead.Invoke();
        },
        [](const ErrorInfo& error) { Debug::LogError("[MoneyFlow] balances not read: " + error.Code); });
}
