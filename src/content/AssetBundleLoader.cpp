/*
 * Loads a bundle and the bundles it depends on, one at a time. Names wait on a stack with the
 * requested bundle at the bottom; LoadNext takes the top one, _Load settles its address, hash and
 * size record, and FetchRoutine fetches it, stacks the result and calls LoadNext again until no
 * name is left. That loop runs through the virtual LoadNext and AddAssetBundles, which the
 * per-language loader replaces to match bundles to its entries by name. Loaded bundles stay
 * stacked until they are unloaded or the component is destroyed.
 */
#include "content/AssetBundleLoader.h"

#include <algorithm>
#include <cctype>

#include "content/AssetBundleSizeControl.h"
#include "foundation/core/Debug.h"
#include "net/http/RpcServices.h"
#include "net/http/WebRequesterBase.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/AssetBundleManifest.h"
#include "platform/assets/BundleCache.h"
#include "platform/core/SceneObject.h"

namespace {

constexpr const char* kAssetBundleLoaderSizeFail = "Get AssetBundle Size Fail.";

std::string AssetBundleLoaderLower(std::string text) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

// ---- properties ----

WebRequesterBase* AssetBundleLoader::WebRequester() {
    // The component found on the same object is kept. While there is none, each call looks again,
    // and callers must handle null.
    if (!_WebRequester)
        _WebRequester = platform::Ref<WebRequesterBase>(sceneObject()->GetComponent<WebRequesterBase>());
    return _WebRequester.get();
}

std::shared_ptr<platform::AssetBundle> AssetBundleLoader::AssetBundle() const {
    // The back is the bundle loaded last, which after a complete load is the requested one and not
    // a dependency.
    return _AssetBundles.empty() ? nullptr : _AssetBundles.back();
}

const std::string& AssetBundleLoader::AssetBundleName() {
    sceneObject()->setName(_AssetBundleName);
    return _AssetBundleName;
}

AssetBundleSizeControl* AssetBundleLoader::SizeControl() {
    // The wired control wins over the shared instance. With neither the result is null, and the
    // callers then go on without size records.
    if (_AssetBundleSizeControl) return _AssetBundleSizeControl.get();
    return AssetBundleSizeControl::IsExist() ? AssetBundleSizeControl::Instance() : nullptr;
}

// ---- loading ----

void AssetBundleLoader::Load() {
    // Without a parameter object the hash text is empty and the checksum 0. This path puts nothing
    // on the name stack, so if that is empty, a successful fetch leads straight to the closing
    // events in LoadNext.
    _Load(_AssetBundleParameter ? _AssetBundleParameter->_AssetBundleInformation.Hash : std::string(),
          _AssetBundleParameter ? _AssetBundleParameter->_AssetBundleInformation.Crc : 0, AssetBundleName());
}

void AssetBundleLoader::Load(std::shared_ptr<platform::AssetBundleManifest> manifest) {
    _Manifest = std::move(manifest);
    // The requested name goes in first so that it comes off last. For bundle A with dependencies B
    // and C the stack becomes A, C, B, and the load order is B, C, A.
    PushName(_AssetBundleName);
    _OnLoadAssetBundle.Invoke();
    if (_Manifest) {
        std::vector<std::string> dependencies = _Manifest->GetAllDependencies(_AssetBundleName);
        for (auto it = dependencies.rbegin(); it != dependencies.rend(); ++it) {
            std::string name = *it;
            // A dependency with language variants is loaded in the chosen language.
            const std::string& prefix = _NeedMultiLanguageCompare;
            // The name must be longer than the prefix and start with it. With the variant KO,
            // multilanguageload_ui.en becomes multilanguageload_ui.ko; everything from the first
            // dot on is replaced, and a name without a dot stays as it is.
            if (!_Variant.empty() && name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0) {
                if (size_t dot = name.find('.'); dot != std::string::npos)
                    name = name.substr(0, dot) + "." + AssetBundleLoaderLower(_Variant);
            }
            PushName(name);
        }
    }
    // The total is sent before LoadNext starts taking names off. It includes the requested bundle,
    // so two dependencies give 3.
    _OnTotalCount.Invoke(static_cast<float>(_AssetBundleNames.size()));
    _OnDownLoadStartEvent.Invoke();
    LoadNext();
}

void AssetBundleLoader::LoadNext() {
    if (_AssetBundleNames.empty()) {
        _OnLoadLastAssetBundle.Invoke();
        // Nothing is handed on if no bundle was stacked, though the event above is raised even
        // then.
        if (!_AssetBundles.empty()) _OnAssetBundle.Invoke(_AssetBundles.back());
        return;
    }
    _LastAssetBundleName = _AssetBundleNames.back();
    _AssetBundleNames.pop_back();
    // Every new name starts with a full set of attempts; failures of the previous name do not
    // count against it.
    _failedFetches = 0;
    Load(_Manifest, _LastAssetBundleName);
}

void AssetBundleLoader::Load(const std::shared_ptr<platform::AssetBundleManifest>& manifest,
                             const std::string& assetBundleName) {
    // Without a manifest the hash is the default one, and the fetch goes ahead with it.
    const platform::Hash128 hash = manifest ? manifest->GetAssetBundleHash(assetBundleName) : platform::Hash128();
    _Load(hash.ToString(), 0, assetBundleName);
}

void AssetBundleLoader::_Load(const std::string& information_Hash, uint32_t information_Crc,
                              const std::string& assetBundleName) {
    (void)information_Crc;
    // An empty address is not stopped here; FetchRoutine logs it and ends the load.
    const std::string uri =
        _AssetBundleParameter ? _AssetBundleParameter->GetUri(assetBundleName, "", "", "") : std::string();
    // Text that does not parse as a hash falls back to the default hash instead of failing.
    const platform::Hash128 hash = platform::Hash128::Parse(information_Hash).value_or(platform::Hash128());
    WebRequesterBase* requester = WebRequester();
    const bool cached = requester ? requester->CheckRequestData(uri, hash, assetBundleName)
                                  : platform::Caching::IsVersionCached(uri, hash);
    AssetBundleSizeControl* sizes = SizeControl();
    // A cached bundle needs no size request, and without a size control there is nobody to ask, so
    // both cases fetch at once.
    if (cached || !sizes) {
        if (sizes) sizes->SetData(assetBundleName);
        Fetch(uri, hash, assetBundleName);
        return;
    }
    // The size answer may come after this component is destroyed. The callbacks hold a Ref and
    // test it first, and they copy the strings because the caller's references may be gone by
    // then.
    platform::Ref<AssetBundleLoader> self(this);
    sizes->GetSingleBundleSize(
        assetBundleName,
        [self, uri, hash, assetBundleName] {
            if (!self) return;
            if (AssetBundleSizeControl* s = self->SizeControl()) s->SetData(assetBundleName);
            self->Fetch(uri, hash, assetBundleName);
        },
        [self, uri, hash, assetBundleName] {
            // A failed size request costs only the size figure: it is logged, and the bundle is
            // fetched all the same.
            if (!self) return;
            Debug::LogErrorFormat("[LOG ERROR] {0}",
                                  "Get AssetBundle:<color=red>" + assetBundleName + "</color> Size Fail.");
            if (AssetBundleSizeControl* s = self->SizeControl()) s->SetData(assetBundleName);
            self->Fetch(uri, hash, assetBundleName);
        });
}

void AssetBundleLoader::Fetch(const std::string& uri, const platform::Hash128& hash,
                              const std::string& assetBundleName) {
    StartCoroutine(FetchRoutine(uri, hash, assetBundleName));
}

// The parameters are taken by value because the coroutine outlives the call that started it, and
// references would dangle after the first wait.
platform::Routine AssetBundleLoader::FetchRoutine(std::string uri, platform::Hash128 hash,
                                                  std::string assetBundleName) {
    if (uri.empty()) {
        Debug::LogErrorFormat("[LOG ERROR] Get AssetBundle:{0} has no address.", assetBundleName);
        co_return;
    }
    auto load = platform::AssetBundle::LoadFromCacheOrDownload(uri, hash);
    co_await load;
    std::shared_ptr<platform::AssetBundle> bundle =
        load.Status() == platform::AsyncOperationStatus::Succeeded ? load.Result() : nullptr;
    if (!bundle) {
        Debug::LogErrorFormat("[LOG ERROR] Get AssetBundle:{0} Fail. {1}", assetBundleName, load.OperationException());
        // A failure of any name but the current one ends here. For the current one, with
        // kFetchAttempts at 3, the first and second failures start a new fetch; the third stops
        // the load, leaving the remaining names stacked and the closing events unraised.
        if (assetBundleName != _LastAssetBundleName) co_return;
        // The same name again, a bounded number of times.
        if (++_failedFetches < kFetchAttempts) {
            const int32_t failed = _failedFetches;
            ReloadFailAssetBundle();
            _failedFetches = failed;
        }
        co_return;
    }
    // The bundle has to be stacked before LoadNext runs, since with no names left LoadNext hands
    // out the back of the stack.
    AddAssetBundles(std::move(bundle));
    LoadNext();
}

void AssetBundleLoader::AddAssetBundles(std::shared_ptr<platform::AssetBundle> assetBundle) {
    _AssetBundles.push_back(std::move(assetBundle));
    // The count is the size of the whole stack, so bundles kept from an earlier load are included.
    _OnCurrentCount.Invoke(static_cast<float>(_AssetBundles.size()));
}

void AssetBundleLoader::UnloadAssetBundles() {
    while (!_AssetBundles.empty()) {
        // Bundles go from the top down, so the requested one is unloaded before its dependencies.
        // Each is taken off the stack before Unload is called on it.
        std::shared_ptr<platform::AssetBundle> bundle = std::move(_AssetBundles.back());
        _AssetBundles.pop_back();
        if (bundle) bundle->Unload();
    }
}

void AssetBundleLoader::ReloadFailAssetBundle() {
    if (AssetBundleSizeControl* sizes = SizeControl()) sizes->SetData(_LastAssetBundleName);
    Load(_Manifest, _LastAssetBundleName);
}

void AssetBundleLoader::Resume() {
    // The failure count is not reset here. After three failures a resumed name gets one more
    // fetch, and a success resets the count through LoadNext.
    Load(_Manifest, _LastAssetBundleName);
}

void AssetBundleLoader::SendGetBundleSizeListApi() {
    AssetBundleSizeControl* sizes = SizeControl();
    // Reading the stack from its back lists the names in load order and leaves the stack itself
    // unchanged.
    std::vector<std::string> names(_AssetBundleNames.rbegin(), _AssetBundleNames.rend());
    platform::Ref<AssetBundleLoader> self(this);
    auto fail = [] {
        rpc_services::Alert(kAssetBundleLoaderSizeFail);
        Debug::LogErrorFormat("[LOG ERROR] {0}", kAssetBundleLoaderSizeFail);
    };
    if (!sizes) {
        fail();
        return;
    }
    sizes->GetBundleSize(
        names,
        [self] {
            if (self) self->isFinishGetBundlesSize = true;
        },
        fail);
}

platform::Routine AssetBundleLoader::GetBundleSizeList() {
    // No sizes are requested here: the routine starts loading the names already on the stack.
    _OnDownLoadStartEvent.Invoke();
    LoadNext();
    co_await platform::NextFrame{};
}

void AssetBundleLoader::OnDestroy() {
    UnloadAssetBundles();
}

// ---- the per-language loader ----

std::string AssetBundleLoaderForMultiLanguage::GetMultiLanguageNewName(const std::string& oriName) const {
    if (_Variant.empty()) return oriName;
    return oriName + "." + AssetBundleLoaderLower(_Variant);
}

void AssetBundleLoaderForMultiLanguage::Load(std::shared_ptr<platform::AssetBundleManifest> manifest) {
    for (MultiBundleData& entry : _multiBundleData) {
        // For a bundle named shop and the variant KO this gives shop.ko, the name later compared
        // with the loaded bundle's own.
        entry._bundleNameWithLanguage = GetMultiLanguageNewName(entry._bundleName);
        _Manifest = manifest;
        PushName(entry._bundleNameWithLanguage);
        if (_Manifest) {
            std::vector<std::string> dependencies = _Manifest->GetAllDependencies(entry._bundleNameWithLanguage);
            for (auto it = dependencies.rbegin(); it != dependencies.rend(); ++it) {
                PushName(*it);
                // Each dependency gets an entry of its own so that AddAssetBundles can find it by
                // name. The manifest's names are used unchanged, without the variant rewriting of
                // the base loader.
                MultiBundleData normal;
                normal._bundleName = *it;
                normal._bundleNameWithLanguage = *it;
                _multiBundleDataNormal.push_back(std::move(normal));
            }
        }
        LoadNext();
    }
    // Raised once the loads have been started, without waiting for the fetches to finish.
    _OnStop.Invoke();
}

void AssetBundleLoaderForMultiLanguage::LoadNext() {
    if (!_AssetBundleNames.empty()) {
        _LastAssetBundleName = _AssetBundleNames.back();
        _AssetBundleNames.pop_back();
        // The class name is required: the Load declared in this class hides the base overload that
        // takes a name.
        AssetBundleLoader::Load(_Manifest, _LastAssetBundleName);
        return;
    }
    // With no names left, the entry of the bundle added last raises its event. If that bundle was
    // a dependency, no entry here matches and nothing is raised.
    for (MultiBundleData& entry : _multiBundleData) {
        if (entry._bundleNameWithLanguage == _currentAssetBundleName) {
            entry.OnAssetBundleStart();
            return;
        }
    }
}

void AssetBundleLoaderForMultiLanguage::AddAssetBundles(std::shared_ptr<platform::AssetBundle> assetBundle) {
    if (!assetBundle) return;
    // The bundle is stacked even if no entry matches it, so that UnloadAssetBundles still reaches
    // it.
    _AssetBundles.push_back(assetBundle);
    for (std::vector<MultiBundleData>* list : {&_multiBundleData, &_multiBundleDataNormal}) {
        for (MultiBundleData& entry : *list) {
            if (entry._bundleNameWithLanguage != assetBundle->name()) continue;
            entry.SetBundle(assetBundle);
            _currentAssetBundleName = assetBundle->name();
            return;
        }
    }
}

void AssetBundleLoaderForMultiLanguage::DelayUnload() {
    StartCoroutine(DelayUnloadRoutine());
}

platform::Routine AssetBundleLoaderForMultiLanguage::DelayUnloadRoutine() {
    co_await platform::WaitForSeconds{1.0f};
    // Whatever is on the stack after the wait is unloaded, including bundles added during that
    // second.
    UnloadAssetBundles();
}

// ---- scene paths ----

void ScenePathLoader::HandleAsset(std::shared_ptr<platform::AssetBundle> assetBundle) {
    if (!assetBundle) return;
    _Paths = assetBundle->GetAllScenePaths();
    // The shorter list sets the limit: with three paths and two events, the third path is only
    // kept in _Paths.
    for (size_t i = 0; i < _Paths.size() && i < _OnPath.size(); ++i) _OnPath[i].Invoke(_Paths[i]);
}
