// ImageSpriteOverrider: shows a texture (a downloaded picture, a photo) on an image without losing the
// image's own sprite: Override puts a sprite over the whole texture in the image's override slot, with
// the pivot of the image's current sprite. Scenes bind Override to events that deliver a texture.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Texture.h"

class ImageSpriteOverrider : public platform::Component {
  public:
    // ---- scene data ----
    platform::Ref<platform::Image> _Image;  // found on this object or the nearest parent when created

    // ---- operations ----
    // Does nothing without a texture or an image.
    void Override(std::shared_ptr<platform::Texture> texture);

  protected:
    void Awake() override;
};
