// The board event's records: the board state as the info and action answers send it, the template table
// of the board's bundle, and the answer of one move. A reward dictionary is a JSON object (null for
// none); a reward record is CollectRewardData. Event points, gold and diamonds are doubles.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/data/Json.h"
#include "social/rewards/CollectRewardData.h"

// ---- enumerations (a grid type in answers is the lower-case member name) ----
enum class MonopolyMapType : int32_t { house = 0, reward = 1, exit = 2, none = 3, landmark = 4, card = 5, tunnel = 6 };
enum class MonopolySmallRewardType : int32_t { ePoint = 0, gold = 1, diamond = 2, propId = 3 };
enum class MonopolyBigRewardType : int32_t { notAll = 0, all = 1 };

const char* MonopolyMapTypeName(MonopolyMapType type);
const char* MonopolySmallRewardTypeName(MonopolySmallRewardType type);
const char* MonopolyBigRewardTypeName(MonopolyBigRewardType type);

// ---- the board state ----
struct MonopolyPlayNeedInfoData {
    int32_t start = 0;
    int32_t end = -1;  // -1: no upper bound
    int32_t need = 0;
};

struct MonopolyPlayNeedInfo {
    int32_t playCount = 0;
    std::vector<MonopolyPlayNeedInfoData> datas;
};

struct MonopolyTunnelTaskData {
    int32_t status = 0;
    int32_t value = 0;      // progress
    int32_t threshold = 0;  // target
    std::string content;
    CollectRewardDataRef reward = std::make_shared<CollectRewardData>();
    CollectRewardDataRef tokenReward = std::make_shared<CollectRewardData>();
    platform::Json paytoshowReward = platform::Json::object();
};
using MonopolyTunnelTaskDataRef = std::shared_ptr<MonopolyTunnelTaskData>;

struct MonopolyMap {
    int32_t index = 0;      // position in the zone's grid list
    int32_t zoneIndex = 0;  // the zone's position in the zone list
    std::string type;
    int32_t level = 0;
    platform::Json rewardValue;            // reward grids; null for none
    int32_t houseValue = 0;                // house grids
    MonopolyTunnelTaskDataRef tunnelTask;  // tunnel grids; null for none
};

struct MonopolySmallRewardList {
    int32_t no = 0;
    int32_t level = 0;
    platform::Json reward;
};

struct MonopolyBigRewardList {
    int32_t no = 0;
    int32_t level = 0;
    int32_t wheel = 0;
    int32_t premiumDays = -1;
    bool rewardFlag = false;
};

struct MonopolyUpgradeList {
    int32_t level = 0;
    platform::Json value;  // the price: "gold", "diamond" or "ticket", "ePoint"
};

struct MonopolyZoneInfo {
    int32_t level = 0;
    std::vector<MonopolySmallRewardList> smallRewardList;
    std::vector<MonopolyBigRewardList> bigRewardList;
    std::vector<MonopolyUpgradeList> upgradeList;
};

struct MonopolyZoneReward {
    int32_t level = 0;
    std::string title;
    platform::Json reward;
    int32_t backgroundType = 0;
    int32_t landmarkType = 0;
};

struct MonopolyLandmarkUpgrade {
    int32_t level = 0;
    std::string content;
};

struct MonopolyZone {
    std::vector<MonopolyMap> maps;
    MonopolyZoneInfo zoneInfo;
    std::vector<MonopolyZoneReward> zoneRewards;
    std::string landmarkDetail;
    std::vector<MonopolyLandmarkUpgrade> landmarkUpgrades;
};

struct MonopolyInfo {
    std::string bundle;
    int32_t remaining = 0;
    double ePoint = 0;
    bool playStatus = false;
    int32_t playNeed = 0;
    std::optional<MonopolyPlayNeedInfo> playNeedInfo;
    int32_t nowZone = 0;
    int32_t nowGrid = 0;
    std::vector<MonopolyZone> zones;
    std::string action;  // "exit": the player has to choose an exit
    std::vector<int32_t> exitList;
};

// ---- the template table of the board's bundle ----
struct MonopolyMapItemData {
    MonopolyMapType MapType = MonopolyMapType::none;
    std::string PrefabName;
};
struct MonopolySmallRewardData {
    MonopolySmallRewardType RewardType = MonopolySmallRewardType::gold;
    std::string PrefabName;
};
struct MonopolyBigRewardData {
    MonopolyBigRewardType RewardType = MonopolyBigRewardType::notAll;
    std::string PrefabName;
};
struct MonopolyZoneInfoData {
    int32_t zoneIndex = 0;
    std::vector<MonopolyMapItemData> _MonopolyMapItemDatas;
    std::vector<MonopolySmallRewardData> _MonopolySmallRewardDatas;
    std::vector<MonopolyBigRewardData> _MonopolyBigRewardDatas;
};

