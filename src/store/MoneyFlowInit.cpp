#include "store/MoneyFlowInit.h"

#include "foundation/dialogs/WindowManager.h"
#include "lobby/CallerProxy.h"
#include "net/http/RpcExchange.h"
#include "store/MoneyFlow.h"

void MoneyFlowInit::StartBuyInit(const std::string& productId, const std::string& packListId,
                                 const std::string& chequeId) {
    if (_InitCoroutine.isRunning()) return;
    _InitCoroutine = StartCoroutine(BuyInit(productId, packListId, chequeId));
}

void MoneyFlowInit::StartBuyCancel(const std::string& productId, const std::string& cancelMsg) {
    if (_CancelCoroutine.isRunning()) return;
    _CancelCoroutine = StartCoroutine(BuyCancel(productId, cancelMsg));
}

platform::Routine MoneyFlowInit::BuyInit(std::string productId, std::string packListId, std::string chequeId) {
    if (MoneyFlow::IsExist()) MoneyFlow::Instance()->SetDelayShow(true);
    // No order opens before the start-up check of pending purchases is over.
    co_await platform::WaitUntil{[] { return MoneyFlow::isReceiptIntial; }};
    platform::Json body = {{"productId", productId}, {"packListId", packListId}};
    if (!chequeId.empty()) body["chequeId"] = chequeId;
    auto exchange = RpcExchange::Send(_InitRpcRequester.get(), kInitPath, "POST", body, platform::Json::object());
    co_await exchange->Ended();
    _InitCoroutine = {};
    if (exchange->end == RpcExchange::End::Answer) {
        if (CallerProxy::IsExist()) {
            CallerProxy::Instance()->GoToIAPFlow(productId);
        } else if (MoneyFlow::IsExist()) {
            MoneyFlow::Instance()->SetDelayShow(false);  // no purchase button in this scene
        }
        co_return;
    }
    // An error code shows the server's message; a refused send or a code the request layer handled
    // itself only ends the overlay, so that it does not stay up for the rest of the scene.
    if (exchange->end == RpcExchange::End::Error && WindowManager::IsExist())
        WindowManager::Instance()->Alert(exchange->error.Message);
    if (MoneyFlow::IsExist()) MoneyFlow::Instance()->SetDelayShow(false);
}

platform::Routine MoneyFlowInit::BuyCancel(std::string productId, std::string cancelMsg) {
    platform::Json body = platform::Json::object();
    if (!productId.empty()) body["productId"] = productId;
    body["cancelMsg"] = cancelMsg;
    auto exchange = RpcExchange::Send(_CancelRpcRequester.get(), kCancelPath, "POST", body, platform::Json::object());
    co_await exchange->Ended();
    // Answered or not, the start-up check is over.
    MoneyFlow::isReceiptIntial = true;
    _CancelCoroutine = {};
}
