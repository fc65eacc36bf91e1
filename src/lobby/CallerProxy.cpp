#include "lobby/CallerProxy.h"

#include "platform/core/SceneManager.h"

void CallerProxy::Analysis(std::string_view command) {
    if (command.empty()) command = "/";
    if (command == "/exitroom") {
        platform::Scene* active = platform::SceneManager::GetActiveScene();
        if (!active || active->name() != "ExitRoom") platform::SceneManager::LoadScene("ExitRoom");
        return;
    }
    if (command == "/") {
        // A restart of the app's start-up.
        platform::SceneManager::LoadScene("Boot", platform::LoadSceneMode::Single);
    }
}
