/*
 * Paints a store card by turning one product into a run of events, and later turns the card's
 * buttons into purchases. Initialize blanks the ids, keeps the product, raises _OnInitEvent,
 * activates the object and runs the one layout that fits the pack. The layouts fill the id fields
 * and the two buy methods read no other card state, so the layout decides which purchase a card
 * can start. Several values raise no event when they are zero or empty, so _OnInitEvent is the one
 * signal that a new product is about to replace the old.
 */
#include "store/DepartmentStoreSingleProduct.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <optional>

#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/PrefabPool.h"
#include "platform/text/Format.h"
#include "store/MoneyFlow.h"
#include "store/MoneyFlowInit.h"

// An empty key gives an empty text, which is how a period the layouts have no key for blanks its
// line. With the text "{0} per player" and the number 3 the result is "3 per player".
std::string DepartmentStoreSingleProduct::FilledText(const std::string& key, int64_t number) {
    if (key.empty()) return "";
    const std::string text = MultilanguageManager::GetMultiLanguageData(key);
    // a translated text whose placeholders do not fit one number is shown as it stands
    try {
        return platform::Format(text, number);
    } catch (const std::exception&) {
        Debug::LogError("[DepartmentStoreSingleProduct] the text of " + key + " does not take one number");
        return text;
    }
}

// The luxury sprite goes with the ids, so SetLuxuryImage has to come after Initialize to last.
// _singleProduct stays, since Initialize overwrites it next.
void DepartmentStoreSingleProduct::ResetData() {
    _luxurySprite.reset();
    _productId.clear();
    _packageId.clear();
    _virtualId.clear();
}

void DepartmentStoreSingleProduct::Despawn() {
    PrefabPool::Despawn(sceneObject(), 0);
}

void DepartmentStoreSingleProduct::Initialize(const SingleProduct& product) {
    // The reset comes first because a layout writes only its own ids: without it a virtual item on
    // a reused card would still carry the last product id into BuyThisProduct.
    ResetData();
    _singleProduct = product;
    _OnInitEvent.Invoke();
    sceneObject()->SetActive(true);
    // At most one branch runs. A pack of no such kind leaves the card active with blank ids, so
    // both buy methods stop early.
    if (const CommonPack* pack = product.Common())
        CommonLayout(*pack);
    else if (const SpecialPack* pack = product.Special())
        SpecialLayout(*pack);
    else if (const VirtualItemExchangePack* pack = product.Virtual())
        VirtualLayout(*pack);
}

// Reads _productId, so a layout has to set it before the call. An empty store price falls back to
// the server's number, 990 becoming "990", while the currency event is raised even with an empty
// text.
void DepartmentStoreSingleProduct::ShowPrice(int64_t serverPrice) {
    if (_productId.empty()) return;
    std::string currency = MoneyFlow::GetCurrencyPriceStr(_productId, 0);
    std::string price = MoneyFlow::GetCurrencyPriceStr(_productId, 1);
    if (price.empty()) price = std::to_string(serverPrice);
    _OnSetProductPriceEvent.Invoke(price);
    _OnSetProductCurrencyEvent.Invoke(currency);
}

void DepartmentStoreSingleProduct::CommonLayout(const CommonPack& pack) {
    _productId = pack.productId;
    _packageId.clear();
    ShowPrice(pack.price);
    if (pack.type == "gold") {
        _OnShowGoldIconEvent.Invoke(true);
        // The flag is on only when the amount has grown: from 8 to 10 turns it on, from 10 to 10
        // turns it off.
        _OnGoldEffectEvent.Invoke({"IsLevelUp", 0, pack.oriValue < pack.value});
    } else if (pack.type == "gem") {
        _OnShowGemIconEvent.Invoke(true);
    }
    _OnCommonProductIconEvent.Invoke(
        _commonProductIconParameter ? _commonProductIconParameter->GetSpriteContentKey(pack.productId) : nullptr);
    _OnSetProductVauleEvent.Invoke(pack.value);
    if (pack.oriValue > 0) _OnSetProductOriVauleEvent.Invoke(pack.oriValue);
    auto includes = std::make_shared<CollectRewardData>();
    includes->Ticket = static_cast<double>(pack.ticket);
    includes->PremiumDays = pack.premiumDays;
    // Points that do not fit 32 bits are left out, so Vip keeps its default and no cut-off number
    // is shown.
    if (std::optional<int32_t> vip = AnswerValue::Fit<int32_t>(pack.vipPoint)) includes->Vip = *vip;
    _OnSetProductFixedIncludesEvent.Invoke(includes);
    _OnSetProductBonusEvent.Invoke(pack.reward);
    _OnShowProductBonusEvent.Invoke(pack.reward && pack.reward->includes);
    _OnSetProductIsHotEvent.Invoke(pack.ishot);
}

