// DynamicEffect: an animation effect that carries an amount (coins, chips, a score) and flies in a
// straight line, at constant speed on game time, to a target position in a given time. It reports the
// amount on OnDouble and OnFloat (through NextEventStart, which the animation calls by name) and on
// OnDoubleDespawn and OnFloatDespawn when it returns to its pool.
//
// The usual taker: take it at the start point, set spendTime, SetEndPosition(target), listen to OnStop,
// OnDouble and OnFloat, then PlayMove(amount). _OnMoveStop (scene listeners only) is raised in the frame
// that puts it on the target; its state machine goes on until its end message.
#pragma once

#include "foundation/core/Events.h"
#include "foundation/effects/AnimationEffect.h"
#include "platform/core/Math.h"

class DynamicEffect : public AnimationEffect {
  public:
    DynamicEffect();

    // ---- fields ----
    DoubleEvent _OnDouble;
    FloatEvent _OnFloat;
    DoubleEvent _OnDoubleDespawn;
    FloatEvent _OnFloatDespawn;
    Event<> _OnMoveStop;
    float _spendTime = 1.0f;        // seconds of the move
    bool _startMove = false;        // a move is running
    double startTime = 0;           // game time at which the move started
    platform::Vector3 _startPos{};  // world position at the start of the move
    platform::Vector3 _endPos{};    // world position of the target
    double _Value = 0;              // the amount carried

    // ---- properties ----
    DoubleEvent& OnDouble() { return _OnDouble; }
    FloatEvent& OnFloat() { return _OnFloat; }
    DoubleEvent& OnDoubleDespawn() { return _OnDoubleDespawn; }
    FloatEvent& OnFloatDespawn() { return _OnFloatDespawn; }
    float spendTime() const { return _spendTime; }
    void setSpendTime(float seconds) { _spendTime = seconds; }

    // ---- moving ----
    // The target becomes where `trans` stands now; later moves of `trans` are not followed.
    void SetEndPosition(const platform::Transform* trans);
    using AnimationEffect::Play;
    // Carries `value`, raises OnDouble with it (not OnFloat), then plays; no move starts.
    void Play(double value);
    void PlayMove(double value);
    // Plays and starts the move from the current world position.
    void PlayMove();
    // Raises OnDouble, then OnFloat, with the amount, each dropping its run-time listeners after.
    void NextEventStart();

  protected:
    void Update() override;
    // Reports the amount on the despawn events, forgets the move, then returns as an AnimationEffect.
    void OnDespawn() override;
};
