/*
 * Chooses what triggers a lobby start: the starter's _OnStart event when the scene has a starter,
 * otherwise a small component that runs it from its own Start.
 */
#include "scenes/LobbyStartHook.h"

#include <utility>

#include "boot/GameStarter.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/Component.h"
#include "scenes/PlayerSceneBuilders.h"

namespace scenes {

namespace {

// Runs its start at the scene's start, where the scene has no starter of the player's profile.
class LobbyStartHookRunner : public platform::Component {
  public:
    std::function<void()> run;

  protected:
    void Start() override {
        if (run) run();
    }
};

}  // namespace

void LobbyStartHook(platform::SceneObject& owner, std::function<void()> start, bool asks) {
    platform::SceneObject* starterObject = platform::SceneObject::Find(kGameStarter);
    GameStarter* starter = starterObject ? starterObject->GetComponent<GameStarter>() : nullptr;
    if (!starter) {
        owner.AddComponent<LobbyStartHookRunner>()->run = std::move(start);
        return;
    }
    starter->_OnStart.AddListener(&owner, [start = std::move(start), asks] {
        // The player is checked when the event fires, not at registration, so an account that
        // signs in between the two counts. The path without a starter makes no such check.
        if (asks && (!PlayerProxy::IsExist() || PlayerProxy::Instance()->Id().empty())) return;
        start();
    });
}

}  // namespace scenes
