// The symbol-change reels of the Zazer title's free game and of its sibling Dorivav: the server marks
// cells whose symbol changes (scheme flag Symbol_Change); each marked cell holds a small change reel of
// its own (cell object → holder → reel object with the reel, its state machine and an audio source →
// the symbol slots). The roll `ReSpin` spins every change reel under its effect root together, turns
// them in step through the server symbols 4 to 7 (one turn per loop of the lead reel, never the same
// symbol twice in a row, the last turn never the target), lands them on the symbol the server gave the
// first marked cell with the last turn's symbol beside it, and plays a landing style.
//
// The change reel is not a machine reel: spinning, stopping and landing are animation triggers, its
// speed is stepped down by a threshold table (Slowdown), its sounds play only on the lead reel.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class Sprite;
class Transform;
}  // namespace platform
class SlotModule_Symbol;

namespace SlotModule {

// What the two titles' change reels share.
class ChangeReel : public platform::Component {
  public:
    platform::Ref<platform::Animator> _Animator;
    std::vector<platform::Ref<SlotModule_Symbol>> _Symbols;  // the direct children's symbols, slot 0 first
    bool _IsSpin = false;
    int32_t _OrderIndex = 0;
    int32_t SlowdownCount = 0;
    std::array<int32_t, 4> SlowdownValve{3, 6, 9, 12};
    float ShakeSpeed = 1.0f;
    std::vector<std::shared_ptr<platform::AudioClip>> AudioClip;
    std::shared_ptr<platform::AudioClip> FinalClip;
    std::shared_ptr<platform::Sprite> IdleSprite, StartSprite;
    SlotModule_SymbolRank StartSpriteRank = SlotModule_SymbolRank::Nine;
    Event<> _OnSpinStart, _OnSpinStop, _OnLoopStart, _OnLoopStop;
    IntEvent _OnFeatureEvent;
    int32_t _ReelSymbolCount = 1;
    int32_t _ReelIndex = 0, _ReelMode = 0, _ReelStartPos = 0;

    bool IsSpin() const { return _IsSpin; }
    int32_t ReelSymbolCount() const { return _ReelSymbolCount; }
    void ReelSymbolCount(int32_t v) { _ReelSymbolCount = v; }

    void StartSpin();
    void StopSpin();
    void Show1();
    void Show2();
    void Show3();
    void TurnSymbol(int32_t index);
    void _OnSpinLoopStopResult();
    void _OnSpinStopResult();
    void _InteranlOnSpinStop();
    void _InternalOnSpinStart() { _OnSpinStart.Invoke(); }
    void _InternalOnLoopStart() { _OnLoopStart.Invoke(); }
    void _InternalOnLoopStop() { _OnLoopStop.Invoke(); }
    void SymbolRolling(bool isRolling);
    void ShakeSpeedSet();
    void ShakeSpeedReset();
    void RollSpeedSet() {}
    void RollSpeedReset() {}
    // One speed step: "Boost" 2, 1.5, 1.1 or 0.7 by the first threshold the call count has not passed.
    void Slowdown();
    void ReSetIdleSprite();
    void Initialize(const std::vector<SlotModule_SymbolAndAttachementRank>& ranks, int32_t GetReelSymbolCount,
                    const SlotModule_SymbolAndAttachementRank& topRanks);
    std::vector<SlotModule_Symbol*> GetWindowSymbols() const;

    // the column's views (rank pairs, top to bottom)
    SlotModule_SymbolAndAttachementRank TopSymbol() const;
    void BottonSymbol(const SlotModule_SymbolAndAttachementRank& v);
    void WindoiwTopSymbol(const SlotModule_SymbolAndAttachementRank& v);
    std::vector<SlotModule_SymbolAndAttachementRank> FinalSymbols() const;
    void FrontSymbols(const std::vector<SlotModule_SymbolAndAttachementRank>& v);

    // The lead reel: its cell object (the reel's grandparent) is its parent's first child.
    bool IsLead() const;
    // The ending of a landing state on the cell object (each title's own).
    virtual void EndCell() = 0;

