// RowSymbolRankCounter: counts, as the reels stop, the reels that show _rowSymbolCount cells of the
// counted symbol, provided that the first _continueLeastReel reels all did (on a skipped spin: that
// every cell of those reels matches). ResetCount starts a new count.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "slot/core/SlotModule_SymbolRank.h"

class SpinPlayer;

class RowSymbolRankCounter : public platform::Component {
  public:
    platform::Ref<SpinPlayer> _spinPlayer;
    int32_t _rowSymbolCount = 1;
    int32_t _continueLeastReel = 0;
    SlotModule::SlotModule_SymbolRank _rank = SlotModule::SlotModule_SymbolRank::ScatterA;
    IntEvent _OnRowSymbolCount;
    IntEvent _OnReelIndex;
    int32_t _count = 0;
    bool _continuePass = false;
    std::vector<bool> _stateList;

    // The window ranks of a reel; the machine's by default.
    std::function<std::vector<SlotModule::SlotModule_SymbolRank>(int32_t)> reelRanks;

    void CheckRowSymbolCount(int32_t reelIndex);
    void SumCount(int32_t sum, int32_t index);
    void AddCount();
    void ResetCount();

    bool Matches(SlotModule::SlotModule_SymbolRank rank) const;

  private:
    std::vector<SlotModule::SlotModule_SymbolRank> RanksOf(int32_t reel) const;
};
