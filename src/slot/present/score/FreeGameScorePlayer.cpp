/*
 * Credits the spin first and waits afterwards, so the main score is settled before the effect or
 * the pause begins.
 */
#include "slot/present/score/FreeGameScorePlayer.h"

#include "foundation/core/AnswerValue.h"
#include "slot/core/GameProxy.h"

namespace SlotModule {

void FreeGameScorePlayer::Play(std::shared_ptr<SlotModule_SlotsResponse> response) {
    if (!response) return;
    platform::Coroutine started = StartCoroutine(Score(response));
    // A routine that has already ended has reset _routine itself; its handle must not be stored
    // over that.
    if (started.isRunning()) _routine = started;
}

platform::Routine FreeGameScorePlayer::Score(std::shared_ptr<SlotModule_SlotsResponse> response) {
    const bool scored = response->_ResponseType == BackendType::Server || response->_ResponseType == BackendType::Dll;
    const double win = scored ? response->TotalScore : 0.0;
    if (GameProxy::IsExist()) {
        if (const auto& main = GameProxy::Instance()->SlotModule_Response())
            AnswerValue::Add(main->CurrentScore, win, "a round's win");
    }
    if (win > 0) _OnGetScore.Invoke(win);
    if (_scoreEffect) {
        // Reset before the event is raised: a listener may call StopEffect right away, and a later
        // reset would lose that and leave the wait hanging.
        _isEffect = false;
        _OnScoreEffect.Invoke(win);
        co_await platform::WaitUntil{[this] { return _isEffect; }};
    } else {
        co_await platform::WaitForSeconds{_DelayTime};
    }
    _routine = {};
    OnStop.Invoke(response);
}

}  // namespace SlotModule
