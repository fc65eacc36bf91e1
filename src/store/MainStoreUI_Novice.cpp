/*
 * Shows the store's packs as pages with prices and count-downs, and starts the purchase of the
 * pack on the open page. Load waits for StorePackListProxy's list, creates the pages, gives each
 * page item its pack and opens the first page; SetPackData then fills the shared fields and
 * remembers what Click will buy. Page items and packs are matched by position, so both must keep
 * the same order. An item needs Initialize before SetRealRemainSec, which reads the pack stored
 * there. A separate manager presents a recommended pack and buys through the same helper.
 */
#include "store/MainStoreUI_Novice.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/widgets/DynamicPageController.h"
#include "platform/text/Format.h"
#include "store/MoneyFlow.h"
#include "store/MoneyFlowInit.h"
#include "store/StorePackListProxy.h"

// Currency and price fall back to the pack's own values independently, so one may come from the
// store and the other from the pack.
StorePackPrice StorePackPrice::Of(const StorePackData& pack) {
    StorePackPrice out;
    out.iso = MoneyFlow::GetCurrencyPriceStr(pack.productId, 0);
    if (out.iso.empty()) out.iso = pack.currency;
    out.price = MoneyFlow::GetCurrencyPriceStr(pack.productId, 1);
    if (out.price.empty()) out.price = std::to_string(pack.price);
    return out;
}

namespace {

// The pack's id travels with the product to the purchase. An empty product stops here with a
// logged error, before any order is started.
void NoviceStartBuy(const std::string& productId, const std::string& packListId) {
    if (productId.empty()) {
        Debug::LogError("[MainStoreUI_Novice] a pack without a product cannot be bought");
        return;
    }
    if (MoneyFlowInit::IsExist()) MoneyFlowInit::Instance()->StartBuyInit(productId, packListId);
}

void NoviceDelayShow() {
    if (MoneyFlow::IsExist()) MoneyFlow::Instance()->SetDelayShow(true);
}

}  // namespace

// ---- one page's count-down part ----

void MainStoreUI_Novice_Item::Initialize(const StorePackData& packData) {
    _storePackData = packData;
    _RealRemaingSec = 0;
    // Raised ahead of the new seconds; in the other order, a listener that ends its count-down on
    // this event would end the new one.
    _OnRemainingKillEvent.Invoke();
    // The type picks the source of the seconds: "period" with cdTime 3600 sends 3600, "limited"
    // uses remainingSec instead. Zero, a negative value or another type sends nothing.
    const std::string& type = packData.type;
    if ((type == "cycle" || type == "period") && packData.cdTime > 0)
        _OnRemainingSecEvent.Invoke(packData.cdTime);
    else if (type == "limited" && packData.remainingSec > 0)
        _OnRemainingSecEvent.Invoke(packData.remainingSec);
    _OnPackCycleTagEvent.Invoke(type == "cycle");
    // The end and count-down displays all start hidden; SetRealRemainSec turns on the ones that
    // fit when the page is opened.
    _OnGiftEventEnd.Invoke(false);
    _OnCycleGiftEventEnd.Invoke(false);
    _OnGiftCountDownUIEvent.Invoke(false);
    _OnCycleCountDownUIEvent.Invoke(false);
}

