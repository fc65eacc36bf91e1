/*
 * Turns the engine's row-by-row window data and raw symbol numbers into reel-by-reel order and
 * ranks. JSON lists go through one template shared by the 32-bit and 64-bit overloads, and the
 * nested overloads build on the flat one. Both window directions come down to Turned, whose
 * checked AnswerValue steps make an overflow end as nullopt or -1. Overloads without sizes ask the
 * scene's SlotsMachine, and symbol conversions ask the RandEngineProxy; neither answer is cached
 * here, so a result reflects the scene at the time of the call.
 */
#include "slot/core/ReelTool.h"

#include <cmath>
#include <limits>

#include "foundation/core/AnswerValue.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotsMachine.h"

namespace {
constexpr int32_t kReelToolFiller = 255;
}

// ---- DimensionalArrayTool ----

namespace {

// A number by the answers' checked reader (a fraction rounded halves to even, nothing beyond T); null as 0;
// a text, a flag or a list where a number belongs is no number.
template <class T>
std::optional<T> DimensionalArrayNumber(const platform::Json& value) {
    // Null has to be handled before the number test, which would otherwise refuse it like a text.
    if (value.is_null()) return T{0};
    if (!value.is_number()) return std::nullopt;
    return AnswerValue::Of<T>(value);
}

// Collects into a local vector and moves it into result at the end, so a bad element halfway
// leaves the caller's data as it was. Success replaces the old contents rather than appending, and
// an empty list succeeds with an empty result.
template <class T>
bool DimensionalArrayList(const platform::Json& list, std::vector<T>& result, bool getAllData) {
    if (!list.is_array()) return false;
    std::vector<T> out;
    out.reserve(list.size());
    for (const auto& element : list) {
        auto n = DimensionalArrayNumber<T>(element);
        if (!n) return false;
        // The comparison follows conversion, so a fraction that rounds to 255 is a filler too.
        // Dropping one shifts what follows: {1, 255, 2} becomes {1, 2}, and an index no longer
        // names the same cell.
        if (*n == kReelToolFiller && !getAllData) continue;
        out.push_back(*n);
    }
    result = std::move(out);
    return true;
}

}  // namespace

std::optional<int32_t> DimensionalArrayTool::ToInt32(const platform::Json& value) {
    return DimensionalArrayNumber<int32_t>(value);
}

std::optional<int64_t> DimensionalArrayTool::ToInt64(const platform::Json& value) {
    return DimensionalArrayNumber<int64_t>(value);
}

bool DimensionalArrayTool::DimensionalArrayData(const platform::Json& list, std::vector<int32_t>& result,
                                                bool getAllData) {
    return DimensionalArrayList(list, result, getAllData);
}

bool DimensionalArrayTool::DimensionalArrayData(const platform::Json& list, std::vector<int64_t>& result,
                                                bool getAllData) {
    return DimensionalArrayList(list, result, getAllData);
}

bool DimensionalArrayTool::DimensionalArrayData(const platform::Json& list, std::vector<std::vector<int32_t>>& result) {
    if (!list.is_array()) return false;
    std::vector<std::vector<int32_t>> out;
    out.reserve(list.size());
    for (const auto& inner : list) {
        std::vector<int32_t> row;
        // Passing true keeps 255 in the row, so each value stays at its own index. An empty inner
        // list is a valid empty row; an inner value that is not a list fails the whole read.
        if (!DimensionalArrayData(inner, row, true)) return false;
        out.push_back(std::move(row));
    }
    result = std::move(out);
    return true;
}

bool DimensionalArrayTool::DimensionalArrayData(const platform::Json& list,
                                                std::vector<std::vector<std::vector<int32_t>>>& result) {
    if (!list.is_array()) return false;
    std::vector<std::vector<std::vector<int32_t>>> out;
    out.reserve(list.size());
    for (const auto& inner : list) {
        std::vector<std::vector<int32_t>> rows;
        // The type of rows selects the two-level overload above, which in turn reads each row with
        // the flat one. The input must therefore be nested exactly three deep.
        if (!DimensionalArrayData(inner, rows)) return false;
        out.push_back(std::move(rows));
    }
    result = std::move(out);
    return true;
}

// ---- ReelTool: window orders ----

