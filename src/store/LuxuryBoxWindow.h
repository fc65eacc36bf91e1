// The luxury box window: the layout that shows and hides it, the scrolled list of one pooled row per
// item held, a row with its prices, amounts and picture, and the two-step confirmation of a sale.
//
//   proxy->_OnLuxuryBoxMainDataEvent -> layout->Initialize -> _OnLuxuryBoxMainData -> content->Initialize
//   row->_OnSellLuxuryEvent -> check->SellCheck; check->_OnNextEvent -> check->SellDoubleCheck;
//   check->_OnSellLuxuryEvent -> proxy->SellLuxury
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "store/InventoryIconParameter.h"
#include "store/LuxuryBoxProxy.h"

namespace platform {
class RectTransform;
}

class LuxuryBoxElement;
class LuxuryBoxElementEvent : public Event<LuxuryBoxElement*> {};

class LuxuryBoxLayout : public platform::Component {
  public:
    BoolEvent _OnLayoutEvent;  // the window is shown
    LuxuryBoxMainDataEvent _OnLuxuryBoxMainData;
    Event<> _OnCloseEvent;

    void Initialize(const LuxuryBoxMainData& data);
    void Close();
};

class LuxuryBoxContent : public platform::Component {
  public:
    std::string _objectName;  // the row template of the scene-wide pool
    BoolEvent _OnNoDataEvent;
    Event<> _OnInitialized;

    void Initialize(const LuxuryBoxMainData& data);
    // Returns every row below the content to its pool.
    void Despawn();

  private:
    platform::Ref<platform::RectTransform> _rect;  // found on first use
};

class LuxuryBoxElement : public platform::Component {
  public:
    enum class eLuxuryBoxStatus { premium = 0, normal = 1 };
    struct LuxuryBoxStatusEvent {
        eLuxuryBoxStatus Status = eLuxuryBoxStatus::normal;
        Event<> OnLayout;  // lays the row out for that status
    };

    // ---- scene data ----
    std::shared_ptr<const LuxuryIconParameter> _luxuryIconParameter;
    std::vector<LuxuryBoxStatusEvent> _OnStateEvents;
    int32_t _OnCurrentStatus = -1;  // the index of the entry in force, -1 for none
    LuxuryBoxElementData _luxuryBoxElementData;
    Event<> _OnInit;
    DoubleEvent _OnPremiumGoldEvent, _OnCommonGoldEvent;
    BoolEvent _OnMaxAmountEvent;
    IntEvent _OnAmountEvent;
    Event<std::shared_ptr<platform::Sprite>> _OnSpriteEvent;
    StringEvent _OnNameEvent, _OnContentTitleEvent, _OnContentEvent;
    IntEvent _OnContentAppreciationEvent;
    Event<> _OnClosePageEvent;
    LuxuryBoxElementEvent _OnSellLuxuryEvent;

    const LuxuryBoxElementData& LuxuryBoxElementData() const { return _luxuryBoxElementData; }
    eLuxuryBoxStatus Status() const { return _status; }
    // Takes the first entry of that status as the entry in force (none when no entry has it).
    void Status(eLuxuryBoxStatus status);

    // A null record closes the page and fills nothing.
    void Initialize(const ::LuxuryBoxElementData* data);
    void Initialize(const ::LuxuryBoxElementData& data) { Initialize(&data); }
    void Despawn();
    void ClickSell();
    void ClickSellDoubleCheck();
    void ClickContent();

  private:
    eLuxuryBoxStatus _status = eLuxuryBoxStatus::normal;
};

class LuxuryBoxCheckSell : public platform::Component {
  public:
    platform::Ref<LuxuryBoxElement> _luxuryBoxElement;  // the row being sold
    Event<> _OnShowEvent, _OnCloseEvent;
    StringEvent _OnSellCheckContentEvent;
    LuxuryBoxElementEvent _OnNextEvent;
    LuxuryBoxElementEvent _OnSellLuxuryEvent;

    void SellCheck(LuxuryBoxElement* item);
    void SellDoubleCheck(LuxuryBoxElement* item);
    void Next();
    void Sell();
    void Show();
    void Close();

  private:
    void Ask(LuxuryBoxElement* item, const char* key);
};
