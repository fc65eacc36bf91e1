// PayTableProducer: the pay-result builder of a slot scene, and the scene's pay table. Once the reels of
// a spin have stopped it turns the engine's prize record of the result's current script entry into the
// record's pay results: the line wins (cells reel-major, symbol numbers as ranks), the all-of-a-kind win
// and the feature results; it names the feature scene to load ahead and hands the result on.
//
//   GenerateWindowPrizes(r): r.CleanData → held prize emptied → scheme of the entry → no Score cell and
//   no feature in the entry's prize:
//   sp copied, SlotModule_OnPass | engine CheckPrize (the prize arrives in PRIZE_DATA_ST through scene
//   wiring) → SetPrizeResponse → SlotModule_OnResponse.
//
// A result without a current script entry, or whose scheme does not cover the window, has no Score cell.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "slot/core/EngineResultRecords.h"
#include "slot/core/PayTable.h"
#include "slot/core/SlotModule_SlotsResponse.h"

class PayTableProducer : public PayTable {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    // ---- the chain ----
    void GenerateWindowPrizes(Response response);
    // Produces script entry `dllIndex` and always ends with SlotModule_OnWindowResult.
    void GenerateIndexWindowPrize(int32_t dllIndex, Response response);
    void OnResponse(Response response) { _SlotModule_OnResponse.Invoke(response); }

    // ---- the mapping ----
    // The held prize record into the result's pay results.
    void SetPrizeResponse(SlotModule::SlotModule_SlotsResponse& response);
    // The current script entry's sp into the result (and the machine's attachment data of its entry).
    void SetSpResponse(SlotModule::SlotModule_SlotsResponse& response);
    // The number of distinct reels among reel-major cells.
    int32_t CheckLineCountType(const std::vector<int32_t>& positions) const;

    // ---- the held prize record ----
    const SlotModule::PRIZE_DATA_ST& PRIZE_DATA_ST() const { return _PRIZE_DATA_ST; }
    void PRIZE_DATA_ST(const SlotModule::PRIZE_DATA_ST& prize) { _PRIZE_DATA_ST = prize; }
    void CleanData() { _PRIZE_DATA_ST = {}; }

  private:
    // Steps shared by both roads: the entry's data cleared and its scheme read; true when a cell scores or
    // the entry's prize holds a feature.
    bool PrepareEntry(SlotModule::SlotModule_SlotsResponse& response);

    SlotModule::PRIZE_DATA_ST _PRIZE_DATA_ST;
};
