/*
 * Sorts results: a respin goes through _OnPlay, a wait and _OnStop, any other leaves through
 * _OnPass.
 */
#include "slot/flow/spin/ReSpinCheckPlayer.h"

#include <algorithm>

void ReSpinCheckPlayer::Play(Response response) {
    if (!response) return;
    const bool starts = std::any_of(response->Scheme.begin(), response->Scheme.end(), [](SlotModule::Scheme s) {
        return SlotModule::HasScheme(s, SlotModule::Scheme::StartRoll);
    });
    // the first script entry is the spin itself, not a respin
    if (!starts || response->DllIndex < 1) {
        _OnPass.Invoke(response);
        return;
    }
    // Set before _OnPlay, so that a listener that calls EndWait at once is not overruled.
    _wait = _hasEffect;
    _OnPlay.Invoke(response);
    _Routine = StartCoroutine(WaitRoutine(std::move(response)));
}

platform::Routine ReSpinCheckPlayer::WaitRoutine(Response response) {
    co_await platform::WaitWhile{[this] { return _wait; }};
    _Routine = {};
    _OnStop.Invoke(response);
}
