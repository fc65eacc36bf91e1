// DepartmentStoreSingleProduct: the card of one product in the department store's list. It reads one
// SingleProduct and raises one event per value shown, in one of three layouts by the product's data type:
// a common currency pack, a special pack, or a virtual item to exchange. Its buttons start a real-money
// purchase in the purchase pipeline or ask the department store for a virtual trade.
//
//   card->Initialize(product);     // resets the card, then fills it
//   card->BuyThisProduct();        // MoneyFlowInit::Instance()->StartBuyInit(productId, packageId)
#pragma once

#include <memory>
#include <string>

#include "foundation/assets/BasicSpriteParameter.h"
#include "foundation/core/Events.h"
#include "foundation/effects/AnimatorCtrl.h"
#include "platform/core/Component.h"
#include "social/rewards/CollectRewardData.h"
#include "store/DepartmentStoreData.h"

class DepartmentStoreSingleProduct : public platform::Component {
  public:
    std::shared_ptr<const BasicSpriteParameter> _specialProductIconParameter;  // by the exact "icon" key
    std::shared_ptr<const BasicSpriteParameter> _commonProductIconParameter;   // by a key inside the product id
    SingleProduct _singleProduct;
    std::string _productId;  // the app store's product of the purchase
    std::string _packageId;  // the pack list id of the purchase; "" for common packs
    std::string _virtualId;  // the trade id of a virtual item
    std::shared_ptr<platform::Sprite> _luxurySprite;

    Event<> _OnInitEvent;
    BoolEvent _OnShowGoldIconEvent, _OnShowGemIconEvent;
    SpriteEvent _OnCommonProductIconEvent, _OnSetSpecialProductIconEvent;
    StringEvent _OnSetProductPriceEvent, _OnSetProductCurrencyEvent;
    LongEvent _OnSetProductVauleEvent, _OnSetProductOriVauleEvent;
    CollectRewardDataEvent _OnSetProductFixedIncludesEvent, _OnSetProductBonusEvent, _OnSetProductVirtualAssetEvent;
    BoolEvent _OnShowProductBonusEvent, _OnSetProductIsHotEvent, _OnSetProductRecommendEvent;
    StringEvent _OnTreasureContentEvent, _OnSetProductRemainingAmountEvent, _OnSetProductRemainingCanBuyEvent,
        _OnSetProductRemainingAllAmountEvent, _OnSetProductCycleEvent;
    IntEvent _OnSetProductRemainingSecEvent, _OnSetProductCoolDownTimeEvent, _OnSetProductMultiEvent,
        _OnSetProductDaysEvent;
    AnimatorCtrlInfoEvent _OnSetProductRecommendAniEvent, _OnSetProductSoldOutAniEvent, _OnGoldEffectEvent;
    StringEvent _OnSetProductTitleEvent, _OnSetProductExtraContentEvent, _OnSetProductConditionEvent,
        _OnSetProductPropInfoEvent, _OnSetProductDaysInfoEvent;
    SpriteEvent _OnSetLuxuryInfoEvent;
    BoolEvent _OnSetDisplaySellEvent, _OnSetChangeEnoughEvent, _OnSetChangeConditionEvent, _OnBuyBtnEftActiveEvent;
    DoubleEvent _OnSetSellPriceEvent, _OnSetSellPremiumPriceEvent;
    StringEvent _OnBuyVirtualCommodityEvent;

    void Initialize(const SingleProduct& product);
    void ResetData();
    void Despawn();
    void BuyThisProduct();
    void BuyVirtualCommodity();
    void OpenTreasureBoxText() {
        _OnTreasureContentEvent.Invoke(_singleProduct.basePack->languagePack.treasureContent);
    }
    void OpenPeriodProductRoundInfo() {
        _OnSetProductDaysInfoEvent.Invoke(_singleProduct.basePack->languagePack.roundInfo);
    }
    void ShowCondition() { _OnSetProductConditionEvent.Invoke(_singleProduct.basePack->languagePack.condition); }
    void OpenProductPropInfo() { _OnSetProductPropInfoEvent.Invoke(_singleProduct.basePack->languagePack.propInfo); }
    void OpenLuxuryInfo() { _OnSetLuxuryInfoEvent.Invoke(_luxurySprite); }
    void SetLuxuryImage(std::shared_ptr<platform::Sprite> sprite) { _luxurySprite = std::move(sprite); }

    // A text of the player's language filled with one number.
    static std::string FilledText(const std::string& key, int64_t number);

  private:
    void ShowPrice(int64_t serverPrice);
    void CommonLayout(const CommonPack& pack);
    void SpecialLayout(const SpecialPack& pack);
    void VirtualLayout(const VirtualItemExchangePack& pack);
};
