/*
 * Runs an effect as a coroutine held by one flag, or hands the response straight on when there is
 * no effect.
 */
#include "slot/flow/spin/SpinEffectPlayer.h"

SpinEffectPlayer::SpinEffectPlayer() {
    RegisterMessage("EffectStop", [this] { EffectStop(); });
}

void SpinEffectPlayer::Play(Response response) {
    if (!HasEffect) {
        _OnStop.Invoke(response);
        return;
    }
    StartCoroutine(PlayRoutine(std::move(response)));
}

platform::Routine SpinEffectPlayer::PlayRoutine(Response response) {
    // Cleared before _OnPlay is raised, because a listener may call EffectStop during the event
    // and a later reset would lose that stop.
    _EffectStop = false;
    _OnPlay.Invoke(response);
    co_await platform::WaitUntil{[this] { return _EffectStop; }};
    _OnStop.Invoke(response);
}
