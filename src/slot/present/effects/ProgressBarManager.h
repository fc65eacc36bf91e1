// ProgressBarManager: the animated progress bar of the slot screens (collection meters, the level bar).
// It holds a current, a target and a maximum value, draws the fill and a head marker, and animates the
// current value in one of three modes:
//
//   ADD_TO_FULL       towards a target (one below the bar, or above the maximum, fills it to full)
//   ADD_CONTINUE      adds an amount at _PlaySpeed maxima per second, wrapping past full as often as needed
//   DECREASE_TO_ZERO  runs down towards a target such as 0
//
// Every stage raises scene events (pre-start, start, each step, before and after full, stop) so that
// texts and sounds follow the bar; a triple of events (Int, Single, Double) carries one value three ways,
// the int form rounded half to even. Only one animation runs at a time: each start stops the last one.
//
// Values are held as doubles (experience and collected amounts exceed what a float holds exactly).
// A maximum of 0 is no usable bar: it draws empty and never raises the full events.
#pragma once

#include <cstdint>

#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class RectTransform;
class SceneObject;
}  // namespace platform

enum class BarPlayType : int32_t { ADD_TO_FULL = 0, ADD_CONTINUE = 1, DECREASE_TO_ZERO = 2 };


class ProgressBarManager : public platform::Component {
  public:
    // ---- scene data ----
    BarPlayType _barPlayType = BarPlayType::ADD_TO_FULL;
    platform::Ref<platform::RectTransform> _progressBar;  // carries the fill image; its width places the head
    platform::Ref<platform::SceneObject> _headObj;
    float _PlayDuration = 0;
    float _PlaySpeed = 0;  // ADD_CONTINUE: maxima per second; AverageSpeedPlay: value per second
    double _currentValue = 0;
    double _targetValue = 0;
    double _maxValue = 0;
    double _nextMaxValue = 100;
    float _PreStartWaitTime = 0, _StartWaitTime = 0, _PlayWaitTime = 0, _FullWaitTime = 0, _EndWaitTime = 0;
    bool isAverage = false;

    // ---- events ----
    Event<> _OnPreStart, _OnStart, _OnPlay;
    FloatEvent _OnSetPercentSingle;
    // each value raised three ways, in the order int, float, double
    LongEvent _OnBeforeFullInt, _OnAfterFullInt, _OnStopInt, _OnMaxValueWithInt, _OnCurrentValueWithInt;
    FloatEvent _OnBeforeFullSingle, _OnAfterFullSingle, _OnStopSingle, _OnMaxValueWithSingle, _OnCurrentValueWithSingle;
    DoubleEvent _OnBeforeFullDouble, _OnAfterFullDouble, _OnStopDouble, _OnMaxValueWithDouble, _OnCurrentValueWithDouble;

    // ---- values ----
    double CurrentValue() const { return _currentValue; }
    void CurrentValue(double v);
    int64_t CurrentValueInt() const { return AnswerValueHeld<int64_t>(_currentValue); }
    void CurrentValueInt(int64_t v) { CurrentValue(static_cast<double>(v)); }
    double MaxValue() const { return _maxValue; }
    void MaxValue(double v);
    void MaxValueInt(int64_t v) { MaxValue(static_cast<double>(v)); }
    void MaxValueDouble(double v) { MaxValue(v); }
    double NextMaxValue() const { return _nextMaxValue; }
    void NextMaxValue(double v) { _nextMaxValue = v; }
    void NextMaxValueInt(int64_t v) { MaxValue(static_cast<double>(v)); }
    double TargetValue() const { return _targetValue; }
    void TargetValue(double v) { _targetValue = v; }
    BarPlayType PlayType() const { return _barPlayType; }
    void PlayType(BarPlayType v) { _barPlayType = v; }
    float PlaySpeed() const { return _PlaySpeed; }
    void PlaySpeed(float v) { _PlaySpeed = v; }
    bool IsAverage() const { return isAverage; }
    void IsAverage(bool v) { isAverage = v; }

    // ---- drawing without animation ----
    void ProgressBarPercentProcessing(double v);
    void ProgressBarProcessing() { ProgressBarPercentProcessing(_currentValue); }
    void SetValueDirectly() { ProgressBarProcessing(); }
    void SetValueDirectly(double v) { ProgressBarPercentProcessing(v); }
    void SetPercentValueDirectly(double v) { ProgressBarPercentProcessing(v); }
    void AddCurValue(double v) { CurrentValue(_currentValue + v); }
    void ResetCurrentValue() { CurrentValue(0); }
    void UpdateBarInfo(double newMaxValue);
    void UpdateBarInfo() { UpdateBarInfo(1); }
    void SetNewNextMaxValue() { RaiseMaxValueWith(_nextMaxValue); }
    void SetAddShow() { _barPlayType = BarPlayType::ADD_TO_FULL; }
    void SetDecreseShow() { _barPlayType = BarPlayType::DECREASE_TO_ZERO; }

    // ---- animation ----
    // Starts only on a bar that is active in the scene.
    void SetValuePlay(double target);
    void AddValuePlay(double addValue);
    void AverageSpeedPlay(int64_t value);
    bool IsPlaying() const { return routine_.isRunning(); }

    // ---- developer hooks ----
    void TestCodeForFullStop();
    void TestCodeForFullContinue();
    void TestDecreaseToZero();

  private:
    platform::Routine MainPlay(double target);
    platform::Routine AveragePlay(double target);
    platform::Routine AddToFull(double target);
    platform::Routine DecreaseToZero(double target);
    platform::Routine AddContinue(double amount);
    platform::Routine PlayStep();
    platform::Routine FullPause();
    void StopRunning();
    bool Full() const { return _maxValue > 0 && _currentValue >= _maxValue; }
    // one value raised three ways, in the order int, float, double
    static void RaiseTriple(LongEvent& asInt, FloatEvent& asSingle, DoubleEvent& asDouble, double value);
    void RaiseBeforeFull(double v) { RaiseTriple(_OnBeforeFullInt, _OnBeforeFullSingle, _OnBeforeFullDouble, v); }
    void RaiseAfterFull(double v) { RaiseTriple(_OnAfterFullInt, _OnAfterFullSingle, _OnAfterFullDouble, v); }
    void RaiseStop(double v) { RaiseTriple(_OnStopInt, _OnStopSingle, _OnStopDouble, v); }
    void RaiseMaxValueWith(double v) {
        RaiseTriple(_OnMaxValueWithInt, _OnMaxValueWithSingle, _OnMaxValueWithDouble, v);
    }
    void RaiseCurrentValueWith(double v) {
        RaiseTriple(_OnCurrentValueWithInt, _OnCurrentValueWithSingle, _OnCurrentValueWithDouble, v);
    }

    platform::Coroutine routine_;
};
