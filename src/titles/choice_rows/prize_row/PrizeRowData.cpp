/*
 * Looks up bets, reads the prize row and scatter wins from a result, and decides whether a step
 * takes that result. A failed lookup or an unreadable row gives nullopt, so that callers can tell
 * it from index 0 or an empty row.
 */
#include "titles/choice_rows/prize_row/PrizeRowData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/core/AnswerValue.h"
#include "platform/text/Numbers.h"
#include "slot/core/ReelTool.h"

namespace prize_row {

namespace {
constexpr int64_t kPrizeRowScoreFiller = 255;  // the engine's filler of a reel without a win
}

std::string ZazIvurezWildKind(int32_t code) {
    switch (code) {
        case 3:
            return kScatterWild;
        case 2:
            return kExpandWild;
        case 1:
            return kFixedWild;
        default:
            return {};
    }
}

std::optional<int32_t> ExactBetIndex(const std::vector<double>& allBets, double bet) {
    // Compares without tolerance: a bet computed as 0.1 + 0.2 does not match a listed 0.3.
    for (size_t i = 0; i < allBets.size(); ++i)
        if (allBets[i] == bet) return static_cast<int32_t>(i);
    return std::nullopt;
}

std::optional<int32_t> RoundedBetIndex(const std::vector<RIraVedaz_BetIndexData>& table, double bet) {
    if (!std::isfinite(bet)) return std::nullopt;
    // A bet of 2.5 looks for 2 and one of 3.5 for 4.
    const double rounded = platform::RoundHalfEven(bet);
    for (const RIraVedaz_BetIndexData& entry : table)
        if (entry.bet == rounded) return entry.index;
    return std::nullopt;
}

std::optional<std::vector<std::vector<std::vector<int32_t>>>> ReadSpecialRow(const platform::Json& list) {
    if (!list.is_array()) return std::nullopt;
    std::vector<std::vector<std::vector<int32_t>>> out;
    // On failure `out` may be partly filled, so it is not handed on.
    if (!DimensionalArrayTool::DimensionalArrayData(list, out)) return std::nullopt;
    return out;
}

std::vector<int64_t> ReadScatterScore(const platform::Json* list) {
    std::vector<int64_t> out;
    if (!list || !list->is_array()) return out;
    out.reserve(list->size());
    for (const platform::Json& v : *list) {
        // a whole number of 64 bits (the reader rounds a fraction); anything else scores 0
        int64_t win = AnswerValue::Of<int64_t>(v).value_or(0);
        // An unusable entry becomes 0 and is not dropped, which keeps index and reel together:
        // [255, 40, -1] gives 0, 40, 0.
        if (win == kPrizeRowScoreFiller || win < 0) win = 0;
        out.push_back(win);
    }
    return out;
}

bool TakesResult(const SlotModule::SlotModule_SlotsResponse& response, SlotModule::SlotModule_SymbolRank rank,
                 bool& running) {
    if (response.DllIndex == 0) running = false;
    bool shows = false;
    if (!response.SCRIPT_DATA_ST.empty()) {
        // A symbol text that cannot be converted counts as not showing the rank.
        if (auto ranks = ReelTool::TransFormToSymbolRank(response.SCRIPT_DATA_ST[0].symbol))
            shows = std::find(ranks->begin(), ranks->end(), rank) != ranks->end();
    }
    // If entries 0 and 1 both show the rank, entry 0 is taken and entry 1 is refused, because
    // `running` is still set.
    if (!shows || running) {
        running = false;
        return false;
    }
    running = true;
    return true;
}

}  // namespace prize_row
