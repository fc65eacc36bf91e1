/*
 * Turns the wild reels of a spin one at a time and chooses which sound event goes with a spin or a
 * skipped stop. Play collects the wild columns into wildCount and reelCountCheck, then the Show
 * coroutine walks them, starting an effect whose end listener stops that column's reels. The
 * coroutine and the listeners share effectCount, the number of effects still running, which
 * WaitEffects polls. The rule drawn last stays in effectIndexNext and opens the next show. The two
 * audio players keep a flag or an index between calls and raise events instead of playing sound
 * themselves.
 */
#include "titles/lamp_ring/zaruravi/ZaruRaviPlayers.h"

#include <algorithm>

#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "titles/lamp_ring/WildReelColumns.h"

namespace SlotModule {

namespace {

constexpr int32_t kZaruRaviMaxWild = 2;  // more wild reels than this make the special show

}  // namespace

// ---- the rule order ----

int32_t ZaruRaviRuleBag::Next(platform::RandomStream& random) {
    // Removing the current rule first is what prevents a repeat while the bag lasts. With count 3
    // and first 1, {0,1,2} shrinks to {0,2}; if 2 is drawn, the next call leaves {0} and draws 0,
    // and the one after finds the bag empty, returns 1 and refills from the spare. After the spare
    // is used up the bag stays empty, so further calls return first_.
    bag_.erase(std::remove(bag_.begin(), bag_.end(), current_), bag_.end());
    if (bag_.empty()) {
        current_ = first_;
        if (!spareUsed_) {
            bag_ = spare_;
            spareUsed_ = true;
        }
    } else {
        current_ = bag_[static_cast<size_t>(random.Range(0, static_cast<int32_t>(bag_.size())))];
    }
    return current_;
}

// ---- ZaruRavi_GiveWildReelPlayer ----

void ZaruRavi_GiveWildReelPlayer::Awake() {
    if (!_SpinPlayer) _SpinPlayer = GetComponentInParent<SpinPlayer>();
}

void ZaruRavi_GiveWildReelPlayer::Start() {
    // A list filled before Start is kept. Show finds a column's reels by position, so the list
    // must be ordered column by column.
    if (_Reels.empty() && SlotsMachine::IsExist()) _Reels = SlotsMachine::Instance()->SlotModule_Reels;
}

void ZaruRavi_GiveWildReelPlayer::Play(Response response) {
    // A spin without a wild cell raises _OnPass alone, so a listener cannot count on _OnStart or
    // _OnStop for it.
    if (!WildReelAnyCell(response.get())) {
        _OnPass.Invoke(response);
        return;
    }
    _OnStart.Invoke(response);
    effectCount = 0;
    const uint32_t rows = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_WindowRowCount() : 0;
    const uint32_t columns = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_WindowColumnCount() : 0;
    // Both fields are added to, not replaced; Show and Skipped reset them when a show ends.
    for (int32_t c : WildReelColumns(response.get(), rows, columns)) {
        ++wildCount;
        reelCountCheck.push_back(c);
    }
    if (wildCount > kZaruRaviMaxWild) _OnMaxSpeaial.Invoke(response);
    if (!_CanTurnEffect) return;
    // These are pointers into _EffectNames, so that list must not be resized or reassigned while
    // Show runs.
    std::vector<EffectEvents*> effects;
    for (auto& rule : _EffectNames)
        if (rule._Count == 1) effects.push_back(&rule);
    StartCoroutine(Show(std::move(response), std::move(effects)));
}

// Waits until the effects have stopped or the limit has passed. The count is zeroed either way, so
// an effect that never reports its stop cannot hold up the next wait as well.
platform::Routine ZaruRavi_GiveWildReelPlayer::WaitEffects() {
    const double until = platform::Time::time() + _EffectWaitLimit;
    while (effectCount > 0 && platform::Time::time() < until) co_await platform::NextFrame{};
    effectCount = 0;
}

// A skip of the spin cuts the show short (with at most two wild reels, once an effect stands).
bool ZaruRavi_GiveWildReelPlayer::Skipped(Response response) {
    // Returns true only after doing the whole ending itself, _OnStop included. Show must then
    // return at once, or _OnStop would be raised twice for one show.
    if (!_CanSkipAnimation || wildCount > kZaruRaviMaxWild || !_SpinPlayer || !_SpinPlayer->Skip()) return false;
    if (!_EffectRoot || _EffectRoot->childCount() == 0) return false;
    AnimationEffectStop();
    StopAllReel();
    BaseStopAnimation();
    wildCount = 0;
    reelCountCheck.clear();
    _OnStop.Invoke(response);
    return true;
}

platform::Routine ZaruRavi_GiveWildReelPlayer::Show(Response response, std::vector<EffectEvents*> effects) {
    playedRules.clear();
    if (effects.empty()) {
        // no rule to play: the show ends as it would after its last reel
        BaseStopAnimation();
        wildCount = 0;
        reelCountCheck.clear();
        _OnStop.Invoke(response);
        co_return;
    }
    const int32_t ruleCount = static_cast<int32_t>(effects.size());
    // The first show draws its opening rule at random; later ones take the rule the previous show
    // left behind. The clamp covers a list that has since become shorter: index 3 with two rules
    // becomes 1.
    const int32_t first = _IsGiveWildReel ? std::clamp(effectIndexNext, 0, ruleCount - 1) : random_.Range(0, ruleCount);
    ZaruRaviRuleBag bag(ruleCount, first);
    _IsGiveWildReel = true;
    const uint32_t rows = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_WindowRowCount() : 0;
    const uint32_t columns = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_WindowColumnCount() : 1;
    const int32_t reels = static_cast<int32_t>(_Reels.size());
    // Reel objects per column. With 15 reels and 5 columns it is 3, so column 2 owns reels 6 to 8;
    // with one reel object per column it is 1.
    const int32_t per = columns > 0 ? std::max(1, reels / static_cast<int32_t>(columns)) : 1;
    std::vector<platform::Ref<SlotModule_Reel>> lastGroup;
    EffectPool* pool = EffectPool::IsExist() ? EffectPool::Instance() : nullptr;
    platform::Ref<ZaruRavi_GiveWildReelPlayer> self = this;
    // An index out of range gives an empty reference, which StopReel and the final wait both skip.
    auto reelAt = [&](int32_t n) -> platform::Ref<SlotModule_Reel> {
        return n >= 0 && n < reels ? _Reels[static_cast<size_t>(n)] : platform::Ref<SlotModule_Reel>{};
    };
    const int32_t wilds = wildCount;
    for (int32_t i = 0; i < wilds && i < static_cast<int32_t>(reelCountCheck.size()); ++i) {
        const int32_t c = reelCountCheck[static_cast<size_t>(i)];
        EffectEvents* r = effects[static_cast<size_t>(bag.Current())];
        playedRules.push_back(bag.Current());
        // Set before the event is raised, so a listener that calls OtherEffectStop() from inside
        // it is not overwritten. A rule without _WaitOtherEffect starts with the flag true and
        // passes the wait below at once.
        _OtherEffectStop = !r->_WaitOtherEffect;
        r->_OnEffectStart.Invoke(response);
        {
            const double until = platform::Time::time() + _EffectWaitLimit;
            while (!_OtherEffectStop && platform::Time::time() < until) co_await platform::NextFrame{};
        }
        if (r->_DelayEffect > 0) co_await platform::WaitForSeconds{r->_DelayEffect};
        // Cells are stored column by column: with 3 rows, column 2 is cells 6 to 8. A single cell
        // that is not WildAll2, or that lies past the end of the list, makes the reel an ordinary
        // wild.
        bool isDouble = rows > 0;
        for (uint32_t w = 0; isDouble && w < rows; ++w) {
            const size_t cell = static_cast<size_t>(c) * rows + w;
            isDouble = cell < response->WindowSymbolAndAttachementRanks.size() &&
                       response->WindowSymbolAndAttachementRanks[cell].Rank == SlotModule_SymbolRank::WildAll2;
        }
        std::vector<platform::Ref<SlotModule_Reel>> group;
        if (r->_SpawnSingleEffect) {
            for (int32_t k = 0; k < r->_Count; ++k) {
                if (per > 1 && static_cast<size_t>(k) < reelCountCheck.size()) {
                    for (int32_t q = 0; q < per; ++q)
                        group.push_back(reelAt(reelCountCheck[static_cast<size_t>(k)] * per + q));
                } else {
                    group.push_back(reelAt(c * per + k));
                }
            }
        } else {
            for (int32_t q = 0; q < per; ++q) group.push_back(reelAt(c * per + q));
        }
        // Outlives the loop, because the end of the show waits for the last group to stop
        // spinning.
        lastGroup = group;
        // A rule's effect sits on _EffectRoot or on the parent of the column's first reel, with
        // the reel itself as fallback. Without an anchor or a pool there is no effect, and the
        // reels are stopped directly.
        platform::Transform* anchor = nullptr;
        if (r->_SpawnSingleEffect) {
            anchor = _EffectRoot ? _EffectRoot.get() : nullptr;
        } else if (auto holder = reelAt(c * per)) {
            anchor = holder->transform()->parent() ? holder->transform()->parent() : holder->transform();
        }
        Effect* effect = pool && anchor
                             ? pool->GetEffect(r->_EffectName, anchor, _EffectRoot ? _EffectRoot.get() : nullptr)
                             : nullptr;
        if (effect) {
            // The count goes up and the listeners are attached before Play, so an effect that
            // finishes at once is still counted down and still stops its reels.
            ++effectCount;
            platform::Ref<platform::Transform> at = anchor;
            // The component may be gone when the effect ends, hence the check of self. The group
            // is copied because the loop's own variable ends with its iteration.
            effect->OnAnimationEnd().AddListener([self, response, at, group] {
                if (!self) return;
                self->_OnAnimationEnd.Invoke(response);
                self->BaseGroundEffect(at.get());
                self->StopReel(group);
            });
            // WaitEffects may already have zeroed the count after a timeout, so a late stop must
            // not take it below 0.
            effect->OnStop().AddListener([self] {
                if (self) self->effectCount = std::max(0, self->effectCount - 1);
            });
            if (auto* a = dynamic_cast<AnimationEffect*>(effect); a && a->GetComponent<platform::Animator>())
                a->GetComponent<platform::Animator>()->SetTrigger("Once");
            effect->Play();
        } else {
            // no effect to wait for: the reels stop now
            StopReel(group);
        }
        if (r->_DelayTime > 0) co_await platform::WaitForSeconds{r->_DelayTime};
        // A double wild or a show of three or more holds here until its effect has stopped.
        // Otherwise only _DelayTime and the skip loop below separate two reels.
        if (isDouble || wildCount > kZaruRaviMaxWild) co_await WaitEffects();
        // Drawn before the skip loop, so a show cut short there still leaves a new rule for the
        // next one. With three rules and first 1, two single reels that play 1 and then 2 leave 0.
        effectIndexNext = bag.Next(random_);
        if (_CanSkipAnimation && wildCount <= kZaruRaviMaxWild) {
            const double until = platform::Time::time() + _EffectWaitLimit;
            while (true) {
                // Tested before the exit condition, so a skip is looked for at least once even
                // when no effect is running any more.
                if (Skipped(response)) co_return;
                if (effectCount <= 0 || platform::Time::time() >= until) break;
                co_await platform::NextFrame{};
            }
        }
        if (isDouble) {
            // The second effect takes the rule just drawn and the same anchor. Its listeners stop
            // no reels, since the first effect's end has done that; its stop clears the base
            // effects instead. Another draw follows, so the next reel moves on from this rule too.
            EffectEvents* d = effects[static_cast<size_t>(bag.Current())];
            playedRules.push_back(bag.Current());
            Effect* second = pool && anchor
                                 ? pool->GetEffect(d->_EffectName, anchor, _EffectRoot ? _EffectRoot.get() : nullptr)
                                 : nullptr;
            if (second) {
                ++effectCount;
                second->OnAnimationEnd().AddListener([self, response] {
                    if (self) self->_OnAnimationEnd.Invoke(response);
                });
                second->OnStop().AddListener([self] {
                    if (!self) return;
                    self->effectCount = std::max(0, self->effectCount - 1);
                    self->BaseStopAnimation();
                });
                if (auto* a = second->GetComponent<platform::Animator>()) a->SetTrigger("Double");
                second->Play();
            }
            if (d->_DelayTime > 0) co_await platform::WaitForSeconds{d->_DelayTime};
            if (_CanTurnEffect) co_await WaitEffects();
            effectIndexNext = bag.Next(random_);
        }
    }
    co_await WaitEffects();
    {
        // The effect's end only asks the reels to stop. This wait lets them come to rest, so that
        // _OnStop is not raised while they still move, unless the limit runs out.
        const double until = platform::Time::time() + _EffectWaitLimit;
        auto spinning = [&] {
            for (const auto& r : lastGroup)
                if (r && r->IsSpin()) return true;
            return false;
        };
        while (spinning() && platform::Time::time() < until) co_await platform::NextFrame{};
    }
    // Reads wildCount, so it has to come before the reset. _OnStop comes last so that a listener
    // starting the next Play finds empty counters.
    if (wildCount > kZaruRaviMaxWild && _SpinPlayer) _SpinPlayer->Skip(true);
    BaseStopAnimation();
    wildCount = 0;
    reelCountCheck.clear();
    _OnStop.Invoke(response);
}

void ZaruRavi_GiveWildReelPlayer::StopReelAnimation() {
    // Drops a StopSpin trigger still pending on an animator, which could otherwise end a later
    // spin early.
    for (const auto& r : _Reels)
        if (r && r->_Animator) r->_Animator->ResetTrigger("StopSpin");
}

void ZaruRavi_GiveWildReelPlayer::ClearAllEffect() {
    if (!_EffectRoot) return;
    for (AnimationEffect* e : _EffectRoot->sceneObject()->GetComponentsInChildren<AnimationEffect>(true)) e->End();
}

void ZaruRavi_GiveWildReelPlayer::AnimationEffectStop() {
    if (!_EffectRoot || _EffectRoot->childCount() == 0) return;
    // The messages reach everything under the root, so they are sent only if it holds at least one
    // AnimationEffect.
    if (_EffectRoot->sceneObject()->GetComponentsInChildren<AnimationEffect>(true).empty()) return;
    _EffectRoot->sceneObject()->BroadcastMessage("OnDespawn", {}, false);
    _EffectRoot->sceneObject()->BroadcastMessage("Despawn", {}, false);
}

void ZaruRavi_GiveWildReelPlayer::BaseStopAnimation() {
    if (!_BaseRoot || _BaseRoot->childCount() == 0) return;
    _BaseRoot->sceneObject()->BroadcastMessage("OnDespawn", {}, false);
    _BaseRoot->sceneObject()->BroadcastMessage("Despawn", {}, false);
}

void ZaruRavi_GiveWildReelPlayer::BaseGroundEffect(platform::Transform* rt) {
    if (_BaseEffectName.empty() || !rt || !EffectPool::IsExist()) return;
    if (Effect* e = EffectPool::Instance()->GetEffect(_BaseEffectName, rt, _BaseRoot ? _BaseRoot.get() : nullptr))
        e->Play();
}

void ZaruRavi_GiveWildReelPlayer::StopReel(const std::vector<platform::Ref<SlotModule_Reel>>& reels) {
    // Only a reel in its steady spin state is stopped; a reel in any other state is left alone.
    for (const auto& r : reels)
        if (r && r->_Animator && r->_Animator->GetCurrentAnimatorStateInfo(0).IsName("ReelKeepSpin")) r->StopSpin();
}

void ZaruRavi_GiveWildReelPlayer::StopAllReel() {
    const int32_t n = static_cast<int32_t>(_Reels.size());
    // Stops the reels in the order of _OrderIndex, not of the list: indexes 2, 0, 1 stop the
    // second entry, then the third, then the first. Unlike StopReel it does not check the animator
    // state. An index outside 0 to n-1 is not reached.
    for (int32_t i = 0; i < n; ++i)
        for (const auto& r : _Reels)
            if (r && r->_OrderIndex == i) r->StopSpin();
}

// ---- ZaruRavi_SkipStopAudioPlayer ----

void ZaruRavi_SkipStopAudioPlayer::CheckSpecial(std::shared_ptr<SlotModule_SlotsResponse> response) {
    if (!SlotsMachine::IsExist()) return;
    SlotsMachine* m = SlotsMachine::Instance();
    if (m->SlotModule_WindowColumnCount() == 0) return;
    // Only ever sets the flag; it stays set across spins until ResetBool is called.
    if (WildReelColumns(response.get(), m->SlotModule_WindowRowCount(), m->SlotModule_WindowColumnCount()).size() >= 3)
        _IsSpecialIng = true;
}

void ZaruRavi_SkipStopAudioPlayer::SkipAudio(int32_t reel) {
    int32_t spinning = 0;
    if (SlotsMachine::IsExist())
        for (const auto& r : SlotsMachine::Instance()->SlotModule_Reels)
            if (r && r->IsSpin()) ++spinning;
    // The special call needs the flag and at most two reels still spinning. With five reels
    // stopping in turn, the calls made while 5, 4 or 3 still spin are normal ones. Without a
    // machine the count is 0 and the flag alone decides.
    if (spinning > 2 || !_IsSpecialIng)
        _Normal.Invoke(reel);
    else
        _Special.Invoke(reel);
}

// ---- ZaruRavi_SpinAudioPlayer ----

void ZaruRavi_SpinAudioPlayer::SpinAudio() {
    const int32_t n = static_cast<int32_t>(_SpinAudios.size());
    if (n == 0) return;
    const int32_t clip = _IsSpin ? std::clamp(NextIndex, 0, n - 1) : random_.Range(0, n);
    _IsSpin = true;
    _ClipEvent.Invoke(_SpinAudios[static_cast<size_t>(clip)]);
    if (n == 1) {
        NextIndex = clip;
        return;
    }
    // Draws the next clip from the n-1 others by stepping over the current one. With 4 clips and
    // clip 1, the draws 0, 1, 2 give 0, 2, 3. A single clip has returned above, as it leaves
    // nothing to draw from.
    const int32_t other = random_.Range(0, n - 1);
    NextIndex = other >= clip ? other + 1 : other;
}

}  // namespace SlotModule
