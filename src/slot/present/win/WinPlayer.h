// WinPlayer: shows which window cells won on a spin. For every winning cell it takes the symbol's win
// effect from the effect pool and plays it on the cell, it raises the spin's win sounds, and it can hand
// whole-column big symbols and cells of chosen ranks to its companions (BigSymbolWinPlayer,
// ArrangementWinPlayer), which play those cells themselves.
//
// A link of the slot scene's player chain, after the pay-result players (which put the spin's prizes
// into the record's CurrentScore); _OnStop goes on to the next player, as a rule the score player. It
// reads the record and never writes it. Two modes:
//   together (_IsWinPlayAlone false): every winning cell plays at once, the showing repeating
//       _PlayEffectTimes times (cycles), with the sounds chosen once per showing;
//   one by one (_IsWinPlayAlone true): each feature result, then each line result, plays as a cycle.
// Window positions are reel × window rows + row.
//
// An effect the pool cannot give (a rank without identity, a name it does not hold) and a position
// outside the window are skipped and not counted, so every cycle ends.
#pragma once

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

namespace platform {
class AudioClip;
}
class Effect;
class SlotModule_EffectScaleManager;
class SlotModule_Symbol;

namespace SlotModule {

class BigSymbolWinPlayer;
class ArrangementWinPlayer;

using AudioClipRef = std::shared_ptr<platform::AudioClip>;

// A kind id's sound (editor table row).
struct IntAudioClipPair {
    int32_t KindID = 0;
    AudioClipRef AudioClip;
};

struct SymbolRankAudioClipPair {
    SlotModule_SymbolRank SymbolRank{};
    AudioClipRef AudioClip;
};

class WinPlayer : public platform::Component {
  public:
    // ---- nested types ----
    enum class WinPlayType : int32_t { None = 0, WinBet = 1, SortDescend = 2, LineType = 4, RankLineType = 8 };
    enum class DescendType : int32_t { None = 0, Rank = 1, Prize = 2 };
    struct SortDescends {
        DescendType _DescendType = DescendType::None;
        std::vector<SymbolRankAudioClipPair> _SymbolAudios;
        int32_t _theSmallestPrizeCount = 0;
        bool _addScatterOrderByDescend = false;
    };
    struct WinBetAudioClipPair {
        double BetGate = 0;  // a win multiple
        AudioClipRef AudioClip;
    };
    struct WinCountAudioClipPair {
        int32_t WinCount = 0;
        AudioClipRef AudioClip;
    };
    struct RankAndLineType {
        SlotModule_SymbolRank Rank{};  // a rank mask
        std::vector<WinCountAudioClipPair> WinCountAudios;
    };
    struct SpecialEffectAndTimes {
        SlotModule_SymbolRank SymbolRank{};
        std::vector<int32_t> PlayIndex;  // cycle numbers, from 0
    };
    struct WinRankandPos {
        int32_t pos = 0;
        SlotModule_SymbolRank rank{};
        bool operator==(const WinRankandPos&) const = default;
    };
    struct WildLineRankData {
        int32_t RankCount = 0;
        SlotModule_SymbolRank _RankType{};
    };
    struct WildLineData {
        std::vector<WildLineRankData> _RankData;
    };
    struct BigSymbolStruct {
        platform::Ref<BigSymbolWinPlayer> _BigSymbolWinPlayer;
    };
    struct ArrangementStruct {
        platform::Ref<ArrangementWinPlayer> _ArrangementWinPlayer;
    };

    // ---- settings ----
    WinPlayType _WinPlayType = WinPlayType::None;  // which sound rules run (flags)
    std::vector<SpecialEffectAndTimes> _specialEffectAndTimes;
    bool _isFeatureRankAudioNone = false;
    bool _partPlay = false;  // at most one win sound
    bool _OrderBySymbolPos = false;
    bool _showAllPlate = false;  // one-shot: the next cycle plays every window cell
    bool _isSymbolImageEnable = false;
    bool _IsWinPlayAlone = false;
    float _BeforeStartWaitForSec = 0;
    int32_t _PlayEffectTimes = 1;
    SortDescends _SortDescends;
    std::vector<WinBetAudioClipPair> _WinBetAudios;  // gates in ascending order
    std::vector<WinCountAudioClipPair> _WinCountAudios;
    std::vector<RankAndLineType> _rankAndLineTypes;
    bool _IsBlackSymobl = true;
    bool _HasWildPlayOtherClip = false;
    SymbolRankAudioClipPair _HasWildClipData;
    double _theSmallestWinBet = -1;
    platform::Ref<platform::Transform> _EffectRoot;  // none: each effect is a child of its symbol
    float _effectDelayTime = 0.016f;
    float _Speed = 1;
    bool _ChangeScaleWithSymbol = false;  // each effect takes its reel's scale from _EffectScaleManager
    bool _lineTypeAudioPlayOnce = false;
    platform::Ref<SlotModule_EffectScaleManager> _EffectScaleManager;  // the scale of each reel's effects
    AudioClipRef _DefaultClip;
    bool _HasWildPlayOtherEffect = false;
    WildLineData _WildLineData;
    SlotModule_SymbolRank _ScatterSymbolRank = SlotModule_SymbolRank::ScatterA;
    bool _regardlessFeaturePlay = false;
    bool _disregardRank = false;
    bool hasBigSymbolState = false;
    BigSymbolStruct _BigSymbolStruct;
    bool hasArrangementSymbolState = false;
    ArrangementStruct _ArrangementStruct;

