// The records of the lucky wheel: one cell of a ring, one tier's three rings, the tier buttons' diamond
// table and one row of the rank board of big prizes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct LuckyWheelPrizeData {
    int32_t index = 0;  // the cell's position on its ring
    std::string title;  // an amount text, or the sprite key of a real-world prize
    bool onBoard = false;
    bool isSN = false;
    bool isLucky = false;  // outer ring only: the cell leads to the inner ring
    std::string id;
    int32_t level = 0;
};

struct LuckyWheelPrizeDataList {
    bool isSN = false;
    int32_t bet = 0;                                  // the tier's cost in diamonds and its key in the tables
    std::vector<LuckyWheelPrizeData> _dataList;       // outer ring
    std::vector<LuckyWheelPrizeData> _innerDataList;  // inner ring
    std::vector<LuckyWheelPrizeData> _coreDataList;   // core wheel
};

struct LuckyWheelSlotData {
    int32_t DiamondLevelIndex = 0;
    int32_t DiamondCount = 0;
};

struct RandPlayerData {
    std::string name;
    std::string avatar;  // picture id or address
    std::string award;
    int64_t time = 0;  // Unix seconds
};
