// The records of the lobby's leaderboard rows: a chip-list row and a jackpot-hero row, copied by value.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/core/Event.h"

namespace platform {
class Sprite;
}

enum class LeaderBoardState { None = 0, GloabalRegal = 1, LocalRegal = 2, JackpotHero = 3 };

struct LeaderBoardRegalItemDate {
    std::string PicUrl;  // the avatar
    std::string Rank;
    std::string PlayerName;
    std::string Chip;  // a whole number as text
    std::shared_ptr<platform::Sprite> CountrySprite;
};

struct LeaderBoardJackpotItemDate {
    std::string PicUrl;
    std::shared_ptr<platform::Sprite> CountrySprite;
    std::string GameId;
    std::string Name;
    std::string Win;                  // a whole number as text
    std::optional<std::string> Time;  // Unix milliseconds as text; none when the answer had none
    std::string Rank;
};
