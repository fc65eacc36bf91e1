// Image: shows a sprite (or the override sprite, when one is set), tinted by its colour. A filled image
// shows only `fillAmount` of the sprite (0..1), growing by `fillMethod` from `fillOrigin`. As a layout
// element it asks for its sprite's size in canvas units. A pointer only hits it where its sprite's alpha
// reaches alphaHitTestMinimumThreshold: the headless engine keeps no pixels, so every sprite counts as
// opaque (a threshold above 1 lets no pointer through; one of 0 or less tests nothing).
#pragma once

#include <memory>

#include "platform/core/ShownChanges.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"

namespace platform {

class Image : public MaskableGraphic, public ILayoutElement, public ICanvasRaycastFilter {
  public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Values of fillOrigin by fill method.
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    Image() = default;

    // ---- what it shows ----
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Sprite>& overrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    void setOverrideSprite(std::shared_ptr<Sprite> sprite);
    // The override sprite when set, else the sprite.
    const std::shared_ptr<Sprite>& activeSprite() const { return overrideSprite(); }

    Type type() const { return type_; }
    void setType(Type value);
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool value) {
        preserveAspect_ = value;
        detail::NoteShownChange();
    }
    bool fillCenter() const { return fillCenter_; }
    void setFillCenter(bool value) {
        fillCenter_ = value;
        detail::NoteShownChange();
    }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod value) {
        fillMethod_ = value;
        detail::NoteShownChange();
    }
    // 0..1; values outside are clamped.
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float value);
    bool fillClockwise() const { return fillClockwise_; }
    void setFillClockwise(bool value) {
        fillClockwise_ = value;
        detail::NoteShownChange();
    }
    int fillOrigin() const { return fillOrigin_; }
    void setFillOrigin(int value) {
        fillOrigin_ = value;
        detail::NoteShownChange();
    }
    float pixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void setPixelsPerUnitMultiplier(float value) {
        pixelsPerUnitMultiplier_ = value > 0.01f ? value : 0.01f;
        detail::NoteShownChange();
    }
    bool useSpriteMesh() const { return useSpriteMesh_; }
    void setUseSpriteMesh(bool value) {
        useSpriteMesh_ = value;
        detail::NoteShownChange();
    }

    // ---- pointer test ----
    float alphaHitTestMinimumThreshold() const { return alphaHitTestMinimumThreshold_; }
    void setAlphaHitTestMinimumThreshold(float value) { alphaHitTestMinimumThreshold_ = value; }
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    // ---- size ----
    // Sprite pixels per canvas unit: the sprite's pixels per unit over the canvas's reference.
    float pixelsPerUnit() const;
    void SetNativeSize() override;
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
    int layoutPriority() const override { return 0; }

    std::string TypeName() const override { return "Image"; }
    std::string DebugState() const override;

  private:
    float PreferredAlong(int axis) const;

    std::shared_ptr<Sprite> sprite_;
    std::shared_ptr<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float pixelsPerUnitMultiplier_ = 1.0f;
    bool useSpriteMesh_ = false;
    float alphaHitTestMinimumThreshold_ = 0.0f;
};

// RawImage: shows a texture (or the part of it that uvRect picks), tinted by its colour.
class RawImage : public MaskableGraphic {
  public:
    RawImage() = default;

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void setTexture(std::shared_ptr<Texture> texture);
    Rect uvRect() const { return uvRect_; }
    void setUvRect(Rect r) {
        uvRect_ = r;
        detail::NoteShownChange();
    }
    void SetNativeSize() override;

    std::string TypeName() const override { return "RawImage"; }
    std::string DebugState() const override;

  private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace platform
