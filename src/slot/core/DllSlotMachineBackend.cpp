/*
 * Runs a spin as one synchronous call: the old result is wiped, the engine is asked, its events
 * refill the arrays through the setters wired in WireDllBackendToEngine, and the strip helpers
 * turn those arrays into the response. The arrays are the only channel from engine to backend, so
 * an engine that was never wired looks the same as one that gave no result.
 */
#include "slot/core/DllSlotMachineBackend.h"

#include "foundation/core/Debug.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReelTool.h"

void DllSlotMachineBackend::Request(const SlotsRequest& request, ResponseHandler onResponse) {
    // Has to come before the engine call: an empty _ReelIndex is how the code below tells that no
    // result arrived, and leftovers would play the last spin again.
    ClearSimpleData();
    auto response = SlotBackendNewResponse(request, BackendType::Dll);
    CallDll(request.Bet);
    if (!_ReelIndex.empty()) {
        if (!SlotBackendCompleteResponse(*response, _SCRIPT_DATA_ST, StripData())) {
            // a result that does not fit the machine is no result: the spin shows nothing won
            Debug::LogError("DllSlotMachineBackend: the engine's result does not fit the machine");
            response->SCRIPT_DATA_ST.clear();
            response->JackpotPos.clear();
            ClearSimpleData();
        }
    }
    // Also reached without an engine or a result; the caller then gets a response without strip
    // data.
    if (onResponse) onResponse(response);
}

void DllSlotMachineBackend::CallDll(double bet) {
    if (!RandEngineProxy::IsExist()) {
        Debug::LogError("DllSlotMachineBackend: no engine service in the scene");
        return;
    }
    RandEngineProxy* engine = RandEngineProxy::Instance();
#ifdef GLIX_TESTER_TOOLS
    if (OpenTestMode) {
        // Switching off here still leaves this spin in the test branch; the next one asks for a
        // random result.
        if (_ResetTestMode) OpenTestMode = false;
        if (!_InputData.empty()) engine->CheckResult(_InputData);
    } else {
        engine->GetResult(bet);
    }
#else
    engine->GetResult(bet);
#endif
    // Only the first entry supplies the window ranks; if its symbols do not convert,
    // GetDllWindowRank stays as it was.
    if (!_SCRIPT_DATA_ST.empty()) {
        if (auto ranks = ReelTool::TransFormToSymbolRankAttachmentRank(_SCRIPT_DATA_ST.front().symbol))
            GetDllWindowRank = std::move(*ranks);
    }
}

void DllSlotMachineBackend::ClearSimpleData() {
    GetDllWindowRank.clear();
    _ReelIndex.clear();
    _ReelStartPos.clear();
    _ReelStopPos.clear();
    _ReelMaxRange.clear();
    _OnJackpotPos.clear();
    _SCRIPT_DATA_ST.clear();
}

bool DllSlotMachineBackend::GenerateWindowSymbolRanksFromReelRanks() {
    return SlotBackendPutStrips(StripData());
}

bool DllSlotMachineBackend::GenerateJackpotSymbolRanksFromReelRanks(SlotModule::SlotModule_SlotsResponse& response) {
    return SlotBackendJackpotPositions(_OnJackpotPos, response);
}

SlotBackendStripData DllSlotMachineBackend::StripData() {
    // Filled by position, and all but the first are int32_t vectors, so two swapped members would
    // compile unnoticed.
    return {GetDllWindowRank, _ReelIndex, _ReelMode, _ReelStartPos, _ReelStopPos, _ReelMaxRange, _OnJackpotPos};
}

void WireDllBackendToEngine(RandEngineProxy& engine, DllSlotMachineBackend& backend) {
    using B = DllSlotMachineBackend;
    // Getter and setter share a name, so the cast is needed to pick the overload that takes the
    // vector.
    engine._OnReelIndex.AddPersistentListener(&backend, static_cast<void (B::*)(std::vector<int32_t>)>(&B::ReelIndex));
    engine._OnReelMode.AddPersistentListener(&backend, static_cast<void (B::*)(std::vector<int32_t>)>(&B::ReelMode));
    engine._OnReelStartPos.AddPersistentListener(&backend,
                                                 static_cast<void (B::*)(std::vector<int32_t>)>(&B::ReelStartPos));
    engine._OnReelStopPos.AddPersistentListener(&backend,
                                                static_cast<void (B::*)(std::vector<int32_t>)>(&B::ReelStopPos));
    engine._OnReelMaxRange.AddPersistentListener(&backend,
                                                 static_cast<void (B::*)(std::vector<int32_t>)>(&B::ReelMaxRange));
    engine._OnJackpotPos.AddPersistentListener(&backend,
                                               static_cast<void (B::*)(std::vector<int32_t>)>(&B::OnJackpotPos));
    engine._OnScriptDataSt.AddPersistentListener(
        &backend, static_cast<void (B::*)(std::vector<SlotModule::SCRIPT_DATA_ST>)>(&B::SCRIPT_DATA_ST));
}
