// Flying values on the slot screen, launched from scene data (no caller in code):
//   DynamicEffectPlayer  Play(value): a value effect at _Transform; PlayMoveEffect(trans, value): one that
//                        flies from `trans` to _EndTransform in _SpeedTime seconds (a bonus total to the
//                        balance); its stop and the value it gives back are reported to the scene's
//                        listeners (only when the scene data set some)
//   DynamicEffectGroupPlayer  PlayEffectGroup(trans, endValue): a staged burst: _Start(loop effect name),
//                        a start object at _EffectRoot, then loopCount loop events that count up to
//                        endValue (endValue − 50, − 25, − 16, ..., then endValue itself), then the
//                        objects under _EffectRoot go back to the pool and _Stop; its events have the
//                        forms of DynamicEffectPlayer's EffectName and PlayMoveEffect
//   ScoreEffectPlayer    Play(score): a score text that flies to _Target and reports the score there
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/effects/Effect.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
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

struct EffectGroupType {
    std::string startEffectName;
    std::string loopEffectName;
    float startToLoopDuration = 0;  // seconds
    float loopToLoopDuration = 0;
    float loopToStopDuration = 0;
    int32_t loopCount = 0;
};

class DynamicEffectGroupPlayer : public platform::Component {
  public:
    // ---- scene data ----
    platform::Ref<platform::Transform> _EffectRoot;
    int32_t _EffectType = 0;
    std::vector<EffectGroupType> _EffectGroup;
    StringEvent _Start;
    ObjectMoveEvent _floatLoopPlay;
    ObjectDoubleMoveEvent _DoubleLoopPlay;
    Event<> _Stop;

    int32_t EffectType() const { return _EffectType; }
    void EffectType(int32_t v) { _EffectType = v; }

    // Plays the group entry _EffectType (clamped into the table, and kept so) toward `endValue`; the
    // double form raises _DoubleLoopPlay, the float form _floatLoopPlay. Each call runs on its own.
    void PlayEffectGroup(platform::Transform* trans, double endValue);
    void PlayEffectGroup(platform::Transform* trans, float endValue);
    // The value of loop event `i` (from 1) of `loopCount` toward `endValue`.
    static double LoopValue(int32_t i, int32_t loopCount, double endValue);
    // The named object of the scene-wide object pool, at _EffectRoot and under it, made active.
    void SpawnObject(const std::string& name);
    // Every object under _EffectRoot back to its pool at once.
    void DespawnObjects();

  private:
    void PlayGroup(platform::Transform* trans, double endValue, bool asDouble);
    platform::Routine Group(EffectGroupType e, platform::Ref<platform::Transform> trans, double endValue,
                            bool asDouble);
};

class ScoreEffectPlayer : public platform::Component {
  public:
    platform::Ref<platform::Transform> _Target;
    std::string _EffectName;

    void Play(float score);
};
