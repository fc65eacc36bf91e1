// The records of a machine group's dart board: the board, its cells, the group's players, another player's
// poke from the realtime topic and a finish settlement, with their event types. Gold and scores that the
// server counts are 64-bit.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Event.h"

struct DartBoardItemData {
    double score = 0;
    std::string localNum;  // the cell's index in the list, as decimal text
    std::string uid;       // the owner; empty: no owner
};

struct DartBoardMainData {
    int64_t islandScore = 0;  // the group's pot
    std::string sessionId;
    std::vector<DartBoardItemData> _itemDataList;
    int64_t minBetLimit = -1;  // the opening bet; -1 until the server gives one
};

struct DartBoardPlayerData {
    std::string slotMacId;
    std::string uid;  // empty: a free seat
    std::string avatar;
    std::string nickName;
    double totalScore = 0;
    double score = 0;
    int64_t gold = 0;
    int32_t index = 0;  // the poked cell
};

struct DartBoardPlayerRealTimeData {
    std::string status;  // "win" for a hit
    DartBoardPlayerData dartBoardPlayerData;
    double myScore = 0;
    double myGold = 0;
};

struct DartBoardFinishShowData {
    bool isSpinFinish = false;  // the own spin finished the board
    int64_t FinishScore = 0;    // the own gold to settle
};

class DartBoardItemListDataEvent : public Event<std::vector<DartBoardItemData>> {};
class DartBoardPlayerDataEvent : public Event<std::vector<DartBoardPlayerData>> {};
class DartBoardRealTimeDataEvent : public Event<DartBoardPlayerRealTimeData> {};
