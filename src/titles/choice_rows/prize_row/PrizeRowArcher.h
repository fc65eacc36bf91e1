// The presentation around the prize row of ZazIvurez and RIraVedaz:
//   the archer (…_HouyiAnimationPlayer): its animation driven by scene events ("Act01"/"Act02" at random,
//     "Shoot", "WinShow", "WinExit" out of "Cheer_Animation", "WaitA_Animation"); RIraVedaz counts its
//     cheer loops and leaves the cheer after Count of them;
//   the scatter hint (…_ScatterEffectPlayer): for one reel, a hint effect on each scatter of its window
//     ("Small", "Middle", "Long" by row), then, once a hint has ended, the trigger _SpecialTrigger on the
//     cell above the reel (ZazIvurez also lights that cell); while the spin skips, an ended hint lets
//     later hints pass at once;
//   the special feature step (…_SpecialFeaturePlayer): OnStart, OnFeature, the scene's EffectStop(),
//     OnStop (later entries pass at once).
// Every wait on a scene call ends after kPrizeRowArcherWaitLimit seconds at the latest (logged).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/Debug.h"
#include "foundation/core/Event.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/spin/SpinPlayer.h"

namespace SlotModule {

inline constexpr float kPrizeRowArcherWaitLimit = 15.0f;  // seconds

// Shared part of both archers: scene calls become animator triggers or outgoing events. Without an
// animator the triggers are dropped, but OnStart and OnReset are still raised. The derived classes
// add the way a cheer begins.
class PrizeRowHouyiAnimationPlayer : public platform::Component {
  public:
    platform::Ref<platform::Animator> _Houyi;
    Event<> OnStart, OnReset;

    void Begin() { Trigger(platform::Random::Range(0, 2) == 0 ? "Act01" : "Act02"); }
    void End() {}
    void AnimationStart() { OnStart.Invoke(); }
    void ShootEffect() { Trigger("Shoot"); }
    void StopShootEffect() { OnReset.Invoke(); }
    void ResetCheerAnimation() {
        // Acts only while layer 0 is in the cheer state, so a late or repeated call cannot push
        // another animation out.
        if (!_Houyi || !_Houyi->GetCurrentAnimatorStateInfo(0).IsName("Cheer_Animation")) return;
        CheerReset();
        // A WinShow still pending could start the cheer again after the exit, so it is cleared
        // before WinExit is set.
        _Houyi->ResetTrigger("WinShow");
        _Houyi->SetTrigger("WinExit");
    }
    void ResetAnimation() {
        // Plays the state directly, without a trigger.
        if (_Houyi) _Houyi->Play("WaitA_Animation");
    }

  protected:
    void Awake() override { _Houyi = sceneObject()->GetComponent<platform::Animator>(); }
    void Trigger(const char* name) {
        if (_Houyi) _Houyi->SetTrigger(name);
    }
    // Called just before the cheer is left; a title that has to announce this overrides it.
    virtual void CheerReset() {}
};

class ZazIvurez_HouyiAnimationPlayer : public PrizeRowHouyiAnimationPlayer {
  public:
    // No loop count here: the cheer is left when ResetCheerAnimation is called.
    void CheerAnimation() { Trigger("WinShow"); }
};

class RIraVedaz_HouyiAnimationPlayer : public PrizeRowHouyiAnimationPlayer {
  public:
    Event<> OnCheerReset;
    int32_t _Count = 0;
    int32_t aniCount = 0;

    int32_t Count() const { return _Count; }
    void Count(int32_t v) { _Count = v; }
    // Starts the count afresh, so loops left over from an earlier cheer do not shorten this one.
    void CheerAnimation(int32_t count) {
        _Count = count;
        aniCount = 0;
        Trigger("WinShow");
    }
    void CheerUpdate() {
        // With a count of 3 the third call leaves the cheer, and a fourth does not ask again
        // because the test is for equality. A count of 0 is never met, as the first call already
        // makes aniCount 1; such a cheer needs ResetCheerAnimation from elsewhere.
        if (++aniCount == _Count) ResetCheerAnimation();
    }

