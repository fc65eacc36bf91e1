// AnimationEffect: the ordinary animation effect. It times nothing itself: the behaviours on the states
// of the animation state machine of its own scene object send it "Begin" and "End" by name, and it then
// follows the begin and end protocol of Effect. The animation itself may call "AnimationEnd" and
// "TriggerAniEvents" (with a tag) by name.
//
// Life of a pooled clone:
//   taken ("OnSpawn")       the state machine is disabled, so the clone stays still until Play;
//   Play                    the state machine runs; its behaviours begin and end the effect;
//   Stop                    the state machine freezes where it is; no status change, no event;
//   End (direct)            features may end the effect early;
//   Despawn, "OnDespawn"    the run-time listeners of OnPlay, OnStop and OnAnimationEnd go (those of
//                           OnPlayEffect and OnStopEffect stay), and the status returns to None.
// When created it captures its local scale, which Despawn restores when _ReturnRect is set.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/effects/Effect.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
}

class AnimationEffect : public Effect {
  public:
    // An event raised by the animation through TriggerAniEvents with its tag (editor data).
    struct AnimationEvents {
        int32_t Tag = 0;
        ::Event<> Event;
    };

    AnimationEffect();

    // ---- fields ----
    platform::Ref<platform::Animator> _Animator;  // the state machine of the effect's own scene object
    std::vector<AnimationEvents> _TagEvents;

    // ---- properties ----
    // The cached state machine, looked up on the effect's own scene object when not yet cached.
    platform::Animator* Animator();
    // The float parameter "Boost" of the state machine: the playback speed that features put in.
    float Boost();
    void setBoost(float value);

    // ---- playing ----
    // Lets the state machine run; the status and events follow from its messages.
    void Play() override;
    // Freezes the state machine: no status change, no event.
    void Stop() override;

    // ---- messages of the state machine and the animation ----
    void Begin();
    void End();
    void AnimationEnd();
    // Raises the event of the first _TagEvents entry of that tag; nothing when none has it.
    void TriggerAniEvents(int32_t _Tag);

    // ---- pool notifications ----
    // Disables the state machine, so that a clone just taken does not animate until Play.
    void OnSpawn();

  protected:
    void Awake() override;
    // The return to the pool; DynamicEffect adds its own steps before these.
    virtual void OnDespawn();
};
