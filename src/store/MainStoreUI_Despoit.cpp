/*
 * Fills the deposit tab's rows from the server's product list and hands each buy click to
 * MoneyFlowInit. Opening the tab stops the earlier request, returns the shown rows to their pool
 * and sends a new one; the answer then takes a pooled row per product and calls SetProduct on it.
 * A request's callbacks act only while its generation number is still current, so a late answer
 * can't touch a tab that was closed or reopened. Because rows are reused, SetProduct first clears
 * what the last product left and then raises events for the values present.
 */
#include "store/MainStoreUI_Despoit.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "foundation/core/JsonValueCheck.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/effects/PrefabObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcExchange.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/RectTransform.h"
#include "store/MoneyFlow.h"
#include "store/MoneyFlowInit.h"

namespace {

// A number of the product, or nothing when it is missing, null, an empty text or unreadable.
std::optional<double> DespoitNumber(const platform::Json& data, const char* key) {
    return AnswerValue::Read<double>(data, key);
}

// A count held in 32 bits (one beyond them at its end: a level of 2^31 shows as the highest); -1 when it
// is missing, null or unreadable.
int32_t DespoitInt(const platform::Json& data, const char* key) {
    std::optional<double> value = DespoitNumber(data, key);
    return value ? AnswerValueHeld<int32_t>(*value, -1) : -1;
}

// A count held in 64 bits; -1 when it is missing, null or unreadable.
int64_t DespoitCount(const platform::Json& data, const char* key) {
    std::optional<double> value = DespoitNumber(data, key);
    return value ? AnswerValueHeld<int64_t>(*value, -1) : -1;
}

// Tells a key that holds something from one that is absent or null, whatever its type. A "vip" of
// "n/a" is present and reads as -1, while a null "vip" raises no event at all.
bool DespoitPresent(const platform::Json& data, const char* key) {
    auto it = data.find(key);
    return it != data.end() && !it->is_null();
}

}  // namespace

// ---- one row ----