class MonopolyMapParameter {
  public:
    std::vector<MonopolyZoneInfoData> _MonopolyZoneInfoDatas;
    const std::vector<MonopolyZoneInfoData>& MonopolyZoneInfoDatas() const { return _MonopolyZoneInfoDatas; }

    // The asset's JSON form: {"_MonopolyZoneInfoDatas": [{"zoneIndex", "_MonopolyMapItemDatas": [{"MapType":
    // "house", "PrefabName"}], "_MonopolySmallRewardDatas": [{"RewardType", ...}], "_MonopolyBigRewardDatas"}]};
    // a type is its member name or number. Rows of the wrong shape are skipped.
    static MonopolyMapParameter FromJson(const platform::Json& json);

    // The first zone row with that index; null for none.
    const MonopolyZoneInfoData* GetMonopolyZoneInfoData(int32_t zoneIndex) const;
    // "" when there is no row.
    std::string GetMapItemPrefabNameByType(int32_t zoneIndex, const std::string& type) const;
    std::string GetMapItemPrefabName(int32_t zoneIndex, MonopolyMapType type) const;
    std::string GetSmallRewardPrefabNameByType(int32_t zoneIndex, const std::string& type) const;
    std::string GetSmallRewardPrefabName(int32_t zoneIndex, MonopolySmallRewardType type) const;
    std::string GetBigRewardPrefabNameByType(int32_t zoneIndex, const std::string& type) const;
    std::string GetBigRewardPrefabName(int32_t zoneIndex, MonopolyBigRewardType type) const;
};

// ---- the answer of one move ----
// The balances a turn's answer sent; none for one it left out (or sent as no number), which keeps the
// balance held.
struct MonopolyPlayerInfo {
    std::optional<double> gold;
    std::optional<double> diamond;  // carried as a double: diamonds may pass 2^24
    std::optional<double> ePoint;
    std::optional<double> gem;
    bool isPremium = false;
    int64_t premiumEx = 0;  // the premium expiry as sent (64-bit time stamp)
};

struct MonopolySmallReward {
    int32_t gridIndex = 0;
    int32_t no = 0;
};

struct MonopolyBigInfo {
    int32_t no = 0;
    std::vector<MonopolySmallReward> smallRewards;
};

struct MonopolyCardItemData {
    bool draw = false;
    CollectRewardDataRef reward = std::make_shared<CollectRewardData>();
    platform::Json paytoshowReward = platform::Json::object();
};
using MonopolyCardItemDataRef = std::shared_ptr<MonopolyCardItemData>;

struct MonopolyCardRewardData {
    int32_t level = 0;
    int32_t threshold = 0;  // cards the player may turn
    int32_t nowZone = 0;
    std::vector<MonopolyCardItemDataRef> monopolyCardItemDatas;
};
using MonopolyCardRewardDataRef = std::shared_ptr<MonopolyCardRewardData>;

struct MonopolyReward {
    std::string gridType;
    int32_t smallNo = -1;
    MonopolyBigInfo bigInfo;
    MonopolyCardRewardDataRef cardReward = std::make_shared<MonopolyCardRewardData>();
    MonopolyTunnelTaskDataRef tunnelReward = std::make_shared<MonopolyTunnelTaskData>();
};

struct MonopolyHouseUpgrade {
    int32_t zone = 0;
    int32_t grid = 0;
    int32_t level = 0;
};

struct MonopolyActionInfo {
    std::optional<MonopolyPlayerInfo> playerInfo;
    int32_t point = 0;  // grids to walk
    std::optional<MonopolyReward> reward;
    std::optional<MonopolyHouseUpgrade> houseUpgrade;
    int32_t oldZone = -1;
    int32_t oldGrid = -1;
};

// ---- typed events ----
class MonopolyMapEvent : public Event<MonopolyMap> {};
class MonopolySmallRewardListEvent : public Event<std::vector<MonopolySmallRewardList>> {};
class MonopolyTunnelTaskDataEvent : public Event<MonopolyTunnelTaskDataRef> {};
class MonopolyTunnelTaskSituationEvent : public Event<int32_t> {};
class MonopolyCardRewardDataEvent : public Event<MonopolyCardRewardDataRef> {};
class MonopolyCardItemDataEvent : public Event<MonopolyCardItemDataRef> {};
