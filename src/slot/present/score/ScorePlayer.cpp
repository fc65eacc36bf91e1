/*
 * Settles one response in a single coroutine: it works out win and balance, raises the matching
 * events, waits for the big-win effect and the gamble decision, hands on the balance, waits for
 * the special effect and then asks for the next spin. The waits watch flags and have no time
 * limit, so whoever answers the events has to set those flags.
 */
#include "slot/present/score/ScorePlayer.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/state/PlayerProxy.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"

namespace {

int32_t ScorePlayerAutoCount() {
    return GameProxy::IsExist() ? GameProxy::Instance()->AutoCurrentCount() : 0;
}

}  // namespace

void ScorePlayer::Play() {
    if (!GameProxy::IsExist()) return;
    const bool mainGame =
        !RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::MainGame;
    Play(mainGame ? GameProxy::Instance()->SlotModule_Response()
                  : GameProxy::Instance()->SlotModule_FreeGameResponse());
}

void ScorePlayer::Play(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
    if (!response) return;
    // Cleared before _Start, so that a listener of _Start can set a delay for this very response.
    DelayEndTime = 0;
    _Start.Invoke(response);
    platform::Coroutine started = StartCoroutine(Score(response));
    if (started.isRunning()) _routine = started;
}

double ScorePlayer::GetScorePlayerKeyTimes(const std::string& key) const {
    for (const ::BigWinEvent& tier : BigWinEvent) {
        if (tier.Name == key) return tier.Times;
    }
    return 0;
}

platform::Routine ScorePlayer::Score(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response) {
    double win = 0;
    double balance = 0;
    PlayerPressGamble = false;
    switch (response->_ResponseType) {
        case BackendType::Server:
            win = response->TotalScore;
            balance = response->PlayerScore;
            break;
        case BackendType::Dll:
        {
            win = response->TotalScore;
            // a balance that does not fit stays the one held
            const double held = PlayerProxy::IsExist() ? PlayerProxy::Instance()->PlayerScoreCredit() : 0.0;
            balance = AnswerValue::Sum(held, win).value_or(held);
            break;
        }
        default:
            break;
    }
    // A bet of 0 makes a multiple of 0, not a division by zero.
    const double multiple = response->Bet > 0 ? win / response->Bet : 0.0;
    OnScoreTimes.Invoke(multiple);
    if (win > 0) _OnGetScore.Invoke(win);
    // Set before the events below, because a listener may report the effect's end during Invoke,
    // and a later write would lose that.
    _BigWinEffectIsStop = !(WaitBigEffect && win > 0);

    const int32_t count = ScorePlayerAutoCount();
    bool fired = false;
    if (!_BigWinEffectIsStop) {
        // Walked from the back, so the tiers must be sorted by rising Times: with 10, 20 and 50, a
        // multiple of 35 fires the 20 tier alone.
        for (auto it = BigWinEvent.rbegin(); it != BigWinEvent.rend(); ++it) {
            if (multiple >= it->Times) {
                it->Event.Invoke(win);
                HighScoreAutoEvent.Invoke(win, count > 0);
                fired = true;
                break;
            }
        }
    }
    if (win > 0 && (SkipSettlement || WaitGambleOrGetScoreState)) {
        // Under auto spin the decision counts as made. Otherwise the flag stays false until
        // something outside this coroutine sets it, and only SkipSettlement lets the wait below
        // pass without it.
        WaitGambleOrGetScoreStateStop = count > 0;
        if (count <= 0) _OnGamState.Invoke(win);
    } else {
        WaitGambleOrGetScoreStateStop = true;
    }
    if (!fired) {
        _BigWinEffectIsStop = true;
        if (win > 0) {
            _OnNormal.Invoke();
            _OnNormalScore.Invoke(win);
        } else {
            _OnNothing.Invoke();
        }
    }
    co_await platform::WaitUntil{
        [this] { return _BigWinEffectIsStop && (SkipSettlement || WaitGambleOrGetScoreStateStop); }};

    if (!((fired && BigWinEffectGetDirectly) || PlayerPressGamble)) {
        if (win > 0 && DelayStartTime > 0) co_await platform::WaitForSeconds{DelayStartTime};
        OnPlayerChip.Invoke(balance);
        if (win > 0 && DelayEndTime > 0) co_await platform::WaitForSeconds{DelayEndTime};
    }

    _SpecailEffectIsStop = !WaitSpecialEffect;
    _OnPlaySpecialEffect.Invoke(response);
    co_await platform::WaitUntil{[this] { return _SpecailEffectIsStop; }};

    // Cleared before the closing events, so that a listener that starts the next Play at once does
    // not have its new handle wiped.
    _routine = {};
    OnStop.Invoke(win);
    // Read again instead of using count, since the auto count may have changed during the waits.
    if (ScorePlayerAutoCount() < 1) {
        ReadyNext.Invoke();
    } else {
        AutoNext.Invoke();
    }
}
