// SpriteAtlasLoader: when it starts, shows the sprite named _SpriteName of its atlas on the image of its
// own object.
#pragma once

#include <memory>
#include <string>

#include "platform/assets/SpriteAtlas.h"
#include "platform/core/Component.h"

class SpriteAtlasLoader : public platform::Component {
  public:
    // ---- scene data ----
    std::shared_ptr<platform::SpriteAtlas> _SpriteAtlas;
    std::string _SpriteName;

  protected:
    void Start() override;
};
