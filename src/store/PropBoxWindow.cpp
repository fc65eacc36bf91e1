#include "store/PropBoxWindow.h"

#include "foundation/core/Debug.h"
#include "foundation/effects/GameObjectPool.h"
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
    platform::Transform* at = _rect ? static_cast<platform::Transform*>(_rect.get()) : transform();
    for (const PropBoxElementData& record : data.PropBoxElementDataList) {
        platform::SceneObject* object = GameObjectPool::IsExist()
                                            ? GameObjectPool::Instance()->GetGameObject(_objectName, at, transform())
                                            : nullptr;
        PropBoxElement* row = object ? object->GetComponent<PropBoxElement>() : nullptr;
        if (!row) {
            Debug::LogError("[PropBoxContent] no row from the template " + _objectName);
            if (object) PrefabPool::Despawn(object, 0);
            continue;
        }
        row->Initialize(record);
    }
    _OnInitialized.Invoke();
}

void PropBoxContent::Despawn() {
    for (PropBoxElement* row : InventoryBoxRowsBelow<PropBoxElement>(*transform())) row->Despawn();
}

void PropBoxElement::Status(ePropBoxStatus status) {
    _status = status;
    _OnCurrentStatus = -1;
    for (size_t i = 0; i < _OnStateEvents.size(); ++i) {
        if (_OnStateEvents[i].Status == status) {
            _OnCurrentStatus = static_cast<int32_t>(i);
            break;
        }
    }
}

void PropBoxElement::Initialize(const ::PropBoxElementData* data) {
    if (!data) return;
    _OnInit.Invoke();
    _propBoxElementData = *data;
    Status(InventoryBoxPlayerIsPremium() ? ePropBoxStatus::premium : ePropBoxStatus::normal);
    if (_OnCurrentStatus >= 0) _OnStateEvents[static_cast<size_t>(_OnCurrentStatus)].OnLayout.Invoke();
    _OnPremiumGoldEvent.Invoke(data->premiumGold);
    _OnCommonGoldEvent.Invoke(data->commonGold);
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
