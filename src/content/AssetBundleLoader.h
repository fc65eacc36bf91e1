// The older bundle pipeline, beside the asset delivery system: a bundle is named, its dependencies are
// taken from the bundle manifest and stacked so that they come off before the bundle that needs them,
// each name is checked against the device's bundle cache by version hash, its download size is recorded
// for the size texts (AssetBundleSizeControl), and the loaded bundles are stacked until they are
// unloaded. The per-language loader rewrites the names of bundles that have language variants.
//
// The fetch of each name follows its size: the bundle comes from the device cache or the bundle server
// (AssetBundle::LoadFromCacheOrDownload, checked against the manifest's hash and cached), is added and
// the next name is loaded. A fetch that fails is tried again a few times (ReloadFailAssetBundle), then the
// load stops with an error line.
//
//   manifestLoader->_OnManifest.AddPersistentListener(loader, &AssetBundleLoader::LoadManifest);
//   loader->_OnAssetBundle.AddPersistentListener(paths, &ScenePathLoader::HandleAsset);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/AssetBundleParameter.h"
#include "foundation/core/Events.h"
#include "platform/assets/Hash128.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class AssetBundleSizeControl;
class WebRequesterBase;
namespace platform {
class AssetBundle;
class AssetBundleManifest;
}  // namespace platform

class AssetBundleLoader : public platform::Component {
  public:
    // Fetches of one name before the load gives up on it.
    static constexpr int32_t kFetchAttempts = 3;

    // ---- fields ----
    std::shared_ptr<AssetBundleParameter> _AssetBundleParameter;
    platform::Ref<AssetBundleSizeControl> _AssetBundleSizeControl;  // the scene's instance when unset
    std::string _AssetBundleName;
    std::string _Variant;
    std::string _NeedMultiLanguageCompare = "multilanguageload";
    platform::Ref<WebRequesterBase> _WebRequester;
    std::vector<std::string> _AssetBundleNames;                         // a stack: the back is the top
    std::vector<std::shared_ptr<platform::AssetBundle>> _AssetBundles;  // a stack: the back is the top
    std::shared_ptr<platform::AssetBundleManifest> _Manifest;
    FloatEvent _OnCurrentCount;
    FloatEvent _OnTotalCount;
    AssetBundleEvent _OnAssetBundle;
    Event<> _OnLoadAssetBundle;
    Event<> _OnLoadLastAssetBundle;
    Event<> _OnDownLoadStartEvent;
    std::string _LastAssetBundleName;
    bool isFinishGetBundlesSize = false;

    // ---- properties ----
    WebRequesterBase* WebRequester();
    std::shared_ptr<platform::AssetBundle> AssetBundle() const;
    // Reading it also names the component's object after the bundle.
    const std::string& AssetBundleName();
    const std::string& Variant() const { return _Variant; }
    const std::shared_ptr<platform::AssetBundleManifest>& Manifest() const { return _Manifest; }

    // ---- loading ----
    void PushName(const std::string& name) { _AssetBundleNames.push_back(name); }
    // The configured bundle with its configured hash.
    void Load();
    virtual void Load(std::shared_ptr<platform::AssetBundleManifest> manifest);
    // For scene wiring: the manifest event's listener.
    void LoadManifest(std::shared_ptr<platform::AssetBundleManifest> manifest) { Load(std::move(manifest)); }
    void Load(const std::shared_ptr<platform::AssetBundleManifest>& manifest, const std::string& assetBundleName);
    void _Load(const std::string& information_Hash, uint32_t information_Crc, const std::string& assetBundleName);
    virtual void LoadNext();
    virtual void AddAssetBundles(std::shared_ptr<platform::AssetBundle> assetBundle);
    void UnloadAssetBundles();
    void ReloadFailAssetBundle();
    void Resume();
    void SendGetBundleSizeListApi();
    platform::Routine GetBundleSizeList();

  protected:
    void OnDestroy() override;
    AssetBundleSizeControl* SizeControl();

  private:
    // The fetch of one name, once its size is recorded.
    void Fetch(const std::string& uri, const platform::Hash128& hash, const std::string& assetBundleName);
    platform::Routine FetchRoutine(std::string uri, platform::Hash128 hash, std::string assetBundleName);

    int32_t _failedFetches = 0;  // failed fetches of _LastAssetBundleName in a row
};

// A bundle that has language variants, with the variant's name and the bundle loaded for it.
struct MultiBundleData {
    std::string _bundleName;
    std::string _bundleNameWithLanguage;
    std::shared_ptr<platform::AssetBundle> _currentLoadAssetBundle;
    AssetBundleEvent _OnAssetBundle;

    const std::string& bundleNameWithLanguage() const { return _bundleNameWithLanguage; }
    void SetBundle(std::shared_ptr<platform::AssetBundle> assetBundle) {
        _currentLoadAssetBundle = std::move(assetBundle);
    }
    void OnAssetBundleStart() { _OnAssetBundle.Invoke(_currentLoadAssetBundle); }
};

class AssetBundleLoaderForMultiLanguage : public AssetBundleLoader {
  public:
    std::vector<MultiBundleData> _multiBundleData;        // scene data: the bundles with language variants
    std::vector<MultiBundleData> _multiBundleDataNormal;  // their dependencies, filled while loading
    Event<> _OnStop;
    std::string _currentAssetBundleName;

    // oriName, or oriName + "." + the variant in lower case.
    std::string GetMultiLanguageNewName(const std::string& oriName) const;
    void DelayUnload();

    void Load(std::shared_ptr<platform::AssetBundleManifest> manifest) override;
    void LoadNext() override;
    void AddAssetBundles(std::shared_ptr<platform::AssetBundle> assetBundle) override;

  private:
    platform::Routine DelayUnloadRoutine();
};

// Raises the scene paths of a loaded bundle, path i on event i.
class ScenePathLoader : public platform::Component {
  public:
    std::vector<std::string> _Paths;
    std::vector<StringEvent> _OnPath;

    const std::vector<std::string>& Paths() const { return _Paths; }
    void HandleAsset(std::shared_ptr<platform::AssetBundle> assetBundle);
};
