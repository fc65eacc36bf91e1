// WheelGameController: starts a wheel game from the spin that won it and runs its rounds. The start
// (Initialize) makes the bonus response (the spin's result source unless client-random, its bet), sets the
// bonus counts from the spin's feature (the wheel counts the round in play among those left), raises
// _OnInit, _OnBet and _OnTimes, waits for EndWaitInit and _addTimesSec, then takes the first round step.
// Each round step (CheckNextResult, after each round) credits the round's scores to the main result,
// ends the game with _OnFinish when no rounds are left (exits count them down), else clears the round
// and asks for the next one where the response's results come from, then raises _OnPlay. It does not wait
// for the answer (the pay-table producer does).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/SlotModule_BonusResponse.h"

struct CallApiByMethodName {
    int32_t WhenCallApi = 0;
    bool CallFirst = false;
    std::string MethodName;
};

class WheelGameController : public platform::Component {
  public:
    using BonusResponse = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;
    // ---- scene data ----
    bool InBonusGameCallAPI = false;
    bool _useCallAPIByMethodName = false;
    bool _waitInit = false;
    std::vector<CallApiByMethodName> _callApiByMethodNames;
    float _addTimesSec = 0;
    float _MaxWaitSeconds = 30;  // the longest hold of the first round (EndWaitInit)
    std::shared_ptr<const SlotModule::SlotModule_PayTableParameter> _PayTableParameter;  // its pay lines
    SlotModule::SlotModule_BonusResponseEvent _OnInit, _OnPlay, _GetBonusSpinAPI, _OnFinish;
    DoubleEvent _OnBet;
    IntEvent _OnTimes;
    SlotModule::SlotModule_SlotsResponseEvent _OnSlotMachine;
    Event<> _OnTestResult;
    bool OpenTestMode = false;
    platform::Json _InputData = platform::Json::object();

    void Initialize();
    void Initialize(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& slotsResponse);
    void Initialize(const BonusResponse& response);
    void CheckNextResult();
    void CheckNextResult(const BonusResponse& response);
    void EndWaitInit() { _waitInit = false; }
    // The method name for a round with `current` rounds left (the table's first-call rows serve once).
    std::optional<std::string> ChooseMethodName(int32_t current);
#ifdef GLIX_TESTER_TOOLS
    void Test();
#endif

  private:
    platform::Routine StartRoutine(BonusResponse response);
    int32_t PayLineCount() const;
};
