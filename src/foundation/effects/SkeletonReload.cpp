/*
 * Rereads skeleton data from its asset and rebuilds the renderer; ReloadMecanim and ReloadGraphic
 * both go through ReloadRenderer.
 */
#include "foundation/effects/SkeletonReload.h"

#include "platform/anim/SkeletonRenderer.h"
#include "platform/core/SceneObject.h"

using platform::spine::SkeletonDataAsset;

bool SkeletonReload::SkeletonDataAssetIsValid(SkeletonDataAsset* asset) {
    return asset && asset->GetSkeletonData(true) != nullptr;
}

void SkeletonReload::Reload(SkeletonDataAsset* asset) {
    if (!SkeletonDataAssetIsValid(asset)) return;
    for (const auto& atlas : asset->atlasAssets) {
        if (atlas) atlas->Clear();
    }
    asset->Clear();
    asset->GetSkeletonData(true);
}

void SkeletonReload::ReloadMecanim() {
    ReloadRenderer(_skeletonMecanim.get());
}

void SkeletonReload::ReloadGraphic() {
    ReloadRenderer(_skeletonGraphic.get());
}

void SkeletonReload::ReloadRenderer(platform::spine::SkeletonRenderer* renderer) {
    if (!renderer) return;
    // Reload leaves an invalid asset untouched and reports nothing back, so the renderer is
    // initialised and its mesh updated in that case too.
    Reload(renderer->skeletonDataAsset.get());
    renderer->Initialize(true, false);
    renderer->UpdateMesh();
}