void MainStoreUI_Despoit_Item::SetProduct(const platform::Json& data, int32_t index, bool isHot) {
    _OnInitial.Invoke();
    // Counted afresh on each fill; a reused row would otherwise add its new bonuses to the old
    // ones and open the extended detail too early.
    bonusCount = 0;
    // A reused row starts without a product: it never buys the product it showed before.
    _IAPProduct.clear();
    // All marks go off first, since the code below only turns on or re-evaluates those the product
    // has. A row that last showed a gift would otherwise keep that mark.
    for (auto* object : {&GoldBonus, &EPoint, &TicketBonus, &StampObject, &GiftObject, &TreasureObject, &PremiumIcon,
                         &StoreLevelIcon, &TicketObject})
        SetObjectActive(object->get(), false);
    // Anything but a JSON object leaves the row in its cleared state: no marks, no bonuses and an
    // empty product that Click refuses.
    if (!data.is_object()) return;

    std::string productId = JsonValueCheck::GetString(data, "productId");
    if (!productId.empty()) _IAPProduct = productId;
    // The store's own currency and price win, and each falls back separately to the server's field
    // when the store gives an empty text. A product unknown to the store with price 4.99 and
    // currency USD shows "4.99" and "USD".
    std::string iso = MoneyFlow::GetCurrencyPriceStr(_IAPProduct, 0);
    _IsoCodeEvent.Invoke(iso.empty() ? JsonValueCheck::GetString(data, "currency") : iso);
    std::string price = MoneyFlow::GetCurrencyPriceStr(_IAPProduct, 1);
    _priceStrEvent.Invoke(price.empty() ? JsonValueCheck::GetString(data, "price") : price);

    // A missing amount becomes -1, which also feeds the level-up comparison below: gold 12 against
    // oriGold 10 is a level-up, 10 against 10 is not, and with both missing -1 > -1 is false.
    double gold = DespoitNumber(data, "gold").value_or(-1);
    double oriGold = DespoitNumber(data, "oriGold").value_or(-1);
    _goldEvent.Invoke(gold);
    _oriGoldEvent.Invoke(oriGold);
    // A chip count of 0 is still sent on, while a missing or unreadable one raises no event.
    // Diamonds must be above zero, because they also turn on their mark.
    if (auto chip = DespoitNumber(data, "chip")) _chipEvent.Invoke(*chip);
    if (auto diamond = DespoitNumber(data, "diamond"); diamond && *diamond > 0) {
        _diamondEvent.Invoke(*diamond);
        SetObjectActive(TicketObject.get(), true);
    }
    _vipPointEvent.Invoke(DespoitInt(data, "vipPoint"));
    _GoldIconIndexEvent.Invoke(index);
    // The level's event is raised for 0 and -1 too, but the icon needs a level above zero. The
    // premium days below follow the same rule.
    if (DespoitPresent(data, "vip")) {
        int32_t vip = DespoitInt(data, "vip");
        SetObjectActive(StoreLevelIcon.get(), vip > 0);
        _vipEvent.Invoke(vip);
    }
    if (DespoitPresent(data, "premiumDays")) {
        int32_t days = DespoitInt(data, "premiumDays");
        SetObjectActive(PremiumIcon.get(), days > 0);
        _premiumDaysEvent.Invoke(days);
    }
    _isHotEvent.Invoke(isHot);

    // The VIP point, chip and percentage bonuses only raise their events. They don't add to
    // bonusCount, so a product with nothing else has no detail to open.
    if (int32_t v = DespoitInt(data, "vipPointBonus"); v > 0) _vipPointBonusEvent.Invoke(v);
    if (auto v = DespoitNumber(data, "chipBonus"); v && *v > 0) _chipBonusEvent.Invoke(*v);
    if (auto v = DespoitNumber(data, "diamondBonus"); v && *v > 0) {
        _diamondBonusEvent.Invoke(*v);
        SetObjectActive(TicketBonus.get(), true);
        ++bonusCount;
    }
    if (auto v = DespoitNumber(data, "goldBonus"); v && *v > 0) {
        _goldBonusEvent.Invoke(*v);
        SetObjectActive(GoldBonus.get(), true);
        ++bonusCount;
    }
    if (auto v = DespoitNumber(data, "ePointBonus"); v && *v > 0) {
        _ePointBonusEvent.Invoke(*v);
        SetObjectActive(EPoint.get(), true);
        ++bonusCount;
    }
    if (auto v = DespoitNumber(data, "bonusPercentage"); v && *v > 0) _bonusPercentageEvent.Invoke(*v);
    // Presence alone shows the mark and counts as one bonus; the event with the stamp's fields
    // needs an object. The gift below works the same way.
    if (DespoitPresent(data, "textureBonus")) {
        SetObjectActive(StampObject.get(), true);
        const platform::Json& stamp = data["textureBonus"];
        if (stamp.is_object())
            _OnStampAlbumTextureItemEvent.Invoke({JsonValueCheck::GetString(stamp, "id"),
                                                  JsonValueCheck::GetString(stamp, "categoryId"),
                                                  DespoitInt(stamp, "amount")});
        ++bonusCount;
    }
    if (DespoitPresent(data, "giftBonus")) {
        SetObjectActive(GiftObject.get(), true);
        const platform::Json& gift = data["giftBonus"];
        if (gift.is_object()) {
            PresentBoxElementData present;
            present.presentId = JsonValueCheck::GetString(gift, "id");
            // Read in 64 bits, so a gift of 3,000,000,000 keeps its whole count instead of
            // stopping at the 32-bit limit.
            present.amount = DespoitCount(gift, "amount");
            _OnPresentBoxElementDataEvent.Invoke(present);
        }
        ++bonusCount;
    }
    if (DespoitPresent(data, "treasure")) {
        SetObjectActive(TreasureObject.get(), true);
        ++bonusCount;
    }
    // Both events are raised with false as well, which resets a reused row. With the default limit
    // of 3, two bonuses give a detail that is not extended, and three give the extended one.
    _HasDetailActive.Invoke(bonusCount > 0);
    _DetailExtendActive.Invoke(bonusCount >= ShowEventLimit);
    _IsLevelUp.Invoke(gold > oriGold);
    if (_ItemMainLayout) {
        // a row animator may carry the level-up as a trigger, a flag or both: each is set where it exists
        bool trigger = false;
        bool flag = false;
        // Parameters are matched by name and type before any call, because the row templates may
        // have different animators and the name may be missing from one.
        for (int i = 0; i < _ItemMainLayout->parameterCount(); ++i) {
            const platform::AnimatorControllerParameter* p = _ItemMainLayout->GetParameter(i);
            if (!p || p->name != "IsLevelUp") continue;
            trigger = trigger || p->type == platform::AnimatorControllerParameterType::Trigger;
            flag = flag || p->type == platform::AnimatorControllerParameterType::Bool;
        }
        // Clearing the trigger drops one still pending from the row's earlier use. The flag gets
        // the same comparison as _IsLevelUp, false included.
        if (trigger) _ItemMainLayout->ResetTrigger("IsLevelUp");
        if (flag) _ItemMainLayout->SetBool("IsLevelUp", gold > oriGold);
    }
}

void MainStoreUI_Despoit_Item::OpenDetail() {
    if (_ItemMainLayout) _ItemMainLayout->SetTrigger("Open");
}

void MainStoreUI_Despoit_Item::CloseDetail() {
    if (_ItemMainLayout) _ItemMainLayout->SetTrigger("Close");
}

void MainStoreUI_Despoit_Item::DelayShow() {
    if (MoneyFlow::IsExist()) MoneyFlow::Instance()->SetDelayShow(true);
}

void MainStoreUI_Despoit_Item::Click() {
    if (_IAPProduct.empty()) {
        Debug::LogError("[MainStoreUI_Despoit] a row without a product cannot be bought");
        return;
    }
    // The second argument is the pack list id; a deposit product belongs to no pack, so it stays
    // empty.
    if (MoneyFlowInit::IsExist()) MoneyFlowInit::Instance()->StartBuyInit(_IAPProduct, "");
}

// ---- the tab ----

