// The present box window: the layout, the scrolled list of one pooled row per present held (from the
// list's own pool when it has one), and a row laid out by the present's kind and the player's membership.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "store/InventoryIconParameter.h"
#include "store/PresentBoxElementData.h"

class PrefabObjectPool;
namespace platform {
class RectTransform;
}

class PresentBoxElement;
class PresentBoxElementEvent : public Event<PresentBoxElement*> {};

class PresentBoxLayout : public platform::Component {
  public:
    BoolEvent _OnLayoutEvent;
    PresentBoxMainDataEvent _OnPresentBoxMainData;
    Event<> _OnCloseEvent;

    void Initialize(const PresentBoxMainData& data);
    void Close();
};

class PresentBoxContent : public platform::Component {
  public:
    std::string _objectName;                            // the row template
    platform::Ref<PrefabObjectPool> _prefabObjectPool;  // the list's own pool; the scene-wide one when empty
    BoolEvent _OnNoDataEvent;
    Event<> _OnInitialized;

    void Initialize(const PresentBoxMainData& data);
    void Despawn();

  private:
    platform::Ref<platform::RectTransform> _rect;
};

class PresentBoxElement : public platform::Component {
  public:
    enum class ePresentBoxStatus { premium = 0, normal = 1 };
    struct PresentBoxStatusEvent {
        ePresentBoxStatus Status = ePresentBoxStatus::normal;
        Event<> OnLayout;
    };
    struct PresentType {
        std::string Type;  // the present kind this layout is for
        Event<> OnLayout;
    };

    std::shared_ptr<const PresentItemParameter> _presentItemParameter;
    std::vector<PresentType> _presentTypes;
    int32_t _currentPresentType = -1;  // the index of the kind's layout in force, -1 for none
    std::vector<PresentBoxStatusEvent> _OnStateEvents;
    int32_t _OnCurrentStatus = -1;
    PresentBoxElementData _presentBoxElementData;
    Event<> _OnInit;
    DoubleEvent _OnPremiumGoldEvent, _OnCommonGoldEvent;
    BoolEvent _OnMaxAmountEvent;
    LongEvent _OnAmountEvent;
    Event<std::shared_ptr<platform::Sprite>> _OnSpriteEvent;
    StringEvent _OnTitle;
    BoolEvent _OnPremiumStatusEvent, _OnLimitEvent;
    PresentBoxElementEvent _OnSellPresentEvent;

    const PresentBoxElementData& PresentBoxElementData() const { return _presentBoxElementData; }
    ePresentBoxStatus Status() const { return _status; }
    void Status(ePresentBoxStatus status);

    // A null record fills nothing (the row keeps what it showed).
    void Initialize(const ::PresentBoxElementData* data);
    void Initialize(const ::PresentBoxElementData& data) { Initialize(&data); }
    void Despawn();
    void ClickSell();

  private:
    ePresentBoxStatus _status = ePresentBoxStatus::normal;
};
