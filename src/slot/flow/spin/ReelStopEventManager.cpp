/*
 * Decides, as each reel stops, whether its scatter symbols get a hint, and raises the events that
 * go with it. Init takes a result and clears the counts and marks, so it has to run before that
 * result's first ReelStop. Each ReelStop waits for the check of the reel one order index earlier;
 * ReelStopByIndex then weighs the reels left against the scatters still needed, and ShowHints
 * plays the effects. setSymbols and each row's scatterCount carry over from reel to reel.
 * IrregularHintPlayer filters hints by rank and window cell, and ReelStopAudioPlayer picks one of
 * three events for a stopped reel.
 */
#include "slot/flow/spin/ReelStopEventManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/BoundedWait.h"
#include "slot/flow/spin/SpinPlayer.h"

namespace {

SlotsMachine* ReelStopEventMachine() {
    return SlotsMachine::IsExist() ? SlotsMachine::Instance() : nullptr;
}

// Goes by _OrderIndex, not by the place in the machine's list. The first reel with that index
// wins; null when there is no machine or the stop order has a gap.
SlotModule_Reel* ReelStopEventReelOfOrder(int32_t order) {
    auto* machine = ReelStopEventMachine();
    if (!machine) return nullptr;
    for (const auto& reel : machine->SlotModule_Reels)
        if (reel && reel->_OrderIndex == order) return reel.get();
    return nullptr;
}

bool ReelStopEventIsKind(const ScatterData& row, SlotModule::SlotModule_SymbolRank rank) {
    return rank == row.symbolRank ||
           std::find(row._expandRank.begin(), row._expandRank.end(), rank) != row._expandRank.end();
}

}  // namespace

void ReelStopEventManager::Start() {
    if (!_spinPlayer) _spinPlayer = GetComponent<SpinPlayer>();
    // Zero means "take the machine's count"; any other value set beforehand is kept. If it stays
    // zero, ReelStopByIndex sets the reel's flag and does nothing more.
    if (_reelCount == 0)
        if (auto* machine = ReelStopEventMachine()) _reelCount = static_cast<int32_t>(machine->SlotModule_ReelCount());
}

void ReelStopEventManager::Init(Response response) {
    for (auto& row : _scatterData) row.scatterCount = 0;
    // An empty setSymbols is the signal for ReelStopByIndex to rebuild the marks, so leaving the
    // old ones would judge the new result by the last window.
    setSymbols.clear();
    _response = std::move(response);
}

void ReelStopEventManager::ReelStop(int32_t reelOrderIndex) {
    StartCoroutine(ReelStopRoutine(reelOrderIndex));
}

platform::Routine ReelStopEventManager::ReelStopRoutine(int32_t reelOrderIndex) {
    if (reelOrderIndex != 0) {
        // a stop order without the previous index has no check to wait for
        platform::Ref<SlotModule_Reel> previous = ReelStopEventReelOfOrder(reelOrderIndex - 1);
        if (previous) {
            bool held = false;
            // The reference is tested again on each poll, so a reel that goes away ends the wait.
            // After a timeout the check still runs, which sets this reel's own flag and lets the
            // next reel's routine go on.
            co_await SlotBoundedWait([previous] { return !previous || previous->ReelStopHint(); }, _MaxWaitSeconds,
                                     &held);
            if (!held) Debug::LogError("ReelStopEventManager: the previous reel's check did not come in time");
        }
    }
    ReelStopByIndex(reelOrderIndex);
}

// Stop steps left, counting the given reel itself, when listenReelStopCount reels stop together.
// With 5 reels, reel 2 and groups of 2, 3 reels are left: the quotient is 1, 1 * 2 < 3, so the
// answer is 2. No value for a group size of zero or less, or when the arithmetic does not fit 32
// bits.
std::optional<int32_t> ReelStopEventManager::RemainingReels(int32_t reelCount, int32_t reel,
                                                            int32_t listenReelStopCount) {
    if (listenReelStopCount <= 0) return std::nullopt;
    // the quotient rounded up: a division cuts toward zero, which rounds a negative one up already
    const std::optional<int32_t> left = AnswerValue::Difference(reelCount, reel);
    const std::optional<int32_t> whole = left ? AnswerValue::Quotient(*left, listenReelStopCount) : std::nullopt;
    const std::optional<int32_t> back = whole ? AnswerValue::Product(*whole, listenReelStopCount) : std::nullopt;
    if (!back) return std::nullopt;
    return *back < *left ? AnswerValue::Sum(*whole, 1) : whole;
}

