#include "classic_slot/titles/FeatureGameSceneChangeEffect.h"

#include <string>

#include "classic_slot/bonus/ClickGameControl.h"
#include "classic_slot/titles/FeatureGamePlayers.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"

void FeatureGameSceneChangeEffect::ShowEntryScore() {
    if (!GameProxy::IsExist()) return;
    _Text.Invoke(GameProxy::Instance()->Response().CurrentScore);
}

void FeatureGameSceneChangeEffect::ShowEndScore(double chip, int32_t type) {
    _Text.Invoke(chip);
    sceneObject()->SetActive(true);
    if (auto* animator = GetComponent<platform::Animator>()) {
        animator->SetInteger("Kind", type);
        animator->SetTrigger("Show");
    }
    _Coroutine = StartCoroutine(ShowRoutine(false));
}

void FeatureGameSceneChangeEffect::ShowEntry() {
    ShowEntryScore();
    sceneObject()->SetActive(true);
    if (auto* animator = GetComponent<platform::Animator>()) animator->SetTrigger("Show");
    _Coroutine = StartCoroutine(ShowRoutine(true));
}

platform::Routine FeatureGameSceneChangeEffect::ShowRoutine(bool entry) {
    co_await platform::WaitForSeconds{_ShowSeconds};
    if (entry)
        OnStateEnter("FreeGame_Exit");
    else
        OnStateExit("BonusGameCount01");
    sceneObject()->SetActive(false);
}

void FeatureGameSceneChangeEffect::LoadViceGame() {
    _OnEffectStop.Invoke();
    if (_EffectPlayType == EffectPlayType::Line) {
        if (_LineFeatureGamePlayer) _LineFeatureGamePlayer->PassTheFreeGameEffect();
    } else if (_ScatterFeatureGamePlayer) {
        _ScatterFeatureGamePlayer->PassTheFreeGameEffect();
    }
}

void FeatureGameSceneChangeEffect::LoadMainGame() {
    _OnEffectStop.Invoke();
    if (_BonusGameFinish) _BonusGameFinish->Stop();
}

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
    const double chip = _ShouldAddTotalScore ? core->TotalScore + core->CurrentScore : core->CurrentScore;
    const int32_t kind = RandEngineProxy::Instance()->GameSlotType() == SlotModule::SlotType::FreeGame ? 1 : 0;
    // one listener for the component's life; it answers only the banners this component started (the
    // same banner may show a way in)
    if (!_listening) {
        _listening = true;
        _FeatureGameSceneChangeEffect->OnEffectStop().AddPersistentListener(this, [](PlayChangeSceneEffect& p) {
            if (!p._waiting) return;
            p._waiting = false;
            p._OnStopEffect.Invoke();
        });
    }
    _waiting = true;
    _FeatureGameSceneChangeEffect->ShowEndScore(chip, kind);
}
