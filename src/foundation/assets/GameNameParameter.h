// GameNameParameter: the editor-made table of all games by game id: each game's kind, its scene bundles
// (main, free game, bonus games, the select scenes), its window size, and the starting jackpot values.
// Lookups scan the table in editor order and take the first entry whose id equals the one asked
// (exact, case-sensitive); an unknown id is taken for a slot game with no bundle.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "foundation/assets/GameType.h"
#include "platform/data/Record.h"

// One bonus game of a title: its number and its scene bundle.
struct GameNameGameInfo {
    int32_t Game_No = 0;
    std::string GameBundleName;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("Game_No", &GameNameGameInfo::Game_No),
                          platform::Field("GameBundleName", &GameNameGameInfo::GameBundleName)};
    }
};

// Starting values of a game's major and minor jackpot.
struct JackpotInformation {
    float MajorInitialization = 0.0f;
    float MinorInitialization = 0.0f;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("MajorInitialization", &JackpotInformation::MajorInitialization),
                          platform::Field("MinorInitialization", &JackpotInformation::MinorInitialization)};
    }
};

struct GameNameParameterInformation {
    std::string GameId;
    GameType gameType = GameType::SlotGame;
    std::string GameName;
    std::string BundleName;  // the game's main scene bundle
    std::string FreeGameBundleName;
    std::vector<GameNameGameInfo> BonusGameBundleInfo;
    std::string SelectFreeGameBundleName;
    std::string SelectBonusGameBundleName;
    int32_t WindowRowCount = 0;
    int32_t WindowColumnCount = 0;
    int32_t SelectFreeGameFeatureIdx = 0;

    static constexpr auto Fields() {
        using I = GameNameParameterInformation;
        return std::tuple{platform::Field("GameId", &I::GameId),
                          platform::Field("gameType", &I::gameType),
                          platform::Field("GameName", &I::GameName),
                          platform::Field("BundleName", &I::BundleName),
                          platform::Field("FreeGameBundleName", &I::FreeGameBundleName),
                          platform::Field("BonusGameBundleInfo", &I::BonusGameBundleInfo),
                          platform::Field("SelectFreeGameBundleName", &I::SelectFreeGameBundleName),
                          platform::Field("SelectBonusGameBundleName", &I::SelectBonusGameBundleName),
                          platform::Field("WindowRowCount", &I::WindowRowCount),
                          platform::Field("WindowColumnCount", &I::WindowColumnCount),
                          platform::Field("SelectFreeGameFeatureIdx", &I::SelectFreeGameFeatureIdx)};
    }
};

class GameNameParameter {
  public:
    // ---- editor data ----
    std::vector<::GameNameParameterInformation> _GameNameParameterInformation;
    int32_t _BetLevelCount = 0;
    std::vector<::JackpotInformation> _JackpotInformations;

    // ---- whole tables ----
    const std::vector<::GameNameParameterInformation>& GameNameParameterInformation() const {
        return _GameNameParameterInformation;
    }
    int32_t BetLevelCount() const { return _BetLevelCount; }
    const std::vector<::JackpotInformation>& JackpotInformations() const { return _JackpotInformations; }

    // ---- lookups ----
    // The kind of the game; SlotGame for an id the table lacks.
    ::GameType GetGameType(std::string_view gameId) const;
    // The game's main scene bundle; "" for an id the table lacks.
    std::string GetGameBundle(std::string_view gameId) const;

    // The asset's JSON form (the parameter asset's data): one member per field above.
    static constexpr auto Fields() {
        return std::tuple{
            platform::Field("_GameNameParameterInformation", &GameNameParameter::_GameNameParameterInformation),
            platform::Field("_BetLevelCount", &GameNameParameter::_BetLevelCount),
            platform::Field("_JackpotInformations", &GameNameParameter::_JackpotInformations)};
    }

  private:
    const ::GameNameParameterInformation* Find(std::string_view gameId) const;
};
