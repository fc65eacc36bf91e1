/*
 * Pays a prize row reel by reel, plays the wild features, and looks after the ice wilds that stay
 * on the window. Play admits a result and starts _Play, whose pay loop collects the special cells
 * in specialScatterSymbolCount for WildPhases and for the main game's ending. The coroutines wait
 * on IsStopLightEffect and count_, which effect listeners change, so an effect that is counted
 * must also count down. New ice waits in IceEffect until IceEffectSetParent moves it under the ice
 * root and notes its cell in IceIndex.
 */
#include "titles/choice_rows/prize_row/PrizeRowPayResultPlayer.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/SchemeSteps.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"
#include "titles/choice_rows/prize_row/PrizeRowCellSymbol.h"
#include "titles/choice_rows/prize_row/PrizeRowData.h"

namespace SlotModule {

namespace {

// The light-down name of a reel: symmetric around the middle reel.
size_t PrizeRowLightDownIndex(int32_t reel) {
    // Reels 0 to 4 give 0, 1, 2, 1, 0; a reel beyond them also gets 0.
    switch (reel) {
        case 1:
        case 3:
            return 1;
        case 2:
            return 2;
        default:
            return 0;
    }
}

// The wild phases read the entry's flags as every scheme player does.
bool PrizeRowHasFlag(const SCRIPT_DATA_ST* entry, Scheme flag) {
    return SchemeSteps::AnyCell(entry && entry->scheme ? &*entry->scheme : nullptr, flag);
}

bool PrizeRowCellHasFlag(const SCRIPT_DATA_ST* entry, size_t cell, Scheme flag) {
    return SchemeSteps::CellHas(entry && entry->scheme ? &*entry->scheme : nullptr, cell, flag);
}

// The transform and the wild kind of prize cell p; null and empty outside the cells.
platform::Transform* PrizeRowCellRect(const std::vector<PrizeRowSpecialSymbol*>& cells, int32_t p) {
    return p >= 0 && static_cast<size_t>(p) < cells.size() && cells[static_cast<size_t>(p)]
               ? cells[static_cast<size_t>(p)]->transform()
               : nullptr;
}

std::string PrizeRowCellKind(const std::vector<PrizeRowSpecialSymbol*>& cells, int32_t p) {
    return p >= 0 && static_cast<size_t>(p) < cells.size() && cells[static_cast<size_t>(p)]
               ? cells[static_cast<size_t>(p)]->Data().wildKind
               : std::string();
}

AnimationEffect* PrizeRowAnimation(Effect* effect) {
    // Gives null for a null effect as well as for one of another type, so callers test only the
    // result.
    return dynamic_cast<AnimationEffect*>(effect);
}

void PrizeRowEffectTrigger(Effect* effect, const char* trigger) {
    if (auto* a = PrizeRowAnimation(effect); a && a->Animator()) a->Animator()->SetTrigger(trigger);
}

}  // namespace

// ---- helpers ----

bool PrizeRowPayResultPlayer::Skip() const {
    // Read anew at each decision of the step, so a skip that comes between two waits takes effect
    // from the next check on. Without a machine nothing is skipped.
    return SlotsMachine::IsExist() && SlotsMachine::Instance()->Skip();
}

std::shared_ptr<SlotModule_SlotsResponse> PrizeRowPayResultPlayer::CurrentResponse() {
    if (!GameProxy::IsExist()) return nullptr;
    // A missing engine counts as the main game here, while the end of _Play treats it as not the
    // main game.
    const bool main = !RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() == SlotType::MainGame;
    return main ? GameProxy::Instance()->SlotModule_Response() : GameProxy::Instance()->SlotModule_FreeGameResponse();
}

// Announces the win, then adds it to CurrentScore of the main game's response. That holds in a
// free game too: this does not go through CurrentResponse, so free-game wins gather in the same
// total.
void PrizeRowPayResultPlayer::Book(int64_t win) {
    OnFeaturePrize.Invoke(static_cast<double>(win));
    if (GameProxy::IsExist() && GameProxy::Instance()->SlotModule_Response())
        AnswerValue::Add<double>(GameProxy::Instance()->SlotModule_Response()->CurrentScore, static_cast<double>(win),
                                 "a round's win");
}

// Plays one of the scene's cell triggers: 0 when a cell is paid or closed, 1 when it is lit. A
// missing trigger or an index without a cell is ignored, so callers pass reel numbers unchecked.
void PrizeRowPayResultPlayer::CellTrigger(int32_t p, size_t trigger) const {
    if (_SpecialTrigger.size() <= trigger) return;
    auto cells = Cells();
    if (p >= 0 && static_cast<size_t>(p) < cells.size() && cells[static_cast<size_t>(p)])
        cells[static_cast<size_t>(p)]->SetTrigger(_SpecialTrigger[trigger]);
}

void PrizeRowPayResultPlayer::Close(int32_t p) {
    if (!_SpecialTrigger.empty()) CellTrigger(p, 0);
    // Raised even when the scene has no triggers, so listeners still learn that the cell is
    // closed.
    _SpecialCloseOutSymbol.Invoke(p);
}

// Prize cell p belongs to reel p. If its wild kind is the wanted one, the result lists the rows
// where that reel's final symbols show _rank: a reel ending in other, _rank, _rank gives {1, 2},
// and the callers then start two beams. Another kind or a missing reel gives an empty list.
std::vector<int32_t> PrizeRowPayResultPlayer::MatchingRows(int32_t p, const std::string& kind) const {
    std::vector<int32_t> rows;
    auto cells = Cells();
    if (p < 0 || static_cast<size_t>(p) >= cells.size() || !cells[static_cast<size_t>(p)]) return rows;
    if (cells[static_cast<size_t>(p)]->Data().wildKind != kind) return rows;
    if (!SlotsMachine::IsExist()) return rows;
    const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
    if (static_cast<size_t>(p) >= reels.size() || !reels[static_cast<size_t>(p)]) return rows;
    const auto finals = reels[static_cast<size_t>(p)]->FinalSymbols();
    for (size_t r = 0; r < finals.size(); ++r)
        if (finals[r].Rank == _rank) rows.push_back(static_cast<int32_t>(r));
    return rows;
}

void PrizeRowPayResultPlayer::Despawn(platform::SceneObject* object) {
    if (!object) return;
    // The broadcast also reaches the objects below this one, which lets StopAllEffect and
    // AnimationStopEffect clear a whole root with one call.
    object->BroadcastMessage("OnDespawn", {}, false);
    object->BroadcastMessage("Despawn", {}, false);
}

// The row of the trigger symbol picks the beam's animation: row 0 is Small, 1 is Middle, 2 is
// Long. Effects for other rows get no trigger.
void PrizeRowPayResultPlayer::SwitchSetTrigger(int32_t r, Effect* effect) {
    switch (r) {
        case 0:
            PrizeRowEffectTrigger(effect, "Small");
            break;
        case 1:
            PrizeRowEffectTrigger(effect, "Middle");
            break;
        case 2:
            PrizeRowEffectTrigger(effect, "Long");
            break;
        default:
            break;
    }
}

// Fetches the effect at RT but does not start it, so that callers can add their listeners first.
// The kind picks the parent: the first set's name leads to _SpecialEffectRoot, any other kind to
// _SpecialEffectWildRoot, which AnimationStopEffect clears.
Effect* PrizeRowPayResultPlayer::_PlayLightDown(int32_t, const platform::Transform* RT,
                                                const std::string& _wildeffectName, const std::string& _kindName) {
    if (!EffectPool::IsExist()) return nullptr;
    platform::Transform* parent = !SpecialEffects.empty() && _kindName == SpecialEffects[0].Name
                                      ? _SpecialEffectRoot.get()
                                      : _SpecialEffectWildRoot.get();
    return EffectPool::Instance()->GetEffect(_wildeffectName, RT, parent);
}

// ---- the step ----

void PrizeRowPayResultPlayer::Text() {
    if (GameProxy::IsExist()) Play(GameProxy::Instance()->SlotModule_Response());
}

void PrizeRowPayResultPlayer::Play(std::shared_ptr<SlotModule_SlotsResponse> response) {
    if (!response) return;
    // A refused result is passed on by OnPass, while a null one above ends without any event.
    if (!prize_row::TakesResult(*response, _rank, _IsEffect)) {
        OnPass.Invoke(response);
        return;
    }
    StartCoroutine(_Play(std::move(response)));
}

platform::Routine PrizeRowPayResultPlayer::_Play(std::shared_ptr<SlotModule_SlotsResponse> response) {
    // 1. the wins of the cells, one per reel in its place
    OnStart.Invoke();
    // Stays empty when the first entry has no scatter_score. No reel pays then, but special cells
    // are still collected below.
    std::vector<int64_t> wins;
    if (!response->SCRIPT_DATA_ST.empty()) {
        const auto& sp0 = response->SCRIPT_DATA_ST[0].sp;
        auto it = sp0.find("scatter_score");
        if (it != sp0.end()) wins = prize_row::ReadScatterScore(&it->second);
    }
    co_await platform::WaitForSeconds{_StartDelayTime};

    // A copy, so the count and the indexes of the loop stay valid across its waits.
    const std::vector<platform::Ref<SlotModule_Reel>> reels = SlotsMachine::IsExist()
                                                                  ? SlotsMachine::Instance()->SlotModule_Reels
                                                                  : std::vector<platform::Ref<SlotModule_Reel>>{};
    const auto reelCount = static_cast<int32_t>(reels.size());
    const bool fromLast = PaysFromLastReel();
    auto winOf = [&wins](int32_t k) -> int64_t {
        return k >= 0 && static_cast<size_t>(k) < wins.size() ? wins[static_cast<size_t>(k)] : 0;
    };

    // 2. pay and collect, reel by reel
    for (int32_t n = 0; n < reelCount; ++n) {
        // With five reels and payment from the last, n = 0 to 4 visits reels 4, 3, 2, 1, 0.
        const int32_t i = fromLast ? reelCount - 1 - n : n;
        if (!reels[static_cast<size_t>(i)]) continue;
        const auto finals = reels[static_cast<size_t>(i)]->FinalSymbols();
        const bool hit = std::any_of(finals.begin(), finals.end(), [this](const auto& p) { return p.Rank == _rank; });
        if (!hit) continue;
        // Fetched again for each reel that shows the trigger symbol, so no cell pointer is carried
        // over the waits of an earlier reel.
        auto cells = Cells();
        PrizeRowSpecialSymbol* cell = static_cast<size_t>(i) < cells.size() ? cells[static_cast<size_t>(i)] : nullptr;
        if (!wins.empty() && winOf(i) > 0) {
            // the light-down over the cell
            if (Skip()) {
                // No light plays under a skip, so the flag is set by hand; otherwise the wait
                // below would not end.
                IsStopLightEffect = true;
                OnSkipPrizeStart.Invoke();
            } else {
                const size_t k = PrizeRowLightDownIndex(i);
                platform::Transform* parent =
                    static_cast<size_t>(i) < _lightEffectRoots.size() && _lightEffectRoots[static_cast<size_t>(i)]
                        ? _lightEffectRoots[static_cast<size_t>(i)].get()
                        : (cell ? cell->transform() : nullptr);
                // the light stands on its holder (or on the cell), not at the canvas's origin
                Effect* light = k < _lightDownEffectName.size() && EffectPool::IsExist()
                                    ? EffectPool::Instance()->GetEffect(_lightDownEffectName[k], parent, parent)
                                    : nullptr;
                if (light) {
                    // Added before Play, so the end of even a very short animation is noticed.
                    light->OnAnimationEnd().AddListener(this, [this] { IsStopLightEffect = true; });
                    if (fromLast && RandEngineProxy::IsExist() &&
                        RandEngineProxy::Instance()->GameSlotType() == SlotType::FreeGame)
                        CellTrigger(i, 1);
                    light->Play();
                } else {
                    IsStopLightEffect = true;  // nothing to wait for
                }
                OnFeaturePrizeStart.Invoke();
            }
            co_await platform::WaitUntil{[this] { return IsStopLightEffect; }};
            // Lowered again for the next paying reel, which would otherwise not wait for its own
            // light.
            IsStopLightEffect = false;
            count_ = 0;

            // the count-up of the win (skipping: of this and every later paying reel at once)
            int64_t amount = winOf(i);
            const bool skipping = Skip();
            if (skipping) {
                // One count-up then covers the rest of the row. With wins {100, 0, 50} and a skip
                // at reel 0 when paying upward, amount becomes 150 and reels 0 and 2 get their
                // OnFeature and closing trigger here.
                amount = 0;
                for (int32_t m = n; m < reelCount; ++m) {
                    const int32_t k = fromLast ? reelCount - 1 - m : m;
                    if (winOf(k) <= 0) continue;
                    AnswerValue::Add(amount, winOf(k), "a prize row's skipped wins");
                    OnFeature.Invoke(k);
                    CellTrigger(k, 0);
                }
            }
            Effect* counter = EffectPool::IsExist() && _EffectRoot
                                  ? EffectPool::Instance()->GetEffect(_effectName, _EffectRoot.get(), _EffectRoot.get())
                                  : nullptr;
            if (counter) {
                // The win is booked when the count-up stops, not when it starts. The amount is
                // captured by value, and lowering count_ releases the wait below.
                counter->OnStop().AddListener(this, [this, amount] {
                    --count_;
                    Book(amount);
                });
                ++count_;
                counter->Play();
                // Under a skip OnFeature has already gone out for each reel in the sum, so it is
                // not raised a second time.
                if (!skipping) OnFeature.Invoke(i);
                if (auto* display = counter->sceneObject()->GetComponentInChildren<DoubleCounter>(true))
                    display->Value(static_cast<double>(amount));
            } else {
                // without the count-up effect the win is still booked
                Debug::LogError(std::string(TitleName()) + ": no count-up effect for the prize row");
                if (!skipping) OnFeature.Invoke(i);
                Book(amount);
            }
            // The sum has paid the later reels too, so the list is emptied to keep them from
            // paying again. The check after the wait then also leaves this cell's trigger alone,
            // as it was set in the skip loop.
            if (skipping) wins.clear();
            co_await platform::WaitUntil{[this] { return count_ <= 0; }};
            if (!wins.empty()) CellTrigger(i, 0);
        } else if (cell && cell->Data()._choose == 0) {
            // Reached when the reel shows the trigger symbol, has no win left to pay, and its
            // prize cell is a special one. The list keeps the order in which the reels were
            // visited.
            specialScatterSymbolCount.push_back(i);
        }
    }

    // 3. to 7. the wild phases of the free game
    IsStopLightEffect = false;
    // Must run before the list of collected cells is cleared, because the wild phases take their
    // cells from it.
    if (_isSpecialEffect) co_await WildPhases(response);

    // 8. the end
    const bool main = RandEngineProxy::IsExist() && RandEngineProxy::Instance()->GameSlotType() == SlotType::MainGame;
    // Without collected cells, or outside the main game, the step ends here. Both exits clear the
    // list, so the next result does not inherit cells from this one.
    if (!main || specialScatterSymbolCount.empty()) {
        OnStop.Invoke(response);
        specialScatterSymbolCount.clear();
        co_return;
    }
    for (int32_t p : specialScatterSymbolCount) {
        if (_SpecialTrigger.empty()) continue;
        CellTrigger(p, 1);
        OnFeature.Invoke(p);
    }
    OnFeatureEffect.Invoke();
    co_await platform::WaitForSeconds{_DelayTime};
    // This effect is started but not waited for; OnStop follows at once.
    if (_isGameEffect && EffectPool::IsExist() && _GameSceneEffectRoot) {
        if (Effect* e = EffectPool::Instance()->GetEffect(_GameSceneEffectName, _GameSceneEffectRoot.get(),
                                                          _GameSceneEffectRoot.get()))
            e->Play();
    }
    OnStop.Invoke(response);
    specialScatterSymbolCount.clear();
}

std::string PrizeRowPayResultPlayer::EffectName(size_t set, size_t name) const {
    // An index outside the scene data gives an empty name instead of reading past the lists.
    return set < SpecialEffects.size() && name < SpecialEffects[set]._effectNames.size()
               ? SpecialEffects[set]._effectNames[name]
               : std::string();
}

// Plays one beam for each trigger row under the collected cells of one wild kind and waits until
// all have ended. The caller must set count_ to 0 first and make sure that the set exists, since
// it is indexed directly here. The cells are taken by value, so the list survives the wait inside
// the coroutine.
platform::Routine PrizeRowPayResultPlayer::CellLightDowns(size_t set, std::vector<PrizeRowSpecialSymbol*> cells) {
    for (int32_t p : specialScatterSymbolCount) {
        for (int32_t r : MatchingRows(p, SpecialEffects[set].Name)) {
            // The beam's name comes from set 3 whatever the wild kind; the kind only picks the
            // parent.
            Effect* e = _PlayLightDown(p, PrizeRowCellRect(cells, p), EffectName(3, 0), PrizeRowCellKind(cells, p));
            if (!e) continue;
            e->OnAnimationEnd().AddListener(this, [this] { --count_; });
            ++count_;
            e->Play();
            SwitchSetTrigger(r, e);
            if (BeamLightsItsCell()) CellTrigger(p, 1);
        }
    }
    // Goes out as soon as the beams have started, not when they have ended.
    SpecialEffects[set].OnEffectStop.Invoke();
    co_await platform::WaitUntil{[this] { return count_ <= 0; }};
}

platform::Routine PrizeRowPayResultPlayer::WildPhases(std::shared_ptr<SlotModule_SlotsResponse> response) {
    OnSpecialEffectStart.Invoke();
    const SCRIPT_DATA_ST* entry = response->GetCurSCRIPT_DATA_ST();
    std::vector<SlotModule_Symbol*> window = SlotsMachine::IsExist()
                                                 ? SlotsMachine::Instance()->SlotModule_GetWindowSymbols()
                                                 : std::vector<SlotModule_Symbol*>{};
    auto cells = Cells();
    auto cellRect = [&cells](int32_t p) { return PrizeRowCellRect(cells, p); };
    auto kindOf = [&cells](int32_t p) { return PrizeRowCellKind(cells, p); };
    auto nameOf = [this](size_t set, size_t name) { return EffectName(set, name); };
    auto countDown = [this] { --count_; };
    // Sets 0, 1 and 2 belong to the fixed, expanding and random wilds, and set 3 names the beam
    // shared by the last two. With fewer sets these features are left out, but the closing window
    // event and the final pause still follow.
    const bool sets = SpecialEffects.size() >= 4;
    if (!sets && !specialScatterSymbolCount.empty())
        Debug::LogError(std::string(TitleName()) + ": the wild features need four effect sets");
    const bool collected = !specialScatterSymbolCount.empty() && sets;

    // 5a fixed (ice) wilds
    if (collected && PrizeRowHasFlag(entry, Scheme::Symbol_Change)) {
        count_ = 0;
        // A skip leaves out only the beams. The ice itself is still placed below, because it has
        // to stand on the window afterwards.
        if (!Skip()) {
            for (int32_t p : specialScatterSymbolCount) {
                for (int32_t r : MatchingRows(p, SpecialEffects[0].Name)) {
                    Effect* e = nullptr;
                    if (EffectPool::IsExist()) {
                        // With a holder the beam is only positioned at the cell; without one the
                        // cell is also its parent.
                        e = _IceLightDownEffectWildRoot
                                ? EffectPool::Instance()->GetEffect(nameOf(0, 0), cellRect(p),
                                                                    _IceLightDownEffectWildRoot.get())
                                : EffectPool::Instance()->GetEffect(nameOf(0, 0), cellRect(p), cellRect(p));
                    }
                    if (!e) continue;
                    e->OnAnimationEnd().AddListener(this, countDown);
                    ++count_;
                    e->Play();
                    SwitchSetTrigger(r, e);
                    if (BeamLightsItsCell()) CellTrigger(p, 1);
                }
            }
            SpecialEffects[0].OnEffectStop.Invoke();
            // The beams finish before the first ice appears.
            co_await platform::WaitUntil{[this] { return count_ <= 0; }};
        }
        for (size_t c = 0; c < window.size(); ++c) {
            if (!PrizeRowCellHasFlag(entry, c, Scheme::Symbol_Change) || !window[c]) continue;
            Effect* ice = _PlayLightDown(0, window[c]->transform(), nameOf(0, 1), SpecialEffects[0].Name);
            if (!ice) continue;
            platform::Ref<Effect> handle = ice;
            // The ice stays after its first animation and is animated again later. Its listeners
            // are removed at the first end, so a later end does not lower count_ a second time.
            ice->OnAnimationEnd().AddListener(this, [this, handle] {
                --count_;
                if (handle) handle->OnAnimationEnd().RemoveAllListeners();
            });
            // Stores the window cell on the ice, which IceEffectSetParent later reads to recognise
            // a second ice on the same cell.
            SetIceOrderIndex(*ice, static_cast<int32_t>(c));
            ++count_;
            ice->Play();
            IceEffect.emplace_back(ice);
        }
        for (int32_t p : specialScatterSymbolCount)
            if (kindOf(p) == SpecialEffects[0].Name) Close(p);
        if (!Skip()) co_await platform::WaitUntil{[this] { return count_ <= 0; }};
        co_await platform::WaitForSeconds{Skip() ? 0.0f : _WildDelayTime};
    }

    // 5b expanding wilds
    if (collected && PrizeRowHasFlag(entry, Scheme::Wild_Expand)) {
        count_ = 0;
        if (!Skip()) co_await CellLightDowns(1, cells);
        const auto& reels = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_Reels
                                                    : std::vector<platform::Ref<SlotModule_Reel>>{};
        // Expanding wilds go by collected cell and trigger row, unlike the fixed and random ones,
        // which go by flagged window cell.
        for (int32_t p : specialScatterSymbolCount) {
            for (int32_t r : MatchingRows(p, SpecialEffects[1].Name)) {
                // The wild is placed at the parent of the reel's transform, not at a single
                // symbol, as it covers the reel.
                const platform::Transform* holder =
                    static_cast<size_t>(p) < reels.size() && reels[static_cast<size_t>(p)]
                        ? reels[static_cast<size_t>(p)]->transform()->parent()
                        : nullptr;
                Effect* e = _PlayLightDown(p, holder, nameOf(1, 0), kindOf(p));
                if (e) {
                    e->OnStop().AddListener(this, countDown);
                    ++count_;
                    PrizeRowEffectTrigger(e, r == 0 ? "Top" : r == 1 ? "Middle" : r == 2 ? "Down" : "");
                    if (Skip()) {
                        OnSpecialEffectSkip.Invoke();
                        // Under a skip the effect still plays, only boosted, so its OnStop still
                        // comes and the wait below can end.
                        if (auto* a = PrizeRowAnimation(e)) a->setBoost(50);
                    }
                    e->Play();
                }
                // Outside the check for e, so the cell closes even when the pool gave no effect.
                Close(p);
            }
        }
        co_await platform::WaitUntil{[this] { return count_ <= 0; }};
        co_await platform::WaitForSeconds{Skip() ? 0.0f : _WildDelayTime};
    }

    // 5c random wilds
    if (collected && PrizeRowHasFlag(entry, Scheme::Wild_Rand)) {
        count_ = 0;
        if (!Skip()) co_await CellLightDowns(2, cells);
        for (size_t c = 0; c < window.size(); ++c) {
            // The entry's flags choose the cells here, so these wilds may land on reels without a
            // collected cell.
            if (!PrizeRowCellHasFlag(entry, c, Scheme::Wild_Rand) || !window[c]) continue;
            Effect* e = _PlayLightDown(0, window[c]->transform(), nameOf(2, 0), SpecialEffects[2].Name);
            if (!e) continue;
            e->OnStop().AddListener(this, countDown);
            ++count_;
            if (Skip()) {
                OnSpecialEffectSkip.Invoke();
                if (auto* a = PrizeRowAnimation(e)) a->setBoost(999);
            }
            e->Play();
        }
        for (int32_t p : specialScatterSymbolCount)
            if (kindOf(p) == SpecialEffects[2].Name) Close(p);
        // Waited for even under a skip, unlike the ice, as these effects are boosted to a quick
        // end.
        co_await platform::WaitUntil{[this] { return count_ <= 0; }};
        co_await platform::WaitForSeconds{Skip() ? 0.0f : _WildDelayTime};
    }

    // 6. the window after the wild features; 7. the final pause
    if (response->SCRIPT_DATA_ST.size() >= 2 && response->SCRIPT_DATA_ST[1].symbol) {
        // Sent whether or not a wild feature has played, so a result that enters these phases
        // needs a second entry even without wilds.
        _SymbolAndAttachementRanksEvent.Invoke(*response->SCRIPT_DATA_ST[1].symbol);
    } else {
        Debug::LogError(std::string(TitleName()) + ": the result has no second entry for the wild features");
    }
    co_await platform::WaitForSeconds{_WildFinalDelayTime};
}

// ---- window ----

bool PrizeRowPayResultPlayer::ChangeSymbolRank(const std::vector<int32_t>& ranks, SlotModule_SlotsResponse& response) {
    if (!SlotsMachine::IsExist()) return false;
    std::vector<SlotModule_Symbol*> window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    // Both lists are measured against the whole window before anything is written, so a short one
    // changes no cell at all. Longer lists are accepted and their surplus is ignored.
    if (ranks.size() < window.size() || response.WindowSymbolAndAttachementRanks.size() < window.size()) {
        Debug::LogError(std::string(TitleName()) + ": a window of " + std::to_string(ranks.size()) +
                        " symbol ids for " + std::to_string(window.size()) + " cells");
        return false;
    }
    const SCRIPT_DATA_ST* entry = response.GetCurSCRIPT_DATA_ST();
    for (size_t c = 0; c < window.size(); ++c) {
        // Only cells flagged with _Scheme change. The response and the symbol on screen get the
        // same rank, which keeps the two in step.
        if (!PrizeRowCellHasFlag(entry, c, _Scheme)) continue;
        const SlotModule_SymbolRank rank = ReelTool::TransFormToSymbolRank(ranks[c]);
        response.WindowSymbolAndAttachementRanks[c].Rank = rank;
        if (window[c]) window[c]->Rank(rank);
    }
    return true;
}

void PrizeRowPayResultPlayer::ChangeRank(const std::vector<int32_t>& ranks) {
    auto response = CurrentResponse();
    if (!response || !SlotsMachine::IsExist()) return;
    // When the window refuses the ids, the out-frame is left alone too, so both keep showing the
    // same result.
    if (!ChangeSymbolRank(ranks, *response)) return;
    SlotsMachine* machine = SlotsMachine::Instance();
    if (machine->_SlotsMachineOutFrameInfo.empty() || !machine->_SlotsMachineOutFrameInfo[0].SlotsMachineOutFrame)
        return;
    SlotsMachineOutFrame* outFrame = machine->_SlotsMachineOutFrameInfo[0].SlotsMachineOutFrame.get();
    const auto rows = static_cast<size_t>(machine->SlotModule_ReelSymbolCount());
    // Tells whether a rank is one of those the machine lists for its out-frame.
    auto inOutFrame = [machine](SlotModule_SymbolRank rank) {
        for (const auto& info : machine->_gameOutFrameRankInfo)
            if (info._gameOutFrameRank == rank) return true;
        return false;
    };
    const SCRIPT_DATA_ST* entry = response->GetCurSCRIPT_DATA_ST();
    for (size_t r = 0; r < outFrame->Reels.size(); ++r) {
        std::vector<SlotModule_SymbolAndAttachementRank> pairs;
        for (size_t i = 0; i < rows; ++i) {
            // Cells are counted down each reel in turn: with 3 rows, reel 2 and row 1 give cell 2
            // * 3 + 1 = 7.
            const size_t c = r * rows + i;
            const SlotModule_SymbolRank rank =
                c < ranks.size() ? ReelTool::TransFormToSymbolRank(ranks[c]) : SlotModule_SymbolRank{};
            // A rank that is not listed still adds a default pair, so the position in pairs stays
            // equal to the row.
            pairs.push_back(inOutFrame(rank) ? SlotModule_SymbolAndAttachementRank{rank, {}}
                                             : SlotModule_SymbolAndAttachementRank{});
        }
        if (outFrame->Reels[r]) outFrame->Reels[r]->FrontSymbols(pairs);
    }
    // The whole out-frame is darkened first and the changed cells are lit afterwards; the other
    // order would darken them again.
    outFrame->BlackWindowOutSymbols(true);
    for (size_t r = 0; r < outFrame->Reels.size(); ++r) {
        for (size_t i = 0; i < rows; ++i) {
            const size_t c = r * rows + i;
            if (c >= ranks.size()) continue;
            if (inOutFrame(ReelTool::TransFormToSymbolRank(ranks[c])) && PrizeRowCellHasFlag(entry, c, _Scheme))
                BlackRankOutFrame(static_cast<int32_t>(r), static_cast<int32_t>(i), false);
        }
    }
}

void PrizeRowPayResultPlayer::BlackRankOutFrame(int32_t ReelIndex, int32_t SymbolIndex, bool black) {
    if (!SlotsMachine::IsExist()) return;
    SlotsMachine* machine = SlotsMachine::Instance();
    if (machine->_SlotsMachineOutFrameInfo.empty() || !machine->_SlotsMachineOutFrameInfo[0].SlotsMachineOutFrame)
        return;
    const auto& reels = machine->_SlotsMachineOutFrameInfo[0].SlotsMachineOutFrame->Reels;
    // Indexes outside the out-frame are ignored, so callers need not know its size.
    if (ReelIndex < 0 || static_cast<size_t>(ReelIndex) >= reels.size() || !reels[static_cast<size_t>(ReelIndex)])
        return;
    auto symbols = reels[static_cast<size_t>(ReelIndex)]->GetWindowSymbols();
    if (SymbolIndex < 0 || static_cast<size_t>(SymbolIndex) >= symbols.size()) return;
    if (symbols[static_cast<size_t>(SymbolIndex)]) symbols[static_cast<size_t>(SymbolIndex)]->Black(black);
}

// ---- ice wilds and upkeep ----

void PrizeRowPayResultPlayer::IceEffectSetParent() {
    if (IceEffect.empty()) return;
    for (const platform::Ref<Effect>& ice : IceEffect) {
        if (!ice) continue;
        // Keeps one ice per window cell. With IceIndex {4} and new ice on cells 4 and 7, the first
        // is despawned, the second moves under the ice root, and IceIndex becomes {4, 7}.
        const int32_t cell = IceOrderIndex(*ice);
        if (std::find(IceIndex.begin(), IceIndex.end(), cell) != IceIndex.end()) {
            Despawn(ice->sceneObject());
        } else {
            IceIndex.push_back(cell);
            if (_SpecialIceEffectWildRoot) ice->transform()->SetParent(_SpecialIceEffectWildRoot.get());
        }
    }
    // Emptied in both cases, as the pieces are now either despawned or noted in IceIndex; a second
    // call finds nothing to do.
    IceEffect.clear();
}

void PrizeRowPayResultPlayer::BlackIceEffect(bool black) {
    if (!_SpecialIceEffectWildRoot) return;
    for (int k = 0; k < _SpecialIceEffectWildRoot->childCount(); ++k) {
        platform::Transform* child = _SpecialIceEffectWildRoot->GetChild(k);
        auto* animator = child->sceneObject()->GetComponent<platform::Animator>();
        if (!animator) continue;
        if (black) {
            animator->SetTrigger("W1_Dark_0");
            // An animator trigger stays set until a transition uses it, so the opposite one is
            // reset. Otherwise a quick change from dark to light could play the old request later.
            animator->ResetTrigger("W1_Exit_1");
        } else {
            animator->SetTrigger("W1_Exit_1");
            animator->ResetTrigger("W1_Dark_0");
        }
    }
}

void PrizeRowPayResultPlayer::StopAllEffect() {
    if (!_SpecialIceEffectWildRoot || _SpecialIceEffectWildRoot->childCount() == 0) return;
    Despawn(_SpecialIceEffectWildRoot->sceneObject());
    // the standing ice wilds are gone, so their cells take new ones again
    IceIndex.clear();
}

void PrizeRowPayResultPlayer::AnimationStopEffect() {
    // Ends the effects that _PlayLightDown placed under the wild root. IceIndex is not touched, as
    // the standing ice is kept under its own root.
    if (!_SpecialEffectWildRoot || _SpecialEffectWildRoot->childCount() == 0) return;
    Despawn(_SpecialEffectWildRoot->sceneObject());
}

void PrizeRowPayResultPlayer::ReconnectIceWildEffect(const platform::Json& Rpcresult) {
    // Ice wilds are restored in the free game only; in other games the record is not even read.
    if (!RandEngineProxy::IsExist() || RandEngineProxy::Instance()->GameSlotType() != SlotType::FreeGame) return;
    const platform::Json* pos = FixedWildPos(Rpcresult);
    // A record without positions is normal and ends quietly, while positions of the wrong form are
    // logged below.
    if (!pos || pos->is_null()) return;
    std::vector<int32_t> values;
    if (!DimensionalArrayTool::DimensionalArrayData(*pos, values, true)) {
        Debug::LogError(std::string(TitleName()) + ": specialFixedWildPos is not a list of numbers");
        return;
    }
    auto cells = ReelTool::TransportationVal(SlotIntArray(values));
    if (!cells) {
        Debug::LogError(std::string(TitleName()) + ": specialFixedWildPos does not cover the window");
        return;
    }
    if (!SlotsMachine::IsExist() || !EffectPool::IsExist() || SpecialEffects.empty()) return;
    std::vector<SlotModule_Symbol*> window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    // Bounded by both lengths, so neither the decoded list nor the window is read past its end.
    for (size_t c = 0; c < cells->size() && c < window.size(); ++c) {
        // The value 1 marks a cell with standing ice; other values leave it empty.
        if ((*cells)[c] != 1 || !window[c]) continue;
        const std::string name = SpecialEffects[0]._effectNames.size() > 1 ? SpecialEffects[0]._effectNames[1] : "";
        // Placed directly under the ice root, so this ice does not pass through IceEffect and
        // IceEffectSetParent. Its cell therefore has to be entered in IceIndex here.
        Effect* ice = EffectPool::Instance()->GetEffect(name, window[c]->transform(), _SpecialIceEffectWildRoot.get());
        if (!ice) continue;
        SetIceOrderIndex(*ice, static_cast<int32_t>(c));
        // the restored ice stands on its cell, so a new ice there later is not kept twice
        if (std::find(IceIndex.begin(), IceIndex.end(), static_cast<int32_t>(c)) == IceIndex.end())
            IceIndex.push_back(static_cast<int32_t>(c));
        // No listener is added and count_ stays as it is, because no coroutine waits for restored
        // ice.
        ice->Play();
    }
}

}  // namespace SlotModule
