// UIBehaviour: the base of the UI's components. Adding one to an object gives the object a rect
// transform when it has a plain one, as every UI element stands on a rectangle.
//
// The parts a UI component plays (a layout element, a layout controller, a raycast filter, a graphic and
// its kind, a canvas, a canvas group, a mask) are found once per component (roles()); layout, raycasts and canvas
// groups look for them among the UI components of an object only, so a plain component that implements, say,
// ILayoutElement takes no part.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Canvas;
class CanvasGroup;
class Graphic;
class Image;
class MaskableGraphic;
class Mask;
class RawImage;
class RectMask2D;
class Text;
class ICanvasRaycastFilter;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;

class UIBehaviour : public Component {
  public:
    RectTransform* rectTransform() const;
    // Enabled and its object active in the hierarchy.
    bool IsActive() const { return isActiveAndEnabled(); }
    // The nearest enabled canvas on its object or above it (null outside a canvas).
    Canvas* canvas() const;

    struct Roles {
        ILayoutElement* layoutElement = nullptr;
        ILayoutController* layoutController = nullptr;
        bool layoutGroup = false;     // the controller sets its children
        bool selfController = false;  // the controller sets its own rectangle
        ILayoutIgnorer* layoutIgnorer = nullptr;
        ICanvasRaycastFilter* raycastFilter = nullptr;
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;
        CanvasGroup* canvasGroup = nullptr;
        // what drawing asks of a component, found once rather than on every frame
        MaskableGraphic* maskableGraphic = nullptr;
        Image* image = nullptr;
        RawImage* rawImage = nullptr;
        Text* text = nullptr;
        Mask* mask = nullptr;
        RectMask2D* rectMask = nullptr;
    };
    const Roles& roles() const;

  protected:
    UIBehaviour();

    // ---- UI notifications ----
    friend class RectTransform;
    // Its rectangle's size changed.
    virtual void OnRectTransformDimensionsChange() {}

  private:
    mutable Roles roles_;
    mutable bool rolesKnown_ = false;
};

}  // namespace platform
