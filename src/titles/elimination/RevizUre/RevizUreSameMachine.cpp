/*
 * Runs one elimination step: winning cells go, the others fall and new symbols drop in above them.
 * AllMatchPlay() shows the all-combo bonus first when there is one, and EliminatePlay() then works
 * out which cells stay and how many symbols each reel lacks. It leaves that in _surviveIndexList,
 * _surviveEffectList and _fallIndexList, which Play() reads together with the window of its own
 * response, so the elimination has to come before the fall. Falling copies are counted as they
 * start and stop, and the fall ends when the count is back at zero or its wait has run out.
 */
#include "titles/elimination/RevizUre/RevizUreSameMachine.h"

#include <algorithm>
#include <functional>
#include <set>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "slot/core/GameProxy.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/ReelStopEventManager.h"
#include "slot/present/AutoSpiner.h"
#include "titles/elimination/RevizUre/RevizUreComboPlayer.h"
#include "titles/small/SmallPresentation.h"

using SlotModule::SlotModule_SymbolRank;

namespace {

platform::WaitUntil RevizUreSameBoundedWait(std::function<bool()> done) {
    // The deadline is fixed when the wait is built, so each call gets the full limit. It keeps a
    // step from hanging when an effect never reports its end or a flag is never set.
    const double limit = platform::Time::time() + RevizUreSameMachine::kRevizUreWaitLimit;
    return platform::WaitUntil{[done = std::move(done), limit] { return done() || platform::Time::time() >= limit; }};
}

bool RevizUreSameAnimationUnder(const platform::Transform* root, bool includeInactive) {
    return root && !root->sceneObject()->GetComponentsInChildren<AnimationEffect>(includeInactive).empty();
}

// The cells per reel: the machine's, else the window's cells shared by the reels.
int32_t RevizUreSamePerReel(size_t windowCells, size_t reels) {
    if (SlotsMachine::IsExist()) return static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_ReelSymbolCount());
    // 25 cells on 5 reels give 5. The result is 0 without reels, so callers test perReel before
    // they divide by it.
    return reels > 0 ? static_cast<int32_t>(windowCells / reels) : 0;
}

// The whole "all_combo_win" of the current entry's "sp"; 0 when it is missing, no number or beyond 64 bits.
int64_t RevizUreSameAllComboWin(const SlotModule::SlotModule_SlotsResponse& response) {
    const auto* entry = response.GetCurSCRIPT_DATA_ST();
    if (!entry) return 0;
    auto it = entry->sp.find("all_combo_win");
    if (it == entry->sp.end() || !it->second.is_number()) return 0;
    const std::optional<int64_t> win = AnswerValue::Of<int64_t>(it->second);
    if (!win) Debug::LogError("RevizUreSameMachine: \"all_combo_win\" is beyond 64 bits; no bonus");
    return win.value_or(0);
}

// The falling speed of a copy, on either kind of animation effect.
void RevizUreSameBoost(Effect* effect, float speed) {
    if (auto* animation = dynamic_cast<AnimationEffect*>(effect))
        animation->setBoost(speed);
    else if (auto* reel = dynamic_cast<ReelAnimation*>(effect))
        reel->Boost(speed);
}

bool RevizUreSameAutoFast() {
    // Auto play has to be running and its skip type has to be 1; a missing singleton counts as not
    // fast.
    if (!GameProxy::IsExist() || GameProxy::Instance()->AutoTotalCount() <= 0) return false;
    return AutoSpiner::IsExist() && AutoSpiner::Instance()->SkipType() == 1;
}

}  // namespace

// ---- one reel's drop-in ----

void RevizUreSameReel::Start() {
    _roots.clear();
    // Filled from the last child to the first, so _roots[0] is the last child. Initial() relies on
    // this order.
    for (int i = transform()->childCount(); i-- > 0;) _roots.emplace_back(transform()->GetChild(i));
}

