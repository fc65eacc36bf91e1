// NumberCounter<T, ValueEvent>: the shared body of the counters (DoubleCounter, FloatCounter, IntCounter),
// components that show a number counting up or down to its new value instead of jumping. The scene binds
// the events to labels, sounds and effects; features drive the counter with Play, PlayAdd, AddValue and
// Stop.
//
//   counter->Duration(1.0f);
//   counter->Play(100);       // _OnPlayValue(100), _OnPlayEffect(0), _OnValue(0) now, rising values on the
//                             // following frames, then _OnValue(100) and _OnStop(100)
//   counter->Value();         // ends a running count first (at the destination when _JumpDestination)
//
// A count is a timed routine of the counter's own object that sets the value once per frame from the
// game time elapsed; a counter whose object is inactive never counts: Play sets the destination at once.
// The members differ in their value type, in the arithmetic of a frame's value (Interpolate), in whether a
// count waits DelayDuration first (UsesDelay) and in what a value write raises (WriteValue).
#pragma once

#include <cstdint>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

template <class T, class ValueEvent>
class NumberCounter : public platform::Component {
  public:
    // ---- fields ----
    bool _Skip = false;              // finish the running count at the next frame
    bool _JumpDestination = true;    // Stop jumps to the destination (scene setting)
    T _Value{};                      // the shown value
    float _Duration = 0.0f;          // seconds of one count
    float _DelayDuration = 0.0f;     // seconds before a count starts (not for every member)
    int32_t _EffectType = 0;         // handed to _OnPlayEffect by the next count, then reset to 0
    IntEvent _OnPlayEffect;          // a count or addition starts, with the effect code
    ValueEvent _OnPlayValue;         // a count or addition that raises the value starts, with the rise
    ValueEvent _OnValue;             // every change of the shown value, with the new value
    ValueEvent _OnStop;              // a count ended or was stopped, or an addition was made, with the value
    ValueEvent _OnClear;             // the value was cleared, with the value before clearing
    T _Destination{};                // the target of the running or last count
    platform::Coroutine _Coroutine;  // the running count; empty when idle

    // ---- properties ----
    bool Skip() const { return _Skip; }
    void Skip(bool value) { _Skip = value; }
    // Ends a running count (as Stop) and returns the value.
    T Value() {
        Stop();
        return _Value;
    }
    void Value(T value) { WriteValue(value); }
    float Duration() const { return _Duration; }
    void Duration(float seconds) { _Duration = seconds; }
    float DelayDuration() const { return _DelayDuration; }
    void DelayDuration(float seconds) { _DelayDuration = seconds; }
    int32_t EffectType() const { return _EffectType; }
    void EffectType(int32_t value) { _EffectType = value; }
    bool IsCounting() const { return _Coroutine.isRunning(); }

    // ---- counting ----
    void Play(T destination) {
        Stop();
        if (destination > _Value) _OnPlayValue.Invoke(Difference(destination, _Value));
        RaisePlayEffect();
        if (!sceneObject()->activeInHierarchy()) {
            _Destination = destination;
            WriteValue(destination);
            return;
        }
        Stop();
        _Destination = destination;
        // A count that ends at once has already finished (and forgotten itself) when StartCoroutine returns;
        // only a count still running is kept, so that one started by a listener of its end is not lost.
        platform::Coroutine started = StartCoroutine(StartCount());
        if (started.isRunning()) _Coroutine = started;
    }
    void PlayAdd(T delta) {
        Stop();
        Play(Sum(_Value, delta));
    }
    void PlaySub(T delta) {
        Stop();
        T next = Difference(_Value, delta);
        Play(next < T{} ? T{} : next);
    }
    void PlayValueToZero() { Play(T{}); }

    // ---- at once ----
    void AddValue(T delta) {
        if (delta > T{}) _OnPlayValue.Invoke(delta);
        RaisePlayEffect();
        Stop();
        WriteValue(Sum(_Value, delta));
        _OnStop.Invoke(_Value);
    }
    void SubValue(T delta) {
        Stop();
        T next = Difference(_Value, delta);
        WriteValue(next < T{} ? T{} : next);
        _OnStop.Invoke(_Value);
    }
    void Stop() {
        if (!_Coroutine.isRunning()) {
            _Coroutine = {};
            return;
        }
        StopCoroutine(_Coroutine);
        _Coroutine = {};
        if (_JumpDestination) WriteValue(_Destination);
        _OnStop.Invoke(_Value);
    }
    void Clear() {
        Stop();
        if (_Value > T{}) {
            T before = _Value;
            WriteValue(T{});
            _OnClear.Invoke(before);
        }
    }

  protected:
    // ---- what the members vary ----
    // Stores the value and raises _OnValue with it.
    virtual void WriteValue(T value) {
        _Value = value;
        _OnValue.Invoke(_Value);
    }
    // Whether a count waits DelayDuration first.
    virtual bool UsesDelay() const { return true; }
    // The value shown `fraction` of the way from origin to destination.
    virtual T Interpolate(T origin, T destination, float fraction) const = 0;
    // a + b and a - b in the member's arithmetic (IntCounter keeps them inside 32 bits); a result that does
    // not fit (see AnswerValue::Sum) keeps `a`, the value shown.
    virtual T Sum(T a, T b) const { return AnswerValue::Sum(a, b).value_or(a); }
    virtual T Difference(T a, T b) const { return AnswerValue::Difference(a, b).value_or(a); }
    // The routine of a count: the per-frame one unless a member has another mode.
    virtual platform::Routine StartCount() { return CountPerFrame(); }

    // Sets the destination, forgets the routine, raises _OnStop and clears Skip.
    void FinishCount() {
        WriteValue(_Destination);
        _Coroutine = {};
        _OnStop.Invoke(_Value);
        _Skip = false;
    }

    platform::Routine CountPerFrame() {
        if (UsesDelay() && _DelayDuration > 0) co_await platform::WaitForSeconds{_DelayDuration};
        T origin = _Value;
        if (_Destination != origin) {
            // The first frame shows the origin itself; a Duration of 0 or less finishes at once.
            float elapsed = 0.0f;
            while (elapsed < _Duration && !_Skip) {
                WriteValue(Interpolate(origin, _Destination, elapsed / _Duration));
                elapsed += platform::Time::deltaTime();
                co_await platform::NextFrame{};
            }
        }
        FinishCount();
    }

  private:
    void RaisePlayEffect() {
        _OnPlayEffect.Invoke(_EffectType);
        _EffectType = 0;
    }
};
