/*
 * Carries a pick bonus game from the tap on a button to the reported win, in small components that
 * hand the bonus response on through their events. The round players choose their event from the
 * Exit and Next counts of the response, after a delay run as a coroutine. The pay player and the
 * round countdown also write to the shared GameProxy, and both still raise their events when it
 * does not exist.
 */
#include "slot/flow/bonus/BonusGamePlayers.h"

#include <cmath>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "slot/core/GameProxy.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/features/EventProcessor.h"

namespace SlotModule {

// ---- the pick buttons ----

void BonusGameSelectController::OnInitial() {
    OnInit.Invoke();
    bonusSelectEffects.clear();
    int32_t count = _buttonCount;
    // Rows are indexed by button below, so the count may not pass their number: 5 buttons on 3
    // rows gives 3.
    if (count > static_cast<int32_t>(bonusSelectEvent.size())) {
        Debug::LogError("BonusGameSelectController: more buttons than select rows; the buttons are clipped");
        count = static_cast<int32_t>(bonusSelectEvent.size());
    }
    if (!EffectPool::IsExist()) {
        Debug::LogError("BonusGameSelectController: no effect pool for the buttons");
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        Effect* effect = EffectPool::Instance()->GetEffect(_buttonEffectName, _effectRoot.get(), _effectRoot.get());
        // A skipped effect leaves no gap, so a position in bonusSelectEffects need not match its
        // row.
        if (!effect) continue;
        auto* processor = effect->GetComponentInChildren<EventProcessor>(true);
        if (auto* button = effect->GetComponentInChildren<platform::Button>(true)) {
            // A pooled effect can come back with the listener of an earlier use, and one tap would
            // then click twice.
            button->onClick().RemoveAllListeners();
            platform::Ref<BonusGameSelectController> self = this;
            platform::Ref<EventProcessor> source = processor;
            // The title is read at the tap, because the processor is given it only after this
            // listener is added. The references are checked since the button may outlive either
            // object.
            button->onClick().AddListener([self, source] {
                if (self && source) self->Click(source->String());
            });
        }
        EffectPool::Instance()->PlayEffect(effect, 0, 0);
        if (processor) processor->EventListener(bonusSelectEvent[static_cast<size_t>(i)].indexTitle);
        bonusSelectEffects.emplace_back(effect);
    }
}

void BonusGameSelectController::Click(const std::string& title) {
    for (auto& row : bonusSelectEvent) {
        if (row.indexTitle != title) continue;
        row.indexEvent.Invoke();
        break;
    }
    // Raised for a title that matches no row too.
    OnCommon.Invoke();
}

// ---- the round decisions ----

void BonusCurrentPlayer::Play(BonusResponsePtr response) {
    _EffectStop = !HasEffect;
    StartCoroutine(Run(std::move(response)));
}

platform::Routine BonusCurrentPlayer::Run(BonusResponsePtr response) {
    co_await platform::WaitForSeconds{_DelayTime};
    // Exit 0 or a missing response gives _OnRound; Exit 1 or more gives _OnNextRound.
    if (!response || response->BonusChooseData.Exit < 1) {
        _OnRound.Invoke(response);
    } else {
        _OnNextRound.Invoke(response);
    }
    co_await platform::NextFrame{};
}

void BonusNextPlayer::Play(BonusResponsePtr response) {
    _EffectStop = !HasEffect;
    StartCoroutine(Run(std::move(response)));
}

platform::Routine BonusNextPlayer::Run(BonusResponsePtr response) {
    co_await platform::WaitForSeconds{_DelayTime};
    if (!response || response->BonusChooseData.Next < 1) {
        _OnFinish.Invoke(response);
    } else {
        // Counted down before the event, so a listener of _OnNext reads the new count: 3 becomes
        // 2.
        if (GameProxy::IsExist())
            GameProxy::Instance()->BonusGameCurrentCount(GameProxy::Instance()->BonusGameCurrentCount() - 1);
        _OnNext.Invoke(response);
    }
    co_await platform::NextFrame{};
}

void BonusWaitPlayer::Play(BonusResponsePtr response) {
    // A new Play replaces a wait still running, so that one _wait flag never serves two routines.
    StopCoroutine(running_);
    running_ = StartCoroutine(Run(std::move(response)));
}

platform::Routine BonusWaitPlayer::Run(BonusResponsePtr response) {
    _OnStart.Invoke(response);
    // Set after _OnStart, so a release counts only once that event's listeners have returned.
    _wait = true;
    bool held = false;
    co_await SlotBoundedWait([this] { return !_wait; }, _MaxWaitSeconds, &held);
    if (!held) Debug::LogError("BonusWaitPlayer: nothing ended the wait");
    _wait = false;
    // Cleared before _OnStop, so a listener that calls Play again does not stop the routine it is
    // running in.
    running_ = {};
    _OnStop.Invoke(response);
}

// ---- the pay ----

void BonusPayResultPlayer::Play() {
    if (!_GameResponse) {
        Debug::LogError("BonusPayResultPlayer: no bonus response to pay");
        return;
    }
    const int64_t total = _GameResponse->BonusChooseData.TotalWin;
    int64_t amount = total;
    if (GameProxy::IsExist()) {
        GameProxy* game = GameProxy::Instance();
        // Replaces the sum that PlayAdd built up instead of adding to it, so the rounds are not
        // counted twice.
        if (const auto& bonus = game->SlotModule_BonusGameResponse()) bonus->TotalScore = static_cast<double>(total);
        // summed as fractions, then cut whole: a part no double counts in whole units (1e300), or a sum
        // past them, is no amount, and no prize shows
        if (const auto& main = game->SlotModule_Response()) {
            // Each score is cut before it is added: a total of 500 with scores 200.75 and 50.5
            // gives 500 + 200 + 50 = 750.
            std::optional<double> sum = AnswerValue::Sum(static_cast<double>(total), std::trunc(main->TotalScore));
            if (sum) sum = AnswerValue::Sum(*sum, std::trunc(main->CurrentScore));
            const std::optional<int64_t> whole = sum ? AnswerValue::Whole(*sum) : std::nullopt;
            if (!whole) {
                Debug::LogError("BonusPayResultPlayer: the bonus total beside the spin's scores is no amount");
                // The stop is raised without a prize too, so steps wired to it still follow.
                _OnStop.Invoke(_GameResponse);
                return;
            }
            amount = *whole;
        }
    }
    _OnWinPrize.Invoke(amount);
    _OnDoubleWinPrize.Invoke(static_cast<double>(amount));
    _OnStop.Invoke(_GameResponse);
}

void BonusPayResultPlayer::PlayAdd() {
    PlayAdd(_GameResponse);
}

// The events carry this round's win alone: 40 on a total of 100 stores 140 and reports 40. Without
// a response nothing is raised, not even _OnStop.
void BonusPayResultPlayer::PlayAdd(const BonusResponsePtr& response) {
    if (!response) return;
    const int64_t win = response->BonusChooseData.Win;
    if (GameProxy::IsExist())
        if (const auto& bonus = GameProxy::Instance()->SlotModule_BonusGameResponse())
            AnswerValue::Add<double>(bonus->TotalScore, static_cast<double>(win), "a total score");
    _OnWinPrize.Invoke(win);
    _OnDoubleWinPrize.Invoke(static_cast<double>(win));
    _OnStop.Invoke(response);
}

}  // namespace SlotModule
