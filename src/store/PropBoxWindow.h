// The prop box window: the layout (with its tip for an empty box), the scrolled list of one pooled row
// per prop held, and a row with its prices, amounts and picture. A row's sell event goes to the proxy's
// sale, directly or through a confirmation of the scene.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "store/InventoryIconParameter.h"
#include "store/PropBoxProxy.h"

namespace platform {
class RectTransform;
}

class PropBoxElement;
class PropBoxElementEvent : public Event<PropBoxElement*> {};

class PropBoxLayout : public platform::Component {
  public:
    BoolEvent _OnLayoutEvent;
    BoolEvent _OnNoPropTipEvent;  // the box holds no prop
    PropBoxMainDataEvent _OnPropBoxMainData;
    Event<> _OnCloseEvent;

    void Initialize(const PropBoxMainData& data);
    void Close();
};

class PropBoxContent : public platform::Component {
  public:
    std::string _objectName;  // the row template of the scene-wide pool
    BoolEvent _OnNoDataEvent;
    Event<> _OnInitialized;

    void Initialize(const PropBoxMainData& data);
    void Despawn();

  private:
    platform::Ref<platform::RectTransform> _rect;
};

class PropBoxElement : public platform::Component {
  public:
    enum class ePropBoxStatus { premium = 0, normal = 1 };
    struct PropBoxStatusEvent {
        ePropBoxStatus Status = ePropBoxStatus::normal;
        Event<> OnLayout;
    };

    std::shared_ptr<const PropIconParameter> _PropIconParameter;
    std::vector<PropBoxStatusEvent> _OnStateEvents;
    int32_t _OnCurrentStatus = -1;  // the index of the entry in force, -1 for none
    PropBoxElementData _propBoxElementData;
    Event<> _OnInit;
    DoubleEvent _OnPremiumGoldEvent, _OnCommonGoldEvent;
    BoolEvent _OnMaxAmountEvent;
    IntEvent _OnAmountEvent;
    Event<std::shared_ptr<platform::Sprite>> _OnSpriteEvent;
    StringEvent _OnNameEvent, _OnContentEvent;
    PropBoxElementEvent _OnSellPropEvent;

    const PropBoxElementData& PropBoxElementData() const { return _propBoxElementData; }
    ePropBoxStatus Status() const { return _status; }
    void Status(ePropBoxStatus status);

    // A null record fills nothing (the row keeps what it showed).
    void Initialize(const ::PropBoxElementData* data);
    void Initialize(const ::PropBoxElementData& data) { Initialize(&data); }
    void Despawn();
    void ClickSell();
    void ClickContent();

  private:
    ePropBoxStatus _status = ePropBoxStatus::normal;
};
