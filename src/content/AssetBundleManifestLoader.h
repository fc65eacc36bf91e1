// AssetBundleManifestLoader: fetches the manifest bundle of the older bundle pipeline and hands its
// manifest ("AssetBundleManifest") on; the manifest is shared by every manifest loader of the run once
// one has it, so later loads answer at once. When its scene starts it reports the player's language,
// which the scene turns into the bundle loader's variant.
#pragma once

#include <memory>
#include <string>

#include "content/AssetBundleParameter.h"
#include "content/VexloSystemLanguage.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class WebRequesterBase;
namespace platform {
class AssetBundle;
class AssetBundleManifest;
}  // namespace platform

class AssetBundleManifestLoader : public platform::Component {
  public:
    static constexpr const char* kManifestAssetName = "AssetBundleManifest";

    // ---- fields ----
    std::shared_ptr<AssetBundleParameter> _AssetBundleParameter;
    std::string _AssetBundleName;  // the manifest bundle's name
    AssetBundleManifestEvent _OnManifest;
    static inline std::shared_ptr<platform::AssetBundleManifest> _Manifest;  // shared by all manifest loaders
    platform::Ref<WebRequesterBase> _WebRequester;
    VexloSystemLanguageEvent _OnLanguageSet;

    // ---- properties ----
    // The stored language code (the device's Service record).
    std::string LanguageCode() const;
    void LanguageCode(const std::string& code);
    VexloSystemLanguage Language() const;

    // ---- loading ----
    void Load();
    void HandleManifest(std::shared_ptr<platform::AssetBundle> assetBundle);

  protected:
    void Awake() override;
    void Start() override;

  private:
    platform::Routine FetchManifest(std::string uri);
};

class AssetBundleManifestLoaderForMultiLanguage : public AssetBundleManifestLoader {
  public:
    Event<> _OnStart;
    VexloSystemLanguageEvent _OnLanguage;
    bool _IsLoadDelay = false;

    void DelayLoad();

  protected:
    void Start() override;
};
