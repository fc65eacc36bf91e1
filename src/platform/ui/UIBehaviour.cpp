#include "platform/ui/UIBehaviour.h"

#include "platform/ui/Canvas.h"

namespace platform {

UIBehaviour::UIBehaviour() {
    if (SceneObject* o = sceneObject()) EnsureRectTransform(*o);
}

RectTransform* UIBehaviour::rectTransform() const {
    SceneObject* o = sceneObject();
    return o ? EnsureRectTransform(*o) : nullptr;
}

Canvas* UIBehaviour::canvas() const { return GetComponentInParent<Canvas>(true); }

}  // namespace platform
