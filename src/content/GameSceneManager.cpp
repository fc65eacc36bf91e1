/*
 * Tags crash reports when a scene loads and, when one unloads, releases its web requests before
 * memory is freed.
 */
#include "content/GameSceneManager.h"

#include "devtools/MemoryTool.h"
#include "net/http/ReleaseAllWebRequests.h"
#include "platform/services/CrashReporter.h"

void GameSceneManager::Sceneloaded(platform::Scene& scene, platform::LoadSceneMode mode) {
    (void)mode;
    platform::services::CrashReporter::Current().SetCustomKey("CurrentGameSceneName", scene.name());
}

void GameSceneManager::SceneUnloaded(platform::Scene& scene) {
    // Copied into static storage, so the name outlives the scene.
    _lastUnloaded = scene.name();
    ReleaseAllWebRequests();
    MemoryTool::FreeMemory();
}
