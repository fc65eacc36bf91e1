/*
 * Shows the present box from one list record: the layout opens and passes the list on through its
 * event, the content fills a row for each present, and a row raises its events from the record it
 * is given and keeps a copy. A click on sell travels the other way with the row itself as the
 * argument, so a listener reads the present from that row.
 */
#include "store/PresentBoxWindow.h"

#include "foundation/core/Debug.h"
#include "foundation/effects/PrefabPool.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "store/InventoryBoxCommon.h"

void PresentBoxLayout::Initialize(const PresentBoxMainData& data) {
    _OnLayoutEvent.Invoke(true);
    _OnPresentBoxMainData.Invoke(data);
}

void PresentBoxLayout::Close() {
    _OnLayoutEvent.Invoke(false);
    _OnCloseEvent.Invoke();
}

void PresentBoxContent::Initialize(const PresentBoxMainData& data) {
    _OnNoDataEvent.Invoke(data.PresentBoxElementDataList.empty());
    // Looked up once and then kept; a content without a RectTransform lays its rows out by its
    // plain transform.
    if (!_rect) _rect = platform::Ref<platform::RectTransform>(GetComponent<platform::RectTransform>());
    platform::Transform* at = _rect ? static_cast<platform::Transform*>(_rect.get()) : transform();
    InventoryBoxFillRows<PresentBoxElement>(data.PresentBoxElementDataList, _objectName, at, transform(), _prefabObjectPool.get(),
                                          "PresentBoxContent");
    _OnInitialized.Invoke();
}

void PresentBoxContent::Despawn() {
    for (PresentBoxElement* row : InventoryBoxRowsBelow<PresentBoxElement>(*transform())) row->Despawn();
}

void PresentBoxElement::Status(ePresentBoxStatus status) {
    // Records the status and the index of its entry but raises nothing; Initialize invokes the
    // layout afterwards.
    _status = status;
    _OnCurrentStatus = InventoryBoxStateIndex(_OnStateEvents, status);
}

void PresentBoxElement::Initialize(const ::PresentBoxElementData* data) {
    if (!data) return;
    _OnInit.Invoke();
    _presentBoxElementData = *data;
    // Rows are pooled, so the former present's index is cleared before the search. A kind that no
    // entry names leaves -1 and raises no kind layout.
    _currentPresentType = -1;
    for (size_t i = 0; i < _presentTypes.size(); ++i) {
        if (_presentTypes[i].Type == data->type) {
            _currentPresentType = static_cast<int32_t>(i);
            _presentTypes[i].OnLayout.Invoke();
            break;
        }
    }
    Status(InventoryBoxPlayerIsPremium() ? ePresentBoxStatus::premium : ePresentBoxStatus::normal);
    if (_OnCurrentStatus >= 0) _OnStateEvents[static_cast<size_t>(_OnCurrentStatus)].OnLayout.Invoke();
    _OnPremiumGoldEvent.Invoke(data->premiumGold);
    _OnCommonGoldEvent.Invoke(data->commonGold);
    // Holding 5 of at most 5 raises true and 4 of 5 raises false; an amount above the limit counts
    // as full too.
    _OnMaxAmountEvent.Invoke(data->amount >= data->canHoldAmount);
    _OnAmountEvent.Invoke(data->amount);
    _OnTitle.Invoke(data->title);
    _OnPremiumStatusEvent.Invoke(data->isPremium == 1);
    _OnLimitEvent.Invoke(data->isLimit == 1);
    _OnSpriteEvent.Invoke(_presentItemParameter ? _presentItemParameter->GetSpite(data->presentId) : nullptr);
}

// Both pools take their clones back through the clone's own pool component.
void PresentBoxElement::Despawn() {
    PrefabPool::Despawn(sceneObject(), 0);
}

void PresentBoxElement::ClickSell() {
    _OnSellPresentEvent.Invoke(this);
}
