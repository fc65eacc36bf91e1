// Addressables: the asset delivery system. Content is found by address through catalogs (ContentCatalog)
// and lives in bundles (AssetBundle): packaged ones inside the app, downloadable ones on the static file
// server next to the remote catalog, cached by version in the data folder (Caching).
//
// Where things are (AddressablesSettings changes them):
//   packaged catalog   <streamingAssetsPath>/aa/catalog_<platform>.json   (its "remote" names the remote one)
//   packaged bundles   <streamingAssetsPath>/aa/bundles/<name>.bundle
//   remote catalog     <gate URL>/<remote>.json and its hash <gate URL>/<remote>.hash
//   remote bundles     <folder of the remote catalog>/<name>.bundle
//   cached catalog     <persistentDataPath>/CatalogCache/<id>.json and <id>.hash
//   cached bundles     <persistentDataPath>/BundleCache/<name>/<hash>
//
// Start-up: InitializeAsync reads the packaged catalog, or the copy of the remote catalog that an earlier
// run downloaded (checked against its hash). CheckForCatalogUpdates compares the remote catalog's hash
// with the one in use; UpdateCatalogs downloads the newer catalog, checks it against that hash and keeps
// it. Downloads and loads check every bundle against the hash its catalog gives before they cache or
// open it; a bundle that does not match fails the operation. Every operation starts the initialisation
// when it has not run yet and waits for it.
//
// Loads by address: "address" (or a label: its first entry), "atlas[sprite]" for one sprite of an atlas.
// A load holds the bundles it opened until its handle is released; an instance (InstantiateAsync) is
// destroyed when its handle is released (or ReleaseInstance); a scene's bundles are held until the scene
// is unloaded. All on the main thread; operations end from the frame loop.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/assets/AssetBundle.h"
#include "platform/assets/AsyncOperationHandle.h"
#include "platform/assets/BundleCache.h"
#include "platform/assets/ContentCatalog.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"

namespace platform {

class SceneObject;
class Transform;

// How the locations of several keys are put together: every location of any key.
enum class MergeMode { Union = 1 };

struct AddressablesSettings {
    std::string packagedFolder;  // "" for <streamingAssetsPath>/aa
    std::string remoteBaseUrl;   // "" for the gate URL (Application::gateUrl())
    std::string platformName;    // "" for the running platform's ("Android", "iOS", ...)
    int catalogTimeoutSeconds = 30;
    int bundleTimeoutSeconds = 300;
};

// A scene loaded by address; with deferred activation it waits at 90 % until ActivateAsync.
class SceneInstance {
  public:
    SceneInstance() = default;
    SceneInstance(std::shared_ptr<AsyncOperation> operation, int priority)
        : operation_(std::move(operation)), priority_(priority) {}

    // The scene once activated; null before.
    Scene* scene() const { return operation_ ? operation_->scene() : nullptr; }
    // Lets a deferred scene activate (at the start of the next frame); answers the scene manager's
    // operation, done once it is active.
    std::shared_ptr<AsyncOperation> ActivateAsync() const {
        if (operation_) operation_->setAllowSceneActivation(true);
        return operation_;
    }
    const std::shared_ptr<AsyncOperation>& operation() const { return operation_; }
    // The priority it was asked with; scene loads run in the order they were asked.
    int priority() const { return priority_; }

  private:
    std::shared_ptr<AsyncOperation> operation_;
    int priority_ = 0;
};

class Addressables {
  public:
    // ---- settings (before the first operation of an engine) ----
    static void Configure(AddressablesSettings settings);
    static AddressablesSettings settings();
    // The platform's name in catalog file names.
    static std::string PlatformName();

    // ---- catalogs ----
    static AsyncOperationHandle<bool> InitializeAsync();
    // The ids of the catalogs whose remote version differs from the one in use.
    static AsyncOperationHandle<std::vector<std::string>> CheckForCatalogUpdates(bool autoReleaseHandle = true);
    // Updates the given catalogs, or with none every catalog that has a newer remote version; answers the
    // catalogs now in use for them.
    static AsyncOperationHandle<std::vector<std::shared_ptr<const ContentCatalog>>> UpdateCatalogs(
        std::vector<std::string> catalogIds = {}, bool autoReleaseHandle = false);
    // The catalogs in use.
    static std::vector<std::shared_ptr<const ContentCatalog>> ResourceLocators();

    // ---- downloads ----
    // Bytes still to download for the keys (their bundles and the bundles those need); fails for a key
    // no catalog has.
    static AsyncOperationHandle<int64_t> GetDownloadSizeAsync(std::vector<std::string> keys);
    static AsyncOperationHandle<int64_t> GetDownloadSizeAsync(std::string key);
    // Downloads into the cache every bundle the keys need that is not there yet, with the bytes downloaded
    // of the total as its download status.
    static AsyncOperationHandle<bool> DownloadDependenciesAsync(std::vector<std::string> keys, MergeMode mode,
                                                                bool autoReleaseHandle = false);
    static AsyncOperationHandle<bool> DownloadDependenciesAsync(std::string key, bool autoReleaseHandle = false);

    // ---- loads ----
    template <class T>
    static AsyncOperationHandle<std::shared_ptr<T>> LoadAssetAsync(std::string key) {
        auto op = std::make_shared<detail::Operation<std::shared_ptr<T>>>();
        detail::Operation<std::shared_ptr<T>>* raw = op.get();
        StartLoad(op, std::move(key), typeid(T),
                  [raw](std::shared_ptr<void> asset) { raw->result = std::static_pointer_cast<T>(std::move(asset)); });
        return AsyncOperationHandle<std::shared_ptr<T>>(op);
    }
    // Builds an instance of the prefab at the address under `parent` (a root when null).
    static AsyncOperationHandle<Ref<SceneObject>> InstantiateAsync(std::string key, Transform* parent = nullptr,
                                                                   bool trackHandle = true);
    // Destroys an instance made by InstantiateAsync and releases its load; false for any other object.
    static bool ReleaseInstance(SceneObject* instance);
    // Loads the scene at the address through the scene manager.
    static AsyncOperationHandle<SceneInstance> LoadSceneAsync(std::string key,
                                                              LoadSceneMode mode = LoadSceneMode::Single,
                                                              bool activateOnLoad = true, int priority = 100);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const SceneInstance& scene);

    // ---- memory ----
    // Gives back the loads of instances destroyed by other means and unloads the bundles that no handle
    // holds any more; answers how many bundles it unloaded.
    static int UnloadUnusedAssets();
    static int OpenBundleCount();

    template <class R>
    static void Release(const AsyncOperationHandle<R>& handle) {
        handle.Release();
    }

  private:
    static void StartLoad(std::shared_ptr<detail::OperationBase> op, std::string key, std::type_index type,
                          std::function<void(std::shared_ptr<void>)> deliver);
};

}  // namespace platform
