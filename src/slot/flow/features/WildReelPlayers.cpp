/*
 * Drives the stop of reels held in their spin loop, so that whole wild columns land under effects.
 * Both players start in Play, which passes the spin on when no cell carries their flag and
 * otherwise runs a coroutine that finds the full columns from the current entry's scheme. Each
 * effect raises effectCount when it starts and lowers it through StopReel when it ends, and the
 * closing event waits for that count to reach zero. The second player first collects the full
 * columns in reelCountCheck, picks a rule from them in Choose, then hands over to EffectPlay; both
 * lists of columns and counts must be emptied before the next spin.
 */
#include "slot/flow/features/WildReelPlayers.h"

#include <algorithm>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/SpinPlayer.h"

namespace SlotModule {

namespace {

// Only a reel whose base animator layer is in the loop state may be told to stop; one that is
// already landing or at rest is left alone.
bool WildReelInLoop(const SlotModule_Reel* reel) {
    return reel && reel->_Animator && reel->_Animator->GetCurrentAnimatorStateInfo(0).IsName("ReelKeepSpin");
}

// The machine's reels per window column (1 without a machine or columns).
int32_t WildReelsPerColumn() {
    // With 15 reels over 5 columns this gives 3, so column 2 owns reels 6, 7 and 8; with 5 reels
    // over 5 columns it gives 1 and reel and column indices coincide.
    const int32_t columns = SchemeSteps::Columns();
    if (!SlotsMachine::IsExist() || columns <= 0) return 1;
    const std::optional<int32_t> reels = AnswerValue::Fit<int32_t>(SlotsMachine::Instance()->SlotModule_ReelCount());
    const std::optional<int32_t> p = reels ? AnswerValue::Quotient(*reels, columns) : std::nullopt;
    return p && *p > 0 ? *p : 1;
}

// Cells are numbered down each column: with 3 rows, column 2 is cells 6, 7 and 8.
bool WildReelColumnFull(const std::vector<int32_t>* scheme, int32_t column, int32_t rows, Scheme flag) {
    // Without rows the loop below would test nothing and report the column as full.
    if (rows <= 0) return false;
    for (int32_t r = 0; r < rows; ++r)
        if (!SchemeSteps::CellHas(scheme, static_cast<size_t>(column * rows + r), flag)) return false;
    return true;
}

}  // namespace

// ---- GiveWildReelPlayer ----

void GiveWildReelPlayer::Play(Response response) {
    if (!response) return;
    if (!SchemeSteps::AnyCell(*response, Scheme::Wild_Row)) {
        _OnPass.Invoke(response);
        return;
    }
    // Set before the coroutine starts, so an OtherEffectStop called by a listener of _OnStart is
    // not overwritten.
    _OtherEffectStop = !HasOtherEffect;
    StartCoroutine(WildRoutine(std::move(response)));
}

platform::Routine GiveWildReelPlayer::WildRoutine(Response response) {
    _OnStart.Invoke(response);
    effectCount = 0;
    co_await platform::WaitUntil{[this] { return _OtherEffectStop; }};
    _OnEffectStart.Invoke();
    const int32_t rows = SchemeSteps::Rows();
    const int32_t p = WildReelsPerColumn();
    const auto* scheme = SchemeSteps::EntryScheme(*response);
    std::vector<platform::Ref<SlotModule_Reel>> reels;
    if (SlotsMachine::IsExist()) reels = SlotsMachine::Instance()->SlotModule_Reels;
    for (int32_t c = 0; c < SchemeSteps::Columns(); ++c) {
        if (!WildReelColumnFull(scheme, c, rows, Scheme::Wild_Row)) continue;
        std::vector<platform::Ref<SlotModule_Reel>> group;
        for (int32_t m = 0; m < p; ++m)
            if (static_cast<size_t>(c * p + m) < reels.size()) group.push_back(reels[static_cast<size_t>(c * p + m)]);
        // the column's place: its first reel (the machine's one mask covers every reel)
        const platform::Transform* place = !group.empty() && group[0] ? group[0]->transform() : nullptr;
        // Counted before the spawn because StopReel lowers the count on both paths, with or
        // without an effect.
        ++effectCount;
        Effect* e = SchemeSteps::SpawnAt(_EffectName, place, _EffectRoot.get());
        if (!e) {
            StopReel(group);  // nothing would end its wait: the column stops now
        } else {
            platform::Ref<Effect> handle(e);
            // Added before the effect is played, so that an end raised at once is still heard. The
            // listeners are removed after the first end, which keeps one effect from lowering
            // effectCount twice.
            e->OnAnimationEnd().AddListener(this, [this, group, handle] {
                StopReel(group);
                if (handle) handle->OnAnimationEnd().RemoveAllListeners();
            });
            SchemeSteps::PlayEffect(e, 0, 0);
        }
        co_await platform::WaitForSeconds{delayTime};
    }
    // Marks that the last effect was launched and its delay has passed; effects may still be
    // playing here.
    _OnEffectEnd.Invoke();
    // The count falls when a column's reels are asked to stop, not when they land, so reels may
    // still be moving at _OnStop.
    co_await SchemeBoundedWait([this] { return effectCount <= 0; }, "GiveWildReelPlayer", "the end of its effects");
    _OnStop.Invoke(response);
}

void GiveWildReelPlayer::StopReel(const std::vector<platform::Ref<SlotModule_Reel>>& reels) {
    // One step per group, however many reels it holds, and it never goes below zero.
    if (effectCount > 0) --effectCount;
    for (const auto& reel : reels)
        if (WildReelInLoop(reel.get())) reel->StopSpin();
}

// ---- GiveWildReelPlayer_V2 ----

void GiveWildReelPlayer_V2::Awake() {
    if (!_SpinPlayer) _SpinPlayer = GetComponentInParent<SpinPlayer>(true);
}

void GiveWildReelPlayer_V2::Start() {
    _Reels.clear();
    if (SlotsMachine::IsExist())
        for (const auto& reel : SlotsMachine::Instance()->SlotModule_Reels) _Reels.push_back(reel);
}

void GiveWildReelPlayer_V2::Play(Response response) {
    if (!response) return;
    if (!SchemeSteps::AnyCell(*response, SchemeType)) {
        _OnPass.Invoke(response);
        return;
    }
    StartCoroutine(Choose(std::move(response)));
}

// Gives a number that fits when it equals n, the count of full columns. A plain rule always
// answers its own _Count; a fallback answers n, which always fits, unless an exact rule should
// win. With 3 rows, columns {1, 2} and some rule of _Count 2, cells 3 to 8 are all flagged, so a
// fallback of _Count 3 answers 3 and is refused. With columns {0, 2}, cells 0 to 5 take in column
// 1, which is not full, so the fallback answers 2 and fits.
int32_t GiveWildReelPlayer_V2::CheckSingleAndMore(const EffectEvents& rule, const std::vector<int32_t>* scheme,
                                                  int32_t rows) const {
    const int32_t n = static_cast<int32_t>(reelCountCheck.size());
    if (n > 0) {
        for (const auto& other : _EffectNames) {
            if (other._Count != n) continue;
            bool run = true;
            for (int32_t c = rows * reelCountCheck[0]; c < rows * (reelCountCheck[0] + n); ++c)
                run = run && SchemeSteps::CellHas(scheme, static_cast<size_t>(c), SchemeType);
            if (run) return rule._Count;
        }
    }
    return rule._SpawnSingleAndMoreEffect ? n : rule._Count;
}

int32_t GiveWildReelPlayer_V2::ChooseRule(const std::vector<int32_t>* scheme, int32_t rows) const {
    const int32_t n = static_cast<int32_t>(reelCountCheck.size());
    // no full-wild column: no rule can be tested against a first column
    if (n == 0) return -1;
    // The first fitting rule wins, so the order of _EffectNames decides between several.
    for (size_t i = 0; i < _EffectNames.size(); ++i) {
        const EffectEvents& rule = _EffectNames[i];
        if (_CheckEffectRank && rule._EffectRank != _currentEffectRank) continue;
        if (n == CheckSingleAndMore(rule, scheme, rows)) return static_cast<int32_t>(i);
    }
    return -1;
}

platform::Routine GiveWildReelPlayer_V2::Choose(Response response) {
    _OnStart.Invoke(response);
    co_await platform::WaitForSeconds{_afterStartDelay};
    // Fills the reel list if it is still empty, for instance when no machine existed at Start.
    if (_Reels.empty()) Start();
    effectCount = 0;
    _currentEffectRank = {};
    size_t rankEntry = static_cast<size_t>(response->DllIndex);
    // Only the ranks come from the next entry; the flags are still read from the current one. With
    // 4 entries, DllIndex 2 reads entry 3, and DllIndex 3 stays on 3 because nothing follows it.
    if (_CheckDllIndex.IsNextDllIndexSymbol && rankEntry + 1 < response->SCRIPT_DATA_ST.size()) ++rankEntry;
    std::vector<SlotModule_SymbolRank> ranks;
    if (rankEntry < response->SCRIPT_DATA_ST.size())
        if (auto r = ReelTool::TransFormToSymbolRank(response->SCRIPT_DATA_ST[rankEntry].symbol)) ranks = *r;
    const int32_t rows = SchemeSteps::Rows();
    const auto* scheme = SchemeSteps::EntryScheme(*response);
    for (int32_t c = 0; c < SchemeSteps::Columns(); ++c) {
        if (!WildReelColumnFull(scheme, c, rows, SchemeType)) continue;
        const size_t top = static_cast<size_t>(c * rows);
        // The top cell speaks for its column, and each full column overwrites the one before, so
        // the rank rules are tested against the rightmost.
        _currentEffectRank = top < ranks.size() ? ranks[top] : SlotModule_SymbolRank{};
        ++wildCount;
        // Appended without clearing first: every ending of the chain has to empty this list and
        // wildCount.
        reelCountCheck.push_back(c);
    }
    const int32_t rule = ChooseRule(scheme, rows);
    if (rule < 0) {
        // nothing to show: the wild columns' reels are let go and the chain goes on
        if (!reelCountCheck.empty())
            Debug::LogError("GiveWildReelPlayer_V2: no rule for " + std::to_string(reelCountCheck.size()) +
                            " wild reels; they stop without an effect");
        // An empty rule is enough here, since Group reads the rule only for a single effect.
        const EffectEvents none;
        for (size_t k = 0; k < reelCountCheck.size(); ++k) StopReel(Group(none, false, k));
        Finish(response);
        co_return;
    }
    StartCoroutine(EffectPlay(std::move(response), static_cast<size_t>(rule)));
}

// Lists the reels one effect has to stop. For one effect per column these are the p reels of the
// k-th full column. For a single effect with p of 1 they count on from the first full column:
// columns {1, 2, 3} and _Count 3 give reels 1, 2, 3. With p of 3, columns {0, 2} and _Count 2 give
// reels 0 to 2 and 6 to 8. An index beyond _Reels yields an empty Ref, which callers must test.
std::vector<platform::Ref<SlotModule_Reel>> GiveWildReelPlayer_V2::Group(const EffectEvents& rule, bool single,
                                                                         size_t k) const {
    std::vector<platform::Ref<SlotModule_Reel>> group;
    const int32_t p = WildReelsPerColumn();
    auto reel = [this](int32_t index) {
        return index >= 0 && static_cast<size_t>(index) < _Reels.size() ? _Reels[static_cast<size_t>(index)]
                                                                        : platform::Ref<SlotModule_Reel>();
    };
    if (single && !reelCountCheck.empty()) {
        for (int32_t j = 0; j < rule._Count; ++j) {
            if (p >= 2) {
                if (static_cast<size_t>(j) >= reelCountCheck.size()) break;
                for (int32_t m = 0; m < p; ++m) group.push_back(reel(reelCountCheck[static_cast<size_t>(j)] * p + m));
            } else {
                group.push_back(reel(reelCountCheck[0] + j));
            }
        }
    } else if (k < reelCountCheck.size()) {
        for (int32_t m = 0; m < p; ++m) group.push_back(reel(reelCountCheck[k] * p + m));
    }
    return group;
}

void GiveWildReelPlayer_V2::ReelAudio(const EffectEvents& rule, int32_t column, bool on) {
    for (const auto& reel : _Reels) {
        if (!reel) continue;
        const int32_t order = reel->_OrderIndex;
        // Selects the reels to switch, whether on or off. A rule for several columns takes all
        // full columns at once and ignores the column argument.
        const bool muted = rule._Count > 1
                               ? std::find(reelCountCheck.begin(), reelCountCheck.end(), order) != reelCountCheck.end()
                               : order == column;
        if (!muted) continue;
        if (auto* source = reel->GetComponent<platform::AudioSource>()) source->setEnabled(on);
    }
}

platform::Routine GiveWildReelPlayer_V2::EffectPlay(Response response, size_t ruleIndex) {
    // This reference is held across every wait below, so _EffectNames must not be resized while
    // the routine runs.
    EffectEvents& rule = _EffectNames[ruleIndex];
    // Set before _OnEffectStart, so a listener may call OtherEffectStop right away.
    _OtherEffectStop = !rule._WaitOtherEffect;
    rule._OnEffectStart.Invoke(response);
    const int32_t count = rule._SpawnSingleEffect ? 1 : wildCount;
    rule._OnEffectCount.Invoke(count);
    co_await platform::WaitUntil{[this] { return _OtherEffectStop; }};
    co_await platform::WaitForSeconds{rule._DelayEffect};
    const int32_t p = WildReelsPerColumn();
    std::vector<platform::Ref<SlotModule_Reel>> last;
    for (int32_t k = 0; k < count; ++k) {
        auto group = Group(rule, rule._SpawnSingleEffect, static_cast<size_t>(k));
        const int32_t column =
            static_cast<size_t>(k) < reelCountCheck.size() ? reelCountCheck[static_cast<size_t>(k)] : -1;
        const platform::Transform* place = _EffectRoot.get();
        if (!rule._SpawnSingleEffect) {
            // the column's first reel: the sample's reels stand side by side under the machine, so the reel
            // itself (not its parent) marks the column
            const size_t first = static_cast<size_t>(column * p);
            // With p of 3, column 2 is placed on reel 6.
            place = first < _Reels.size() && _Reels[first] ? _Reels[first]->transform() : nullptr;
            rule._OnEffectIndex.Invoke(column);
        }
        // Ends up as the group of the final effect, the only one whose landing is awaited below.
        last = group;
        Effect* e = SchemeSteps::SpawnAt(rule._EffectName, place, _EffectRoot.get());
        if (!e) {
            // no effect to stop them: the column's reels stop now
            ++effectCount;
            StopReel(group);
            continue;
        }
        ++effectCount;
        rule._OnStartEffect.Invoke(e);
        rule._OnStartEffectOutputIndex.Invoke(column);
        if (_CloseReelStopAudio) ReelAudio(rule, column, false);
        // Only passes the event on; the reels and the count depend on OnStop.
        e->OnAnimationEnd().AddListener(this, [this, response] { _OnAnimationEnd.Invoke(response); });
        // Shared by the listener's copies, so a stop raised again neither lowers effectCount twice
        // nor stops the reels again.
        auto once = std::make_shared<bool>(false);
        e->OnStop().AddListener(this, [this, group, once] {
            if (*once) return;
            *once = true;
            StopReel(group);
        });
        SchemeSteps::PlayEffect(e, rule._effectDelayTime, 0);
        if (rule._DelayTime > 0) co_await platform::WaitForSeconds{rule._DelayTime};
    }

    if (_CanSkipAnimation && rule._Count <= 2) {
        bool shown = false;
        double waited = 0;
        // A skip counts only once an effect has been seen under the root, so a Skip that is
        // already set cannot end the show before anything appears.
        while (effectCount > 0 && waited < SchemeSteps::kMaxWaitSeconds) {
            if (_EffectRoot && _EffectRoot->childCount() > 0) shown = true;
            if (_SpinPlayer && _SpinPlayer->Skip() && shown) {
                AnimationEffectStop();
                StopAllReel();
                if (_CloseReelStopAudio)
                    for (int32_t c : reelCountCheck) ReelAudio(rule, c, true);
                // Comes after the sound is restored because Finish empties reelCountCheck. A
                // skipped show raises _OnStop but not the rule's _OnEffectStop.
                Finish(response);
                co_return;
            }
            co_await platform::NextFrame{};
            waited += platform::Time::deltaTime();
        }
    }
    co_await SchemeBoundedWait([this] { return effectCount <= 0; }, "GiveWildReelPlayer_V2", "the end of its effects");
    // A count of zero means the stops were requested; this waits until the reels have come to
    // rest.
    co_await SchemeBoundedWait(
        [last] {
            for (const auto& reel : last)
                if (reel && reel->IsSpin()) return false;
            return true;
        },
        "GiveWildReelPlayer_V2", "the stop of its reels");
    if (_CloseReelStopAudio)
        for (int32_t c : reelCountCheck) ReelAudio(rule, c, true);
    if (!rule._WaitAllStopReel) AnimationEffectStop();
    // Emptied before the events, so a listener that starts the next Play finds no columns left
    // from this one.
    wildCount = 0;
    reelCountCheck.clear();
    rule._OnEffectStop.Invoke(response);
    _OnStop.Invoke(response);
}

void GiveWildReelPlayer_V2::Finish(const Response& response) {
    wildCount = 0;
    reelCountCheck.clear();
    _OnStop.Invoke(response);
}

void GiveWildReelPlayer_V2::StopReel(const std::vector<platform::Ref<SlotModule_Reel>>& reels) {
    if (effectCount > 0) --effectCount;
    for (const auto& reel : reels) {
        // A reel outside its loop is neither stopped nor reported through _StopReelSpin.
        if (!WildReelInLoop(reel.get())) continue;
        if (_NeedPlayStopAnimation)
            reel->StopSpin();
        else
            reel->StopSpinWithoutAnimation();
        _StopReelSpin.Invoke(reel->_OrderIndex);
    }
}

// Used on a skip: asks every reel still spinning to stop in rising _OrderIndex, which need not be
// the order of the list. Unlike StopReel it tests IsSpin rather than the loop state, and touches
// neither effectCount nor _StopReelSpin.
void GiveWildReelPlayer_V2::StopAllReel() {
    if (!SlotsMachine::IsExist()) return;
    const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
    for (int32_t order = 0; order < static_cast<int32_t>(reels.size()); ++order)
        for (const auto& reel : reels)
            if (reel && reel->_OrderIndex == order && reel->IsSpin()) reel->StopSpin();
}

void GiveWildReelPlayer_V2::StopReelAnimation() {
    if (!SlotsMachine::IsExist()) return;
    const auto& reels = SlotsMachine::Instance()->SlotModule_Reels;
    // Takes the smaller of the two counts, so the index stays inside the list.
    const size_t n = std::min<size_t>(reels.size(), SlotsMachine::Instance()->SlotModule_ReelCount());
    for (size_t i = 0; i < n; ++i)
        if (reels[i] && reels[i]->_Animator) reels[i]->_Animator->ResetTrigger("StopSpin");
}

}  // namespace SlotModule
