// SlotModule_BonusResponse: the record of one step of a bonus game: the bet it was played with, its wins,
// and the engine's choice result (or the wheel's result) of the step.
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"
#include "slot/core/BackendType.h"
#include "slot/core/EngineResultRecords.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace SlotModule {

// The result of one lamp-ring or wheel step, read from its "bg_script" keys (see WheelPayTableProducer).
// Objects are symbol ranks; 255 in InnerPos means no entry. Wins are money and kept in 64 bits.
struct WheelResult {
    std::vector<SlotModule_SymbolRank> InnerObj;
    std::vector<int32_t> InnerResults, InnerObjType, InnerPos;
    int64_t InnerWin = 0;
    std::vector<int32_t> OuterInnerSamePos;
    std::vector<std::vector<int32_t>> OuterWildInnerSamePos;
    std::vector<SlotModule_SymbolRank> OuterWildObj;
    std::vector<int64_t> OuterWildWin;
    // The braces set the rank to zero; without them a new record would hold an undefined value.
    SlotModule_SymbolRank OuterObj{};
    int32_t OuterResult = 0;
    int32_t PrizeType = 0;
    int64_t OuterWin = 0;
    int32_t Times = 0;
    int64_t Win = 0;
    SlotSpDictionary sp;

    // Pairs each text key with the member it fills. The key is a separate string, so renaming a
    // member leaves the data format alone, while changing the string alters it. A new member has
    // to be added here too, or code that goes by this list will not see it.
    static constexpr auto Fields() {
        using R = WheelResult;
        return std::tuple{platform::Field("InnerObj", &R::InnerObj),
                          platform::Field("InnerResults", &R::InnerResults),
                          platform::Field("InnerObjType", &R::InnerObjType),
                          platform::Field("InnerPos", &R::InnerPos),
                          platform::Field("InnerWin", &R::InnerWin),
                          platform::Field("OuterInnerSamePos", &R::OuterInnerSamePos),
                          platform::Field("OuterWildInnerSamePos", &R::OuterWildInnerSamePos),
                          platform::Field("OuterWildObj", &R::OuterWildObj),
                          platform::Field("OuterWildWin", &R::OuterWildWin),
                          platform::Field("OuterObj", &R::OuterObj),
                          platform::Field("OuterResult", &R::OuterResult),
                          platform::Field("PrizeType", &R::PrizeType),
                          platform::Field("OuterWin", &R::OuterWin),
                          platform::Field("Times", &R::Times),
                          platform::Field("Win", &R::Win),
                          platform::MapField("sp", &R::sp)};
    }
};

// Holds both result parts by value, so neither can be null: a step that used only one of them
// leaves the other at its defaults.
class SlotModule_BonusResponse {
  public:
    // A record whose source is never set counts as one from the server.
    BackendType _ResponseType = BackendType::Server;
    bool IsInFeatureGamePlayerState = false;
    int32_t BetLevel = 0;
    int32_t SubBetLevel = 0;
    // Money is a double here but a 64-bit integer in WheelResult. Whole amounts stay exact up to
    // 2^53, so larger wheel wins would lose their last units when carried over.
    double Bet = 0;
    double CurrentScore = 0;
    double TotalScore = 0;
    ChooseResult BonusChooseData;
    WheelResult WheelResultData;

    // Clears the two result parts.
    void CleanData() {
        // Assigning a fresh value empties the lists and returns the numbers to their defaults. The
        // bet, the levels and both scores stay, so whoever uses the record for another step must
        // set those separately.
        BonusChooseData = {};
        WheelResultData = {};
    }

    // The two result parts are listed as fields of their own, which nests their keys under
    // "BonusChooseData" and "WheelResultData" instead of mixing them with the bet and the scores.
    static constexpr auto Fields() {
        using R = SlotModule_BonusResponse;
        return std::tuple{platform::Field("_ResponseType", &R::_ResponseType),
                          platform::Field("IsInFeatureGamePlayerState", &R::IsInFeatureGamePlayerState),
                          platform::Field("BetLevel", &R::BetLevel),
                          platform::Field("SubBetLevel", &R::SubBetLevel),
                          platform::Field("Bet", &R::Bet),
                          platform::Field("CurrentScore", &R::CurrentScore),
                          platform::Field("TotalScore", &R::TotalScore),
                          platform::Field("BonusChooseData", &R::BonusChooseData),
                          platform::Field("WheelResultData", &R::WheelResultData)};
    }
};

// Listeners share one record through the pointer, so a listener that calls CleanData clears the
// results for the others as well.
class SlotModule_BonusResponseEvent : public Event<std::shared_ptr<SlotModule_BonusResponse>> {};

}  // namespace SlotModule
