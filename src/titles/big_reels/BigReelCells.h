// The cell number of a big-reel machine's window by its reel and row, reel by reel (reel × rows + row),
// where the rows are the machine's own count, and back: nothing when a number does not come out (a cell
// number past 32 bits, a machine without rows), so the caller shows nothing on that cell.
//
//   if (const std::optional<int32_t> cell = big_reels::BigReelCell(reel, rows, row)) Play(window, *cell);
#pragma once

#include <cstdint>
#include <optional>

#include "foundation/core/AnswerValue.h"

namespace big_reels {

inline std::optional<int32_t> BigReelCell(int32_t reel, int32_t rows, int32_t row) {
    const std::optional<int32_t> first = AnswerValue::Product(reel, rows);
    return first ? AnswerValue::Sum(*first, row) : std::nullopt;
}

struct BigReelPlace {
    int32_t reel = 0;
    int32_t row = 0;
};

inline std::optional<BigReelPlace> BigReelPlaceOf(int32_t cell, int32_t rows) {
    const std::optional<int32_t> reel = rows > 0 ? AnswerValue::Quotient(cell, rows) : std::nullopt;
    const std::optional<int32_t> first = reel ? AnswerValue::Product(*reel, rows) : std::nullopt;
    const std::optional<int32_t> row = first ? AnswerValue::Difference(cell, *first) : std::nullopt;
    if (!row) return std::nullopt;
    return BigReelPlace{*reel, *row};
}

}  // namespace big_reels
