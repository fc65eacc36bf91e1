// BasicSpriteParameter: pictures and their description keys (keys of the translated text table) by key.
// Lookups take the first entry whose key equals the one asked (exact, case-sensitive); the empty key is
// searched like any other. GetSpriteContentKey takes the first entry whose key occurs inside the asked
// one, so an entry with an empty key matches every key.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"
#include "platform/ui/Sprite.h"

struct KeyValuesPair {
    std::string _key;
    std::shared_ptr<platform::Sprite> _sprite;
    std::string DescriptionKey;  // a key of the translated text table

    static KeyValuesPair FromJson(const platform::Json& item);
};

class BasicSpriteParameter {
  public:
    // ---- editor data ----
    std::vector<KeyValuesPair> _sprites;

    const std::vector<KeyValuesPair>& Sprites() const { return _sprites; }
    void Sprites(std::vector<KeyValuesPair> sprites) { _sprites = std::move(sprites); }

    // ---- lookups ----
    std::shared_ptr<platform::Sprite> GetSprite(std::string_view key) const;
    bool CheckKey(std::string_view key) const;
    // None when no entry has the key.
    std::optional<std::string> GetDescriptionKey(std::string_view key) const;
    std::shared_ptr<platform::Sprite> GetSpriteContentKey(std::string_view key) const;

    // The asset from its JSON form: {"_sprites": [{"_key": ..., "_sprite": ..., "DescriptionKey": ...}]}.
    static BasicSpriteParameter FromJson(const platform::Json& data);

  private:
    const KeyValuesPair* Find(std::string_view key) const;
};
