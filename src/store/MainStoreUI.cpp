/*
 * Runs the store window's tabs, the purchase success display, the VIP level-up and the store
 * banner. The window points at the current row of _StateEvents, whose events open and close that
 * tab. OpenDepositSucceed stores the purchase, and OKPanel, which has to follow it, reads that
 * copy to close the matching panel, announce the VIP values and tell MoneyFlow to go on. The
 * banner shows a default picture first, and a coroutine replaces it if the news list has a store
 * event.
 */
#include "store/MainStoreUI.h"

#include "content/MultilanguageManager.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/GuideFingerProxy.h"
#include "platform/core/Random.h"
#include "platform/ui/Canvas.h"
#include "store/DepartmentStoreData.h"
#include "store/MoneyFlow.h"

// ---- the window's tabs ----

StoreStateEvent* MainStoreUI::RowOf(eStoreUIState state) {
    for (StoreStateEvent& row : _StateEvents)
        if (row.UIState == state) return &row;
    return nullptr;
}

void MainStoreUI::CurrentState(eStoreUIState state) {
    if (state == eStoreUIState::None || state == CurrentState()) return;
    if (_CurrentState) _CurrentState->OnCloseEvent.Invoke();
    Select(state);
}

void MainStoreUI::Select(eStoreUIState state) {
    StoreStateEvent* row = RowOf(state);
    if (!row) return;
    // This points into _StateEvents, so adding or removing rows while a tab is current could leave
    // it dangling.
    _CurrentState = row;
    row->OnOpenEvent.Invoke();
}

void MainStoreUI::OpenMainStoreUI() {
    // Set directly and not through CurrentState, because CloseMainStoreUI leaves the last tab
    // current: going through it would close that tab a second time, or do nothing at all if it was
    // Deposit.
    _CurrentState = RowOf(eStoreUIState::Deposit);
    _OpenMainStoreUI.Invoke();
    if (_CurrentState) _CurrentState->OnOpenEvent.Invoke();
}

void MainStoreUI::CloseMainStoreUI() {
    if (_CurrentState) _CurrentState->OnCloseEvent.Invoke();
    _CloseMainStoreUI.Invoke();
}

void MainStoreUI::OpenSpecialPanel(const std::string& tag) {
    CurrentState(tag == "Novice" ? eStoreUIState::Novice : eStoreUIState::Deposit);
}

// ---- the success display ----

void MainStoreUI_BuySucceed::OpenDepositSucceed(const VipLevelUpData& data) {
    // a piggy's purchase is shown by the piggy bank tab's break
    if (data.isPig) return;
    // Kept because OKPanel and SetNowVipData need it later, when the player closes the display.
    _VipLevelUpData = data;
    _showing = true;
    if (data.isPack) {
        GuideFingerProxy::NeedToCallPackCheck(true);
        _OpenNewBanner.Invoke();
    } else {
        _OpenPanel.Invoke();
        // Amounts of zero are not announced: a purchase with gold 0 and gem 20 raises _gem but not
        // _gold.
        if (data.gold > 0) _gold.Invoke(data.gold);
        if (data.ticket > 0) _ticket.Invoke(data.ticket);
        if (data.ePoint > 0) _OnEPointEvent.Invoke(data.ePoint);
        if (data.gem > 0) _gem.Invoke(data.gem);
        if (data.vipPoint > 0) _vipPoint.Invoke(data.vipPoint);
    }
    if (data.hasMail) _hasMail.Invoke();
    if (!data.icon.empty())
        _OnIconEvent.Invoke(_specialProductIconParameter ? _specialProductIconParameter->GetSprite(data.icon)
                                                         : nullptr);
}

void MainStoreUI_BuySucceed::OKPanel() {
    // The same test as at opening, so the panel closed is the one that was opened.
    if (_VipLevelUpData.isPack)
        _CloseNewBanner.Invoke();
    else
        _ClosePanel.Invoke();
    SetNowVipData();
    // Cleared before MoneyFlow is told: if that call opened the next success display at once,
    // clearing afterwards would mark it as not showing.
    _showing = false;
    if (MoneyFlow::IsExist()) MoneyFlow::Instance()->SuccessShown();
}

void MainStoreUI_BuySucceed::SetNowVipData() {
    // Only a rise counts: from 4 to 5 raises the level-up event, 5 to 5 does not. The two events
    // below go out in both cases.
    if (_VipLevelUpData.beforeVip < _VipLevelUpData.vip) _OnVipLevelUpEvent.Invoke(_VipLevelUpData);
    _gotNewVip.Invoke(_VipLevelUpData.vip);
    _SetBeforeVip.Invoke(_VipLevelUpData.beforeVip);
}

