/*
 * Finds a honour picture's template name by walking the game rows and then the identities of the
 * matching row, comparing exact text.
 */
#include "slot/present/AchievementSpriteParameter.h"

std::optional<std::string> AchievementSpriteParameter::GetPrefabName(std::string_view key,
                                                                     std::string_view gameid) const {
    for (const ::AchiImage& row : AchiImage) {
        if (row.GameId != gameid) continue;
        for (const ImageIdentity& identity : row.ImageIdentitys) {
            if (identity.Key == key) return identity.Name;
        }
        // The search ends with the first matching row, even if a later one has the same game id.
        return std::nullopt;
    }
    return std::nullopt;
}
