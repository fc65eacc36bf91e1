/*
 * Copies one named atlas sprite onto the image beside it at start, or logs an error and changes
 * nothing.
 */
#include "foundation/assets/SpriteAtlasLoader.h"

#include "foundation/core/Debug.h"
#include "platform/ui/Image.h"

void SpriteAtlasLoader::Start() {
    auto* image = GetComponent<platform::Image>();
    if (!image || !_SpriteAtlas) {
        Debug::LogErrorFormat("SpriteAtlasLoader on {0}: no image or no atlas", name());
        return;
    }
    image->setSprite(_SpriteAtlas->GetSprite(_SpriteName));
}
