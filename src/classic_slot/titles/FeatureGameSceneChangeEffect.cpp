/*
 * Shows a banner with a score on the way into or out of a feature game and hands control on when
 * its show ends. ShowEntry and ShowEndScore set the animator's parameters and start ShowRoutine,
 * which waits for the animation's state hooks to reach LoadViceGame or LoadMainGame and calls the
 * hook itself when they do not. Both loads raise handedOn_, which keeps the routine from handing
 * on twice. PlayChangeSceneEffect starts the end banner and turns its stop event into its own.
 */
#include "classic_slot/titles/FeatureGameSceneChangeEffect.h"

#include <string>

#include "classic_slot/bonus/ClickGameControl.h"
#include "classic_slot/titles/FeatureGamePlayers.h"
#include "classic_slot/titles/HighScoreState.h"
#include "foundation/core/AnswerValue.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneObject.h"
#include "platform/text/Format.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"

void FeatureGameSceneChangeEffect::ShowEntryScore() {
    if (!GameProxy::IsExist()) return;
    GameProxy* game = GameProxy::Instance();
    if (!RandEngineProxy::IsExist()) {
        _Text.Invoke(game->Response().CurrentScore);
        return;
    }
    // a machine of the slot core: its own response's score, shown only while it is in its feature game
    const auto& core = game->SlotModule_Response();
    if (!core || !core->IsInFeatureGamePlayerState) return;
    // With _AddTotalWin a score of 120 and a total of 300 show 420; if Sum gives no value, the 120
    // is shown alone.
    _Text.Invoke(_AddTotalWin ? AnswerValue::Sum(core->CurrentScore, core->TotalScore).value_or(core->CurrentScore)
                              : core->CurrentScore);
}

void FeatureGameSceneChangeEffect::ShowEndScore(double chip, int32_t type) {
    _Text.Invoke(chip);
    sceneObject()->SetActive(true);
    if (auto* animator = GetComponent<platform::Animator>()) {
        animator->SetInteger("Kind", type);
        // Set before the trigger, because the transitions out of "Idle" test "Show" and "Entry"
        // together. "Kind" is tested by no transition of FeatureGameBannerController.
        animator->SetInteger("Entry", 0);
        animator->SetTrigger("Show");
    }
    _Coroutine = StartCoroutine(ShowRoutine(false));
}

void FeatureGameSceneChangeEffect::ShowEntry() {
    ShowEntryScore();
    sceneObject()->SetActive(true);
    if (auto* animator = GetComponent<platform::Animator>()) {
        animator->SetInteger("Entry", 1);
        animator->SetTrigger("Show");
    }
    _Coroutine = StartCoroutine(ShowRoutine(true));
}

platform::Routine FeatureGameSceneChangeEffect::ShowRoutine(bool entry) {
    // Lowered for each show; a value left from the last one would end the wait below at once.
    handedOn_ = false;
    auto* animator = GetComponent<platform::Animator>();
    if (animator && animator->runtimeAnimatorController()) {
        // the animation's hook states hand control on; a show whose hook never comes is ended here
        co_await ClickBoundedWait([this] { return handedOn_; }, _ShowSeconds + 5.0f, "the feature banner's show");
        // The hook has already handed control on, so only hiding is left; going on would run the
        // load a second time. With _ShowSeconds 1 the wait above is bounded at 6 seconds.
        if (handedOn_) {
            sceneObject()->SetActive(false);
            co_return;
        }
    } else {
        co_await platform::WaitForSeconds{_ShowSeconds};
    }
    // Reached after a timed show or when the hook did not come. The state names are ones the hooks
    // accept, so both ways end in the same loads as an animated show.
    if (entry)
        OnStateEnter("FreeGame_Exit");
    else
        OnStateExit("BonusGameCount01");
    sceneObject()->SetActive(false);
}

