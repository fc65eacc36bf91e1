// The plain records that the fish table's components hand each other: the fish and path directors on
// the table, the results of shots, activity drops and competition rewards, the weapon icons, the table
// information, the seat log-in record and the developer tool settings. Seat indexes are client indexes
// (from 0). Amounts of fish coins are doubles: the server sends 64-bit values.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"

class FishControl;
class DirectorControl;
namespace platform {
class Transform;
}

// One fish on the table.
class FishData {
  public:
    std::string directorId;    // the path director that carries it
    std::string groupId;       // the key of its director in the director registry
    int32_t orderInGroup = 0;  // its actor slot in the director
    std::string id;            // the key of the fish registry
    std::string status;
    std::string type;  // the fish type name
    std::string subType;
    std::string name;
    std::string size;
    int32_t growthMulti = 0;
    int32_t fishStage = 0;
    std::string display;
    int64_t ExitTs = 0;  // when it leaves the table
    float exitSec = 0;
    int64_t hitTs = 0;
    double fishJp = 0;
    int32_t crackStage = 0;
    int32_t frontTypes = 0;
    platform::Ref<FishControl> _fishControl;  // absent until the fish is placed
};

// One path director.
class DirectorInfo {
  public:
    std::string id;
    std::string ScriptIndex;
    int32_t StartSec = 0;
    int32_t EndSec = 0;
    double CurrentSec = 0;
    std::string type;
    std::string name;
    double StartTS = 0;  // Unix seconds of the server clock
    double EndTS = 0;
    platform::Ref<DirectorControl> _directorControl;
};

// One result of a shot, a feature or a weapon.
class ShotResultResponse {
  public:
    int32_t clientSeatNumber = 0;
    std::string featureName;
    std::string bulletId;
    std::string spinId;
    std::string uk;
    std::string SpecType;  // "0" normal, "1" and "2" special weapons
    std::string SpecIndex;
    // Fish coins are 64-bit integers, as the server counts them.
    int64_t totalWinFishCoins = 0;
    int64_t remainFishCoins = 0;
    int64_t weaponTotalWinFishCoins = 0;
    int64_t weaponDefaultWinFishCoins = 0;
    int32_t weaponAmount = 0;
    int32_t weaponAmountShotting = 0;
    int32_t weaponFireRemainingAmount = 0;
    int32_t weaponCatchRemainingAmount = 0;
    bool isSpWeaponFinal = false;
    std::string scriptId;
    std::string fishId;
    std::string fishStatus;
    std::string fishSize;
    std::string fishType;
    std::string checkRewardType = "0";
    std::string checkRewardId = "0";
    std::string checkUk;
    std::string marqueeKey;
    std::string bigWinMarquee;
    std::string actType = "0";
    std::string actSpecId = "0";
    int64_t fishCoins = 0;
    int32_t winBet = 0;
    int64_t betFishCoins = 0;
    int64_t defaultShowFishCoins = 0;
    int32_t getWPAmount = 0;
    int32_t getWPAmountShotting = 0;
    std::string getWPBulletId;
    std::string getWPuk;
    int32_t growthMulti = 0;
    int32_t fishStage = 0;
    bool isSpecialWeaponReady = false;
    int32_t hitScoreCount = 0;
    int32_t hitTotalCount = 0;
    int32_t frontTypes = 0;
    int32_t crackStage = 0;
    double fishJp = 0;
    platform::Vector3 _targetPosition{};
    std::vector<ShotResultResponse> _featureResponseList;
    platform::Json extra;  // null when none

    bool IsNormalWeapon() const { return SpecType == "0"; }
    // A weapon's shots and catches of an answer ("amount", "amtOfShooting", "amtOfFired",
    // "amtOfCatched"): the totals and what is left of each.
    void ReadWeaponAmounts(const platform::Json& dic);
    // What is left of a weapon's `totalKey` after its `usedKey`: 0 when either is missing or not a count,
    // when the difference does not fit, or when more is used than there was.
    static int32_t Remaining(const platform::Json& dic, const char* totalKey, const char* usedKey);
    // The action type as a number; -1 when `actType` is not a decimal number.
    int32_t ActionType() const { return DecimalOf(actType); }
    // A decimal text of up to nine digits as a number; -1 for any other text.
    static int32_t DecimalOf(const std::string& text) {
        if (text.empty() || text.size() > 9) return -1;
        int32_t v = 0;
        for (char c : text) {
            if (c < '0' || c > '9') return -1;
            v = v * 10 + (c - '0');
        }
        return v;
    }
};

// The result for one fish hit by a shot.
class MainShotResultResponse {
  public:
    int32_t clientSeatNumber = 0;
    std::string fishId;
    std::string fishSize;
    std::string fishType;
    std::string fishStatus;
    int32_t growthMulti = 0;
    int32_t fishStage = 0;
    bool isShake = false;
    std::vector<ShotResultResponse> _featureResponseList;
};

// An activity item dropped by a fish.
class ActivityResponse {
  public:
    int32_t clientSeatNumber = 0;
    std::string fishId;
    std::string index;
    std::string detail;
    int32_t count = 0;
    platform::Ref<platform::Transform> _trans;  // where the drop starts
};

class FishMachineCompetitionReward {
  public:
    std::string eventId;
    std::string type;
    std::string playerId;
    int32_t seatNumber = 0;
    int64_t fishCoins = 0;
};

// A special-weapon icon of a seat.
class WeaponIconData {
  public:
    int32_t playerIndex = 0;
    std::string id;
    int32_t actType = 0;
    std::string specId;
    int32_t remainCount = 0;
    double baseScore = 0;
};

class FishMachineInfoDetail {
  public:
    int32_t StartSec = 0;
    int32_t EndSec = 0;
    int32_t CurrentSec = 0;
    std::string CurrentState = "UNINIT";  // the current path scenario
};

// The table information.
class FishMachineInfo {
  public:
    std::string FishRoomId;  // the table id
    FishMachineInfoDetail Detail;
    std::string State = "none";
    bool isGoldLimitedRoom = false;  // the table takes only gold
};

// The seat log-in record: the table, room and nickname of the player's machine record and profile.
class FishMachinePlayerData {
  public:
    std::string TableID() const;
    int32_t Room() const;
    std::string NickName() const;
    static constexpr const char* DeviceId = "30413624";
    // Forgets the machine record's table, room and the profile nickname (room -1).
    void Reset();
};

// The settings of the developer tools panel.
class FishMachineToolSetting {
  public:
    bool isMustDead = false;
    bool showFishUsing = false;
    bool featureUsing = false;
    std::string featureFeatureSelectString;
    std::string featureFishTypeSelectString;
    int32_t featureFeatureSelect = 0;
    int32_t featureFishTypeSelect = 0;
    int32_t tmpFeatureFeatureSelect = 0;
    int32_t tmpFeatureFishTypeSelect = 0;
    bool isRandEvent = false;
    int32_t isLimit = 0;

    void Init() {
        tmpFeatureFeatureSelect = featureFeatureSelect;
        tmpFeatureFishTypeSelect = featureFishTypeSelect;
    }
    void Confirm() {
        featureFeatureSelect = tmpFeatureFeatureSelect;
        featureFishTypeSelect = tmpFeatureFishTypeSelect;
    }
};
