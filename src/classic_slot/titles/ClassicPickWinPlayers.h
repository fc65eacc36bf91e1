// The win steps of two classic bonus kinds of BonusGameNewProxy:
//   VadovAdiziWinPlayer shows one pick of a click-select bonus: the revealed item's kind decides the
//       prize (the pick's win, or its jackpot win for a Lucky item), which is announced and paid into the
//       current classic response, then the collection prize once the collection is complete.
//   VarurIzoruWinPlayer plays a performance bonus: three lanes open cells in ten blocks of up to ten; the
//       chosen lane counts P.worth per opened cell, times its multiplier, into CurrentScore, while
//       TotalScore takes the server's P.win. The game ends once the scene has multiplied the lane
//       counters (MultiScoreInTmp), or after _finishLimit seconds without it (logged).
//   VadovAdiziShortCut names a board item so the scene can go on to the next bonus game.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "classic_slot/bonus/BonusGameNewProxy.h"
#include "classic_slot/bonus/ClickGameControl.h"
#include "classic_slot/core/SlotsResponse.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "slot/present/SlotScreenTables.h"

class DoubleCounter;
namespace platform {
class Image;
class Sprite;
class Transform;
}  // namespace platform

class VadovAdiziShortCut : public platform::Component {
  public:
    std::shared_ptr<const ClickGameParameter> _parameter;
    StringEvent _OnGoto;

    void GotoNextBonusGame(int32_t index);
    void GotoNextBonusGame();
};

class VadovAdiziWinPlayer : public platform::Component {
  public:
    float _getPrizeWait = 1.0f;
    float _getPrizeFirstTimeWait = 1.0f;
    float _afterPrizeWait = 1.5f;
    DoubleEvent _OnWinPrize, _OnBigWinPrize, _OnJPUpdate, OnMaxPlayTime;
    IntEvent _OnPlay;
    DoubleEvent _OnScore;
    std::vector<DoubleEvent> _OnEachWinPrizePlay;
    SlotsResponseEvent _OnStop;
    int32_t _winPrizeCount = 0;

    int32_t WinPrizeCount() const { return _winPrizeCount; }
    void WinPrizeCount(int32_t v) { _winPrizeCount = v; }
    bool Playing() const { return _Coroutine.isRunning(); }
    void Play(std::shared_ptr<SlotsResponse> response);
    void OnEachWinPrizePlay(double score);
    // The prize of a pick by its item's kind: the win for WinPrize and Exit, the jackpot win for Lucky,
    // else 0; `kind` is none when the result has no identity.
    static double PrizeOf(const ClickSelectData& pick, const ItemIdentity* identity);

  private:
    platform::Routine PickRoutine(std::shared_ptr<SlotsResponse> response);
    platform::Coroutine _Coroutine;
};

// Per lane its effect names, per multiplier its pictures: the slot screen's performance table.
class VarurIzoruWinPlayer : public platform::Component {
  public:
    std::shared_ptr<const PerformanceGameParameter> _Parameter;
    int32_t _selectIndex = 0;
    bool IsFinishGame = false;
    PerformanceData _performanceData;
    float _startWait = 0, _eachTimeWait = 0, _eachBlockWait = 0, _getPrizeWait = 0;
    float _finishLimit = 10.0f;  // seconds the end waits for MultiScoreInTmp
    DoubleEvent _OnWinPrize;
    Event<> _OnPlay;
    SlotsResponseEvent _OnStop, _OnFinish;
    std::vector<platform::Ref<platform::Transform>> _effectRoot;
    std::vector<platform::Ref<platform::Image>> _additionNum, _additionNumLight;
    std::vector<platform::Ref<DoubleCounter>> _TmpScoreCounter;
    static int32_t StopCount;

    int32_t SelectIndex() const { return _selectIndex; }
    void SelectIndex(int32_t v) { _selectIndex = v; }
    bool Playing() const { return _Coroutine.isRunning() || _finishing; }
    void Play(std::shared_ptr<SlotsResponse> response);
    void SetPerformanceData();
    void SetFinalAddition();
    void AddScoreInTmp(int32_t line);
    void MultiScoreInTmp();
    void PlayStopEffect();
    // The lanes of record P with the chosen lane `k` first in the record.
    static PerformanceData LanesOf(const PerformanceBonusGameData& P, int32_t k);
    // The chosen lane's cells opened over the ten blocks.
    static int32_t OpenedCells(const PathData& path);

  private:
    platform::Routine LaneRoutine(std::shared_ptr<SlotsResponse> response);
    platform::Coroutine _Coroutine;
    bool _finishing = false;
};
