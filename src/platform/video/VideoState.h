// Internal to the video facility: what one engine holds of it (the busy players, the known addresses).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Object.h"

namespace platform {
class VideoPlayer;
}

namespace platform::detail {

struct VideoState {
    struct Entry {
        double length = 0;
        double frameRate = 30;
        std::string error;  // non-empty: opening fails with it
    };

    VideoState();
    static VideoState* Find();

    void Activate(VideoPlayer* p);
    void Deactivate(VideoPlayer* p);
    void Step(double seconds);

    std::vector<VideoPlayer*> active;
    std::vector<Ref<VideoPlayer>> walking;  // the list as it stood when this frame's step began
    std::map<std::string, Entry, std::less<>> library;
};

}  // namespace platform::detail
