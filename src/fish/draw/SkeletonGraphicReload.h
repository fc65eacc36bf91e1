// SkeletonGraphicReloadFish and SkeletonGraphicReload1: each time their object is shown, they rebuild the
// skeletal graphic on it from its data asset (atlases and data cleared and read again), so a graphic whose
// asset was updated while hidden shows the new skeleton from its first frame. The two behave alike.
#pragma once

#include "platform/anim/SkeletonRenderer.h"
#include "platform/core/Component.h"

class SkeletonGraphicReloadFish : public platform::Component {
  public:
    platform::Ref<platform::spine::SkeletonGraphic> _skeletonGraphic;

    void SkeletonReload();
    // True when the asset is set and its skeleton data reads.
    static bool SkeletonDataAssetIsValid(platform::spine::SkeletonDataAsset* asset) {
        return asset && asset->GetSkeletonData(true) != nullptr;
    }

  protected:
    void OnEnable() override { SkeletonReload(); }
};

class SkeletonGraphicReload1 : public SkeletonGraphicReloadFish {};
