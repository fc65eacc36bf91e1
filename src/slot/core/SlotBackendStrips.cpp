/*
 * Moves a parsed engine result onto the machine's reels and into the response.
 * SlotBackendCompleteResponse leads: it checks the entries' sizes, replaces the window ranks,
 * calls SlotBackendPutStrips, then SlotBackendJackpotPositions, and stores the entries last. The
 * first step that fails ends the chain, and what earlier steps wrote stays in place.
 * SlotBackendStripData holds references, so the new ranks and jackpot positions land in the
 * backend's own arrays.
 */
#include "slot/core/SlotBackendStrips.h"

#include <algorithm>
#include <optional>

#include "foundation/core/Debug.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"

namespace {

// The value of an int array at i; nullopt past its end.
std::optional<int32_t> SlotBackendAt(const std::vector<int32_t>& values, size_t i) {
    if (i >= values.size()) return std::nullopt;
    return values[i];
}

}  // namespace

std::shared_ptr<SlotModule::SlotModule_SlotsResponse> SlotBackendNewResponse(const SlotsRequest& request,
                                                                             BackendType type) {
    auto response = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    response->BetLevel = request.BetLevel;
    response->SubBetLevel = request.ChildBetLevel;
    response->IsInSloting = true;
    response->_ResponseType = type;
    response->Bet = request.Bet;
    return response;
}

bool SlotBackendCompleteResponse(SlotModule::SlotModule_SlotsResponse& response,
                                 const std::vector<SlotModule::SCRIPT_DATA_ST>& scripts, SlotBackendStripData data) {
    if (!scripts.empty()) {
        // Without a machine the count is 0, which no entry with cells can match. On a 5 × 3 window
        // each entry needs 15 symbols and 15 flags.
        const std::optional<size_t> window =
            SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_WindowCellCount() : size_t{0};
        auto ranks = ReelTool::TransFormToSymbolRankAttachmentRank(scripts.front().symbol);
        // every entry shows one whole window: its symbols and its flags cover each cell once
        for (const auto& entry : scripts) {
            if (!window || !entry.symbol || entry.symbol->size() != *window || !entry.scheme ||
                entry.scheme->size() != *window) {
                Debug::LogError("slot backend: an entry's window does not fit the machine");
                return false;
            }
        }
        if (!ranks) return false;
        // windowRanks is a reference, so this replaces the backend's array although data itself
        // was passed by value.
        data.windowRanks = std::move(*ranks);
        if (!SlotBackendPutStrips(data)) return false;
        if (!SlotBackendJackpotPositions(data.jackpotPos, response)) return false;
    }
    // Also reached without entries: the response then gets an empty list, and reels and jackpot
    // positions stay as they are.
    response.SCRIPT_DATA_ST = scripts;
    return true;
}

bool SlotBackendPutStrips(const SlotBackendStripData& data) {
    if (!SlotsMachine::IsExist()) return false;
    SlotsMachine* machine = SlotsMachine::Instance();
    const auto& reels = machine->SlotModule_Reels;
    const size_t rows = machine->SlotModule_WindowRowCount();
    const size_t cols = machine->SlotModule_WindowColumnCount();
    // 5 reels with 5 entries, or 15 cell reels with 15 entries, pair up one to one; 15 cell reels
    // with 5 entries need the spread by column below.
    const bool reelPerColumn = reels.size() == data.index.size();
    // The reels of one index: the machine's and those of every out-of-frame set.
    auto setReel = [&](size_t at, int32_t index, int32_t mode, int32_t start, int32_t stop, int32_t range) {
        if (at >= reels.size() || !reels[at] || !reels[at]->SetStripValues(index, mode, start, stop, range))
            return false;
        for (const auto& frame : machine->ThisGameOutFrames()) {
            // An out-of-frame set may lack this reel and is then skipped, but a reel that is there
            // and refuses the values fails the whole call.
            if (!frame || at >= frame->Reels.size() || !frame->Reels[at]) continue;
            if (!frame->Reels[at]->SetStripValues(index, mode, start, stop, range)) return false;
        }
        return true;
    };
    // a reel per strip entry (one per column, or one per cell as on a window of cell reels) takes its
    // own entry; otherwise a column's entry is spread over the cell reels of that column
    const size_t entries = reelPerColumn ? std::max(cols, reels.size()) : cols;
    for (size_t i = 0; i < entries; ++i) {
        auto index = SlotBackendAt(data.index, i);
        auto mode = SlotBackendAt(data.mode, i);
        auto start = SlotBackendAt(data.start, i);
        if (!index || !mode || !start) {
            Debug::LogError("slot backend: the strip data has fewer columns than the window");
            return false;
        }
        // An empty array reads as 0 for each column, while an array that is merely too short
        // yields -1 and is refused just below.
        int32_t stop = data.stop.empty() ? 0 : SlotBackendAt(data.stop, i).value_or(-1);
        int32_t range = data.range.empty() ? 0 : SlotBackendAt(data.range, i).value_or(-1);
        if (stop < 0 || range < 0) {
            Debug::LogError("slot backend: the stop positions or strip lengths do not cover the window");
            return false;
        }
        if (reelPerColumn) {
            if (!setReel(i, *index, *mode, *start, stop, range)) {
                Debug::LogError("slot backend: strip values outside the machine's strips");
                return false;
            }
            continue;
        }
        // With 3 rows, column 1 covers reels 3, 4 and 5; start 5 and stop 1 give them starts 5, 4,
        // 3 and stops 1, 0, 0, with the same range.
        int32_t s = *start;
        for (size_t j = 0; j < rows; ++j) {
            if (!setReel(rows * i + j, *index, *mode, s, stop, range)) {
                Debug::LogError("slot backend: strip values outside the machine's strips");
                return false;
            }
            s = std::max(0, s - 1);
            stop = std::max(0, stop - 1);
        }
    }
    return true;
}

bool SlotBackendJackpotPositions(std::vector<int32_t>& jackpotPos, SlotModule::SlotModule_SlotsResponse& response) {
    if (!jackpotPos.empty()) {
        auto reelMajor = ReelTool::TransportationVal(SlotModule::SlotIntArray(jackpotPos));
        if (!reelMajor) {
            Debug::LogError("slot backend: the jackpot positions do not fit the window");
            return false;
        }
        // The backend's array is itself turned, so a second call on the same array would turn it
        // again.
        jackpotPos = std::move(*reelMajor);
    }
    response.JackpotPos = jackpotPos;
    return true;
}
