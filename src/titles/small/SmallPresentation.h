// Small pieces that slot title scenes place on their objects:
//
//   ReelAnimation    an effect on its own animation state machine (its float "Boost" the reel speed):
//                    Play enables the machine, Stop disables it; the animation's "Begin" starts the
//                    effect, its "End" ends it (only when it plays), "AnimationEnd" raises OnAnimationEnd;
//                    taken from the pool the machine is disabled, returned it drops its run-time listeners
//   ScoreTextClose   hides its object _CloseTime seconds after it is enabled (when _Close), or after
//                    TextClose(time)
//   CameraShake      StartShack moves the target about its place, inside _quake in x and y, every
//                    _waitTime seconds until EndShack puts it back
//   color            no behaviour
#pragma once

#include "foundation/effects/Effect.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform

class ReelAnimation : public Effect {
  public:
    ReelAnimation();

    platform::Ref<platform::Animator> _Animator;

    float Boost();
    void Boost(float value);

    void Play() override;
    void Stop() override;
    void Begin();
    void AnimationEnd() { _OnAnimationEnd.Invoke(); }
    void End();
    void OnSpawn();

  protected:
    void Awake() override;
    virtual void OnCreate() {}
    virtual void OnDespawn();

  private:
    platform::Animator* Machine();
};

class ScoreTextClose : public platform::Component {
  public:
    bool _Close = false;
    float _CloseTime = 0;  // seconds

    void TextClose(float time);

  protected:
    void OnEnable() override;

  private:
    platform::Routine CloseRoutine(float time);
};

class CameraShake : public platform::Component {
  public:
    platform::Ref<platform::Transform> _targetTransform;
    float _waitTime = 0.1f;  // seconds
    float _quake = 0.2f;
    bool _end = false;

    void StartShack();
    void EndShack() { _end = true; }
    bool Shaking() const { return _shaking; }

  private:
    platform::Routine ShakeRoutine();
    bool _shaking = false;
};

// A marker component without behaviour.
class color : public platform::Component {};
