/*
 * Counts the free games won and asks for the next spin, settles a free spin's win, and pays a
 * spin's jackpot. The controller's ways to start or go on with a run lead to Run and Routine,
 * which move won games into GameProxy's counters and then raise _OnSpin or, with no games left,
 * _OnFinish. The two step players go by their flag: without it they pass the response on,
 * otherwise they remove it before _OnStop. A jackpot prize joins CurrentScore, which the score
 * step reads, so on a result with both flags the jackpot has to come first to be counted.
 */
#include "classic_slot/results/ClassicFreeGames.h"

#include <algorithm>

#include "classic_slot/bonus/ClickGameControl.h"
#include "classic_slot/core/ClassicEffects.h"
#include "classic_slot/core/ClassicScoreBook.h"
#include "classic_slot/core/Symbol.h"
#include "content/MultilanguageManager.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/CallerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotsMachine.h"

namespace Classic {

// ---- the run ----

int32_t FreeGameController::GetFreeGameTimes(SlotsResponse& response) {
    const std::optional<int32_t> total = TakeFeatureGamesWon(response, FeatureGameType::FreeGame);
    // more games than a count holds: the answer wins none
    if (!total) Debug::LogError("FreeGameController: the free games won do not fit a count; none is added");
    return total.value_or(0);
}

// The shared pointer made here owns nothing: the main result stays GameProxy's and has to outlive
// the routine, which uses it again after its wait.
void FreeGameController::Initialize() {
    if (!GameProxy::IsExist()) return;
    SlotsResponse& main = GameProxy::Instance()->Response();
    if (_chipPoolFrameText && main.CurrentScore <= 0) _chipPoolFrameText->setText("GOOD LUCK!");
    // the routine works on the main result itself, so that its games leave its lists
    Run(std::shared_ptr<SlotsResponse>(std::shared_ptr<SlotsResponse>{}, &main));
}

void FreeGameController::Play(std::shared_ptr<SlotsResponse> response) { Run(std::move(response)); }

// Goes on from the game state's own free-game response, again through a pointer that does not own
// it.
void FreeGameController::Next() {
    if (!GameProxy::IsExist()) return;
    Run(std::shared_ptr<SlotsResponse>(std::shared_ptr<SlotsResponse>{}, &GameProxy::Instance()->FreeGameResponse()));
}

// Adds an ordinary scatter entry and starts the run the usual way, so the ten games are counted
// like won ones, together with any others still in the main result's lists.
void FreeGameController::FreeSpin10() {
    if (!GameProxy::IsExist()) return;
    ScatterFeatureGameResult entry;
    entry.FeatureGame.Type = FeatureGameType::FreeGame;
    entry.FeatureGame.FratureGameCount = 10;
    GameProxy::Instance()->Response().ScatterFeatureGameResults.push_back(entry);
    Initialize();
}

// _PlayTime counts the runs started and goes up only after StartCoroutine returns. Routine tests
// it before _OnFinish, so the order of these two steps matters.
void FreeGameController::Run(std::shared_ptr<SlotsResponse> response) {
    if (!response) return;
    _Coroutine = StartCoroutine(Routine(std::move(response)));
    ++_PlayTime;
}

platform::Routine FreeGameController::Routine(std::shared_ptr<SlotsResponse> response) {
    const int32_t won = GetFreeGameTimes(*response);
    GameProxy* game = GameProxy::IsExist() ? GameProxy::Instance() : nullptr;
    // games the held counts cannot take are refused: the counts stay as they are
    const std::optional<int32_t> total = game ? AnswerValue::Sum(game->FreeGameTotalCount(), won) : std::nullopt;
    const std::optional<int32_t> current = game ? AnswerValue::Sum(game->FreeGameCurrentCount(), won) : std::nullopt;
    if (won > 0 && game && (!total || !current))
        Debug::LogError("FreeGameController: the free games won do not fit the held counts; none is added");
    // Both sums must fit, so the two counts grow together or not at all. With 10 in total, 3 left
    // and 5 won, they become 15 and 8; the spin asked for below then leaves 7.
    if (won > 0 && total && current) {
        game->FreeGameTotalCount(*total);
        game->FreeGameCurrentCount(*current);
        _OnAddTimes.Invoke(static_cast<float>(won));
        co_await platform::WaitForSeconds{_AddTimesDuration};
    }
    // Fetched again because the game state may have gone away during the wait above.
    game = GameProxy::IsExist() ? GameProxy::Instance() : nullptr;
    if (game && game->FreeGameCurrentCount() > 0) {
        // The game is taken off before _OnSpin, so listeners see the number left after this spin.
        // The handle is emptied first as well: Running() is then false, and a run started by a
        // listener keeps its own handle.
        game->FreeGameCurrentCount(game->FreeGameCurrentCount() - 1);
        _Coroutine = {};
        _OnSpin.Invoke(response);
    } else {
        _Coroutine = {};
        if (_PlayTime > 0) _OnFinish.Invoke(response);
    }
}

// ---- a free spin's score ----

double FreeGameScorePlayer::SettledScore(const SlotsResponse& response) {
    // A response of any other type settles 0, so if it shows a win, Play raises the mismatch alert
    // and books nothing for it.
    switch (response._ResponseType) {
        case BackendType::Clinet:
            return response.CurrentScore;
        case BackendType::Server:
            return response.ServerTotalScore;
        default:
            return 0;
    }
}

void FreeGameScorePlayer::Play(std::shared_ptr<SlotsResponse> response) {
    if (!response) return;
    if (!response->HasState(ProcessState::Score)) {
        _OnPass.Invoke(response);
        return;
    }
    const double settled = SettledScore(*response);
    // On a local result both sides are the same field, so the check is really for server results.
    // If the client shows 120 and the server settled 100, the alert comes up and 100 is booked and
    // sent to _OnPlay.
    if (response->CurrentScore != settled) {
        // the shown wins are not what the server settled: the game's state cannot be trusted; auto spin
        // stops and the player is told; confirming clears the game's state and restarts the app. The
        // server's amount is booked even so.
        Debug::LogError("FreeGameScorePlayer: the free spin showed " + std::to_string(response->CurrentScore) +
                        ", the server settled " + std::to_string(settled));
        Classic::AlertScoreMismatch();
    }
    Classic::BookOnMainResult(settled);
    _OnPlay.Invoke(settled);
    response->RemoveState(ProcessState::Score);
    _OnStop.Invoke(response);
}

// ---- the jackpot ----

namespace {

void ClassicFreeGamesExitEffects(platform::Transform* root) {
    if (!root) return;
    for (AnimationEffect* effect : root->sceneObject()->GetComponentsInChildren<AnimationEffect>())
        if (auto* animator = effect->GetComponent<platform::Animator>()) animator->SetTrigger("Exit");
}

}  // namespace

void JackpotPlayer::Play(std::shared_ptr<SlotsResponse> response) {
    if (!response) return;
    if (!response->HasState(ProcessState::JackpotPayResult)) {
        _OnPass.Invoke(response);
        return;
    }
    _Coroutine = StartCoroutine(JackpotRoutine(std::move(response)));
}

// Works on its own copy of the jackpot record, so the count and the prize stay the same across the
// waits.
platform::Routine JackpotPlayer::JackpotRoutine(std::shared_ptr<SlotsResponse> response) {
    const ScatterPayResult jackpot = response->JackpotPayResult.value_or(ScatterPayResult{});
    const int32_t count = jackpot.PayPrize.Count;
    const double prize = jackpot.PayPrize.Prize;
    // Sends off the effects already under the root before the jackpot's own are spawned there; the
    // second call, after the celebration, does the same for these.
    ClassicFreeGamesExitEffects(_EffectRoot.get());
    // the symbols' hit effects, as many as the count says and the record holds cells for
    const auto window = ClassicWindowSymbols();
    // Both limits are needed: a count of 5 with only four recorded cells spawns at most four
    // effects.
    for (int32_t i = 0; i < count && static_cast<size_t>(i) < jackpot.ScatterSymbolIndices.size(); ++i) {
        Symbol* symbol = ClassicCell(window, jackpot.ScatterSymbolIndices[static_cast<size_t>(i)]);
        // The effect's name comes from the symbol's attachment, but the effect is placed at the
        // symbol itself. A cell outside the window or without an attachment is skipped.
        Symbol* attachment = symbol ? symbol->Attachement() : nullptr;
        if (!attachment) continue;
        Effect* effect = ClassicSpawnAt(attachment->HitEffectName(), symbol, _EffectRoot.get());
        if (!effect) continue;
        ClassicSetEffectInt(effect, "Daimond", count);
        effect->Play();
    }
    // A prize with another count raises neither event but still waits out the effect time.
    if (prize > 0) {
        if (count == 5) _gettingJackpot5.Invoke();
        if (count == 4) _gettingJackpot4.Invoke();
        co_await platform::WaitForSeconds{_jackpotEffectDuration};
    }
    Jackpot record;
    if (PlayerProxy::IsExist()) record.room = PlayerProxy::Instance()->BetLevel();
    // Four symbols name the running game as the jackpot's owner, five name the platform. With
    // another count the prize stays out of CurrentScore and no celebration is opened.
    if (prize > 0 && (count == 4 || count == 5)) {
        record.gameId = count == 4 ? (SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string())
                                   : std::string("Platform");
        AnswerValue::Add<double>(response->CurrentScore, prize, "a round's win");
        // Cleared before the event, so a listener that calls Stop() at once is not overwritten and
        // the wait below ends.
        _IsStop = false;
        if (count == 4)
            _OnJackpot4.Invoke(prize, false);
        else
            _OnJackpot5.Invoke(prize, false);
    }
    // _IsStop starts out true, so a routine that opened no celebration goes straight on unless an
    // earlier one was never stopped.
    co_await ClickBoundedWait([this] { return _IsStop; }, _stopLimit, "the jackpot's celebration");
    ClassicFreeGamesExitEffects(_EffectRoot.get());
    _Coroutine = {};
    // The flag goes before both events, so their listeners already see the step as done; the
    // jackpot record is reported ahead of _OnStop.
    response->RemoveState(ProcessState::JackpotPayResult);
    if (prize > 0) _OnJackpotEvent.Invoke(record);
    _OnStop.Invoke(response);
}

}  // namespace Classic
