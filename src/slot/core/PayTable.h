// PayTable: the slot scene's access point to the machine's bet table: the bets of each room (bet tier),
// one per sub-bet level. The bet of a spin is SlotModule_Bets()[room].SubBet[subBetLevel].
#pragma once

#include <tuple>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/data/Record.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace SlotModule {
struct PayLine;
struct FeatureGameSceneTable;
struct FeatureGameKindIDTable;
}  // namespace SlotModule

// The bets of one room, one per sub-bet level.
struct BetArray {
    std::vector<double> SubBet;

    static constexpr auto Fields() { return std::tuple{platform::Field("SubBet", &BetArray::SubBet)}; }
};

class PayTable : public MonoSingleton<PayTable> {
  public:
    // ---- switches and events of the pay-result builder that derives it ----
    bool LinePayAndKindOfKindPay = true;  // an all-of-a-kind prize also counts the line prizes
    bool PlayLinePayResultState = true;   // ... and then the lines are not shown as lines
    SlotModule::SlotModule_SlotsResponseEvent _SlotModule_OnResponse;
    SlotModule::SlotModule_SlotsResponseEvent _SlotModule_OnPass;
    SlotModule::SlotModule_SlotsResponseEvent _SlotModule_OnWindowResult;
    StringEvent _PreloadingFeatureGame;  // the scene of a won feature game, to load ahead

    // ---- the pay data of the engine service's pay-table asset (empty without one) ----
    const std::vector<SlotModule::PayLine>& SlotModule_PayLine() const;
    const std::vector<SlotModule::FeatureGameSceneTable>& SlotModule_FeatureGameSceneTable() const;
    const std::vector<SlotModule::FeatureGameKindIDTable>& SlotModule_FeatureGameKindIDTable() const;

    const std::vector<BetArray>& SlotModule_Bets() const { return bets_; }
    void SlotModule_Bets(std::vector<BetArray> bets) { bets_ = std::move(bets); }

  private:
    std::vector<BetArray> bets_;
};
