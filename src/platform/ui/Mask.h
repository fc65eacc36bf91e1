// Masks: what lies under a mask's object is only seen, and only catches pointer events, inside the
// mask's rectangle. Mask clips to its object's graphic (drawn or not, showMaskGraphic); RectMask2D clips
// to its rectangle without needing a graphic.
#pragma once

#include "platform/core/ShownChanges.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {

class Mask : public UIBehaviour, public ICanvasRaycastFilter {
  public:
    Mask() = default;

    bool showMaskGraphic() const { return showMaskGraphic_; }
    void setShowMaskGraphic(bool value) {
        showMaskGraphic_ = value;
        detail::NoteShownChange();
    }
    // The graphic on its object, which gives the clipping shape.
    Graphic* graphic() const { return GetComponent<Graphic>(); }
    // Enabled with a graphic to clip to.
    bool MaskEnabled() const { return IsActive() && graphic() != nullptr; }

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
    std::string TypeName() const override { return "Mask"; }

  private:
    bool showMaskGraphic_ = true;
};

class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
  public:
    RectMask2D() = default;

    // Insets of the clipping rectangle: left, bottom, right, top.
    Vector4 padding() const { return padding_; }
    void setPadding(Vector4 value) {
        padding_ = value;
        detail::NoteShownChange();
    }

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
    std::string TypeName() const override { return "RectMask2D"; }

  private:
    Vector4 padding_{};
};

}  // namespace platform
