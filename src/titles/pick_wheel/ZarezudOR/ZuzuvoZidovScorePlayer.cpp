/*
 * Holds two relays that take a step, pause and pass the same step on: one for a fixed delay, the
 * other until an end report or a time limit. In both, a new Play stops a pause still running, so
 * the earlier step is not passed on.
 */
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovScorePlayer.h"

#include "foundation/core/Debug.h"
#include "platform/core/Time.h"
#include "slot/core/GameProxy.h"

namespace SlotModule {

void ZuzuvoZidovScorePlayer::Play(const ZuzuvoZidovData& data) {
    if (GameProxy::IsExist()) GameProxy::Instance()->BonusGameCurrentCount(data.Times);
    if (routine_.isRunning()) StopCoroutine(routine_);
    routine_ = StartCoroutine(PlayRoutine(data));
}

platform::Routine ZuzuvoZidovScorePlayer::PlayRoutine(ZuzuvoZidovData data) {
    co_await platform::WaitForSeconds{_delay};
    // Dropped before the event, whose listeners may lead to another Play; that call then finds no
    // running routine to stop.
    routine_ = {};
    _OnStop.Invoke(data);
}

void ZuzuvoZidovWait::Play(const ZuzuvoZidovData& data) {
    if (routine_.isRunning()) StopCoroutine(routine_);
    routine_ = StartCoroutine(PlayRoutine(data));
}

platform::Routine ZuzuvoZidovWait::PlayRoutine(ZuzuvoZidovData data) {
    _OnPlay.Invoke(data);
    _wait = true;
    const double until = platform::Time::time() + _waitLimit;
    co_await platform::WaitUntil{[this, until] { return !_wait || platform::Time::time() >= until; }};
    if (_wait) {
        Debug::LogError("ZuzuvoZidovWait: no end report came; the step goes on");
        _wait = false;
    }
    routine_ = {};
    _OnStop.Invoke(data);
}

}  // namespace SlotModule
