// The records of Zovavu Vozu, the lobby's lamp-ring prize board: one cell of the prize table and one spin
// result (the record kept in the preference store until the card has shown it).
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "foundation/core/Event.h"
#include "platform/data/Record.h"

struct LittleMaryAwardData {
    std::string id;
    int32_t Index = 0;  // place in the entry answer, and the ring cell that shows it
    std::string type;   // "chip" or "freeSpin"
    std::string gameId;
    int32_t room = 0;
    double value = 0;  // chips, or the number of free spins
    bool bigWin = false;
    int32_t freeSpinValue = 0;  // the value of one free-spin award (from a spin result only)
};

struct LittleMarySpinResponse {
    std::string id;
    double chip = 0;
    std::string freeSpinGameId;
    int32_t freeSpinRoomType = 0;
    std::string freeSpinBet;
    int32_t freeSpinCount = 0;
    int32_t value = 0;

    static constexpr auto Fields() {
        using R = LittleMarySpinResponse;
        return std::tuple{platform::Field("id", &R::id),
                          platform::Field("chip", &R::chip),
                          platform::Field("freeSpinGameId", &R::freeSpinGameId),
                          platform::Field("freeSpinRoomType", &R::freeSpinRoomType),
                          platform::Field("freeSpinBet", &R::freeSpinBet),
                          platform::Field("freeSpinCount", &R::freeSpinCount),
                          platform::Field("value", &R::value)};
    }
};

class LittleMaryAwardDataEvent : public Event<LittleMaryAwardData> {};
class LittleMarySpinResponseEvent : public Event<LittleMarySpinResponse> {};
