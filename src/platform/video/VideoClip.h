// VideoClip: a video asset as the headless engine knows it: a name, a length, a frame rate and a picture
// size; no pictures are decoded. Clips are shared by the scene data that names them and the asset cache
// that loaded them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Object.h"

namespace platform {

class VideoClip : public Object {
  public:
    static std::shared_ptr<VideoClip> Create(std::string name, double lengthSeconds, double frameRate = 30.0,
                                             int width = 1280, int height = 720);
    VideoClip(std::string name, double lengthSeconds, double frameRate, int width, int height);

    double length() const { return length_; }
    double frameRate() const { return frameRate_; }
    uint64_t frameCount() const;
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    double length_;
    double frameRate_;
    int width_;
    int height_;
};

}  // namespace platform
