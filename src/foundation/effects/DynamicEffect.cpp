#include "foundation/effects/DynamicEffect.h"

#include <algorithm>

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
    _OnFloat.Invoke(static_cast<float>(_Value));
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
        _startMove = false;
        _OnMoveStop.Invoke();
    }
}

void DynamicEffect::OnDespawn() {
    _OnDoubleDespawn.Invoke(_Value);
    _OnDoubleDespawn.RemoveAllListeners();
    _OnFloatDespawn.Invoke(static_cast<float>(_Value));
    _OnFloatDespawn.RemoveAllListeners();
    _Value = 0;
    startTime = 0;
    _startMove = false;
    _startPos = platform::Vector3{};
    AnimationEffect::OnDespawn();
}