  protected:
    void CheerReset() override { OnCheerReset.Invoke(); }
};

// The scatter hint; `Row` is the title's prize row player, `Light` whether the cell is lit at the end.
template <class Row, bool Light>
class PrizeRowScatterEffectPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    platform::Ref<Row> _SpecialReelPlayer;
    platform::Ref<SpinPlayer> _SpinPlayer;
    std::string _SpecialTrigger;
    // Optional parent for the effects; without it an effect hangs on the symbol it belongs to.
    platform::Ref<platform::Transform> _EffectRoot;
    std::string _effectName, _effectLightName;
    SlotModule_SymbolRank _SymbolRank = static_cast<SlotModule_SymbolRank>(1);
    float _DelayTime = 0;
    Event<> OnStart, OnSpecialEffect, OnStop;
    // Shared by all Hint routines of this player: one ended hint releases every routine waiting at
    // that moment.
    bool IsStopScatterEffect = false;

    // The size trigger of a hint on `row`; null below row 2.
    static const char* SizeTrigger(int32_t row) {
        switch (row) {
            case 0:
                return "Small";
            case 1:
                return "Middle";
            case 2:
                return "Long";
            default:
                return nullptr;
        }
    }

    void PlayScatterHintEffect(int32_t orderIndex) { this->StartCoroutine(Hint(orderIndex)); }

    // Raises OnStop after _DelayTime when the result window holds the scatter, and at once when it
    // does not or when there is no response.
    void StopPlayer(Response response) {
        bool has = false;
        if (response)
            for (const auto& cell : response->WindowSymbolAndAttachementRanks) has = has || cell.Rank == _SymbolRank;
        if (has) {
            this->StartCoroutine(LaterStop());
        } else {
            OnStop.Invoke();
        }
    }

  private:
    platform::Routine LaterStop() {
        co_await platform::WaitForSeconds{_DelayTime};
        OnStop.Invoke();
    }

    // Takes an effect at `place` under _EffectRoot if both exist, otherwise at and under `self`.
    // Null when there is no pool, no name or no usable place.
    Effect* Take(const std::string& name, platform::Transform* place, platform::Transform* self) {
        if (!EffectPool::IsExist() || name.empty()) return nullptr;
        if (_EffectRoot && place) return EffectPool::Instance()->GetEffect(name, place, _EffectRoot.get());
        if (!self) return nullptr;
        return EffectPool::Instance()->GetEffect(name, self, self);
    }

    // Plays the hints of one reel, waits for an end signal, then triggers the row cell with the
    // same index. A reel index out of range or a window without the scatter ends the routine
    // before the wait, so the cell is not triggered.
    platform::Routine Hint(int32_t orderIndex) {
        SlotModule_Reel* reel = nullptr;
        if (SlotsMachine::IsExist()) {
            const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
            if (orderIndex >= 0 && static_cast<size_t>(orderIndex) < reels.size())
                reel = reels[static_cast<size_t>(orderIndex)].get();
        }
        // Raised before any check, so listeners hear it even when no hint follows.
        OnStart.Invoke();
        if (!reel) co_return;
        const auto window = reel->GetWindowSymbols();
        bool any = false;
        for (auto* s : window) any = any || (s && s->Rank() == _SymbolRank);
        if (!any) co_return;
        // The component may be destroyed during the wait; this reference lets the routine and the
        // end listener notice.
        platform::Ref<PrizeRowScatterEffectPlayer> self = this;
        for (size_t j = 0; j < window.size(); ++j) {
            if (!window[j] || window[j]->Rank() != _SymbolRank) continue;
            // With _EffectRoot set, the hint is placed at the reel's parent and not at the scatter
            // itself, so the size trigger is what tells the rows apart.
            platform::Transform* holder = reel->transform()->parent();
            Effect* e = Take(_effectName, holder, window[j]->transform());
            if (!e) {
                IsStopScatterEffect = true;  // nothing to wait for
                continue;
            }
            e->OnAnimationEnd().AddListener(this, [self] {
                if (self) self->IsStopScatterEffect = true;
            });
            // The index in the window is the row; a scatter in row 3 or beyond still plays its
            // hint, but without a size trigger.
            if (const char* size = SizeTrigger(static_cast<int32_t>(j)))
                if (auto* a = e->sceneObject()->template GetComponent<platform::Animator>()) a->SetTrigger(size);
            OnSpecialEffect.Invoke();
            e->Play();
        }
        bool held = false;
        co_await SlotBoundedWait([self] { return !self || self->IsStopScatterEffect; }, kPrizeRowArcherWaitLimit,
                                 &held);
        // Must come before any member is touched again.
        if (!self) co_return;
        if (!held) Debug::LogError("scatter hint: the hint effect never ended; the cell wakes all the same");
        // Outside a skip the flag is lowered, so the next hint waits for an effect of its own.
        if (!(_SpinPlayer && _SpinPlayer->Skip())) IsStopScatterEffect = false;
        // Without a row player this is an empty list of the same type, which the bounds check
        // below turns into no cell.
        auto cells =
            _SpecialReelPlayer ? _SpecialReelPlayer->FinalSymbol() : decltype(_SpecialReelPlayer->FinalSymbol()){};
        // The cast is sound because a reel was found above, which rules out a negative index.
        auto* cell = static_cast<size_t>(orderIndex) < cells.size() ? cells[static_cast<size_t>(orderIndex)] : nullptr;
        if (!cell) co_return;
        if (!_SpecialTrigger.empty())
            if (auto* a = cell->Animator()) a->SetTrigger(_SpecialTrigger);
        // Decided at compile time, so a title with Light false never uses _effectLightName.
        if constexpr (Light) {
            if (Effect* light = Take(_effectLightName, cell->transform(), cell->transform())) light->Play();
        }
    }
};

