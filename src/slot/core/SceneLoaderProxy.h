// SceneLoaderProxy: loads and unloads a slot title's further scenes (free-game, bonus and other feature
// scenes) by name, at once or in the background; a background load may hold its activation back until
// AllowSceneActicationTrue releases it. It reports a background load's progress every frame and
// forwards the engine's scene-loaded and scene-unloaded notifications as events while it lives.
//
//   loader->_Async = true; loader->allowSceneActivation(false);
//   loader->LoadScene("Title_FreeGame");      // _OnProgress every frame, held before activation
//   loader->AllowSceneActicationTrue();       // _LoadSceneUI("Title_FreeGame"), then the scene activates
#pragma once

#include <memory>
#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

namespace platform {
class AsyncOperation;
}

class SceneLoaderProxy : public platform::Component {
  public:
    // ---- scene data and state ----
    platform::LoadSceneMode _Mode = platform::LoadSceneMode::Single;
    bool _Async = false;
    bool _allowSceneActivation = true;
    FloatEvent _OnProgress;  // background load progress, 0 to 1
    LoadSceneEvent _OnSceneLoaded;
    UnloadSceneEvent _OnSceneUnloaded;
    StringEvent _LoadSceneUI;  // the scene name, when a held-back load is released
    std::shared_ptr<platform::AsyncOperation> operation;
    bool isGetAsyncOperation = false;  // a background load has been started
    std::string loadingScene;

    bool allowSceneActivation() const { return _allowSceneActivation; }
    void allowSceneActivation(bool v) { _allowSceneActivation = v; }
    platform::LoadSceneMode Mode() const { return _Mode; }
    void Mode(platform::LoadSceneMode v) { _Mode = v; }

    // ---- loading ----
    void LoadScene(const std::string& sceneName);
    void UnloadScene(const std::string& sceneName);
    // Releases a held-back load, waiting frame by frame for one to have started.
    void AllowSceneActicationTrue();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    platform::Routine _LoadSceneAsync(std::string sceneName);
    platform::Routine _AllowScene();
    int loadedListener_ = 0;
    int unloadedListener_ = 0;
};
