/*
 * Passes the luxury box data to the window's events, fills the scrolled rows and walks a sale
 * through its confirmation texts. The content makes the rows from the records, and each row keeps
 * a copy of its record for later clicks. LuxuryBoxCheckSell remembers the row asked about, and
 * Next and Sell pass that same row on, so SellCheck or SellDoubleCheck has to come before them.
 */
#include "store/LuxuryBoxWindow.h"

#include "content/MultilanguageManager.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "store/InventoryBoxCommon.h"

// ---- layout ----

void LuxuryBoxLayout::Initialize(const LuxuryBoxMainData& data) {
    _OnLayoutEvent.Invoke(true);
    _OnLuxuryBoxMainData.Invoke(data);
}

void LuxuryBoxLayout::Close() {
    _OnLayoutEvent.Invoke(false);
    _OnCloseEvent.Invoke();
}

// ---- list ----

void LuxuryBoxContent::Initialize(const LuxuryBoxMainData& data) {
    // Sent on every fill, with false as well, so that a notice shown for an empty box can be taken
    // away once there are items.
    _OnNoDataEvent.Invoke(data.LuxuryBoxElementDataList.empty());
    if (!_rect) _rect = platform::Ref<platform::RectTransform>(GetComponent<platform::RectTransform>());
    // Without a RectTransform the component's own transform stands in for it.
    platform::Transform* at = _rect ? static_cast<platform::Transform*>(_rect.get()) : transform();
    InventoryBoxFillRows<LuxuryBoxElement>(data.LuxuryBoxElementDataList, _objectName, at, transform(), nullptr,
                                          "LuxuryBoxContent");
    _OnInitialized.Invoke();
}

void LuxuryBoxContent::Despawn() {
    for (LuxuryBoxElement* row : InventoryBoxRowsBelow<LuxuryBoxElement>(*transform())) row->Despawn();
}

// ---- row ----

void LuxuryBoxElement::Status(eLuxuryBoxStatus status) {
    _status = status;
    // This is -1 when no entry has the status, so the sign must be checked before indexing
    // _OnStateEvents.
    _OnCurrentStatus = InventoryBoxStateIndex(_OnStateEvents, status);
}

void LuxuryBoxElement::Initialize(const ::LuxuryBoxElementData* data) {
    if (!data) {
        _OnClosePageEvent.Invoke();
        return;
    }
    _OnInit.Invoke();
    // Copied because the clicks read it long after this call, when the caller's record may be
    // gone.
    _luxuryBoxElementData = *data;
    // Chosen anew on each fill, since a pooled row still holds the status of its previous use.
    Status(InventoryBoxPlayerIsPremium() ? eLuxuryBoxStatus::premium : eLuxuryBoxStatus::normal);
    if (_OnCurrentStatus >= 0) _OnStateEvents[static_cast<size_t>(_OnCurrentStatus)].OnLayout.Invoke();
    _OnPremiumGoldEvent.Invoke(data->premiumGold);
    _OnCommonGoldEvent.Invoke(data->commonGold);
    // Reaching the limit already counts: amount 4 with canHoldAmount 4 sends true, amount 3 sends
    // false.
    _OnMaxAmountEvent.Invoke(data->amount >= data->canHoldAmount);
    _OnAmountEvent.Invoke(data->amount);
    _OnNameEvent.Invoke(data->name);
    // Sent even when there is no picture, so a reused row is told null and not left with the
    // former item's picture.
    _OnSpriteEvent.Invoke(_luxuryIconParameter ? _luxuryIconParameter->GetSpite(data->luxuryId) : nullptr);
}

void LuxuryBoxElement::Despawn() {
    PrefabPool::Despawn(sceneObject(), 0);
}

void LuxuryBoxElement::ClickSell() {
    _OnSellLuxuryEvent.Invoke(this);
}

void LuxuryBoxElement::ClickSellDoubleCheck() {
    _OnSellLuxuryEvent.Invoke(this);
}

void LuxuryBoxElement::ClickContent() {
    _OnContentTitleEvent.Invoke(_luxuryBoxElementData.name);
    _OnContentEvent.Invoke(_luxuryBoxElementData.content);
    if (_luxuryBoxElementData.appreciation >= 0) _OnContentAppreciationEvent.Invoke(_luxuryBoxElementData.appreciation);
}

// ---- sale confirmation ----

void LuxuryBoxCheckSell::Ask(LuxuryBoxElement* item, const char* key) {
    // A null item is kept too, replacing the earlier row, so Next and Sell do nothing after it.
    _luxuryBoxElement = platform::Ref<LuxuryBoxElement>(item);
    const std::string name = item ? item->LuxuryBoxElementData().name : "";
    _OnSellCheckContentEvent.Invoke(InventoryBoxFillName(MultilanguageManager::GetMultiLanguageData(key), name));
    _OnShowEvent.Invoke();
}

void LuxuryBoxCheckSell::SellCheck(LuxuryBoxElement* item) {
    Ask(item, "confirmSellLuxury");
}

void LuxuryBoxCheckSell::SellDoubleCheck(LuxuryBoxElement* item) {
    Ask(item, "secondConfirmSellLuxury");
}

// Without a row asked about (none kept yet) nothing goes on.
void LuxuryBoxCheckSell::Next() {
    if (_luxuryBoxElement) _OnNextEvent.Invoke(_luxuryBoxElement.get());
}

void LuxuryBoxCheckSell::Sell() {
    if (_luxuryBoxElement) _OnSellLuxuryEvent.Invoke(_luxuryBoxElement.get());
}

void LuxuryBoxCheckSell::Show() {
    _OnShowEvent.Invoke();
}

void LuxuryBoxCheckSell::Close() {
    _OnCloseEvent.Invoke();
}
