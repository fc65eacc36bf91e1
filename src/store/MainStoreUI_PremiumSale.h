// The store window's premium sale tab: the packs that are premium offers (GET "/api/pack/list" with
// "onlyPremium"), the first one shown with its banner and price and bought through the purchase pipeline;
// and PremiumInfo, the small panel beside it that shows whether the player already is premium.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "store/StorePackData.h"
#include "store/StoreTabRequest.h"

class RpcRequester;

class MainStoreUI_PremiumSale : public platform::Component {
  public:
    platform::Ref<RpcRequester> _RpcRequester;
    platform::Ref<platform::SceneObject> LoadingWaitPanel;
    std::string _PremiumSaleId = "com.rozirerazu.zqv20.999c_1";  // kept for the scene; not read here
    Event<> _OpenPanel, _ClosePanel, _OnOpenStoreEvent;
    StringEvent _IsoCodeEvent, _priceStrEvent, _OnBannerEvent;
    std::optional<StorePackData> _storePackData;  // the offer shown; none before an answer with packs
    std::vector<StorePackData> _storePackDataList;
    std::string _IAPProduct;

    void OpenPanel();
    void ClosePanel();
    void SetStorePack(const StorePackData& pack);
    // Buys the offer; without one nothing happens.
    void Click();
    void DelayShow();
    bool IsLoading() const { return _request.loading; }

  private:
    void Request();
    StoreTabRequest _request;
};

class PremiumInfo : public platform::Component {
  public:
    Event<> _OnOpenPanel, _OnClosePanel, _OnIsPremium, _OnNotPremium;

    void OpenPremiumInfo() { _OnOpenPanel.Invoke(); }
    void ClosePremiumInfo() { _OnClosePanel.Invoke(); }
    void Init();
};
