// FreeGameScorePlayer: credits the win of one free-game spin to the main game's running score (the main
// result's CurrentScore holds the free games' total), optionally waits for a score effect, and goes on.
#pragma once

#include <memory>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace SlotModule {

class FreeGameScorePlayer : public platform::Component {
  public:
    // ---- fields ----
    bool _scoreEffect = false;  // play a score effect and wait for it
    float _DelayTime = 0.05f;   // else, the pause before going on
    DoubleEvent _OnGetScore;
    DoubleEvent _OnScoreEffect;
    SlotModule_SlotsResponseEvent OnStop;
    SlotModule_SlotsResponseEvent _OnPass;  // never raised
    platform::Coroutine _routine;
    bool _isEffect = false;

    // ---- operations ----
    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);
    void StopEffect() { _isEffect = true; }

  private:
    platform::Routine Score(std::shared_ptr<SlotModule_SlotsResponse> response);
};

}  // namespace SlotModule
