// LittleMaryAwardtParameter: the award plates of the lobby wheel, each a VIP name, a plate index and its
// awards. Lookups take the first plate with the asked index (a later plate with the same index is never
// used) and in it the first award that matches.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/data/Record.h"

struct Award {
    std::string id;
    int32_t index = 0;
    bool isBig = false;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("id", &Award::id), platform::Field("index", &Award::index),
                          platform::Field("isBig", &Award::isBig)};
    }
};

struct AwardPlateData {
    std::string VipName;
    int32_t plateIndex = 0;
    std::vector<Award> award;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("VipName", &AwardPlateData::VipName),
                          platform::Field("plateIndex", &AwardPlateData::plateIndex),
                          platform::Field("award", &AwardPlateData::award)};
    }
};

class LittleMaryAwardtParameter {
  public:
    enum class AwardType : int32_t { eChip = 0, eFreeSpin = 1 };

    // ---- editor data ----
    std::vector<AwardPlateData> _AwardPlateData;

    // ---- lookups (null when nothing matches, also when no plate has the index) ----
    const AwardPlateData* GetPlateAwardList(int32_t index) const;
    const Award* GetAward(int32_t plateIndex, int32_t awardIndex) const;
    const Award* GetAward(int32_t plateIndex, std::string_view id) const;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("_AwardPlateData", &LittleMaryAwardtParameter::_AwardPlateData)};
    }
};
