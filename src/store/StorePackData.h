// StorePackData: one pack of the store's pack list (a bundle of currency and items with its banners, a
// limit on purchases and a time window or buying cycle), as the novice tab, the premium sale tab and the
// recommended pack show it. Prices and VIP points are held in 64 bits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/core/Event.h"
#include "platform/data/Json.h"

class StorePackData {
  public:
    std::string id;         // the pack list id, sent as "packListId" when bought
    std::string productId;  // the store product id
    std::string type;       // "limited", "period" or "cycle"
    int64_t price = 0;      // shown when the store has no price of its own
    int64_t vipPoint = 0;
    std::string currency;  // shown when the store has no currency of its own
    std::string bannerB;
    std::string bannerS;
    std::string buttonTxt;  // the page button's title
    std::string infoDetail;
    int32_t remainingSec = 0;     // seconds left of a limited offer; -1: none
    int32_t remainingAmount = 0;  // purchases left; -1: no limit
    int32_t remainingCanBuy = 0;  // purchases left in the current cycle
    std::string cycleType;        // "d", "w" or "m"
    int32_t cdTime = 0;           // seconds until the pack can be bought again
    std::string recommend;        // "y": the recommended pack

    // An entry of the general pack list: a missing number reads -1 and a missing text "", but a missing
    // "remainingCanBuy" or "cdTime" reads 0. Nothing (and a log) for an entry of the wrong shape.
    static std::optional<StorePackData> FromPackList(const platform::Json& entry);
    // An entry of the premium list: price and currency are not read; the remaining values default to 0 and
    // the texts to "".
    static std::optional<StorePackData> FromPremiumList(const platform::Json& entry);
};

class StorePackDataEvent : public Event<StorePackData> {};
