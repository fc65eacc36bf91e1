/*
 * Two flows share the delivery system here but own their handles differently. CallUpdate keeps its
 * check and update handles in members, which OnDestroy releases; once a newer catalog is found,
 * OnUpdateFinish and the bar coroutine work side by side on the same update handle.
 * UpdateCatalogsQuietly holds local handles, releases them itself and passes keys to DownAssetImpl
 * through _updateKeys, so DownLoad has nothing to fetch until a quiet update has filled that list.
 */
#include "content/AddressableCatalogsUpdater.h"

#include <algorithm>
#include <cmath>

#include "content/I18n.h"
#include "foundation/core/Debug.h"
#include "net/http/RpcRequesterBase.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace {

// 1/1024 squared is 2^-20, which a float holds exactly: 5242880 bytes give 5.0.
constexpr float kCatalogsBytesToMegabytes = 0.0009765625f * 0.0009765625f;

bool CatalogsApproximatelyOne(float value) {
    return std::fabs(value - 1.0f) <= 1e-6f;
}

}  // namespace

float AddressableCatalogsUpdater::ToMegabytes(int64_t bytes) {
    return static_cast<float>(bytes) * kCatalogsBytesToMegabytes;
}

void AddressableCatalogsUpdater::AddressableCatalogsUpdate() {
    StartCoroutine(CallUpdate());
}

void AddressableCatalogsUpdater::UpdateCatalogs() {
    StartCoroutine(UpdateCatalogsQuietly());
}

void AddressableCatalogsUpdater::DownLoad() {
    StartCoroutine(DownAssetImpl());
}

// Uses the wired _rpc or, without one, searches the scene; if both fail it only logs and the
// player stays put. With textKnown the message is a text key to look up, otherwise a literal that
// needs no table.
void AddressableCatalogsUpdater::GoToErrorScene(bool textKnown) {
    RpcRequesterBase* rpc = _rpc ? _rpc.get() : platform::Object::FindObjectOfType<RpcRequesterBase>();
    if (!rpc) {
        Debug::LogError("[AddressableCatalogsUpdater] no requester for the error scene");
        return;
    }
    if (textKnown) {
        rpc->ShowErrorAndGoToExitRoom(std::string("noNetWork"), true);
    } else {
        rpc->ShowErrorAndGoToExitRoom(std::string(kNoTableNetworkMessage));
    }
}

platform::Routine AddressableCatalogsUpdater::CallUpdate() {
    auto init = platform::Addressables::InitializeAsync();
    co_await init;
    _checkForUpdateHandle = platform::Addressables::CheckForCatalogUpdates(true);
    platform::Ref<AddressableCatalogsUpdater> self = this;
    // The callback may run after this component is destroyed, hence the Ref and the test on it
    // before any member is used.
    _checkForUpdateHandle.AddCompleted([self](const platform::AsyncOperationHandle<std::vector<std::string>>& check) {
        if (!self) return;
        if (check.Status() != platform::AsyncOperationStatus::Succeeded) {
            self->GoToErrorScene(Mgl::I18n::isInit());
            return;
        }
        std::vector<std::string> catalogs = check.Result();
        if (catalogs.empty()) {
            self->_OnFinishLoad.Invoke();
            return;
        }
        self->_updateHandle = platform::Addressables::UpdateCatalogs({}, false);
        self->_updateHandle.AddCompleted([self](const platform::AsyncOperationHandle<CatalogList>& update) {
            if (self) self->OnUpdateFinish(update);
        });
        self->_OnIsNewBundleDownload.Invoke(true);
        self->StartCoroutine(self->UpdateCatalogs(self->_updateHandle));
    });
}

// Does not wait for the bar: _OnFinishLoad can be raised while the bar is still climbing. A failed
// update raises neither event.
void AddressableCatalogsUpdater::OnUpdateFinish(const platform::AsyncOperationHandle<CatalogList>& operation) {
    if (operation.Status() == platform::AsyncOperationStatus::Succeeded) {
        _OnIsNewBundleDownload.Invoke(false);
        _OnFinishLoad.Invoke();
    } else {
        GoToErrorScene(true);
    }
}

platform::Routine AddressableCatalogsUpdater::UpdateCatalogs(platform::AsyncOperationHandle<CatalogList> operation) {
    float totalMb = ToMegabytes(operation.GetDownloadStatus().TotalBytes);
    _OnDownloadMaxSize.Invoke(totalMb);
    float best = 0.0f;
    float shown = 0.0f;
    while (true) {
        if (CatalogsApproximatelyOne(shown)) {
            _OnDownloadCurrentSize.Invoke(totalMb);
            _OnLoadProgreass.Invoke(static_cast<float>(_BaseMultiplier));
            co_return;
        }
        _OnDownloadCurrentSize.Invoke(ToMegabytes(operation.GetDownloadStatus().DownloadedBytes));
        // best keeps the bar from falling back if PercentComplete drops, and shown climbs towards
        // it by at most _progressSpeed per second. At 0.4 and 60 frames a second that is about
        // 0.0067 a frame, so a full bar takes at least 2.5 seconds.
        best = std::max(best, operation.PercentComplete());
        shown = std::min(best, shown + _progressSpeed * platform::Time::deltaTime());
        _OnLoadProgreass.Invoke(shown);
        co_await platform::NextFrame{};
    }
}

platform::Routine AddressableCatalogsUpdater::UpdateCatalogsQuietly() {
    auto init = platform::Addressables::InitializeAsync();
    co_await init;
    auto check = platform::Addressables::CheckForCatalogUpdates(false);
    co_await check;
    if (check.Status() == platform::AsyncOperationStatus::Succeeded && !check.Result().empty()) {
        auto update = platform::Addressables::UpdateCatalogs(check.Result(), false);
        co_await update;
        for (const auto& catalog : update.Result()) {
            if (!catalog) continue;
            for (std::string& key : catalog->Keys()) _updateKeys.push_back(std::move(key));
        }
        // The keys are already in _updateKeys, so the download no longer needs this result.
        update.Release();
        StartCoroutine(DownAssetImpl());
    }
    check.Release();
}

platform::Routine AddressableCatalogsUpdater::DownAssetImpl() {
    auto size = platform::Addressables::GetDownloadSizeAsync(_updateKeys);
    co_await size;
    // A size of zero means nothing is left to fetch, so no download starts.
    if (size.Result() > 0) {
        auto download = platform::Addressables::DownloadDependenciesAsync(_updateKeys, platform::MergeMode::Union, false);
        co_await download;
        download.Release();
    }
    size.Release();
}

void AddressableCatalogsUpdater::OnDestroy() {
    if (_checkForUpdateHandle.IsValid()) _checkForUpdateHandle.Release();
    if (_updateHandle.IsValid()) _updateHandle.Release();
}
