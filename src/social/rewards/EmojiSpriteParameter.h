// EmojiSpriteParameter: the editor-made table of the emoji and stamp pictures, in named groups (a stamp's
// group is its category). GetEmoji(group, key) looks a picture up in one group; GetEmoji(key) takes the
// first picture of that key across the groups. Both give none for a group or a key the table lacks.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Sprite;
}

class EmojiSpriteParameter {
  public:
    struct EmojiSprite {
        std::string key;
        std::shared_ptr<platform::Sprite> sprite;
    };
    struct EmojiGroup {
        std::string group;
        std::vector<EmojiSprite> sprites;
    };

    std::vector<EmojiGroup> _EmojiGroups;

    std::shared_ptr<platform::Sprite> GetEmoji(std::string_view group, std::string_view key) const;
    std::shared_ptr<platform::Sprite> GetEmoji(std::string_view key) const;
};
