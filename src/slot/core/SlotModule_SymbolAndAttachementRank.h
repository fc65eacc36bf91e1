// A window cell's symbol with the symbol drawn on top of it (an attached jackpot or value symbol).
#pragma once

#include <cstdint>
#include <tuple>

#include "platform/data/Record.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace SlotModule {

struct SlotModule_SymbolAndAttachementRank {
    SlotModule_SymbolRank Rank{};
    SlotModule_SymbolRank AttachementRank{};  // 0 when none

    bool operator==(const SlotModule_SymbolAndAttachementRank&) const = default;

    static constexpr auto Fields() {
        using P = SlotModule_SymbolAndAttachementRank;
        return std::tuple{platform::Field("Rank", &P::Rank), platform::Field("AttachementRank", &P::AttachementRank)};
    }
};

}  // namespace SlotModule
