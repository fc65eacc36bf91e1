/*
 * Passes scene loads to the platform's scene manager and relays its notifications as events. A
 * background load involves two coroutines that meet in shared fields: _LoadSceneAsync stores the
 * operation and sets isGetAsyncOperation, and _AllowScene waits for that flag before it releases
 * the activation. The listeners added in Awake are removed in OnDestroy by their kept ids.
 */
#include "slot/core/SceneLoaderProxy.h"

#include "platform/core/SceneManager.h"

void SceneLoaderProxy::Awake() {
    // The handlers test this reference before using it, so a notification is dropped once the
    // reference is empty.
    platform::Ref<SceneLoaderProxy> self = this;
    loadedListener_ =
        platform::SceneManager::AddSceneLoaded([self](platform::Scene& scene, platform::LoadSceneMode mode) {
            if (self) self->_OnSceneLoaded.Invoke(&scene, mode);
        });
    unloadedListener_ = platform::SceneManager::AddSceneUnloaded([self](platform::Scene& scene) {
        if (self) self->_OnSceneUnloaded.Invoke(&scene);
    });
}

void SceneLoaderProxy::OnDestroy() {
    platform::SceneManager::RemoveSceneLoaded(loadedListener_);
    platform::SceneManager::RemoveSceneUnloaded(unloadedListener_);
}

void SceneLoaderProxy::LoadScene(const std::string& sceneName) {
    loadingScene = sceneName;
    if (_Async) {
        StartCoroutine(_LoadSceneAsync(sceneName));
    } else {
        platform::SceneManager::LoadScene(sceneName, _Mode);
    }
}

void SceneLoaderProxy::UnloadScene(const std::string& sceneName) {
    platform::SceneManager::UnloadSceneAsync(sceneName);
}

void SceneLoaderProxy::AllowSceneActicationTrue() {
    StartCoroutine(_AllowScene());
}

platform::Routine SceneLoaderProxy::_LoadSceneAsync(std::string sceneName) {
    operation = platform::SceneManager::LoadSceneAsync(sceneName, _Mode);
    if (!operation) co_return;
    operation->setAllowSceneActivation(_allowSceneActivation);
    isGetAsyncOperation = true;
    // a load that fails ends as done too, so this wait ends
    const std::shared_ptr<platform::AsyncOperation> load = operation;
    // The loop polls its own pointer, so a later load that replaces operation does not redirect
    // this wait.
    while (!load->isDone()) {
        _OnProgress.Invoke(load->progress());
        co_await platform::NextFrame{};
    }
}

platform::Routine SceneLoaderProxy::_AllowScene() {
    while (!isGetAsyncOperation) co_await platform::NextFrame{};
    // Sent before the release, so handlers run before a held scene may activate.
    _LoadSceneUI.Invoke(loadingScene);
    if (operation) operation->setAllowSceneActivation(true);
}
