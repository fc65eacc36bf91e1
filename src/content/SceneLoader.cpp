/*
 * Loads and unloads scenes by name through the scene manager and passes its notifications on as
 * events. An asynchronous load keeps its operation in a member, and when activation is held back,
 * AllowSceneActicationTrue waits for that operation and releases it. The LoadScene component
 * instead searches the registry for a package index.
 */
#include "content/SceneLoader.h"

#include "foundation/core/Debug.h"
#include "platform/core/SceneRegistry.h"
#include "services/realtime/ChatRoomDataBaseProxy.h"

void SceneLoader::Awake() {
    platform::Ref<SceneLoader> self(this);
    loadedId_ = platform::SceneManager::AddSceneLoaded([self](platform::Scene& scene, platform::LoadSceneMode mode) {
        if (self) self->_OnSceneLoaded.Invoke(&scene, mode);
    });
    unloadedId_ = platform::SceneManager::AddSceneUnloaded([self](platform::Scene& scene) {
        if (self) self->_OnSceneUnloaded.Invoke(&scene);
    });
}

void SceneLoader::OnDestroy() {
    // An id of -1 means not subscribed, so a component that never ran Awake removes nothing, and
    // neither does a second call.
    if (loadedId_ >= 0) platform::SceneManager::RemoveSceneLoaded(loadedId_);
    if (unloadedId_ >= 0) platform::SceneManager::RemoveSceneUnloaded(unloadedId_);
    loadedId_ = unloadedId_ = -1;
}

void SceneLoader::LoadScene(const std::string& sceneName) {
    loadingScene = sceneName;
    if (_Async) {
        StartCoroutine(LoadAsync());
    } else {
        platform::SceneManager::LoadScene(sceneName, _Mode);
    }
}

platform::Routine SceneLoader::LoadAsync() {
    // The chat goes into its loading state here only if the scene may activate by itself;
    // otherwise AllowActivation does this when it gives the permission.
    if (_allowSceneActivation && ChatRoomDataBaseProxy::IsExist()) ChatRoomDataBaseProxy::Instance()->StateLoading();
    operation = platform::SceneManager::LoadSceneAsync(loadingScene, _Mode);
    operation->setAllowSceneActivation(_allowSceneActivation);
    isGetAsyncOperation = true;
    // The loop holds its own pointer, so a later load that replaces the member does not change
    // which operation is reported.
    std::shared_ptr<platform::AsyncOperation> running = operation;
    while (!running->isDone()) {
        _OnProgress.Invoke(running->progress());
        co_await platform::NextFrame{};
    }
}

void SceneLoader::UnloadScene(const std::string& sceneName) {
    platform::SceneManager::UnloadSceneAsync(sceneName);
}

void SceneLoader::AttachScene(const std::string& sceneName) {
    platform::SceneManager::LoadScene(sceneName, platform::LoadSceneMode::Additive);
}

void SceneLoader::AllowSceneActicationTrue() {
    StartCoroutine(AllowActivation());
}

platform::Routine SceneLoader::AllowActivation() {
    platform::Ref<SceneLoader> self(this);
    // Waits until LoadAsync has stored an operation, so the permission may be asked for before the
    // load has begun.
    co_await platform::WaitUntil{[self] { return !self || self->isGetAsyncOperation; }};
    if (!self) co_return;
    if (ChatRoomDataBaseProxy::IsExist()) ChatRoomDataBaseProxy::Instance()->StateLoading();
    _LoadSceneUI.Invoke(loadingScene);
    if (operation) operation->setAllowSceneActivation(true);
}

void LoadScene::Load(int32_t value) {
    for (const std::string& name : platform::SceneRegistry::Names()) {
        const platform::SceneEntry* entry = platform::SceneRegistry::Find(name);
        if (entry && entry->buildIndex == value) {
            platform::SceneManager::LoadScene(name, platform::LoadSceneMode::Single);
            return;
        }
    }
    Debug::LogError("[LoadScene] no scene has the package index " + std::to_string(value));
}