bool ReelTool::MachineWindow(int32_t& columns, int32_t& rows) {
    if (!SlotsMachine::IsExist()) return false;
    auto* machine = SlotsMachine::Instance();
    uint32_t c = machine->SlotModule_WindowColumnCount();
    uint32_t r = machine->SlotModule_WindowRowCount();
    // Zero sizes are refused because they later serve as divisors. The upper bound makes the
    // signed casts below lossless and keeps a window to at most 4096 × 4096 = 16,777,216 cells,
    // well within 32 bits. The outputs are written only after this check.
    if (c == 0 || r == 0 || c > 4096 || r > 4096) return false;
    columns = static_cast<int32_t>(c);
    rows = static_cast<int32_t>(r);
    return true;
}

// Computes a - (a / b) × b, passing a nullopt from one step on to the next. For 13 and 5 the
// quotient is 2, the product 10 and the remainder 3.
std::optional<int32_t> ReelTool::Remainder(int32_t a, int32_t b) {
    if (a < 0 || b <= 0) return std::nullopt;
    const std::optional<int32_t> whole = AnswerValue::Quotient(a, b);
    const std::optional<int32_t> back = whole ? AnswerValue::Product(*whole, b) : std::nullopt;
    return back ? AnswerValue::Difference(a, *back) : std::nullopt;
}

// With p = 13, along = 5 and across = 3, the remainder 3 gives the offset 9, the quotient is 2,
// and the sum is 11. Only across is checked here: Remainder refuses a negative p or a non-positive
// along, and the division by along runs only once it has succeeded.
std::optional<int32_t> ReelTool::Turned(int32_t p, int32_t along, int32_t across) {
    if (across <= 0) return std::nullopt;
    const std::optional<int32_t> line = Remainder(p, along);
    const std::optional<int32_t> offset = line ? AnswerValue::Product(*line, across) : std::nullopt;
    const std::optional<int32_t> first = offset ? AnswerValue::Quotient(p, along) : std::nullopt;
    return first ? AnswerValue::Sum(*first, *offset) : std::nullopt;
}

int32_t ReelTool::Transportation(int32_t p, int32_t windowColumnCount, int32_t windowRowCount) {
    return Turned(p, windowColumnCount, windowRowCount).value_or(-1);
}

int32_t ReelTool::Transportation(int32_t p) {
    int32_t c = 0, r = 0;
    if (!MachineWindow(c, r)) return -1;
    return Transportation(p, c, r);
}

std::optional<std::vector<int32_t>> ReelTool::Transportation(const SlotModule::SlotIntArray& positions) {
    int32_t c = 0, r = 0;
    // The window is read once, so all positions in the list are turned with the same sizes.
    if (!positions || !MachineWindow(c, r)) return std::nullopt;
    std::vector<int32_t> out;
    out.reserve(positions->size());
    for (int32_t p : *positions) {
        int32_t q = Transportation(p, c, r);
        // One position that cannot be turned rejects the whole list, so a returned list always
        // matches its input in length and order.
        if (q < 0) return std::nullopt;
        out.push_back(q);
    }
    return out;
}

std::optional<std::vector<int32_t>> ReelTool::TransportationVal(const std::vector<int32_t>& values,
                                                                int32_t windowColumnCount, int32_t windowRowCount) {
    if (windowColumnCount <= 0 || windowRowCount <= 0) return std::nullopt;
    // a list of another length (one shortened by fillers) would come out silently scrambled
    const std::optional<size_t> cells =
        AnswerValue::Product(static_cast<size_t>(windowColumnCount), static_cast<size_t>(windowRowCount));
    if (!cells || values.size() != *cells) return std::nullopt;
    std::vector<int32_t> out(values.size(), 0);
    for (size_t i = 0; i < values.size(); ++i) {
        // The index must fit int32_t before the cast below, since two valid sizes can multiply to
        // more cells than that type can count.
        if (i > static_cast<size_t>(std::numeric_limits<int32_t>::max())) return std::nullopt;
        int32_t q = Transportation(static_cast<int32_t>(i), windowColumnCount, windowRowCount);
        if (q < 0 || static_cast<size_t>(q) >= out.size()) return std::nullopt;
        // In a 5 by 3 window the value at index 5 (row 1, column 0) lands at index 1. Each index
        // has a different target, so a full pass overwrites every initial zero.
        out[static_cast<size_t>(q)] = values[i];
    }
    return out;
}

