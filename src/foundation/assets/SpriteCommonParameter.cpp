/*
 * Turns JSON rows into a table of keyed pictures and finds one by a linear scan that stops at the
 * first equal key.
 */
#include "foundation/assets/SpriteCommonParameter.h"

#include "foundation/assets/ParameterJson.h"
#include "foundation/assets/SpriteLookup.h"

std::shared_ptr<platform::Sprite> SpriteCommonParameter::GetSpite(std::string_view key) const {
    // An entry stored under an empty key stays in the table, but this lookup does not return it.
    if (key.empty()) return nullptr;
    return FirstIconWithKey(_spriteCommonData, &::SpriteCommonData::key, key);
}

SpriteCommonParameter SpriteCommonParameter::FromJson(const platform::Json& data) {
    SpriteCommonParameter asset;
    asset._spriteCommonData =
        ParameterJson::List<::SpriteCommonData>(data, "_spriteCommonData", [](const platform::Json& item) {
            return ::SpriteCommonData{ParameterJson::Text(item, "key"), ParameterJson::Sprite(item, "icon")};
        });
    return asset;
}