void MainStoreUI_Novice_Item::SetRealRemainSec() {
    const std::string& type = _storePackData.type;
    auto cycleCountDown = [this] {
        _OnCycleGiftEventEnd.Invoke(true);
        _OnCycleCountDownUIEvent.Invoke(true);
        _OnCycleRealRemaingSecEvent.Invoke(_RealRemaingSec);
    };
    if (type == "limited") {
        if (_RealRemaingSec < 1) {
            // With no time left, remainingSec decides whether the offer counts as over: 0 or more
            // raises true, while -1 raises false.
            _OnGiftEventEnd.Invoke(_storePackData.remainingSec >= 0);
        } else {
            _OnGiftCountDownUIEvent.Invoke(true);
            _OnRealRemaingSecEvent.Invoke(_RealRemaingSec);
        }
    } else if (type == "period") {
        // A period pack with no seconds left raises nothing, so the displays stay as they were.
        if (_RealRemaingSec > 0) cycleCountDown();
    } else if (type == "cycle") {
        // A cycle pack without a cycle type shows neither a count-down nor the number of purchases
        // left.
        if (_storePackData.cycleType.empty()) return;
        if (_RealRemaingSec > 0)
            cycleCountDown();
        else
            _OnCycleCanBuyEvent.Invoke(platform::Format(platform::CultureInfo::InvariantCulture(),
                                                        "remainingCanBuy = {0}", _storePackData.remainingCanBuy));
    }
}

// ---- the tab ----

void MainStoreUI_Novice::OpenPanel() {
    _OpenPanel.Invoke();
    // A Load still running is kept, so opening twice doesn't build the pages twice.
    if (!_Coroutine.isRunning()) _Coroutine = StartCoroutine(Load());
}

void MainStoreUI_Novice::ClosePanel() {
    if (_Coroutine.isRunning()) StopCoroutine(_Coroutine);
    // A stopped Load never reaches its own last line, so the loading cover has to be taken down
    // here.
    SetLoading(false);
    _MainStoreUI_Novice_ItemList.clear();
    _ClosePanel.Invoke();
}

void MainStoreUI_Novice::ReloadNovice() {
    if (!sceneObject()->activeInHierarchy()) return;
    // Closing first stops a running Load; without that, OpenPanel would see it running and start
    // no new one.
    ClosePanel();
    OpenPanel();
}

void MainStoreUI_Novice::SetLoading(bool shown) {
    if (LoadingWaitPanel) LoadingWaitPanel->SetActive(shown);
}

platform::Routine MainStoreUI_Novice::Load() {
    SetLoading(true);
    // The list's wait ends with its answer, and also when its request ended without one (an error): the
    // tab then shows the list it already has instead of its loading cover for good.
    co_await platform::WaitUntil{[] {
        // Without a proxy the wait ends at once, and the empty list below leads to the no-pack
        // event.
        if (!StorePackListProxy::IsExist()) return true;
        StorePackListProxy* list = StorePackListProxy::Instance();
        return list->IsStorePackListDone || !list->IsRequesting();
    }};
    _MainStoreUI_Novice_ItemList.clear();
    static const std::vector<StorePackData> none;
    const std::vector<StorePackData>& packs =
        StorePackListProxy::IsExist() ? StorePackListProxy::Instance()->StorePackDataList : none;
    if (!packs.empty()) {
        std::vector<std::string> titles;
        for (const StorePackData& pack : packs) titles.push_back(pack.buttonTxt);
        if (_DynamicPageController) {
            // The old pages go before new ones are created, and the items are collected only after
            // that, so the list holds those of the current pages.
            _DynamicPageController->DespawnItems();
            _DynamicPageController->CreatePages(static_cast<int32_t>(packs.size()), titles);
        }
        if (_ItemRoot) {
            for (MainStoreUI_Novice_Item* item : _ItemRoot->GetComponentsInChildren<MainStoreUI_Novice_Item>(true))
                _MainStoreUI_Novice_ItemList.emplace_back(item);
        }
        // Stops at the shorter of the two lists: three items for two packs leave the third item
        // untouched.
        for (size_t i = 0; i < _MainStoreUI_Novice_ItemList.size() && i < packs.size(); ++i)
            if (_MainStoreUI_Novice_ItemList[i]) _MainStoreUI_Novice_ItemList[i]->Initialize(packs[i]);
        if (_DynamicPageController) _DynamicPageController->SelectFirstPage();
        // Comes after the Initialize loop, because opening the page makes its item read the pack
        // it was given.
        OpenPageItem(0);
    } else {
        _hasNoPackEvent.Invoke();
    }
    for (const StorePackData& pack : packs) {
        // Only the first pack marked with a small "y" is announced, even if several are.
        if (pack.recommend != "y") continue;
        _OnStorePackDataEvent.Invoke(pack);
        break;
    }
    SetLoading(false);
}

