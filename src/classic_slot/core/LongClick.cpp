/*
 * Times held presses with coroutines that run while _click is true. Press and Release start and
 * end the single wait of LongClick, while LongClickFreeGame lets its loop end by itself.
 */
#include "classic_slot/core/LongClick.h"

#include "platform/core/Time.h"
#include "slot/present/hud/ButtonSwitcher.h"

void LongClick::Press() {
    _click = true;
    _Coroutine = StartCoroutine(Hold());
}

void LongClick::Release() {
    _click = false;
    // After a long press Hold has already returned, so there may be nothing to stop.
    if (_Coroutine.isRunning()) StopCoroutine(_Coroutine);
    _Coroutine = {};
    _longEnd.Invoke();
}

platform::Routine LongClick::Hold() {
    float held = 0;
    while (_click) {
        held += platform::Time::deltaTime();
        if (held > _pressSec) {
            _longStart.Invoke();
            co_return;
        }
        co_await platform::NextFrame{};
    }
}

void LongClickFreeGame::OnMouseDown() {
    _click = true;
    StartCoroutine(Repeat());
}

platform::Routine LongClickFreeGame::Repeat() {
    while (_click) {
        // The click comes before the wait, so even a short tap gives one.
        if (_buttonSwitcher) _buttonSwitcher->Click();
        // a repetition of no time would click in every frame; the wait is at least one frame
        co_await platform::WaitForSeconds{_nextTimeClickSec};
    }
}
