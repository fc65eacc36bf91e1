// SpriteAtlas: a named set of sprites packed together, loaded as one asset; its sprites are found by name
// (the address "atlas[sprite]" loads one of them directly).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/ui/Sprite.h"

namespace platform {

class SpriteAtlas : public Object {
  public:
    SpriteAtlas(std::string name, std::vector<std::shared_ptr<Sprite>> sprites)
        : Object(std::move(name)), sprites_(std::move(sprites)) {}

    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    // The sprite of that name; none when the atlas has no such sprite.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const {
        for (const auto& s : sprites_)
            if (s->name() == name) return s;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Sprite>>& GetSprites() const { return sprites_; }

  private:
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace platform
