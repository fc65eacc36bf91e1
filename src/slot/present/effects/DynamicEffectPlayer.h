// Flying values on the slot screen, launched from scene data (no caller in code):
//   DynamicEffectPlayer  Play(value): a value effect at _Transform; PlayMoveEffect(trans, value): one that
//                        flies from `trans` to _EndTransform in _SpeedTime seconds (a bonus total to the
//                        balance); its stop and the value it gives back are reported to the scene's
//                        listeners (only when the scene data set some)
//   ScoreEffectPlayer    Play(score): a score text that flies to _Target and reports the score there
#pragma once

#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/effects/Effect.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

class DynamicEffect;

class DynamicEffectEvent : public Event<DynamicEffect*> {};

class DynamicEffectPlayer : public platform::Component {
  public:
    // ---- scene data ----
    platform::Ref<platform::Transform> _Transform, _EndTransform;
    bool _AttachChild = false;
    float _Speed = 1;
    float _SpeedTime = 1;
    std::string _EffectName;
    DoubleEvent _Play;
    DynamicEffectEvent _OnEffectStop;
    DoubleEvent _OnEffectDespawn;
    FloatEvent _OnFloatEffectDespawn;
    // ---- run time ----
    std::vector<platform::Ref<DynamicEffect>> _EffectsList;

    float Speed() const { return _Speed; }
    void Speed(float v) { _Speed = v; }
    float SpeedTime() const { return _SpeedTime; }
    void SpeedTime(float v) { _SpeedTime = v; }
    const std::string& EffectName() const { return _EffectName; }
    void EffectName(std::string v) { _EffectName = std::move(v); }

    // The named effect from the pool: under `trans` at its origin with the flag, else at its world pose
    // with no parent; null when it is no flying value effect.
    static DynamicEffect* GetEffect(const std::string& name, platform::Transform* trans, bool attachChild);
    void Play(double value);
    void Play(float value) { Play(static_cast<double>(value)); }
    void PlayMoveEffect(platform::Transform* trans, double value);
    void PlayMoveEffect(platform::Transform* trans, float value) { PlayMoveEffect(trans, static_cast<double>(value)); }
    // Ends every effect Play started that still plays.
    void DespawnAllEffect();
    // Ends every playing effect under _Transform.
    void clearEffect();
};

class ScoreEffectPlayer : public platform::Component {
  public:
    platform::Ref<platform::Transform> _Target;
    std::string _EffectName;

    void Play(float score);
};
