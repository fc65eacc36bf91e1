/*
 * Closes a bonus scene in two stages: credit and game state are settled at once, then a coroutine
 * on the host waits and loads the main scene.
 */
#include "titles/TitleBonusEnd.h"

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ServerPlatformBackend.h"

namespace {

// The scene name is taken by value because the coroutine outlives the call that started it.
platform::Routine TitleBonusEndLoad(std::string scene, float seconds) {
    co_await platform::WaitForSeconds{seconds};
    platform::SceneManager::LoadScene(scene);
}

}  // namespace

void EndTitleBonus(platform::Component& host, ServerPlatformBackend* platformData, std::string mainScene,
                   float seconds) {
    if (platformData) platformData->SetPlayerCredit();
    if (GameProxy::IsExist()) {
        GameProxy::Instance()->BonusGameTotalCount(0);
        GameProxy::Instance()->BonusGameCurrentCount(0);
        // The response may be null, so it is tested before its feature is cleared.
        if (const auto& r = GameProxy::Instance()->SlotModule_Response()) {
            r->IsInFeatureGamePlayerState = false;
            r->FeatureGameResult.clear();
        }
    }
    host.StartCoroutine(TitleBonusEndLoad(std::move(mainScene), seconds));
}
