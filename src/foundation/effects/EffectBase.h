// EffectBase: the base of an effect whose one animation holds several named sub-effects. Each entry of
// effectEventStatus keeps the status and the events of one sub-effect; begin and end name the entry by its
// key and follow the same protocol as Effect's, per entry. It has no status, Zorder or events of its own.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/effects/EffectStatus.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class EffectBase;
class AnimationEffectEvent;

// An event whose payload is an EffectBase.
class EffectBaseEvent : public Event<EffectBase*> {};
// An event whose payload is the keyed animation effect.
class AnimationEffectEventEvent : public Event<AnimationEffectEvent*> {};

// One sub-effect of an EffectBase (editor data).
struct EffectEventStatus {
    std::string key;
    EffectStatus Status = EffectStatus::None;
    AnimationEffectEventEvent OnPlay;
    EffectBaseEvent OnPlayEffect;
    AnimationEffectEventEvent OnStop;
    EffectBaseEvent OnStopEffect;
};

class EffectBase : public platform::Component {
  public:
    // ---- fields ----
    std::vector<EffectEventStatus> effectEventStatus;
    bool _ReturnRect = false;
    platform::Vector3 initialScale{};
    bool isAwake = false;
    float _DelaySecend = 0.0f;

    // ---- properties ----
    float DelaySecend() const { return _DelaySecend; }
    void setDelaySecend(float seconds) { _DelaySecend = seconds; }

    // ---- playing ----
    virtual void Play() = 0;
    virtual void Stop() = 0;
    // Hands the effect's scene object back to its pool after DelaySecend seconds.
    void Despawn();

  protected:
    // The entry of a key, or null (the first entry of that key wins).
    EffectEventStatus* FindStatus(const std::string& key);
    void CaptureInitialScale();
};
