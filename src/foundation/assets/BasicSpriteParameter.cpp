/*
 * Builds the entry list from JSON and answers lookups by scanning it in order. The exact lookups
 * all go through Find, so they agree on which of several equal keys wins. GetSpriteContentKey
 * scans by itself, with a looser match.
 */
#include "foundation/assets/BasicSpriteParameter.h"

#include "foundation/assets/ParameterJson.h"

KeyValuesPair KeyValuesPair::FromJson(const platform::Json& item) {
    return KeyValuesPair{ParameterJson::Text(item, "_key"), ParameterJson::Sprite(item, "_sprite"),
                         ParameterJson::Text(item, "DescriptionKey")};
}

// The pointer leads into _sprites and is valid only until that list is changed.
const KeyValuesPair* BasicSpriteParameter::Find(std::string_view key) const {
    for (const auto& entry : _sprites) {
        if (entry._key == key) return &entry;
    }
    return nullptr;
}

// Null means either no such key or an entry without a sprite; CheckKey tells the two apart.
std::shared_ptr<platform::Sprite> BasicSpriteParameter::GetSprite(std::string_view key) const {
    const KeyValuesPair* entry = Find(key);
    return entry ? entry->_sprite : nullptr;
}

bool BasicSpriteParameter::CheckKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::optional<std::string> BasicSpriteParameter::GetDescriptionKey(std::string_view key) const {
    const KeyValuesPair* entry = Find(key);
    if (!entry) return std::nullopt;
    return entry->DescriptionKey;
}

// Order decides between overlapping keys: with "coin" listed before "coin_big", asking for
// "coin_big" gives the sprite of "coin".
std::shared_ptr<platform::Sprite> BasicSpriteParameter::GetSpriteContentKey(std::string_view key) const {
    for (const auto& entry : _sprites) {
        if (key.find(entry._key) != std::string_view::npos) return entry._sprite;
    }
    return nullptr;
}

BasicSpriteParameter BasicSpriteParameter::FromJson(const platform::Json& data) {
    BasicSpriteParameter asset;
    asset._sprites = ParameterJson::List<KeyValuesPair>(data, "_sprites", &KeyValuesPair::FromJson);
    return asset;
}
