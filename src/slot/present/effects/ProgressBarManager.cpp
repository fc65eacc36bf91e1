#include "slot/present/effects/ProgressBarManager.h"

#include <algorithm>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

// A pause of the bar's stages; none at all for a zero length, so that unset pauses cost no frame.
platform::Routine ProgressBarPause(float seconds) {
    if (seconds > 0) co_await platform::WaitForSeconds{seconds};
}

}  // namespace

void ProgressBarManager::RaiseTriple(LongEvent& asInt, FloatEvent& asSingle, DoubleEvent& asDouble, double value) {
    // a value its form cannot hold (1e300 as a whole number or a float) is not raised in that form
    if (const std::optional<int64_t> whole = AnswerValue::Whole(platform::RoundHalfEven(value))) asInt.Invoke(*whole);
    if (const std::optional<float> single = AnswerValue::Float(value)) asSingle.Invoke(*single);
    asDouble.Invoke(value);
}

// ---- values ----

void ProgressBarManager::CurrentValue(double v) {
    _currentValue = v;
    RaiseCurrentValueWith(v);
}

void ProgressBarManager::MaxValue(double v) {
    _maxValue = v;
    RaiseMaxValueWith(v);
}

// ---- drawing ----

void ProgressBarManager::ProgressBarPercentProcessing(double v) {
    // a bar without a maximum draws empty
    const double share = _maxValue != 0 ? v / _maxValue : 0.0;
    // a share that no float holds (1e300 of a maximum of 1) keeps the bar as it is drawn
    const std::optional<float> f = AnswerValue::Float(share);
    const std::optional<float> percent = AnswerValue::Float(share * 100);
    if (!f || !percent) return;
    _OnSetPercentSingle.Invoke(*percent);
    if (!_progressBar) return;
    auto* image = _progressBar->sceneObject()->GetComponent<platform::Image>();
    if (!image) return;
    image->setFillAmount(*f);
    if (!_headObj) return;
    platform::Vector3 at = _headObj->transform()->localPosition();
    at.x = *f * _progressBar->rect().width;
    _headObj->transform()->setLocalPosition(at);
}

void ProgressBarManager::UpdateBarInfo(double newMaxValue) {
    CurrentValue(0);
    MaxValue(newMaxValue);
    ProgressBarProcessing();
}

// ---- animation ----

void ProgressBarManager::StopRunning() {
    if (routine_) StopCoroutine(routine_);
    routine_ = {};
}

void ProgressBarManager::SetValuePlay(double target) {
    StopRunning();
    if (!sceneObject()->activeInHierarchy()) return;
    routine_ = StartCoroutine(MainPlay(target));
}

void ProgressBarManager::AddValuePlay(double addValue) {
    _barPlayType = BarPlayType::ADD_CONTINUE;
    StopRunning();
    routine_ = StartCoroutine(MainPlay(addValue));
}

void ProgressBarManager::AverageSpeedPlay(int64_t value) {
    StopRunning();
    routine_ = StartCoroutine(AveragePlay(static_cast<double>(value)));
}

platform::Routine ProgressBarManager::PlayStep() {
    if (const std::optional<float> share = AnswerValue::Float(_maxValue != 0 ? _currentValue / _maxValue : 0.0))
        _OnSetPercentSingle.Invoke(*share);
    _OnPlay.Invoke();
    co_await ProgressBarPause(_PlayWaitTime);
}

platform::Routine ProgressBarManager::FullPause() {
    RaiseBeforeFull(_currentValue);
    co_await ProgressBarPause(_FullWaitTime);
    RaiseAfterFull(_currentValue);
}

platform::Routine ProgressBarManager::MainPlay(double target) {
    _targetValue = target;
    _OnPreStart.Invoke();
    co_await ProgressBarPause(_PreStartWaitTime);
    _OnStart.Invoke();
    co_await ProgressBarPause(_StartWaitTime);
    switch (_barPlayType) {
        case BarPlayType::ADD_TO_FULL:
            co_await AddToFull(target);
            break;
        case BarPlayType::DECREASE_TO_ZERO:
            co_await DecreaseToZero(target);
            break;
        case BarPlayType::ADD_CONTINUE:
            co_await AddContinue(target);
            break;
    }
    co_await ProgressBarPause(_EndWaitTime);
    RaiseStop(_targetValue);
    co_await platform::NextFrame{};
}

