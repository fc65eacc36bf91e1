// FreeGameController: counts the games of a feature scene's series in the game state. Each routine adds
// the play times of the given result's feature results (_featureId 1: the free games' entries to the free
// counters; 2: every entry to the bonus counters), waits, raises _OnSpinBefore and then either takes one
// game off the current count and asks for it (_OnSpin) or, with none left, clears both current counts and
// announces the end (_OnFinish).
//
//   Initialize()       the main result that opened the feature: its games, then the first _OnSpin
//   Play(r) / Next()   after each game: the games it re-triggered, then the next _OnSpin or _OnFinish
//
// A total count of 0 means the series lost its state: the "NetworkReboot" dialog, whose button restarts
// the app at its boot scene. The waits on StopAverageTime and StopSpinBefore end after _MaxWaitSeconds.
//
// FeatureGameFinish: closes a series: _OnStart, _duration seconds, the closing card (the pooled
// "FeatureGameFinish" effect) with the main result's total, _OnPlayEffect, and (with HasTransitionEffect,
// when the card or StopHasTransitionEffect ends it; bounded like the others) _OnFinish.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"

struct FreeGameAddTimeInfo {
    float _addTimesAverageTime = 0;
    FloatEvent _OnSetDuration;
};

class FreeGameController : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    // ---- scene data ----
    int32_t _featureId = 1;
    bool _isAddTimesAverageTime = false;
    FreeGameAddTimeInfo _addTimesInfo;
    float _addTimesDuration = 3;
    bool _isSpinBeforeStop = false;
    bool isStart = false;
    float _MaxWaitSeconds = 30;  // the longest wait on StopAverageTime and StopSpinBefore

    // ---- events ----
    SlotModule::SlotModule_SlotsResponseEvent _OnInit;
    FloatEvent _OnAddTimes;
    SlotModule::SlotModule_SlotsResponseEvent _OnSpinBefore;
    SlotModule::SlotModule_SlotsResponseEvent _OnSpin;
    SlotModule::SlotModule_SlotsResponseEvent _OnOnlyAddPlayTimes;
    SlotModule::SlotModule_SlotsResponseEvent _OnFinish;

    // ---- run-time state ----
    bool _isAverageStop = false;
    bool _isSpinBefore = false;
    platform::Coroutine _coroutine;

    float AddTimesDuration() const { return _addTimesDuration; }
    void AddTimesDuration(float v) { _addTimesDuration = v; }
    bool IsSpinBeforeStop() const { return _isSpinBeforeStop; }
    void IsSpinBeforeStop(bool v) { _isSpinBeforeStop = v; }

    // ---- operations ----
    void Initialize();
    void InitializeNull();
    void Next();
    void Play(Response response);
    void CheckPlayTimesInitialize();
    void OnlyCheckPlayTimes(Response response);
    void CallReSpin(Response response) { _OnSpin.Invoke(std::move(response)); }
    int32_t GetFreeGamePlayTimes(const Response& response) const;
    void StopSpinBefore() { _isSpinBefore = true; }
    void StopAverageTime() { _isAverageStop = true; }
    void StopCoro();
#ifdef GLIX_TESTER_TOOLS
    // A tester's button: the main result becomes a free game of 10 games, and the series starts.
    void FreeSpin10();
#endif

  private:
    // Adds the games of `response` to the counters of the kind; the number added.
    int32_t AddGames(const Response& response);
    platform::Routine PlayRoutine(Response response);
    platform::Routine CountOnlyRoutine(Response response);
};

class FeatureGameFinish : public platform::Component {
  public:
    // ---- scene data ----
    bool HasBasicEffect = true;
    platform::Ref<platform::Transform> _effectRoot;
    std::string Title = "FeatureGame Win";
    float _duration = 1;
    bool HasTransitionEffect = false;
    float _MaxWaitSeconds = 30;  // the longest wait on the card's end
    Event<> _OnStart;
    Event<> _OnPlayEffect;
    Event<> _OnFinish;

    // ---- run-time state ----
    bool _TransitionEffectStop = false;
    platform::Coroutine _coroutine;

    void Play();
    void StopHasTransitionEffect() { _TransitionEffectStop = true; }
    void PlayBasicEffect();

  private:
    platform::Routine FinishRoutine();
};
