/*
 * Finds a badge by room and rank in table order and builds that table from JSON.
 */
#include "foundation/assets/GameRankSpriteParameter.h"

#include "foundation/assets/ParameterJson.h"

std::shared_ptr<platform::Sprite> GameRankSpriteParameter::GetSpite(int32_t room, int32_t rank) const {
    for (const auto& entry : _gameRankSpriteData) {
        // Both numbers must match; there is no fallback to another rank of the same room.
        if (entry.room == room && entry.rank == rank) return entry.icon;
    }
    return nullptr;
}

GameRankSpriteParameter GameRankSpriteParameter::FromJson(const platform::Json& data) {
    GameRankSpriteParameter asset;
    asset._gameRankSpriteData =
        ParameterJson::List<::GameRankSpriteData>(data, "_gameRankSpriteData", [](const platform::Json& item) {
            // Filled by position: room and rank are both int32_t, so swapping them would still
            // compile.
            return ::GameRankSpriteData{ParameterJson::Int32(item, "room"), ParameterJson::Int32(item, "rank"),
                                        ParameterJson::Sprite(item, "icon")};
        });
    return asset;
}
