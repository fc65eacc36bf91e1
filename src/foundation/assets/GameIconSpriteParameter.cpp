#include "foundation/assets/GameIconSpriteParameter.h"

#include "foundation/assets/ParameterJson.h"

std::shared_ptr<platform::Sprite> GameIconSpriteParameter::GetSpite(std::string_view gameId) const {
    if (gameId.empty()) return nullptr;
    for (const auto& entry : _gameIconSpriteData) {
        if (entry.gameId == gameId) return entry.icon;
    }
    return nullptr;
}

GameIconSpriteParameter GameIconSpriteParameter::FromJson(const platform::Json& data) {
    GameIconSpriteParameter asset;
    asset._gameIconSpriteData =
        ParameterJson::List<::GameIconSpriteData>(data, "_gameIconSpriteData", [](const platform::Json& item) {
            return ::GameIconSpriteData{ParameterJson::Text(item, "gameId"), ParameterJson::Sprite(item, "icon")};
        });
    return asset;
}
