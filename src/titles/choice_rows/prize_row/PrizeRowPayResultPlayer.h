// PrizeRowPayResultPlayer: the step that pays the special prize row after the reels stop (the shared part
// of RIraVedaz_FeaturePayResultPlayer and ZazIvurez_FeaturePayResultPlayer). When the first result
// entry shows the scatter symbol (_rank), every reel whose stopped column holds it hits the cell above
// it: a reel with a win in "scatter_score" counts it up in an effect and adds it to the main result's
// CurrentScore; a hit special cell without a win is collected. In the free game the collected wild cells
// drive the wild phases (fixed ice wilds on cells marked Symbol_Change, expanding wilds, random wilds on
// cells marked Wild_Rand); in the main game the collected cells end the step with OnFeature each. It
// also keeps the ice wilds between spins, rebuilds them on reconnect, and applies the second result
// entry's symbols to the window and the out-of-frame reels (ChangeRank).
//
// RIraVedaz pays from reel 0 up, ZazIvurez from the last reel down (and, skipping, sums the reels from
// the skipped one down to reel 0).
//
// "scatter_score" keeps its reel positions: entry i is reel i's win, a 255 filler is no win on its reel.
// Waits on effects count only effects the pool gave, so a missing template never stalls the step.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

class Effect;
namespace platform {
class Transform;
class SceneObject;
}  // namespace platform

namespace SlotModule {

class PrizeRowSpecialSymbol;

// One wild kind's effects (editor data).
struct PrizeRowSpecialEffects {
    std::string Name;  // the wild-kind name as drawn into the cells
    std::vector<std::string> _effectNames;
    Event<> OnEffectStop;  // the kind's light-down effects have been started
};
using RIraVedazSpecialEffects = PrizeRowSpecialEffects;

class PrizeRowPayResultPlayer : public platform::Component {
  public:
    // ---- settings (scene data) ----
    float _StartDelayTime = 0;
    std::vector<std::string> _SpecialTrigger;       // empty, or [0] on a paid/closed cell, [1] at the feature end
    std::vector<std::string> _lightDownEffectName;  // three names, chosen by reel
    std::vector<platform::Ref<platform::Transform>> _lightEffectRoots;  // per reel; unset: the cell
    bool _isGameEffect = false;
    std::string _effectName;  // the win count-up effect (carries a DoubleCounter)
    platform::Ref<platform::Transform> _EffectRoot;
    bool _isSpecialEffect = false;
    Scheme _Scheme = Scheme::None;                       // the flag of the cells ChangeRank changes and lights
    std::vector<PrizeRowSpecialEffects> SpecialEffects;  // [0] fixed, [1] expanding, [2] random, [3] beam
    float _WildDelayTime = 0;
    float _WildFinalDelayTime = 0;
    platform::Ref<platform::Transform> _SpecialEffectRoot;
    platform::Ref<platform::Transform> _SpecialEffectWildRoot;
    platform::Ref<platform::Transform> _SpecialIceEffectWildRoot;
    platform::Ref<platform::Transform> _IceLightDownEffectWildRoot;
    IntArrEvent _SymbolAndAttachementRanksEvent;  // the window after the wild phases, engine ids reel-major
    IntEvent _SpecialCloseOutSymbol;
    std::string _GameSceneEffectName;
    platform::Ref<platform::Transform> _GameSceneEffectRoot;
    float _DelayTime = 0;
    SlotModule_SymbolRank _rank = SlotModule_SymbolRank::Zero;

    // ---- events ----
    Event<> OnStart, OnSkipPrizeStart, OnFeaturePrizeStart;
    DoubleEvent OnFeaturePrize;
    Event<> OnSpecialEffectStart, OnSpecialEffectSkip;
    IntEvent OnFeature;
    Event<> OnFeatureEffect;
    SlotModule_SlotsResponseEvent OnStop, OnPass;

    // ---- state ----
    bool IsStopLightEffect = false;
    bool _IsEffect = false;
    std::vector<int32_t> specialScatterSymbolCount;
    std::vector<platform::Ref<Effect>> IceEffect;
    std::vector<int32_t> IceIndex;

    bool IsSpecialEffect() const { return _isSpecialEffect; }
    void IsSpecialEffect(bool v) { _isSpecialEffect = v; }

    // ---- the step ----
    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);
    // A developer entry: plays the main result of the game state.
    void Text();

    // ---- window ----
    void ChangeRank(const std::vector<int32_t>& ranks);
    // false (logged, nothing changed) for a list shorter than the window
    bool ChangeSymbolRank(const std::vector<int32_t>& ranks, SlotModule_SlotsResponse& response);
    void BlackRankOutFrame(int32_t ReelIndex, int32_t SymbolIndex, bool black);

    // ---- ice wilds and effects upkeep ----
    void ReconnectIceWildEffect(const platform::Json& Rpcresult);
    void IceEffectSetParent();
    void BlackIceEffect(bool black);
    void StopAllEffect();
    void AnimationStopEffect();
    Effect* _PlayLightDown(int32_t i, const platform::Transform* RT, const std::string& _wildeffectName,
                           const std::string& _kindName);
    static void SwitchSetTrigger(int32_t r, Effect* effect);

  protected:
    // ---- title rules ----
    virtual std::vector<PrizeRowSpecialSymbol*> Cells() const = 0;
    // The ice marker's window cell on an effect's object (nothing when it carries none).
    virtual void SetIceOrderIndex(Effect& effect, int32_t cell) const = 0;
    virtual int32_t IceOrderIndex(const Effect& effect) const = 0;
    // The "specialFixedWildPos" of a last-roll record; null when absent.
    virtual const platform::Json* FixedWildPos(const platform::Json& lastRoll) const = 0;
    virtual bool PaysFromLastReel() const { return false; }
    // Each beam of a wild feature also plays _SpecialTrigger[1] on the special cell it leaves.
    virtual bool BeamLightsItsCell() const { return false; }
    virtual const char* TitleName() const = 0;

  private:
    platform::Routine _Play(std::shared_ptr<SlotModule_SlotsResponse> response);
    platform::Routine WildPhases(std::shared_ptr<SlotModule_SlotsResponse> response);
    // The light-down of the wild features of effect set `set` on the collected prize cells: one effect
    // (set 3's first name) per row of the cell's reel that shows the wild kind, each with its row's
    // trigger; then the set's OnEffectStop and the wait for their ends.
    platform::Routine CellLightDowns(size_t set, std::vector<PrizeRowSpecialSymbol*> cells);
    // Name `name` of effect set `set`; empty past the sets or names.
    std::string EffectName(size_t set, size_t name) const;
    // The rows of reel p showing _rank, when cell p's wild kind is `kind`.
    std::vector<int32_t> MatchingRows(int32_t p, const std::string& kind) const;
    void Close(int32_t p);
    void CellTrigger(int32_t p, size_t trigger) const;
    bool Skip() const;
    void Book(int64_t win);
    static std::shared_ptr<SlotModule_SlotsResponse> CurrentResponse();
    static void Despawn(platform::SceneObject* object);

    int32_t count_ = 0;  // running effects the current wait counts
};

}  // namespace SlotModule
