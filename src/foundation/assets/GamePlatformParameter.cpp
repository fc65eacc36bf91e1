/*
 * Both picture getters go through Find, which takes the first entry with the id and treats an
 * empty one like any other.
 */
#include "foundation/assets/GamePlatformParameter.h"

const GamePlatformParameterInformation* GamePlatformParameter::Find(std::string_view gameId) const {
    for (const auto& entry : _GamePlatformParameterInformation) {
        if (entry.GameId == gameId) return &entry;
    }
    return nullptr;
}

std::shared_ptr<platform::Sprite> GamePlatformParameter::GetGameEnterImage(std::string_view gameId) const {
    const auto* entry = Find(gameId);
    // Null means either that no entry matches or that the entry has no picture.
    return entry ? entry->GameEnterImage : nullptr;
}

std::shared_ptr<platform::Sprite> GamePlatformParameter::GetLoadingIcon(std::string_view gameId) const {
    const auto* entry = Find(gameId);
    return entry ? entry->LoadingIcon : nullptr;
}
