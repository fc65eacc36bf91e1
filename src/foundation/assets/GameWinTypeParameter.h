// GameWinTypeParameter: the name of a win by its multiple of the bet. The table lists the categories from
// the highest multiple down; the first entry whose Times the multiple reaches gives its name, "" when the
// multiple reaches none (the lobby notice then shows no name).
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "platform/data/Json.h"
#include "platform/data/Record.h"

struct GameWinTypeData {
    std::string winType;
    double Times = 0;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("winType", &GameWinTypeData::winType),
                          platform::Field("Times", &GameWinTypeData::Times)};
    }
};

class GameWinTypeParameter {
  public:
    // ---- editor data ----
    std::vector<::GameWinTypeData> _gameWinTypeData;

    const std::vector<::GameWinTypeData>& GameWinTypeData() const { return _gameWinTypeData; }

    // ---- lookups ----
    std::string GetWinTypeName(double times) const;

    // The asset's JSON form: {"_gameWinTypeData": [{"winType": "MEGA WIN", "Times": 50}]}.
    static constexpr auto Fields() {
        return std::tuple{platform::Field("_gameWinTypeData", &GameWinTypeParameter::_gameWinTypeData)};
    }
};