void DepartmentStoreSingleProduct::SpecialLayout(const SpecialPack& pack) {
    _packageId = pack.id;
    _productId = pack.productId;
    ShowPrice(pack.price);
    _OnSetProductBonusEvent.Invoke(pack.reward);
    // A pack without a limit carries -1, which the clamp shows as 0 left. The sold-out check
    // further down compares the raw value with 0, so -1 does not count as sold out.
    _OnSetProductRemainingAmountEvent.Invoke(FilledText("remainingAmount", std::max(0, pack.remainingAmount)));
    _OnSetProductRemainingAllAmountEvent.Invoke(FilledText("buyLimitToAll", pack.remainingAllAmount));
    if (pack.remainingCanBuy > 0)
        _OnSetProductRemainingCanBuyEvent.Invoke(FilledText("buyLimit", pack.remainingCanBuy));
    if (pack.remainingSec > 0) _OnSetProductRemainingSecEvent.Invoke(pack.remainingSec);
    if (pack.type == "cycle" && !pack.cycleType.empty()) {
        // a cycle other than a day, a week or a month has no period text of its own
        std::string key = pack.cycleType == "d"   ? "periodDayLimit"
                          : pack.cycleType == "w" ? "periodWeekLimit"
                          : pack.cycleType == "m" ? "periodMonthLimit"
                                                  : "";
        _OnSetProductCycleEvent.Invoke(FilledText(key, pack.remainingCanBuy));
    }
    if (pack.cdTime > 0) {
        _OnSetProductCoolDownTimeEvent.Invoke(pack.cdTime);
        _OnBuyBtnEftActiveEvent.Invoke(false);
    }
    _OnSetProductIsHotEvent.Invoke(pack.ishot);
    _OnSetProductRecommendEvent.Invoke(pack.recommend);
    _OnSetProductRecommendAniEvent.Invoke({"Recommend", 0, pack.recommend});
    if (pack.remainingAmount == 0) _OnSetProductSoldOutAniEvent.Invoke({"soldout", 0, false});
    if (pack.multi > 0) _OnSetProductMultiEvent.Invoke(pack.multi);
    _OnSetSpecialProductIconEvent.Invoke(
        _specialProductIconParameter ? _specialProductIconParameter->GetSprite(pack.icon) : nullptr);
    _OnSetProductDaysEvent.Invoke(pack.days);
    _OnSetProductTitleEvent.Invoke(pack.languagePack.title);
    if (!pack.languagePack.extraContent.empty()) _OnSetProductExtraContentEvent.Invoke(pack.languagePack.extraContent);
}

void DepartmentStoreSingleProduct::VirtualLayout(const VirtualItemExchangePack& pack) {
    _OnSetProductVirtualAssetEvent.Invoke(
        std::make_shared<CollectRewardData>(pack.type, pack.virtualId, pack.virtualValue));
    _virtualId = pack.id;
    // Value 0 clears both obstacles and turns the button effect on; 1 and 2 each raise their own
    // obstacle and turn it off. Any other value raises nothing here.
    switch (pack.canBuy) {
        case 2:
            _OnSetChangeConditionEvent.Invoke(true);
            _OnBuyBtnEftActiveEvent.Invoke(false);
            break;
        case 1:
            _OnSetChangeEnoughEvent.Invoke(true);
            _OnBuyBtnEftActiveEvent.Invoke(false);
            break;
        case 0:
            _OnSetChangeEnoughEvent.Invoke(false);
            _OnSetChangeConditionEvent.Invoke(false);
            _OnBuyBtnEftActiveEvent.Invoke(true);
            break;
        default:
            break;
    }
    _OnSetDisplaySellEvent.Invoke(pack.displaySell);
    if (pack.sellPrice > 0) _OnSetSellPriceEvent.Invoke(static_cast<double>(pack.sellPrice));
    if (pack.sellPricePremium > 0) _OnSetSellPremiumPriceEvent.Invoke(static_cast<double>(pack.sellPricePremium));
    _OnSetProductIsHotEvent.Invoke(pack.ishot);
    if (!pack.limitedType.empty()) {
        std::string key = pack.limitedType == "day"     ? "periodDayLimit"
                          : pack.limitedType == "week"  ? "periodWeekLimit"
                          : pack.limitedType == "month" ? "periodMonthLimit"
                          : pack.limitedType == "life"  ? "buyLimit"
                                                        : "";
        _OnSetProductCycleEvent.Invoke(FilledText(key, std::max(0, pack.amount)));
    }
    if (pack.amount == 0) _OnSetProductSoldOutAniEvent.Invoke({"soldout", 0, false});
    _OnSetProductBonusEvent.Invoke(pack.reward);
    if (pack.remainingSec > 0) _OnSetProductRemainingSecEvent.Invoke(pack.remainingSec);
    // Has to follow the switch: canBuy 0 may just have turned the button effect on, and a
    // cool-down needs the last word.
    if (pack.cdTime > 0) {
        _OnSetProductCoolDownTimeEvent.Invoke(pack.cdTime);
        _OnBuyBtnEftActiveEvent.Invoke(false);
    }
    _OnSetProductExtraContentEvent.Invoke(pack.languagePack.treasureContent);
}

void DepartmentStoreSingleProduct::BuyThisProduct() {
    if (_productId.empty()) {
        Debug::LogError("[DepartmentStoreSingleProduct] a card without a product cannot be bought");
        return;
    }
    // Without a MoneyFlowInit the press does nothing. _packageId is empty for a common pack and
    // the pack's id for a special one.
    if (MoneyFlowInit::IsExist()) MoneyFlowInit::Instance()->StartBuyInit(_productId, _packageId);
}

void DepartmentStoreSingleProduct::BuyVirtualCommodity() {
    if (_virtualId.empty()) return;
    // The card only announces the trade id; sending the trade is left to the listener.
    _OnBuyVirtualCommodityEvent.Invoke(_virtualId);
}
