// The step that the server and local-engine backends share after the engine service parsed a result:
// the first entry's window as the response's ranks, the strip data on the machine's reels (one reel per
// column, or one per cell with start and stop lowered by one per row and never below 0; values absent
// read as 0; the out-of-frame reels take the same values) and the jackpot positions turned reel-major.
// Each step fails (false, error logged) when the result does not fit the machine.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "slot/core/EngineResultRecords.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolAndAttachementRank.h"
#include "slot/core/SlotsMachine.h"

// A backend's new record of a spin request: its levels and bet, IsInSloting, and the backend type.
std::shared_ptr<SlotModule::SlotModule_SlotsResponse> SlotBackendNewResponse(const SlotsRequest& request,
                                                                             BackendType type);

// The backend's arrays of the last result, one entry per window column.
struct SlotBackendStripData {
    std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>& windowRanks;
    const std::vector<int32_t>& index;
    const std::vector<int32_t>& mode;
    const std::vector<int32_t>& start;
    const std::vector<int32_t>& stop;
    const std::vector<int32_t>& range;
    std::vector<int32_t>& jackpotPos;
};

// With entries: checks that each covers the window once, then the three steps; the entries become the
// response's in every case.
bool SlotBackendCompleteResponse(SlotModule::SlotModule_SlotsResponse& response,
                                 const std::vector<SlotModule::SCRIPT_DATA_ST>& scripts, SlotBackendStripData data);
bool SlotBackendPutStrips(const SlotBackendStripData& data);
bool SlotBackendJackpotPositions(std::vector<int32_t>& jackpotPos, SlotModule::SlotModule_SlotsResponse& response);
