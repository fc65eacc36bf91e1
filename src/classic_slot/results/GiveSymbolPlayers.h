// The give-symbol feature: a second look at a classic spin, steered by the result's second flag set. Effects
// play on the reels where the given symbol (GiveSymbolData.GiveSymbol) stands, the window is re-skinned to
// the ranks the result supplies (GiveSymbolData.Indices, one per window cell, reel by reel), and the new
// window is evaluated and shown again:
//   GiveSymbolPlayer (second Spin): the arrival effects and the re-skin; without the data the pass's flags
//       are cleared and it passes.
//   GiveSymbolPayTable (second PayTable): an all-of-a-kind win of the new window, else its pay lines
//       counted for the given symbol (cells need not be adjacent; the plain wild does not count).
//   GiveSymbolPayResult (second LinePayResults): the line wins' hit effects; it adds them to CurrentScore.
//   GiveSymbolWinPlayer (second Win): the win effects and the win sound.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "classic_slot/core/SlotsMachineParameter.h"
#include "classic_slot/core/SlotsResponse.h"
#include "classic_slot/results/WinSounds.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Transform;
}
class Linelegacy;
class Symbol;

// One row of the arrival effects: the effect by the cell's row (top, bottom, middle).
struct GiveSymbol {
    SymbolRank Rank{};
    std::string EffectUp, EffectDown, EffectMiddle;
};

class GiveSymbolParameter {
  public:
    std::vector<::GiveSymbol> _GiveSymbol;

    const std::vector<::GiveSymbol>& GiveSymbol() const { return _GiveSymbol; }
    // The first row of that rank; an empty row when none has it.
    ::GiveSymbol GetGiveSymbol(SymbolRank rank) const;
};

class GiveSymbolPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotsResponse>;

    std::shared_ptr<const GiveSymbolParameter> _GiveSymbolPara;
    SlotsResponseEvent _OnPlay, _OnStop, _OnPass;
    Event<> _OnGiveSymboAudio;
    platform::Ref<platform::Transform> _EffectRoot;
    std::vector<platform::Ref<platform::Transform>> _Rect;  // one per reel
    platform::Coroutine _Coroutine;
    std::vector<SymbolRank> ranks;
    float _ChgSymbolDuration = 1.2f;
    float _IdleDuration = 0.5f;
    bool _IsReelRollStop = false;
    float _waitLimit = 30.0f;  // the longest wait for the arrival effects (logged when reached)

    void Play(Response response);
    void StopReelRoll() { _IsReelRollStop = true; }

  private:
    platform::Routine GiveRoutine(Response response);
    int32_t _turn = 0;  // the give-symbol turns started
};

class GiveSymbolPayTable : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotsResponse>;

    std::shared_ptr<const PayTableParameter> _Parameter;
    SlotsResponseEvent _OnResponse, _OnPass;

    void GenerateWindowPrizes(Response response);
    static AllOfAKindPayResult CheckAllOfAKindPrize(const std::vector<SymbolRank>& windowRanks,
                                                    const std::vector<AllOfAKindPrize>& allOfAKindPrizes, double bet);
    static std::vector<LinePayResult> CheckLinePrizes(const std::vector<SymbolRank>& windowRanks,
                                                      const std::vector<PayPrize>& payPrizes,
                                                      const std::vector<PayLine>& payLines, double bet, SymbolRank rank);
    static std::vector<PayPrize> CheckLinePrize(const std::vector<SymbolRank>& windowRanks,
                                                const std::vector<PayPrize>& payPrizes, const PayLine& payLine,
                                                std::vector<SymbolRank>& lineSymbolRanks, SymbolRank rank);
};

class GiveSymbolPayResult : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotsResponse>;

    platform::Ref<platform::Transform> _EffectRoot, _LineRoot;
    float _effectDelayTime = 0;
    platform::Vector2 _effectSize{};
    DoubleEvent _OnLineWinPrize, _OnClearScoreValue;
    std::vector<platform::Ref<Linelegacy>> _Lines;
    SlotsResponseEvent _OnPass, _OnStop;
    DoubleEvent _OnSkip;
    platform::Coroutine _Coroutine;
    std::vector<platform::Ref<Symbol>> _symbolsList;
    bool _skipAnimation = true;
    float _waitLimit = 30.0f;

    bool SkipAnimation() const { return _skipAnimation; }
    void Play(Response response);

  protected:
    void Start() override;

  private:
    platform::Routine ShowRoutine(Response response);
};

class GiveSymbolWinPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotsResponse>;

    WinPlayType _WinPlayType = WinPlayType::SymbolRank;
    std::vector<SymbolRankAudioClipPair> _SymbolAudios;
    int32_t _theSmallestPrizeCount = 3;
    std::vector<WinBetAudioClipPair> _WinBetAudios;
    double _theSmallestWinBet = -1;
    platform::Ref<platform::Transform> _EffectRoot;
    WinSoundClip _DefaultAudioClip;
    SlotsResponseEvent _OnPlay, _OnStop, _OnPass;
    AudioClipEvent _OnAudio;
    platform::Coroutine _Coroutine;
    std::vector<platform::Ref<Symbol>> _threeWinSymbols, _fourWinSymbols, _fiveWinSymbols;
    bool _skipAnimation = true;
    float _waitLimit = 30.0f;

    void Play(Response response);

  private:
    platform::Routine AllOfAKindRoutine(Response response);
    platform::Routine LineRoutine(Response response);
    void End(const Response& response);
};
