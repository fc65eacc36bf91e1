#include "slot/flow/bonus/FeatureGameFinishEffect.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

void FeatureGameFinishEffect::Play(double score, const std::string& title) {
    _OnTitleKey.Invoke(title);
    _OnTotalWin.Invoke(score);
    if (_Card) _Card->SetActive(true);
    skip_ = false;
    // a play while one shows starts the card again; its earlier routine ends without an event
    StopAllCoroutines();
    playing_ = true;
    StartCoroutine(Show());
}

platform::Routine FeatureGameFinishEffect::Show() {
    const double end = platform::Time::time() + _Duration;
    co_await platform::WaitUntil{[this, end] { return skip_ || platform::Time::time() >= end; }};
    playing_ = false;
    if (_Card) _Card->SetActive(false);
    OnEffectStop.Invoke();
}
