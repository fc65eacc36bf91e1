/*
 * Splits a big win between two components joined by events: the effect keeps the timing and its
 * own counter, the player owns the screen's counters and the pooled object. The player's Play
 * saves the counter durations, subscribes to the effect, activates it and passes it the win, bet
 * and factor. The animation later starts the wash, whose events make the player set the counters
 * going. OnEnd closes the round by restoring the durations, giving the object back, raising _Stop
 * and dropping the listeners.
 */
#include "slot/present/score/GlobalHighScoreEffect.h"

#include <cmath>

#include "foundation/core/AnswerValue.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SystemProxy.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "slot/core/GameProxy.h"
#include "slot/present/AutoSpiner.h"

// ---- HighScoreEffect ----

HighScoreEffect::HighScoreEffect() {
    // the player's messages and the effect's animation reach the phases by name
    RegisterMessage("GetScore", [this] { GetScore(); });
    RegisterMessage("End", [this] { End(); });
    RegisterMessage("Skip", [this] { Skip(); });
}

// Only a starting value: AnimationScorePlaySub replaces it with the computed wash time.
void HighScoreEffect::Start() {
    if (_Counter) _InitialDuration = _Counter->Duration();
}

// A win of 25000 at a bet of 100 and a factor of 2 has a pace of 200 a second and takes 125
// seconds. The negated test also turns away a pace that is not a number.
float HighScoreEffect::WashDuration(double value, double bet, double factor) {
    const double pace = AnswerValue::Product(bet, factor).value_or(0.0);
    if (!(pace > 0)) return 0;
    // a duration no float holds (a win of 1e300) counts at once, as one without a pace does
    return AnswerValue::Float(value / pace).value_or(0.0f);
}

// The object comes from a pool, so the animator may still hold flags from an earlier show. Play
// calls this first, because a later reset would undo the flags it sets.
void HighScoreEffect::InitialAnimatorTrigger() {
    if (!_Animator) return;
    _Animator->SetBool("AutoSkip", false);
    _Animator->SetBool("GetScore", false);
    _Animator->ResetTrigger("Skip");
}

void HighScoreEffect::Play(double ValueScore, bool AutoSkip, double bet, double factor, bool playToGoldInfo) {
    InitialAnimatorTrigger();
    PlayToGoldInfo = playToGoldInfo;
    if (IsAddControlChip) {
        if (_Animator) _Animator->SetBool("GetScore", true);
        SetRoomImage.Invoke(PlayerProxy::IsExist() ? PlayerProxy::Instance()->GetPlayerMachineInfo().Room : 0);
    }
    _IsInScorePlayState = false;
    // Kept for AnimationScorePlaySub, which takes no arguments and works out the wash time from
    // these three values.
    Value = ValueScore;
    _Bet = bet;
    Factor = factor;
    _PlayEffect.Invoke(ValueScore);
    if (!_Animator) return;
    _Animator->SetBool("AutoSkip", AutoSkip);
    if (AutoSkip) _Animator->SetBool("GetScore", true);
}

void HighScoreEffect::AnimationScorePlaySub() {
    // Opens the span in which SkipWashScore has an effect; End closes it.
    _IsInScorePlayState = true;
    _InitialDuration = WashDuration(Value, _Bet, Factor);
    // The order matters when both flags are set: the player's OnAddInfo listener sends the control
    // counters toward 0, and OnAddControl then redirects them to their shown value plus the win.
    if (IsAddInfoChip) OnAddInfo.Invoke(Value, _InitialDuration);
    if (IsAddControlChip) OnAddControl.Invoke(Value, _InitialDuration);
    if (!_Counter) return;
    // the effect shows the win and counts it away as the balances take it
    _Counter->Value(Value);
    _Counter->Duration(_InitialDuration);
    _Counter->Play(0);
}

void HighScoreEffect::Skip() {
    if (_Animator) _Animator->SetTrigger("Skip");
    SkipWashScore();
}

// OnEffectStop passes the skip on to the player's counters before the effect's own counter gets
// it. Outside the wash there is no count to cut short, so nothing is raised.
void HighScoreEffect::SkipWashScore() {
    if (!_IsInScorePlayState) return;
    OnEffectStop.Invoke();
    if (_Counter) _Counter->Skip(true);
}

// Moves only the animator on; unlike Skip it leaves running counters alone.
void HighScoreEffect::GetScore() {
    if (!_Animator) return;
    _Animator->SetBool("GetScore", true);
    _Animator->SetTrigger("Skip");
}

