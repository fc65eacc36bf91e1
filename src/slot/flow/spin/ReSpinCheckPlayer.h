// ReSpinCheckPlayer: holds the spin chain on a respin: a result past its first script entry whose stored
// scheme still starts reels. With _hasEffect it raises OnPlay and waits for EndWait before OnStop;
// without it it raises both at once. Any other result passes.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"

class ReSpinCheckPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    bool _hasEffect = false;
    SlotModule::SlotModule_SlotsResponseEvent _OnPlay;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop;
    SlotModule::SlotModule_SlotsResponseEvent _OnPass;
    bool _wait = false;
    platform::Coroutine _Routine;

    // Reads the record's stored Scheme (the one UpdateScheme last filled).
    void Play(Response response);
    void EndWait() { _wait = false; }

  private:
    platform::Routine WaitRoutine(Response response);
};
