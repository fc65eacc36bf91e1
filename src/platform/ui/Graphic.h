// Graphic: a UI element that is drawn, with a colour, and that can catch pointer events (raycastTarget).
//
// What a player sees of it: shownColor(), its colour tinted by the cross-fade of its selectable's state
// (CrossFadeColor, CrossFadeAlpha), with the alpha of the canvas groups above it; isShown() tells
// whether it is drawn at all. Fades are applied at once; the headless engine does not tween them.
//
// A pointer hits it when the screen point falls inside its rectangle (less raycastPadding) and every
// raycast filter on it and above it (masks, an image's alpha test) lets the point through, and no canvas
// group above it stops raycasts.
#pragma once

#include "platform/core/ShownChanges.h"
#include "platform/math/Vector4.h"
#include "platform/text/Color.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

class Camera;

// A component that can refuse a pointer position on its object (and so for everything under it).
class ICanvasRaycastFilter {
  public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

class Graphic : public UIBehaviour {
  public:
    // ---- colour ----
    Color color() const { return color_; }
    void setColor(Color c) {
        color_ = c;
        detail::NoteShownChange();
    }

    // ---- pointer events ----
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool value) { raycastTarget_ = value; }
    Vector4 raycastPadding() const { return raycastPadding_; }
    void setRaycastPadding(Vector4 value) { raycastPadding_ = value; }
    // Whether the point hits it, as the event system tests it (rectangle aside: see GraphicRaycaster).
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera) const;

    // ---- what is drawn ----
    // The tint and alpha that its selectable's state cross-fades it to (white, 1 at first).
    void CrossFadeColor(Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha, bool useRGB = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Color crossFadeColor() const { return tint_; }
    float crossFadeAlpha() const { return fadeAlpha_; }
    // The colour on screen: colour × tint, alpha × fade alpha × the canvas groups' alpha.
    Color shownColor() const;
    // The same with the canvas groups' alpha given (a walk down the hierarchy that multiplies it as it
    // goes need not look up the groups of every graphic again).
    Color shownColorWithGroups(float groupsAlpha) const;
    // Enabled on an active object inside an enabled canvas, with a shown alpha above 0.
    bool isShown() const;

    // ---- size ----
    // Sets the rectangle to the size of what it shows (an image's sprite); nothing for plain graphics.
    virtual void SetNativeSize() {}

    // ---- marks ----
    void SetLayoutDirty();
    void SetAllDirty() { SetLayoutDirty(); }

    std::string DebugState() const override;

  protected:
    Graphic() = default;
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }
    void OnTransformParentChanged() override { SetLayoutDirty(); }

  private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    float fadeAlpha_ = 1.0f;
    bool raycastTarget_ = true;
    Vector4 raycastPadding_{};
};

// A graphic that masks above it clip.
class MaskableGraphic : public Graphic {
  public:
    bool maskable() const { return maskable_; }
    void setMaskable(bool value) {
        maskable_ = value;
        detail::NoteShownChange();
    }
    // Whether a mask above it leaves none of it visible.
    bool IsClippedAway() const;

  protected:
    MaskableGraphic() = default;

  private:
    bool maskable_ = true;
};

}  // namespace platform
