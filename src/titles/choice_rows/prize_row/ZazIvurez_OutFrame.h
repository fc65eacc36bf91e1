// ZazIvurez's out-of-frame layer: chosen symbols of the window shown again outside the reel frame. One
// out-frame column per reel (ZazIvurez_OutFrame_Reel, symbol j of column k standing for cell k × rows + j)
// copies the window symbols whose rank is in _SymbolRank; the layer's own reels (SlotModule_Reel under it)
// can spin by themselves and stop on those ranks. A reel carrying ZazIvurez_OutFrameReel replays its
// landing on the column of its order index from the point its stop animation had reached.
//
// Columns or reels the layer lacks, and cells past the window, are skipped.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
class Animator;
}
class SlotModule_Reel;
class SlotModule_Symbol;

namespace SlotModule {

class ZazIvurez_OutFrame_Reel : public platform::Component {
  public:
    int32_t _OrderIndex = 0;
    std::vector<platform::Ref<SlotModule_Symbol>> _Symbols;
    SlotModule_Symbol* SymbolAt(int32_t j) const;

  protected:
    void Awake() override;
};

class ZazIvurez_OutFrame : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    using Ranks = std::vector<SlotModule_SymbolAndAttachementRank>;

    // ---- scene data ----
    float _ReelSpeed = 4;
    std::vector<SlotModule_SymbolRank> _SymbolRank;
    Scheme _Scheme = Scheme::Wild_Rand;
    // ---- found at creation ----
    std::vector<platform::Ref<ZazIvurez_OutFrame_Reel>> _OutFrameReel;
    std::vector<platform::Ref<SlotModule_Reel>> _Reel;
    std::vector<platform::Ref<platform::Animator>> _ani;
    std::vector<platform::Ref<SlotModule_Symbol>> _symbol;

    void InitialOutFrame(const Ranks& windowSymbolRanks);
    void InitialOutFrame(Response response);
    void InitialStopSpin();
    void StartSpin();
    void SlotModule_GetWindowOutSymbols(int32_t OrderIndex);
    void ResetRank(Response response);
    void ChangeRank(const std::vector<int32_t>& ranks);
    void ChangeSymbolRank(const std::vector<int32_t>& ranks, Response response);
    void BlackOutFrame(bool black);
    void BlackRankOutFrame(int32_t ReelIndex, int32_t SymbolIndex, bool black);
    void SetOutFrameReelIsActive(int32_t OrderIndex);
    void StartSpin(int32_t OrderIndex);
    void GetWindowOutSymbols(int32_t OrderIndex);
    void ChangeSymbolRank(int32_t OrderIndex);
    void CloseOutFrame(int32_t OrderIndex);
    void CloseAllOutFrame();
    void BlackWindowOutSymbols(bool black);
    std::vector<SlotModule_Symbol*> GetWindowSymbols() const;

    bool Shown(SlotModule_SymbolRank rank) const;
    // The rank of an engine symbol id (0 when the table has none).
    static SlotModule_SymbolRank RankOfId(int32_t id);

  protected:
    void Awake() override;

  private:
    int32_t Rows() const;
    ZazIvurez_OutFrame_Reel* Column(int32_t k) const;
    SlotModule_Reel* OutReel(int32_t k) const;
    // The current entry's symbol ids (null without an entry).
    static const std::vector<int32_t>* EntrySymbols(const SlotModule_SlotsResponse* response);
    static Response Current();
};

class ZazIvurez_OutFrameReel : public platform::Component {
  public:
    platform::Ref<ZazIvurez_OutFrame> OutFrame;
    IntEvent OnStopSpin;
    float _StopAnimationNormalizedTime = 0;
    int32_t _OrderIndex = 0;

    float StopAnimationNormalizedTime() const { return _StopAnimationNormalizedTime; }
    void StopAnimationNormalizedTime(float t) { _StopAnimationNormalizedTime = t; }
    void PlayOutFrameAnimation();

  protected:
    void Start() override;

  private:
    platform::Routine Landing();
};

// On a reel's "ReelStopSpin": the first update of each visit stores how far the stop animation has run.
class ZazIvurez_ReelState : public platform::StateMachineBehaviour {
  public:
    int32_t times = 0;
    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;
    void OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;
};

// On an out-frame reel's states: the reel's spin phases (no strip turn while it keeps spinning).
class ZazIvurez_OutReelState : public platform::StateMachineBehaviour {
  public:
    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& info, int layer) override;
};

}  // namespace SlotModule
