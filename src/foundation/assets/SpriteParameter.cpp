#include "foundation/assets/SpriteParameter.h"

namespace {
std::shared_ptr<platform::Sprite> SpriteAtIndex(const std::vector<std::shared_ptr<platform::Sprite>>& list,
                                                int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)];
}
}  // namespace

std::shared_ptr<platform::Sprite> SpriteParameter::GetSpriteFromSpriteList(std::string_view key) const {
    if (key.empty()) return nullptr;
    for (const auto& row : _SpriteList)
        if (row.key == key) return row.sprite;
    return nullptr;
}

std::shared_ptr<platform::Sprite> SpriteParameter::GetGameBonusGameInfoSprite(int32_t index) const {
    return SpriteAtIndex(_BonusGameInfoSprites, index);
}

std::shared_ptr<platform::Sprite> SpriteParameter::GetGameFreeGameInfoSprite(int32_t index) const {
    return SpriteAtIndex(_FreeGameInfoSprites, index);
}
