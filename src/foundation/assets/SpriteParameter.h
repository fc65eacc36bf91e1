// SpriteParameter: an editor-made picture table: pictures by key, and the loading-info pictures of a slot
// title's bonus and free games by index (one table per title and language).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Sprite;
}

class SpriteParameter {
  public:
    struct SpriteList {
        std::string key;
        std::shared_ptr<platform::Sprite> sprite;
    };
    std::vector<SpriteList> _SpriteList;
    std::vector<std::shared_ptr<platform::Sprite>> _BonusGameInfoSprites;
    std::vector<std::shared_ptr<platform::Sprite>> _FreeGameInfoSprites;

    // None for an empty or unknown key.
    std::shared_ptr<platform::Sprite> GetSpriteFromSpriteList(std::string_view key) const;
    // None outside the table.
    std::shared_ptr<platform::Sprite> GetGameBonusGameInfoSprite(int32_t index) const;
    std::shared_ptr<platform::Sprite> GetGameFreeGameInfoSprite(int32_t index) const;
};
