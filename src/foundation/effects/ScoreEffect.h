// ScoreEffect: a text effect that shows a number and glides, along its curve, from where it stands to the
// origin of its parent, reporting the number when it arrives.
//
// The usual taker takes it under its own transform, moves it under the target keeping its world
// position, and calls Play(score). The glide raises OnPlay and OnPlayEffect at its first step and, on
// arrival, _OnTarget with the number, then OnStop and OnStopEffect; the status stays None throughout. It
// does not react to the pool's notifications: a reused clone keeps its listeners and its last text.
//
// The number is held in double precision so that large scores show exactly ("123456789", not a rounded
// float); _OnTarget carries it as a single-precision number.
#pragma once

#include "foundation/core/Events.h"
#include "foundation/effects/Effect.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/math/AnimationCurve.h"

namespace platform {
class RectTransform;
class Text;
}  // namespace platform

class ScoreEffect : public Effect {
  public:
    // ---- fields ----
    double _Score = 0;                // the number shown
    float _Duration = 0;              // seconds of the glide (editor)
    platform::AnimationCurve _Curve;  // normalised time 0..1 to the fraction of the way covered (editor)
    FloatEvent _OnTarget;             // the number, on arrival
    platform::Coroutine _Coroutine;   // the running glide; empty when idle
    platform::Ref<platform::RectTransform> _RectTransform;
    platform::Ref<platform::Text> _Text;

    // ---- properties ----
    // The effect's rect transform and text component, cached on first use (null when it has none).
    platform::RectTransform* RectTransform();
    platform::Text* Text();

    // ---- playing ----
    void Play(double score);
    // Shows the object with its number ("12.5", "3000": the general format, no grouping) and starts the
    // glide. A glide still running is replaced, so one play reports its number once.
    void Play() override;
    // Ends a running glide where it stands, without events.
    void Stop() override;

  private:
    platform::Routine Glide();
};
