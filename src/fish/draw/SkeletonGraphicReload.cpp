/*
 * Finds the skeletal graphic on its own object while none is set, keeps it, and reloads it if
 * there is one.
 */
#include "fish/draw/SkeletonGraphicReload.h"

void SkeletonGraphicReloadFish::SkeletonReload() {
    if (!_skeletonGraphic)
        _skeletonGraphic =
            platform::Ref<platform::spine::SkeletonGraphic>(GetComponent<platform::spine::SkeletonGraphic>());
    if (_skeletonGraphic) _skeletonGraphic->Reload();
}
