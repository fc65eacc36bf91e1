#include "store/DepositSuccessAlert.h"

#include "foundation/dialogs/WindowManager.h"
#include "platform/text/Format.h"
#include "store/MoneyFlow.h"

void DepositSuccessAlert::Show(const VipLevelUpData& data) {
    if (!WindowManager::IsExist()) {
        // Nothing the player could close: the queue must not stay held for good.
        if (MoneyFlow::IsExist()) MoneyFlow::Instance()->IsPurchasing = false;
        return;
    }
    WindowManager::Instance()->Alert(
        platform::Format(platform::CultureInfo::InvariantCulture(), "Purchase complete: {0:N0} gold", data.gold),
        [] { Closed(); });
}

void DepositSuccessAlert::Closed() {
    if (MoneyFlow::IsExist()) MoneyFlow::Instance()->SuccessShown();
}
