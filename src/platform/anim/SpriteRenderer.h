// SpriteRenderer: a sprite shown in the world (outside canvases), tinted by `color`. Its bounds are the
// sprite's size in world units (its pixels over its pixels per unit; one unit when it has no size)
// around the sprite's pivot, in its object's plane with the object's scale and turn.
//
//   auto* look = fish->CreateChild("Look")->AddComponent<platform::SpriteRenderer>();
//   look->sprite = platform::Sprite::Create("Fish01", 120, 60);   // 1.2 by 0.6 units
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/text/Color.h"
#include "platform/ui/Sprite.h"

namespace platform {

class SpriteRenderer : public Component {
  public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::white();

    std::string TypeName() const override { return "SpriteRenderer"; }
};

}  // namespace platform
