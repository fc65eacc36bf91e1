// AudioListener: the ears of the scene (a component on the main camera). Its volume scales every source
// and its pause holds every source where it is; both are engine-wide.
#pragma once

#include "platform/core/Component.h"

namespace platform {

class AudioListener : public Component {
  public:
    AudioListener() = default;

    // 0..1, 1 at start.
    static float volume();
    static void setVolume(float value);
    // While paused no source advances (they keep their places and report playing).
    static bool pause();
    static void setPause(bool value);
};

}  // namespace platform
