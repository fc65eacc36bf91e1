/*
 * Loads a scene by address in one of two ways: directly, or by first downloading its dependencies
 * and then waiting for the activation flag. Once a load completes, both ways meet in
 * OnSceneLoaded, which raises the finish event and activates the scene, or goes to the error
 * display on failure. Meanwhile a coroutine polls the running handle once a frame and feeds sizes
 * and a smoothed progress to the events. Both ways share one progress slot, so starting a progress
 * ends the one before it.
 */
#include "content/SceneLoad.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/state/SystemProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/core/Time.h"
#include "services/realtime/ChatRoomDataBaseProxy.h"

namespace {
constexpr float kSceneLoadBytesPerMegabyte = 1024.0f * 1024.0f;
constexpr int kSceneLoadPriority = 100;
}  // namespace

void SceneLoad::SceneName(const std::string& value) {
    // An empty name keeps the one set before, so StartSceneLoad("") loads the scene already named.
    if (value.empty()) return;
    _sceneName = value;
}

void SceneLoad::maxBundleSize(int64_t bytes) {
    _maxBundleSize = bytes;
    _OnBundleMaxSizeSet.Invoke(bytes);
}

void SceneLoad::StartSceneLoad(const std::string& loadSceneName) {
    SceneName(loadSceneName);
    if (_allowSceneActivation) {
        LoadScene();
    } else {
        PreLoadScene();
    }
}

void SceneLoad::LoadScene() {
    // The false holds the activation back: ChangeToScene activates the scene later, after the
    // finish event.
    _SceneHandle =
        platform::Addressables::LoadSceneAsync(_sceneName, platform::LoadSceneMode::Single, false, kSceneLoadPriority);
    platform::Ref<SceneLoad> self(this);
    _SceneHandle.AddCompleted([self](const platform::AsyncOperationHandle<platform::SceneInstance>& op) {
        if (self) self->OnSceneLoaded(op);
    });
    // The lambdas hold their own copy of the handle, so they keep reading this operation even when
    // the member is assigned another.
    auto handle = _SceneHandle;
    StartProgress({[handle] { return handle.GetDownloadStatus(); }, [handle] { return handle.PercentComplete(); }});
}

void SceneLoad::PreLoadScene() {
    // The false keeps the handle from releasing itself on completion; ChangeToScene releases it.
    _downloadDependenciesHandle = platform::Addressables::DownloadDependenciesAsync(_sceneName, false);
    platform::Ref<SceneLoad> self(this);
    _downloadDependenciesHandle.AddCompleted([self](const platform::AsyncOperationHandle<bool>& op) {
        if (self) self->OnDependenciesDownloaded(op);
    });
    _isPreLoad = true;
    auto handle = _downloadDependenciesHandle;
    StartProgress({[handle] { return handle.GetDownloadStatus(); }, [handle] { return handle.PercentComplete(); }});
}

void SceneLoad::AllowSceneActivation() {
    _allowSceneActivation = true;
}

void SceneLoad::SetBundleSize(int32_t percent) {
    // Multiplies before dividing: 50 percent of 2001 bytes gives 1000, while 50 / 100 in integers
    // would give 0 first.
    _OnBundleCurrentSizeSizeSet.Invoke(_maxBundleSize * static_cast<int64_t>(percent) / 100);
}

void SceneLoad::CancelHandle() {
    // Stopped before the release, because in a direct load the coroutine reads the very handle
    // released below.
    StopCoroutine(_progress);
    _progress = {};
    _SceneHandle.Release();
}

void SceneLoad::StartProgress(ProgressSource source) {
    if (_progress.isRunning()) StopCoroutine(_progress);
    _progress = StartCoroutine(Progress(std::move(source)));
}

void SceneLoad::OnSceneLoaded(const platform::AsyncOperationHandle<platform::SceneInstance>& op) {
    if (op.Status() != platform::AsyncOperationStatus::Succeeded) {
        GoToErrorScene();
        return;
    }
    _OnFinishLoad.Invoke();
    ChangeToScene();
}

