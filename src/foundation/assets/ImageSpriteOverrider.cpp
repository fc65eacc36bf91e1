#include "foundation/assets/ImageSpriteOverrider.h"

#include "platform/ui/Sprite.h"

void ImageSpriteOverrider::Awake() {
    // The image on this object first, then on the nearest parent (inactive ones too: it is set up once).
    _Image = GetComponentInParent<platform::Image>(true);
}

void ImageSpriteOverrider::Override(std::shared_ptr<platform::Texture> texture) {
    if (!texture || !_Image) return;
    const auto& current = _Image->sprite();
    auto sprite = platform::Sprite::Create(texture->name(), static_cast<float>(texture->width()),
                                           static_cast<float>(texture->height()), 100.0f, texture);
    if (current) sprite->setPivot(current->pivot());
    _Image->setOverrideSprite(std::move(sprite));
}
