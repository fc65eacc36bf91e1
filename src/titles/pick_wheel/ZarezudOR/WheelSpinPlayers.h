// The two steps of ZarezudOR's wheel bonus. InnerSpinPlayer rolls the lucky number (the three inner
// numbers) once per bonus and books its win; OuterSpinPlayer turns the outer wheel for one round,
// announces the prize or the miss, books the win and counts the round off the bonus.
//
// Each waits for the scene's end reports (EndWait: the roll's stop, the reward show, the panel change, the
// wheel's stop); a report that never comes ends the wait after _waitLimit seconds, logged.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "slot/flow/SlotModule_BonusResponse.h"

class InnerSpinPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;

    bool _paid = false;  // the inner part has been played in this bonus
    IntEvent _OnPrizeType;
    DoubleEvent _OnPrize;
    IntArrEvent _OnResult;  // the inner numbers
    Event<> _OnThreeSame, _OnDifferent, _OnChangePanel;
    SlotModule::SlotModule_BonusResponseEvent _OnStart, _OnStop, _OnPass;
    bool _wait = false;
    float _waitLimit = 30.0f;

    void Play(const Response& response);
    void SetPaid(bool value) { _paid = value; }
    void EndWait() { _wait = false; }

  private:
    platform::Routine PlayRoutine(Response response);
    platform::Coroutine routine_;
};

struct PrizeTypeAndSoundKey {
    int32_t PrizeType = 0;
    std::string SoundKey;
};

class OuterSpinPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;

    std::vector<PrizeTypeAndSoundKey> _prizeTypeAndSoundKeys;
    float _noWinWait = 2.0f;
    StringEvent _OnSoundKey;
    IntEvent _OnPrizeType;
    DoubleEvent _OnPrize;
    IntEvent _OnResult;  // the outer result
    IntEvent _OnTimes;
    Event<> _OnNoWin;
    SlotModule::SlotModule_BonusResponseEvent _OnStart, _OnStop;
    bool _wait = false;
    float _waitLimit = 30.0f;

    void Play(const Response& response);
    void EndWait() { _wait = false; }

  private:
    platform::Routine PlayRoutine(Response response);
    platform::Coroutine routine_;
};

// The wait of a wheel step on the scene's end report, bounded by `limit` seconds.
platform::Routine WheelStepWait(bool& wait, float limit, const char* who);
