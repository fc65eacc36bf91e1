// The price texts of the store's products, from the platform store's product records.
#pragma once

#include <cstdint>
#include <string>

class CurrencyPriceText {
  public:
    // Type 0: the currency's code; any other type: the localised price text. "" for an empty id or a
    // product the store does not know.
    static std::string GetCurrencyPriceStr(const std::string& productId, int32_t type);
};