    // ---- events ----
    SlotModule_SlotsResponseEvent _OnStart;
    SlotModule_SlotsResponseEvent _OnAloneStart;
    IntEvent _OnAloneWinEffectStart;  // result index
    AudioClipEvent _OnAudio;
    IntEvent _OnPlayEffectIndex;  // window position
    IntEvent _OnEffectIndex;      // window position
    SlotModule_SlotsResponseEvent _OnStop;
    IntEvent _OnAloneWinEffectStop;  // result index
    SlotModule_SlotsResponseEvent _OnPass;
    Event<> _OnSiblingIndex;

    // ---- properties ----
    bool IsBlackSymbol() const { return _IsBlackSymobl; }
    void IsBlackSymbol(bool v) { _IsBlackSymobl = v; }
    float Speed() const { return _Speed; }
    void Speed(float v) { _Speed = v; }
    SlotModule_SymbolRank ScatterSymbolRank() const { return _ScatterSymbolRank; }
    bool SkipAnimation() const { return _skipAnimation; }
    void SkipAnimation(bool v) { _skipAnimation = v; }

    // ---- operations ----
    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);
    // Ends the effects now playing and any further cycle.
    void StopAllEffect();
    // The same through the effects' exit animations.
    void StopAllEffectByTrigger();
    void ShowAllPlate() { _showAllPlate = true; }

  protected:
    // The symbol's own win effect, taken from the pool and not yet played (scaled for its reel with
    // _ChangeScaleWithSymbol); null when the pool has none.
    Effect* PlayEffect(SlotModule_Symbol* symbol, int32_t symbolPos);
    // The win effect of a rank's identity (or its other effect on a single-item line).
    Effect* PlayEffect(SlotModule_Symbol* symbol, SlotModule_SymbolRank rank, int32_t symbolPos, bool _HasWildLine);

  private:
    // What one showing works with, kept apart from the routine so that the effects' listeners can reach
    // it after the routine is gone.
    struct Showing;

    int32_t CheckPrizeMaxCount(const std::vector<SlotModule_LinePayResult>& linePayResults,
                               const std::vector<SlotModule_FeatureGameResult>& FeatureGameResult) const;
    bool HasScatterBit(SlotModule_SymbolRank rank) const;
    // Step 2 of both routines; false when the showing ends at once.
    bool Prepare(const std::shared_ptr<SlotModule_SlotsResponse>& response, Showing& s);
    void ChooseSounds(const SlotModule_SlotsResponse& response, Showing& s) const;
    AudioClipRef ClipOfRank(SlotModule_SymbolRank rank) const;
    // Launches the effect of one cell; false when none could be taken.
    bool LaunchEffect(SlotModule_Symbol* symbol, int32_t pos, SlotModule_SymbolRank rank, bool allPlate,
                      const std::shared_ptr<Showing>& s);
    void SetTransparent(const std::vector<int32_t>& positions, bool enable) const;
    Effect* ScaledForReel(Effect* effect, int32_t symbolPos) const;
    platform::Routine _PlayScatterLine(std::shared_ptr<SlotModule_SlotsResponse> response);
    platform::Routine _PlayScatterLineAlone(std::shared_ptr<SlotModule_SlotsResponse> response);
    platform::Routine WaitForCompanions();
    void Finish(const std::shared_ptr<SlotModule_SlotsResponse>& response);
    void StopAll(bool byTrigger);

    platform::Coroutine routine_;
    bool _skipAnimation = true;
};

inline WinPlayer::WinPlayType operator|(WinPlayer::WinPlayType a, WinPlayer::WinPlayType b) {
    return static_cast<WinPlayer::WinPlayType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
inline WinPlayer::DescendType operator|(WinPlayer::DescendType a, WinPlayer::DescendType b) {
    return static_cast<WinPlayer::DescendType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

}  // namespace SlotModule
