/*
 * Moves an effect from where it stands to a stored target and hands out the amount it carries.
 * PlayMove records the start time and position that Update reads on later frames, until Update
 * clears _startMove. NextEventStart, reached by message name, and OnDespawn report the amount and
 * then drop run-time listeners, so a later taker does not trigger those of an earlier one.
 */
#include "foundation/effects/DynamicEffect.h"

#include <algorithm>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

DynamicEffect::DynamicEffect() {
    RegisterMessage("NextEventStart", [this] { NextEventStart(); });
}

// ---- moving ----

void DynamicEffect::SetEndPosition(const platform::Transform* trans) {
    if (trans) _endPos = trans->position();
}

void DynamicEffect::Play(double value) {
    // Stored before the event, so a listener that reads _Value sees the new amount.
    _Value = value;
    _OnDouble.Invoke(value);
    AnimationEffect::Play();
}

void DynamicEffect::PlayMove(double value) {
    _Value = value;
    PlayMove();
}

void DynamicEffect::PlayMove() {
    AnimationEffect::Play();
    startTime = platform::Time::time();
    _startPos = transform()->position();
    _startMove = true;
}

void DynamicEffect::NextEventStart() {
    _OnDouble.Invoke(_Value);
    _OnDouble.RemoveAllListeners();
    // the float view is not raised for an amount no float holds (1e300)
    if (const std::optional<float> shown = AnswerValue::Float(_Value)) _OnFloat.Invoke(*shown);
    _OnFloat.RemoveAllListeners();
}

// ---- frames and the pool ----

void DynamicEffect::Update() {
    if (!_startMove) return;
    double elapsed = platform::Time::time() - startTime;
    // A travel time of 0 (or less) puts the effect on its target at once.
    float t = _spendTime > 0 ? static_cast<float>(std::clamp(elapsed / _spendTime, 0.0, 1.0)) : 1.0f;
    transform()->setPosition(_startPos + (_endPos - _startPos) * t);
    if (elapsed >= _spendTime) {
        // Cleared before the event, so a listener may call PlayMove again without its new move
        // being cancelled here.
        _startMove = false;
        _OnMoveStop.Invoke();
    }
}

void DynamicEffect::OnDespawn() {
    // The amount must be reported before it is reset to 0 below.
    _OnDoubleDespawn.Invoke(_Value);
    _OnDoubleDespawn.RemoveAllListeners();
    if (const std::optional<float> shown = AnswerValue::Float(_Value)) _OnFloatDespawn.Invoke(*shown);
    _OnFloatDespawn.RemoveAllListeners();
    _Value = 0;
    startTime = 0;
    _startMove = false;
    _startPos = platform::Vector3{};
    AnimationEffect::OnDespawn();
}
