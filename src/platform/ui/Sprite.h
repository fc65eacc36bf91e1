// Sprite: a drawable part of a texture, as images show it: a name, a size in pixels, a pivot, nine-slice
// borders and the pixels that make one world unit. No pixels are kept. Sprites are shared by the scene
// data that shows them and the asset cache that loaded them.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/ShownChanges.h"
#include "platform/math/Vector4.h"
#include "platform/ui/Texture.h"

namespace platform {

class Sprite : public Object {
  public:
    // A sprite of `width` by `height` pixels (negative sizes are taken as 0), pivot at its centre.
    static std::shared_ptr<Sprite> Create(std::string name, float width, float height, float pixelsPerUnit = 100.0f,
                                          std::shared_ptr<Texture> texture = nullptr);

    Sprite(std::string name, float width, float height, float pixelsPerUnit, std::shared_ptr<Texture> texture)
        : Object(std::move(name)),
          width_(width > 0 ? width : 0),
          height_(height > 0 ? height : 0),
          pixelsPerUnit_(pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f),
          texture_(std::move(texture)) {}

    // ---- size ----
    float width() const { return width_; }
    float height() const { return height_; }
    Vector2 size() const { return {width_, height_}; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // The pivot as a fraction of the size, (0.5, 0.5) by default.
    Vector2 pivot() const { return pivot_; }
    void setPivot(Vector2 pivot) {
        pivot_ = pivot;
        detail::NoteShownChange();
    }
    // Nine-slice borders in pixels: left, bottom, right, top.
    Vector4 border() const { return border_; }
    void setBorder(Vector4 border) {
        border_ = border;
        detail::NoteShownChange();
    }
    bool hasBorder() const { return border_.sqrMagnitude() > 0; }

    // ---- source ----
    const std::shared_ptr<Texture>& texture() const { return texture_; }

  private:
    float width_;
    float height_;
    float pixelsPerUnit_;
    Vector2 pivot_{0.5f, 0.5f};
    Vector4 border_{};
    std::shared_ptr<Texture> texture_;
};

inline std::shared_ptr<Sprite> Sprite::Create(std::string name, float width, float height, float pixelsPerUnit,
                                              std::shared_ptr<Texture> texture) {
    return std::make_shared<Sprite>(std::move(name), width, height, pixelsPerUnit, std::move(texture));
}

}  // namespace platform