void FeatureGameSceneChangeEffect::LoadViceGame() {
    handedOn_ = true;
    // Sent before the step is released, so listeners run while the spin is still held.
    _OnEffectStop.Invoke();
    if (_EffectPlayType == EffectPlayType::Line) {
        if (_LineFeatureGamePlayer) _LineFeatureGamePlayer->PassTheFreeGameEffect();
    } else if (_ScatterFeatureGamePlayer) {
        _ScatterFeatureGamePlayer->PassTheFreeGameEffect();
    }
}

void FeatureGameSceneChangeEffect::LoadMainGame() {
    handedOn_ = true;
    _OnEffectStop.Invoke();
    if (_BonusGameFinish) _BonusGameFinish->Stop();
}

// The way in is handed on when its exit state is entered, the way out when its count state is
// left. Other state names are ignored, so "FreeGameIn" hands nothing on.
void FeatureGameSceneChangeEffect::OnStateEnter(const std::string& state) {
    if (state == "FreeGame_Exit" || state == "BonusGame_Exit") LoadViceGame();
}

void FeatureGameSceneChangeEffect::OnStateExit(const std::string& state) {
    if (state == "FreeGameCount01" || state == "BonusGameCount01") LoadMainGame();
}

void PlayChangeSceneEffect::Play() {
    const auto* core = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response().get() : nullptr;
    if (!RandEngineProxy::IsExist() || !core || !_FeatureGameSceneChangeEffect) {
        _OnStopEffect.Invoke();
        return;
    }
    // A sum without a value falls back to the current score, as in ShowEntryScore.
    const double chip = _ShouldAddTotalScore
                            ? AnswerValue::Sum(core->TotalScore, core->CurrentScore).value_or(core->CurrentScore)
                            : core->CurrentScore;
    const int32_t kind = RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::FreeGame ? 1 : 0;
    // one listener for the component's life; it answers only the banners this component started (the
    // same banner may show a way in)
    if (!_listening) {
        _listening = true;
        _FeatureGameSceneChangeEffect->OnEffectStop().AddPersistentListener(this, [](PlayChangeSceneEffect& p) {
            if (!p._waiting) return;
            // Lowered before the event, so a handler that calls Play again keeps its new wait.
            p._waiting = false;
            p._OnStopEffect.Invoke();
        });
    }
    // Raised before the banner starts, so a stop event sent during that call is still answered.
    _waiting = true;
    _FeatureGameSceneChangeEffect->ShowEndScore(chip, kind);
}

// Both ways reach their hook after the given time: with 1 second, "FreeGame_Exit" is entered or
// "FreeGameCount01" left 1 second after its show began.
std::shared_ptr<platform::AnimatorController> FeatureGameBannerController(float showSeconds) {
    // The animation text names HighScoreState by type, so the type is registered before the text
    // is read.
    RegisterHighScoreState();
    // Zero, negative and NaN lengths all become 0.05, since each fails the comparison.
    const std::string seconds = platform::Format("{0}", showSeconds > 0.05f ? showSeconds : 0.05f);
    return platform::AnimatorController::FromJsonText(R"({
  "name": "FeatureGameBanner",
  "parameters": [{"name": "Show", "type": "Trigger"}, {"name": "Entry", "type": "Int"}, {"name": "Kind", "type": "Int"}],
  "layers": [{"defaultState": "Idle", "states": [
    {"name": "Idle", "length": 1, "loop": true,
     "transitions": [{"to": "FreeGameIn", "conditions": [{"parameter": "Show"}, {"parameter": "Entry", "mode": "Equals", "threshold": 1}]},
                     {"to": "FreeGameCount01", "conditions": [{"parameter": "Show"}, {"parameter": "Entry", "mode": "Equals", "threshold": 0}]}]},
    {"name": "FreeGameIn", "length": )" + seconds + R"(, "transitions": [{"to": "FreeGame_Exit", "hasExitTime": true, "exitTime": 1}]},
    {"name": "FreeGame_Exit", "length": 0.1, "behaviours": [{"type": "HighScoreState"}],
     "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
    {"name": "FreeGameCount01", "length": )" + seconds + R"(, "behaviours": [{"type": "HighScoreState"}],
     "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}
  ]}]
})");
}
