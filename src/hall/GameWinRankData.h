// The weekly win rank of a game: the key of a request (a game and a room), one ranked player, and one
// answer with this week's and last week's rows; each with its typed event.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Event.h"

struct GameWinRankData {
    int32_t room = 0;  // the bet tier
    std::string gameId;
};

struct GameWinRankPlayerData {
    std::string uid;
    std::string nickname;
    std::string locate;  // country code
    std::string avatar;
    int32_t rank = 0;
    std::string gameId;
    int32_t room = 0;
    double score = 0;  // the winnings
    int32_t lv = 0;    // level
};

struct GameWinRankMainData {
    double top1Bonus = 0;
    int32_t timeSec = 0;  // seconds left in this week
    int32_t room = 0;
    std::string gameId;
    std::vector<GameWinRankPlayerData> thisWeekData;
    std::vector<GameWinRankPlayerData> lastWeekData;
};

class GameWinRankDataEvent : public Event<GameWinRankData> {};
class GameWinRankMainDataEvent : public Event<GameWinRankMainData> {};
class GameWinRankPlayerDataEvent : public Event<GameWinRankPlayerData> {};
