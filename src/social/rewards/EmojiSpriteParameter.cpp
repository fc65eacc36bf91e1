/*
 * Searches the table from front to back, so the first entry wins where a key or a group name
 * occurs twice.
 */
#include "social/rewards/EmojiSpriteParameter.h"

namespace {

std::shared_ptr<platform::Sprite> EmojiSpriteIn(const EmojiSpriteParameter::EmojiGroup& group, std::string_view key) {
    for (const auto& s : group.sprites)
        if (s.key == key) return s.sprite;
    return nullptr;
}

}  // namespace

std::shared_ptr<platform::Sprite> EmojiSpriteParameter::GetEmoji(std::string_view group, std::string_view key) const {
    for (const auto& g : _EmojiGroups)
        if (g.group == group) return EmojiSpriteIn(g, key);
    return nullptr;
}

// An entry whose sprite is null counts as not found, so the search goes on to the next group.
std::shared_ptr<platform::Sprite> EmojiSpriteParameter::GetEmoji(std::string_view key) const {
    for (const auto& g : _EmojiGroups)
        if (auto sprite = EmojiSpriteIn(g, key)) return sprite;
    return nullptr;
}