platform::Routine ProgressBarManager::AddToFull(double t) {
    // a target above the bar or below its value fills it up to full
    if (t > _maxValue || t < _currentValue) t = _maxValue;
    const double origin = _currentValue;
    // a way that does not fit is none to show
    const double span = AnswerValue::Difference(t, origin).value_or(0.0);
    if (span == 0) co_return;
    double elapsed = 0;
    for (;;) {
        // no duration: the bar is at its end at once
        const double share = _PlayDuration > 0 ? elapsed / _PlayDuration : 1.0;
        CurrentValue(std::min(t, AnswerValue::Sum(origin, share * span).value_or(t)));
        co_await PlayStep();
        if (Full()) co_await FullPause();
        if (elapsed >= _PlayDuration) break;
        elapsed += platform::Time::deltaTime();
        co_await platform::NextFrame{};
    }
}

platform::Routine ProgressBarManager::DecreaseToZero(double t) {
    if (t > _maxValue) t = _maxValue;
    const double origin = _currentValue;
    // a way that does not fit is none to show
    const double span = AnswerValue::Difference(t, origin).value_or(0.0);
    if (span == 0) co_return;
    double elapsed = 0;
    for (;;) {
        // the last pass lands on the target, not past it
        const double share = _PlayDuration > 0 ? std::min(1.0, elapsed / _PlayDuration) : 1.0;
        CurrentValue(AnswerValue::Sum(origin, share * span).value_or(t));
        co_await PlayStep();
        // reaching a target above 0 is marked as the full pause
        if (_currentValue <= t && t > 0) co_await FullPause();
        if (elapsed >= _PlayDuration) break;
        elapsed += platform::Time::deltaTime();
        co_await platform::NextFrame{};
    }
}

platform::Routine ProgressBarManager::AddContinue(double remaining) {
    while (remaining > 0) {
        double step = remaining;
        // without a maximum there is no full to wrap at: the amount goes on at once; without a speed each
        // pass adds what is left
        if (_maxValue > 0 && _PlaySpeed > 0)
            step = std::min(remaining, static_cast<double>(_PlaySpeed) * platform::Time::deltaTime() * _maxValue);
        // an amount that does not fit ends the rise where the bar stands
        if (!AnswerValue::Subtract<double>(remaining, step, "a bar's rise")) break;
        std::optional<double> rise = AnswerValue::Sum(_currentValue, step);
        if (!rise) break;
        double value = *rise;
        if (_maxValue > 0 && value > _maxValue) {
            const std::optional<double> over = AnswerValue::Difference(value, _maxValue);
            if (!over || !AnswerValue::Add<double>(remaining, *over, "a bar's rise")) break;
            value = _maxValue;
        }
        CurrentValue(value);
        ProgressBarPercentProcessing(_currentValue);
        co_await PlayStep();
        if (Full()) {
            co_await FullPause();
            CurrentValue(0);
            ProgressBarPercentProcessing(0);
        }
        co_await platform::NextFrame{};
    }
}

platform::Routine ProgressBarManager::AveragePlay(double target) {
    _targetValue = target;
    _OnStart.Invoke();
    co_await ProgressBarPause(_StartWaitTime);
    if (_barPlayType != BarPlayType::DECREASE_TO_ZERO) {
        const bool wraps = _barPlayType == BarPlayType::ADD_CONTINUE;
        for (;;) {
            // without a speed the bar goes to its target in one pass
            double value = _PlaySpeed > 0
                               ? _currentValue + static_cast<double>(_PlaySpeed) * platform::Time::deltaTime()
                               : _targetValue;
            if (wraps && _maxValue > 0 && value >= _maxValue) {
                value = 0;
                // a target that does not come down by a full bar ends the play at the empty bar
                if (_targetValue > _maxValue &&
                    !AnswerValue::Subtract<double>(_targetValue, _maxValue, "a bar's target"))
                    _targetValue = 0;
                CurrentValue(value);
                RaiseAfterFull(0);
            } else {
                CurrentValue(value);
            }
            ProgressBarPercentProcessing(_currentValue);
            co_await PlayStep();
            if (!wraps && Full()) RaiseAfterFull(_currentValue);
            if (_currentValue >= _targetValue) {
                CurrentValue(_targetValue);
                break;
            }
            co_await platform::NextFrame{};
        }
    }
    co_await ProgressBarPause(_EndWaitTime);
    routine_ = {};
    RaiseStop(_targetValue);
}

// ---- developer hooks ----

void ProgressBarManager::TestCodeForFullStop() {
    MaxValue(10);
    CurrentValue(0);
    SetValuePlay(10.5);
}

void ProgressBarManager::TestCodeForFullContinue() {
    MaxValue(10);
    CurrentValue(0);
    AddValuePlay(55);
}

void ProgressBarManager::TestDecreaseToZero() {
    MaxValue(1000);
    CurrentValue(853);
    _barPlayType = BarPlayType::DECREASE_TO_ZERO;
    SetValuePlay(0);
}
