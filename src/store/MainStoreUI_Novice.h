// The store window's novice tab: the packs of the store's pack list as pages, one pack per page with a page
// button titled by the pack, its banner, price, VIP points, the purchases left and, by pack type, the
// count-down of the offer or of the cool-down or the purchases left in the cycle; and the recommended pack
// ("recommend" "y"), offered once in a small window after the tab has loaded.
//
//   novice->OpenPanel();   // waits for StorePackListProxy's list, then one page per pack
//   novice->Click();       // MoneyFlowInit::Instance()->StartBuyInit(<the page's product>, <its pack id>)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "store/StorePackData.h"

class DynamicPageController;

// An editor row: the event raised with a pack's type when the page shows a pack of that type.
struct StorePackTypeEvent {
    std::string key;
    StringEvent _Event;
};

// The count-down part of one page.
class MainStoreUI_Novice_Item : public platform::Component {
  public:
    StorePackData _storePackData;
    IntEvent _OnRemainingSecEvent, _OnRealRemaingSecEvent, _OnCycleRealRemaingSecEvent;
    BoolEvent _OnGiftEventEnd, _OnGiftCountDownUIEvent, _OnCycleGiftEventEnd, _OnCycleCountDownUIEvent,
        _OnPackCycleTagEvent;
    StringEvent _OnCycleCanBuyEvent;
    Event<> _OnRemainingKillEvent;  // stops a running count-down

    const std::string& CycleType() const { return _storePackData.cycleType; }
    int32_t RealRemaingSec() const { return _RealRemaingSec; }
    void RealRemaingSec(int32_t value) { _RealRemaingSec = value; }  // the page's count-down writes it

    void Initialize(const StorePackData& packData);
    // The page's status by the pack's type.
    void SetRealRemainSec();

  private:
    int32_t _RealRemaingSec = 0;
};

class MainStoreUI_Novice : public platform::Component {
  public:
    platform::Ref<DynamicPageController> _DynamicPageController;
    platform::Ref<platform::SceneObject> _ItemRoot;  // holds the pages' count-down parts
    platform::Ref<platform::SceneObject> LoadingWaitPanel;
    Event<> _OpenPanel, _ClosePanel, _InitialItem, _hasNoPackEvent;
    StringEvent _idEvent, _productIdEvent, _IsoCodeEvent, _priceStrEvent, _bannerBEvent, _bannerSEvent,
        _infoDetailEvent;
    IntEvent _vipPointEvent, _remainingAmountEvent;
    std::vector<StorePackTypeEvent> _typeEvents;
    StorePackDataEvent _OnStorePackDataEvent;  // the recommended pack
    std::vector<platform::Ref<MainStoreUI_Novice_Item>> _MainStoreUI_Novice_ItemList;
    std::string _IAPProduct;
    StorePackData _currentPackData;

    void OpenPanel();
    void ClosePanel();
    void ReloadNovice();
    // Shows the pack at `index` of the pack list (the page buttons).
    void OpenPageItem(int32_t index);
    void SetPackData(const StorePackData& data, int32_t index);
    void Click();
    void DelayShow();
    bool IsLoading() const { return _Coroutine.isRunning(); }

  private:
    platform::Routine Load();
    void SetLoading(bool shown);
    platform::Coroutine _Coroutine;
};

// The recommended pack's offer window.
class RecommendPackManager : public platform::Component {
  public:
    StorePackData _storePackData;
    std::string _IAPProduct;
    Event<> _OpenPanel, _ClosePanel;
    StringEvent _OnBannerEvent, _priceStrEvent, _IsoCodeEvent;

    // Arms the offer: the next recommended pack shows once.
    void SetRecommandShow() { _recommandShow = true; }
    bool RecommandShow() const { return _recommandShow; }
    void RecommandShow(bool value) { _recommandShow = value; }

    void Initialize(const StorePackData& storePackData);
    void ClickBuy();
    void DelayShow();
    void Close() { _ClosePanel.Invoke(); }

  private:
    bool _recommandShow = false;
};

// The currency code and the price text of a pack: the store's own, else the pack's.
struct StorePackPrice {
    std::string iso;
    std::string price;
    static StorePackPrice Of(const StorePackData& pack);
};
