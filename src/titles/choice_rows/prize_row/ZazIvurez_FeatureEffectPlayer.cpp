/*
 * Runs the archer's step as one coroutine: lead-in, arrows, triggers on the won specials, then
 * _OnStop. Calls from the scene set flags that the coroutine polls, and the arrows' end callbacks
 * count arrows_ down. Each wait also has a time limit, so a signal that does not come delays the
 * payout but does not block it. Skip and game kind come from the machine and the engine proxy.
 */
#include "titles/choice_rows/prize_row/ZazIvurez_FeatureEffectPlayer.h"

#include <algorithm>

#include "foundation/core/Debug.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "titles/choice_rows/prize_row/ZazIvurez_PrizeRowPlayer.h"

namespace SlotModule {

namespace {

bool ZazIvurezArrowSkip() {
    return SlotsMachine::IsExist() && SlotsMachine::Instance()->Skip();
}

// Without an engine proxy the step takes the free game's path.
bool ZazIvurezArrowMainGame() {
    return RandEngineProxy::IsExist() && RandEngineProxy::Instance()->GameSlotType() == SlotType::MainGame;
}

// A wait that ends when `done` holds or at `limit` (game time).
platform::WaitUntil ZazIvurezArrowWait(std::function<bool()> done, double limit) {
    return platform::WaitUntil{[done = std::move(done), limit] { return done() || platform::Time::time() >= limit; }};
}

double ZazIvurezArrowLimit() {
    return platform::Time::time() + ZazIvurez_FeatureEffectPlayer::kZazIvurezArrowWaitLimit;
}

// The reels whose final symbols hold `rank`, in reel order.
std::vector<int32_t> ZazIvurezArrowReels(SlotModule_SymbolRank rank) {
    // A reel is listed once however many of its cells match, and a null reel is passed over
    // without shifting the later numbers.
    std::vector<int32_t> out;
    if (!SlotsMachine::IsExist()) return out;
    const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
    for (size_t r = 0; r < reels.size(); ++r) {
        if (!reels[r]) continue;
        const auto finals = reels[r]->FinalSymbols();
        if (std::any_of(finals.begin(), finals.end(), [rank](const auto& p) { return p.Rank == rank; }))
            out.push_back(static_cast<int32_t>(r));
    }
    return out;
}

}  // namespace

platform::Routine ZazIvurez_FeatureEffectPlayer::_Play(Response response) {
    _IsEffect = false;
    _OnStart.Invoke();
    // Set before _OnFeatureSpecial fires, so a listener that ends the animation at once is not
    // overwritten.
    _FeatureSpecialEffectIsStop = !HasSpecialEffect;
    if (!ZazIvurezArrowSkip()) _OnFeatureSpecial.Invoke();
    const bool main = ZazIvurezArrowMainGame();
    // the archer's shot and its end share one limit
    const double leadIn = ZazIvurezArrowLimit();
    if (main) {
        // This condition does not look at the skip; the skip is acted on in the next wait.
        co_await ZazIvurezArrowWait([this] { return _IsEffect; }, leadIn);
        // The condition also acts: it tests the skip first, reports it and sets the flag, which
        // ends the wait, so _OnSpecialSkip fires at most once here. With a shared limit of 10 s, a
        // shot after 7 s leaves 3 s for the animation.
        co_await ZazIvurezArrowWait(
            [this] {
                if (ZazIvurezArrowSkip()) {
                    _OnSpecialSkip.Invoke();
                    _FeatureSpecialEffectIsStop = true;
                }
                return _FeatureSpecialEffectIsStop;
            },
            leadIn);
    }
    // In a main game this passes at once, since the flag is set or the limit is over. For the free
    // game it is the whole lead-in.
    co_await ZazIvurezArrowWait([this] { return _FeatureSpecialEffectIsStop; }, leadIn);

    const std::vector<int32_t> won = ZazIvurezArrowReels(_rank);
    std::vector<ZazIvurez_SpecialSymbol*> specials;
    if (_SpecialReelPlayer) specials = _SpecialReelPlayer->FinalSymbol();
    if (!(ZazIvurezArrowSkip() && main) && EffectPool::IsExist()) {
        arrows_ = 0;
        for (int32_t r : won) {
            ZazIvurez_SpecialSymbol* special =
                static_cast<size_t>(r) < specials.size() ? specials[static_cast<size_t>(r)] : nullptr;
            Effect* arrow = nullptr;
            // A main game arrow gets the special's transform and the root; with a root but no
            // special, or in a free game, the root serves for both. Without a root the special
            // serves for both, and with neither the reel gets no arrow.
            if (_EffectRoot && main && special)
                arrow = EffectPool::Instance()->GetEffect(_effectName, special->transform(), _EffectRoot.get());
            else if (_EffectRoot)
                arrow = EffectPool::Instance()->GetEffect(_effectName, _EffectRoot.get(), _EffectRoot.get());
            else if (special)
                arrow = EffectPool::Instance()->GetEffect(_effectName, special->transform(), special->transform());
            if (!arrow) continue;
            // Counted before Play, so an arrow that ends at once still balances the count.
            ++arrows_;
            arrow->OnAnimationEnd().AddListener(this, [this] { --arrows_; });
            arrow->setZorder(r);
            if (auto* animator = arrow->GetComponent<platform::Animator>()) animator->SetFloat("Boost", _EffectSpeed);
            arrow->Play();
        }
        // The limit is taken anew after the launch, so a slow lead-in does not shorten the flight.
        // With no arrow launched the count is 0 and the wait ends at once.
        co_await ZazIvurezArrowWait([this] { return arrows_ <= 0; }, ZazIvurezArrowLimit());
        if (arrows_ > 0) Debug::LogWarning("ZazIvurez_FeatureEffectPlayer: arrows did not land");
        arrows_ = 0;
    }
    // This stands outside the arrow block, so the won specials are triggered after a skip too.
    for (int32_t r : won) {
        if (_SpecialTrigger.empty() || static_cast<size_t>(r) >= specials.size() || !specials[static_cast<size_t>(r)])
            continue;
        if (auto* animator = specials[static_cast<size_t>(r)]->Animator()) animator->SetTrigger(_SpecialTrigger);
    }
    _OnStop.Invoke(response);
}

}  // namespace SlotModule
