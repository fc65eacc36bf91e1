/*
 * Loads the store's categories and sends virtual purchases. LoadAll and LoadOne start a fresh
 * construction, raise _awaited for each row they request and wait until it is back at 0.
 * RequestRow's callbacks lower the count, and the one for an answer first writes it into the
 * construction through ApplyMallAnswer. The construction then goes out by event. The tab a caller
 * wants is kept as an index until CallBackCallerProxyMallType passes it on.
 */
#include "store/DepartmentStoreProxy.h"

#include "content/MultilanguageManager.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "store/StoreRecordReader.h"

// The index follows the order of kinds, so "vip" gives 2; an unknown type falls back to 0, the
// same as "event".
int32_t DepartmentStoreProxy::MallTypeIndex(const std::string& type) {
    static const char* const kinds[] = {"event", "limit", "vip", "gem", "privilege"};
    for (int32_t i = 0; i < 5; ++i)
        if (type == kinds[i]) return i;
    return 0;
}

void DepartmentStoreProxy::ApplyMallAnswer(const StoreTypeStruct& row, const platform::Json& answer,
                                           SingleMallConstruction& construction) {
    construction.mallType = row._StoreType;
    auto info = answer.find("playerInfo");
    if (info != answer.end() && info->is_object()) {
        // the balances go through the player's one checked path; a member without a value keeps its balance
        if (PlayerProxy::IsExist()) {
            platform::Json balances = platform::Json::object();
            for (const char* key : {"gold", "diamond", "ePoint", "gem"})
                if (info->contains(key)) balances[key] = (*info)[key];
            PlayerProxy::Instance()->SetPlayerAssets(balances);
        }
        StoreRecordReader read(*info);
        construction.playerAssetInfo.isPremium = read.Get<bool>("isPremium", false);
        construction.playerAssetInfo.premiumEx = read.Get<int64_t>("premiumEx", -1);
    }
    StoreRecordReader read(answer);
    PlayerVIPStatus vip;
    vip.vip = read.Get<int32_t>("vip", -1);
    vip.nextVipPoint = read.Get<int64_t>("nextVipPoint", -1);
    vip.vipPoint = read.Get<int64_t>("vipPoint", -1);
    vip.preThreshold = read.Get<int64_t>("preThreshold", -1);
    vip.threshold = read.Get<int64_t>("threshold", -1);
    vip.currentVipBonus = read.Get<int32_t>("currentVipBonus", -1);
    vip.nextVipBonus = read.Get<int32_t>("nextVipBonus", -1);
    // The VIP values are taken together or not at all, so an answer of the wrong shape leaves
    // those of an earlier answer in place.
    if (read.ok())
        construction.playerVIPStatus = vip;
    else
        Debug::LogError("[DepartmentStoreProxy] the VIP values of the answer are of the wrong shape");

    // Label and orders come from the configured row, not from the answer; the product list later
    // groups its sections by order.
    auto stamp = [&row](SingleProduct& product) {
        product.label = row._StoreLabel;
        product.order = row._Order;
        product.labelOrder = row._LabelOrder;
    };
    auto data = answer.find("data");
    const bool empty = data == answer.end() || !data->is_array() || data->empty();
    // An absent or null "data" is an ordinary empty category; a value of another type is logged,
    // but still gets the placeholder below.
    if (data != answer.end() && !data->is_null() && !data->is_array())
        Debug::LogError("[DepartmentStoreProxy] the category's \"data\" is no list: " + row._StoreType);
    if (empty) {
        // the category shows its label with a coming-soon item
        SingleProduct placeholder;
        stamp(placeholder);
        construction.allProducts.push_back(std::move(placeholder));
        return;
    }
    for (const platform::Json& element : *data) {
        std::optional<SingleProduct> product = SingleProduct::FromJson(element);
        if (!product) continue;
        stamp(*product);
        construction.allProducts.push_back(std::move(*product));
    }
}

// The caller has already raised _awaited for this row. Each way out lowers it again, which is what
// lets the caller's wait end.
void DepartmentStoreProxy::RequestRow(const StoreTypeStruct& row) {
    _currentMallType = row._StoreType;
    if (!row._RpcRequester) {
        --_awaited;
        return;
    }
    // The answer may come after the component is gone, so the callbacks test self before they
    // touch the count.
    platform::Ref<DepartmentStoreProxy> self(this);
    // the construction the answer belongs to: a later load replaces the proxy's, not this one
    SingleMallConstructionRef construction = _AllMallConstruction;
    // A copy with an empty requester: the callback needs only the type, label and orders, and must
    // not rely on row still being there.
    StoreTypeStruct copy{row._Order, row._LabelOrder, row._StoreType, row._StoreLabel, {}, row._NeedAutoCall};
    RpcExchange::SendReleasing(
        row._RpcRequester.get(), kGetMallPath, "GET", platform::Json::object(),
        platform::Json{{"type", row._StoreType}},
        [self, construction, copy](const platform::Json& answer) {
            ApplyMallAnswer(copy, answer, *construction);
            if (self) --self->_awaited;
        },
        [self](const ErrorInfo&) {
            if (self) --self->_awaited;
        },
        // refused or settled by the request layer: the row counts as back, so that the wait and its cover end
        [self] {
            if (self) --self->_awaited;
        });
}

