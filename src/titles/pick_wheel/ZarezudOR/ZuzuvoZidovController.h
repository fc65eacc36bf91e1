// ZuzuvoZidovController: the round flow of ZarezudOR's card bonus. Initialize sets the round counters
// from the main-game result's feature entry; each Next books the shown step's win on the main-game
// result and asks for the next step: from the game server (_GetBonusSpinAPI) or from the local engine,
// where a round step ("Rand_GetBG3RoundResult") and a swap step ("Rand_GetBG3SwapResult") alternate.
// The bonus ends at the check that finds no rounds left: _OnFinalScore with the step's total win, then
// _OnFinish.
//
// A step that was asked for and will not come (an answer without "bg_script", a failed request, a local
// engine without an answer, no store of results) ends the bonus with its win so far through StepMissing,
// instead of leaving the player before a round that never starts.
//
//   scene: reader._OnStop → score player.Play → score player._OnStop → ... → controller.Next(data)
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "slot/core/BackendType.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovData.h"

namespace SlotModule {

class ZuzuvoZidovController : public platform::Component {
  public:
    enum class CurrentType : int32_t { Select = 0, Swap = 1 };
    static constexpr const char* kRoundMethod = "Rand_GetBG3RoundResult";
    static constexpr const char* kSwapMethod = "Rand_GetBG3SwapResult";

    // ---- settings and state ----
    bool _testResult = false;  // tester builds: round steps of the local engine go through the test aid
    ::BackendType _backendType = ::BackendType::Dll;
    CurrentType _currentType = CurrentType::Select;
    bool _inBonusGameCallAPI = false;  // with the server: ask it for each step
    bool _waitInitEffect = false;      // wait for the start presentation (EndWait) before the first step
    int32_t _select = 0;               // the player's answer to the golden offer
    float _waitLimit = 10.0f;          // longest wait for the start presentation, seconds

    // ---- events ----
    Event<> _OnInit;
    DoubleEvent _OnFinalScore;  // the bonus's total win
    Event<> _GetBonusSpinAPI;   // ask the game server for the next step
    Event<> _OnFinish;
    Event<> _OnTestResult;

    bool _wait = false;
    double _bet = 0;

    // ---- properties ----
    bool TestResult() const { return _testResult; }
    void TestResult(bool v) { _testResult = v; }
    ::BackendType BackendType() const { return _backendType; }
    void BackendType(::BackendType v) { _backendType = v; }
    int32_t Select() const { return _select; }
    void Select(int32_t v) { _select = v; }

    // ---- flow ----
    void Initialize();  // for the game state's main-game result
    void Initialize(const std::shared_ptr<SlotModule_SlotsResponse>& slotsResponse);
    // The start after a reconnect into a round step that is shown again from the last roll: the counters
    // and the step source are set as at the start, and the first step is the one shown, not asked for.
    void InitializeAtShownStep();
    void Next(const ZuzuvoZidovData& data);
    void EndWait() { _wait = false; }
    // The step asked for will not come: the bonus ends with its win so far.
    void StepMissing();
    // A game server answer: a step without "spinData"."bg_script" will not come.
    void CheckServerAnswer(const platform::Json& answer);

    bool IsFinished() const { return finished_; }
    bool IsStepPending() const { return stepPending_; }

  private:
    platform::Routine InitializeRoutine(std::shared_ptr<SlotModule_SlotsResponse> response, bool askFirstStep);
    void NextStepCheck(const ZuzuvoZidovData& data);
    void Finish(double totalWin);

    platform::Coroutine routine_;
    double winSoFar_ = 0;       // the total win of the last step booked
    bool stepPending_ = false;  // a step was asked for and has not been booked
    bool finished_ = false;
};

}  // namespace SlotModule
