// The pay presentation of the choose-your-free-game titles (DEDIDAZU, and VazoZezoZezovi on the same
// classes):
//
//   DEDIDAZULinePayResultsPlayer  lights the winning lines' symbols one line after another, reports each
//                                 line's prize and, on a skip, the rest at once with every winning symbol
//   DEDIDAZUWinPlayer             lights every winning symbol at once (all-plate, scatter and line wins)
//                                 and chooses the win sounds
//   DEDIDAZUHighScoreEffectPlayer the big-win panel with its count-up and closing sounds
//
//   pay table → line player.Play(r) → _OnStop / _OnPass → win player.Play(r) → _OnStop / _OnPass → check
//   skip → StopAllEffect() of both
//
// Every wait on effects is bounded (_MaxWaitSeconds): an effect that never stops costs a pause, and an
// all-lines display that starts no new effect (every winning symbol already lit) ends at once.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"
#include "titles/choice_rows/ChoiceRowsHighScore.h"

class Effect;
class Line;
class SlotModule_Symbol;
namespace platform {
class AudioClip;
class SceneObject;
class Transform;
}  // namespace platform

namespace SlotModule {

class DEDIDAZULinePayResultsPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    // ---- scene data ----
    SlotModule_SymbolRank _ScatterSymbolRank = SlotModule_SymbolRank::ScatterA;
    platform::Ref<platform::Transform> _EffectRoot;
    float _Speed = 1;
    float _effectDelayTime = 0;
    platform::Ref<platform::SceneObject> _chipPoolFrame;
    platform::Vector2 _effectSize{0, 0};
    float _MaxWaitSeconds = 10.0f;
    DoubleEvent _OnLineWinPrize;
    SlotModule_SlotsResponseEvent _OnStop, _OnPass;
    Event<> _OnSiblingIndex;
    bool _skipAnimation = true;
    std::vector<platform::Ref<Line>> _Lines;
    std::vector<platform::Ref<SlotModule_Symbol>> _symbolsList;

    SlotModule_SymbolRank ScatterSymbolRank() const { return _ScatterSymbolRank; }
    bool SkipAnimation() const { return _skipAnimation; }
    void SkipAnimation(bool v) { _skipAnimation = v; }

    // ---- operations ----
    void Play(Response response);
    void StopAllEffect();
    // The symbol's hit effect, placed and sized; not yet played.
    Effect* PlayEffect(SlotModule_Symbol* symbol);
    void SetOffLines() {}

  protected:
    void Awake() override;

  private:
    platform::Routine Show(Response response);
    platform::Routine LineDisplay(Response response);
    void ScatterDisplay(const SlotModule_SlotsResponse& response);
    platform::Routine AllLinesDisplay(Response response);
    platform::Routine WaitLinesOff();
    bool Lit(SlotModule_Symbol* symbol) const;
};

class DEDIDAZUWinPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    using Clip = std::shared_ptr<platform::AudioClip>;

    enum WinPlayType : int32_t { WinBet = 1, SortDescend = 2, LineType = 4 };
    enum DescendType : int32_t { Rank = 1, Prize = 2 };
    struct DEDIDAZUSymbolRankAudioClipPair {
        SlotModule_SymbolRank SymbolRank{};
        Clip AudioClip;
    };
    struct SortDescends {
        int32_t _DescendType = Rank;
        std::vector<DEDIDAZUSymbolRankAudioClipPair> _SymbolAudios;
        int32_t _theSmallestPrizeCount = 0;
        bool _addScatterOrderByDescend = false;
    };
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
    SortDescends _SortDescends;
    std::vector<WinBetAudioClipPair> _WinBetAudios;  // gates ascending
    std::vector<WinCountAudioClipPair> _WinCountAudios;
    double _theSmallestWinBet = -1;
    platform::Ref<platform::Transform> _EffectRoot;
    Clip _MixedKindAudioClip;
    Clip _DefaultAudioClip;
    SlotModule_SymbolRank _ScatterSymbolRank = SlotModule_SymbolRank::ScatterA;
    float _MaxWaitSeconds = 10.0f;
    SlotModule_SlotsResponseEvent _OnStart, _OnStop, _OnPass;
    AudioClipEvent _OnAudio;
    Event<> _OnSiblingIndex;
    bool _skipAnimation = true;

    SlotModule_SymbolRank ScatterSymbolRank() const { return _ScatterSymbolRank; }
    bool SkipAnimation() const { return _skipAnimation; }
    void SkipAnimation(bool v) { _skipAnimation = v; }

    // ---- operations ----
    void Play(Response response);
    void StopAllEffect();
    Effect* PlayEffect(SlotModule_Symbol* symbol);

    // The clips raised, in order (tables).
    std::vector<Clip> AllPlateSounds(const SlotModule_SlotsResponse& response) const;
    std::vector<Clip> ScatterLineSounds(const SlotModule_SlotsResponse& response) const;
    // The cells the scatter-and-line routine lights: scatter cells of paying features, then every line cell.
    std::vector<int32_t> WinCells(const SlotModule_SlotsResponse& response) const;

  private:
    bool SharesScatter(SlotModule_SymbolRank rank) const;
    Clip PairOf(SlotModule_SymbolRank rank) const;
    platform::Routine AllPlate(Response response);
    platform::Routine ScatterLine(Response response);
};

class DEDIDAZUHighScoreEffectPlayer : public ChoiceRowsHighScore {
  protected:
    void OnPanelStart() override;
    void OnPanelEffectStop() override;
};

}  // namespace SlotModule
