// The rotary bonus: a bonus played as a run of one-reel spins whose symbols add up to a multiple of the
// bet, and the pay player of one of its rounds.
//
//   BonusRotarySlotManager  Init(record): the result number of the record's first inner symbol picks the
//                           total multiple; the multiples a spin may show are drawn until they add up to
//                           it, each shown by its symbol, then a last Exit spin; NextResult spins the next
//                           (_OnSlotSpin, _OnPlay) or ends (_OnFinish); ShowScoreTimes raises its prize
//   RotaryPayResultPlayer   Play(record): by the outer symbol _OnExit, _OnLucky or _OnWin and _OnPrize;
//                           holds until EndWait (at most _MaxWaitSeconds), then the rounds left become
//                           the round's Times and its Win is added to the record's CurrentScore
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/SlotModule_BonusResponse.h"

class SlotModule_Reel;

class BonusRotarySlotManager : public platform::Component {
  public:
    using BonusResponse = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;
    // ---- scene data ----
    std::shared_ptr<const SlotModule::SlotModule_SymbolRankParameter> _innerObjSymbolRankParameter;
    std::shared_ptr<const SlotModule::SlotModule_SymbolRankParameter> _slotSymbolRankParameter;
    std::vector<int32_t> _resultScoreTimes;
    std::vector<int32_t> _scoreTimes;
    // the reel the spins land on; unset: the first reel of the scene's machine
    platform::Ref<SlotModule_Reel> _reel;
    DoubleEvent _OnPrize;
    SlotModule::SlotModule_BonusResponseEvent _OnPlay, _OnFinish;
    SlotModule::SlotModule_SlotsResponseEvent _OnSlotSpin;
    // ---- run time ----
    BonusResponse _response;
    std::vector<int32_t> _showScoreTimes;
    std::vector<SlotModule::SlotModule_SymbolRank> _symbolRanks;
    int32_t _currentIndex = -1;

    void Init(BonusResponse record);
    void NextResult(const BonusResponse& record);
    void ShowScoreTimes();
    // The multiples for result number `n`, drawn from _scoreTimes until they add up to its total; an
    // entry that cannot fit (0, negative, or above what is left) is never drawn, and a total that no
    // entry can finish stops the drawing there (a data error, logged).
    std::vector<int32_t> DrawScoreTimes(int32_t n, platform::RandomStream& random) const;
#ifdef GLIX_TESTER_TOOLS
    void Test();
#endif

  private:
    platform::RandomStream random_{};
};

class RotaryPayResultPlayer : public platform::Component {
  public:
    using BonusResponse = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;
    float _MaxWaitSeconds = 30;
    DoubleEvent _OnPrize;
    SlotModule::SlotModule_BonusResponseEvent _OnWin, _OnLucky, _OnExit, _OnPlay, _OnStop;
    bool _wait = false;

    void Play(BonusResponse record);
    void EndWait() { _wait = false; }

  private:
    platform::Routine Run(BonusResponse record);
    platform::Coroutine running_;
};
