// The entered slot machine and its diamond jackpot: plain records kept by SlotMachineProxy, written by
// machine entry and machine change, stored as JSON of their fields.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "foundation/core/Event.h"
#include "platform/data/Record.h"

class SlotMachineData {
  public:
    int32_t room = 0;  // room (bet tier)
    std::string gameId;
    int32_t slotMacNumber = 0;  // machine number
    std::string slotMacGroup;   // machine group id; its third "_"-separated part is the group number

    static constexpr auto Fields() {
        using D = SlotMachineData;
        return std::tuple{platform::Field("room", &D::room), platform::Field("gameId", &D::gameId),
                          platform::Field("slotMacNumber", &D::slotMacNumber),
                          platform::Field("slotMacGroup", &D::slotMacGroup)};
    }
};

// Jackpot values are held in 64 bits, whatever width the answers use.
class DiamondJackpotData {
  public:
    int64_t jpDiamondsBase = 0;
    int64_t jpDiamonds = 0;

    static constexpr auto Fields() {
        using D = DiamondJackpotData;
        return std::tuple{platform::Field("jpDiamondsBase", &D::jpDiamondsBase),
                          platform::Field("jpDiamonds", &D::jpDiamonds)};
    }
};

class DiamondJackpotDataEvent : public Event<DiamondJackpotData> {};
