// AnimationEffectEvent: an animation effect whose one animation holds several named sub-effects, the
// entries of effectEventStatus. The behaviour StateMachineEffectState on a state sends "Begin" with its
// key when the state is entered and "End" with its key when it is left; the entry of that key then follows
// the begin and end protocol on its own status and events. Messages without a key are not for it.
//
// Pool life as AnimationEffect's: taken, the state machine is disabled until Play; returned, every entry
// loses the run-time listeners of its OnPlay and OnStop and goes back to None.
#pragma once

#include <string>

#include "foundation/effects/EffectBase.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
}

class AnimationEffectEvent : public EffectBase {
  public:
    AnimationEffectEvent();

    // ---- fields ----
    platform::Ref<platform::Animator> _Animator;

    // ---- properties ----
    platform::Animator* Animator();
    float Boost();
    void setBoost(float value);

    // ---- playing ----
    void Play() override;
    void Stop() override;

    // ---- the keyed messages ----
    // The first entry of key `value` begins (also when it plays already); nothing when no entry has it.
    void Begin(const std::string& value);
    // The first entry of key `value` ends, only while it plays.
    void End(const std::string& value);

    // ---- pool notifications ----
    void OnSpawn();

  protected:
    void Awake() override;
    virtual void OnDespawn();
};
