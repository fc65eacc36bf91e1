// RenderTexture: a texture that something draws into at run time (a video player's picture, shown by a raw
// image). It holds no pixels, only its size and whether its picture is created.
#pragma once

#include <memory>
#include <string>

#include "platform/ui/Texture.h"

namespace platform {

class RenderTexture : public Texture {
  public:
    static std::shared_ptr<RenderTexture> Create(std::string name, int width, int height);
    RenderTexture(std::string name, int width, int height);
    // Created when something first draws into it (or Create() is called); Release() frees the picture.
    bool IsCreated() const { return created_; }
    bool Create();
    void Release();
    // How many times its picture was freed, so that tests can see a release.
    int releaseCount() const { return releases_; }

  private:
    bool created_ = false;
    int releases_ = 0;
};

}  // namespace platform
