/*
 * Holds the spin's flow in a coroutine until scene calls have raised the expected flags, then
 * sends effects to the cells above the scatter reels and reports through _OnStop. _Play resets the
 * flags, raises the events and waits; the kiss methods raise _KissEffectIsStop, while the other
 * two flags belong to the base class. Shots counts its running effects in shots_, which their stop
 * listeners lower. As the waits are bounded, _Play reaches _OnStop for as long as the player
 * lives.
 */
#include "titles/choice_rows/prize_row/RIraVedaz_FeatureEffectPlayer.h"

#include <algorithm>

#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/features/SchemeSteps.h"
#include "titles/choice_rows/prize_row/RIraVedaz_PrizeRowPlayer.h"

namespace SlotModule {

namespace {

bool RIraVedazShotSkip() {
    return SlotsMachine::IsExist() && SlotsMachine::Instance()->Skip();
}

// Without an engine the step takes the main-game path, with its extra waits and its early end on a
// skip.
SlotType RIraVedazShotGameType() {
    return RandEngineProxy::IsExist() ? RandEngineProxy::Instance()->GameSlotType() : SlotType::MainGame;
}

// Waits until `done` holds or the step's limit; logs `what` when the limit ended it.
template <class Done>
platform::Routine RIraVedazShotWait(Done done, const char* what) {
    // Stays false when the limit ends the wait. Callers let their condition hold once the player
    // is gone, so a destroyed player ends the wait without a logged error.
    bool held = false;
    co_await SlotBoundedWait(std::move(done), RIraVedaz_FeatureEffectPlayer::kRIraVedazShotWaitLimit, &held);
    if (!held)
        Debug::LogError(std::string("RIraVedaz_FeatureEffectPlayer: ") + what + " did not come; the step goes on");
}

}  // namespace

RIraVedaz_FeatureEffectPlayer::RIraVedaz_FeatureEffectPlayer() {
    RegisterMessage("PlayKissEffect", [this] { PlayKissEffect(); });
    RegisterMessage("StopKissEffect", [this] { StopKissEffect(); });
}

platform::Routine RIraVedaz_FeatureEffectPlayer::_Play(Response response) {
    // Goes empty when the player is destroyed, so it is checked after each co_await before any
    // member is touched.
    platform::Ref<RIraVedaz_FeatureEffectPlayer> self = this;
    // Cleared before the events, because a listener may call PlayKissEffect at once and a later
    // reset would lose that mark.
    _KissEffectIsStop = false;
    _IsEffect = false;
    _OnStart.Invoke();
    _FeatureSpecialEffectIsStop = !HasSpecialEffect;
    if (!RIraVedazShotSkip()) _OnFeatureSpecial.Invoke();
    const SlotType type = RIraVedazShotGameType();
    if (type == SlotType::MainGame) {
        co_await RIraVedazShotWait([self] { return !self || self->_IsEffect; }, "the archer's shot (ShootStart)");
        if (!self) co_return;
        co_await RIraVedazShotWait(
            [self] {
                if (!self) return true;
                // This condition also acts: raising the flag right after the event keeps a
                // repeated check from sending _OnSpecialSkip twice.
                if (!self->_FeatureSpecialEffectIsStop && RIraVedazShotSkip()) {
                    self->_OnSpecialSkip.Invoke();
                    self->_FeatureSpecialEffectIsStop = true;
                }
                return self->_FeatureSpecialEffectIsStop;
            },
            "the end of the special animation (StopFeatureEffect)");
        if (!self) co_return;
    }
    // A limit that runs out raises no flag, so a main game with a special effect and no scene
    // calls or skip spends three limits, 30 seconds, before the shots.
    co_await RIraVedazShotWait(
        [self] { return !self || (self->_FeatureSpecialEffectIsStop && self->_KissEffectIsStop); },
        "the end of the special and kiss effects");
    if (!self) co_return;
    // The type was read once at the start, but the skip is read afresh here. A free game fires its
    // shots even when skipped.
    if (type != SlotType::FreeGame && RIraVedazShotSkip()) {
        _OnStop.Invoke(response);
        co_return;
    }
    _OnLoveStart.Invoke();
    co_await Shots();
    if (!self) co_return;
    co_await platform::WaitForSeconds{_ProcessDelayTime};
    if (!self) co_return;
    _OnStop.Invoke(response);
}

// One shot per reel whose final symbols hold the scatter, each at that reel's cell; its stop wakes the
// cell of its Zorder.
platform::Routine RIraVedaz_FeatureEffectPlayer::Shots() {
    platform::Ref<RIraVedaz_FeatureEffectPlayer> self = this;
    shots_ = 0;
    std::vector<RIraVedaz_SpecialSymbol*> cells;
    if (_SpecialReelPlayer) cells = _SpecialReelPlayer->FinalSymbol();
    // Choosing between the member and an empty temporary yields a copy, kept alive by the
    // reference; without a machine the list is empty and no shot is fired.
    const auto& reels = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_Reels
                                                : decltype(SlotsMachine::Instance()->SlotModule_Reels){};
    for (size_t i = 0; i < reels.size(); ++i) {
        if (!reels[i]) continue;
        const auto finals = reels[i]->FinalSymbols();
        if (std::none_of(finals.begin(), finals.end(), [this](const auto& p) { return p.Rank == _rank; })) continue;
        // Cells are matched to reels by index, so a reel past the row's end gets no shot and is
        // not counted.
        RIraVedaz_SpecialSymbol* cell = i < cells.size() ? cells[i] : nullptr;
        Effect* shot = cell ? SchemeSteps::SpawnAt(_effectName, cell->transform(), _EffectRoot.get()) : nullptr;
        if (!shot) continue;
        shot->OnStop().AddListener(this, [self, shot] {
            if (!self) return;
            --self->shots_;
            if (self->_SpecialTrigger.empty() || !self->_SpecialReelPlayer) return;
            const auto row = self->_SpecialReelPlayer->FinalSymbol();
            const int32_t at = shot->Zorder();
            if (at >= 0 && static_cast<size_t>(at) < row.size() && row[static_cast<size_t>(at)])
                if (auto* a = row[static_cast<size_t>(at)]->Animator()) a->SetTrigger(self->_SpecialTrigger);
        });
        // Counted before Play, so a shot that stops at once still lowers a count that includes it.
        // With scatters on reels 0 and 3 the count reaches 2, and the stop of the shot with Zorder
        // 3 triggers cell 3.
        ++shots_;
        shot->setZorder(static_cast<int32_t>(i));
        SchemeSteps::SetEffectFloat(shot, "Boost", _EffectSpeed);
        shot->Play();
    }
    co_await RIraVedazShotWait([self] { return !self || self->shots_ <= 0; }, "the shots' end");
    if (self) shots_ = 0;
}

void RIraVedaz_FeatureEffectPlayer::PlayKissEffect() {
    if (EffectPool::IsExist() && _KissEffectRoot && !_KissEffectName.empty())
        if (Effect* kiss =
                EffectPool::Instance()->GetEffect(_KissEffectName, _KissEffectRoot.get(), _KissEffectRoot.get()))
            SchemeSteps::PlayEffect(kiss, 0, 0);
    // Raised even when no effect was spawned; the step waits for this call, not for the kiss
    // animation to finish.
    _KissEffectIsStop = true;
}

void RIraVedaz_FeatureEffectPlayer::StopKissEffect() {
    // Set ahead of the early returns, so a missing root or an empty one still releases the waiting
    // step.
    _KissEffectIsStop = true;
    if (!_KissEffectRoot) return;
    if (_KissEffectRoot->sceneObject()->GetComponentsInChildren<AnimationEffect>(true).empty()) return;
    _KissEffectRoot->sceneObject()->BroadcastMessage("OnDespawn", {}, false);
    _KissEffectRoot->sceneObject()->BroadcastMessage("Despawn", {}, false);
}

}  // namespace SlotModule