void ReelStopEventManager::ReelStopByIndex(int32_t r) {
    // Set before any early return: the routine of the next order index waits on this flag and
    // would otherwise run into its timeout.
    if (SlotModule_Reel* reel = ReelStopEventReelOfOrder(r)) reel->ReelStopHint(true);
    if (_reelCount < 0 || r < 0 || r >= _reelCount) return;
    auto* machine = ReelStopEventMachine();
    if (!machine || !_response) return;
    // On a skipped spin, hint-effect mode shows the hints without weighing the chances. Otherwise
    // the check goes on only if the feature result at DllIndex (a negative index reads as 0) has a
    // FeatureID from 1 to 254.
    if (_spinPlayer && _spinPlayer->Skip()) {
        if (_isHintEffect) {
            for (auto& row : _scatterData) ShowHints(row, r);
            return;
        }
        const auto& features = _response->FeatureGameResult;
        const size_t at = static_cast<size_t>(std::max(0, _response->DllIndex));
        const bool opens = at < features.size() && features[at].FeatureID >= 1 && features[at].FeatureID <= 254;
        if (!opens) return;
    }
    if (setSymbols.empty()) BuildSetSymbols();
    const int32_t listenCount = _spinPlayer ? _spinPlayer->ListenReelStopCount : 0;
    const auto remaining = RemainingReels(_reelCount, r, listenCount);
    for (auto& row : _scatterData) {
        int32_t found = 0;
        for (int32_t k = 0; k < r && static_cast<size_t>(k) < setSymbols.size(); ++k)
            if (setSymbols[static_cast<size_t>(k)]) ++found;
        if (static_cast<size_t>(r) >= setSymbols.size() || !setSymbols[static_cast<size_t>(r)]) continue;
        // Example with 5 reels, groups of 1 and listenScatterCount 3: at reel 3 with one marked
        // reel before it, 2 steps remain and 3 - 1 = 2 are needed, so the hint shows. At reel 4
        // only 1 step remains, so it does not. Without a remaining value only _isHintEffect shows
        // hints.
        if (_isHintEffect || (remaining && *remaining >= row.listenScatterCount - found)) ShowHints(row, r);
    }
}

// Marks are one list for all rows: an entry is 1 as soon as any row's symbol lands there. It has
// _reelCount entries even when there is no machine or result.
void ReelStopEventManager::BuildSetSymbols() {
    setSymbols.assign(static_cast<size_t>(std::max(0, _reelCount)), 0);
    auto* machine = ReelStopEventMachine();
    if (!machine || !_response) return;
    const int32_t n = static_cast<int32_t>(machine->SlotModule_ReelSymbolCount());
    const int32_t invalid = _spinPlayer ? _spinPlayer->_invalidCount : 0;
    const auto& window = _response->WindowSymbolAndAttachementRanks;
    for (const auto& row : _scatterData) {
        for (int32_t k = 0; k < _reelCount; ++k) {
            for (int32_t l = 0; l < n; ++l) {
                // The first _invalidCount cells of a reel do not count, except on a one-cell reel,
                // which would have nothing left.
                if (n > 1 && l < invalid) continue;
                const size_t cell = static_cast<size_t>(k * n + l);
                if (cell >= window.size() || !ReelStopEventIsKind(row, window[cell].Rank)) continue;
                const int32_t entry = _isHorizontal ? ColumnToRow(k * n + l) : k;
                if (entry >= 0 && static_cast<size_t>(entry) < setSymbols.size())
                    setSymbols[static_cast<size_t>(entry)] = 1;
                break;
            }
        }
    }
}

// The row must be an element of _scatterData itself, not a copy, because its index is taken from
// its address and selects the script's scatter_count entry.
void ReelStopEventManager::ShowHints(ScatterData& row, int32_t r) {
    auto* machine = ReelStopEventMachine();
    if (!machine || !_response) return;
    const int32_t n = static_cast<int32_t>(machine->SlotModule_ReelSymbolCount());
    SlotModule_Reel* reel = ReelStopEventReelOfOrder(r);
    const std::vector<SlotModule_Symbol*> symbols = reel ? reel->GetWindowSymbols() : std::vector<SlotModule_Symbol*>{};
    const auto& window = _response->WindowSymbolAndAttachementRanks;
    const SlotModule::SCRIPT_DATA_ST* script = _response->GetCurSCRIPT_DATA_ST();
    const size_t rowIndex = static_cast<size_t>(&row - _scatterData.data());
    // the reel's first cell; a reel past 32 bits' cells shows no hint
    const std::optional<int32_t> first = AnswerValue::Product(n, r);
    if (!first) return;
    for (int32_t j = 0; j < n; ++j) {
        const std::optional<int32_t> cell = AnswerValue::Sum(*first, j);
        if (!cell) return;
        const int32_t c = *cell;
        const int32_t at = _isHorizontal ? RowToColumn(c) : c;
        if (at < 0 || static_cast<size_t>(at) >= window.size()) continue;
        const SlotModule::SlotModule_SymbolRank rank = window[static_cast<size_t>(at)].Rank;
        if (!_isHorizontal && !ReelStopEventIsKind(row, rank)) continue;
        // This mode raises only _OnSpHint and leaves scatterCount alone, so the script's limit
        // plays no part.
        if (_isIgnoreScatterCount) {
            _OnSpHint.Invoke(c, rank);
            continue;
        }
        bool shows = true;
        if (!_isHintEffect && !_isHorizontal && n != 1) {
            // With a script count of 2, the symbols found at scatterCount 0 and 1 show and a third
            // does not. A missing script, list or entry shows none. Hint-effect mode, horizontal
            // machines and one-cell reels bypass this limit.
            const bool limited = script && script->scatter_count && rowIndex < script->scatter_count->size() &&
                                 row.scatterCount < (*script->scatter_count)[rowIndex];
            shows = limited;
        }
        if (shows) {
            SlotModule_Symbol* symbol =
                static_cast<size_t>(j) < symbols.size() ? symbols[static_cast<size_t>(j)] : nullptr;
            if (symbol) symbol->PlayHintEffect();
            if (_spinPlayer && _spinPlayer->WaitScatterHintEnd && _spinPlayer->_isSymbolImageEnable)
                machine->SlotModule_SymbolTransparent(c, true);
            // Listeners get the count before this symbol is added, so the first hint reports 0.
            // The events go out even when the reel has no symbol object for the cell.
            _OnHint.Invoke(row.scatterCount, rank);
            _OnHintSpecialEffect.Invoke(r);
            _OnIrregularHint.Invoke(c, row.scatterCount, r, rank);
        }
        // Counted even when the hint was held back, so the count follows the symbols found, not
        // the hints shown.
        ++row.scatterCount;
    }
}