void RevizUreSameReel::Initial(const std::vector<SlotModule_SymbolRank>& ranks) {
    _Symbols = {};
    if (!EffectPool::IsExist() || !RevizUreSameMachine::IsExist()) return;
    EffectPool* pool = EffectPool::Instance();
    RevizUreSameMachine* machine = RevizUreSameMachine::Instance();
    const auto n = static_cast<int32_t>(ranks.size());
    for (int32_t j = 0; j < n && j < static_cast<int32_t>(_roots.size()); ++j) {
        // at its root, where its fall ends (at the world's zero it showed at the screen's corner first)
        Effect* effect =
            pool->GetEffect(_symbolName, _roots[j]->position(), platform::Quaternion::identity(), _roots[j].get());
        if (!effect) continue;
        RevizUreSameBoost(effect, machine->FallSpeed());
        // The ranks are read backwards to match the reversed roots. With two ranks, _roots[0], the
        // last child, takes ranks[1] and _roots[1] takes ranks[0].
        const SlotModule_SymbolRank rank = ranks[n - 1 - j];
        auto* symbol = effect->sceneObject()->GetComponentInChildren<RevizUreSameSymbol>(true);
        if (symbol) {
            symbol->Rank(rank);
            symbol->HintRoot(machine->EffectRoot());
        }
        // Counted before PlayEffect(), so that a copy which stops at once still finds its own
        // count to take back.
        machine->EffectCount(machine->EffectCount() + 1);
        platform::Ref<RevizUreSameSymbol> view(symbol);
        effect->OnStop().AddListener(this, [rank, view] {
            // The stop can arrive after the machine is gone, so the singleton is looked up again
            // here rather than captured.
            if (!RevizUreSameMachine::IsExist()) return;
            RevizUreSameMachine* m = RevizUreSameMachine::Instance();
            m->EffectCount(m->EffectCount() - 1);
            const auto& hints = m->HintRankArray();
            // A rank from the reel-stop manager's scatter data also raises the hint when it lands;
            // _OnFallDown is raised in both cases.
            if (std::find(hints.begin(), hints.end(), rank) != hints.end()) {
                m->SameHint(rank);
                m->_OnFallDown.Invoke();
                if (view) view->PlayHintEffect();
            } else {
                m->_OnFallDown.Invoke();
            }
        });
        pool->PlayEffect(effect, 0, 0);
        _Symbols.emplace_back(effect);
    }
    // All new copies of a reel get the same fall index, the number of ranks passed in, so they
    // come down as one block.
    for (const auto& copy : _Symbols)
        if (copy)
            if (auto* symbol = copy->sceneObject()->GetComponentInChildren<RevizUreSameSymbol>(true))
                symbol->FallIndex(n);
}

// ---- the machine ----

void RevizUreSameMachine::Awake() {
    MonoSingleton::Awake();
    _reels.clear();
    for (auto* reel : GetComponentsInChildren<RevizUreSameReel>(true)) _reels.emplace_back(reel);
}

void RevizUreSameMachine::Start() {
    // the scene sets the reel-stop manager after it adds the machine
    _HintRankArray.clear();
    // Without a manager the hint list stays empty and landing symbols raise _OnFallDown alone.
    if (_ReelStopEventManager)
        for (const auto& scatter : _ReelStopEventManager->_scatterData) _HintRankArray.push_back(scatter.symbolRank);
}

void RevizUreSameMachine::AllMatchPlay(Response response) {
    const int64_t amount = response ? RevizUreSameAllComboWin(*response) : 0;
    // No bonus, a null response included, goes straight to the elimination without a coroutine.
    if (amount <= 0) {
        EliminatePlay(std::move(response));
        return;
    }
    StartCoroutine(AllMatchRoutine(std::move(response), amount));
}

