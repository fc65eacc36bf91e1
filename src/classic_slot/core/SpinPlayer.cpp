/*
 * Runs the reel spin of one response as a coroutine: reels start one after another, loop for a set
 * time, then stop in order index, with optional listen stops that hold back and speed up the
 * remaining reels once enough watched symbols have landed. Each reel's stop event drives the hints
 * and a stop counter, and that counter paces the stop phase. The Spin flag is cleared just before
 * the stop event goes out. Beside it, a hint manager plays symbol hints as reels stop and needs
 * Init with the response first, and a small sound player chooses the stop or the skip sound.
 */
#include "classic_slot/core/SpinPlayer.h"

#include <algorithm>
#include <optional>

#include "classic_slot/core/Reel.h"
#include "foundation/core/AnswerValue.h"
#include "platform/anim/Animator.h"
#include "platform/core/Time.h"
#include "slot/core/SlotsMachine.h"

namespace {

constexpr float kSpinPlayerSkipAfter = 0.1f;  // a skip cuts the loop once it has run this long

// The reel of that order index; null when none has it.
Reel* SpinPlayerReelOfOrder(int32_t order) {
    if (!SlotsMachine::IsExist()) return nullptr;
    for (const auto& reel : SlotsMachine::Instance()->Reels)
        if (reel && reel->_OrderIndex == order) return reel.get();
    return nullptr;
}

// Passes a null reel through as a null animator, so callers need only one test.
platform::Animator* SpinPlayerAnimator(Reel* reel) {
    return reel ? reel->GetComponent<platform::Animator>() : nullptr;
}

}  // namespace

