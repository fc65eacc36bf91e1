/*
 * Obtains the bundle manifest once per run and passes it to listeners, and reports the player's
 * language when the scene starts. Load answers from the shared manifest if there is one; otherwise
 * FetchManifest downloads the bundle and HandleManifest takes the manifest out, shares it and
 * unloads the bundle. A failure is logged and raises no event, so a later Load tries again.
 */
#include "content/AssetBundleManifestLoader.h"

#include "content/MultiLanguageParameters.h"
#include "foundation/core/Debug.h"
#include "foundation/state/SystemProxy.h"
#include "net/http/WebRequesterBase.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetBundleManifest.h"
#include "platform/core/SceneObject.h"

// ---- properties ----

std::string AssetBundleManifestLoader::LanguageCode() const {
    return SystemProxy::IsExist() ? SystemProxy::Instance()->LanguageCode() : std::string();
}

void AssetBundleManifestLoader::LanguageCode(const std::string& code) {
    // Without a SystemProxy the code is dropped silently, and the getter returns an empty string.
    if (SystemProxy::IsExist()) SystemProxy::Instance()->LanguageCode(code);
}

VexloSystemLanguage AssetBundleManifestLoader::Language() const {
    return CurrentPlayerLanguage();
}

// ---- life cycle ----

void AssetBundleManifestLoader::Awake() {
    _WebRequester = platform::Ref<WebRequesterBase>(sceneObject()->GetComponent<WebRequesterBase>());
}

void AssetBundleManifestLoader::Start() {
    _OnLanguageSet.Invoke(Language());
}

void AssetBundleManifestLoaderForMultiLanguage::Start() {
    // The base Start is not called, so _OnLanguageSet stays silent in this class. With the delay
    // set, nothing is raised until DelayLoad is called from outside.
    if (_IsLoadDelay) return;
    DelayLoad();
}

void AssetBundleManifestLoaderForMultiLanguage::DelayLoad() {
    // The language goes out before the start event, so listeners that begin loading on start
    // already have it.
    _OnLanguage.Invoke(Language());
    _OnStart.Invoke();
}

// ---- loading ----

void AssetBundleManifestLoader::Load() {
    if (_Manifest) {
        _OnManifest.Invoke(_Manifest);
        return;
    }
    const std::string uri =
        _AssetBundleParameter ? _AssetBundleParameter->GetUri(_AssetBundleName, "", "", "") : std::string();
    if (uri.empty()) {
        Debug::LogErrorFormat("[LOG ERROR] The manifest bundle \"{0}\" has no address.", _AssetBundleName);
        return;
    }
    StartCoroutine(FetchManifest(uri));
}

platform::Routine AssetBundleManifestLoader::FetchManifest(std::string uri) {
    // The manifest bundle's version is not known beforehand: it is downloaded every time, not cached.
    auto load = platform::AssetBundle::LoadFromCacheOrDownload(uri, platform::Hash128());
    co_await load;
    if (load.Status() != platform::AsyncOperationStatus::Succeeded || !load.Result()) {
        Debug::LogErrorFormat("[LOG ERROR] Get AssetBundleManifest:{0} Fail. {1}", _AssetBundleName,
                              load.OperationException());
        co_return;
    }
    HandleManifest(load.Result());
}

void AssetBundleManifestLoader::HandleManifest(std::shared_ptr<platform::AssetBundle> assetBundle) {
    if (!assetBundle) return;
    std::string error;
    auto manifest = assetBundle->LoadAsset<platform::AssetBundleManifest>(kManifestAssetName, error);
    if (!manifest) {
        Debug::LogErrorFormat("[LOG ERROR] The bundle {0} holds no {1}: {2}", assetBundle->name(), kManifestAssetName,
                              error);
        assetBundle->Unload();
        return;
    }
    // The manifest is shared before the event is raised, so a listener that calls Load gets it at
    // once.
    _Manifest = std::move(manifest);
    _OnManifest.Invoke(_Manifest);
    assetBundle->Unload();
}
