// DEDIDAZUFreeGameController: counts the free spins of a series in the DEDIDAZU free game and starts each
// free spin. Initialize() starts the series on the main-game result that carries the chosen free game;
// Next() (the end of each free spin) adds the spins the latest free-game result granted and starts the
// next one; with no spin left the counts are cleared and _OnFinish raised.
//
//   series routine on r: t = spins of r's current feature result; t > 0: both counts += t, _OnAddTimes(t),
//   wait _AddTimesDuration; then a spin left: one less, _OnSpin(r); else, once a series runs: counts 0,
//   _OnFinish(r).
#pragma once

#include <memory>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace SlotModule {

class DEDIDAZUFreeGameController : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    // ---- scene data and state ----
    float _AddTimesDuration = 3;
    FloatEvent _OnAddTimes;
    SlotModule_SlotsResponseEvent _OnSpin;
    SlotModule_SlotsResponseEvent _OnFinish;
    platform::Coroutine _Coroutine;
    bool isStart = false;

    void Initialize();
    void Play(Response response);
    void Next();
    // Spins of the response's current feature result; 0 without one.
    static int32_t GetFreeGamePlayTimes(const SlotModule_SlotsResponse* response);
#ifdef GLIX_TESTER_TOOLS
    // Tester buttons: the main-game result becomes a free game of 10 (50) spins.
    void FreeSpin10() {
        FreeSpinTest(10);
    }
    void FreeSpin50() {
        FreeSpinTest(50);
    }
#endif

  private:
    void StartSeries(Response response);
    platform::Routine SeriesRoutine(Response response);
#ifdef GLIX_TESTER_TOOLS
    void FreeSpinTest(int32_t times);
#endif
};

}  // namespace SlotModule
