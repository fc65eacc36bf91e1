// SkeletonReload: reads the skeleton and atlas data of a skeleton renderer again (after the assets behind
// them were updated) and rebuilds the renderer from it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform::spine {
class SkeletonDataAsset;
class SkeletonGraphic;
class SkeletonMecanim;
class SkeletonRenderer;
}  // namespace platform::spine

class SkeletonReload : public platform::Component {
  public:
    // ---- fields ----
    platform::Ref<platform::spine::SkeletonGraphic> _skeletonGraphic;
    platform::Ref<platform::spine::SkeletonMecanim> _skeletonMecanim;

    // True when `asset` is there and gives its skeleton data (asked quietly).
    static bool SkeletonDataAssetIsValid(platform::spine::SkeletonDataAsset* asset);
    // For a valid asset: clears its atlas assets (skipping empty entries) and itself, then reads its
    // skeleton data again, quietly. Nothing otherwise.
    static void Reload(platform::spine::SkeletonDataAsset* asset);
    // Reloads the data of the renderer, rebuilds the renderer from it (errors reported) and refreshes its
    // mesh once; nothing when it is not set.
    void ReloadMecanim();
    void ReloadGraphic();

  private:
    static void ReloadRenderer(platform::spine::SkeletonRenderer* renderer);
};
