/*
 * Turns the decoded answer of a purchase into one flat record. Scalar members are read key by key
 * through AnswerValue, and nested maps are copied whole by a local helper that first checks their
 * kind. Two flags record whether the answer carried a VIP value and player info, so a caller can
 * tell an absent one from a default.
 */
#include "store/VipLevelUpData.h"

#include "foundation/core/AnswerValue.h"

VipLevelUpData VipLevelUpData::FromAnswer(const platform::Json& result) {
    VipLevelUpData d;
    // An answer that is no JSON object yields the default record, with both flags as the struct
    // initialises them.
    if (!result.is_object()) return d;
    AnswerValue::Keep(result, "productId", d.productId);
    AnswerValue::Keep(result, "price", d.price);
    AnswerValue::Keep(result, "vipPoint", d.vipPoint);
    AnswerValue::Keep(result, "gold", d.gold);
    AnswerValue::Keep(result, "gem", d.gem);
    AnswerValue::Keep(result, "ePoint", d.ePoint);
    // The answer's key and the field differ here: "diamond" fills ticket.
    AnswerValue::Keep(result, "diamond", d.ticket);
    AnswerValue::Keep(result, "premiumDays", d.premiumDays);
    AnswerValue::Keep(result, "isPack", d.isPack);
    AnswerValue::Keep(result, "hasMail", d.hasMail);
    AnswerValue::Keep(result, "firstBilling", d.firstBilling);
    AnswerValue::Keep(result, "paymentType", d.paymentType);
    AnswerValue::Keep(result, "eventName", d.eventName);
    AnswerValue::Keep(result, "beforeVip", d.beforeVip);
    d.hasVip = AnswerValue::Keep(result, "vip", d.vip);
    AnswerValue::Keep(result, "isPig", d.isPig);
    AnswerValue::Keep(result, "bannerB", d.bannerB);
    AnswerValue::Keep(result, "bannerS", d.bannerS);
    AnswerValue::Keep(result, "icon", d.icon);
    AnswerValue::Keep(result, "isEvent", d.isEvent);
    AnswerValue::Keep(result, "eventType", d.eventType);
    AnswerValue::Keep(result, "treasureMapRemaining", d.treasureMapRemaining);
    // A missing key or a value of another kind, such as "playerInfo": [], returns false and leaves
    // the field untouched.
    auto object = [&](const char* key, platform::Json& field) {
        auto it = result.find(key);
        if (it == result.end() || !it->is_object()) return false;
        field = *it;
        return true;
    };
    d.hasPlayerInfo = object("playerInfo", d.playerInfo);
    object("paytoshow", d.paytoshow);
    object("miniGameResult", d.miniGameResult);
    return d;
}
