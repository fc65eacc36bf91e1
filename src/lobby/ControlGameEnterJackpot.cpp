/*
 * Two coroutines meet through _CanChange: Gather waits for Stop(), builds the ticker list and then
 * sets the flag, and a new bet tier waits for that flag before it is handed out.
 */
#include "lobby/ControlGameEnterJackpot.h"

#include <algorithm>

#include "lobby/JackpotProxy.h"
#include "platform/core/SceneObject.h"

void ControlGameEnterJackpot::Start() {
    StartCoroutine(Gather());
}

platform::Routine ControlGameEnterJackpot::Gather() {
    co_await platform::WaitUntil{[this] { return _IsStart; }};
    std::vector<platform::Ref<JackpotProxy>> joined;
    // The argument true takes in tickers on inactive children too.
    for (JackpotProxy* ticker : GetComponentsInChildren<JackpotProxy>(true)) joined.emplace_back(ticker);
    for (auto& listed : _JackpotProxy) joined.push_back(listed);
    _JackpotProxy = std::move(joined);
    _CanChange = true;
}

void ControlGameEnterJackpot::BetLevel(int32_t value) {
    // 7 becomes 3 and -5 becomes 0; as _BetLevel begins at -1, the first call counts as a change
    // even for tier 0.
    value = std::clamp(value, 0, 3);
    if (value == _BetLevel) return;
    _BetLevel = value;
    if (sceneObject()->activeInHierarchy()) StartCoroutine(ApplyBetLevel(value));
}

platform::Routine ControlGameEnterJackpot::ApplyBetLevel(int32_t value) {
    co_await platform::WaitUntil{[this] { return _CanChange; }};
    for (auto& ticker : _JackpotProxy)
        if (ticker) ticker->BetLevel(value);
}

void LobbyUnderControl::ChangeBetLevel(int32_t betLevel) {
    if (betLevel < 0 || static_cast<size_t>(betLevel) >= HallBetLevel.size()) return;
    HallBetLevel[static_cast<size_t>(betLevel)].Invoke();
}
