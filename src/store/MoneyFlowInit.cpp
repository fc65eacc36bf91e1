#include "store/MoneyFlowInit.h"

void MoneyFlowInit::StartBuyInit(const std::string& productId, const std::string& packListId) {
    if (_isBuying || productId.empty()) return;
    _isBuying = true;
    _OnStartBuy.Invoke(productId, packListId);
}
