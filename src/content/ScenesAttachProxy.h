// ScenesAttachProxy: adds a scene packed in a bundle of the older bundle pipeline to the open scenes. The
// scene's name is the bundle's: the bundle loader loads it with its dependencies once the manifest loader
// handed the manifest on, the loaded bundle reaches HandleAsset through the scene's wiring, which raises
// its scene paths; RunScenesAttach loads one of them additively and then asks for the bundles' unload.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class AssetBundleLoader;
class AssetBundleManifestLoader;
namespace platform {
class AssetBundle;
class AsyncOperation;
}  // namespace platform

class ScenesAttachProxy : public MonoSingleton<ScenesAttachProxy> {
  public:
    // ---- fields ----
    platform::Ref<AssetBundleManifestLoader> _AssetBundleManifest;
    platform::Ref<AssetBundleLoader> _AssetBundle;
    std::vector<std::string> _Paths;
    std::vector<StringEvent> _OnPath;
    Event<> _OnUnloadBundle;
    std::shared_ptr<platform::AsyncOperation> operation;

    const std::vector<std::string>& Paths() const { return _Paths; }

    // ---- attaching ----
    void ScenesAttach(const std::string& sceneName) { Load(sceneName); }
    void Load(const std::string& sceneName);
    void HandleAsset(std::shared_ptr<platform::AssetBundle> bundle);
    // Loads the scene at the path of the handled bundle additively.
    void StartScenesAttach(const std::string& sceneName);
    platform::Routine RunScenesAttach(std::string sceneName);

  private:
    std::shared_ptr<platform::AssetBundle> _bundle;  // the bundle whose scenes are attached
};
