/*
 * Switches or reports its object's visibility and passes clicks on to scene bindings.
 */
#include "foundation/widgets/ButtonClick.h"

#include "platform/core/SceneObject.h"

void ButtonClick::SetActiveSwitch() {
    // Under a hidden parent this reads false, so the object is set active.
    sceneObject()->SetActive(!sceneObject()->activeInHierarchy());
}

void ButtonClick::ClickEvent() {
    _OnClick.Invoke();
}

void ButtonClick::GameObjectActiveEvent() {
    if (sceneObject()->activeInHierarchy()) {
        _gameObjectActive.Invoke();
    } else {
        _gameObjectNotActive.Invoke();
    }
}
