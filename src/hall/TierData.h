// The records of the tier activity: the machine's tier state ("/api/slotMac/tierInfo"), the main panel's
// data ("/api/tier/info" with its bonus thresholds, the player's rank and the continuation), the rank rows,
// the collect result and the activity part of each spin. Money and scores are 64-bit or doubles.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "hall/SimpleChatPlayerStatus.h"
#include "social/rewards/CollectRewardData.h"

struct TierData {
    bool Status = false;  // the activity runs
    bool Finish = false;
    std::string Id;    // sent as "tierId"
    std::string Type;  // the bundle type
    double Score = 0;
    int32_t Multi = 0;
    double Remaining = 0;  // seconds left
    int32_t TierCount = 0;
};

struct SlotMacTierInfo {
    std::string TopicId;
    TierData tierData;
    int64_t OpenBet = 0;  // 0: none
    std::vector<SimpleChatMachineData> PlayerLists;
};

struct BonusList {
    int32_t Tier = 0;   // the threshold's object count
    int32_t State = 0;  // 0 reached, 1 the next threshold, 2 a later one
    CollectRewardDataRef Reward;
};

class BonusListEvent : public Event<BonusList> {};
using TierBonusListEvent = BonusListEvent;

struct TierContinue {
    bool Status = false;
    int32_t Limit = 0;  // continuations allowed
    int32_t Use = 0;    // continuations used
    std::string Type;   // "diamond" or "gold": the currency of the price
    int64_t Value = 0;  // the price
};

struct TierInfo {
    int32_t ObjCount = 0;
    double Score = 0;
    int32_t Multi = 0;
    int32_t NextTier = 0;
    CollectRewardDataRef NextBonus;
    std::vector<BonusList> BonusLists;
    int32_t Rank = 0;
    TierContinue Continue;
    bool Finish = false;
};

struct TierRank {
    int32_t Rank = 0;
    std::string Uid;
    std::string NickName;
    int32_t Tier = 0;
    std::string Time;
    std::string Avatar;
};

struct TierCollect {
    double PlayerGold = 0;
    double PlayerTicket = 0;
    int32_t CollectionNumber = 0;
    double Score = 0;
    int32_t Multi = 0;
    double TotalScore = 0;
};

struct MechScore {
    double ObjScore = 0;  // the score of one collected object
    double Score = 0;
    double TotalScore = 0;
};

struct TierGameMechInfo {
    std::string Type;
    MechScore mechScore;
    bool MechShow = false;  // the spin reached a reward
    std::string ShowType;
    CollectRewardDataRef Reward;
    int32_t RewardTierCount = 0;
    bool IsPremium = false;
    int64_t PremiumEx = 0;
    int32_t Multi = 0;
    int32_t TierCount = 0;
    bool MechGetObj = false;
};

// The bonus states of thresholds walked in order: reached (0) up to the count, the first above it 1, the
// later ones above it 2.
void AssignBonusStates(std::vector<BonusList>& bonuses, int32_t objCount);
