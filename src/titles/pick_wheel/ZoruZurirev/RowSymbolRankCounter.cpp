/*
 * Each stopped reel's ranks are tallied against _rank, and SumCount turns the tally into a verdict
 * for that reel. On a normal spin the verdicts gather in _stateList and those of the leading reels
 * settle _continuePass, which then gates the later reels until ResetCount.
 */
#include "titles/pick_wheel/ZoruZurirev/RowSymbolRankCounter.h"

#include <algorithm>

#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/SpinPlayer.h"

using SlotModule::SlotModule_SymbolRank;

bool RowSymbolRankCounter::Matches(SlotModule_SymbolRank rank) const {
    // WildAll has to match exactly, since the bit test below accepts a rank that shares even one
    // bit with _rank.
    if (_rank == SlotModule_SymbolRank::WildAll) return rank == SlotModule_SymbolRank::WildAll;
    return (static_cast<int64_t>(rank) & static_cast<int64_t>(_rank)) != 0;
}

std::vector<SlotModule_SymbolRank> RowSymbolRankCounter::RanksOf(int32_t reel) const {
    if (reelRanks) return reelRanks(reel);
    std::vector<SlotModule_SymbolRank> out;
    if (!SlotsMachine::IsExist()) return out;
    for (const auto& cell : SlotsMachine::Instance()->GetRowSymbolsRank(reel)) out.push_back(cell.Rank);
    return out;
}

void RowSymbolRankCounter::CheckRowSymbolCount(int32_t reelIndex) {
    const auto ranks = RanksOf(reelIndex);
    int32_t count = 0;
    for (const auto r : ranks)
        if (Matches(r)) ++count;
    SumCount(count, reelIndex);
}

void RowSymbolRankCounter::SumCount(int32_t sum, int32_t index) {
    const bool counts = sum == _rowSymbolCount;
    if (_spinPlayer && _spinPlayer->Skip()) {
        _stateList.clear();
        // A skipped spin rebuilds the list from the ranks on each call, so it does not rely on
        // earlier stops. An empty reel fails explicitly, because all_of is true on an empty range.
        for (int32_t r = 0; r < _continueLeastReel; ++r) {
            const auto ranks = RanksOf(r);
            _stateList.push_back(!ranks.empty() &&
                                 std::all_of(ranks.begin(), ranks.end(), [this](auto k) { return Matches(k); }));
        }
        if (std::find(_stateList.begin(), _stateList.end(), false) != _stateList.end()) {
            _continuePass = false;
            return;
        }
        _continuePass = true;
    } else {
        _stateList.push_back(counts);
        // With _continueLeastReel 2, reels 2 and up are settled: a miss there costs only that
        // reel.
        const bool settled =
            static_cast<int32_t>(_stateList.size()) > _continueLeastReel || index >= _continueLeastReel;
        if (!settled) {
            if (std::find(_stateList.begin(), _stateList.end(), false) != _stateList.end()) {
                _continuePass = false;
                return;
            }
            _continuePass = true;
        }
    }
    // With no leading reels nothing above sets the pass on a normal spin.
    if (_continueLeastReel <= 0) _continuePass = true;
    if (counts && _continuePass) {
        _OnReelIndex.Invoke(index);
        AddCount();
    }
}

void RowSymbolRankCounter::AddCount() {
    ++_count;
    _OnRowSymbolCount.Invoke(_count);
}

void RowSymbolRankCounter::ResetCount() {
    _stateList.clear();
    _continuePass = false;
    _count = 0;
    _OnRowSymbolCount.Invoke(0);
}
