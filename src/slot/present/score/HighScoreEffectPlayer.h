// HighScoreEffectPlayer: plays the big-win effect. It takes the effect object named EffectName from the
// scene-wide object pool, lets the effect count the slot screen's two counters (the information bar's and
// the control panel's) up by the win, and raises _Stop when the effect has ended and gone back to the
// pool. Without such an object in the pool it raises _Stop at once, so that the score goes on.
#pragma once

#include <string>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class DoubleCounter;

namespace SlotModule {

class HighScoreEffect;

class HighScoreEffectPlayer : public platform::Component {
  public:
    // ---- fields ----
    platform::Ref<platform::Transform> _Parent;  // where the effect object is placed
    std::string _EffectName;                     // the pool name of the effect object
    platform::Ref<DoubleCounter> _InfoChip;
    platform::Ref<DoubleCounter> _CountrolChip;
    Event<> _Stop;
    float InitialInfoDuration = 0;
    float InitialControlDuration = 0;

    const std::string& EffectName() const { return _EffectName; }
    void EffectName(std::string name) { _EffectName = std::move(name); }

    // ---- operations ----
    // The arguments match the score player's HighScoreAutoEvent; AutoSkip is not used.
    void Play(double value, bool AutoSkip);
    void ClearListeners(HighScoreEffect* effect);
};

}  // namespace SlotModule
