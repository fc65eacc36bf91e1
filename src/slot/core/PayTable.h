// PayTable: the slot scene's access point to the machine's bet table and pay data: the bets of each room
// (bet tier), one per sub-bet level, the pay lines, the feature-game scene table and the feature-game
// kind table. It holds none of them itself: it reads and writes the pay-table asset that the scene's
// engine service carries. Without an engine service (or one without a pay-table asset) the bets live in
// a table of its own, so that scenes of the older layer and tests still have a bet table.
//
// The bet of a spin is SlotModule_Bets()[room].SubBet[subBetLevel]. The pay-result builder derives it
// and raises its events.
#pragma once

#include <memory>
#include <vector>

#include "classic_slot/SlotsResponse.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/data/Json.h"
#include "slot/core/BetArray.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

class PayTable : public MonoSingleton<PayTable> {
  public:
    PayTable();

    // ---- scene data ----
    std::shared_ptr<const PayTableParameter> _Parameter;  // the older layer's pay-table asset
    SlotsResponseEvent _OnResponse;
    SlotsResponseEvent _OnPass;
    std::vector<ChildBets> convertMemo;  // the older layer's bets when it has no asset; built once
    SlotModule::SlotModule_SymbolRank _AttachBonusGameRank = SlotModule::SlotModule_SymbolRank::WildAll;
    StringEvent _PreloadingAttachFeatureGame;
    bool LinePayAndKindOfKindPay = true;  // N-of-a-kind prizes also count line prizes
    bool PlayLinePayResultState = true;   // line pay results are shown
    SlotModule::SlotModule_SlotsResponseEvent _SlotModule_OnResponse;
    SlotModule::SlotModule_SlotsResponseEvent _SlotModule_OnPass;
    SlotModule::SlotModule_SlotsResponseEvent _SlotModule_OnWindowResult;
    StringEvent _PreloadingFeatureGame;

    // ---- bets ----
    const std::vector<BetArray>& SlotModule_Bets() const;
    void SlotModule_Bets(std::vector<BetArray> bets);
    // Replaces the bet table from the game entry's "betList": one list of numbers per room. A list that
    // is not a list of lists of numbers leaves the table as it was; false then.
    bool SetData(const platform::Json& betList);
    // The older layer's bets: its asset's, else one empty table kept for every call.
    const std::vector<ChildBets>& Bets();

    // ---- pay data of the engine service's asset (empty without one) ----
    const std::vector<SlotModule::PayLine>& SlotModule_PayLine() const;
    const std::vector<SlotModule::FeatureGameSceneTable>& SlotModule_FeatureGameSceneTable() const;
    const std::vector<SlotModule::FeatureGameKindIDTable>& SlotModule_FeatureGameKindIDTable() const;

    // ---- events and switches ----
    SlotModule::SlotModule_SlotsResponseEvent& SlotModuleOnResponse() { return _SlotModule_OnResponse; }
    StringEvent& PreloadingFeatureGame() { return _PreloadingFeatureGame; }
    SlotModule::SlotModule_SymbolRank AttachBonusGameRank() const { return _AttachBonusGameRank; }

  private:
    // The engine service's pay-table asset; null without one.
    const SlotModule::SlotModule_PayTableParameter* EngineAsset() const;
    std::vector<BetArray> ownBets_;
};
