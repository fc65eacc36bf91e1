/*
 * Asks the gallery for a picture and, in the callback, loads the chosen file and raises the
 * picture event.
 */
#include "foundation/widgets/PictureControl.h"

#include "platform/services/Gallery.h"
#include "platform/services/Picture.h"

using platform::Picture;
using platform::services::Gallery;

void PictureControl::OpenSelectPanel() {
    OpenSelectPanel(-1);
}

void PictureControl::OpenSelectPanel(int32_t maxSize) {
    platform::Ref<PictureControl> self = this;
    Gallery::Current().PickImage("Select a PNG image", "image/png", [self, maxSize](const std::string& path) {
        // The reply can come after this component was destroyed, so the reference is tested before
        // use; an empty path means nothing was picked.
        if (!self || path.empty()) return;
        std::shared_ptr<Picture> picture = Gallery::LoadImageAtPath(path, maxSize);
        if (!picture) return;
        self->_OnTexture2D.Invoke(picture);
        platform::Object::Destroy(picture.get(), 5.0f);
    });
}
