/*
 * Looks up a game's icon and name by its id, both through Find, which takes the first exact match.
 */
#include "foundation/assets/FreeSpinGameInfoParameter.h"

const FreeSpinGameData* FreeSpinGameInfoParameter::Find(std::string_view gameId) const {
    // An empty id finds nothing, even if an entry has an empty GameId.
    if (gameId.empty()) return nullptr;
    for (const auto& entry : _FreeSpinGameData) {
        if (entry.GameId == gameId) return &entry;
    }
    return nullptr;
}

std::shared_ptr<platform::Sprite> FreeSpinGameInfoParameter::GetSpite(std::string_view gameId) const {
    const auto* entry = Find(gameId);
    return entry ? entry->GameIcon : nullptr;
}

// None means an unknown game; an entry with an empty name gives an empty text.
std::optional<std::string> FreeSpinGameInfoParameter::GetGameName(std::string_view gameId) const {
    const auto* entry = Find(gameId);
    if (!entry) return std::nullopt;
    return entry->GameName;
}
