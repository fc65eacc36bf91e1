/*
 * Fetches the player's cheques, turns the JSON answers into typed records and shows them as lobby
 * entrances and a detail panel. The proxy holds three separate results: the list, the record of
 * the opened cheque and the cheque info that an exchange answers with. The entrances copy the
 * list; the panel copies the record in SetView and the exchange info in InfoRefreshPanel, so both
 * show new data only when those methods run again. Clicks go back through the proxy with the
 * cheque id the panel holds. Missing JSON keys leave defaults, and missing sections stay empty
 * optionals that the panel skips.
 */
#include "store/ChequeProxy.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/UTC.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SceneCheck.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "platform/time/DateTime.h"
#include "platform/ui/Selectable.h"
#include "store/MoneyFlow.h"
#include "store/MoneyFlowInit.h"

namespace {

using platform::Json;

// The pointer leads into `answer` itself, so it must not outlive that object. A missing key and a
// value that is no object both give nullptr, which lets callers make one test per section.
const Json* ChequeObject(const Json& answer, const char* key) {
    if (!answer.is_object()) return nullptr;
    auto it = answer.find(key);
    return it == answer.end() || !it->is_object() ? nullptr : &*it;
}

// Each key only when present with a value its field can hold: the held value stays otherwise (a number
// beyond the field's range among them, logged).
template <class T>
void ChequeRead(const Json& object, const char* key, T& field) {
    // A stored value and an absent key both end here quietly; only a key that is present but does
    // not fit reaches the log.
    if (AnswerValue::Keep(object, key, field) || !AnswerValue::Has(object, key)) return;
    Debug::LogError(std::string("[ChequeProxy] \"") + key + "\" does not fit its field; the held value stays");
}

void ChequeSetActive(const platform::Ref<platform::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

void ChequeTrigger(const platform::Ref<platform::SceneObject>& object, const char* trigger) {
    if (!object) return;
    if (auto* animator = object->GetComponent<platform::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace

// ---- ChequeProxy ----

void ChequeProxy::Start() {
    if (NeedCallApi && SceneCheck::CheckInSlotGame()) GetChequeList();
}

void ChequeProxy::ShowLoading(bool shown) {
    ChequeSetActive(_LoadingPanel, shown);
}

void ChequeProxy::AddRequestRow(const std::string& path) {
    APIEventSwitcher row;
    row.EventName = path;
    // The callbacks hold a Ref and test it before use, because the row can be invoked long after
    // this method has returned.
    platform::Ref<ChequeProxy> self(this);
    // Whatever the answer, the cover comes down: an error or an empty answer must not leave it up.
    row.ResultNull.AddListener([self] {
        if (self) self->ShowLoading(false);
    });
    row.DefaultError.AddListener([self](const ErrorInfo& error) {
        if (!self) return;
        self->ShowLoading(false);
        self->AlertErrorMessage(error);
    });
    _apiEventSwitchers.push_back(std::move(row));
}

// All requests of this class pass through here. `done` runs only after `self` has been tested,
// which is why the callers' lambdas use their own `self`, a Ref to the same proxy, without a
// second test.
void ChequeProxy::Send(const char* path, const char* verb, const Json& body, ResultSuccess done) {
    platform::Ref<ChequeProxy> self(this);
    GetRequest(
        path, verb, body, Json(),
        [self, done](const Json& answer) {
            if (!self) return;
            // The step stores its data before the cover comes down, so the uncovered screen never
            // precedes the new state.
            if (done) done(answer);
            self->ShowLoading(false);
        },
        // refused or settled by the request layer: the cover comes down and the row answers again
        [self] {
            if (self) self->ShowLoading(false);
        });
}

void ChequeProxy::GetChequeList() {
    // Dropped before sending, so that a failed request leaves no list instead of an old one. No
    // list and an empty list differ: an answer whose "data" is [] stores an engaged, empty vector.
    _ChequeList.reset();
    platform::Ref<ChequeProxy> self(this);
    Send(kListPath, "GET", Json(), [self](const Json& answer) {
        auto data = answer.is_object() ? answer.find("data") : answer.end();
        if (!answer.is_object() || data == answer.end() || !data->is_array()) return;
        // Filled aside and moved in whole. One bad element costs only itself: of three elements
        // with a number in the middle, two cheques are kept.
        std::vector<ChequeList> list;
        for (const Json& element : *data) {
            if (!element.is_object()) {
                Debug::LogError("[ChequeProxy] a cheque that is no object is skipped");
                continue;
            }
            list.push_back({element});
        }
        self->_ChequeList = std::move(list);
    });
}

void ChequeProxy::GetChequeInfo(const std::string& chequeId) {
    // Set before the answer arrives, so it names the cheque last asked for even when the request
    // fails.
    _CurrentChequeId = chequeId;
    ShowLoading(true);
    platform::Ref<ChequeProxy> self(this);
    Send(kInfoPath, "POST", Json{{"chequeId", chequeId}},
         [self](const Json& answer) { self->_ChequeData = ReadChequeData(answer); });
}

void ChequeProxy::GetChequeCollect(const std::string& chequeId) {
    ShowLoading(true);
    // Only the player's assets change here; the held cheque record stays as the last info answer
    // left it.
    Send(kCollectPath, "POST", Json{{"chequeId", chequeId}}, [](const Json& answer) {
        if (const Json* player = ChequeObject(answer, "playerInfo"))
            if (PlayerProxy::IsExist()) PlayerProxy::Instance()->SetPlayerAssets(*player);
    });
}

void ChequeProxy::GetChequeExchange(const std::string& chequeId) {
    ShowLoading(true);
    platform::Ref<ChequeProxy> self(this);
    Send(kExchangePath, "POST", Json{{"chequeId", chequeId}}, [self](const Json& answer) {
        // The balances are updated in this step, ahead of the row's success event, so a panel
        // refreshed from that event judges the price against the new balance.
        if (const Json* player = ChequeObject(answer, "playerInfo"))
            if (PlayerProxy::IsExist()) PlayerProxy::Instance()->SetPlayerAssets(*player);
        // Kept apart from _ChequeData, whose exchange price the panel still needs. An answer
        // without "chequeInfo" leaves the earlier value.
        if (const Json* info = ChequeObject(answer, "chequeInfo")) self->_ChequeInfo = ReadChequeInfo(*info);
    });
}

void ChequeProxy::Buy() {
    // The product comes from the last record read, so a cheque's information must have been
    // fetched before a purchase can start.
    if (!MoneyFlowInit::IsExist() || !_ChequeData.chequeProductInfo) return;
    MoneyFlowInit::Instance()->StartBuyInit(_ChequeData.chequeProductInfo->productId, "",
                                            _ChequeData.chequeInfo.chequeId);
}

#ifdef GLIX_TESTER_TOOLS
void ChequeProxy::HackerDaily(const std::string& chequeId) {
    ShowLoading(true);
    const std::string uid = PlayerProxy::IsExist() ? PlayerProxy::Instance()->Id() : std::string();
    platform::Ref<ChequeProxy> self(this);
    // The answer is read like that of GetChequeInfo and replaces the same record, but
    // _CurrentChequeId is not touched.
    Send(kHackerDailyPath, "POST", Json{{"uid", uid}, {"chequeId", chequeId}},
         [self](const Json& answer) { self->_ChequeData = ReadChequeData(answer); });
}

void ChequeProxy::HackerCollectInfo(const std::string& chequeId) {
    ShowLoading(true);
    const std::string uid = PlayerProxy::IsExist() ? PlayerProxy::Instance()->Id() : std::string();
    platform::Ref<ChequeProxy> self(this);
    Send(kHackerCollectInfoPath, "POST", Json{{"uid", uid}, {"chequeId", chequeId}},
         [self](const Json& answer) { self->_ChequeData = ReadChequeData(answer); });
}
#endif

ChequeProxy::ChequeInfo ChequeProxy::ReadChequeInfo(const Json& info) {
    // Starts from the defaults, so an absent number reads as 0 and an absent text as empty.
    ChequeInfo out;
    if (!info.is_object()) return out;
    ChequeRead(info, "chequeId", out.chequeId);
    ChequeRead(info, "currency", out.currency);
    ChequeRead(info, "amount", out.amount);
    ChequeRead(info, "bonus", out.bonus);
    ChequeRead(info, "totalAmount", out.totalAmount);
    ChequeRead(info, "login", out.login);
    ChequeRead(info, "collectTs", out.collectTs);
    ChequeRead(info, "remaining", out.remaining);
    ChequeRead(info, "max", out.max);
    return out;
}

ChequeProxy::ChequeData ChequeProxy::ReadChequeData(const Json& answer) {
    ChequeData data;
    if (const Json* info = ChequeObject(answer, "chequeInfo")) data.chequeInfo = ReadChequeInfo(*info);
    // A section is engaged as soon as its object is present, even when empty: "bonusInfo": {}
    // gives show false and nextDay 0, which the panel treats as no bonus, whereas a missing
    // "bonusInfo" makes it skip the bonus part.
    if (const Json* bonus = ChequeObject(answer, "bonusInfo")) {
        ChequeBonusInfo b;
        ChequeRead(*bonus, "nextDay", b.nextDay);
        ChequeRead(*bonus, "show", b.show);
        ChequeRead(*bonus, "showBonus", b.showBonus);
        ChequeRead(*bonus, "showNextDay", b.showNextDay);
        data.chequeBonusInfo = b;
    }
    if (const Json* player = ChequeObject(answer, "playerInfo")) {
        ChequePlayerInfo p;
        ChequeRead(*player, "nickname", p.nickname);
        data.chequePlayerInfo = p;
    }
    if (const Json* product = ChequeObject(answer, "productInfo")) {
        ChequeProductInfo p;
        ChequeRead(*product, "status", p.status);
        ChequeRead(*product, "productId", p.productId);
        data.chequeProductInfo = p;
    }
    if (const Json* collect = ChequeObject(answer, "collectInfo")) {
        ChequeCollectInfo c;
        ChequeRead(*collect, "status", c.status);
        // The key and the field are spelled differently; the key has to match the answer.
        ChequeRead(*collect, "remaining", c.remaing);
        data.chequeCollectInfo = c;
    }
    if (const Json* exchange = ChequeObject(answer, "exchangeInfo")) {
        ChequeExchangeInfo e;
        ChequeRead(*exchange, "status", e.status);
        ChequeRead(*exchange, "currency", e.currency);
        ChequeRead(*exchange, "amount", e.amount);
        data.chequeExchangeInfo = e;
    }
    if (answer.is_object()) ChequeRead(answer, "content", data.content);
    return data;
}

// ---- entrances ----

void ChequeEntranceItem::SetData(const Json& dictionary) {
    if (!dictionary.is_object()) {
        Debug::LogError("[ChequeEntranceItem] a cheque that is no object is skipped");
        return;
    }
    ChequeRead(dictionary, "chequeId", chequeId);
    // Without this key the held number stays, -1 on an item that never had one, and is sent to the
    // listeners all the same.
    ChequeRead(dictionary, "remaining", remaining);
    _remainingEvent.Invoke(remaining);
}

void ChequeEntranceManager::Initialized() {
    // The children are gathered first and despawned afterwards, so that the index walk cannot skip
    // any if despawning takes them out of this parent.
    std::vector<platform::SceneObject*> old;
    for (int i = 0; i < transform()->childCount(); ++i) {
        platform::SceneObject* child = transform()->GetChild(i)->sceneObject();
        if (child->activeSelf() && child->GetComponent<ChequeEntranceItem>()) old.push_back(child);
    }
    for (platform::SceneObject* child : old) PrefabPool::Despawn(child, 0);
    // Tested after the old entrances are gone: without a list the lobby shows none.
    if (!ChequeProxy::IsExist() || !ChequeProxy::Instance()->ChequeProxyList()) return;
    // A copy, because the next GetChequeList resets the proxy's list while these entrances are
    // still shown.
    _chequeList = *ChequeProxy::Instance()->ChequeProxyList();
    if (!_GameActivityObjectPool) return;
    for (const ChequeProxy::ChequeList& cheque : _chequeList) {
        platform::SceneObject* icon = _GameActivityObjectPool->GetGameObject(_chequeIcon, transform(), transform());
        if (!icon) continue;
        icon->SetActive(true);
        if (auto* item = icon->GetComponent<ChequeEntranceItem>()) item->SetData(cheque.listDic);
    }
}

// ---- ChequePanel ----

std::string ChequePanel::PadAmount(const std::string& amount, int32_t max) {
    // Text that already fills the width is returned whole, never cut. Ruling out `max` <= 0 first
    // matters, since a negative value cast to size_t would become huge.
    if (max <= 0 || amount.size() >= static_cast<size_t>(max)) return amount;
    // the width comes from the answer: one wider than any amount's text is no width
    if (max > kChequeMaxAmountWidth) {
        Debug::LogError("[ChequePanel] an amount width of " + std::to_string(max) + " is not padded");
        return amount;
    }
    // "500" with a `max` of 6 gives ",,,500". The subtraction cannot wrap, as the size is below
    // `max` here.
    return std::string(static_cast<size_t>(max) - amount.size(), ',') + amount;
}

bool ChequePanel::CanAfford(const std::string& currency, int64_t amount) {
    if (!PlayerProxy::IsExist()) return false;
    PlayerProxy* player = PlayerProxy::Instance();
    double balance = 0;
    if (currency == "gold")
        balance = player->Gold();
    else if (currency == "diamond")
        balance = player->Ticket();
    else if (currency == "ePoint")
        balance = player->EPoint();
    else if (currency == "gem")
        balance = player->Gem();
    else
        return false;
    // A balance equal to the price is enough. The comparison is made in double, which is exact for
    // whole numbers up to 2^53.
    return balance >= static_cast<double>(amount);
}

void ChequePanel::TurnOffAssets() {
    // Both groups are cleared because TurnOnRow only switches rows on; without this the previous
    // cheque's currency would stay lit beside the new one.
    for (auto* rows : {&_ChequeAssetGroup, &_ChequeExchangeAssetGroup}) {
        for (ChequeAssetGroup& row : *rows) {
            ChequeSetActive(row.asset, false);
            ChequeSetActive(row.totalAsset, false);
        }
    }
}

void ChequePanel::TurnOnRow(std::vector<ChequeAssetGroup>& rows, const std::string& currency) {
    for (ChequeAssetGroup& row : rows) {
        // Only the first row with the key is lit. With no match every row stays as it was, which
        // after TurnOffAssets means dark.
        if (row.key != currency) continue;
        ChequeSetActive(row.asset, true);
        ChequeSetActive(row.totalAsset, true);
        return;
    }
    Debug::LogError("[ChequePanel] no row for the currency " + currency);
}

void ChequePanel::ExchangeInteractivity(const ChequeProxy::ChequeExchangeInfo& exchange) {
    if (!_ExchangeBtn) return;
    auto* button = _ExchangeBtn->GetComponent<platform::Selectable>();
    if (!button) return;
    // Locked first and released only when the balance covers the price, so an unknown currency or
    // a missing player leaves the button locked.
    button->setInteractable(false);
    if (CanAfford(exchange.currency, exchange.amount)) button->setInteractable(true);
}

void ChequePanel::SetView() {
    TurnOffAssets();
    _OnInit.Invoke();
    if (!ChequeProxy::IsExist()) return;
    const ChequeProxy::ChequeData& data = ChequeProxy::Instance()->ChequeProxyData();
    // The panel's copies must be set before RefreshPanel, which reads them and not the proxy.
    _ChequeData = data;
    _ChequeInfo = data.chequeInfo;
    RefreshPanel();
    _OnContent.Invoke(data.content);
    if (const auto& bonus = data.chequeBonusInfo) {
        if (bonus->show) {
            ChequeTrigger(_InfoAni, "Show");
            ChequeTrigger(_InfoAni, "Update");
            // A nextDay below 1 means no further day follows, so the animation closes instead of
            // restarting.
            ChequeTrigger(_InfoAni, bonus->nextDay < 1 ? "Close" : "Restart");
            _OnBonusInfo.Invoke(true);
            _OnNextDay.Invoke(bonus->showNextDay);
            _OnShowBonus.Invoke(bonus->showBonus);
            // This event carries the sum: showBonus 200 and showNextDay 50 send 200 to
            // _OnShowBonus, 50 to _OnNextDay and 250 here. ShowNextDayBonus later sends 50 alone
            // through the same event.
            _OnShowNextDay.Invoke(bonus->showBonus + bonus->showNextDay);
        } else {
            ChequeTrigger(_InfoAni, "NoShow");
            if (bonus->nextDay < 1)
                _OnNoBonusInfo.Invoke();
            else
                _OnNextDay.Invoke(bonus->nextDay);
        }
    }
    if (const auto& player = data.chequePlayerInfo) _OnNickName.Invoke(player->nickname);
    if (const auto& product = data.chequeProductInfo) {
        ChequeSetActive(_ProductBtn, product->status);
        _OnProductId.Invoke(product->productId);
        _OnIsoCode.Invoke(MoneyFlow::GetCurrencyPriceStr(product->productId, 0));
        _OnPriceStr.Invoke(MoneyFlow::GetCurrencyPriceStr(product->productId, 1));
    }
    if (const auto& collect = data.chequeCollectInfo) {
        if (collect->status)
            _OnCollect.Invoke();
        else
            _OnCantCollect.Invoke(collect->remaing);
    }
    if (const auto& exchange = data.chequeExchangeInfo) {
        // status decides whether the button is seen, the balance whether it can be pressed. A
        // hidden exchange lights no price row.
        ChequeSetActive(_ExchangeBtn, exchange->status);
        ExchangeInteractivity(*exchange);
        if (exchange->status) {
            TurnOnRow(_ChequeExchangeAssetGroup, exchange->currency);
            _OnExchange.Invoke(exchange->amount);
        }
    }
    for (auto& button : _testBtns) ChequeSetActive(button, false);
}

void ChequePanel::RefreshPanel() {
    if (!_ChequeInfo) return;
    const ChequeProxy::ChequeInfo& info = *_ChequeInfo;
    TurnOnRow(_ChequeAssetGroup, info.currency);
    // The plain bonus is sent only when a bonus section exists and is not shown; otherwise its
    // listeners keep what they had.
    if (_ChequeData && _ChequeData->chequeBonusInfo && !_ChequeData->chequeBonusInfo->show) _OnBonus.Invoke(info.bonus);
    _OnAmount.Invoke(PadAmount(info.amount, info.max));
    _OnTotalAmount.Invoke(info.totalAmount);
    _OnLogin.Invoke(info.login);
    _OnRemaining.Invoke(info.remaining);
    // The date is in the device's time zone, so one timestamp can print as different days on two
    // devices. The invariant culture keeps the layout the same in every locale.
    _OnEffectiveDate.Invoke(platform::Format(platform::CultureInfo::InvariantCulture(), "{0:yyyy/MM/dd}",
                                             UTC::UnixTimeStampToDateTime(info.collectTs).ToLocalTime()));
}

void ChequePanel::InfoRefreshPanel() {
    if (!ChequeProxy::IsExist()) return;
    // Meant to follow an exchange answer that carried "chequeInfo"; until one has arrived the
    // proxy holds only defaults here, with an empty chequeId.
    _ChequeInfo = ChequeProxy::Instance()->ChequeProxyExchangeInfo();
    TurnOffAssets();
    if (_ChequeData && _ChequeData->chequeExchangeInfo) {
        // The price still comes from the record SetView copied, but the balance is read anew: with
        // a price of 100, a balance that fell from 150 to 50 locks the button.
        ExchangeInteractivity(*_ChequeData->chequeExchangeInfo);
        TurnOnRow(_ChequeExchangeAssetGroup, _ChequeData->chequeExchangeInfo->currency);
    }
    _OnExchangeAction.Invoke();
    RefreshPanel();
}

void ChequePanel::BuyClick() {
    if (ChequeProxy::IsExist()) ChequeProxy::Instance()->Buy();
}

void ChequePanel::CollectClick() {
    // _ChequeInfo is empty until the panel has been filled, so an earlier click sends nothing.
    if (ChequeProxy::IsExist() && _ChequeInfo) ChequeProxy::Instance()->GetChequeCollect(_ChequeInfo->chequeId);
}

void ChequePanel::ExChangeClick() {
    if (ChequeProxy::IsExist() && _ChequeInfo) ChequeProxy::Instance()->GetChequeExchange(_ChequeInfo->chequeId);
}

// 0 and 1 choose the tester request and other values do nothing. Without GLIX_TESTER_TOOLS the
// method stays callable but has no effect.
void ChequePanel::HackerClick(int32_t which) {
#ifdef GLIX_TESTER_TOOLS
    if (!ChequeProxy::IsExist() || !_ChequeInfo) return;
    if (which == 0) ChequeProxy::Instance()->HackerDaily(_ChequeInfo->chequeId);
    if (which == 1) ChequeProxy::Instance()->HackerCollectInfo(_ChequeInfo->chequeId);
#else
    (void)which;
#endif
}

void ChequePanel::ShowNextDayBonus() {
    if (_ChequeData && _ChequeData->chequeBonusInfo) _OnShowNextDay.Invoke(_ChequeData->chequeBonusInfo->showNextDay);
}
