// TicketGameParameter: the editor-made table of the ticket games, one row per game: the name that follows
// "/ticketGame/" in a path (also the name of the game's own scene), and what is opened for it from the
// lobby and from inside a slot game.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/data/Record.h"

namespace platform {
class Sprite;
}

struct TicketGameParameterInformation {
    std::string GameName;
    std::string Type;
    std::string MainGameBundleName;      // opened from the lobby
    std::string InGameToTicketGamePath;  // opened from inside a slot game
    std::shared_ptr<platform::Sprite> GameEnterImage;

    static constexpr auto Fields() {
        using I = TicketGameParameterInformation;
        return std::tuple{platform::Field("GameName", &I::GameName), platform::Field("Type", &I::Type),
                          platform::Field("MainGameBundleName", &I::MainGameBundleName),
                          platform::Field("InGameToTicketGamePath", &I::InGameToTicketGamePath)};
    }
};

class TicketGameParameter {
  public:
    std::vector<TicketGameParameterInformation> _TicketGameParameterInformations;

    // The first row of that game name; an empty row when there is none.
    TicketGameParameterInformation GetTicketGameParameterInformation(const std::string& gameName) const {
        for (const auto& row : _TicketGameParameterInformations)
            if (row.GameName == gameName) return row;
        return {};
    }
    std::shared_ptr<platform::Sprite> GetGameEnterImage(const std::string& gameName) const {
        return GetTicketGameParameterInformation(gameName).GameEnterImage;
    }
    std::string GetGameName(const std::string& gameName) const {
        return GetTicketGameParameterInformation(gameName).GameName;
    }
    std::string GetMainGameBundleName(const std::string& gameName) const {
        return GetTicketGameParameterInformation(gameName).MainGameBundleName;
    }
    std::string GetType(const std::string& gameName) const { return GetTicketGameParameterInformation(gameName).Type; }

    static constexpr auto Fields() {
        return std::tuple{platform::Field("_TicketGameParameterInformations",
                                          &TicketGameParameter::_TicketGameParameterInformations)};
    }
};
