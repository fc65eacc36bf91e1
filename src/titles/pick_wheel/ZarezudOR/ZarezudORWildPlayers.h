// ZarezudOR's free-game steps that show what a spin already decided about wilds and added free spins;
// none changes the result or the score. Each starts with Play(response) and ends with _OnStop(response),
// or _OnPass(response) at once when it has nothing to show.
//
//   ZarezudOR_RandomSendWildPlayer   with a Wild_Rand cell: a sending effect plays again and again at a
//                                    randomly drawn root until _totalShowTime has passed (the last one
//                                    started plays to its end).
//   ZarezudOR_GiveWildPlayer         a hint on each flagged cell, one after the other, then a change effect
//                                    on all of them together; the change effects stay until ClearAllEffect
//                                    meets a scoring spin.
//   ZarezudOR_FreeGameAddTimesPlayer when the entry awards free spins: on each cell of "scatter_add_times"
//                                    (row-major) the effect of the spins it adds, in window order.
//
// Every wait on an effect or on the scene (OtherEffectStop) is bounded.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

class Effect;
class SlotModule_Symbol;

class ZarezudOR_RandomSendWildPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    std::string _effectName = "A_w2_roll_Effect";
    float _totalShowTime = 11;
    float _speed = 1;
    std::vector<platform::Ref<platform::Transform>> _effectRoots;
    Event<> _OnStart;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop, _OnPass;

    void Play(const Response& response);
    bool IsPlaying() const { return routine_.isRunning(); }

  private:
    platform::Routine SendRoutine(Response response);
    platform::Coroutine routine_;
};

class ZarezudOR_GiveWildPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    SlotModule::Scheme _schemeType = SlotModule::Scheme::Wild_Rand;
    bool _hasOtherEffect = false;
    std::string _hintEffectName;
    std::string _changeEffectName;
    platform::Ref<platform::Transform> _effectRoot;
    float _delayTime = 0;
    float _lastDelayTime = 0;
    platform::Ref<platform::Transform> _layout;  // its direct children: one rect per window cell
    Event<> _OnEffectSpawn;
    SlotModule::SlotModule_SlotsResponseEvent _OnStart, _OnStop, _OnPass;
    bool _otherEffectStop = false;
    bool _isInit = false;
    std::vector<platform::Ref<Effect>> _effects;
    std::vector<platform::Ref<SlotModule_Symbol>> _windowsSymbol;
    std::vector<platform::Ref<platform::Transform>> _rectLayouts;

    void Init();
    void Play(const Response& response);
    void OtherEffectStop() { _otherEffectStop = true; }
    // With a scoring cell in the current entry, every hint and change effect goes back to the pool.
    void ClearAllEffect(const Response& response);
    bool IsPlaying() const { return routine_.isRunning(); }

  private:
    platform::Routine WildRoutine(Response response);
    platform::Coroutine routine_;
};

struct TimesAndEffectName {
    int32_t AddTimes = 0;
    std::string EffectName;
};

class ZarezudOR_FreeGameAddTimesPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    platform::Ref<platform::Transform> _effectRoot;
    float _effectPlayWait = 0.5f;
    float _allEffectDelay = 1;
    std::vector<TimesAndEffectName> _timesAndEffectNames;
    SlotModule::SlotModule_SlotsResponseEvent _OnStart, _OnStop, _OnPass;

    void Play(const Response& response);
    // The spins each window cell adds, in window order (reel after reel): "scatter_add_times" of the
    // current feature entry, row-major, moved over. Empty (logged) when absent, not a list of whole
    // numbers, or shorter than the window.
    static std::vector<int32_t> AddedTimes(const SlotModule::SlotModule_SlotsResponse& response, int32_t rows,
                                           int32_t columns);

  private:
    platform::Routine AddRoutine(Response response);
    platform::Coroutine routine_;
};
