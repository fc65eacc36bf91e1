// PictureControl: lets the player pick a picture from the phone's gallery and hands it to the scene
// (_OnTexture2D), which uses or copies it within 5 seconds: the picked picture is destroyed then. A
// cancelled pick or a file that does not load as a picture does nothing.
#pragma once

#include <cstdint>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class PictureControl : public platform::Component {
  public:
    PictureControl() = default;

    Texture2DEvent _OnTexture2D;

    // Opens the picker for one PNG picture, of any size.
    void OpenSelectPanel();
    // The same, with the picture scaled so that its larger side is at most `maxSize` pixels (-1: any).
    void OpenSelectPanel(int32_t maxSize);
};
