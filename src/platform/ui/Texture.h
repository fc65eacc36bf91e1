// Texture: a picture asset as the headless engine knows it, a name and a size in pixels. No pixels are
// kept. Textures are shared by the scene data that shows them and the asset cache that loaded them.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/core/ShownChanges.h"

namespace platform {

class Texture : public Object {
  public:
    // A texture of `width` by `height` pixels (negative sizes are taken as 0).
    static std::shared_ptr<Texture> Create(std::string name, int width, int height);

    Texture(std::string name, int width, int height)
        : Object(std::move(name)), width_(width > 0 ? width : 0), height_(height > 0 ? height : 0) {}

    int width() const { return width_; }
    int height() const { return height_; }

  protected:
    void setSize(int width, int height) {
        width_ = width > 0 ? width : 0;
        height_ = height > 0 ? height : 0;
        detail::NoteShownChange();
    }

  private:
    int width_;
    int height_;
};

inline std::shared_ptr<Texture> Texture::Create(std::string name, int width, int height) {
    return std::make_shared<Texture>(std::move(name), width, height);
}

}  // namespace platform
