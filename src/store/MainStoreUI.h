// The store window: one panel with four tabs (deposit, novice packs, premium sale, piggy bank) whose
// switching is a small state machine (MainStoreUI); the purchase success display (MainStoreUI_BuySucceed)
// that shows what a verified purchase brought, with its VIP level-up part (VipLevelUpControl); and the
// store banner (StoreBanner), a picture of a current store event from the news list.
//
//   window->OpenMainStoreUI();          // the deposit tab opens with the window
//   window->CurrentState(eStoreUIState::Novice);   // the deposit tab closes, the novice tab opens
//   flow->_OpenDepositSucceed.AddPersistentListener(success, &MainStoreUI_BuySucceed::OpenDepositSucceed);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/BasicSpriteParameter.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "lobby/NewsListProxy.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "store/VipLevelUpData.h"

struct VirtualTradingData;
namespace platform {
class Canvas;
class Sprite;
}  // namespace platform

enum class eStoreUIState { None = 0, Deposit = 1, Novice = 2, PremiumSale = 3, PiggyBank = 4 };

struct StoreStateEvent {
    eStoreUIState UIState = eStoreUIState::None;
    Event<> OnOpenEvent, OnCloseEvent;
};

class MainStoreUI : public MonoSingleton<MainStoreUI> {
  public:
    std::vector<StoreStateEvent> _StateEvents;  // one row per tab
    Event<> _OpenMainStoreUI, _CloseMainStoreUI;
    Event<> _OnClickAudio, _OnCloseAudio;
    Event<> OnOpenAccumulatValueEvent, OnCloseAccumulatValueEvent;

    eStoreUIState CurrentState() const { return _CurrentState ? _CurrentState->UIState : eStoreUIState::None; }
    // None, or the state already current, does nothing; otherwise the current tab closes and the first
    // row of the state opens.
    void CurrentState(eStoreUIState state);

    void OpenMainStoreUI();
    void CloseMainStoreUI();
    void OpenPremiumSaleStore() { Select(eStoreUIState::PremiumSale); }
    void OpenPiggyBankStore() { Select(eStoreUIState::PiggyBank); }
    // "Novice" opens the novice tab; "Deposit" and any other tag the deposit tab.
    void OpenSpecialPanel(const std::string& tag);
    void OpenAccumulatValue() { OnOpenAccumulatValueEvent.Invoke(); }
    void CloseAccumulatValue() { OnCloseAccumulatValueEvent.Invoke(); }
    void ClickAudio() { _OnClickAudio.Invoke(); }
    void CloseAudio() { _OnCloseAudio.Invoke(); }

  private:
    // The first row of the state becomes current, without closing the previous one, and opens.
    void Select(eStoreUIState state);
    StoreStateEvent* RowOf(eStoreUIState state);
    StoreStateEvent* _CurrentState = nullptr;  // none: the empty row of state None
};

class MainStoreUI_BuySucceed : public platform::Component {
  public:
    VipLevelUpData _VipLevelUpData;
    std::shared_ptr<const BasicSpriteParameter> _specialProductIconParameter;
    Event<> _OpenPanel, _ClosePanel;
    Event<> _OpenNewBanner, _CloseNewBanner;
    Event<> _OnOpenVirtualEvent, _OnCloseVirtualEvent;
    StringEvent _OnVirtualChangeMessageEvent;
    DoubleEvent _gold, _gem, _OnEPointEvent, _ticket;
    LongEvent _vipPoint;
    Event<> _hasMail;
    SpriteEvent _OnIconEvent;
    VipLevelUpDataEvent _OnVipLevelUpEvent;
    IntEvent _gotNewVip, _SetBeforeVip;

    void OpenDepositSucceed(const VipLevelUpData& data);
    // The player closes the display: the purchase pipeline goes on.
    void OKPanel();
    void SetNowVipData();
    void OpenVirtualChangeSuccess(const VirtualTradingData& data);
    void CloseVirtualChange() { _OnCloseVirtualEvent.Invoke(); }
    bool IsShowing() const { return _showing; }

  private:
    bool _showing = false;
};

enum class eVipLevelStatus { eNomal = 0, eGold = 1, eBlack = 2 };

struct VipLevelEvent {
    eVipLevelStatus Status = eVipLevelStatus::eNomal;
    Event<> OnEvent;
};

class VipLevelUpControl : public platform::Component {
  public:
    std::vector<VipLevelEvent> _OnStateEvents;
    BoolEvent _OnShowUIEvent;
    IntEvent _OnOldLevel, _OnNewLevel;
    Event<> _OnShowUserValue;  // the level-up animation has ended: the player's values may show

    void SetAnimationValue(const VipLevelUpData& data);
    eVipLevelStatus VipLevelStatus() const {
        return _OnCurrentStatus ? _OnCurrentStatus->Status : eVipLevelStatus::eNomal;
    }
    void VipLevelStatus(eVipLevelStatus status);
    void ShowUI(bool show) { _OnShowUIEvent.Invoke(show); }
    void ShowUserValue() { _OnShowUserValue.Invoke(); }
    // eGold for VIP 5, eBlack for VIP 6, eNomal for every other level.
    static eVipLevelStatus StatusOf(int32_t vip);

  private:
    VipLevelEvent* _OnCurrentStatus = nullptr;
};

class StoreBanner : public platform::Component {
  public:
    std::shared_ptr<platform::Sprite> FirstDepositDefault, NormalDepositDefault;
    platform::Ref<platform::Canvas> LoadingWaitPanel;
    Event<> _OpenPanel, _ClosePanel;
    SpriteEvent _DefalutImage;
    StringEvent _BannerImage;  // the picture address
    Event<> _CallerProxyCallBack;
    NewsListData _NewsListData;  // the entry shown

    void OpenPanel();
    void ClosePanel();
    void Click();
    bool IsLoading() const { return _Coroutine.isRunning(); }

  protected:
    void Awake() override;

  private:
    platform::Routine LoadBanner();
    void ShowLoading(bool shown);
    platform::Coroutine _Coroutine;
    platform::Ref<platform::Canvas> parentCanvas;
};
