// The scheme players of one symbol across the window (steps shared in SchemeSteps.h). The entry's "sp"
// {"obj", "win"} names the expanding symbol (a server key, looked up in the rank table) and its pay.
//
//   SymbolExpandPlayer     on a SchemeType spin, an expand effect on every window symbol that shows the
//                          target rank (SetSymbolRank), named by the shown rank's _SymbolChangeData row.
//   SymbolPayResultPlayer  on a flagged spin, the hit effect of every flagged cell whose symbol shares a bit
//                          with "obj"; _OnWinPrize("win") and, once the last effect has ended, the win added
//                          to the record's CurrentScore; _OnStop.
//   SymbolWinPlayer        a win player for the same cells: their win effects and one win sound chosen by
//                          the multiple ("win" ÷ bet) and the rank.
//   SymbolHintPlayer       the hint effect of every window symbol of _attachRank, with no scheme test.
//
// An "sp" without "obj" or "win" (or with values of another kind) is refused by the checked read: the
// player passes, with an error logged. With no cell to show, SymbolPayResultPlayer still books the win and
// ends. A bet of 0 gives a multiple of 0.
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
#include "slot/present/win/WinPlayer.h"

class SlotModule_Symbol;

namespace SlotModule {

class SymbolExpandPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    struct SymbolChangeData {
        SlotModule_SymbolRank SymbolRank{};
        std::string EffectName;
    };

    // ---- scene data ----
    bool HasOtherEffect = false;
    std::vector<SymbolChangeData> _SymbolChangeData;
    platform::Ref<platform::Transform> _EffectRoot;
    Scheme SchemeType = Scheme::Symbol_Expand;
    SlotModule_SymbolRank _targetSymbolRank{};
    float _effectDelayTime = 0.032f;
    float delayTime = 0;
    SlotModule_SlotsResponseEvent _OnStart, _OnEffectStart, _OnEffectEnd, _OnStop, _OnPass;
    // ---- run-time state ----
    bool _OtherEffectStop = false;

    void Play(Response response);
    void SetSymbolRank(SlotModule_SymbolRank rank) { _targetSymbolRank = rank; }
    void OtherEffectStop() { _OtherEffectStop = true; }

  private:
    platform::Routine ExpandRoutine(Response response);
    SchemeEffectCounter counter_;
};

class SymbolPayResultPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    // ---- scene data ----
    Scheme _schemeType = Scheme::Symbol_Expand;
    platform::Ref<platform::Transform> _effectRoot;  // none: each effect is its symbol's child
    float _effectDelayTime = 0;
    DoubleEvent _OnWinPrize;
    SlotModule_SlotsResponseEvent _OnStop, _OnPass;
    platform::Coroutine _routine;

    void Play(Response response);

  private:
    platform::Routine PayRoutine(Response response, SchemeSteps::ExpandingSymbol symbol);
};

class SymbolWinPlayer : public WinPlayer {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    Scheme _schemeType = Scheme::Symbol_Expand;

    // Stands in for the win player's own Play.
    void Play(Response response);
    // The sound of a win of `multiple` times the bet on `rank` (the default clip when no rule gives one).
    AudioClipRef ChooseClip(double multiple, SlotModule_SymbolRank rank) const;

  private:
    platform::Routine WinRoutine(Response response, SchemeSteps::ExpandingSymbol symbol);
    void End(const Response& response);
    SchemeEffectCounter counter_;
    platform::Coroutine routine_;
};

class SymbolHintPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    SlotModule_SymbolRank _attachRank{};             // a rank mask
    platform::Ref<platform::Transform> _effectRoot;  // none: each effect is its symbol's child
    Event<> _OnEffectPlay;
    SlotModule_SlotsResponseEvent _OnPlay, _OnStop;
    platform::Coroutine _routine;

    void Play(Response response);

  private:
    platform::Routine HintRoutine(Response response);
    SchemeEffectCounter counter_;
};

}  // namespace SlotModule
