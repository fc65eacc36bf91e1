// SpriteCommonParameter: a picture by a free-form key; the first entry with the key (exact,
// case-sensitive) wins, an empty key gives no picture.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"
#include "platform/ui/Sprite.h"

struct SpriteCommonData {
    std::string key;
    std::shared_ptr<platform::Sprite> icon;
};

class SpriteCommonParameter {
  public:
    // ---- editor data ----
    std::vector<::SpriteCommonData> _spriteCommonData;

    const std::vector<::SpriteCommonData>& SpriteCommonData() const { return _spriteCommonData; }

    // ---- lookups ----
    std::shared_ptr<platform::Sprite> GetSpite(std::string_view key) const;

    // The asset from its JSON form: {"_spriteCommonData": [{"key": ..., "icon": ...}]}.
    static SpriteCommonParameter FromJson(const platform::Json& data);
};
