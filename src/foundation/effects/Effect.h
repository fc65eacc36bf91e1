// Effect: the base of the short-lived pieces of presentation (a win frame, a burst, a flying coin, a sound)
// that features take from the effect pool, play and hand back. It holds the play status, the events raised
// when the effect begins and ends, the delay of its return to the pool and an integer the taker attaches.
//
// The begin and end protocol that the concrete effects follow:
//   begin: Status becomes Play, OnPlay, then OnPlayEffect with the effect (also when already playing);
//   end:   only while playing: Status becomes Stop, OnStop, then OnStopEffect with the effect;
//   return to the pool: an effect that handles the pool's "OnDespawn" drops the run-time listeners its
//   takers added and goes back to None (ResetForPool).
// A clone is reused by later takers, so every field one taker sets is still set for the next one unless
// that one sets it again.
#pragma once

#include <cstdint>

#include "foundation/core/Event.h"
#include "foundation/effects/EffectStatus.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class Effect;

// An event whose payload is an effect.
class EffectEvent : public Event<Effect*> {};

class Effect : public platform::Component {
  public:
    // ---- fields ----
    bool _ReturnRect = false;          // restore the captured local scale on the return to the pool
    platform::Vector3 initialScale{};  // captured at creation by the effects that capture it
    bool isAwake = false;              // initialScale has been captured
    float _DelaySecend = 0.0f;         // seconds before the return to the pool
    int32_t _Zorder = -1;              // the taker's own number (a reel cell, a list index)
    EffectStatus _Status = EffectStatus::None;
    Event<> _OnPlay;
    EffectEvent _OnPlayEffect;
    Event<> _OnStop;
    EffectEvent _OnStopEffect;
    Event<> _OnAnimationEnd;

    // ---- properties ----
    float DelaySecend() const { return _DelaySecend; }
    void setDelaySecend(float seconds) { _DelaySecend = seconds; }
    int32_t Zorder() const { return _Zorder; }
    void setZorder(int32_t value) { _Zorder = value; }
    EffectStatus Status() const { return _Status; }
    Event<>& OnPlay() { return _OnPlay; }
    EffectEvent& OnPlayEffect() { return _OnPlayEffect; }
    Event<>& OnStop() { return _OnStop; }
    EffectEvent& OnStopEffect() { return _OnStopEffect; }
    Event<>& OnAnimationEnd() { return _OnAnimationEnd; }

    // ---- playing ----
    virtual void Play() = 0;
    virtual void Stop() = 0;
    // Hands the effect's scene object back to its pool after DelaySecend seconds.
    void Despawn();

  protected:
    // ---- the protocol, for the concrete effects ----
    void RaiseBegin();
    void RaiseEnd();
    // Captures the local scale that Despawn restores when _ReturnRect is set.
    void CaptureInitialScale();
    // What the return to the pool does for an effect that handles "OnDespawn": the run-time listeners
    // of its events go (those stored with the template stay) and the status becomes None.
    void ResetForPool();
};
