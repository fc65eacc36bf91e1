// GameSceneManager: lives across every scene and cleans up after each one. A loaded scene's name goes to
// the crash reports ("CurrentGameSceneName"); every unload disposes the web requests still alive and
// frees unused assets.
#pragma once

#include "foundation/core/MonoSingletonDontDestroyOnLoad.h"

class GameSceneManager : public MonoSingletonDontDestroyOnLoad<GameSceneManager> {
  protected:
    void Sceneloaded(platform::Scene& scene, platform::LoadSceneMode mode) override;
    void SceneUnloaded(platform::Scene& scene) override;
};
