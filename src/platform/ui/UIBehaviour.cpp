/*
 * Gives UI components their rect transform, their roles and their nearest canvas. Roles are found
 * by casting once and then kept, while the canvas is searched for on each call by reading the
 * roles of the components on each object up the parent chain.
 */
#include "platform/ui/UIBehaviour.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutInterfaces.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"

namespace platform {

UIBehaviour::UIBehaviour() {
    if (SceneObject* o = sceneObject()) EnsureRectTransform(*o);
}

// Null when the component has no scene object, so callers that may run without one must check.
RectTransform* UIBehaviour::rectTransform() const {
    SceneObject* o = sceneObject();
    return o ? EnsureRectTransform(*o) : nullptr;
}

// Must not be called from a constructor: until the derived parts exist the casts find nothing, and
// those nulls would be kept for good.
const UIBehaviour::Roles& UIBehaviour::roles() const {
    if (rolesKnown_) return roles_;
    // Found when first asked, once the component is fully made.
    auto* self = const_cast<UIBehaviour*>(this);
    // The interfaces are separate bases beside UIBehaviour, as in Text, so only a dynamic_cast can
    // reach them.
    roles_.layoutElement = dynamic_cast<ILayoutElement*>(self);
    roles_.layoutController = dynamic_cast<ILayoutController*>(self);
    roles_.layoutGroup = dynamic_cast<ILayoutGroup*>(self) != nullptr;
    roles_.selfController = dynamic_cast<ILayoutSelfController*>(self) != nullptr;
    roles_.layoutIgnorer = dynamic_cast<ILayoutIgnorer*>(self);
    roles_.raycastFilter = dynamic_cast<ICanvasRaycastFilter*>(self);
    roles_.graphic = dynamic_cast<Graphic*>(self);
    roles_.canvas = dynamic_cast<Canvas*>(self);
    roles_.canvasGroup = dynamic_cast<CanvasGroup*>(self);
    roles_.maskableGraphic = dynamic_cast<MaskableGraphic*>(self);
    roles_.image = dynamic_cast<Image*>(self);
    roles_.rawImage = dynamic_cast<RawImage*>(self);
    roles_.text = dynamic_cast<Text*>(self);
    roles_.mask = dynamic_cast<Mask*>(self);
    roles_.rectMask = dynamic_cast<RectMask2D*>(self);
    rolesKnown_ = true;
    return roles_;
}

// Not cached, so a new parent or a canvas switched off shows at the next call.
Canvas* UIBehaviour::canvas() const {
    for (const SceneObject* o = sceneObject(); o; o = o->parent())
        for (UIBehaviour* u : UIComponentsOf(o))
            if (Canvas* c = u->roles().canvas; c && c->enabled()) return c;
    return nullptr;
}

}  // namespace platform
