// WheelBonusGameController: the round loop of a classic wheel. It counts the wheel rounds that a spin's
// bonus features won (removing those features from the main game's record), announces them, starts one
// wheel round after another while the round counter (GameProxy.WheelCurrentCount) is above 0, and at the
// end hands a classic result with the wheel's totals back to the title (_OnFinish).
//
// The counter: Initialize adds the rounds it counts to GameProxy.WheelCurrentCount and every round
// started by Play lowers it by one, so that rounds run (a stored counter resumes a wheel left mid-way).
//
// DoorController: timed open and close events of the wheel scene's doors.
#pragma once

#include <cstdint>
#include <memory>

#include "classic_slot/core/SlotsResponse.h"
#include "classic_slot/wheel/WheelResponse.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class WheelBonusGameController : public platform::Component {
  public:
    float _addTimesDuration = 1;
    FloatEvent _OnAddTimes;          // the number of rounds won
    WheelResponseEvent _OnWheelRun;  // start one wheel round with this record
    SlotsResponseEvent _OnFinish;    // the wheel game is over, with its totals
    int32_t _playTime = 0;

    static int32_t GetWheelGameTimes(SlotsResponse& response);
    void Initialize();
    void Play(std::shared_ptr<WheelResponse> response);
    void Next();
#ifdef GLIX_TESTER_TOOLS
    void FreeSpin10();
    void TestSpin();
#endif

  private:
    platform::Routine InitializeRoutine();
    platform::Routine PlayRoutine(std::shared_ptr<WheelResponse> response);
    platform::Coroutine _Coroutine;
};

class DoorController : public platform::Component {
  public:
    float _duration = 0, _openPlusSecends = 0, _closePlusSecends = 0;
    WheelResponseEvent _OnOpen, _OnClose;

    void Open(std::shared_ptr<WheelResponse> response);
    void Close(std::shared_ptr<WheelResponse> response);

  private:
    platform::Routine DoorRoutine(float seconds, WheelResponseEvent* event, std::shared_ptr<WheelResponse> response);
    platform::Coroutine _Coroutine;
};
