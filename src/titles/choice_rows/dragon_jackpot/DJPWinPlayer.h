// DJPWinPlayer: the Rideru Zezedov title's win player. It plays the win effect of every symbol of a win
// (every window symbol for an all-plate win), puts the effects in a fixed draw order by cell (top row
// left to right, then the middle row, then the bottom row), and picks the win sounds from its tables by
// the winning symbol, the win's multiple of the bet and the longest line. CheckAllword routes the chain
// one way for all-plate results and another for the rest.
//
//   lines' end → DJPWinPlayer.Play(response) → _OnStart … _OnStop(response)   (_OnPass: nothing won)
//   skip → StopAllEffect()
//
// The wait on the effects ends after _MaxWaitSeconds, so an effect that never stops costs a pause.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"
#include "slot/present/win/WinPlayer.h"

class Effect;
class SlotModule_Symbol;
namespace platform {
class AudioClip;
class Transform;
}  // namespace platform

class DJPWinPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    using Clip = std::shared_ptr<platform::AudioClip>;

    enum WinPlayType : int32_t { WinBet = 1, SymbolRank = 2, LineType = 4 };
    struct WinBetAudioClipPair {
        double BetGate = 0;
        Clip AudioClip;
    };
    struct WinCountAudioClipPair {
        int32_t WinCount = 0;
        Clip AudioClip;
    };

    // ---- scene data ----
    int32_t _WinPlayType = 0;
    std::vector<SlotModule::SymbolRankAudioClipPair> _SymbolAudios;
    int32_t _theSmallestPrizeCount = 2;
    std::vector<WinBetAudioClipPair> _WinBetAudios;  // walked in table order
    std::vector<WinCountAudioClipPair> _WinCountAudios;
    double _theSmallestWinBet = -1;
    platform::Ref<platform::Transform> _EffectRoot;  // none: each effect is placed on its symbol
    Clip _MixedKindAudioClip;
    Clip _DefaultAudioClip;  // also stands in where a table has no clip
    SlotModule::SlotModule_SymbolRank _ScatterSymbolRank = SlotModule::SlotModule_SymbolRank::ScatterA;
    bool _skipAnimation = true;
    std::array<platform::Ref<Effect>, 15> symbolsEffect;  // by cell of a 5 × 3 window, row-major
    // the cell grid the effects are ordered on: a symbol's local y in its reel by row, an effect's local
    // x under _EffectRoot by column
    std::array<float, 3> _CellRowY = {410.0f, 250.0f, 90.0f};
    std::array<float, 5> _CellColumnX = {-352.0f, -176.0f, 0.0f, 176.0f, 352.0f};
    float _MaxWaitSeconds = 10.0f;

    SlotModule::SlotModule_SlotsResponseEvent _OnStart, _OnStop, _OnPass;
    AudioClipEvent _OnAudio;
    DoubleEvent _OnWinPrize;

    SlotModule::SlotModule_SymbolRank ScatterSymbolRank() const { return _ScatterSymbolRank; }
    bool SkipAnimation() const { return _skipAnimation; }
    void SkipAnimation(bool v) { _skipAnimation = v; }

    // ---- operations ----
    void Play(Response response);
    // The symbol sound of the all-plate rule alone.
    void PlayAudio(Response response);
    // The symbol's win effect, spawned and registered for the draw order; not yet played.
    Effect* PlayEffect(SlotModule_Symbol* symbol);
    void StopAllEffect();

    // The clips the routines raise, in order (tables).
    std::vector<Clip> AllPlateSounds(const SlotModule::SlotModule_SlotsResponse& response) const;
    std::vector<Clip> LineSounds(const SlotModule::SlotModule_SlotsResponse& response) const;
    // The symbols a line routine shows: features' scatter cells first, then the lines' cells, each once.
    std::vector<int32_t> WinCells(const SlotModule::SlotModule_SlotsResponse& response) const;

  private:
    Clip ClipOfRank(SlotModule::SlotModule_SymbolRank rank) const;
    Clip AllPlateSymbolClip() const;
    void AppendBetAndCountSounds(const SlotModule::SlotModule_SlotsResponse& response, Clip clip,
                                 std::vector<Clip>& out) const;
    void ApplyDrawOrder();
    platform::Routine AllPlate(Response response);
    platform::Routine Lines(Response response);
};

// Sends all-plate results (kind 1 to 254) one way and the others another.
class CheckAllword : public platform::Component {
  public:
    SlotModule::SlotModule_SlotsResponseEvent _Allword, _Normal;
    void Play(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response);
};
