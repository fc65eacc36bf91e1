// The records of the older slot layer that the slot module's state and pay table hold for it: the spin
// result with its presentation flags, the wheel and lucky-time results, and the pay-table asset with its
// bets. The slot module keeps them and hands them back; it does not read them.
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/data/Record.h"

// The kinds of presentation step of a spin, one bit each. A result's flags are non-zero while steps of
// its spin are still to be presented.
enum class SlotsResponseState : int32_t {
    Spin = 1,
    PayTable = 2,
    LinePayResults = 4,
    ScatterPayResults = 8,
    AllOfAKindResult = 16,
    Win = 32,
    LineFeatureGameResults = 64,
    ScatterFeatureGameResults = 128,
    Score = 256,
    JackpotPayResult = 512,
    MixedKindResult = 1024,
};

// SlotsResponse: the spin result of the older slot layer. Its process flags hold one bit per kind of
// presentation step still to run; both are 0 once the spin has been presented.
class SlotsResponse {
  public:
    int32_t _State = 0;        // steps of the first pass still to run
    int32_t _SecondState = 0;  // steps of the second pass still to run

    int32_t State() const { return _State; }
    void State(int32_t value) { _State = value; }
    int32_t SecondState() const { return _SecondState; }
    void SecondState(int32_t value) { _SecondState = value; }

    static constexpr auto Fields() {
        return std::tuple{platform::Field("_State", &SlotsResponse::_State),
                          platform::Field("_SecondState", &SlotsResponse::_SecondState)};
    }
};

// The result of one turn of the older layer's wheel.
class WheelResponse {
  public:
    int32_t Index = 0;  // the wheel cell it stopped on
    double Score = 0;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("Index", &WheelResponse::Index),
                          platform::Field("Score", &WheelResponse::Score)};
    }
};

// The result of the older layer's lucky time.
class LuckyTimeResponse {
  public:
    double Score = 0;

    static constexpr auto Fields() { return std::tuple{platform::Field("Score", &LuckyTimeResponse::Score)}; }
};

// The bets of one room of the older layer's pay table, one per sub-bet level.
struct ChildBets {
    std::vector<double> Bets;

    static constexpr auto Fields() { return std::tuple{platform::Field("Bets", &ChildBets::Bets)}; }
};

// The older layer's pay-table asset: its bets per room.
class PayTableParameter {
  public:
    std::vector<ChildBets> _Bets;

    const std::vector<ChildBets>& Bets() const { return _Bets; }

    static constexpr auto Fields() { return std::tuple{platform::Field("_Bets", &PayTableParameter::_Bets)}; }
};

class SlotsResponseEvent : public Event<std::shared_ptr<SlotsResponse>> {};
