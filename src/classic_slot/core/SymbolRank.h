// The symbols of the older slot layer, one bit each, and the records that put them on the window and on
// the reel strips. A cell matches a symbol when the cell's rank holds the symbol's bit, so the wild masks
// match every symbol they hold; a rank of 0 is an empty cell.
#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

#include "platform/data/Record.h"

enum class SymbolRank : int32_t {
    Zero = 1,
    One = 2,
    Two = 4,
    Three = 8,
    Four = 16,
    Five = 32,
    Six = 64,
    Seven = 128,
    Eight = 256,
    Nine = 512,
    Ten = 1024,
    Jack = 2048,
    Queen = 4096,
    King = 8192,
    ScatterA = 32768,
    ScatterB = 65536,
    ScatterC = 131072,
    ScatterD = 262144,
    Jackpot = 524288,
    Exit = 1048576,
    Lucky = 2097152,
    Nothing = 4194304,
    Nothing2 = 8388608,
    WildAll = 16382,     // every bit from One to King
    WildAll2 = 4210686,  // WildAll and Nothing
    WildAll3 = 8404990,  // WildAll and Nothing2
};

constexpr SymbolRank operator|(SymbolRank a, SymbolRank b) {
    return static_cast<SymbolRank>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr SymbolRank operator&(SymbolRank a, SymbolRank b) {
    return static_cast<SymbolRank>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
// True when the cell's rank holds every bit of the symbol (a wild cell matches the symbols it holds).
constexpr bool RankMatches(SymbolRank cell, SymbolRank symbol) {
    return static_cast<int32_t>(symbol) != 0 && (cell & symbol) == symbol;
}

// A window cell or strip entry: the symbol and the symbol drawn on its attachment layer (0 for none).
struct SymbolAndAttachementRank {
    SymbolRank Rank{};
    SymbolRank AttachementRank{};

    bool operator==(const SymbolAndAttachementRank&) const = default;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("Rank", &SymbolAndAttachementRank::Rank),
                          platform::Field("AttachementRank", &SymbolAndAttachementRank::AttachementRank)};
    }
};

// In the machine parameter a reel strip. In a result: `Type` the strip's index among the machine's strips,
// `Index` the stop position, and the strip rotated so that its first entries are the final window, top first.
struct ReelRank {
    int32_t Type = 0;
    int32_t Index = 0;
    std::vector<SymbolAndAttachementRank> SymbolAndAttachementRanks;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("Type", &ReelRank::Type), platform::Field("Index", &ReelRank::Index),
                          platform::Field("SymbolAndAttachementRanks", &ReelRank::SymbolAndAttachementRanks)};
    }
};