void MainStoreUI_BuySucceed::OpenVirtualChangeSuccess(const VirtualTradingData& data) {
    _OnOpenVirtualEvent.Invoke();
    _OnVirtualChangeMessageEvent.Invoke(
        MultilanguageManager::GetMultiLanguageData(data.hasMail ? "virtualBuySuccessToMail" : "virtualBuySuccess"));
}

// ---- the VIP level-up ----

eVipLevelStatus VipLevelUpControl::StatusOf(int32_t vip) {
    if (vip == 5) return eVipLevelStatus::eGold;
    if (vip == 6) return eVipLevelStatus::eBlack;
    return eVipLevelStatus::eNomal;
}

void VipLevelUpControl::VipLevelStatus(eVipLevelStatus status) {
    // Reset first, so a status without a row leaves null and the getter then reports eNomal.
    _OnCurrentStatus = nullptr;
    for (VipLevelEvent& row : _OnStateEvents) {
        if (row.Status != status) continue;
        _OnCurrentStatus = &row;
        return;
    }
}

void VipLevelUpControl::SetAnimationValue(const VipLevelUpData& data) {
    // Without a rise nothing is shown. Going from 4 to 5 sends 4 as the old level and 5 as the new
    // one, then picks the eGold row; ShowUI comes last, when the levels and the style are already
    // set.
    if (data.beforeVip >= data.vip) return;
    _OnOldLevel.Invoke(data.beforeVip);
    _OnNewLevel.Invoke(data.vip);
    VipLevelStatus(StatusOf(data.vip));
    if (_OnCurrentStatus) _OnCurrentStatus->OnEvent.Invoke();
    ShowUI(true);
}

// ---- the store banner ----

void StoreBanner::Awake() {
    platform::Transform* parent = transform()->parent();
    // The search starts at the parent, so a Canvas on the banner's own object is not the one
    // taken.
    parentCanvas = platform::Ref<platform::Canvas>(
        parent ? parent->sceneObject()->GetComponentInParent<platform::Canvas>(true) : nullptr);
}

void StoreBanner::ShowLoading(bool shown) {
    if (LoadingWaitPanel) LoadingWaitPanel->sceneObject()->SetActive(shown);
}

void StoreBanner::OpenPanel() {
    _OpenPanel.Invoke();
    // Reopening during a load drops that load, so two never run side by side. The stopped routine
    // cannot reach its own ShowLoading(false), so the panel is hidden here.
    if (_Coroutine.isRunning()) {
        StopCoroutine(_Coroutine);
        ShowLoading(false);
    }
    if (LoadingWaitPanel && parentCanvas) {
        LoadingWaitPanel->setOverrideSorting(true);
        // One above the parent canvas, so the panel is drawn over it: a parent order of 10 gives
        // 11.
        LoadingWaitPanel->setSortingOrder(parentCanvas->sortingOrder() + 1);
    }
    _DefalutImage.Invoke(NormalDepositDefault);
    // A player who has not paid, or a missing PlayerProxy, gets the first-deposit picture, and no
    // news list is waited for.
    if (!PlayerProxy::IsExist() || !PlayerProxy::Instance()->isPaid()) {
        _DefalutImage.Invoke(FirstDepositDefault);
        return;
    }
    _Coroutine = StartCoroutine(LoadBanner());
}

platform::Routine StoreBanner::LoadBanner() {
    ShowLoading(true);
    // The list's wait ends with its answer or its error (both mark it done); without a proxy, or with no
    // request under way that could bring it, the banner keeps its default.
    co_await platform::WaitUntil{[] {
        if (!NewsListProxy::IsExist()) return true;
        NewsListProxy* news = NewsListProxy::Instance();
        return news->IsGetEventListDone() || !news->IsRequesting();
    }};
    std::vector<NewsListData> items;
    // Tested again after the wait, which also ends when there is no proxy; items then stays empty
    // and the default is shown.
    if (NewsListProxy::IsExist()) items = NewsListProxy::Instance()->GetEventData("Store");
    ShowLoading(false);
    if (items.empty()) {
        _DefalutImage.Invoke(NormalDepositDefault);
        co_return;
    }
    // The empty list has returned above, so the range spans at least one item. The pick is stored
    // because Click passes it on later.
    _NewsListData = items[static_cast<size_t>(platform::Random::Range(0, static_cast<int32_t>(items.size())))];
    _BannerImage.Invoke(_NewsListData.picStore);
}

void StoreBanner::ClosePanel() {
    // Stopped before the panel is hidden, so the routine cannot go on to send a picture to a
    // closed banner.
    if (_Coroutine.isRunning()) StopCoroutine(_Coroutine);
    ShowLoading(false);
    _ClosePanel.Invoke();
}

void StoreBanner::Click() {
    if (!NewsListProxy::IsExist()) return;
    if (NewsListProxy::Instance()->ClickButton(_NewsListData)) _CallerProxyCallBack.Invoke();
}