void HighScoreEffect::AnimationStop() {
    if (PlayToGoldInfo && GoldValueEffect) GoldValueEffect->SetActive(true);
}

void HighScoreEffect::End() {
    _IsInScorePlayState = false;
    OnEnd.Invoke();
    // AnimationStop may have turned this on for a paid player; a reused object must not start with
    // it showing.
    if (GoldValueEffect) GoldValueEffect->SetActive(false);
}

void HighScoreEffect::ScreenAndShare() {
    if (SystemProxy::IsExist()) SystemProxy::Instance()->Screenshot();
}

// ---- HighScoreEffectPlayer ----

HighScoreEffectPlayer::HighScoreEffectPlayer() = default;

double HighScoreEffectPlayer::GetWinBetFactor(double value, double bet) {
    // A bet that rounds to 0, such as 0.4, yields no bets and a factor of 1 instead of a division
    // by 0.
    const double roundedBet = std::nearbyint(bet);
    // whole bets and whole hundreds of them, kept as fractions: a win of 1e300 is no integer, and
    // WashDuration refuses the factor it gives
    const double bets = roundedBet != 0 ? std::trunc(std::nearbyint(value) / roundedBet) : 0;
    return 1 + 0.5 * std::trunc(bets / 100);
}

double HighScoreEffectPlayer::RoomFactor(int32_t room) const {
    // The first row for the room decides; a later duplicate is not looked at.
    for (const auto& row : DeltaTimes)
        if (row.BetLevel == room) return row.Factor > 0 ? row.Factor : 1;
    return 1;
}

void HighScoreEffectPlayer::Play(double value, bool AutoSkip) {
    _PlayStartEffect.Invoke();
    _isBigWinState = true;
    _isInWashState = false;
    // Read once and captured by the OnAddInfo listener, so a change of status during the show does
    // not alter it.
    const bool paid = PlayerProxy::IsExist() && PlayerProxy::Instance()->isPaid();
    const double bet = PlayerProxy::IsExist() ? PlayerProxy::Instance()->CurrentBet() : 0;
    const double winBetFactor = GetWinBetFactor(value, bet);
    // The wash overwrites these durations, so they are saved here and put back by the OnEnd
    // listener. The early return below needs no restore, as nothing has changed them by then.
    for (auto [counter, duration] :
         {std::pair{&_InfoGold, &_infoDuration}, std::pair{&_CountrolChip, &_controlDuration},
          std::pair{&_FreeSpinCountrolChip, &_freeDuration}}) {
        if (!*counter) continue;
        *duration = (*counter)->Duration();
        (*counter)->Skip(false);
    }
    const double roomFactor = RoomFactor(GameProxy::IsExist() ? GameProxy::Instance()->BetLevel() : 0);

    platform::SceneObject* object =
        GameObjectPool::IsExist() ? GameObjectPool::Instance()->GetGameObject(EffectName, _Parent.get(), _Parent.get())
                                  : nullptr;
    HighScoreEffect* effect = object ? object->GetComponent<HighScoreEffect>() : nullptr;
    if (!effect) {
        // no effect to show: the win goes on without it
        if (object) GameObjectPool::Instance()->DesGameObject(object, 0);
        _isBigWinState = false;
        _Stop.Invoke();
        return;
    }
    _effect = effect;
    platform::Ref<platform::SceneObject> held = object;
    // The captured reference lets the listener return the very object this call took from the
    // pool.
    effect->OnEnd.AddListener(this, [this, held] {
        _isBigWinState = false;
        _isInWashState = false;
        if (_InfoGold) _InfoGold->Duration(_infoDuration);
        if (_CountrolChip) _CountrolChip->Duration(_controlDuration);
        if (_FreeSpinCountrolChip) _FreeSpinCountrolChip->Duration(_freeDuration);
        if (held && GameObjectPool::IsExist()) GameObjectPool::Instance()->DesGameObject(held.get(), 0);
        _Stop.Invoke();
        // Comes last because it also removes the listener that is running. Without it the pooled
        // effect would carry this show's listeners into its next use.
        if (_effect) ClearListeners(_effect.get());
    });
    effect->OnEffectStop.AddListener(this, [this] {
        for (auto* counter : {&_InfoGold, &_CountrolChip, &_FreeSpinCountrolChip})
            if (*counter) (*counter)->Skip(true);
    });
    effect->OnAddInfo.AddListener(this, [this, paid](const double& delta, const float& duration) {
        if (paid && _InfoGold) {
            _InfoGold->Duration(duration);
            _InfoGold->EffectType(1);
            // a sum that does not fit keeps the count where it stands
            const double shown = _InfoGold->Value();
            _InfoGold->Play(AnswerValue::Sum(shown, delta).value_or(shown));
        }
        // Runs for unpaid players too: the control counters empty while the win moves to the
        // balance, even if _InfoGold does not count.
        for (auto* counter : {&_CountrolChip, &_FreeSpinCountrolChip}) {
            if (!*counter) continue;
            (*counter)->Duration(duration);
            (*counter)->Play(0);
        }
    });
    effect->OnAddControl.AddListener(this, [this](const double& delta, const float& duration) {
        for (auto* counter : {&_CountrolChip, &_FreeSpinCountrolChip}) {
            if (!*counter) continue;
            (*counter)->Duration(duration);
            // Here the win is added to the panel: a counter showing 5000 counts to 30000 for a win
            // of 25000.
            const double shown = (*counter)->Value();
            (*counter)->Play(AnswerValue::Sum(shown, delta).value_or(shown));
        }
    });
    effect->ReadyWashScoreEvent.AddListener(this, [this] {
        // Set before the event, so a listener that asks isInWashState gets true.
        _isInWashState = true;
        _readyToWashScore.Invoke();
    });
    effect->WaitTakePicEvent.AddListener(this, [this] { _preparingAddChip.Invoke(); });
    // The spinner found is kept, so later plays need no new search while it exists.
    if (!_AutoSpiner) _AutoSpiner = platform::Object::FindObjectOfType<AutoSpiner>(true);
    // without an auto spin in the scene its stored setting holds
    const bool stopAtJpWin = _AutoSpiner ? _AutoSpiner->isStopAtJpWin() : AutoSpiner::StoredStopAtJpWin();
    double jackpotScore = 0;
    int32_t autoCount = 0;
    if (GameProxy::IsExist()) {
        autoCount = GameProxy::Instance()->AutoCurrentCount();
        if (const auto& main = GameProxy::Instance()->SlotModule_Response())
            jackpotScore = main->JackpotPayResult.Score;
    }
    const bool autoSkip = AutoSkipOf(stopAtJpWin, jackpotScore, autoCount, AutoSkip);
    // Activated only once the listeners are in place, so a phase the animation calls early still
    // reaches the player.
    object->SetActive(true);
    // Both factors shorten the wash: 2 for the win and 1.5 for the room make 3, so 25000 at a bet
    // of 100 takes about 83 seconds.
    effect->Play(value, autoSkip, bet, winBetFactor * roomFactor, paid);
}

