/*
 * Pays a wheel round step by step and turns its outer and inner results into reel, wolf and sound
 * cues. Pay works through events: it sends out the inner key, waits for WheelReelStop to raise
 * _isWheelReelStop, then reports the wolf's cue and the inner prize. DezUdur_BonusBPlayer holds
 * the animators and carries _innerObj from one spin to the next, so spins must come in round
 * order. Both classes take the inner key from DezUdurEngineKey, where 0 is a real key as well as
 * the answer for no match.
 */
#include "titles/pick_wheel/DezUdur/DezUdur_BonusB.h"

#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/flow/BoundedWait.h"

namespace {

constexpr int32_t kDezUdurBonusBExit = 2;       // the inner key of "Exit"
// Each key is a bit position in DezUdur_BonusRank: key 0 is One (1 << 0) and key 6 is Fifty (1 <<
// 6), so the two must grow together.
constexpr int32_t kDezUdurBonusBOuterKeys = 7;  // the outer keys the wolf knows

}  // namespace

// The first row with exactly this rank decides. A KeyString that stoi rejects ends the search with
// 0 instead of trying later rows, and on the inner reel 0 shows as "x1".
int32_t DezUdurEngineKey(SlotModule::SlotModule_SymbolRank rank) {
    if (!RandEngineProxy::IsExist() || !RandEngineProxy::Instance()->_SymbolRankParameter) return 0;
    for (const auto& row : RandEngineProxy::Instance()->_SymbolRankParameter->ServerSymbolRank()) {
        if (row.Rank != rank) continue;
        try {
            return std::stoi(row.KeyString);
        } catch (const std::exception&) {
            Debug::LogError("DezUdur bonus B: the key \"" + row.KeyString + "\" is no number");
            return 0;
        }
    }
    return 0;
}

// ---- DezUdur_WheelPayResultPlayer ----

int32_t DezUdur_WheelPayResultPlayer::OuterKey(SlotModule::SlotModule_SymbolRank outer) const {
    if (!_outerSymbolRankParameter) return 0;
    for (const auto& row : _outerSymbolRankParameter->ServerSymbolRank()) {
        // Ranks are compared as bits, so row order matters: with rows of rank 2 and 4, an outer
        // value of 6 takes the key of whichever stands first.
        if ((static_cast<int64_t>(row.Rank) & static_cast<int64_t>(outer)) == 0) continue;
        try {
            return std::stoi(row.KeyString);
        } catch (const std::exception&) {
            return 0;
        }
    }
    return 0;
}

void DezUdur_WheelPayResultPlayer::Play(Bonus response) {
    if (!response) return;
    running_ = StartCoroutine(Pay(std::move(response)));
}

