/*
 * Wires a bonus controller to the backend and the engine through events, and later closes the
 * scene. A spin request runs from the controller to the backend; chosen data returns from the
 * engine and failures from the backend, both to the controller. Ending resets the shared game
 * state at once and leaves only the scene load to a delayed coroutine.
 */
#include "titles/TitleBonusScene.h"

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneManager.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/flow/bonus/BonusGameController.h"

namespace {

platform::Routine TitleBonusEndLoad(std::string scene, float seconds) {
    co_await platform::WaitForSeconds{seconds};
    platform::SceneManager::LoadScene(scene);
}

}  // namespace

void EndTitleBonus(platform::Component& host, ServerPlatformBackend* platformData, std::string mainScene,
                   float seconds) {
    // Backend and game proxy are both optional: whichever is absent, its step is skipped and the
    // main scene still loads.
    if (platformData) platformData->SetPlayerCredit();
    if (GameProxy::IsExist()) {
        GameProxy::Instance()->BonusGameTotalCount(0);
        GameProxy::Instance()->BonusGameCurrentCount(0);
        if (const auto& r = GameProxy::Instance()->SlotModule_Response()) {
            r->IsInFeatureGamePlayerState = false;
            r->FeatureGameResult.clear();
        }
    }
    host.StartCoroutine(TitleBonusEndLoad(std::move(mainScene), seconds));
}

// Join before the controller's first request, since a request raised earlier finds no listener
// here.
void JoinTitleBonusSteps(BonusGameController& controller, ServerSlotsMachineBackend& backend, RandEngineProxy& engine) {
    controller.GetBonusSpinAPI.AddPersistentListener(
        &backend, [](ServerSlotsMachineBackend& b, const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& r) {
            b.GetSpinAPI(r);
        });
    backend._APIError.AddPersistentListener(&controller, &BonusGameController::BonusAnswerFailed);
    engine._OnChooseData.AddPersistentListener(&controller,
                                               [](BonusGameController& c, const ChooseResult& d) { c.ChooseData(d); });
}
