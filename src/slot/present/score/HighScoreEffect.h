// HighScoreEffect: the component of the pooled big-win effect object. Play shows the win on the effect's
// own counter at once and asks its player (HighScoreEffectPlayer, through OnAddInfo and OnAddControl) to
// count the slot screen's two counters up by the win over the effect's duration; when the duration has
// passed or Skip was called, the effect leaves through its "Exit" animation and raises OnEffectStop. Its
// animation calls End at its very end, which raises OnEnd.
#pragma once

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class DoubleCounter;
namespace platform {
class Animator;
}

namespace SlotModule {

// (amount, duration in seconds)
class DoubleFloatEvent : public Event<double, float> {};

class HighScoreEffect : public platform::Component {
  public:
    HighScoreEffect();

    // ---- fields ----
    platform::Ref<DoubleCounter> _Counter;        // the effect's own counter
    platform::Ref<platform::Animator> _Animator;  // the effect's state machine
    bool IsAddInfoChip = true;
    bool IsAddControlChip = true;
    Event<> OnEnd;
    Event<> OnEffectStop;
    DoubleFloatEvent OnAddInfo;
    DoubleFloatEvent OnAddControl;
    bool isSkip = false;
    float InitialDuration = 0;
    platform::Coroutine _routine;

    // ---- operations ----
    void Play(double value, bool AutoSkip);
    void Skip() { isSkip = true; }
    void End() { OnEnd.Invoke(); }

  protected:
    void Awake() override;

  private:
    platform::Routine Count();
};

}  // namespace SlotModule
