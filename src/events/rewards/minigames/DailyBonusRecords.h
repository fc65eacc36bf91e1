// The records of the daily bonus mini-slot: the entry answer's summary, one row of its prize table, and
// one spin result (the record kept in the preference store until the scene has shown it).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/data/Record.h"

struct DailyBonusData {
    int32_t miniGameAdCd = 0;  // the advertisement continuation's cool-down as the server sends it
    int32_t miniGameCd = 0;    // the daily bonus's cool-down as the server sends it
    std::string jp;            // jackpot text shown on the machine
    int32_t vip = 0;
    int32_t _vipBonus = 0;  // VIP bonus multiplier (1: none)
    bool isPremium = false;
};

struct DailyBonusAwardData {
    int32_t Index = 0;  // the row's place in the entry answer
    int32_t winId = 0;
    std::string goldType;  // the prize as a number in text, or "JACKPOT"
    int32_t winType = 0;
    std::vector<std::string> rollList;  // the reel symbols of the award's line
    int32_t listenType = 0;
    std::string rewardType;
};

// Amounts are 64-bit: the jackpot and the wins can pass 32 bits.
struct DailyBonusSpinResponse {
    int32_t winId = 0;
    double winPrize = 0;
    int32_t premium = 0;  // the premium multiplier ("vipBonus")
    double vipBonusExtraRate = 0;
    double vipBonusExtraWin = 0;
    int64_t jp = 0;
    std::string jpType;
    double totalWin = 0;
    std::array<std::string, 3> roll;  // the symbol each reel stops on, reel 0 first
    std::string winType;              // a decimal number in text: drives the win animation
    std::string listenType;           // "0": no suspense on the last reel

    static constexpr auto Fields() {
        using R = DailyBonusSpinResponse;
        return std::tuple{platform::Field("winId", &R::winId),
                          platform::Field("winPrize", &R::winPrize),
                          platform::Field("premium", &R::premium),
                          platform::Field("vipBonusExtraRate", &R::vipBonusExtraRate),
                          platform::Field("vipBonusExtraWin", &R::vipBonusExtraWin),
                          platform::Field("jp", &R::jp),
                          platform::Field("jpType", &R::jpType),
                          platform::Field("totalWin", &R::totalWin),
                          platform::Field("roll", &R::roll),
                          platform::Field("winType", &R::winType),
                          platform::Field("listenType", &R::listenType)};
    }
};

class DailyBonusAwardEvent : public Event<DailyBonusData, std::vector<DailyBonusAwardData>> {};
class DailyBonusAwardDataEvent : public Event<DailyBonusAwardData> {};
class DailyBonusSpinResponseEvent : public Event<DailyBonusSpinResponse> {};
