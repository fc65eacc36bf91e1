/*
 * Looks a product up in the platform store and returns its currency code or localised price, or ""
 * while the store is not initialised.
 */
#include "store/CurrencyPriceText.h"

#include "platform/services/Purchases.h"

std::string CurrencyPriceText::GetCurrencyPriceStr(const std::string& productId, int32_t type) {
    if (productId.empty()) return {};
    auto& store = platform::services::Purchases::Current();
    if (!store.IsInitialized()) return {};
    auto product = store.WithID(productId);
    if (!product) return {};
    return type == 0 ? product->metadata.isoCurrencyCode : product->metadata.localizedPriceString;
}
