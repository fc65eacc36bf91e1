/*
 * Holds what an image or raw image shows and works out its size. Replacing the sprite, type or
 * texture marks the whole graphic dirty, while a new fill amount only notes a shown change. Layout
 * sizes and the native size of Image both go through pixelsPerUnit, which converts sprite pixels
 * to canvas units.
 */
#include "platform/ui/Image.h"

#include <cstdio>

#include "platform/core/ShownChanges.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace {
std::string Join(std::string a, const std::string& b) {
    if (b.empty()) return a;
    if (a.empty()) return b;
    return a + " " + b;
}
}  // namespace

void Image::setSprite(std::shared_ptr<Sprite> sprite) {
    // Compares pointers, not contents, so passing the same Sprite object again does not mark the
    // graphic dirty.
    if (sprite_ == sprite) return;
    sprite_ = std::move(sprite);
    SetAllDirty();
}

void Image::setOverrideSprite(std::shared_ptr<Sprite> sprite) {
    // Tests the field and not overrideSprite(), since the getter falls back to the plain sprite.
    // Setting null returns the image to that sprite.
    if (overrideSprite_ == sprite) return;
    overrideSprite_ = std::move(sprite);
    SetAllDirty();
}

void Image::setType(Type value) {
    if (type_ == value) return;
    type_ = value;
    SetAllDirty();
}

void Image::setFillAmount(float value) {
    detail::NoteShownChange();
    fillAmount_ = Mathf::Clamp01(value);
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    (void)screenPoint;
    (void)eventCamera;
    if (alphaHitTestMinimumThreshold_ <= 0) return true;
    if (alphaHitTestMinimumThreshold_ > 1) return false;
    return true;  // no pixels: every sprite counts as opaque
}

float Image::pixelsPerUnit() const {
    // Both values fall back to 100, giving 1 without a sprite and canvas. A sprite of 200 pixels
    // per unit on a reference of 100 gives 2, so 64 pixels take 32 units.
    float spritePpu = activeSprite() ? activeSprite()->pixelsPerUnit() : 100.0f;
    Canvas* c = canvas();
    float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    return spritePpu / reference;
}

float Image::PreferredAlong(int axis) const {
    const auto& s = activeSprite();
    if (!s) return 0;
    float ppu = pixelsPerUnit() * pixelsPerUnitMultiplier_;
    // Sliced and tiled sprites ask only for room for their borders. Borders of 12 and 12 with a
    // ratio of 1 and a multiplier of 2 give 24 / 2 = 12.
    if (type_ == Type::Sliced || type_ == Type::Tiled) {
        Vector4 b = s->border();
        return (axis == 0 ? b.x + b.z : b.y + b.w) / ppu;
    }
    return (axis == 0 ? s->width() : s->height()) / pixelsPerUnit();
}

float Image::preferredWidth() const {
    return PreferredAlong(0);
}
float Image::preferredHeight() const {
    return PreferredAlong(1);
}

void Image::SetNativeSize() {
    const auto& s = activeSprite();
    if (!s) return;
    float ppu = pixelsPerUnit();
    RectTransform* rt = rectTransform();
    // With both anchors at one point, the size delta is the full size and no longer relative to
    // the parent's.
    rt->setAnchorMax(rt->anchorMin());
    rt->setSizeDelta({s->width() / ppu, s->height() / ppu});
}

std::string Image::DebugState() const {
    const auto& s = activeSprite();
    std::string out = s ? "sprite=" + s->name() : "sprite=none";
    if (type_ == Type::Filled) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "fill=%.2f", fillAmount_);
        out = Join(out, buf);
    }
    return Join(out, Graphic::DebugState());
}

void RawImage::setTexture(std::shared_ptr<Texture> texture) {
    if (texture_ == texture) return;
    texture_ = std::move(texture);
    SetAllDirty();
}

void RawImage::SetNativeSize() {
    if (!texture_) return;
    RectTransform* rt = rectTransform();
    rt->setAnchorMax(rt->anchorMin());
    // The uv rectangle is a fraction of the texture: 256 pixels with a uv width of 0.5 give 128
    // units, with no pixels-per-unit scaling.
    rt->setSizeDelta({texture_->width() * uvRect_.width, texture_->height() * uvRect_.height});
}

std::string RawImage::DebugState() const {
    return Join(texture_ ? "texture=" + texture_->name() : "texture=none", Graphic::DebugState());
}

}  // namespace platform
