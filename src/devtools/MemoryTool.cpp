/*
 * Logs the open bundle count and then unloads unused assets, so the logged figure is from before
 * the unload.
 */
#include "devtools/MemoryTool.h"

#include <string>

#include "foundation/core/Debug.h"
#include "platform/assets/Addressables.h"

void MemoryTool::FreeMemory() {
    Debug::Log("[Log] MemoryTool run FreeMemory !");
    Debug::Log("[Log] MemoryTool open bundles: " + std::to_string(platform::Addressables::OpenBundleCount()));
    platform::Addressables::UnloadUnusedAssets();
}
