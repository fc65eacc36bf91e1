// The components of a wheel bonus game's rounds: a ring of cells round a small window; each round a light runs
// round the ring to a cell of the round's outer symbol while the window shows the round's inner symbols.
//
//   WheelPayTableProducer   GenerateRawData(raw round) → Play(record): the round into the record,
//                           _OnSlotsResponse (the window's spin), _OnBonusResponse(record)
//   SlotModule_WheelRunPlayer  Go(record): the light's run (start, loop and last phases) to a cell of
//                           the outer symbol, then _WheelStop(record); CreateNewAndRun for the extra lights
//                           of a wild outer symbol
//   WheelPayResultPlayer    Play(record): the outer, wild, exit and inner wins into the record's
//                           CurrentScore, with their effects, then _OnStop(record)
//   WheelInnerSameCheck     Play(): the link effect that joins the inner cells of the game's round
//                           (their own symbol when all are of one kind, else the plain link); EffectEnd()
//   WheelScorePlayer        Play(record): the round's closing pause, then _OnStop(record)
//   WheelInnerReelPlayer    Play(spin): spins the window's own reels (a StartRoll spin) and stops them
//                           on what the round set on them, then _OnStop(spin)
//
// Wins are money and kept in 64 bits. Every wait ends: a round whose data never comes, is no object or
// lacks its keys, a symbol without an identity on the ring, a light target that no whole number of turns
// reaches, an extra light that never reports back, an inner jackpot show never released: each raises
// the player's _OnFail(record) (or goes on with the win so far), so that the game ends with its total.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/core/Transform.h"
#include "platform/data/Json.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_TitleParameters.h"
#include "slot/flow/SlotModule_BonusResponse.h"

class Effect;
class SlotModule_Reel;
namespace platform {
class AudioClip;
}
class AudioClipEvent;

namespace SlotModule {

using WheelRecord = std::shared_ptr<SlotModule_BonusResponse>;

class WheelDataEvent : public Event<WheelResult> {};
class SymbolRankEvent : public Event<SlotModule_SymbolRank> {};
class AudioClipPtrEvent : public Event<std::shared_ptr<platform::AudioClip>> {};

// Sets a reel for a StartRoll spin that lands on `final`: strip 0 in mode 0 over its whole length from a
// random start on the first main-game strip, the final window that one pair, a top symbol drawn from the
// machine's symbol identities.
void SetStartRollReel(SlotModule_Reel& reel, SlotModule_SymbolAndAttachementRank final);
// The same for the scene machine's reel `reel`; no machine or no such reel: nothing.
void SetStartRollReel(size_t reel, SlotModule_SymbolAndAttachementRank final);

// The key of a symbol-rank table for an engine number: the first row whose key is its decimal text.
SlotModule_SymbolRank WheelMapRank(const SlotModule_SymbolRankParameter* table, int32_t key);
// One round's result from the round data (its "bg_script", or the sub-entry `dataObjectName` of it).
// nullopt, with the reason, when "bg_script" is no object or the round lacks "outer_obj" or "win".
std::optional<WheelResult> ReadWheelResult(const platform::Json& data, const std::string& dataObjectName,
                                           const SlotModule_SymbolRankParameter* inner,
                                           const SlotModule_SymbolRankParameter* outer, std::string& error);

class WheelPayTableProducer : public platform::Component {
  public:
    // ---- scene data ----
    std::shared_ptr<const SlotModule_SymbolRankParameter> _innerSymbolRankParameter, _outerSymbolRankParameter;
    std::shared_ptr<const SlotModule_SymbolRankParameter> _specialInnerRankParameter;
    std::string _dataObjectName;
    bool _skipInner = false;
    // the inner window's own reels, in window order; empty: the reels of the scene's machine
    std::vector<platform::Ref<SlotModule_Reel>> _innerReels;
    float _MaxWaitSeconds = 30;  // the longest wait for a round's data
    SlotModule_BonusResponseEvent _OnBonusResponse, _OnFail;
    SlotModule_SlotsResponseEvent _OnSlotsResponse;
    // ---- run time ----
    WheelResult _resultData;
    bool _getRawData = false;

    void GenerateRawData(const std::string& data);
    // The round's request failed: a waiting Play ends with _OnFail.
    void RawDataFailed() { failed_ = true; }
    void Play(WheelRecord record);
#ifdef GLIX_TESTER_TOOLS
    void PlayTestData();
#endif

