// AchievementSpriteParameter: the editor-made table of honour pictures per game: for each game id, the
// template name of the picture of each honour key ("scatter", "W1" to "W3", "O1" to "O10", or an
// achievement number as text).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/data/Record.h"

struct ImageIdentity {
    std::string Key;
    std::string Name;  // the picture's template name

    static constexpr auto Fields() {
        return std::tuple{platform::Field("Key", &ImageIdentity::Key), platform::Field("Name", &ImageIdentity::Name)};
    }
};

struct AchiImage {
    std::string GameId;
    std::vector<ImageIdentity> ImageIdentitys;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("GameId", &AchiImage::GameId),
                          platform::Field("ImageIdentitys", &AchiImage::ImageIdentitys)};
    }
};

class AchievementSpriteParameter {
  public:
    std::vector<::AchiImage> AchiImage;

    // The Name of the identity of `key` in the first row of `gameid`; none when no row or identity matches.
    std::optional<std::string> GetPrefabName(std::string_view key, std::string_view gameid) const;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("AchiImage", &AchievementSpriteParameter::AchiImage)};
    }
};
