// The cell readings the Rideru Zezedov players share: which window cells a scheme flag marks, which
// dragon an engine symbol code turns a fish into, and how long the chain pauses after a scatter.
//
//   auto cells = DragonJackpotCells::Equal(response->Scheme, _Scheme);   // ascending cell numbers
//
// A scheme list shorter than the window simply marks fewer cells; nothing here reads past a list.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "slot/core/EngineResultRecords.h"
#include "slot/core/SlotModule_SymbolRank.h"

struct DragonJackpotDragon {
    std::string_view BoolName;  // the change effect's bool parameter: "DragonA", "DragonB", "DragonC"
    SlotModule::SlotModule_SymbolRank Rank{};
    int32_t Color = 0;  // 0 dragon A, 1 dragon B, 2 dragon C
};

class DragonJackpotCells {
  public:
    // The cells whose value equals `flag` exactly (a change or fire-ball cell).
    static std::vector<int32_t> Equal(const std::vector<SlotModule::Scheme>& scheme, SlotModule::Scheme flag);
    // True when some cell holds every bit of `flags` (a logo cell); `None` matches any cell.
    static bool AnyHasAll(const std::vector<SlotModule::Scheme>& scheme, SlotModule::Scheme flags);
    static bool HasAll(SlotModule::Scheme cell, SlotModule::Scheme flags) {
        return (static_cast<int32_t>(cell) & static_cast<int32_t>(flags)) == static_cast<int32_t>(flags);
    }
    // The fish bool of a window rank: Eight "FishC", Nine "FishB", Ten "FishA"; empty for any other rank.
    static std::string_view FishBool(SlotModule::SlotModule_SymbolRank rank);
    // The dragon of an engine symbol code: 3 dragon A (King), 4 dragon B (Queen), 5 dragon C (Jack).
    static std::optional<DragonJackpotDragon> Dragon(int32_t code);
    // The second script entry's symbol code at `cell`; nullopt when the entry or the cell is missing.
    static std::optional<int32_t> SecondEntryCode(const std::vector<SlotModule::SCRIPT_DATA_ST>& entries, int32_t cell);
    // The pause factor after the rightmost scatter at `cell` (the wait is 0.1 s times it).
    static int32_t ScatterFactor(int32_t cell, bool skip);
};
