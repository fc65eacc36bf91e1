/*
 * Drives the animators and figures of the daily bonus machine from one spin result. SetSpinReward
 * comes first: it stores the result and prepares the reels, and SetWinData and RewardShow later
 * read what it stored. The table row to light is looked up in DailyBonusProxy, which holds the
 * award list. Animators that are not set are skipped, and two coroutines provide the pauses after
 * the reels stop and after collecting.
 */
#include "events/rewards/minigames/DailyBonusLobbySpin.h"

#include <cstdlib>

#include "events/rewards/minigames/DailyBonusProxy.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "platform/text/Format.h"
#include "store/MoneyFlow.h"
#include "store/MoneyFlowInit.h"

namespace {

// The whole number a text holds; 0 for a text that is none.
int32_t DailyBonusSpinInt(const std::string& text) {
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || end == text.c_str() || v < INT32_MIN || v > INT32_MAX) return 0;
    return static_cast<int32_t>(v);
}

}  // namespace

void DailyBonusLobbySpin::SetSpinReward(const DailyBonusSpinResponse& response) {
    // A copy is kept because the win figures and the award row are shown in later calls, when the
    // caller's response may be gone.
    currentResponse = response;
    const int32_t winType = DailyBonusSpinInt(response.winType);
    if (_mainSpinAnimator) _mainSpinAnimator->SetInteger("WinType", winType);
    if (_effectAnimator) _effectAnimator->SetInteger("WinType", winType);
    // The stop trigger goes to the first reel alone; the loop below gives the reels their
    // parameters.
    if (!_reelAnimator.empty() && _reelAnimator[0]) _reelAnimator[0]->SetTrigger("ReelStopTrigger");
    for (size_t i = 0; i < _reelCount.size(); ++i) {
        if (i >= _reelAnimator.size() || !_reelAnimator[i]) continue;
        // A count of 0 or less is treated as one variant, so the random range is never empty.
        const int32_t variants = std::max(1, _reelCount[i]);
        // Parameter names count from 1 while the list counts from 0: the first reel uses
        // "ReelLoop1".
        _reelAnimator[i]->SetInteger(platform::Format("ReelLoop{0}", i + 1), platform::Random::Range(0, variants));
        // a reel beyond the result's three symbols shows the first symbol
        const std::string symbol = i < response.roll.size() ? response.roll[i] : std::string();
        _reelAnimator[i]->SetInteger("ReelEnd", GetSymbolIndex(symbol));
    }
    if (_reelAnimator.size() > 2 && _reelAnimator[2]) {
        // Any text other than "0" switches the suspense on. It is shown on the third reel, so a
        // machine with fewer reels has none.
        const bool listen = response.listenType != "0";
        _reelAnimator[2]->SetInteger("ListenShow",
                                     listen ? platform::Random::Range(0, std::max(1, _reeListenlCount)) : 0);
        _reelAnimator[2]->SetInteger("Listen", listen ? 1 : 0);
    }
    _awardWinIndex = response.winId;
}

int32_t DailyBonusLobbySpin::GetSymbolIndex(const std::string& key) {
    if (key == "S") return 4;
    if (key == "K") return 3;
    if (key == "Q") return 2;
    if (key == "J") return 1;
    return 0;
}

void DailyBonusLobbySpin::SetWinData() {
    const auto& r = currentResponse;
    _OnWinPrize.Invoke(r.winPrize);
    _OnTotalWin.Invoke(r.totalWin);
    // the premium's share of the prize: nothing when the product does not fit
    const double bonus = AnswerValue::Product<double>(r.winPrize, static_cast<double>(r.premium) - 1).value_or(0);
    const bool premium = DailyBonusProxy::IsExist() && DailyBonusProxy::Instance()->_DailyBonusData().isPremium;
    (premium ? _OnPremiumBonus : _OnNoPremiumBonus).Invoke(bonus);
    _OnVipLevel.Invoke(PlayerProxy::IsExist() ? PlayerProxy::Instance()->Vip() : 0);
    _OnVipBonusExtraRate.Invoke(r.vipBonusExtraRate);
    // An extra win below 1 is shown as 0.
    _OnVipBonusExtraWin.Invoke(r.vipBonusExtraWin >= 1 ? r.vipBonusExtraWin : 0);
}

void DailyBonusLobbySpin::PressSlotMachine() {
    if (_mainSpinAnimator) _mainSpinAnimator->SetTrigger("Press");
}

void DailyBonusLobbySpin::PlaySlotMachine() {
    _StartSpinEvent.Invoke();
    if (_mainSpinAnimator) _mainSpinAnimator->SetTrigger("Act");
}

void DailyBonusLobbySpin::RewardShow() {
    if (_awardWinIndex == -1 || !DailyBonusProxy::IsExist()) return;
    // The animators follow the order of the award table, so the winId must first be turned into a
    // row index. An unknown winId gives -1, and nothing is lit.
    const int32_t index = DailyBonusProxy::Instance()->GetAwardIndex(currentResponse.winId);
    if (index < 0 || index >= static_cast<int32_t>(_awardAnimator.size()) || !_awardAnimator[index]) return;
    _awardAnimator[index]->setEnabled(true);
}

void DailyBonusLobbySpin::AllAwards(const char* trigger) {
    for (auto& a : _awardAnimator) {
        if (a) a->SetTrigger(trigger);
    }
}

void DailyBonusLobbySpin::RewardCollectOK() {
    StartCoroutine(CollectRoutine());
}

platform::Routine DailyBonusLobbySpin::CollectRoutine() {
    AllAwards("Exit");
    co_await platform::WaitForSeconds{1.0f};
    if (_mainSpinAnimator) _mainSpinAnimator->SetTrigger("OK");
    // Read after the wait, so it reflects the state at that moment. Once the advertisement has
    // been used the machine closes; otherwise, or without a proxy, the continuation is offered.
    const bool adUsed = DailyBonusProxy::IsExist() && DailyBonusProxy::Instance()->IsAdPlay();
    (adUsed ? _OnCloseMiniGame : _OnAdContinueGame).Invoke();
}

void DailyBonusLobbySpin::AdClick() {
    // Sends the same two triggers as collecting, but at once and without raising either follow-up
    // event.
    if (_mainSpinAnimator) _mainSpinAnimator->SetTrigger("OK");
    AllAwards("Exit");
}

void DailyBonusLobbySpin::RewardAnimatorReset() {
    for (auto& a : _awardAnimator) {
        // Clears an "Exit" that no transition has used yet, so that it cannot send the award row
        // away in the next round.
        if (a) a->ResetTrigger("Exit");
    }
}

void DailyBonusLobbySpin::ReelStopAction() {
    StartCoroutine(ReelStopRoutine());
}

platform::Routine DailyBonusLobbySpin::ReelStopRoutine() {
    co_await platform::WaitForSeconds{_paytableWaitTime};
    _OnReelStopContinue.Invoke();
}

void DailyBonusLobbySpin::BuyGoldMiniGameProductId() {
    // The purchase is started with ".a" appended to the id, whereas the price lookup in
    // SetIAPButtonPrice uses the id as it stands.
    if (MoneyFlowInit::IsExist()) MoneyFlowInit::Instance()->StartBuyInit(_GoldMiniGameProductId + ".a", "");
}

void DailyBonusLobbySpin::SetIAPButtonPrice() {
    _IsoCodeEvent.Invoke(MoneyFlow::GetCurrencyPriceStr(_GoldMiniGameProductId, 0));
    _priceStrEvent.Invoke(MoneyFlow::GetCurrencyPriceStr(_GoldMiniGameProductId, 1));
}