void MainStoreUI_Novice::OpenPageItem(int32_t index) {
    if (!StorePackListProxy::IsExist()) return;
    const std::vector<StorePackData>& packs = StorePackListProxy::Instance()->StorePackDataList;
    // An index outside the current list is ignored and the page shown before stays; with two packs
    // only 0 and 1 open anything.
    if (index < 0 || static_cast<size_t>(index) >= packs.size()) return;
    // a copy: the list may be replaced while the page shows its pack
    StorePackData pack = packs[static_cast<size_t>(index)];
    SetPackData(pack, index);
}

void MainStoreUI_Novice::SetPackData(const StorePackData& data, int32_t index) {
    _InitialItem.Invoke();
    _currentPackData = data;
    // a page of a pack without a product buys nothing, not the product of the page shown before
    _IAPProduct.clear();
    if (!data.id.empty()) _idEvent.Invoke(data.id);
    if (!data.productId.empty()) {
        _productIdEvent.Invoke(data.productId);
        _IAPProduct = data.productId;
        StorePackPrice price = StorePackPrice::Of(data);
        _IsoCodeEvent.Invoke(price.iso);
        _priceStrEvent.Invoke(price.price);
    }
    if (!data.type.empty()) {
        // The first entry whose key equals the pack's type is raised and the search ends; a type
        // without an entry raises nothing.
        for (StorePackTypeEvent& row : _typeEvents) {
            if (row.key != data.type) continue;
            row._Event.Invoke(data.type);
            break;
        }
    }
    if (std::optional<int32_t> vip = AnswerValue::Fit<int32_t>(data.vipPoint)) _vipPointEvent.Invoke(*vip);
    if (!data.bannerB.empty()) _bannerBEvent.Invoke(data.bannerB);
    if (!data.bannerS.empty()) _bannerSEvent.Invoke(data.bannerS);
    if (!data.infoDetail.empty()) _infoDetailEvent.Invoke(data.infoDetail);
    _remainingAmountEvent.Invoke(data.remainingAmount);
    if (_DynamicPageController) _DynamicPageController->SelectPage(index);
    // The item list can be shorter than the pack list, or empty after ClosePanel. Then the fields
    // above are still filled and only the count-down is skipped.
    if (index >= 0 && static_cast<size_t>(index) < _MainStoreUI_Novice_ItemList.size() &&
        _MainStoreUI_Novice_ItemList[static_cast<size_t>(index)])
        _MainStoreUI_Novice_ItemList[static_cast<size_t>(index)]->SetRealRemainSec();
}

void MainStoreUI_Novice::Click() {
    NoviceStartBuy(_IAPProduct, _currentPackData.id);
}

void MainStoreUI_Novice::DelayShow() {
    NoviceDelayShow();
}

// ---- the recommended pack ----

void RecommendPackManager::Initialize(const StorePackData& storePackData) {
    // Once a pack has been shown the flag is off, and further calls return before changing
    // anything, so ClickBuy keeps buying the pack on display.
    if (!_recommandShow) return;
    _OpenPanel.Invoke();
    _storePackData = storePackData;
    _IAPProduct.clear();
    if (!storePackData.productId.empty()) {
        _IAPProduct = storePackData.productId;
        StorePackPrice price = StorePackPrice::Of(storePackData);
        _IsoCodeEvent.Invoke(price.iso);
        _priceStrEvent.Invoke(price.price);
    }
    _OnBannerEvent.Invoke(storePackData.bannerB);
    _recommandShow = false;
}

void RecommendPackManager::ClickBuy() {
    NoviceStartBuy(_IAPProduct, _storePackData.id);
}

void RecommendPackManager::DelayShow() {
    NoviceDelayShow();
}
