// WagerManager: the lucky wheel's tier buttons. The chosen tier is kept device-wide ("DiamondLevel");
// the rise and drop buttons step through the tier table, wrapping at its ends; a roll goes ahead only
// when the player's diamonds (rounded half to even) reach the chosen tier's bet. An empty tier table
// leaves the rise and drop buttons without effect.
#pragma once

#include <cstdint>
#include <vector>

#include "events/rewards/minigames/LuckyWheelRecords.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class WagerManager : public platform::Component {
  public:
    static constexpr const char* kDiamondLevelKey = "DiamondLevel";

    std::vector<LuckyWheelSlotData> _diamondData;  // one per tier
    int32_t _buttonNumber = 0;
    int32_t _diamondValue = 0;  // diamonds taken from the shown balance on a roll
    IntEvent _setTicketLevel, _setDiamondCount, _setPrizeIndex, _OnInitialzePrizeIndex;
    Event<> _OnRoll, _notEnoughTicket;

    int32_t ButtonNumber() const { return _buttonNumber; }

    void Initialze();
    void RollButtonClick();
    // The player's diamonds, rounded half to even, reach the chosen wheel tier's bet.
    bool CheckTicket() const;
    static bool CheckTicket(double diamonds, int64_t bet);
    void WagerButtonRiseRate();
    void WagerButtonDropRate();
    void WagerButtonClick(int32_t btnNum);
    void SetDiamondCountByLevel(int32_t level);
    void SetButtonImage(int32_t) {}
};
