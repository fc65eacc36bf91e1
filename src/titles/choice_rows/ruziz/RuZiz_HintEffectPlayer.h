// RuZiz_HintSpecialEffectPlayer: hint effects on the RuZiz reels as they stop. Each window symbol of a
// stopped reel whose rank is exactly one of the identify entries' ranks gets that entry's hint effect
// (its "WinCount" the symbol's row + 2); the effect moves under the entry's root once it plays, reports
// its rank and column through _OnStartLightEfftect when its animation ends (the light rows), and counts
// down HintRankNum when it stops. CheckHintEffectNum counts the hint cells of the result in play;
// CheckHintEffectStop waits (at most kRuZizHintWaitLimit seconds) until they have all stopped.
//
// On a machine of one reel per window cell the reels are numbered row by row (column = index mod
// columns, row = index div columns); on one of a reel per column, the reel is the column and each
// window symbol's place in it its row.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
class SceneObject;
}
class Effect;
class SlotModule_Symbol;

struct RuZiz_HintSpecialEffectIdentify {
    SlotModule::SlotModule_SymbolRank _Rank{};
    std::string _HintEffectName;
    int32_t _CurrentHintCount = 0;
    platform::Ref<platform::SceneObject> _EffectRoot;

    SlotModule::SlotModule_SymbolRank Rank() const { return _Rank; }
    const std::string& HintEffectName() const { return _HintEffectName; }
    int32_t CurrentHintNum() const { return _CurrentHintCount; }
    void CurrentHintNum(int32_t n) { _CurrentHintCount = n; }
    platform::SceneObject* EffectRoot() const { return _EffectRoot.get(); }
};

class RuZiz_HintSpecialEffectPlayer : public platform::Component {
  public:
    static constexpr float kRuZizHintWaitLimit = 10.0f;  // seconds

    struct EffectData {
        int32_t ColumnIndex = 0;
        int32_t RowIndex = 0;
        int32_t AnimationWinCount = 0;
        platform::Ref<SlotModule_Symbol> Symbol;
        platform::Ref<platform::SceneObject> EffectRoot;
    };
    class RuZizRankIntEvent : public Event<SlotModule::SlotModule_SymbolRank, int32_t> {};

    // ---- scene data ----
    std::vector<RuZiz_HintSpecialEffectIdentify> _HintSpecialEffectIdentify;
    IntEvent _OnStart, _OnPass;
    RuZizRankIntEvent _OnStartLightEfftect;
    Event<> _CheckHintEffectStopAfter, _OnShooting;

    // ---- run-time state ----
    std::set<int32_t> ReelOrderIndexHashset;
    std::map<Effect*, EffectData> EffectDictionary;
    int32_t HintRankNum = 0;

    const std::vector<RuZiz_HintSpecialEffectIdentify>& HintSpecialEffectIdentify() const {
        return _HintSpecialEffectIdentify;
    }

    void Play(int32_t reelOrderIndex);
    void CheckHintEffectNum();
    void CheckHintEffectStop();
    void ClearData();

  private:
    platform::Routine StopRoutine();
    void Hint(RuZiz_HintSpecialEffectIdentify& entry, SlotModule_Symbol& symbol, int32_t column, int32_t row);
};
