/*
 * Forwards to AssetBundle and returns its count; no state is kept here.
 */
#include "platform/assets/Resources.h"

#include "platform/assets/AssetBundle.h"

namespace platform {

int Resources::UnloadUnusedAssets() {
    return AssetBundle::UnloadUnusedAssetsOfOpenBundles();
}

}  // namespace platform
