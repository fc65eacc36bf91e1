// The store's deposit tab: the list of currency products the server offers, one row per product with the
// store's price, the amounts, the bonuses and a buy button that starts the purchase pipeline.
//
//   tab->OpenPanel();     // GET /api/buy/getProductList?paymentType=normal, then one row per product
//   row->Click();         // MoneyFlowInit::Instance()->StartBuyInit(<the row's product>, "")
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Json.h"
#include "store/PresentBoxElementData.h"
#include "store/StoreTabRequest.h"

class PrefabObjectPool;
class RpcRequester;
namespace platform {
class Animator;
}

// A stamp of the stamp album attached to a product.
struct ProductStampItem {
    std::string id;
    std::string categoryId;
    int32_t amount = 0;
};
class ProductStampItemEvent : public Event<ProductStampItem> {};

class MainStoreUI_Despoit_Item : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> GoldBonus, EPoint, TicketBonus, StampObject, GiftObject, TreasureObject,
        PremiumIcon, StoreLevelIcon, TicketObject;
    Event<> _OnInitial;
    StringEvent _IsoCodeEvent, _priceStrEvent;
    DoubleEvent _goldEvent, _oriGoldEvent, _chipEvent, _diamondEvent, _chipBonusEvent, _diamondBonusEvent,
        _goldBonusEvent, _ePointBonusEvent, _bonusPercentageEvent;
    IntEvent _vipPointEvent, _GoldIconIndexEvent, _vipEvent, _premiumDaysEvent, _vipPointBonusEvent;
    BoolEvent _isHotEvent, _HasDetailActive, _DetailExtendActive, _IsLevelUp;
    ProductStampItemEvent _OnStampAlbumTextureItemEvent;
    PresentBoxElementDataEvent _OnPresentBoxElementDataEvent;
    int32_t ShowEventLimit = 3;
    platform::Ref<platform::Animator> _ItemMainLayout;  // the row's animator
    int32_t bonusCount = 0;
    std::string _IAPProduct;

    // Fills the row from one product of the list.
    void SetProduct(const platform::Json& data, int32_t index, bool isHot);
    // Starts the purchase of the row's product; a row without one buys nothing.
    void Click();
    void OpenDetail();   // the row animator's trigger "Open"
    void CloseDetail();  // its trigger "Close"
    // Starts the purchase overlay's delay.
    void DelayShow();
    static void SetObjectActive(platform::SceneObject* object, bool active) {
        if (object) object->SetActive(active);
    }
};

class MainStoreUI_Despoit : public platform::Component {
  public:
    platform::Ref<RpcRequester> _RpcRequester;
    platform::Ref<platform::SceneObject> ProductLayout;
    platform::Ref<platform::SceneObject> LoadingWaitPanel;
    platform::Ref<PrefabObjectPool> _PrefabObjectPool;  // gives the rows by template name
    std::string NormalBuy = "SampleItem_NormalBuy(Sample)";
    std::string HotBuy = "SampleItem_HotBuy(Sample)";
    Event<> _OpenPanel, _ClosePanel;
    DoubleEvent _PlayerGold;
    FloatEvent _PlayerTicket;
    platform::Ref<platform::Animator> _StoreLevelAnimator;  // the store-level badge
    IntEvent _Storelevel, _StoreBonus;

    std::vector<platform::Ref<MainStoreUI_Despoit_Item>> _rows;  // the rows shown, in list order

    void OpenPanel();
    void ClosePanel();
    void ReloadProductList();
    void UpdateAssets();
    bool IsLoading() const { return _request.loading; }

  private:
    void ReturnRows();
    void LoadProductList();
    StoreTabRequest _request;  // answers of a request that was stopped are dropped
};
