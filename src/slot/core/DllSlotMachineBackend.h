// DllSlotMachineBackend: the spin source of machines whose results come from the local slot engine (the
// engine service's library, RandEngineProxy). A spin asks the engine for a result of the current game
// kind at the bet, whose parse fills this backend's arrays through the engine's reel events, puts the
// strip positions on the reels as the server backend does, and answers the machine before Request
// returns. No busy state: every request ends inside the call.
//
// Tester builds have a test mode: the next spins feed the tester's input (InputData) through the
// engine's result check instead of asking for a random result; with _ResetTestMode for one spin only.
//
//   WireDllBackendToEngine(*engine, *backend);   // the engine's reel events → this backend's fields
#pragma once

#include <cstdint>
#include <vector>

#include "platform/data/Json.h"
#include "slot/core/EngineResultRecords.h"
#include "slot/core/SlotBackendStrips.h"
#include "slot/core/SlotsMachine.h"

class RandEngineProxy;

class DllSlotMachineBackend : public SlotModule_SlotMachineBackend {
  public:
    // ---- scene data and state ----
    bool _ResetTestMode = false;  // test mode switches itself off after one spin
    bool OpenTestMode = false;    // the next spins use the tester's input
    std::vector<SlotModule::SlotModule_SymbolAndAttachementRank> GetDllWindowRank;
    std::vector<int32_t> _ReelIndex, _ReelMode, _ReelStartPos, _ReelStopPos, _ReelMaxRange;  // one per column
    std::vector<int32_t> _OnJackpotPos;
    std::vector<SlotModule::SCRIPT_DATA_ST> _SCRIPT_DATA_ST;
    platform::Json _InputData = platform::Json::object();  // the tester's input for test mode

    // ---- accessors (the engine's events are wired to the setters) ----
    const std::vector<int32_t>& ReelIndex() const { return _ReelIndex; }
    void ReelIndex(std::vector<int32_t> v) { _ReelIndex = std::move(v); }
    const std::vector<int32_t>& ReelMode() const { return _ReelMode; }
    void ReelMode(std::vector<int32_t> v) { _ReelMode = std::move(v); }
    const std::vector<int32_t>& ReelStartPos() const { return _ReelStartPos; }
    void ReelStartPos(std::vector<int32_t> v) { _ReelStartPos = std::move(v); }
    const std::vector<int32_t>& ReelStopPos() const { return _ReelStopPos; }
    void ReelStopPos(std::vector<int32_t> v) { _ReelStopPos = std::move(v); }
    const std::vector<int32_t>& ReelMaxRange() const { return _ReelMaxRange; }
    void ReelMaxRange(std::vector<int32_t> v) { _ReelMaxRange = std::move(v); }
    const std::vector<int32_t>& OnJackpotPos() const { return _OnJackpotPos; }
    void OnJackpotPos(std::vector<int32_t> v) { _OnJackpotPos = std::move(v); }
    const std::vector<SlotModule::SCRIPT_DATA_ST>& SCRIPT_DATA_ST() const { return _SCRIPT_DATA_ST; }
    void SCRIPT_DATA_ST(std::vector<SlotModule::SCRIPT_DATA_ST> v) { _SCRIPT_DATA_ST = std::move(v); }
    const platform::Json& InputData() const { return _InputData; }
    void InputData(platform::Json v) { _InputData = v.is_object() ? std::move(v) : platform::Json::object(); }

    // ---- spins ----
    BackendType Type() const override { return BackendType::Dll; }
    // The response (levels and bet of the request, IsInSloting, ResponseType Dll) completed from the
    // engine's result and handed to `onResponse` at once. A result that does not fit the machine leaves
    // the response without strip data or entries, as no result does.
    void Request(const SlotsRequest& request, ResponseHandler onResponse) override;
    void CallDll(double bet);
    // Forgets the last result (the mode array stays).
    void ClearSimpleData();
    bool GenerateWindowSymbolRanksFromReelRanks();
    bool GenerateJackpotSymbolRanksFromReelRanks(SlotModule::SlotModule_SlotsResponse& response);

  private:
    SlotBackendStripData StripData();
};

// The scene data's wiring of the engine's reel and entry events to the backend's fields.
void WireDllBackendToEngine(RandEngineProxy& engine, DllSlotMachineBackend& backend);
