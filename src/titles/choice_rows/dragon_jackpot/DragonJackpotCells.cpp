/*
 * Stateless lookups over scheme lists, symbol ranks and engine codes, where input that matches
 * nothing gives an empty result.
 */
#include "titles/choice_rows/dragon_jackpot/DragonJackpotCells.h"

using SlotModule::Scheme;
using SlotModule::SlotModule_SymbolRank;

std::vector<int32_t> DragonJackpotCells::Equal(const std::vector<Scheme>& scheme, Scheme flag) {
    std::vector<int32_t> cells;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (scheme[i] == flag) cells.push_back(static_cast<int32_t>(i));
    return cells;
}

bool DragonJackpotCells::AnyHasAll(const std::vector<Scheme>& scheme, Scheme flags) {
    // An empty list gives false even for flags of None, as there is no cell to match.
    for (Scheme cell : scheme)
        if (HasAll(cell, flags)) return true;
    return false;
}

std::string_view DragonJackpotCells::FishBool(SlotModule_SymbolRank rank) {
    switch (rank) {
        case SlotModule_SymbolRank::Eight:
            return "FishC";
        case SlotModule_SymbolRank::Nine:
            return "FishB";
        case SlotModule_SymbolRank::Ten:
            return "FishA";
        default:
            return {};
    }
}

std::optional<DragonJackpotDragon> DragonJackpotCells::Dragon(int32_t code) {
    switch (code) {
        case 3:
            return DragonJackpotDragon{"DragonA", SlotModule_SymbolRank::King, 0};
        case 4:
            return DragonJackpotDragon{"DragonB", SlotModule_SymbolRank::Queen, 1};
        case 5:
            return DragonJackpotDragon{"DragonC", SlotModule_SymbolRank::Jack, 2};
        default:
            return std::nullopt;
    }
}

std::optional<int32_t> DragonJackpotCells::SecondEntryCode(const std::vector<SlotModule::SCRIPT_DATA_ST>& entries,
                                                           int32_t cell) {
    // The second entry is index 1, so two entries are needed. The sign of the cell is tested
    // before the casts to size_t, which would turn -1 into a huge index.
    if (entries.size() < 2 || cell < 0) return std::nullopt;
    const auto& symbol = entries[1].symbol;
    if (!symbol || static_cast<size_t>(cell) >= symbol->size()) return std::nullopt;
    return (*symbol)[static_cast<size_t>(cell)];
}

int32_t DragonJackpotCells::ScatterFactor(int32_t cell, bool skip) {
    // A skip takes the longest pause, 1 s, whatever the cell. Otherwise the factor grows by 2 with
    // every three cells: cell 7 gives 6, a wait of 0.6 s. The tests run from the highest cell
    // down, so the first match is the right one.
    if (skip) return 10;
    if (cell >= 12) return 10;
    if (cell >= 9) return 8;
    if (cell >= 6) return 6;
    if (cell >= 3) return 4;
    return 2;
}
