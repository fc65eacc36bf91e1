/*
 * Makes up a spin's response on the client: the window's symbols are drawn at random and the reel
 * ranks are copied from _Types and _Indices. Both parts must succeed before the handler is called,
 * which happens within Request itself; otherwise an error is logged and the handler is not called.
 */
#include "slot/core/ClinetSlotMachineBackend.h"

#include "foundation/core/Debug.h"
#include "platform/core/Random.h"
#include "slot/core/SlotBackendStrips.h"

void ClinetSlotMachineBackend::Request(const SlotsRequest& request, ResponseHandler onResponse) {
    // the same type as the local-engine backend's: the steps after the spin treat both alike
    auto response = SlotBackendNewResponse(request, BackendType::Dll);
    auto ranks = RamdomWindowSymbolRank(GetClinetWindowRank);
    if (!ranks || !GenerateWindowSymbolRanksFromReelRanks(*response)) return;
    response->WindowSymbolAndAttachementRanks = std::move(*ranks);
    if (onResponse) onResponse(response);
}

std::optional<std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>>
ClinetSlotMachineBackend::RamdomWindowSymbolRank(
    const std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>& windowRanks) const {
    using SlotModule::SlotModule_SymbolRank;
    const auto* machine = SlotsMachine::IsExist() ? SlotsMachine::Instance() : nullptr;
    const auto* identities = machine ? &machine->SlotModule_SymbolIdentities() : nullptr;
    if (!identities || identities->empty()) {
        Debug::LogError("ClinetSlotMachineBackend: the machine has no symbols to draw from");
        return std::nullopt;
    }
    std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> out(windowRanks.size());
    for (size_t i = 0; i < windowRanks.size(); ++i) {
        SlotModule_SymbolRank rank = windowRanks[i].Rank;
        // Zero marks a cell to be drawn; any other rank is fixed beforehand and passes through
        // unchanged, Jackpot included.
        if (rank == SlotModule_SymbolRank::Zero) {
            const auto& drawn = (*identities)[static_cast<size_t>(
                platform::Random::Range(0, static_cast<int32_t>(identities->size())))];
            // A drawn Jackpot becomes King, so chance alone never puts a jackpot symbol in the
            // window.
            rank = drawn.Rank() == SlotModule_SymbolRank::Jackpot ? SlotModule_SymbolRank::King : drawn.Rank();
        }
        out[i].Rank = rank;
        out[i].AttachementRank = SlotModule_SymbolRank{};
    }
    return out;
}

bool ClinetSlotMachineBackend::GenerateWindowSymbolRanksFromReelRanks(
    SlotModule::SlotModule_SlotsResponse& response) const {
    // Without a machine the count is 0 and the reel list would simply be empty, but Request has
    // already stopped at the symbol draw by then.
    const uint32_t reels = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_ReelCount() : 0;
    // With five reels both lists need at least five entries; extra ones are ignored. Checking
    // first keeps the response's reel ranks untouched on failure.
    if (_Types.size() < reels || _Indices.size() < reels) {
        Debug::LogError("ClinetSlotMachineBackend: _Types or _Indices is shorter than the reels");
        return false;
    }
    response.ReelRanks.clear();
    for (uint32_t i = 0; i < reels; ++i) {
        SlotModule::SlotModule_ReelRank reel;
        reel.Type = _Types[i];
        reel.Index = _Indices[i];
        response.ReelRanks.push_back(std::move(reel));
    }
    return true;
}
