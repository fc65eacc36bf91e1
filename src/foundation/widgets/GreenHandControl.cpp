/*
 * Switches its own scene object on or off by a number.
 */
#include "foundation/widgets/GreenHandControl.h"

#include "platform/core/SceneObject.h"

void GreenHandControl::ShowCtrl(int32_t isShow) {
    if (sceneObject()) sceneObject()->SetActive(isShow != 0);
}