bool HighScoreEffectPlayer::AutoSkipOf(bool stopAtJpWin, double jackpotScore, int32_t autoCount, bool AutoSkip) {
    if (stopAtJpWin && jackpotScore > 0) return false;
    return autoCount > 0 || AutoSkip;
}

// Reaches the effect through the name registered in its constructor, so the two strings must stay
// equal.
void HighScoreEffectPlayer::ClickGetScore() {
    if (_isBigWinState) BroadcastMessage("GetScore", {}, false);
}

// Goes straight to End without waiting for the animation. The OnEnd listener clears
// _isBigWinState, so a second call does nothing.
void HighScoreEffectPlayer::SkipTheHighScoreEffect() {
    if (_isBigWinState) BroadcastMessage("End", {}, false);
}

// Before the first effect has been played there is no animator to reach, and this call and the two
// setters below do nothing.
void HighScoreEffectPlayer::ResetAutoSkip() {
    if (_effect && _effect->_Animator) _effect->_Animator->SetBool("AutoSkip", false);
}

void HighScoreEffectPlayer::SetHighEffectAnimatorGreatWin(int32_t n) {
    if (_effect && _effect->_Animator) _effect->_Animator->SetInteger("GreatWin", n);
}

void HighScoreEffectPlayer::SetHighEffectAnimatorTrigger(const std::string& name) {
    if (_effect && _effect->_Animator) _effect->_Animator->SetTrigger(name);
}

// Must name each event that Play subscribes to: a listener added there needs its removal here as
// well.
void HighScoreEffectPlayer::ClearListeners(HighScoreEffect* effect) {
    if (!effect) return;
    effect->OnEnd.RemoveAllListeners();
    effect->OnEffectStop.RemoveAllListeners();
    effect->OnAddInfo.RemoveAllListeners();
    effect->OnAddControl.RemoveAllListeners();
    effect->ReadyWashScoreEvent.RemoveAllListeners();
    effect->WaitTakePicEvent.RemoveAllListeners();
}
