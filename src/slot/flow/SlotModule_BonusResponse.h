// SlotModule_BonusResponse: the record of one step of a bonus game: the bet it was played with, its wins,
// and the engine's choice result (or the wheel's result) of the step.
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "foundation/core/Event.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"
#include "slot/core/BackendType.h"
#include "slot/core/EngineResultRecords.h"

namespace SlotModule {

class SlotModule_BonusResponse {
  public:
    BackendType _ResponseType = BackendType::Server;
    bool IsInFeatureGamePlayerState = false;
    int32_t BetLevel = 0;
    int32_t SubBetLevel = 0;
    double Bet = 0;
    double CurrentScore = 0;
    double TotalScore = 0;
    ChooseResult BonusChooseData;
    platform::Json WheelResultData;  // the wheel's result; null when the step was no wheel

    // Clears the two result parts.
    void CleanData() {
        BonusChooseData = {};
        WheelResultData = nullptr;
    }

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

class SlotModule_BonusResponseEvent : public Event<std::shared_ptr<SlotModule_BonusResponse>> {};

}  // namespace SlotModule
