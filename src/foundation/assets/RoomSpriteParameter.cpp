#include "foundation/assets/RoomSpriteParameter.h"

#include "foundation/assets/ParameterJson.h"

std::shared_ptr<platform::Sprite> RoomSpriteParameter::GetSpite(std::string_view key) const {
    if (key.empty()) return nullptr;
    for (const auto& entry : _roomSpriteData) {
        if (entry.key == key) return entry.icon;
    }
    return nullptr;
}

RoomSpriteParameter RoomSpriteParameter::FromJson(const platform::Json& data) {
    RoomSpriteParameter asset;
    asset._roomSpriteData =
        ParameterJson::List<::RoomSpriteData>(data, "_roomSpriteData", [](const platform::Json& item) {
            return ::RoomSpriteData{ParameterJson::Text(item, "key"), ParameterJson::Sprite(item, "icon")};
        });
    return asset;
}
