/*
 * Requests the packs on premium offer, displays the first readable one and buys it on a click.
 * Request fills _storePackDataList and _storePackData, SetStorePack turns the pack into banner and
 * price events and notes its product, and Click needs both the pack and that product. PremiumInfo
 * works independently and reports the player's premium state when Init is called.
 */
#include "store/MainStoreUI_PremiumSale.h"

#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "store/MainStoreUI_Novice.h"
#include "store/MoneyFlow.h"
#include "store/MoneyFlowInit.h"
#include "store/StorePackListProxy.h"

void MainStoreUI_PremiumSale::OpenPanel() {
    _OpenPanel.Invoke();
    _request.Stop(LoadingWaitPanel.get());
    Request();
}

void MainStoreUI_PremiumSale::ClosePanel() {
    _request.Stop(LoadingWaitPanel.get());
    _ClosePanel.Invoke();
}

void MainStoreUI_PremiumSale::Request() {
    if (!_RpcRequester) return;
    // Callbacks of a request that was closed or repeated fail the Current() check and leave the
    // tab as it is.
    const int32_t generation = _request.Begin(LoadingWaitPanel.get());
    platform::Ref<MainStoreUI_PremiumSale> self(this);
    RpcExchange::SendReleasing(
        _RpcRequester.get(), StorePackListProxy::kPackListPath, "GET", platform::Json::object(),
        platform::Json{{"onlyPremium", true}},
        [self, generation](const platform::Json& answer) {
            if (!self || !self->_request.Current(generation)) return;
            // The old offer is dropped before the new list is read, so an answer without a
            // readable pack leaves Click with nothing to buy.
            self->_storePackData.reset();
            self->_storePackDataList.clear();
            self->_IAPProduct.clear();
            auto list = answer.find("packList");
            // A list shows its first readable pack, a missing or null one raises
            // _OnOpenStoreEvent, and an empty one shows no offer and raises nothing.
            if (list != answer.end() && !list->is_null()) {
                if (list->is_array()) {
                    for (const platform::Json& entry : *list)
                        if (auto pack = StorePackData::FromPremiumList(entry))
                            self->_storePackDataList.push_back(std::move(*pack));
                } else {
                    Debug::LogError("[MainStoreUI_PremiumSale] \"packList\" is no list");
                }
                if (!self->_storePackDataList.empty()) {
                    self->_storePackData = self->_storePackDataList.front();
                    self->SetStorePack(*self->_storePackData);
                }
            } else {
                self->_OnOpenStoreEvent.Invoke();
            }
            self->_request.End(self->LoadingWaitPanel.get());
        },
        [self, generation](const ErrorInfo& error) {
            if (!self || !self->_request.Current(generation)) return;
            self->_request.End(self->LoadingWaitPanel.get());
            if (WindowManager::IsExist()) WindowManager::Instance()->Alert(error.Message);
        },
        // refused or settled by the request layer: the tab's cover comes down
        [self, generation] {
            if (self && self->_request.Current(generation)) self->_request.End(self->LoadingWaitPanel.get());
        });
}

void MainStoreUI_PremiumSale::SetStorePack(const StorePackData& pack) {
    _OnBannerEvent.Invoke(pack.bannerB);
    // A pack without a product shows its banner alone. The answer handler has cleared _IAPProduct
    // before this call, so Click then has no effect.
    if (pack.productId.empty()) return;
    _IAPProduct = pack.productId;
    StorePackPrice price = StorePackPrice::Of(pack);
    _IsoCodeEvent.Invoke(price.iso);
    _priceStrEvent.Invoke(price.price);
}

void MainStoreUI_PremiumSale::Click() {
    if (!_storePackData || _IAPProduct.empty()) return;
    if (MoneyFlowInit::IsExist()) MoneyFlowInit::Instance()->StartBuyInit(_IAPProduct, _storePackData->id);
}

void MainStoreUI_PremiumSale::DelayShow() {
    if (MoneyFlow::IsExist()) MoneyFlow::Instance()->SetDelayShow(true);
}

void PremiumInfo::Init() {
    if (PlayerProxy::IsExist() && PlayerProxy::Instance()->Premium())
        _OnIsPremium.Invoke();
    else
        _OnNotPremium.Invoke();
}
