// SceneLoad: replaces the open scene with the next one, loaded by address through the asset delivery
// system: it downloads what is missing, reports sizes and a smoothed progress to the loading screen and
// activates the new scene. A failed download or load goes to the error scene with the "noNetWork" text.
// With allowSceneActivation clear it only downloads the scene's dependencies and loads the scene once
// AllowSceneActivation() is called.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "foundation/core/Events.h"
#include "platform/assets/Addressables.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class RpcRequester;

class SceneLoad : public platform::Component {
  public:
    // ---- fields ----
    std::string _sceneName;
    bool _allowSceneActivation = true;
    bool _isPreLoad = false;
    float _progressSpeed = 0.4f;  // the largest change of the shown progress per second
    int32_t _BaseMultiplier = 1;  // the final progress reported
    int64_t _maxBundleSize = 0;   // bytes, given from outside
    platform::AsyncOperationHandle<bool> _downloadDependenciesHandle;
    platform::AsyncOperationHandle<platform::SceneInstance> _SceneHandle;
    platform::Ref<RpcRequester> _rpc;

    FloatEvent _OnLoadProgreass;
    Event<> _OnFinishLoad;
    FloatEvent _OnDownloadMaxSize;      // megabytes
    FloatEvent _OnDownloadCurrentSize;  // megabytes
    BoolEvent _OnIsNewBundleDownload;
    LongEvent _OnBundleMaxSizeSet;          // bytes
    LongEvent _OnBundleCurrentSizeSizeSet;  // bytes

    // ---- properties ----
    const std::string& SceneName() const { return _sceneName; }
    // Ignores "".
    void SceneName(const std::string& value);
    bool allowSceneActivation() const { return _allowSceneActivation; }
    void allowSceneActivation(bool value) { _allowSceneActivation = value; }
    void maxBundleSize(int64_t bytes);

    // ---- loading ----
    void StartSceneLoad(const std::string& loadSceneName);
    void LoadScene();
    void PreLoadScene();
    void AllowSceneActivation();
    // Reports percent of the maximum bundle size.
    void SetBundleSize(int32_t percent);
    void CancelHandle();

    bool isProgressRunning() const { return _progress.isRunning(); }

  private:
    struct ProgressSource {
        std::function<platform::DownloadStatus()> status;
        std::function<float()> percent;
    };
    platform::Routine Progress(ProgressSource source);
    platform::Routine LoadWhenAllowed();
    void StartProgress(ProgressSource source);
    void OnSceneLoaded(const platform::AsyncOperationHandle<platform::SceneInstance>& op);
    void OnDependenciesDownloaded(const platform::AsyncOperationHandle<bool>& op);
    void ChangeToScene();
    void GoToErrorScene();

    platform::Coroutine _progress;
    platform::Coroutine _waitForActivation;
};
