/*
 * Play fixes the length of the count from the effect's own counter and starts Count, which checks
 * isSkip and the elapsed time once a frame, so Skip takes effect at the next check and not inside
 * the call.
 */
#include "slot/present/score/HighScoreEffect.h"

#include "foundation/effects/DoubleCounter.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"

namespace SlotModule {

HighScoreEffect::HighScoreEffect() {
    // the effect's animation calls End at its very end
    RegisterMessage("End", [this] { End(); });
}

void HighScoreEffect::Awake() {
    if (!_Counter) _Counter = GetComponentInChildren<DoubleCounter>(true);
    if (!_Animator) _Animator = GetComponent<platform::Animator>();
}

void HighScoreEffect::Play(double value, bool AutoSkip) {
    (void)AutoSkip;
    isSkip = false;
    InitialDuration = _Counter ? _Counter->Duration() : 0.0f;
    if (_Counter) _Counter->Value(value);
    if (IsAddInfoChip) OnAddInfo.Invoke(value, InitialDuration);
    if (IsAddControlChip) OnAddControl.Invoke(value, InitialDuration);
    platform::Coroutine started = StartCoroutine(Count());
    // With a duration of 0 Count has no frame to wait for and may be over when StartCoroutine
    // returns; a finished handle must not replace the empty one it left.
    if (started.isRunning()) _routine = started;
}

platform::Routine HighScoreEffect::Count() {
    float elapsed = 0;
    while (elapsed < InitialDuration && !isSkip) {
        co_await platform::NextFrame{};
        elapsed += platform::Time::deltaTime();
    }
    if (_Animator) _Animator->SetTrigger("Exit");
    if (_Counter) _Counter->Skip(true);
    OnEffectStop.Invoke();
    _routine = {};
}

}  // namespace SlotModule
