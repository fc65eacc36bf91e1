/*
 * Shows the prop list and passes the player's clicks on as events. The layout opens the window and
 * forwards the list, the content fills one row per record, and each row keeps a copy of its record
 * for later clicks.
 */
#include "store/PropBoxWindow.h"

#include "foundation/core/Debug.h"
#include "foundation/effects/PrefabPool.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "store/InventoryBoxCommon.h"

void PropBoxLayout::Initialize(const PropBoxMainData& data) {
    _OnLayoutEvent.Invoke(true);
    _OnNoPropTipEvent.Invoke(data.PropBoxElementDataList.size() < 1);
    _OnPropBoxMainData.Invoke(data);
}

void PropBoxLayout::Close() {
    _OnLayoutEvent.Invoke(false);
    _OnCloseEvent.Invoke();
}

void PropBoxContent::Initialize(const PropBoxMainData& data) {
    _OnNoDataEvent.Invoke(data.PropBoxElementDataList.empty());
    if (!_rect) _rect = platform::Ref<platform::RectTransform>(GetComponent<platform::RectTransform>());
    // Rows are placed by the RectTransform when the object has one, otherwise by its plain
    // transform.
    platform::Transform* at = _rect ? static_cast<platform::Transform*>(_rect.get()) : transform();
    InventoryBoxFillRows<PropBoxElement>(data.PropBoxElementDataList, _objectName, at, transform(), nullptr,
                                          "PropBoxContent");
    _OnInitialized.Invoke();
}

void PropBoxContent::Despawn() {
    for (PropBoxElement* row : InventoryBoxRowsBelow<PropBoxElement>(*transform())) row->Despawn();
}

void PropBoxElement::Status(ePropBoxStatus status) {
    _status = status;
    _OnCurrentStatus = InventoryBoxStateIndex(_OnStateEvents, status);
}

void PropBoxElement::Initialize(const ::PropBoxElementData* data) {
    if (!data) return;
    // Raised before the new record is stored, so a listener that reads the row here still finds
    // the previous prop.
    _OnInit.Invoke();
    _propBoxElementData = *data;
    Status(InventoryBoxPlayerIsPremium() ? ePropBoxStatus::premium : ePropBoxStatus::normal);
    // The index is -1 when no entry has the status; without the check the cast would turn it into
    // a huge index.
    if (_OnCurrentStatus >= 0) _OnStateEvents[static_cast<size_t>(_OnCurrentStatus)].OnLayout.Invoke();
    _OnPremiumGoldEvent.Invoke(data->premiumGold);
    _OnCommonGoldEvent.Invoke(data->commonGold);
    // True from the limit upwards: 10 of 10 counts as full, 3 of 10 does not.
    _OnMaxAmountEvent.Invoke(data->amount >= data->canHoldAmount);
    _OnAmountEvent.Invoke(data->amount);
    _OnNameEvent.Invoke(data->name);
    _OnSpriteEvent.Invoke(_PropIconParameter ? _PropIconParameter->GetSpite(data->propId) : nullptr);
}

void PropBoxElement::Despawn() {
    PrefabPool::Despawn(sceneObject(), 0);
}

void PropBoxElement::ClickSell() {
    _OnSellPropEvent.Invoke(this);
}

void PropBoxElement::ClickContent() {
    _OnContentEvent.Invoke(_propBoxElementData.content);
}