    // ---- sounds (lead reel only) ----
    void PlayStopAudios();
    void PlayFianlAudio();
    void PlayKeepAudios();

  protected:
    void Awake() override;
    void PlayClip(size_t index);
    void PlayOneShot(const std::shared_ptr<platform::AudioClip>& clip);
    void SetRank(size_t slot, SlotModule_SymbolRank rank);
    void SetPair(size_t slot, const SlotModule_SymbolAndAttachementRank& pair);
    SlotModule_SymbolAndAttachementRank Pair(size_t slot) const;
};

class Zazer_SlotModule_Reel : public ChangeReel {
  public:
    int32_t _Audio = 0;
    void PlayAudio() { PlayClip(0); }
    void PlayAudios() { PlayClip(1); }
    void PlayShow2Audios() { PlayClip(2); }
    void PlayKeepAudio();
    // ends the cell object's animation effect
    void EndCell() override;
};

class Example_SlotModule_Reel : public ChangeReel {
  public:
    void PlayAudios() { PlayClip(0); }
    // sets "Stop" on the cell object's state machine
    void EndCell() override;
};

// The roll of the change reels.
class ChangeReelRoll : public platform::Component {
  public:
    static constexpr int32_t kFirstCandidate = 4;
    static constexpr int32_t kLastCandidate = 7;

    platform::Ref<platform::Transform> _EffectRoot;
    float _WaitSpecialEffectTime = 0.0f;
    float ShakeSpeed = 1.0f;
    int32_t RollTimes = 6;
    platform::Ref<platform::AudioSource> BGM;
    bool BGMTrigger = false;
    std::vector<std::shared_ptr<platform::AudioClip>> AudioClip;  // entry 3 the stop sound
    int32_t RollCount = 0;
    int32_t PreviousRank = 0;
    int32_t TempRank = 0;
    int32_t RecordRank = 0;
    SlotModule_SlotsResponseEvent _OnStop;
    std::vector<platform::Ref<ChangeReel>> Reel;
    // No turn comes within this many seconds (a lead reel that never loops): the roll lands at once.
    float _RollWaitLimit = 20.0f;

    void Play();
    void SymbolRollSetAll();
    void O5BGM();
    void ReSpinStop();
    // The server symbol of the first marked cell of the result's current entry; nullopt without one.
    static std::optional<int32_t> Target(const SlotModule_SlotsResponse& response);
    bool Rolling() const { return rolling_; }
    platform::RandomStream& random() { return random_; }

  protected:
    virtual std::vector<ChangeReel*> FindReels() const = 0;

  private:
    platform::Routine Roll();
    bool rolling_ = false;
    platform::RandomStream random_{0x5EED2A2Eull};
};

// The free-game response the roll works on (the state's free-game result).
std::shared_ptr<SlotModule_SlotsResponse> ChangeReelFreeGameResponse();

namespace Zazer {
class ReSpin : public ChangeReelRoll {
  protected:
    std::vector<ChangeReel*> FindReels() const override;
};
}  // namespace Zazer

class ReSpin : public ChangeReelRoll {
  protected:
    std::vector<ChangeReel*> FindReels() const override;
};

// The change reel's state callbacks; the roll is the component on the scene object named "ReSpin".
class ChangeReelState : public platform::StateMachineBehaviour {
  public:
    int32_t _Turn = 0;
    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;

  protected:
    virtual ChangeReel* Reel(platform::Animator* animator) = 0;
    virtual ChangeReelRoll* Roll() = 0;
    virtual bool KeepSound() const { return false; }
    platform::Ref<ChangeReel> reels;
};

class Zazer_ReelState : public ChangeReelState {
  protected:
    ChangeReel* Reel(platform::Animator* animator) override;
    ChangeReelRoll* Roll() override;
    platform::Ref<Zazer::ReSpin> respin;
};

class Example_ReelState : public ChangeReelState {
  protected:
    ChangeReel* Reel(platform::Animator* animator) override;
    ChangeReelRoll* Roll() override;
    bool KeepSound() const override { return true; }
    platform::Ref<ReSpin> respin;
};

void RegisterChangeReelStates();

}  // namespace SlotModule
