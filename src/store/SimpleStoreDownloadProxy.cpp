/*
 * Opens a pop-up store page by its type, shows what a purchase gave and closes the page again. The
 * download gate keeps a type and an end callback, then hands the type to SimpleStoreProxy, which
 * looks for its upper-case form among the rows and fires that row's events. A close fires the
 * row's close event and then the after-close event, where the gate has hung its callback. A
 * purchase result passes through the chest display in steps, normal rewards first and the chest
 * second, and ends in that same close.
 */
#include "store/SimpleStoreDownloadProxy.h"

#include <algorithm>
#include <cctype>

#include "content/MultiLanguageParameters.h"
#include "content/MultilanguageManager.h"
#include "events/rewards/collect/TreasureMap.h"
#include "events/rewards/timed/LobbyOffers.h"
#include "foundation/assets/BasicSpriteParameter.h"
#include "platform/core/SceneObject.h"
#include "social/rewards/ChestShowProxy.h"
#include "store/MoneyFlow.h"
#include "store/MoneyFlowInit.h"

namespace {

std::string SimpleStoreUpper(std::string text) {
    // std::toupper is undefined for a negative value other than EOF, so the lambda takes each byte
    // as unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace

// ---- SimpleStoreDownloadProxy ----

void SimpleStoreDownloadProxy::CloseSimpleStore() {
    if (!SimpleStoreProxy::IsExist()) return;
    if (ChestShowProxy::IsExist()) ChestShowProxy::Instance()->ClearCallBack();
    SimpleStoreProxy::Instance()->CloseCurrentStore();
}

platform::Json SimpleStoreDownloadProxy::RewardOf(const VipLevelUpData& data) {
    platform::Json reward = platform::Json::object();
    // Amounts of zero or below leave no key: gold 5000, ticket 3, gem -1 and premiumDays 2 give
    // "gold", "diamond" and "premiumDays" only.
    if (data.gold > 0) reward["gold"] = data.gold;
    if (data.ticket > 0) reward["diamond"] = data.ticket;
    if (data.ePoint > 0) reward["ePoint"] = data.ePoint;
    if (data.gem > 0) reward["gem"] = data.gem;
    if (data.premiumDays > 0) reward["premiumDays"] = data.premiumDays;
    return reward;
}

void SimpleStoreDownloadProxy::PayToShowResult(const VipLevelUpData& data) {
    // Kept in the member because OpenNormalAndChest reads the chest from it later, when the
    // caller's data may be gone.
    vipLevelUpData = data;
    platform::Ref<SimpleStoreDownloadProxy> self = this;
    ChestShowProxy::ShowOrRun(RewardOf(data), [self] {
        if (self) self->OpenNormalAndChest();
    });
}

void SimpleStoreDownloadProxy::OpenNormalAndChest() {
    if (ChestShowProxy::IsExist()) ChestShowProxy::Instance()->ClearCallBack();
    // a null chest counts as none; an empty one still shows
    if (!vipLevelUpData.paytoshow.is_null() && ChestShowProxy::IsExist()) {
        platform::Ref<SimpleStoreDownloadProxy> self = this;
        ChestShowProxy::Instance()->OpenNotNormalButChest(vipLevelUpData.paytoshow, [self] {
            if (self) self->CloseSimpleStore();
        });
    } else {
        CloseSimpleStore();
    }
    // Fires on both branches and does not wait for the chest's callback, so a listener must not
    // take it to mean that the store has closed.
    _PayToShowResultEndEvent.Invoke();
}

// ---- SimpleStoreProxy ----

void SimpleStoreProxy::OpenStore(const std::string& type) {
    // Only the asked type is converted; the rows are compared as they stand. A row must therefore
    // hold its type in upper case: "premium" finds "PREMIUM" but would miss a row named "Premium".
    CurrentStoreType = SimpleStoreUpper(type);
    OpenCurrentStore();
}

void SimpleStoreProxy::OpenCurrentStore() {
    preOpenStoreEvent.Invoke();
    for (SimpleStoreType& row : _SimpleStoreTypes) {
        if (row.storeType == CurrentStoreType) {
            row.openStoreEvent.Invoke();
            return;
        }
    }
}

// The current type stays set after a close, so a second close fires the same row's close event
// again.
void SimpleStoreProxy::CloseCurrentStore() {
    for (SimpleStoreType& row : _SimpleStoreTypes) {
        if (row.storeType == CurrentStoreType) {
            row.closeStoreEvent.Invoke();
            // Leaves only the loop, since the after-close event has to fire whether or not a row
            // matched.
            break;
        }
    }
    afterCloseStoreEvent.Invoke();
}

bool SimpleStoreProxy::HasStore(const std::string& type) const {
    const std::string upper = SimpleStoreUpper(type);
    return std::any_of(_SimpleStoreTypes.begin(), _SimpleStoreTypes.end(),
                       [&](const SimpleStoreType& row) { return row.storeType == upper; });
}

void SimpleStoreProxy::DownloadAddressableTexture(const std::string& key) {
    // Emptied first, so an unknown key or a missing table leaves no sprite and RefreshBannerImage
    // sends nothing instead of the previous banner.
    _currentSprtie.reset();
    const bool spanish = MultilanguageManager::GetLanguageServerKey(CurrentPlayerLanguage()).value_or("") == "es";
    const auto& table = spanish ? _BasicSpriteParameter_ES : _BasicSpriteParameter_US;
    if (!table) return;
    // the table's picture stands for the loaded one: the scene's loader is told its key
    if (auto sprite = table->GetSprite(key)) {
        _currentSprtie = sprite;
        _DownloadAddressableTexture.Invoke(key);
    }
}

// ---- SimpleStoreDownloadCtrl ----

void SimpleStoreDownloadCtrl::OpenSimpleStoreSystem(const std::string& type, RunEvent func) {
    // An open without a callback leaves a waiting one in place. The callback is stored before
    // OpenSystem because Initialize, which uses it, may run within that call.
    if (func) _endRunFunc = std::move(func);
    CurrentType = type;
    OpenSystem();
}

void SimpleStoreDownloadCtrl::Initialize() {
    if (!_systamProxy && _object) {
        auto found = _object->GetComponentsInChildren<SimpleStoreProxy>(true);
        if (!found.empty()) _systamProxy = platform::Ref<SimpleStoreProxy>(found.front());
    }
    if (CurrentType.empty() || !_systamProxy) return;
    // a type that names no page would never close: the waiting chain goes on at once
    if (!_systamProxy->HasStore(CurrentType)) {
        // Moved out and cleared before it runs, so a callback that opens another store can set a
        // new one without losing it.
        RunEvent end = std::move(_endRunFunc);
        _endRunFunc = nullptr;
        if (end) end();
        return;
    }
    // The listener is added before OpenStore, so a page that closes while it opens still ends the
    // wait.
    if (_endRunFunc) {
        platform::Ref<SimpleStoreDownloadCtrl> self = this;
        _systamProxy->afterCloseStoreEvent.AddListener([self] {
            if (!self) return;
            // Takes off all listeners of this event, not just this one; a later close then finds
            // no callback to run twice.
            if (self->_systamProxy) self->_systamProxy->afterCloseStoreEvent.RemoveAllListeners();
            RunEvent end = std::move(self->_endRunFunc);
            self->_endRunFunc = nullptr;
            if (end) end();
        });
    }
    _systamProxy->OpenStore(CurrentType);
}

// ---- SimpleStorePanelItem ----

void SimpleStorePanelItem::RefreshProductValue() {
    for (SimpleStoreProductId& row : simpleStoreProductIds) {
        row._IsoCodeEvent.Invoke(MoneyFlow::GetCurrencyPriceStr(row.productId, 0));
        row._priceStrEvent.Invoke(MoneyFlow::GetCurrencyPriceStr(row.productId, 1));
    }
}

void SimpleStorePanelItem::RefreshBannerImage(const std::string& key) {
    if (!SimpleStoreProxy::IsExist()) return;
    SimpleStoreProxy::Instance()->DownloadAddressableTexture(key);
    // the picture of the table is there at once; a loader's later picture is not waited for here
    if (auto sprite = SimpleStoreProxy::Instance()->CurrentSprtie()) bannerImageEvent.Invoke(sprite);
}

void SimpleStorePanelItem::BuyCurrentStoreProductId(int32_t index) {
    // Fires before the lookup, so listeners hear the press even when no row has the index and no
    // purchase starts.
    buyEvent.Invoke();
    for (const SimpleStoreProductId& row : simpleStoreProductIds) {
        if (row.index != index) continue;
        if (MoneyFlowInit::IsExist()) MoneyFlowInit::Instance()->StartBuyInit(row.productId + ".a", "");
        return;
    }
}

void SimpleStoreProxy::OpenReBirthProxy() {
    if (ReBirthProxy::IsExist()) ReBirthProxy::Instance()->rpcReBirth();
}

void SimpleStorePanelItem::TreasureMapProxyRunSimpleStoreCallBack() {
    if (TreasureMapProxy::IsExist()) TreasureMapProxy::Instance()->RunSimpleStoreCallBack();
}

void SimpleStorePanelItem::TreasureMapProxyCancelSimpleStoreCallBack() {
    if (TreasureMapProxy::IsExist()) TreasureMapProxy::Instance()->CancelSimpleStoreCallBack();
}
