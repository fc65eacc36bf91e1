/*
 * Reads the machine's window counts with checked arithmetic and turns the number of a cell reel
 * into its column and row.
 */
#include "titles/choice_rows/ruziz/RuZizWindow.h"

#include "foundation/core/AnswerValue.h"
#include "slot/core/SlotsMachine.h"

// The remainder is the order less quotient times count, and a step that does not fit ends in
// nothing. With 5 columns, order 7 gives quotient 1 and remainder 2, which CellOf returns as
// column 2, row 1.
std::optional<RuZizSplit> RuZizDivide(int32_t order, int32_t count) {
    if (count <= 0) return std::nullopt;
    const std::optional<int32_t> quotient = AnswerValue::Quotient(order, count);
    const std::optional<int32_t> whole = quotient ? AnswerValue::Product(*quotient, count) : std::nullopt;
    const std::optional<int32_t> remainder = whole ? AnswerValue::Difference(order, *whole) : std::nullopt;
    if (!remainder) return std::nullopt;
    return RuZizSplit{*quotient, *remainder};
}

std::optional<RuZizWindow::Cell> RuZizWindow::CellOf(int32_t order) const {
    if (!cellReels) return std::nullopt;
    const std::optional<RuZizSplit> split = RuZizDivide(order, columns);
    if (!split) return std::nullopt;
    return Cell{split->remainder, split->quotient};
}

RuZizWindow RuZizWindowOf(const SlotsMachine& machine) {
    RuZizWindow window;
    window.columns = AnswerValue::Fit<int32_t>(machine.SlotModule_WindowColumnCount()).value_or(0);
    window.rows = AnswerValue::Fit<int32_t>(machine.SlotModule_WindowRowCount()).value_or(0);
    const std::optional<int32_t> cells = AnswerValue::Product(window.rows, window.columns);
    // A window of 3 rows and 5 columns needs exactly 15 reels to count as cell reels. A single row
    // is excluded because its cell count equals its column count.
    window.cellReels = window.rows > 1 && window.columns > 0 && cells &&
                       machine.SlotModule_Reels.size() == static_cast<size_t>(*cells);
    return window;
}
