// The RuZiz window as the machine's parameters give it: its columns and rows, and whether the machine has
// one reel per window cell (more than one row, and as many reels as cells) or one reel per column. The
// counts come from the machine's stored parameters, so every number taken from them is computed checked.
#pragma once

#include <cstdint>
#include <optional>

class SlotsMachine;

// The quotient and remainder of a cell number by a count of the window (its columns or rows); nothing
// when the count is not positive or they do not fit.
struct RuZizSplit {
    int32_t quotient = 0;
    int32_t remainder = 0;
};
std::optional<RuZizSplit> RuZizDivide(int32_t order, int32_t count);

struct RuZizWindow {
    int32_t columns = 0;
    int32_t rows = 0;
    bool cellReels = false;

    // The column and row of the cell reel numbered `order` row by row; nothing on a machine of column
    // reels, or when the numbers do not fit.
    struct Cell {
        int32_t column = 0;
        int32_t row = 0;
    };
    std::optional<Cell> CellOf(int32_t order) const;
};

// The machine's window. A column or row count beyond an int32_t counts as none, and a window whose cells
// do not fit, or that the reels do not match, as one reel per column.
RuZizWindow RuZizWindowOf(const SlotsMachine& machine);
