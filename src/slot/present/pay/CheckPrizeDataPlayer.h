// CheckPrizeDataPlayer: closes the presentation of one script entry of a spin result. It books the
// entry's win into the result's total, then sends the result back to the pay-table producer (through its
// PayTableProducer event) for the next script entry, or lets the chain go on through OnResponse.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "slot/core/SlotModule_SlotsResponse.h"

class CheckPrizeDataPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    SlotModule::SlotModule_SlotsResponseEvent OnResponse;
    SlotModule::SlotModule_SlotsResponseEvent PayTableProducer;  // bound to the producer's entry

    // Checks the result of the game kind being played (main or free game); other kinds do nothing.
    void Check();
    void Check(Response response);
    // The sum of a result's pay results, checked against its CurrentScore (a mismatch is logged).
    double GetTotalPrize(const SlotModule::SlotModule_SlotsResponse& response) const;
};
