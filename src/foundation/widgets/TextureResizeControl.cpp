/*
 * Cuts the largest centred square out of a picture and raises it as a new picture; the source is
 * only read. Input that is no Picture, or has an empty side, ends the call without an event.
 */
#include "foundation/widgets/TextureResizeControl.h"

#include <algorithm>

#include "foundation/core/Debug.h"
#include "platform/services/Picture.h"

using platform::Picture;

void TextureResizeControl::RePixel(const std::shared_ptr<platform::Texture>& texture) {
    auto picture = std::dynamic_pointer_cast<Picture>(texture);
    if (!picture || picture->width() <= 0 || picture->height() <= 0) return;
    const int width = picture->width(), height = picture->height();
    const int side = std::min(width, height);
    // Only the longer side is offset: 200 by 100 gives x 50 and y 0, while 101 by 200 gives x 0
    // and y 49, the half pixel dropped by integer division.
    const int x = height < width ? (width - height) / 2 : 0;
    const int y = height < width ? 0 : (height - width) / 2;
    auto square = Picture::Create(picture->name(), side, side);
    square->SetPixels(0, 0, side, side, picture->GetPixels(x, y, side, side));
    Debug::LogFormat("x:{0}, y:{1}", square->width(), square->height());
    _OnRePixEvent.Invoke(square);
}
