// The pay-table page of the hold-and-spin titles, per bet level (a table of per-level lists of each
// symbol's multipliers, the page items that show them), and ZORadav's dragon teaser: for a result with a
// feature it plays a dragon effect with a set chance before the chain goes on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "titles/hold_spin/HoldSpinHints.h"
#include "titles/hold_spin/HoldSpinShared.h"

namespace SlotModule {

// One symbol's multipliers at one bet level. _SetScoreNum decides how many are shown: with 3,
// _2magnification is ignored, and with the default 0 the entry changes nothing on the page.
struct HoldSpinPayTableMagnification {
    SlotModule_SymbolRank _rank{};
    int32_t _SetScoreNum = 0;  // 4 or 3 multipliers on the page
    int32_t _5magnification = 0, _4magnification = 0, _3magnification = 0, _2magnification = 0;
};
// The entries of one bet level. BetLevel is matched exactly, so a level without a list of its own
// has no entries; there is no fallback to a neighbouring level.
struct HoldSpinPayTableMagnificationList {
    int32_t BetLevel = 0;
    std::vector<HoldSpinPayTableMagnification> PayTableParameter;
};
using ZORadavPayTableMagnification = HoldSpinPayTableMagnification;
using ZORadavPayTableMagnificationList = HoldSpinPayTableMagnificationList;
using ZiriroDororPayTableMagnification = HoldSpinPayTableMagnification;
using ZiriroDororPayTableMagnificationList = HoldSpinPayTableMagnificationList;

// Owns the lists for the bet levels. Find hands out pointers into them, so such a pointer must not
// be kept across a change of the table.
class HoldSpinEachBetPayTableParameter {
  public:
    std::vector<HoldSpinPayTableMagnificationList> _PayTableMagnification;
    std::vector<HoldSpinPayTableMagnificationList>& PayTableMagnification() { return _PayTableMagnification; }
    const std::vector<HoldSpinPayTableMagnificationList>& PayTableMagnification() const {
        return _PayTableMagnification;
    }
    // Replaces the whole table, which invalidates pointers obtained earlier from Find.
    void PayTableMagnification(std::vector<HoldSpinPayTableMagnificationList> v) {
        _PayTableMagnification = std::move(v);
    }
    // The entry of `rank` in the first list of `betLevel`; null when there is none.
    const HoldSpinPayTableMagnification* Find(int32_t betLevel, SlotModule_SymbolRank rank) const {
        for (const auto& list : _PayTableMagnification) {
            if (list.BetLevel != betLevel) continue;
            for (const auto& e : list.PayTableParameter)
                if (e._rank == rank) return &e;
            // The first list of a level settles the search: if levels 1, 2, 2 are stored and the
            // rank is only in the third list, Find(2, rank) is still null.
            return nullptr;
        }
        return nullptr;
    }
};
class ZORadav_EachBetPayTableParameter : public HoldSpinEachBetPayTableParameter {};
class ZiriroDororEachPayTableParameter : public HoldSpinEachBetPayTableParameter {};

// One symbol's row of the page.
class HoldSpinPayTableItem : public platform::Component {
  public:
    // Tells the caller which entry belongs to this row; Show does not compare it with the entry's
    // own _rank.
    SlotModule_SymbolRank _Rank{};
    // The row draws nothing itself: its listeners receive the numbers.
    IntEvent _5Magnification, _4Magnification, _3Magnification, _2Magnification;
    SlotModule_SymbolRank Rank() const { return _Rank; }
    void SetView4(int32_t xFive, int32_t xFour, int32_t xThree, int32_t xTwo) {
        _5Magnification.Invoke(xFive);
        _4Magnification.Invoke(xFour);
        _3Magnification.Invoke(xThree);
        _2Magnification.Invoke(xTwo);
    }
    // _2Magnification is not raised, so its listeners keep whatever they last received.
    void SetView3(int32_t xFive, int32_t xFour, int32_t xThree) {
        _5Magnification.Invoke(xFive);
        _4Magnification.Invoke(xFour);
        _3Magnification.Invoke(xThree);
    }
    // Shows the entry (4 or 3 values); any other count, or no entry, leaves the row as it is.
    void Show(const HoldSpinPayTableMagnification* e) {
        // Accepts the null that Find returns for an unknown level or rank, so the result can be
        // passed straight in.
        if (!e) return;
        if (e->_SetScoreNum == 4) {
            SetView4(e->_5magnification, e->_4magnification, e->_3magnification, e->_2magnification);
        } else if (e->_SetScoreNum == 3) {
            SetView3(e->_5magnification, e->_4magnification, e->_3magnification);
        }
    }
};
class ZORadav_PayTableItem : public HoldSpinPayTableItem {};
class ZiriroDororPayTableItem : public HoldSpinPayTableItem {};

// ZORadav's dragon teaser.
class ZORadav_GordanDragonPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    // Whether the chain waits for the dragon. When false, the teaser starts with its wait already
    // fulfilled.
    bool WaitEffectStop = false;
    // The flag the running teaser waits on; true lets the chain go on.
    bool IsWaitEffectStop = false;
    platform::Ref<platform::Transform> _EffectRoot;
    float DragonPlayProb = 0;
    // The chance that DrawSays compares with, derived from DragonPlayProb in Awake. A later change
    // to DragonPlayProb alone has no effect.
    int32_t _DragonPlayProb = 0;
    Event<> _OnEffectStart, _OnEffectStop;
    SlotModule_SlotsResponseEvent _OnStop, _OnPass;
    float _WaitLimit = hold_spin::kHoldSpinWaitLimit;

