// UIBehaviour: the base of the UI's components. Adding one to an object gives the object a rect
// transform when it has a plain one, as every UI element stands on a rectangle.
#pragma once

#include "platform/core/Component.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Canvas;

class UIBehaviour : public Component {
public:
    RectTransform* rectTransform() const;
    // Enabled and its object active in the hierarchy.
    bool IsActive() const { return isActiveAndEnabled(); }
    // The nearest canvas on its object or above it (null outside a canvas).
    Canvas* canvas() const;

protected:
    UIBehaviour();

    // ---- UI notifications ----
    friend class RectTransform;
    // Its rectangle's size changed.
    virtual void OnRectTransformDimensionsChange() {}
};

}  // namespace platform
