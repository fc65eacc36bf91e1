// A window cell's symbol with the symbol drawn on top of it (an attached jackpot or value symbol).
#pragma once

#include <cstdint>

namespace SlotModule {

// The symbols as bit flags; 0 is a blank cell. Its members come with the symbol tables.
enum class SlotModule_SymbolRank : int32_t;

struct SlotModule_SymbolAndAttachementRank {
    SlotModule_SymbolRank Rank{};
    SlotModule_SymbolRank AttachementRank{};  // 0 when none
};

}  // namespace SlotModule
