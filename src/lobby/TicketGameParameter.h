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

    static constexpr auto Fields() {
        return std::tuple{platform::Field("_TicketGameParameterInformations",
                                          &TicketGameParameter::_TicketGameParameterInformations)};
    }
};
