/*
 * Answers picture lookups by game id and builds the table from JSON, one entry per list item.
 */
#include "foundation/assets/GameIconSpriteParameter.h"

#include "foundation/assets/ParameterJson.h"
#include "foundation/assets/SpriteLookup.h"

std::shared_ptr<platform::Sprite> GameIconSpriteParameter::GetSpite(std::string_view gameId) const {
    // An entry whose own gameId is empty can therefore never be reached.
    if (gameId.empty()) return nullptr;
    return FirstIconWithKey(_gameIconSpriteData, &::GameIconSpriteData::gameId, gameId);
}

GameIconSpriteParameter GameIconSpriteParameter::FromJson(const platform::Json& data) {
    GameIconSpriteParameter asset;
    asset._gameIconSpriteData =
        ParameterJson::List<::GameIconSpriteData>(data, "_gameIconSpriteData", [](const platform::Json& item) {
            // The values fill the struct by position: first gameId, then icon.
            return ::GameIconSpriteData{ParameterJson::Text(item, "gameId"), ParameterJson::Sprite(item, "icon")};
        });
    return asset;
}
