/*
 * Runs each wheel step as a coroutine that raises events for the scene and sleeps on _wait until
 * EndWait or the time limit. The win is added to the response's score just before _OnStop, so stop
 * listeners read the new total. Each player keeps one routine; a new run stops the one still
 * going, which then books nothing.
 */
#include "titles/pick_wheel/ZarezudOR/WheelSpinPlayers.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/core/Time.h"
#include "slot/core/GameProxy.h"

// The flag is held by reference across frames, so it must outlive the coroutine. It is false on
// return either way.
platform::Routine WheelStepWait(bool& wait, float limit, const char* who) {
    const double until = platform::Time::time() + limit;
    co_await platform::WaitUntil{[&wait, until] { return !wait || platform::Time::time() >= until; }};
    if (wait) {
        Debug::LogError(std::string(who) + ": no end report came; the step goes on");
        wait = false;
    }
}

void InnerSpinPlayer::Play(const Response& response) {
    if (_paid || !response) {
        _OnPass.Invoke(response);
        return;
    }
    // Set before the routine starts, so a second Play during the roll goes to _OnPass too. A null
    // response passes without setting it.
    _paid = true;
    if (routine_.isRunning()) StopCoroutine(routine_);
    routine_ = StartCoroutine(PlayRoutine(response));
}

platform::Routine InnerSpinPlayer::PlayRoutine(Response response) {
    _OnStart.Invoke(response);
    const SlotModule::WheelResult result = response->WheelResultData;
    // Raised before the event, so a listener that reports the end at once isn't overwritten.
    _wait = true;
    _OnResult.Invoke(result.InnerResults);
    co_await WheelStepWait(_wait, _waitLimit, "InnerSpinPlayer");
    if (result.Win > 0) {
        _OnPrize.Invoke(static_cast<double>(result.Win));
        _OnPrizeType.Invoke(result.PrizeType);
    }
    if (result.PrizeType == 1) {
        _OnThreeSame.Invoke();
        _wait = true;
        co_await WheelStepWait(_wait, _waitLimit, "InnerSpinPlayer");
    } else {
        _OnDifferent.Invoke();
    }
    _wait = true;
    _OnChangePanel.Invoke();
    co_await WheelStepWait(_wait, _waitLimit, "InnerSpinPlayer");
    AnswerValue::Add<double>(response->CurrentScore, static_cast<double>(result.Win), "a total score");
    routine_ = {};
    _OnStop.Invoke(response);
}

void OuterSpinPlayer::Play(const Response& response) {
    if (!response) return;
    if (routine_.isRunning()) StopCoroutine(routine_);
    routine_ = StartCoroutine(PlayRoutine(response));
}

platform::Routine OuterSpinPlayer::PlayRoutine(Response response) {
    _OnStart.Invoke(response);
    const SlotModule::WheelResult result = response->WheelResultData;
    _OnResult.Invoke(result.OuterResult);
    _OnTimes.Invoke(-1);
    _wait = true;
    co_await WheelStepWait(_wait, _waitLimit, "OuterSpinPlayer");
    if (result.Win < 1) {
        _OnNoWin.Invoke();
        co_await platform::WaitForSeconds{_noWinWait};
    } else {
        // The first row with the prize type gives the sound; a type without a row stays silent.
        for (const auto& row : _prizeTypeAndSoundKeys) {
            if (row.PrizeType != result.PrizeType) continue;
            _OnSoundKey.Invoke(row.SoundKey);
            break;
        }
        _OnPrize.Invoke(static_cast<double>(result.Win));
        _OnPrizeType.Invoke(result.PrizeType);
        _wait = true;
        co_await WheelStepWait(_wait, _waitLimit, "OuterSpinPlayer");
    }
    // A win and a miss both use up a round; without a GameProxy the count is skipped.
    if (GameProxy::IsExist()) {
        auto* game = GameProxy::Instance();
        game->BonusGameCurrentCount(game->BonusGameCurrentCount() - 1);
    }
    AnswerValue::Add<double>(response->CurrentScore, static_cast<double>(result.Win), "a total score");
    // Cleared first, so a stop listener can call Play again without stopping the routine it is
    // called from.
    routine_ = {};
    _OnStop.Invoke(response);
}
