// SceneLoader: loads scenes by name from the app package, at once or asynchronously, and turns the
// platform's scene-loaded and scene-unloaded notifications into its own events.
// LoadScene (the component): loads the scene of a package index at once.
#pragma once

#include <memory>
#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/SceneManager.h"

class SceneLoader : public platform::Component {
  public:
    platform::LoadSceneMode _Mode = platform::LoadSceneMode::Single;
    bool _Async = false;
    bool _allowSceneActivation = true;
    std::string loadingScene;
    std::shared_ptr<platform::AsyncOperation> operation;
    bool isGetAsyncOperation = false;

    FloatEvent _OnProgress;
    LoadSceneEvent _OnSceneLoaded;
    UnloadSceneEvent _OnSceneUnloaded;
    StringEvent _LoadSceneUI;

    bool allowSceneActivation() const { return _allowSceneActivation; }
    void allowSceneActivation(bool value) { _allowSceneActivation = value; }
    platform::LoadSceneMode Mode() const { return _Mode; }
    void Mode(platform::LoadSceneMode mode) { _Mode = mode; }

    void LoadScene(const std::string& sceneName);
    void UnloadScene(const std::string& sceneName);
    void AttachScene(const std::string& sceneName);
    // Once a load has started: the chat listener goes into its loading state, _LoadSceneUI names the
    // scene and the load may activate.
    void AllowSceneActicationTrue();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    platform::Routine LoadAsync();
    platform::Routine AllowActivation();
    int loadedId_ = -1;
    int unloadedId_ = -1;
};

class LoadScene : public platform::Component {
  public:
    // Loads the scene with that package index at once, in single mode; an unknown index is logged.
    void Load(int32_t value);
};