namespace Classic {

// A null response also takes the pass route, so listeners of the pass event can receive null.
void SpinPlayer::Play(Response response) {
    if (!response || !response->HasState(ProcessState::Spin)) {
        _OnPass.Invoke(response);
        return;
    }
    _Coroutine = StartCoroutine(SpinRoutine(std::move(response)));
}

platform::Routine SpinPlayer::SpinRoutine(Response response) {
    // Nothing in this routine sets the flag; until it becomes true elsewhere, neither the start
    // event nor any reel motion happens.
    co_await platform::WaitUntil{[this] { return _StartEffectStop; }};
    _OnStart.Invoke(response);
    SlotsMachine* machine = SlotsMachine::Instance();
    int32_t started = 0;
    // Without reel ranks no reel is started, but the loop time and the stop phase below still run.
    if (machine && response->ReelRanks) {
        const auto& ranks = *response->ReelRanks;
        for (size_t i = 0; i < ranks.size(); ++i) {
            Reel* reel = i < machine->Reels.size() ? machine->Reels[i].get() : nullptr;
            if (!reel) continue;
            reel->PrepareSpinRanks(ranks[i].SymbolAndAttachementRanks);
            // The listener can outlive the reel, so it holds a reference it can test instead of a
            // raw pointer.
            platform::Ref<Reel> ref = reel;
            int id = reel->OnSpinStop().AddListener(this, [this, ref] {
                if (!ref) return;
                for (Symbol* symbol : ref->GetWindowSymbols()) {
                    const SymbolRank rank = symbol->Rank();
                    if (!symbol->HintEffectName().empty() &&
                        (rank == SymbolRank::ScatterA || rank == SymbolRank::ScatterB))
                        _OnHint.Invoke();
                    if (symbol->Attachement() && !symbol->Attachement()->HintEffectName().empty())
                        _jackpotGetting.Invoke();
                }
            });
            stopListeners_.emplace_back(ref, id);
            reel->StartSpin();
            if (auto* animator = SpinPlayerAnimator(reel)) {
                animator->SetFloat("Boost", _SpinSpeed);
                // The normal speed is read back here because SpeedUp scales from it and
                // StopRoutine restores it.
                InitialReelSpeed = animator->GetFloat("Boost");
            }
            ++started;
            if (_StartSpinDuration > 0) co_await platform::WaitForSeconds{_StartSpinDuration};
        }
    }
    // no reel started: nothing will ever report a spin, so the stops follow at once
    if (started > 0) co_await platform::WaitUntil{[] { return SlotsMachine::Instance()->IsSpin(); }};
    float t = 0;
    // With a loop of 2 seconds, a skip at 0.05 still waits until 0.1, and a skip at 1 ends the
    // loop at the next check. A loop duration of zero runs no frame at all.
    while (!(t >= _LoopDuration || (t >= kSpinPlayerSkipAfter && _Skip))) {
        t += platform::Time::deltaTime();
        co_await platform::NextFrame{};
    }
    _Coroutine = {};
    co_await StopRoutine(std::move(response));
}

platform::Routine SpinPlayer::StopRoutine(Response response) {
    LetAllReelAcceel = false;
    for (auto& entry : _ListenSymbolRank) entry.ScatterCount = 0;
    _ReelStopCount = 0;
    SlotsMachine* machine = SlotsMachine::Instance();
    // This copy lives in the coroutine's frame: ListenRoutine takes it by reference and can
    // suspend, so it must last across those waits.
    const std::vector<SymbolAndAttachementRank> window =
        response->WindowSymbolAndAttachementRanks.value_or(std::vector<SymbolAndAttachementRank>{});
    const int32_t reels = machine ? static_cast<int32_t>(machine->Reels.size()) : 0;
    uint32_t stopping = 0;
    // Reels start in list order but stop by order index. The skip flag is read anew for each reel,
    // so a skip halfway through drops the waits for the reels that follow.
    for (int32_t i = 0; i < reels; ++i) {
        Reel* reel = SpinPlayerReelOfOrder(i);
        if (!reel) continue;
        // The counter is attached before the reel is told to stop, so a stop reported at once is
        // still counted.
        stopListeners_.emplace_back(reel, reel->OnSpinStop().AddListener(this, [this] { ++_ReelStopCount; }));
        ++stopping;
        if (_Skip) {
            reel->StopSpin();
        } else if (HasListenEffect) {
            co_await ListenRoutine(i, window);
            reel->StopSpin();
            // Once the reels are sped up, the waits inside ListenRoutine take the place of this
            // spacing.
            if (!LetAllReelAcceel && _StopSpinDuration > 0) co_await platform::WaitForSeconds{_StopSpinDuration};
        } else {
            reel->StopSpin();
            if (_StopSpinDuration > 0) co_await platform::WaitForSeconds{_StopSpinDuration};
        }
    }
    // the reels that were told to stop (a reel missing from the order is not waited for)
    co_await platform::WaitWhile{[this, stopping] { return _ReelStopCount < stopping; }};
    if (HasListenEffect && machine) {
        for (const auto& reel : machine->Reels)
            if (auto* animator = SpinPlayerAnimator(reel.get())) animator->SetFloat("Boost", InitialReelSpeed);
    }
    // Drops both the hint listeners of the start phase and the counters of this one; left in
    // place, they would fire again next spin and count each stop twice.
    RemoveStopListeners();
    if (_FinalDuration > 0) co_await platform::WaitForSeconds{_FinalDuration};
    // Cleared before the event, so its listeners already see the step as played.
    response->RemoveState(ProcessState::Spin);
    _OnStop.Invoke(response);
}

void SpinPlayer::RemoveStopListeners() {
    for (auto& [reel, id] : stopListeners_)
        if (reel) reel->OnSpinStop().RemoveListener(id);
    stopListeners_.clear();
}

void SpinPlayer::CountReel(int32_t reelIndex, const std::vector<SymbolAndAttachementRank>& window) {
    SlotsMachine* machine = SlotsMachine::Instance();
    const int64_t rows = machine ? machine->WindowRowCount() : 0;
    std::vector<int64_t> cells;
    // When a reel holds exactly the window's rows it covers a whole column: with 3 rows, reel 2
    // covers cells 6, 7 and 8. Otherwise each reel stands for one cell.
    if (machine && machine->ReelSymbolCount() == machine->WindowRowCount()) {
        for (int64_t k = reelIndex * rows; k < (reelIndex + 1) * rows; ++k) cells.push_back(k);
    } else {
        cells.push_back(reelIndex);
    }
    for (int64_t k : cells) {
        if (k < 0 || static_cast<size_t>(k) >= window.size()) continue;
        for (auto& entry : _ListenSymbolRank) {
            // Ranks are compared as masks, so one shared bit is enough and a cell can count for
            // several entries. Two matching cells on a reel add two.
            if ((static_cast<int32_t>(entry.ListenSymbolRank) & static_cast<int32_t>(window[k].Rank)) != 0)
                ++entry.ScatterCount;
        }
    }
}

// With a reel count of 6 and 3 rows the quotient is 2, so only index 5 qualifies: 6 - 5 is less
// than 2, while 6 - 4 is not. Without positive rows the answer is false.
bool SpinPlayer::AmongLastReels(int64_t reelCount, int64_t rows, int32_t i) {
    const std::optional<int64_t> last = rows > 0 ? AnswerValue::Quotient(reelCount, rows) : std::nullopt;
    return last && reelCount - i < *last;
}

// Runs before reel i is told to stop. Reel i is counted only at the end, so the threshold test
// sees the reels before it, and its own symbols can matter from the next reel on.
platform::Routine SpinPlayer::ListenRoutine(int32_t i, const std::vector<SymbolAndAttachementRank>& window) {
    // the listen test divides by the count: without a positive one there are no listen stops
    if (ListenReelStopCount <= 0) co_return;
    SlotsMachine* machine = SlotsMachine::Instance();
    const int64_t reelCount = machine ? machine->ReelCount() : 0;
    const int64_t rows = machine ? machine->WindowRowCount() : 0;
    // With a listen count of 3 this is true for reels 0, 3 and 6.
    const bool atCount = i % ListenReelStopCount == 0;
    const auto reached = std::find_if(_ListenSymbolRank.begin(), _ListenSymbolRank.end(), [](const auto& e) {
        return static_cast<int64_t>(e.ScatterCount) >= e.AtLeastScatterCount;
    });
    if (reached != _ListenSymbolRank.end() && !LetAllReelAcceel) {
        if (AmongLastReels(reelCount, rows, i)) co_return;
        _ReelListenMusic.Invoke();
        co_await platform::WaitUntil{[this, i] { return _ReelStopCount >= static_cast<uint32_t>(i); }};
        // The speed-ups are started without being awaited, so all remaining reels accelerate
        // together while the listen wait runs.
        for (int32_t k = i; machine && k < static_cast<int32_t>(machine->Reels.size()); ++k)
            if (auto* animator = SpinPlayerAnimator(SpinPlayerReelOfOrder(k))) StartCoroutine(SpeedUp(animator));
        if (_ListenDuration > 0 && atCount) co_await platform::WaitForSeconds{_ListenDuration};
        LetAllReelAcceel = true;
        co_return;
    }
    // After the speed-up only reels at a multiple of the listen count are held back; the others
    // fall through and stop without a wait.
    if (LetAllReelAcceel && atCount) {
        if (_ReelStopAudioPlayer) co_await platform::WaitForSeconds{_ReelStopAudioPlayer->delaySec()};
        _ReelListenMusic.Invoke();
        co_await platform::WaitUntil{[this, i] { return _ReelStopCount >= static_cast<uint32_t>(i); }};
        if (_ListenDuration > 0) co_await platform::WaitForSeconds{_ListenDuration};
        co_return;
    }
    CountReel(i, window);
}

platform::Routine SpinPlayer::SpeedUp(platform::Ref<platform::Animator> animator) {
    const float from = InitialReelSpeed;
    const float to = InitialReelSpeed * ReelMulti;
    for (float t = 0; t < _speedUpTime; t += platform::Time::deltaTime()) {
        if (!animator) co_return;
        // Linear ramp: from 1 with a multiplier of 3 over 2 seconds, the value after 1 second is 1
        // + 0.5 * 2 = 2.
        animator->SetFloat("Boost", from + t / _speedUpTime * (to - from));
        co_await platform::NextFrame{};
    }
    // The last frame rarely lands on the end time, so the target is set exactly here. A ramp time
    // of zero jumps straight to it.
    if (animator) animator->SetFloat("Boost", to);
}

// ---- scatter hints ----

void ReelStopEventManager::Init(std::shared_ptr<SlotsResponse> response) {
    for (auto& e : _scatterData) e.scatterCount = 0;
    _response = std::move(response);
}

void ReelStopEventManager::ReelStop(int32_t reelOrderIndex) {
    PlayScatterHint(reelOrderIndex);
}

void ReelStopEventManager::PlayScatterHint(int32_t r) {
    SlotsMachine* machine = SlotsMachine::IsExist() ? SlotsMachine::Instance() : nullptr;
    if (!machine || !_response || !_spinPlayer) return;
    const int32_t hintReels = _reelCount > 0 ? _reelCount : static_cast<int32_t>(machine->ReelCount());
    if (r < 0 || r >= hintReels) return;
    const bool hasFeature = !_response->ScatterFeatureGameResults.empty() || !_response->LineFeatureGameResults.empty();
    // Under a skip, hints play only when the response carries a feature result.
    if (_spinPlayer->Skip() && !hasFeature) return;
    // the count-down divides by the listen count: without a positive one no hint plays
    const int32_t listenCount = _spinPlayer->ListenReelStopCount;
    if (listenCount <= 0) return;
    const auto& window = _response->WindowSymbolAndAttachementRanks.value_or(std::vector<SymbolAndAttachementRank>{});
    const int64_t rows = machine->ReelSymbolCount();
    // A configured reel list replaces the machine's own.
    Reel* reel = nullptr;
    for (const auto& candidate : _reels.empty() ? machine->Reels : _reels)
        if (candidate && candidate->_OrderIndex == r) reel = candidate.get();
    for (auto& e : _scatterData) {
        auto marked = [&](int64_t reelIndex) {
            for (int64_t k = reelIndex * rows; k < (reelIndex + 1) * rows; ++k)
                if (k >= 0 && static_cast<size_t>(k) < window.size() && window[k].Rank == e.symbolRank) return true;
            return false;
        };
        // Counts the stops left, this reel included. With 5 reels, a listen count of 1 and 3
        // symbols needed, reel 2 with one marked reel before it has 3 stops left and needs 2, so
        // it hints; reel 4 with none before it has 1 left and needs 3, so it does not.
        const int32_t countDown = (hintReels - r) / listenCount;
        int32_t found = 0;
        // An earlier reel adds one however many of its cells hold the symbol.
        for (int64_t k = 0; k < r; ++k) found += marked(k) ? 1 : 0;
        if (!marked(r) || countDown < e.listenScatterCount - found || !reel) continue;
        for (Symbol* symbol : reel->GetWindowSymbols()) {
            if (symbol->Rank() != e.symbolRank) continue;
            symbol->PlayHintEffect();
            // The number goes out before it is raised, so the first hint after Init carries 0.
            _OnHint.Invoke(e.scatterCount, e.symbolRank);
            ++e.scatterCount;
        }
    }
}

// ---- reel-stop sound ----

void ReelStopAudioPlayer::Play() {
    StartCoroutine(PlayRoutine());
}

platform::Routine ReelStopAudioPlayer::PlayRoutine() {
    if (_delaySec > 0) co_await platform::WaitForSeconds{_delaySec};
    // The skip state is read after the delay, so a skip during the wait still selects the skip
    // sound.
    _OnAudio.Invoke(_spinPlayer && _spinPlayer->Skip() ? _OnSkipAudio : _OnStopAudio);
}

}  // namespace Classic