void DepartmentStoreProxy::GetAllStoreInfo() {
    if (_loadAll.isRunning()) return;
    _loadAll = StartCoroutine(LoadAll());
}

platform::Routine DepartmentStoreProxy::LoadAll() {
    if (_waitingPanel) _waitingPanel->SetActive(true);
    // A new object rather than a cleared one, because callbacks of earlier requests and listeners
    // may still hold the former one.
    _AllMallConstruction = std::make_shared<SingleMallConstruction>();
    _awaited = 0;
    for (const StoreTypeStruct& row : _StoreTypeStructs) {
        if (!row._NeedAutoCall) continue;
        // Raised before the request, because RequestRow can lower it at once, as it does for a row
        // without a requester.
        ++_awaited;
        RequestRow(row);
    }
    // each answer or error lowers the count, so the wait ends with the last of them
    co_await platform::WaitUntil{[this] { return _awaited <= 0; }};
    // Listeners get the data while the waiting panel is still up.
    _OnPassMallConstructionInfo.Invoke(_AllMallConstruction);
    if (_waitingPanel) _waitingPanel->SetActive(false);
}

void DepartmentStoreProxy::StopAllStoreInfoCoroutine() {
    if (_loadAll.isRunning()) StopCoroutine(_loadAll);
    // A stopped LoadAll no longer reaches its own last line, so the panel is hidden here.
    if (_waitingPanel) _waitingPanel->SetActive(false);
}

void DepartmentStoreProxy::GetCurrentMallInfo(const std::string& type) {
    StartCoroutine(LoadOne(type));
}

// type is taken by value, since the coroutine can outlive the string the caller passed.
// _NeedAutoCall is not looked at here, and a type without a row passes on an empty construction.
platform::Routine DepartmentStoreProxy::LoadOne(std::string type) {
    _AllMallConstruction = std::make_shared<SingleMallConstruction>();
    for (const StoreTypeStruct& row : _StoreTypeStructs) {
        if (row._StoreType != type) continue;
        ++_awaited;
        RequestRow(row);
        break;
    }
    // Held locally, as another load may replace the member during the wait.
    SingleMallConstructionRef construction = _AllMallConstruction;
    // The count is shared with LoadAll, so this also waits for rows of a full load still under
    // way.
    co_await platform::WaitUntil{[this] { return _awaited <= 0; }};
    if (type == "premium")
        _OnPassPremiumPackConstructionInfo.Invoke(construction);
    else
        _OnPassMallConstructionInfo.Invoke(construction);
}

void DepartmentStoreProxy::OnPassCallerProxyMallType(const std::string& type) {
    GetAllStoreInfo();
    callerProxyMallType = MallTypeIndex(type);
}

void DepartmentStoreProxy::CallBackCallerProxyMallType() {
    // -1 means that no tab is waiting; the reset below makes each stored index go out once.
    if (callerProxyMallType == -1) return;
    _OnPassCallerProxyMallType.Invoke(callerProxyMallType);
    callerProxyMallType = -1;
}

void DepartmentStoreProxy::BuyVirtualCommodity(const std::string& id) {
    if (!_RpcRequester) return;
    platform::Ref<DepartmentStoreProxy> self(this);
    _RpcRequester->Request(
        kVirtualTradingPath, "POST", platform::Json{{"id", id}}, platform::Json::object(),
        [self](const platform::Json& answer) {
            // The balances are handed over before the trade event goes out, and even when the
            // proxy itself is gone by then.
            auto info = answer.find("playerInfo");
            if (info != answer.end() && info->is_object() && PlayerProxy::IsExist())
                PlayerProxy::Instance()->SetPlayerAssets(*info);
            VirtualTradingData data;
            auto reward = answer.find("paytoshow");
            if (reward != answer.end() && reward->is_object()) data.reward = *reward;
            if (self) self->_OnVirtualTradingDataEvent.Invoke(data);
        },
        [](const ErrorInfo& error) {
            // One error code has its own text, for too little currency; the others share a general
            // one.
            if (!WindowManager::IsExist()) return;
            WindowManager::Instance()->Alert(MultilanguageManager::GetMultiLanguageData(
                error.Code == "062.1.003" ? "moneyBagAssetNotEnough" : "fishgame0002"));
        });
}
