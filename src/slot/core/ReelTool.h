// The shared tools that move between the engine's view of a machine and the client's.
//
// DimensionalArrayTool reads JSON number lists into int arrays: the value 255 marks an empty cell and is
// dropped unless all values are asked for; nested lists keep every value. A number converts by the
// answers' checked reader (AnswerValue::Of): an integer unchanged, a fraction rounded halves to even;
// null as 0; anything outside the element type (32 bits, or 64 for money), a text, a flag or a list
// where a number belongs is an error (false, result untouched).
//
// ReelTool converts window orders and symbol numbers. The engine numbers window cells row by row,
// p = row × C + column; the client runs reel by reel, q = column × R + row (C the machine's window
// columns, R its window rows, read from the scene's SlotsMachine at each call). Symbol numbers become
// ranks through the scene's RandEngineProxy symbol-rank table. Every operation that can fail (no
// machine, a window of the wrong length, a null array) gives nullopt and writes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/data/Json.h"
#include "slot/core/EngineResultRecords.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolAndAttachementRank.h"

class DimensionalArrayTool {
  public:
    static bool DimensionalArrayData(const platform::Json& list, std::vector<int32_t>& result, bool getAllData);
    // Money amounts: the same rule in 64 bits.
    static bool DimensionalArrayData(const platform::Json& list, std::vector<int64_t>& result, bool getAllData);
    static bool DimensionalArrayData(const platform::Json& list, std::vector<std::vector<int32_t>>& result);
    static bool DimensionalArrayData(const platform::Json& list,
                                     std::vector<std::vector<std::vector<int32_t>>>& result);
    // One number by the standard conversion; nullopt for anything else or outside 32 bits.
    static std::optional<int32_t> ToInt32(const platform::Json& value);
    static std::optional<int64_t> ToInt64(const platform::Json& value);
};

class ReelTool : public platform::Component {
  public:
    // ---- window orders ----
    // a mod b for a ≥ 0 and b > 0; nothing otherwise.
    static std::optional<int32_t> Remainder(int32_t a, int32_t b);
    // The place of cell p in a window turned over: p / along + (p mod along) × across, for p ≥ 0 and
    // positive sizes (sizes of the machine's parameters, places of an answer); nothing otherwise or when
    // the place does not fit 32 bits.
    static std::optional<int32_t> Turned(int32_t p, int32_t along, int32_t across);
    // Reel-major index of row-major position p: p / C + (p mod C) × R; -1 for a negative position, an
    // empty window or an index beyond 32 bits.
    static int32_t Transportation(int32_t p);
    static int32_t Transportation(int32_t p, int32_t windowColumnCount, int32_t windowRowCount);
    // Each position turned into its reel-major index (values change, order stays).
    static std::optional<std::vector<int32_t>> Transportation(const SlotModule::SlotIntArray& positions);
    // The value at row-major index i moved to index Transportation(i) (order changes, values stay); fails
    // for an array that is not exactly C × R long.
    static std::optional<std::vector<int32_t>> TransportationVal(const SlotModule::SlotIntArray& values);
    static std::optional<std::vector<int32_t>> TransportationVal(const std::vector<int32_t>& values,
                                                                 int32_t windowColumnCount, int32_t windowRowCount);
    // Row-major position of reel-major index q: q / R + (q mod R) × C; -1 as above.
    static int32_t AntiTransportation(int32_t q);
    static int32_t AntiTransportation(int32_t q, int32_t windowColumnCount, int32_t windowRowCount);

    // ---- symbol numbers and ranks ----
    // The rank of the first table row whose key is the number in decimal; 0 when none (or no table).
    static SlotModule::SlotModule_SymbolRank TransFormToSymbolRank(int32_t number);
    static std::optional<std::vector<SlotModule::SlotModule_SymbolRank>> TransFormToSymbolRank(
        const SlotModule::SlotIntArray& numbers);
    // nullopt for a null or empty array; else the ranks with attachment 0.
    static std::optional<std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>>
    TransFormToSymbolRankAttachmentRank(const SlotModule::SlotIntArray& numbers);
    // The number of the first row of that rank; 0 when none; nullopt when that row's key is no number.
    static std::optional<int32_t> TransFormToSymbol(SlotModule::SlotModule_SymbolRank rank);
    // One reel rank per entry of `reeldata`: the first reelcount[i][0] numbers of its first mode as ranks.
    // nullopt when a count is missing, negative or longer than its strip.
    static std::optional<std::vector<SlotModule::SlotModule_ReelRank>> ConvertJsonToSymbolRank(
        const std::vector<std::vector<std::vector<int32_t>>>& reeldata,
        const std::vector<std::vector<int32_t>>& reelcount);

  private:
    static bool MachineWindow(int32_t& columns, int32_t& rows);
};