// Runs the feature step of a result and holds it open until the scene reports the end of its
// effect through EffectStop().
class PrizeRowSpecialFeaturePlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    // When false, the step does not wait: OnStop follows OnFeature without an EffectStop().
    bool _HasSpecialEffect = true;
    bool _isSpecialEffectEnd = false;
    SlotModule_SlotsResponseEvent OnStart, OnFeature, OnStop;

    bool HasSpecialEffect() const { return _HasSpecialEffect; }
    void HasSpecialEffect(bool v) { _HasSpecialEffect = v; }
    void EffectStop() { _isSpecialEffectEnd = true; }
    void Play(Response response) {
        // Only the entry with DllIndex 0 runs the step. A null response also goes straight to
        // OnStop, so its listeners have to accept null.
        if (!response || response->DllIndex != 0) {
            OnStop.Invoke(response);
            return;
        }
        StartCoroutine(Feature(std::move(response)));
    }

  private:
    platform::Routine Feature(Response response) {
        OnStart.Invoke(response);
        // Set before OnFeature, so that an EffectStop() called by one of its listeners counts. One
        // called during OnStart is overwritten when an effect is expected.
        _isSpecialEffectEnd = !_HasSpecialEffect;
        OnFeature.Invoke(response);
        platform::Ref<PrizeRowSpecialFeaturePlayer> self = this;
        bool held = false;
        co_await SlotBoundedWait([self] { return !self || self->_isSpecialEffectEnd; }, kPrizeRowArcherWaitLimit,
                                 &held);
        // If the component is gone, OnStop is not raised.
        if (!self) co_return;
        if (!held) Debug::LogError("special feature step: no EffectStop() came; the step goes on");
        OnStop.Invoke(response);
    }
};

// Declarations are enough up to here; the scatter players below come after the full headers
// because Hint calls FinalSymbol() on the row player.
class ZazIvurez_SpecialReelPlayer;
class RIraVedaz_SpecialReelPlayer;
class ZazIvurez_SpecialFeaturePlayer : public PrizeRowSpecialFeaturePlayer {};
class RIraVedaz_SpecialFeaturePlayer : public PrizeRowSpecialFeaturePlayer {};

}  // namespace SlotModule

#include "titles/choice_rows/prize_row/RIraVedaz_PrizeRowPlayer.h"
#include "titles/choice_rows/prize_row/ZazIvurez_PrizeRowPlayer.h"

namespace SlotModule {

class ZazIvurez_ScatterEffectPlayer : public PrizeRowScatterEffectPlayer<ZazIvurez_SpecialReelPlayer, true> {};
class RIraVedaz_ScatterEffectPlayer : public PrizeRowScatterEffectPlayer<RIraVedaz_SpecialReelPlayer, false> {};

}  // namespace SlotModule