void SceneLoad::OnDependenciesDownloaded(const platform::AsyncOperationHandle<bool>& op) {
    if (op.Status() != platform::AsyncOperationStatus::Succeeded) {
        GoToErrorScene();
        return;
    }
    // In a pre-load this event comes twice: here after the download, and again in OnSceneLoaded
    // after the scene's own load.
    _OnFinishLoad.Invoke();
    _waitForActivation = StartCoroutine(LoadWhenAllowed());
}

platform::Routine SceneLoad::LoadWhenAllowed() {
    platform::Ref<SceneLoad> self(this);
    // Passes when the flag is already set. A destroyed component also ends the wait, and the check
    // below then leaves before touching a member.
    co_await platform::WaitUntil{[self] { return !self || self->_allowSceneActivation; }};
    if (!self) co_return;
    // This load starts no progress of its own; the reported progress remains that of the download.
    _SceneHandle =
        platform::Addressables::LoadSceneAsync(_sceneName, platform::LoadSceneMode::Single, false, kSceneLoadPriority);
    _SceneHandle.AddCompleted([self](const platform::AsyncOperationHandle<platform::SceneInstance>& op) {
        if (self) self->OnSceneLoaded(op);
    });
}

void SceneLoad::ChangeToScene() {
    if (ChatRoomDataBaseProxy::IsExist()) ChatRoomDataBaseProxy::Instance()->StateLoading();
    // The download handle is held until the scene has loaded, since an earlier release could let
    // go of the bundles the scene load needs.
    if (_isPreLoad) {
        _downloadDependenciesHandle.Release();
        StopCoroutine(_progress);
        _progress = {};
    }
    _SceneHandle.Result().ActivateAsync();
}

void SceneLoad::GoToErrorScene() {
    // A requester already set comes first, then one on the same object, then the shared one of
    // SystemProxy. The shared one is not stored in _rpc, so it is looked up again at the next
    // failure.
    if (!_rpc) _rpc = platform::Ref<RpcRequester>(GetComponent<RpcRequester>());
    RpcRequester* rpc = _rpc.get();
    if (!rpc && SystemProxy::IsExist()) rpc = SystemProxy::Instance()->RpcRequester();
    if (rpc) {
        rpc->ShowErrorAndGoToExitRoom("noNetWork", true);
    } else {
        Debug::LogError("[SceneLoad] the load of \"" + _sceneName + "\" failed and no requester can show it");
    }
}

platform::Routine SceneLoad::Progress(ProgressSource source) {
    // The total is read once, at the start, and reported again as the final size: 5242880 bytes
    // give 5.
    const float maxSize = static_cast<float>(source.status().TotalBytes) / kSceneLoadBytesPerMegabyte;
    _OnDownloadMaxSize.Invoke(maxSize);
    float shown = 0.0f;
    float best = 0.0f;
    while (true) {
        // Tests the shown progress, not the real one, so a finished load still runs to the end: at
        // a speed of 0.4 a second the way from 0 to 1 takes about 2.5 seconds.
        if (std::fabs(shown - 1.0f) <= 1e-6f) {
            _OnDownloadCurrentSize.Invoke(maxSize);
            _OnLoadProgreass.Invoke(static_cast<float>(_BaseMultiplier));
            co_return;
        }
        const platform::DownloadStatus status = source.status();
        // True only while a download is under way: a total of 0, no byte received yet or a
        // complete download gives false.
        _OnIsNewBundleDownload.Invoke(status.TotalBytes != 0 && status.DownloadedBytes != 0 &&
                                      status.Percent() != 1.0f);
        _OnDownloadCurrentSize.Invoke(static_cast<float>(status.DownloadedBytes) / kSceneLoadBytesPerMegabyte);
        // The highest value so far counts, so the shown progress does not step back when the
        // source reports less.
        best = std::max(best, source.percent());
        const float step = _progressSpeed * platform::Time::deltaTime();
        const std::optional<float> behind = AnswerValue::Difference(best, shown);
        // With a speed of 0.4 and a frame of 0.05 seconds the step is 0.02: from 0.50 towards 0.80
        // the result is 0.52, towards 0.51 it is 0.51. Taking best itself at the end avoids
        // overshooting; without a difference it is taken at once.
        shown = !behind || *behind <= step ? best : shown + step;
        _OnLoadProgreass.Invoke(shown);
        co_await platform::NextFrame{};
    }
}
