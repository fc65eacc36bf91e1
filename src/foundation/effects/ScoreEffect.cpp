/*
 * Shows a number and moves the object to its parent's origin in a coroutine. Play starts Glide and
 * Stop ends it; both go through _Coroutine, which Glide itself empties on arrival.
 */
#include "foundation/effects/ScoreEffect.h"

#include <algorithm>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// ---- properties ----

platform::RectTransform* ScoreEffect::RectTransform() {
    if (!_RectTransform) _RectTransform = dynamic_cast<platform::RectTransform*>(transform());
    return _RectTransform.get();
}

platform::Text* ScoreEffect::Text() {
    if (!_Text) _Text = GetComponent<platform::Text>();
    return _Text.get();
}

// ---- playing ----

void ScoreEffect::Play(double score) {
    _Score = score;
    Play();
}

void ScoreEffect::Play() {
    sceneObject()->SetActive(true);
    if (platform::Text* text = Text()) text->setText(platform::Format("{0}", _Score));
    if (_Coroutine) StopCoroutine(_Coroutine);
    _Coroutine = StartCoroutine(Glide());
}

void ScoreEffect::Stop() {
    if (_Coroutine) StopCoroutine(_Coroutine);
    _Coroutine = {};
}

platform::Routine ScoreEffect::Glide() {
    _OnPlay.Invoke();
    _OnPlayEffect.Invoke(this);
    float elapsed = 0;
    // Read after the two play events, so a listener that moves the object there sets where the
    // glide starts.
    const platform::Vector3 start = transform()->localPosition();
    while (elapsed <= _Duration) {
        float f = _Duration > 0 ? _Curve.Evaluate(elapsed / _Duration) : _Curve.Evaluate(1.0f);
        f = std::clamp(f, 0.0f, 1.0f);
        // With a start of x = 200 and f = 0.25 this gives 200 - 50 = 150.
        transform()->setLocalPosition(start + (platform::Vector3{} - start) * f);
        co_await platform::NextFrame{};
        elapsed += platform::Time::deltaTime();
    }
    // Frames rarely land exactly on the end of the curve, so the last step is set outright.
    transform()->setLocalPosition(platform::Vector3{});
    // Emptied before the events below, so a listener that calls Play starts a fresh glide whose
    // handle is not lost.
    _Coroutine = {};
    // the float view is not raised for a score no float holds (1e300)
    if (const std::optional<float> shown = AnswerValue::Float(_Score)) _OnTarget.Invoke(*shown);
    _OnStop.Invoke();
    _OnStopEffect.Invoke(this);
}
