// TextureResizeControl: crops a picture to its centred square and hands the square on (_OnRePixEvent).
#pragma once

#include <memory>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class TextureResizeControl : public platform::Component {
  public:
    TextureResizeControl() = default;

    Texture2DEvent _OnRePixEvent;

    // A picture without pixels (a plain texture) cannot be cropped and is ignored.
    void RePixel(const std::shared_ptr<platform::Texture>& texture);
};
