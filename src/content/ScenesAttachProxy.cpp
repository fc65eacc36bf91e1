/*
 * Attaches a bundled scene in separate steps: Load starts the manifest loader, HandleAsset keeps
 * the bundle and raises its scene paths, and StartScenesAttach loads one of its scenes. The steps
 * share _bundle, so a bundle must have been handled before a scene can be attached. The unload
 * event follows only when a load has completed.
 */
#include "content/ScenesAttachProxy.h"

#include "content/AssetBundleLoader.h"
#include "content/AssetBundleManifestLoader.h"
#include "foundation/core/Debug.h"
#include "platform/assets/AssetBundle.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneRegistry.h"

void ScenesAttachProxy::Load(const std::string& sceneName) {
    if (!_AssetBundle || !_AssetBundleManifest) {
        Debug::LogErrorFormat("[LOG ERROR] ScenesAttach {0}: no bundle or manifest loader", sceneName);
        return;
    }
    // Set before the manifest load starts, because the bundle loader needs the name once the
    // manifest arrives.
    _AssetBundle->_AssetBundleName = sceneName;
    _AssetBundleManifest->Load();
}

void ScenesAttachProxy::HandleAsset(std::shared_ptr<platform::AssetBundle> bundle) {
    if (!bundle) return;
    _bundle = bundle;
    _Paths = bundle->GetAllScenePaths();
    // Paths and events pair up by index: with three paths and two events, the third path stays in
    // _Paths but is not raised.
    for (size_t i = 0; i < _Paths.size() && i < _OnPath.size(); ++i) _OnPath[i].Invoke(_Paths[i]);
}

void ScenesAttachProxy::StartScenesAttach(const std::string& sceneName) {
    StartCoroutine(RunScenesAttach(sceneName));
}

platform::Routine ScenesAttachProxy::RunScenesAttach(std::string sceneName) {
    // A scene in a bundle only names a builder compiled into the client.
    const std::string builder = _bundle ? _bundle->SceneBuilderOf(sceneName) : std::string();
    const platform::SceneEntry* entry = builder.empty() ? nullptr : platform::SceneRegistry::Find(builder);
    if (!entry) {
        Debug::LogErrorFormat("[LOG ERROR] ScenesAttach: no scene {0} to attach", sceneName);
        co_return;
    }
    operation = platform::SceneManager::LoadSceneAsync(*entry, platform::LoadSceneMode::Additive);
    if (!operation) co_return;
    operation->setAllowSceneActivation(true);
    std::shared_ptr<platform::AsyncOperation> running = operation;
    co_await platform::WaitUntil{[running] { return running->isDone(); }};
    _OnUnloadBundle.Invoke();
}
