#include "foundation/assets/DelayShow.h"

#include "platform/core/Time.h"

void DelayShow::Initialize() {
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = {};
    _countdown = 0;
    countdown_ = StartCoroutine(Countdown());
}

void DelayShow::End() {
    // Stopped first, so that an end listener may start a new count.
    if (countdown_) {
        StopCoroutine(countdown_);
        countdown_ = {};
    }
    _OnEndEvent.Invoke();
}

platform::Routine DelayShow::Countdown() {
    while (_countdown <= delayTime) {
        co_await platform::NextFrame{};
        _countdown += platform::Time::deltaTime();
    }
    // Cleared before raising: a start listener may begin a new count.
    countdown_ = {};
    _OnStartEvent.Invoke();
}
