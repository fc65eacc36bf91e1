// DaduvoRerozIdar_MiniFGController: the mini free game of DaduvoRerozIdar's main game. A spin that lifts
// the view off floor 0 starts a run; each following spin that lifts the floor again goes on with it; the
// first spin that does not (or that wins a real free game) ends it. The run's wins add up into
// currentScore, which SetTotalScore puts on the spin's record as its total win.
//
//   spin chain: ... → Play(response) → _OnEffectStart → (EffectStop) → _OnSpin   (a run step)
//                                    → _OnStop                                   (no run, or its end)
//
// It compares the spin's "roll_state" with the floor still on screen, so it runs before the floor step.
// The wait for the scene's effect ends after _EffectWaitLimit seconds, logged.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace SlotModule {

class DaduvoRerozIdar_SceneController;

class DaduvoRerozIdar_MiniFGController : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    platform::Ref<DaduvoRerozIdar_SceneController> _SceneController;
    bool _isFreeSpinning = false;
    bool _isSpecialOtherEffect = false;  // each run step waits for the scene's EffectStop
    bool _isOtherEffect = false;
    double currentScore = 0;
    float _EffectWaitLimit = 10.0f;

    SlotModule_SlotsResponseEvent _OnEffectStart, _OnSpin, _OnStop;

    bool IsFreeSpinning() const { return _isFreeSpinning; }
    void IsFreeSpinning(bool v) { _isFreeSpinning = v; }

    void Play(const Response& response);
    void SetTotalScore(const Response& response);
    void EffectStop() { _isOtherEffect = true; }

  private:
    void End(const Response& response);
    platform::Routine _Play(Response response);
};

}  // namespace SlotModule
