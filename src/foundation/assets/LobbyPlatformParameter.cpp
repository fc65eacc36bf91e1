/*
 * Answers lookups by game id through one linear search, whose result points into the table and
 * holds only while the table is unchanged.
 */
#include "foundation/assets/LobbyPlatformParameter.h"

const LobbyPlatformParameterInformation* LobbyPlatformParameter::Find(std::string_view gameId) const {
    for (const auto& entry : _LobbyPlatformParameterInformation) {
        if (entry.GameId == gameId) return &entry;
    }
    return nullptr;
}

std::optional<std::string> LobbyPlatformParameter::GetMainGameBundleName(std::string_view gameId) const {
    const auto* entry = Find(gameId);
    if (!entry) return std::nullopt;
    return entry->MainGameBundleName;
}

std::shared_ptr<platform::Sprite> LobbyPlatformParameter::GetLobbyNewsImage(std::string_view gameId) const {
    const auto* entry = Find(gameId);
    // An entry without a picture gives null too, so null alone does not prove that the id is
    // missing.
    return entry ? entry->LobbyNewsImage : nullptr;
}