  private:
    platform::Routine HandOver(WheelRecord record);
    bool failed_ = false;
    platform::Coroutine running_;
};

struct UsedRankAndIndex {
    SlotModule_SymbolRank Rank{};
    int32_t Index = 0;
};

struct roundRunningAudio {
    std::vector<std::shared_ptr<platform::AudioClip>> roundAudio;
    int32_t roundAudioCount = 0;
};

class SlotModule_WheelRunPlayer : public platform::Component {
  public:
    // ---- scene data ----
    platform::Ref<platform::Transform> _root;
    bool _mode1 = false;
    float _runingNextTime = 0;
    bool _mode2 = false;
    float _startWait = 0, _loopWait = 0, _lastWait = 0;
    int32_t _skipGridCount = 0;
    int32_t _roundTimes = 0;
    float _lastCount = 0;
    float _lastStop = 0.05f;
    float _stopWaitTime = 0;
    int32_t _startCount = 0;
    std::shared_ptr<const SlotModule_MaryParameter> _maryParameter;
    std::vector<std::shared_ptr<platform::AudioClip>> _startCountSounds, _lastCountSounds;
    std::shared_ptr<platform::AudioClip> _runningAudio;
    bool hasRoundRunningAudio = false;
    roundRunningAudio _roundRunningAudio;
    bool _isRotary = false;
    std::vector<int32_t> _startGrids;
    AudioClipPtrEvent _OnRunning;
    Event<> _OnStartRolling, _OnLoopRolling, _OnLastRolling, _OnEndRolling;
    SlotModule_BonusResponseEvent _WheelStop, _OnFail;

    // ---- run time ----
    platform::Ref<Effect> _effect;
    std::vector<platform::Ref<Effect>> _otherSymbolEffect;
    std::vector<UsedRankAndIndex> _usedRankAndIndices;
    float _startNextTime = 0;
    int32_t _normalEndGrid = 0, _targetGrid = 0, _startIndex = 0, _gridCount = 0;
    bool _isOtherEffect = false;
    bool isInitialize = false;

    int32_t StartIndex() const { return _startIndex; }
    void StartIndex(int32_t v) { _startIndex = v; }
    bool Running() const { return running_.isRunning(); }

    // The cells a run goes from `start` to `target` on a ring of `length` cells, `step` cells a step,
    // after `roundTimes` whole turns: a multiple of `step`. nullopt when the data allows no run (a step
    // that is not 1 to length, or a target no whole number of turns brings onto a step).
    static std::optional<int32_t> GridCount(int32_t length, int32_t step, int32_t roundTimes, int32_t start,
                                            int32_t target);

    void Initialize();
    void InitializeByResponse(const WheelRecord& record);
    void InitializeByDictionary(const platform::Json& rpcResult);
    void Go(WheelRecord record);
    void CreateNewAndRun(WheelRecord record);
    void ClearOtherSymbolEffectAndUsedRank();
    void CheckOtherEffect();
    void PlayWheelItemAnimation(const std::string& name);
    void PlayLastOtherEffectAnimation(const std::string& name);
#ifdef GLIX_TESTER_TOOLS
    // A tester's hooks: the main light's "Once" and "Loop" states, and an extra light run to a cell of
    // the symbol 64.
    void TestPlayOnceAnimation() {
        PlayWheelItemAnimation("Once");
    }
    void TestPlayLoopAnimation() {
        PlayWheelItemAnimation("Loop");
    }
    void TestOtherSix();
#endif

  private:
    const SlotModule_WheelSymbolIdentity* IdentityOf(SlotModule_SymbolRank rank) const;
    int32_t RingLength() const;
    int32_t Step() const {
        return _skipGridCount + 1;
    }
    void PlaceStart(int32_t cell);
    Effect* PlayEffect();
    void StepOn(Effect* lit);
    bool StartRun(WheelRecord record);
    platform::Routine Run(WheelRecord record);
    std::shared_ptr<platform::AudioClip> PhaseSound(const std::vector<std::shared_ptr<platform::AudioClip>>& sounds,
                                                    size_t n) const;
    platform::Coroutine running_;
};

class WheelPayResultPlayer : public platform::Component {
  public:
    // ---- scene data ----
    std::shared_ptr<const SlotModule_MaryParameter> _maryParameter;
    std::shared_ptr<const SlotModule_SlotsMachineParameter> _slotsMachineParameter;
    platform::Ref<platform::Transform> _flashEffectRoot, _reelEffect, _effectRoot, _redTimePosition;
    // the window's cells in window order (the rectangles the window effects are placed on)
    std::vector<platform::Ref<platform::Transform>> _windowCells;
    float _effectDelay = 0.16f;
    float _wildNoPrizeWait = 0;
    float _exitWait = 0;
    bool _needCheckInnerWin = false;
    float _innerWinEndWait = 0;
    float _outerNormalWait = 0;
    float _getWildWait = 0;
    float _innerWinEffectDelaySec = 0;
    float _outerWinEffectDelaySec = 0;
    bool _isSymbolImageEnable = false;  // a window symbol's picture hides under its outer win effect
    float _MaxWaitSeconds = 20;         // the longest wait on a release or an effect's stop
    DoubleEvent _gettingWild, _gettingOuterPrize, _gettingInnerPrize;
    SymbolRankEvent _OnOuterRank;
    SlotModule_BonusResponseEvent _InnerJpEffect, _OnWild, _OnPlay, _OnStop;
    Event<> _WildPlayStart, _OuterPrizeEnd;
    IntEvent _gettingExit;
    // ---- run time ----
    int32_t _wildIndex = 0;
    bool _innerStop = false, _outerStop = false, _innerJpEffect = true;

