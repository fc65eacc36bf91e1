// The steps of a classic machine of the Casino kind, which show its wins in place of the line and win
// steps of the classic chain:
//   CasinoPayResultsPlayer (flag LinePayResults): a hit effect on every distinct symbol of the paying lines
//       and scatters and one win sound chosen by the server's win against the bet; a skip of the machine
//       shows every paying line at once with the total (which is then added to CurrentScore).
//   CasinoWinPlayer (flag Win): the win effect on every paying cell, then the first scatter result's frames
//       and each paying line's frames in turn, its drawing shown and its prize announced while they play;
//       it adds the prizes to CurrentScore at its end (a skip at its start ends it adding nothing).
//   ChangeRankToOthers: the window symbols of given ranks turn into other ranks while their hit effects
//       play (the response's window stays as it was); it neither tests nor clears a flag.
// Both Casino steps take the pay-line drawings (Linelegacy) under their own scene object when they start;
// drawing k is the line of LineIndex k.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "classic_slot/core/SlotsResponse.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Math.h"

namespace platform {
class AudioClip;
class Transform;
}  // namespace platform
class AnimationEffect;
class Effect;
class Linelegacy;
class Symbol;

struct AudioWithPrize {
    double WinPrizeTimes = 0;  // a multiple of the bet
    std::shared_ptr<platform::AudioClip> AudioClip;
};

struct AudioWithBet {
    double WinPrizeTimes = 0;
    std::shared_ptr<platform::AudioClip> AudioClip;
};

// The cells of the scatter results (their first Count cells) and then of the line results (the first Count
// cells of a left-starting line, else the last Count from the end), in that order, repeats kept.
std::vector<int32_t> CasinoCollectWinIdices(const std::vector<ScatterPayResult>& scatters,
                                            const std::vector<LinePayResult>& lines);
// Walks the thresholds in order while `ratio` reaches them: the last clip taken, else `start`.
template <class Entry>
std::shared_ptr<platform::AudioClip> CasinoClipByTimes(const std::vector<Entry>& table, double ratio,
                                                       std::shared_ptr<platform::AudioClip> start) {
    for (const auto& e : table) {
        if (!(ratio >= e.WinPrizeTimes)) break;
        start = e.AudioClip;
    }
    return start;
}

class CasinoPayResultsPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotsResponse>;

    platform::Ref<platform::Transform> _EffectRoot;
    std::shared_ptr<platform::AudioClip> _defaultAudioClip;
    std::vector<AudioWithPrize> _audios;  // ascending WinPrizeTimes
    AudioClipEvent _OnAudio;
    DoubleEvent _OnSkip;
    SlotsResponseEvent _OnStop, _OnPass;
    platform::Coroutine _Coroutine;
    std::vector<platform::Ref<Linelegacy>> _line;
    float _waitLimit = 30.0f;  // the longest wait for the effects (logged when reached)

    void Play(Response response);

  protected:
    void Start() override;

  private:
    platform::Routine PlayRoutine(Response response);
    void SetSymbolsList(const SlotsResponse& response, std::vector<Symbol*>& out) const;
    std::vector<platform::Ref<Effect>> _effects;
};

class CasinoWinPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotsResponse>;

    platform::Ref<platform::Transform> _effectRoot;
    platform::Vector2 _effectSize{};
    platform::Vector3 _effectPos{};
    float _effectDelayTime = 0;
    std::string _frame;  // the frame effect's template name; empty: the symbols' win effects
    std::vector<AudioWithBet> _audioWithBet;  // ascending
    AudioClipEvent _gettingPrizeAudio;
    DoubleEvent _gettingPrize, _settingSkipPrize, _OnSkip;
    SlotsResponseEvent _stopPreparing, _OnStop, _OnPass;
    std::vector<platform::Ref<Linelegacy>> _line;
    platform::Coroutine _Coroutine;
    float _waitLimit = 30.0f;  // the longest wait for frames or drawings (logged when reached)

    void Play(Response response);
    AnimationEffect* PlayEffect(bool isWinEffect, int32_t symbolCount, const std::vector<Symbol*>& symbols,
                                const std::vector<int32_t>& indices, int32_t i);
    void PlayAudio(double bet, double winPrize);

  protected:
    void Start() override;

  private:
    platform::Routine PlayRoutine(Response response);
    void HideLines();
    bool AllHidden() const;
    bool hideOnStop_ = false;
};

struct ChangeRankToOtherRank {
    SymbolRank BeforeRank = SymbolRank::Zero;
    SymbolRank AfterRank = SymbolRank::Zero;
    float StartChangeSecend = 0;  // not read by the step
};

class ChangeRankToOthers : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotsResponse>;

    std::shared_ptr<platform::AudioClip> _audioClip;
    platform::Ref<platform::Transform> _effectRoot;
    std::vector<ChangeRankToOtherRank> _changeRankToOtherRank;
    AudioClipEvent _playingChangeAudio;
    SlotsResponseEvent _OnStop, _OnPass;
    platform::Coroutine _Coroutine;
    float _waitLimit = 30.0f;

    void Play(Response response);

  private:
    const ChangeRankToOtherRank* Entry(SymbolRank rank) const;
    platform::Routine PlayRoutine(Response response);
};