platform::Routine RevizUreSameMachine::AllMatchRoutine(Response response, int64_t amount) {
    // Cleared before the events, because a listener may set it during the call; clearing it
    // afterwards would lose that and leave the wait to run to its limit.
    _isAllMatchFin = false;
    _OnAllComboStart.Invoke();
    _OnAllComboWin.Invoke(static_cast<double>(amount));
    // The response is shared, so later readers of CurrentScore see the bonus included. Running
    // this twice on one response would add it twice.
    response->CurrentScore += static_cast<double>(amount);
    if (RevizUreComboPlayer::IsExist()) {
        RevizUreComboPlayer* combo = RevizUreComboPlayer::Instance();
        // The list entry takes the 64-bit amount itself, not the double handed to the event.
        combo->AllComboPayResult(RevizUreLineResult{response->DllIndex, 0, true, SlotModule_SymbolRank{}, 0,
                                                    combo->Multi(), amount, combo->Level()});
    }
    if (SlotsMachine::IsExist()) SlotsMachine::Instance()->SlotModule_AllSymbolTransparent(true);
    co_await RevizUreSameBoundedWait([this] { return _isAllMatchFin; });
    EliminatePlay(std::move(response));
}

void RevizUreSameMachine::EliminatePlay(Response response) {
    _OnStart.Invoke(response);
    if (!response || (response->LinePayResults.empty() && response->FeatureGameResult.empty())) {
        _OnEliminateStop.Invoke(response);
        return;
    }
    // A set, because a cell can belong to several wins; cell 12 in a line and in a feature still
    // leaves one gap.
    std::set<int32_t> gone;
    for (const auto& feature : response->FeatureGameResult)
        gone.insert(feature.Position.begin(), feature.Position.end());
    for (const auto& line : response->LinePayResults) gone.insert(line.Position.begin(), line.Position.end());
    _surviveIndexList = {};
    _surviveEffectList = {};
    const int32_t perReel = RevizUreSamePerReel(response->WindowSymbolAndAttachementRanks.size(), _reels.size());
    if (SlotsMachine::IsExist()) {
        SlotsMachine* machine = SlotsMachine::Instance();
        machine->SlotModule_AllSymbolTransparent(true);
        const auto views = machine->SlotModule_GetWindowSymbols();
        const auto& ranks = response->WindowSymbolAndAttachementRanks;
        EffectPool* pool = EffectPool::IsExist() ? EffectPool::Instance() : nullptr;
        for (size_t z = 0; z < ranks.size(); ++z) {
            const auto cell = static_cast<int32_t>(z);
            // A cell that gets no copy, here or because the pool returns none, is not listed as a
            // survivor, so its reel drops one more new symbol.
            if (gone.count(cell) || !pool || z >= views.size() || !views[z]) continue;
            Effect* effect = pool->GetEffect(_symbolName, views[z]->transform(), _symbolRoot.get());
            if (!effect) continue;
            RevizUreSameBoost(effect, _fallSpeed);
            if (auto* symbol = effect->sceneObject()->GetComponentInChildren<RevizUreSameSymbol>(true))
                symbol->Rank(ranks[z].Rank);
            pool->PlayEffect(effect, 0, cell);
            // Both lists grow together: entry i of one belongs to entry i of the other, and
            // FallRoutine() pairs them with the distances by that index.
            _surviveIndexList.push_back(cell);
            _surviveEffectList.emplace_back(effect);
        }
    }
    // Without reel components the number of reels comes from the window: 25 cells at 5 per reel
    // give 5.
    const auto reels = static_cast<int32_t>(
        _reels.empty() && perReel > 0 ? response->WindowSymbolAndAttachementRanks.size() / perReel : _reels.size());
    // Starts with every cell missing and takes one off per survivor. With 5 per reel, survivors 5,
    // 6 and 8 all fall in reel 1, which then needs 5 - 3 = 2 new symbols.
    _fallIndexList.assign(reels, perReel);
    for (int32_t cell : _surviveIndexList)
        if (perReel > 0 && cell / perReel < reels) --_fallIndexList[cell / perReel];
    response->JackpotPos.clear();
    _OnEliminateStop.Invoke(response);
}