platform::Routine DezUdur_WheelPayResultPlayer::Pay(Bonus response) {
    // Cleared before any event goes out, so a stop reported in an earlier round cannot end this
    // wait, while one raised during OnReelStop itself still counts.
    _isWheelReelStop = false;
    const SlotModule::WheelResult& wheel = response->WheelResultData;
    OnStart.Invoke(response);
    // With Win 150 and OuterWin 50, _isPayResult shows 50 here and 100 after the reel; without it,
    // 0 goes out here and the whole 150 later.
    OnOuterPrize.Invoke(_isPayResult ? static_cast<double>(wheel.OuterWin) : 0.0);
    co_await platform::WaitForSeconds{_WheelStopDelayTime};
    const int32_t inner = wheel.InnerObj.empty() ? 0 : ChangeSymbolRank(wheel.InnerObj[0]);
    OnReelStop.Invoke(inner);
    bool held = false;
    co_await SlotBoundedWait([this] { return _isWheelReelStop; }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("DezUdur bonus B: the inner reel never reported its stop");
    OnWolfScore.Invoke(OuterKey(wheel.OuterObj), inner);
    OnWolfInnerScore.Invoke(inner);
    // an inner part that does not fit is not shown
    if (const std::optional<int64_t> innerWin =
            _isPayResult ? AnswerValue::Difference(wheel.Win, wheel.OuterWin) : std::optional<int64_t>(wheel.Win))
        OnInnerPrize.Invoke(static_cast<double>(*innerWin));
    else
        Debug::LogError("DezUdur bonus B: the inner prize of a win and an outer win that do not fit is not shown");
    // The record takes the full Win once, however the prizes were split on screen and even when
    // the inner one was not shown.
    AnswerValue::Add<double>(response->CurrentScore, static_cast<double>(wheel.Win), "a total score");
    co_await platform::WaitForSeconds{_PayResultFinDelayTime};
    if (GameProxy::IsExist()) GameProxy::Instance()->BonusGameCurrentCount(wheel.Times);
    OnStop.Invoke(response);
}

// ---- DezUdur_BonusBPlayer ----

void DezUdur_BonusBPlayer::PlayClip(size_t i) {
    if (i < _AudioClip.size()) _Audio.Invoke(_AudioClip[i]);
}

void DezUdur_BonusBPlayer::ReelStartSpin(const Bonus& response) {
    const auto& innerObj =
        response ? response->WheelResultData.InnerObj : std::vector<SlotModule::SlotModule_SymbolRank>{};
    const int32_t key = innerObj.empty() ? 0 : ChangeSymbolRank(innerObj[0]);
    // 3 is key 2 ("Exit") plus 1: the previous round ended the wheel, so no new spin starts.
    if (_innerObj == 3) return;
    if (_innerObj == 0) _innerObj = 1;
    if (_ReelAnimator) _ReelAnimator->SetInteger("StartSpin", _innerObj);
    // Kept for the next spin, not this one: rounds with keys 1, 0, 2 set StartSpin to 1, 2, 1 and
    // leave 3 behind.
    _innerObj = key + 1;
}

void DezUdur_BonusBPlayer::ReelStopSpin(int32_t inner) {
    static const char* const kTriggers[] = {"x1", "x2", "Exit"};
    if (inner < 0 || inner > kDezUdurBonusBExit) {
        Debug::LogError("DezUdur bonus B: no inner reel face for the key " + std::to_string(inner));
        return;
    }
    if (_ReelAnimator) _ReelAnimator->SetTrigger(kTriggers[inner]);
}

void DezUdur_BonusBPlayer::WolfLeaves() {
    if (_WolfAnimator) _WolfAnimator->SetTrigger("Exit");
    PlayClip(1);
}

void DezUdur_BonusBPlayer::WolfScoreAnimation(int32_t outer, int32_t inner) {
    // Tested before the outer key, which therefore needs no valid value when the wolf leaves.
    if (inner >= kDezUdurBonusBExit) {
        WolfLeaves();
        return;
    }
    if (outer < 0 || outer >= kDezUdurBonusBOuterKeys) {
        Debug::LogError("DezUdur bonus B: no wolf reaction for the outer key " + std::to_string(outer));
        return;
    }
    // The range check above keeps the shift within the flags. With _OuterCheck 17 (One and Ten),
    // key 4 gives 16 and plays "Big", key 1 gives 2 and plays "Small".
    const bool big = (_OuterCheck & (1 << outer)) != 0;
    if (_WolfAnimator) _WolfAnimator->SetTrigger(big ? "Big" : "Small");
}

void DezUdur_BonusBPlayer::WolfInnerScoreAnimation(int32_t inner) {
    if (inner >= kDezUdurBonusBExit) {
        WolfLeaves();
        return;
    }
    if (_WolfAnimator) _WolfAnimator->SetTrigger(platform::Random::Range(0, 2) == 0 ? "Big" : "Small");
}

void DezUdur_BonusBPlayer::WolfResetAni() {
    if (_WolfAnimator) _WolfAnimator->SetTrigger("Reset");
}

void DezUdur_BonusBPlayer::ReelResetAni() {
    // Resets the animator only; _innerObj keeps its value, so a stored 3 still holds back the next
    // spin.
    if (_ReelAnimator) _ReelAnimator->SetInteger("StartSpin", 0);
}

void DezUdur_BonusBPlayer::OnInitWait() {
    StartCoroutine(InitLater());
}

platform::Routine DezUdur_BonusBPlayer::InitLater() {
    co_await platform::WaitForSeconds{_onInitWaitTime};
    OnInit.Invoke();
}

void DezUdur_BonusBPlayer::WolfAudio() {
    // Calls within half a second of an accepted one are dropped, until AudioGap lowers the flag
    // again.
    if (isAudio) return;
    isAudio = true;
    const bool scoreA =
        _WolfAnimator && _WolfAnimator->GetCurrentAnimatorStateInfo(0).IsName("DezUdur_B_Wolf_ScoreA_Animation");
    const size_t clip = scoreA ? 0 : 1;
    if (clip < _wolfClip.size()) _WolfAudio.Invoke(_wolfClip[clip]);
    StartCoroutine(AudioGap());
}

platform::Routine DezUdur_BonusBPlayer::AudioGap() {
    co_await platform::WaitForSeconds{0.5f};
    isAudio = false;
}

void DezUdur_BonusBPlayer::ReelX1X2Audio() {
    PlayClip(0);
}
