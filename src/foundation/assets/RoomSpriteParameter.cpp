/*
 * Reads the key-and-picture rows out of JSON and answers lookups by scanning them in row order
 * through the shared first-match helper.
 */
#include "foundation/assets/RoomSpriteParameter.h"

#include "foundation/assets/ParameterJson.h"
#include "foundation/assets/SpriteLookup.h"

std::shared_ptr<platform::Sprite> RoomSpriteParameter::GetSpite(std::string_view key) const {
    // Without this check, a row whose own key is empty would match and be returned.
    if (key.empty()) return nullptr;
    return FirstIconWithKey(_roomSpriteData, &::RoomSpriteData::key, key);
}

RoomSpriteParameter RoomSpriteParameter::FromJson(const platform::Json& data) {
    RoomSpriteParameter asset;
    asset._roomSpriteData =
        ParameterJson::List<::RoomSpriteData>(data, "_roomSpriteData", [](const platform::Json& item) {
            return ::RoomSpriteData{ParameterJson::Text(item, "key"), ParameterJson::Sprite(item, "icon")};
        });
    return asset;
}
