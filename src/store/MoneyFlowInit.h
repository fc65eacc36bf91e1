// MoneyFlowInit: the start of one store purchase. A start asked while another is running is ignored; the
// purchase pipeline listens to _OnStartBuy and calls EndBuyInit when the purchase has ended.
#pragma once

#include <string>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"

class MoneyFlowInit : public MonoSingleton<MoneyFlowInit> {
  public:
    StringStringEvent _OnStartBuy;  // product id, pack list id

    void StartBuyInit(const std::string& productId, const std::string& packListId);
    void EndBuyInit() { _isBuying = false; }
    bool IsBuying() const { return _isBuying; }

  private:
    bool _isBuying = false;
};