int32_t ReelStopEventManager::RowToColumn(int32_t i) const {
    auto* machine = ReelStopEventMachine();
    const int32_t R = machine ? static_cast<int32_t>(machine->SlotModule_WindowRowCount()) : 0;
    const int32_t C = machine ? static_cast<int32_t>(machine->SlotModule_WindowColumnCount()) : 0;
    // A cell that cannot be turned becomes -1, which ShowHints skips as out of range. ColumnToRow
    // passes the two sizes the other way round, and BuildSetSymbols drops its -1 likewise.
    return ReelTool::Turned(i, C, R).value_or(-1);
}

int32_t ReelStopEventManager::ColumnToRow(int32_t i) const {
    auto* machine = ReelStopEventMachine();
    const int32_t R = machine ? static_cast<int32_t>(machine->SlotModule_WindowRowCount()) : 0;
    const int32_t C = machine ? static_cast<int32_t>(machine->SlotModule_WindowColumnCount()) : 0;
    return ReelTool::Turned(i, R, C).value_or(-1);
}

// ---- IrregularHintPlayer ----

void IrregularHintPlayer::Play(int32_t windowIndex, int32_t hintCount, int32_t reelIndex,
                               SlotModule::SlotModule_SymbolRank rank) {
    if (_irregularHintIndex < 0 || static_cast<size_t>(_irregularHintIndex) >= _irregularHintSettings.size()) return;
    const auto& settings = _irregularHintSettings[static_cast<size_t>(_irregularHintIndex)].IgnoreSettings;
    auto it = std::find_if(settings.begin(), settings.end(), [rank](const IgnoreSetting& s) { return s.Rank == rank; });
    // A rank without a setting raises nothing; to let a rank through on every cell, it needs a
    // setting with an empty ignore list.
    if (it == settings.end()) return;
    if (std::find(it->IgnoreWindowIndex.begin(), it->IgnoreWindowIndex.end(), windowIndex) !=
        it->IgnoreWindowIndex.end())
        return;
    _OnHintIndex.Invoke(windowIndex, rank);
    _OnHintCount.Invoke(hintCount, rank);
    // Several hints in a row on one reel raise the reel event once: hints on reels 2, 2, 3 raise
    // it for 2 and for 3. Ignored cells return earlier and do not use it up.
    if (reelIndex != _currentReelIndex) {
        _currentReelIndex = reelIndex;
        _OnHintReelIndex.Invoke(reelIndex, rank);
    }
}

// ---- ReelStopAudioPlayer ----

void ReelStopAudioPlayer::Awake() {
    if (!_Reel) _Reel = GetComponent<SlotModule_Reel>();
}

void ReelStopAudioPlayer::Play() {
    StartCoroutine(PlayRoutine());
}

platform::Routine ReelStopAudioPlayer::PlayRoutine() {
    if (_delaySec > 0) co_await platform::WaitForSeconds{_delaySec};
    // Tested after the delay, since the reel may have gone in the meantime.
    if (!_Reel) co_return;
    const int32_t order = _Reel->_OrderIndex;
    if (_Reel->IsListen()) {
        // The listen mark is used up here, so a later stop does not report it again. It is tested
        // first and therefore wins over a skip.
        _Reel->IsListen(false);
        ReelIndexIsListen.Invoke(order);
    } else if ((_spinPlayer && _spinPlayer->Skip()) || _forcePlaySkip) {
        ReelIndexSkip.Invoke(order);
    } else {
        ReelIndexNotSkip.Invoke(order);
    }
}
