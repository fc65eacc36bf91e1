/*
 * Closes a feature game with a card: the texts are filled before the object is shown, and the exit
 * coroutine then either sets off the animation or, without an animator, goes straight to End.
 */
#include "slot/flow/bonus/FeatureGameFinishEffect.h"

#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"

FeatureGameFinishEffect::FeatureGameFinishEffect() {
    RegisterMessage("End", [this] { End(); });
}

void FeatureGameFinishEffect::Play(double score, const std::string& title) {
    _OnStringKey.Invoke(title);
    _TotalWin.Invoke(score);
    sceneObject()->SetActive(true);
    // A repeated Play drops this card's earlier coroutines first.
    StopAllCoroutines();
    StartCoroutine(Exit());
}

platform::Routine FeatureGameFinishEffect::Exit() {
    platform::Animator* animator = _Animator ? _Animator.get() : GetComponent<platform::Animator>();
    if (!animator) {
        End();
        co_return;
    }
    // a pooled card's animation stands still until it is played
    animator->setEnabled(true);
    animator->SetTrigger("Exit");
    co_return;
}

void FeatureGameFinishEffect::End() {
    _OnEffectStop.Invoke();
}