void RevizUreSameMachine::Play(Response response) {
    // A null response or the step whose index equals _continueIndex has no fall; _OnSkip is raised
    // in place of _OnStop.
    if (!response || response->DllIndex == _continueIndex) {
        _OnSkip.Invoke(response);
        return;
    }
    StartCoroutine(FallRoutine(std::move(response)));
}

platform::Routine RevizUreSameMachine::FallRoutine(Response response) {
    const auto& window = response->WindowSymbolAndAttachementRanks;
    const int32_t perReel = RevizUreSamePerReel(window.size(), _reels.size());
    for (size_t r = 0; r < _fallIndexList.size() && r < _reels.size(); ++r) {
        const int32_t count = _fallIndexList[r];
        if (count <= 0 || !_reels[r]) continue;
        std::vector<SlotModule_SymbolRank> fresh;
        for (int32_t k = 0; k < count; ++k) {
            // New symbols take the first cells of their reel. For reel 1 with 5 per reel and a
            // count of 2 these are cells 5 and 6 of the window; a cell beyond the window gives a
            // default rank.
            const size_t cell = r * static_cast<size_t>(perReel) + static_cast<size_t>(k);
            fresh.push_back(cell < window.size() ? window[cell].Rank : SlotModule_SymbolRank{});
        }
        _reels[r]->Initial(fresh);
    }
    // Worked out from the old positions of the survivors, in the order of _surviveIndexList.
    const std::vector<int32_t> distances = ZODevazSameMachine::FallDistances(_surviveIndexList, perReel);
    for (size_t i = 0; i < _surviveEffectList.size(); ++i) {
        Effect* effect = _surviveEffectList[i].get();
        if (!effect) continue;
        ++effectCount;
        effect->OnStop().AddListener(this, [this] { --effectCount; });
        if (auto* symbol = effect->sceneObject()->GetComponentInChildren<RevizUreSameSymbol>(true))
            symbol->FallIndex(i < distances.size() ? distances[i] : 0);
    }
    co_await RevizUreSameBoundedWait([this] { return effectCount <= 0; });
    effectCount = 0;  // a copy that never ended does not count into the next fall
    // Hints start in the very callback that lowers the count, so they may still be playing under
    // _effectRoot when the first wait ends. This second wait has its own limit.
    co_await RevizUreSameBoundedWait([this] { return !RevizUreSameAnimationUnder(_effectRoot.get(), false); });
    _OnStop.Invoke(response);
}

void RevizUreSameMachine::SameHint(SlotModule_SymbolRank rank) {
    if (_ReelStopEventManager) _ReelStopEventManager->_OnHint.Invoke(0, rank);
}

void RevizUreSameMachine::ClearAttacheRank(int32_t cell) {
    if (!SlotsMachine::IsExist() || cell < 0) return;
    const auto views = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
    if (static_cast<size_t>(cell) >= views.size() || !views[cell]) return;
    SlotModule_Symbol* view = views[cell];
    const auto pair = view->SymbolAndAttachementRank();
    // A symbol without an attachment is left untouched.
    if (static_cast<int32_t>(pair.AttachementRank) >= 1) view->SymbolAndAttachementRank({});
}

void RevizUreSameMachine::CheckAutoSpin() {
    // Skips only in fast auto play; a normal spin keeps its full presentation.
    if (RevizUreSameAutoFast() && SlotsMachine::IsExist()) SlotsMachine::Instance()->Skip(true);
}

void RevizUreSameMachine::StartAutoSpin() {
    if (RevizUreSameAutoFast())
        _OnExtremelyAutoSpin.Invoke();
    else
        _OnDefaultAutoSpin.Invoke();
}

void RevizUreSameMachine::StopAllEffect() {
    // Inactive copies count in this test too, and with no AnimationEffect below the machine
    // nothing is broadcast.
    if (!RevizUreSameAnimationUnder(transform(), true)) return;
    sceneObject()->BroadcastMessage("OnDespawn", {}, false);
    sceneObject()->BroadcastMessage("Despawn", {}, false);
}