    platform::Transform* EffectRoot() const { return _EffectRoot.get(); }
    void Play(Response response) {
        // The draw comes last, so a result without a feature takes no random number. A result that
        // is turned down leaves through _OnPass, and one that plays leaves through _OnStop after
        // the wait.
        if (!response || response->FeatureGameResult.empty() || !DragonRandPlay()) {
            _OnPass.Invoke(response);
            return;
        }
        routine_ = StartCoroutine(Teaser(std::move(response)));
    }
    bool DragonRandPlay() {
        platform::RandomStream draw(hold_spin::FreshSeed());
        return DrawSays(draw.Range(0, 1000));
    }
    // With _DragonPlayProb at 250, draws 0 to 249 play the dragon and 250 upwards do not; at 0 no
    // draw from 0 up does.
    bool DrawSays(int32_t r) const { return r < _DragonPlayProb; }
    // Starts the named effect under _EffectRoot. Its end only raises _OnEffectStop; the waiting
    // teaser is released when a listener calls WaitEffectStopState(true), otherwise the wait lasts
    // until its limit.
    void GordanDragonEffectPlayer(const std::string& effectName) {
        if (!EffectPool::IsExist()) return;
        Effect* effect = EffectPool::Instance()->GetEffect(effectName, _EffectRoot.get(), _EffectRoot.get());
        if (!effect) return;
        // The effect may outlast this component, so the listener holds a Ref and tests it before
        // use.
        platform::Ref<ZORadav_GordanDragonPlayer> self(this);
        effect->OnStop().AddListener([self] {
            if (self) self->_OnEffectStop.Invoke();
        });
        effect->Play();
    }
    void WaitEffectStopState(bool State) { IsWaitEffectStop = State; }

  protected:
    void Awake() override { _DragonPlayProb = hold_spin::PerMille(DragonPlayProb); }

  private:
    // The response is taken by value so that the coroutine keeps it alive across the wait until
    // _OnStop.
    platform::Routine Teaser(Response response) {
        // Set before _OnEffectStart, so that a listener which reports the end at once is not
        // overwritten. It also clears a true left over from the previous teaser when waiting is
        // wanted.
        IsWaitEffectStop = !WaitEffectStop;
        _OnEffectStart.Invoke();
        platform::Ref<ZORadav_GordanDragonPlayer> self(this);
        // A destroyed component also ends the wait, which is why self is tested first in the
        // condition and again before _OnStop.
        co_await hold_spin::WaitBounded([self] { return !self || self->IsWaitEffectStop; }, _WaitLimit,
                                        "ZORadav_GordanDragonPlayer: the dragon effect");
        if (!self) co_return;
        _OnStop.Invoke(response);
    }
    platform::Coroutine routine_;
};

}  // namespace SlotModule
