// The present box's records: the presents the player holds, as the profile lists them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PresentBoxElementData {
    std::string presentId;
    double commonGold = 0;
    double premiumGold = 0;
    int64_t canHoldAmount = 0;  // counts are held in 64 bits, as the servers send them
    int64_t amount = 0;
    std::string type;
    std::string title;
    int32_t isPremium = 0;
    int32_t isLimit = 0;
};

struct PresentBoxMainData {
    std::vector<PresentBoxElementData> PresentBoxElementDataList;
};
