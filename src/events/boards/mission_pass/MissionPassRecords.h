// The mission pass's model as the server sends it: the season with its levels, today's daily tasks and
// the player's progress. Experience, thresholds and progress are 64-bit: a season's totals may pass 32
// bits. A missing number reads as -1, a missing text as "".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/data/Json.h"

struct MissionPassRewardListStruct {
    int32_t level = 0;  // position in the season's list
    int64_t threshold = 0;
    platform::Json freeReward;     // null when none
    int32_t freeRewardStatus = 0;  // 1: ready to collect
    platform::Json paidReward;
    int32_t paidRewardStatus = 0;
    platform::Json payForExp;  // the price of the level's missing experience
};

struct MissionPassConfigStruct {
    std::string passId;
    std::string title;
    int32_t endTime = -1;  // seconds left; -1: no end
    std::string bundle;
    std::string description;
    std::string productId;
    int32_t refreshTime = 0;
    std::string banner;
    std::string bannerDetail;
    std::vector<MissionPassRewardListStruct> rewardList;
};

struct MissionPassDailyConfigStruct {
    int32_t priority = 0;
    std::string title;
    int64_t threshold = 0;
    int64_t standard = 0;
    platform::Json condition;
    std::string redirect;
    std::vector<int32_t> rooms;
    platform::Json gameId;
    int64_t passExp = 0;
};

struct MissionPassRushTaskListStruct {
    int64_t threshold = 0;
    int64_t standard = 0;
    platform::Json condition;
    std::string redirect;
    std::vector<int32_t> rooms;
    platform::Json gameId;
    int64_t passExp = 0;
    int64_t value = 0;
    std::string title;
};

struct MissionPassPlayerMissionPassStruct {
    int32_t currentDay = 0;
    int32_t currentSort = 0;
    int64_t currentValue = 0;
    bool isPaid = false;
    int64_t passExp = 0;
    std::vector<MissionPassRushTaskListStruct> rushTaskList;
};

struct MissionPassInfoStruct {
    MissionPassConfigStruct config;
    std::vector<MissionPassDailyConfigStruct> dailyConfig;
    MissionPassPlayerMissionPassStruct playerMissionPass;
};

class MissionPassInfoStructEvent : public Event<MissionPassInfoStruct> {};
class MissionPassConfigStructEvent : public Event<MissionPassConfigStruct> {};
class MissionPassRewardListStructEvent : public Event<MissionPassRewardListStruct> {};
class MissionPassDailyConfigStructEvent : public Event<MissionPassDailyConfigStruct> {};
class MissionPassPlayerMissionPassStructEvent : public Event<MissionPassPlayerMissionPassStruct> {};
class MissionPassRushTaskListStructEvent : public Event<MissionPassRushTaskListStruct> {};
