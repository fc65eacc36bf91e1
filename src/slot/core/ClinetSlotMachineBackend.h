// ClinetSlotMachineBackend: the spin source that makes a result on the client: the window template's
// blank cells (rank Zero) get symbols of the machine's identity table drawn at random (a jackpot drawn
// shows the King), every other cell keeps its rank. The response carries one reel record per reel with
// the scene's strip type and index, and is handed to the machine before Request returns.
//
// Bad scene data (_Types or _Indices shorter than the reels, an empty identity table) answers nothing,
// with an error logged: the machine is not answered, so nothing is debited.
#pragma once

#include <cstdint>
#include <vector>

#include "slot/core/SlotsMachine.h"

class ClinetSlotMachineBackend : public SlotModule_SlotMachineBackend {
  public:
    // ---- scene data ----
    std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> GetClinetWindowRank;  // the template, reel-major
    std::vector<int32_t> _Types;    // per reel, the strip type of its reel record
    std::vector<int32_t> _Indices;  // per reel, the strip index

    // ---- spins ----
    BackendType Type() const override { return BackendType::Clinet; }
    void Request(const SlotsRequest& request, ResponseHandler onResponse) override;
    // The template's ranks with each Zero cell drawn; nullopt when the machine has no identities.
    std::optional<std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>> RamdomWindowSymbolRank(
        const std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>& windowRanks) const;
    // The reel records of the response; false (error logged) when _Types or _Indices are too short.
    bool GenerateWindowSymbolRanksFromReelRanks(SlotModule::SlotModule_SlotsResponse& response) const;
    void ClearSimpleData() {}
};
