// LobbyPlatformParameter: the editor-made table of the lobby entries by game id: the bundle that the
// lobby opens for the game and its news picture. Lookups take the first entry whose id equals the one
// asked; an empty id is an id like any other.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Sprite.h"

struct LobbyPlatformParameterInformation {
    std::string GameId;
    std::string MainGameBundleName;
    std::shared_ptr<platform::Sprite> LobbyNewsImage;
};

class LobbyPlatformParameter {
  public:
    // ---- editor data ----
    std::vector<::LobbyPlatformParameterInformation> _LobbyPlatformParameterInformation;

    const std::vector<::LobbyPlatformParameterInformation>& LobbyPlatformParameterInformation() const {
        return _LobbyPlatformParameterInformation;
    }

    // ---- lookups ----
    // The entry's bundle name; nothing (not "") when no entry has the id.
    std::optional<std::string> GetMainGameBundleName(std::string_view gameId) const;
    // The entry's news picture; null when no entry has the id.
    std::shared_ptr<platform::Sprite> GetLobbyNewsImage(std::string_view gameId) const;

  private:
    const ::LobbyPlatformParameterInformation* Find(std::string_view gameId) const;
};
