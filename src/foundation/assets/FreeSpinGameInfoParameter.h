// FreeSpinGameInfoParameter: the free-spin name and picture of each game, by game id. An empty id
// gives nothing at once, even when an entry has an empty id.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Sprite.h"

struct FreeSpinGameData {
    std::string GameId;
    std::string GameName;
    std::shared_ptr<platform::Sprite> GameIcon;
};

class FreeSpinGameInfoParameter {
  public:
    // ---- editor data ----
    std::vector<::FreeSpinGameData> _FreeSpinGameData;

    const std::vector<::FreeSpinGameData>& FreeSpinGameData() const { return _FreeSpinGameData; }

    // ---- lookups ----
    // The game's free-spin picture; null for an empty id or one the table lacks.
    std::shared_ptr<platform::Sprite> GetSpite(std::string_view gameId) const;
    // The game's free-spin name; nothing for an empty id or one the table lacks.
    std::optional<std::string> GetGameName(std::string_view gameId) const;

  private:
    const ::FreeSpinGameData* Find(std::string_view gameId) const;
};
