// The scheme players of symbols that turn into others (steps shared in SchemeSteps.h). The server rank of
// a cell is the rank of the current entry's symbol number there.
//
//   GiveSymbolChangePlayer  on every Symbol_Change cell a change effect chosen by a rule: the first of
//                           _SymbolChangeData with SymbolRank = the shown rank and TargetRank = the
//                           server rank, else the first with the shown rank, else none; an immediate rule
//                           (or _isForceChangeRank) writes its rank into the record's window. _OnEffectIndex
//                           per changed cell; _OnStop once the effects have ended.
//   SymbolRowPlayer         the same on Symbol_Row cells with one effect name; _OnRowIndex once per column
//                           that holds one, before the first cell; can write each cell's server rank.
//   SymbolPositionEffectPlayer  one effect at a window cell (the target of _OnEffectIndex).
//
// They redraw no cell: what later draws or reads the window from the record sees the new ranks.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/features/SchemeSteps.h"

class SlotModule_Symbol;

namespace SlotModule {

class GiveSymbolChangePlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    // One change rule.
    struct SymbolChangeData {
        SlotModule_SymbolRank SymbolRank{};  // shown now
        SlotModule_SymbolRank TargetRank{};  // becomes
        bool ImmediatelyChanage = false;     // write TargetRank into the record
        std::string EffectName;
    };

    // ---- scene data ----
    bool HasOtherEffect = false;
    std::vector<SymbolChangeData> _SymbolChangeData;
    bool _ignoreSymbolChangeData = false;
    std::string _ignorrEffectName;
    bool _isForceChangeRank = false;
    SlotModule_SymbolRank _forceChangeRank{};
    platform::Ref<platform::Transform> _EffectRoot;
    float _effectDelayTime = 0.032f;
    bool isChangeTiming = false;  // an effect is done at its animation end
    float delayTime = 0;          // after each cell, only when above 0
    bool isSymbolTransparent = false;
    std::vector<int32_t> symbolList;  // the changed cells of the last run
    IntEvent _OnEffectIndex;
    SlotModule_SlotsResponseEvent _OnStart, _OnEffectStart, _OnEffectEnd, _OnStop, _OnPass;
    // ---- run-time state ----
    bool _OtherEffectStop = false;

    SlotModule_SymbolRank forceChangeRank() const { return _forceChangeRank; }
    void forceChangeRank(SlotModule_SymbolRank v) { _forceChangeRank = v; }
    const std::vector<int32_t>& SymbolList() const { return symbolList; }
    void SymbolList(std::vector<int32_t> v) { symbolList = std::move(v); }

    void Play(Response response);
    void OtherEffectStop() { _OtherEffectStop = true; }
    void StopAllEffect();
    // The rule of a cell that shows `shown` and becomes `server`; an empty rule when none fits.
    SymbolChangeData FindRule(SlotModule_SymbolRank shown, SlotModule_SymbolRank server) const;

  private:
    platform::Routine ChangeRoutine(Response response, std::vector<SlotModule_SymbolRank> serverRanks);
    SchemeEffectCounter counter_;
};

class SymbolRowPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    // ---- scene data ----
    bool _hasOtherEffect = false;
    platform::Ref<platform::Transform> _effectRoot;
    float _effectDelayTime = 0;
    float _delayTime = 0;             // after the last cell, always taken
    float _effectSpawnDelayTime = 0;  // after each cell, only when above 0
    std::string _rowEffectName;
    bool _isChangeTiming = false;
    bool _isSymbolTransparent = false;
    bool _immediatelyChanage = false;  // write each cell's server rank into the record
    IntEvent _OnRowIndex;
    SlotModule_SlotsResponseEvent _OnStart, _OnEffectStart, _OnEffectEnd, _OnStop, _OnPass;
    // ---- run-time state ----
    bool _OtherEffectStop = false;

    void Play(Response response);
    void OtherEffectStop() { _OtherEffectStop = true; }

  private:
    platform::Routine RowRoutine(Response response);
    SchemeEffectCounter counter_;
};

class SymbolPositionEffectPlayer : public platform::Component {
  public:
    std::string _effectName;
    platform::Ref<platform::Transform> _effectRoot;  // none: the effect is its symbol's child

    void Play(int32_t position);
};

}  // namespace SlotModule
