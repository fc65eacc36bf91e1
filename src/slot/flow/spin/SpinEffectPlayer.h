// SpinEffectPlayer: a step of the spin chain that plays an effect and waits for its end. Without an
// effect it ends at once; with one it raises OnPlay and ends with OnStop once EffectStop is called by
// whatever plays the effect (an animation event "EffectStop" on the player's object calls it too).
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"

class SpinEffectPlayer : public platform::Component {
  public:
    SpinEffectPlayer();
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    bool HasEffect = false;
    SlotModule::SlotModule_SlotsResponseEvent _OnPlay;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop;
    bool _EffectStop = false;

    void Play(Response response);
    void EffectStop() { _EffectStop = true; }

  private:
    platform::Routine PlayRoutine(Response response);
};
