// VipLevelUpData: the result of one verified purchase, as the server's verification answer (or a pushed
// purchase) gives it; the purchase pipeline's success events carry it. Prices and amounts are held in
// 64 bits whatever the answer's width.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Event.h"
#include "platform/data/Json.h"

class VipLevelUpData {
  public:
    std::string productId;
    double price = 0;
    int64_t vipPoint = 0;
    double gold = 0;
    double gem = 0;
    double ePoint = 0;
    double ticket = 0;  // the diamonds gained ("diamond")
    int32_t premiumDays = 0;
    bool isPack = false;
    bool hasMail = false;
    bool firstBilling = false;
    std::string paymentType;
    std::string eventName;
    int32_t beforeVip = 0;
    int32_t vip = 0;
    bool isPig = false;
    std::string bannerB;
    std::string bannerS;
    std::string icon;
    bool isEvent = false;
    std::string eventType;  // selects the typed success event
    int32_t treasureMapRemaining = 0;
    platform::Json playerInfo = platform::Json::object();      // the player's new balances
    platform::Json paytoshow = platform::Json::object();       // extra rewards for the reward display
    platform::Json miniGameResult = platform::Json::object();  // a mini game bought with the product
    bool hasPlayerInfo = false;                                // the answer carried "playerInfo" as an object
    bool hasVip = false;  // the answer carried "vip": without it the player's level is kept

    // Fills the record from an answer: each key only when it carries a value of its kind, so that a
    // missing or null member keeps the default.
    static VipLevelUpData FromAnswer(const platform::Json& result);
};

class VipLevelUpDataEvent : public Event<VipLevelUpData> {};

// One editor row: the success event of an answer's event type.
struct MoneyFlowTypeData {
    std::string type;
    VipLevelUpDataEvent invoke;
};