std::optional<std::vector<int32_t>> ReelTool::TransportationVal(const SlotModule::SlotIntArray& values) {
    int32_t c = 0, r = 0;
    if (!values || !MachineWindow(c, r)) return std::nullopt;
    return TransportationVal(*values, c, r);
}

// The inverse is the same turn with the sizes swapped: for q = 11 in a 5 by 3 window, 11 / 3 + (11
// mod 3) × 5 = 3 + 10 = 13, which Transportation takes back to 11.
int32_t ReelTool::AntiTransportation(int32_t q, int32_t windowColumnCount, int32_t windowRowCount) {
    return Turned(q, windowRowCount, windowColumnCount).value_or(-1);
}

int32_t ReelTool::AntiTransportation(int32_t q) {
    int32_t c = 0, r = 0;
    if (!MachineWindow(c, r)) return -1;
    return AntiTransportation(q, c, r);
}

// ---- ReelTool: symbol numbers and ranks ----

namespace {
// Returns a borrowed pointer that the engine's own member keeps alive, so use it at once and do
// not store it. It is null when there is no engine or the engine holds no table, and callers must
// test for that.
const SlotModule::SlotModule_SymbolRankParameter* ReelToolRankTable() {
    if (!RandEngineProxy::IsExist()) return nullptr;
    return RandEngineProxy::Instance()->_SymbolRankParameter.get();
}
}  // namespace

SlotModule::SlotModule_SymbolRank ReelTool::TransFormToSymbolRank(int32_t number) {
    const auto* table = ReelToolRankTable();
    return table ? table->RankOf(number) : SlotModule::SlotModule_SymbolRank{};
}

std::optional<std::vector<SlotModule::SlotModule_SymbolRank>> ReelTool::TransFormToSymbolRank(
    const SlotModule::SlotIntArray& numbers) {
    if (!numbers) return std::nullopt;
    std::vector<SlotModule::SlotModule_SymbolRank> out;
    out.reserve(numbers->size());
    // Unknown numbers become the default rank instead of being skipped, so ranks line up with the
    // input. An empty array gives an empty list here, while the attachment variant below gives
    // nullopt.
    for (int32_t n : *numbers) out.push_back(TransFormToSymbolRank(n));
    return out;
}

std::optional<std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>>
ReelTool::TransFormToSymbolRankAttachmentRank(const SlotModule::SlotIntArray& numbers) {
    // This must come before any use of numbers, which is dereferenced freely afterwards.
    if (SlotModule::ArrayTool::IsNullOrEmpty(numbers ? &*numbers : nullptr)) return std::nullopt;
    std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> out;
    out.reserve(numbers->size());
    for (int32_t n : *numbers) out.push_back({TransFormToSymbolRank(n), SlotModule::SlotModule_SymbolRank{}});
    return out;
}

std::optional<int32_t> ReelTool::TransFormToSymbol(SlotModule::SlotModule_SymbolRank rank) {
    const auto* table = ReelToolRankTable();
    // A missing table gives 0, the same answer as a rank without a row; nullopt comes only from
    // the table itself.
    return table ? table->NumberOf(rank) : std::optional<int32_t>(0);
}

std::optional<std::vector<SlotModule::SlotModule_ReelRank>> ReelTool::ConvertJsonToSymbolRank(
    const std::vector<std::vector<std::vector<int32_t>>>& reeldata,
    const std::vector<std::vector<int32_t>>& reelcount) {
    std::vector<SlotModule::SlotModule_ReelRank> out;
    out.reserve(reeldata.size());
    for (size_t i = 0; i < reeldata.size(); ++i) {
        // Counts are matched to reels by index, and each [0] below relies on these checks. Surplus
        // entries in reelcount are ignored.
        if (i >= reelcount.size() || reelcount[i].empty() || reeldata[i].empty()) return std::nullopt;
        int32_t count = reelcount[i][0];
        const auto& strip = reeldata[i][0];
        // The sign is tested first because a negative count cast to size_t would turn into a huge
        // value. A count of 0 passes and yields a reel without symbols.
        if (count < 0 || static_cast<size_t>(count) > strip.size()) return std::nullopt;
        SlotModule::SlotModule_ReelRank reel;
        for (int32_t k = 0; k < count; ++k) {
            reel.SymbolAndAttachementRanks.push_back(
                {TransFormToSymbolRank(strip[static_cast<size_t>(k)]), SlotModule::SlotModule_SymbolRank{}});
        }
        out.push_back(std::move(reel));
    }
    return out;
}
