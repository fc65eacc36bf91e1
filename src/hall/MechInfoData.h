// MechInfoData: which machine-group activity (dart board, team, tier) runs for a game, with its bundle
// type (the row of the activity's editor tables), the server's placeholder values for its texts and where a
// downloadable activity object is shown. The activity hub stores one under the player's prefix as
// "MechInfoData"; its wait-list holds one per game and activity whose object is to be loaded.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/data/Record.h"

enum class MechTypeEnum : int32_t { dart = 0, team = 1, tier = 2, none = 3 };

// The type of a server "type" text: exactly "dart", "team" or "tier"; anything else is none.
inline MechTypeEnum MechTypeFromText(std::string_view text) {
    if (text == "dart") return MechTypeEnum::dart;
    if (text == "team") return MechTypeEnum::team;
    if (text == "tier") return MechTypeEnum::tier;
    return MechTypeEnum::none;
}

// The member name of a type ("dart", "team", "tier", "none").
inline std::string MechTypeName(MechTypeEnum type) {
    switch (type) {
        case MechTypeEnum::dart:
            return "dart";
        case MechTypeEnum::team:
            return "team";
        case MechTypeEnum::tier:
            return "tier";
        case MechTypeEnum::none:
            break;
    }
    return "none";
}

struct MechInfoData {
    MechTypeEnum _currentType = MechTypeEnum::none;
    std::string _currentBundleType;    // the row of the activity's editor tables and symbol pool
    std::string LangUse;               // the server's "langUse" object as JSON text
    std::string _currentTypeString;    // the server's "type" text as received
    std::string _GameId;               // the game the record belongs to
    std::string _currentLocationType;  // where a downloadable activity object is shown

    friend bool operator==(const MechInfoData&, const MechInfoData&) = default;

    static constexpr auto Fields() {
        using M = MechInfoData;
        return std::tuple{platform::Field("_currentType", &M::_currentType),
                          platform::Field("_currentBundleType", &M::_currentBundleType),
                          platform::Field("LangUse", &M::LangUse),
                          platform::Field("_currentTypeString", &M::_currentTypeString),
                          platform::Field("_GameId", &M::_GameId),
                          platform::Field("_currentLocationType", &M::_currentLocationType)};
    }
};