void MainStoreUI_Despoit::OpenPanel() {
    _OpenPanel.Invoke();
    UpdateAssets();
    // The badge's animator is held off until an answer has delivered the store level, and is
    // enabled again there.
    if (_StoreLevelAnimator) _StoreLevelAnimator->setEnabled(false);
    // Stopping comes before the rows go back, so an answer to the earlier request can no longer
    // add rows to the list being rebuilt.
    _request.Stop(LoadingWaitPanel.get());
    ReturnRows();
    LoadProductList();
}

void MainStoreUI_Despoit::ClosePanel() {
    _request.Stop(LoadingWaitPanel.get());
    ReturnRows();
    _ClosePanel.Invoke();
}

// A hidden tab is left alone and loads when it is next opened. For a visible one OpenPanel returns
// the rows again, which does nothing on the emptied list.
void MainStoreUI_Despoit::ReloadProductList() {
    if (!sceneObject()->activeInHierarchy()) return;
    ReturnRows();
    OpenPanel();
}

void MainStoreUI_Despoit::UpdateAssets() {
    if (!PlayerProxy::IsExist()) return;
    _PlayerGold.Invoke(PlayerProxy::Instance()->Gold());
    // diamonds that no float holds (1e300) leave the number shown as it is
    if (const std::optional<float> ticket = AnswerValue::Float(PlayerProxy::Instance()->Ticket()))
        _PlayerTicket.Invoke(*ticket);
}

// Rows go back to the pool for reuse, and references that no longer hold a row are skipped.
// Clearing the list keeps a second call from handing the same row back twice.
void MainStoreUI_Despoit::ReturnRows() {
    for (auto& row : _rows) {
        if (row) PrefabPool::Despawn(row->sceneObject(), 0);
    }
    _rows.clear();
}

void MainStoreUI_Despoit::LoadProductList() {
    if (!_RpcRequester) return;
    // The number from Begin identifies this request. Each callback compares it with the current
    // one and checks self, as the tab may be gone or may have asked again by then.
    const int32_t generation = _request.Begin(LoadingWaitPanel.get());
    platform::Ref<MainStoreUI_Despoit> self(this);
    RpcExchange::SendReleasing(
        _RpcRequester.get(), "/api/buy/getProductList", "GET", platform::Json::object(),
        platform::Json{{"paymentType", "normal"}},
        [self, generation](const platform::Json& answer) {
            if (!self || !self->_request.Current(generation)) return;
            int32_t level = DespoitInt(answer, "vip");
            int32_t bonus = DespoitInt(answer, "vipBonus");
            auto list = answer.find("data");
            if (list != answer.end() && list->is_array() && self->ProductLayout) {
                int32_t index = 0;
                for (const platform::Json& entry : *list) {
                    // Entries that aren't objects are skipped without using up an index, so the
                    // list [5, {"productId": "a"}] gives product "a" index 0.
                    if (!entry.is_object()) continue;
                    // Only the capital "Y" marks a hot product; "y" gets the normal template.
                    bool hot = JsonValueCheck::GetString(entry, "isHot") == "Y";
                    const std::string& name = hot ? self->HotBuy : self->NormalBuy;
                    platform::SceneObject* object =
                        self->_PrefabObjectPool
                            ? self->_PrefabObjectPool->GetGameObject(name, self->ProductLayout->transform(),
                                                                     self->ProductLayout->transform())
                            : nullptr;
                    MainStoreUI_Despoit_Item* row = object ? object->GetComponent<MainStoreUI_Despoit_Item>() : nullptr;
                    if (!row) {
                        Debug::LogError("[MainStoreUI_Despoit] no row from the template " + name);
                        // An object without the row component still came from the pool, so it is
                        // handed back before the entry is skipped.
                        if (object) PrefabPool::Despawn(object, 0);
                        continue;
                    }
                    row->sceneObject()->SetActive(true);
                    // A row handed back earlier comes again last among the shown ones.
                    row->transform()->SetAsLastSibling();
                    self->_rows.emplace_back(row);
                    row->SetProduct(entry, index++, hot);
                }
            }
            self->_request.End(self->LoadingWaitPanel.get());
            // A missing level reads as -1 and is shown as store level 0.
            self->_Storelevel.Invoke(level < 0 ? 0 : level);
            if (self->_StoreLevelAnimator) self->_StoreLevelAnimator->setEnabled(true);
            // A missing bonus is -1 and raises nothing. The trigger is set only after the animator
            // has been enabled above.
            if (bonus > 0) {
                self->_StoreBonus.Invoke(bonus);
                if (self->_StoreLevelAnimator) self->_StoreLevelAnimator->SetTrigger("Bonus");
            }
        },
        [self, generation](const ErrorInfo& error) {
            // A failure of a request that is no longer current shows no alert, so closing the tab
            // also silences its errors.
            if (!self || !self->_request.Current(generation)) return;
            self->_request.End(self->LoadingWaitPanel.get());
            if (WindowManager::IsExist()) WindowManager::Instance()->Alert(error.Message);
        },
        // refused or settled by the request layer: the tab's cover comes down
        [self, generation] {
            if (self && self->_request.Current(generation)) self->_request.End(self->LoadingWaitPanel.get());
        });
}