    void Play(WheelRecord record);
    void InnerStop() { _innerStop = true; }
    void WildCountPlus() { ++_wildIndex; }
    void StopInnerJpEffect() { _innerJpEffect = true; }
    bool Running() const { return running_.isRunning(); }

  private:
    platform::Routine PayRoutine(WheelRecord record);
    platform::Routine OuterStep(WheelRecord record);
    platform::Routine InnerStep(WheelRecord record);
    // Starts the window and prize table effects of an outer win; gives the effects whose stop is awaited.
    std::vector<platform::Ref<Effect>> ShowWin(const std::vector<int32_t>& cells, SlotModule_SymbolRank symbol);
    // Every window symbol's picture shown again (with _isSymbolImageEnable).
    void ShowSymbolImages();
    platform::Routine ShowInner(const WheelResult& result);
    platform::Routine WaitStopped(std::vector<platform::Ref<Effect>> effects);
    Effect* TakeEffect(const std::string& name, platform::Transform* at, platform::Transform* parent, float delay);
    std::string WinEffectName(SlotModule_SymbolRank rank) const;
    platform::Coroutine running_;
};

class WheelInnerSameCheck : public platform::Component {
  public:
    // ---- scene data ----
    std::shared_ptr<const SlotModule_MaryParameter> _maryParameter;
    // kinds of inner symbols to the symbol their link shows; unset: always the plain link
    std::shared_ptr<const SlotModule_SymbolRankParameter> _attachSymbolRankParameter;
    platform::Ref<platform::Transform> _effectRoot;
    Event<> _OnStart;
    // ---- run time ----
    platform::Ref<Effect> _effect;

    // The link entry for a round's inner data: the first entry of the link rank (the inner cells' own
    // symbol when every filled cell is of one kind and such an entry exists, else the plain rank), the
    // count of filled cells and the side; null when the round has no inner win or no entry fits.
    static const LinkPrizePosition* LinkEntry(const SlotModule_MaryParameter& mary,
                                              const SlotModule_SymbolRankParameter* attach, const WheelResult& result);
    // Forgets the last link and shows the one of the game state's bonus record.
    void Play();
    void Play(const WheelRecord& record);
    // Ends the link's animation and forgets it.
    void EffectEnd();
};

class WheelScorePlayer : public platform::Component {
  public:
    float _nextWaitSec = 0;
    SlotModule_BonusResponseEvent _OnStop;

    void Play(WheelRecord record);
    bool Running() const { return running_.isRunning(); }

  private:
    platform::Routine Pause(WheelRecord record);
    platform::Coroutine running_;
};

// The spin of a small set of reels of their own (a wheel's inner window, a rotary bonus's reel), apart from
// the scene's machine: a spin result whose current scheme holds StartRoll starts every reel, lets them
// turn _loopSeconds, stops them one by one (_stopSeconds apart) and, once none turns, raises _OnStop; the
// reels land on the final symbols the round put on them. A result without StartRoll raises _OnStop at
// once. Reels that never stop end the wait after _MaxWaitSeconds (logged).
class WheelInnerReelPlayer : public platform::Component {
  public:
    std::vector<platform::Ref<SlotModule_Reel>> _reels;
    float _loopSeconds = 0.5f;
    float _stopSeconds = 0.1f;
    float _MaxWaitSeconds = 10;
    SlotModule_SlotsResponseEvent _OnStop;

    void Play(std::shared_ptr<SlotModule_SlotsResponse> spin);
    bool Running() const { return running_.isRunning(); }

  private:
    platform::Routine Spin(std::shared_ptr<SlotModule_SlotsResponse> spin);
    platform::Coroutine running_;
};

}  // namespace SlotModule
