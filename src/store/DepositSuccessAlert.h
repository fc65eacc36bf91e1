// DepositSuccessAlert: the plain success display of a purchase, used where the store's own success window
// is not part of the scene. A verified (or pushed) purchase opens an alert with the gold it brought; the
// purchase queue stays held (MoneyFlow::IsPurchasing) until the player closes it, as it would for the
// store's window, so that features waiting for the purchase to end wait for the player too.
//
//   flow->_OpenDepositSucceed.AddPersistentListener(alert, &DepositSuccessAlert::Show);
#pragma once

#include "platform/core/Component.h"
#include "store/VipLevelUpData.h"

class DepositSuccessAlert : public platform::Component {
  public:
    void Show(const VipLevelUpData& data);
    // The alert's button: the queue goes on, unless a receipt is still under verification, whose own end
    // frees it.
    static void Closed();
};
