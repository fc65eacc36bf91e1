// MoneyFlowInit: opens the server's order of a real-money purchase before the store's purchase dialog,
// and tells the server of orders that ended without a purchase. Every seller starts a purchase here:
//
//   MoneyFlowInit::Instance()->StartBuyInit("gold.100.a", "pack-7");   // order, then the store's dialog
//
// One order and one cancel at a time; a call while one runs is ignored. An order waits until the
// pipeline's start-up receipt check is over (MoneyFlow::isReceiptIntial), with the wait overlay showing.
#pragma once

#include <string>

#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class RpcRequester;

class MoneyFlowInit : public MonoSingleton<MoneyFlowInit> {
  public:
    static constexpr const char* kInitPath = "/api/buy/init";
    static constexpr const char* kCancelPath = "/api/buy/cancel";

    // ---- scene data ----
    platform::Ref<RpcRequester> _InitRpcRequester;
    platform::Ref<RpcRequester> _CancelRpcRequester;
    // ---- state ----
    platform::Coroutine _InitCoroutine;
    platform::Coroutine _CancelCoroutine;

    // ---- requests ----
    void StartBuyInit(const std::string& productId, const std::string& packListId) {
        StartBuyInit(productId, packListId, "");
    }
    void StartBuyInit(const std::string& productId, const std::string& packListId, const std::string& chequeId);
    void StartBuyCancel(const std::string& productId, const std::string& cancelMsg);

    bool IsOrdering() const { return _InitCoroutine.isRunning(); }
    bool IsCancelling() const { return _CancelCoroutine.isRunning(); }

  private:
    platform::Routine BuyInit(std::string productId, std::string packListId, std::string chequeId);
    platform::Routine BuyCancel(std::string productId, std::string cancelMsg);
};
