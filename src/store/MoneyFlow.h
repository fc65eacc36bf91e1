// MoneyFlow: the purchase flow's success step, as far as a purchase confirmed by the servers' push enters
// it. The pushed record is shown as it came, but it credits nothing by itself: the balances are read again
// from the servers' profile, so that a forged or replayed push can never change what the player owns.
#pragma once

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class RpcRequester;

class MoneyFlow : public MonoSingleton<MoneyFlow> {
  public:
    static constexpr const char* kProfilePath = "/api/me/profile";

    platform::Ref<RpcRequester> _RpcRequester;  // the service state's requester when left empty
    DictionaryEvent _OpenDepositSucceed;        // the success display, given the purchase record
    Event<> _OnBalancesRead;                    // the profile's balances were applied

    // The success step of a completed purchase: shows it and re-reads the balances.
    void ShowSuccessValue(const platform::Json& result);
    // Asks the servers for the profile and replaces the balances with its totals.
    void ReadBalances();
};
