// GameSceneManager: lives across every scene and cleans up after each one. A loaded scene's name goes to
// the crash reports ("CurrentGameSceneName"); every unload disposes the web requests still alive and
// frees unused assets.
#pragma once

#include <string>

#include "foundation/core/MonoSingletonDontDestroyOnLoad.h"

class GameSceneManager : public MonoSingletonDontDestroyOnLoad<GameSceneManager> {
  public:
    // The name of the scene unloaded last ("" before the first unload): a scene's start reads where the
    // player came from (the lobby's reminders on arriving from "Boot").
    static const std::string& LastUnloadedSceneName() { return _lastUnloaded; }

  protected:
    void Sceneloaded(platform::Scene& scene, platform::LoadSceneMode mode) override;
    void SceneUnloaded(platform::Scene& scene) override;

  private:
    inline static std::string _lastUnloaded;
};
