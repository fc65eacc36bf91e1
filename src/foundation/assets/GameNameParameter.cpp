/*
 * Both getters share one linear scan, and each turns a miss into its own default.
 */
#include "foundation/assets/GameNameParameter.h"

const GameNameParameterInformation* GameNameParameter::Find(std::string_view gameId) const {
    for (const auto& entry : _GameNameParameterInformation) {
        if (entry.GameId == gameId) return &entry;
    }
    return nullptr;
}

GameType GameNameParameter::GetGameType(std::string_view gameId) const {
    const auto* entry = Find(gameId);
    // A miss looks the same as a real slot game here, so the result does not prove that the id
    // exists.
    return entry ? entry->gameType : GameType::SlotGame;
}

std::string GameNameParameter::GetGameBundle(std::string_view gameId) const {
    const auto* entry = Find(gameId);
    return entry ? entry->BundleName : std::string();
}
