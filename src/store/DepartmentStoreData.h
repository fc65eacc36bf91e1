// The department store's records: the result of loading its categories (SingleMallConstruction) with the
// player's premium state and VIP progress, and its products of three kinds: common packs (currency bought
// with real money), special packs (limited or periodic packs bought with real money) and virtual items
// (goods exchanged for in-game currency). Prices, amounts and points are held in 64 bits.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/data/Json.h"
#include "social/rewards/CollectRewardData.h"

struct PlayerAssetInfo {
    bool isPremium = false;
    int64_t premiumEx = 0;  // Unix seconds when premium ends
};

struct PlayerVIPStatus {
    int32_t vip = 0;
    int64_t nextVipPoint = 0;
    int64_t vipPoint = 0;
    int64_t preThreshold = 0;  // points at which the current level began
    int64_t threshold = 0;     // points at which the next level begins
    int32_t currentVipBonus = 0;
    int32_t nextVipBonus = 0;
};

// Texts of a product in the player's language.
struct LanguagePack {
    std::string title, treasureContent, extraContent, roundInfo, condition, propInfo;
    static LanguagePack FromJson(const platform::Json& language);
};

class BasePack {
  public:
    virtual ~BasePack() = default;
    std::string type;       // common packs: the currency; virtual items: the virtual type
    std::string productId;  // the app store's id; "" for virtual items
    int64_t price = 0;      // shown when the app store gives no localized price
    CollectRewardDataRef reward = std::make_shared<CollectRewardData>();
    bool ishot = false;
    LanguagePack languagePack;
};

class CommonPack : public BasePack {
  public:
    int64_t value = 0;     // currency granted
    int64_t oriValue = 0;  // before the bonus; shown when above 0
    int64_t ticket = 0;    // diamonds included ("diamond")
    int32_t premiumDays = 0;
    int64_t vipPoint = 0;
};

class SpecialPack : public BasePack {
  public:
    std::string id;               // the pack list id, passed to the purchase pipeline
    int32_t remainingAmount = 0;  // -1: none given; 0: sold out
    int32_t remainingCanBuy = 0;
    int32_t remainingAllAmount = 0;
    int32_t remainingAllCanBuy = 0;
    int32_t remainingSec = 0;
    std::string cycleType;  // "d", "w" or "m"
    int32_t cdTime = 0;
    bool recommend = false;
    int32_t multi = 0;
    std::string icon;
    int32_t days = 0;
};

class VirtualItemExchangePack : public BasePack {
  public:
    std::string id;  // the trade id sent to "/api/buy/virtualTrading"
    std::string virtualId;
    int64_t virtualValue = 0;
    std::string limitedType;  // "day", "week", "month" or "life"
    int32_t amount = -1;      // exchanges left in the period; 0: sold out
    int32_t canBuy = 0;       // 0 may exchange, 1 not enough currency, 2 condition not met
    bool displaySell = false;
    int64_t sellPrice = 0;
    int64_t sellPricePremium = 0;
    int32_t remainingSec = 0;
    int32_t cdTime = 0;
};

struct SingleProduct {
    int32_t order = 0;
    int32_t labelOrder = 0;
    std::string label;
    std::string dataType;  // "common", "pack", "virtual", another value, or "" for an empty category's place
    std::shared_ptr<BasePack> basePack = std::make_shared<BasePack>();

    const CommonPack* Common() const {
        return dataType == "common" ? dynamic_cast<const CommonPack*>(basePack.get()) : nullptr;
    }
    const SpecialPack* Special() const {
        return dataType == "pack" ? dynamic_cast<const SpecialPack*>(basePack.get()) : nullptr;
    }
    const VirtualItemExchangePack* Virtual() const {
        return dataType == "virtual" ? dynamic_cast<const VirtualItemExchangePack*>(basePack.get()) : nullptr;
    }
    // One element of a category's "data"; nothing (and a log) for one of the wrong shape.
    static std::optional<SingleProduct> FromJson(const platform::Json& element);
};

struct SingleMallConstruction {
    std::string mallType;  // the store type of the answer applied last
    PlayerAssetInfo playerAssetInfo;
    PlayerVIPStatus playerVIPStatus;
    std::vector<SingleProduct> allProducts;
};
using SingleMallConstructionRef = std::shared_ptr<SingleMallConstruction>;

struct VirtualTradingData {
    bool hasMail = false;  // the goods went to the mail box
    platform::Json reward = platform::Json::object();
};

class SingleMallConstructionEvent : public Event<SingleMallConstructionRef> {};
class ProductListEvent : public Event<std::vector<SingleProduct>> {};
class PlayerAssetInfoEvent : public Event<PlayerAssetInfo> {};
class PlayerVIPStatusEvent : public Event<PlayerVIPStatus> {};
class SingleProductEvent : public Event<SingleProduct> {};
class VirtualTradingDataEvent : public Event<VirtualTradingData> {};
