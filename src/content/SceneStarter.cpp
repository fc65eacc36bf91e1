/*
 * Hands the active scene's name to listeners at start, or an empty string without an active scene.
 */
#include "content/SceneStarter.h"

#include "platform/core/SceneManager.h"

void SceneInfoProxy::Start() {
    platform::Scene* active = platform::SceneManager::GetActiveScene();
    _scene = platform::Ref<platform::Scene>(active);
    _OnSceneNameEvent.Invoke(active ? active->name() : std::string());
}
