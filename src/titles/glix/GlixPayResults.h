// The pay steps of the sister platform's (Glix) titles.
//
//   GlixPayResultPlayer         the line step: the line wins grouped by symbol rank, one group after
//                               another (wilds shown as the group's symbol while it plays, changed back
//                               after the last group), or all together when the machine skips
//   GlixPayResultSpecialPlayer  a rank's pair of side effects and its sound
//   SlotModule::GlixCheckAllWordOrMix       an all-word spin's line wins folded into its prize
//   SlotModule::GlixKindOfKindChangeResponse the symbol an all-word or all-mix win presents, and its sound
//   SlotModule::GlixScoreAudioPlayer        the all-word sound or the big-win event of the reached multiple
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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
class AudioSource;
class SceneObject;
class Transform;
}  // namespace platform
class Effect;
namespace SlotModule {
class KindOfKindPayResultPlayer;
}

class GlixPayResultPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    // the longest a group, a wild change or the all-lines show waits for the scene before it moves on (logged)
    static constexpr float kGlixWaitLimit = 8.0f;

    struct GenerateLines {
        SlotModule::SlotModule_SymbolRank Rank{};
        std::vector<int32_t> LineIndexes;
        std::vector<int32_t> Positions;
        std::vector<SlotModule::SlotModule_SymbolRank> LineSymbolRanks;
        double Prize = 0;
    };

    // ---- scene data ----
    platform::Ref<platform::Transform> _effectRoot;
    std::string _changeEffect;
    float _speed = 1.0f;
    float _effectDelayTime = 0.0f;
    // a group has been shown long enough after this many seconds (the scene's own NextResult); 0: never
    float _groupShowTime = 1.0f;
    std::vector<platform::Ref<platform::SceneObject>> _lineRenderers;

    Event<> _OnInitial;
    DoubleEvent _OnLineWinPrize;
    SlotModule::SlotModule_SymbolRankEvent _PlayingRank;
    Event<> _wildChagning, _wildReturn;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop, _OnPass;
    DoubleEvent _OnSkip;
    Event<> _OnEndDespawnPointEvent;
    bool NextResult = false;

    bool SkipAnimation() const { return _skipAnimation; }
    void SkipAnimation(bool v) { _skipAnimation = v; }
    void chipPoolFrame(platform::SceneObject* frame) { _chipPoolFrame = frame; }
    const std::vector<GenerateLines>& generateLines() const { return _generateLines; }
    const std::vector<int32_t>& wildPosition() const { return _wildPosition; }

    void Play(Response response);
    // The skip: every playing effect of the chip-pool frame ends, and those under the effect root at once
    // (without an effect root, the player's own).
    void StopAllEffect();

    // the groups of a response's line wins, in the order of each rank's first line
    static std::vector<GenerateLines> Group(const std::vector<SlotModule::SlotModule_LinePayResult>& lines);

  protected:
    void Awake() override;

  private:
    platform::Routine PlayRoutine(Response response);
    platform::Routine WildChange(const GenerateLines& group);
    platform::Routine ChangeBack();
    platform::Routine AllLinesShow();
    void ShowLines(const std::vector<int32_t>& lines, bool on);
    Effect* SpawnOn(int32_t cell, bool skipEffect);

    bool _skipAnimation = true;
    platform::Ref<platform::SceneObject> _chipPoolFrame;
    std::vector<GenerateLines> _generateLines;
    std::vector<int32_t> _wildPosition;
    std::vector<platform::Ref<Effect>> _running;
    bool _busy = false;
};

class GlixPayResultSpecialPlayer : public platform::Component {
  public:
    struct RankAndEffect {
        SlotModule::SlotModule_SymbolRank Rank{};
        std::string Effect;  // the effect template's name
    };
    struct RankByAudio {
        SlotModule::SlotModule_SymbolRank Rank{};
        std::shared_ptr<platform::AudioClip> Sound;
    };
    static constexpr float kGlixSpecialWaitLimit = 8.0f;

    std::vector<RankAndEffect> _leftEffects, _rightEffects;
    platform::Ref<platform::AudioSource> _audioSource;
    std::vector<RankByAudio> _shootSounds;
    platform::Ref<platform::Transform> _leftRoot, _rightRoot;
    Event<> _OnPlay, _OnStop;

    void Play(SlotModule::SlotModule_SymbolRank rank);
    void PlayByArrayIndex(int32_t index);
    // The sound stops and every effect under both sides' roots ends.
    void DespawnEffect();
    void TestWildAll() { Play(SlotModule::SlotModule_SymbolRank::WildAll); }

  private:
    platform::Routine PlayRoutine(SlotModule::SlotModule_SymbolRank rank);
};

namespace SlotModule {

class GlixCheckAllWordOrMix : public platform::Component {
  public:
    SlotModule_SlotsResponseEvent _OnStop;
    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);
    // the fold itself: true when the spin is an all-word spin (its lines are folded)
    static bool Fold(SlotModule_SlotsResponse& response);
};

class GlixKindOfKindChangeResponse : public platform::Component {
  public:
    platform::Ref<KindOfKindPayResultPlayer> _kindOFKindPayResultPlayer;
    SlotModule_SymbolRank _wildRank = SlotModule_SymbolRank::WildAll;
    std::shared_ptr<platform::AudioClip> _AllWord, _AllMix;
    SlotModule_SymbolRankEvent _OnRank;
    SlotModule_SlotsResponseEvent _OnStop;
    SlotModule_SymbolRank _Rank{};
    // the window's ranks (reel after reel) when no machine is there to ask (tests)
    std::function<std::vector<SlotModule_SymbolRank>()> _windowRanks;

    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);
    // each rank once, in order of first appearance, without `drop` when set
    static std::vector<SlotModule_SymbolRank> Ranks(const std::vector<SlotModule_SymbolRank>& window,
                                                    const SlotModule_SymbolRank* drop);

  protected:
    void Awake() override;

  private:
    std::vector<SlotModule_SymbolRank> WindowRanks() const;
};

struct Glix_BigWinEvent {
    std::string Name;
    int32_t Times = 0;
    std::shared_ptr<DoubleEvent> Event = std::make_shared<DoubleEvent>();
};

class GlixScoreAudioPlayer : public platform::Component {
  public:
    std::shared_ptr<platform::AudioClip> _allWord;
    platform::Ref<platform::AudioSource> _allWordSource;
    std::vector<Glix_BigWinEvent> _BigWin;

    void Play(double score, bool autoskip);
    // the entry of the highest multiple reached; -1 when none
    static int32_t BigWinIndex(const std::vector<Glix_BigWinEvent>& table, double score, double bet);
};

bool GlixIsAllWord(int32_t kindId);
bool GlixIsAllMix(int32_t kindId);

}  // namespace SlotModule
