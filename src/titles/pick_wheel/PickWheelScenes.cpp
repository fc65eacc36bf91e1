#include "titles/pick_wheel/PickWheelScenes.h"

#include <string>

#include "foundation/core/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "titles/TitleAmounts.h"
#include "titles/pick_wheel/BeansFishingScenes.h"
#include "titles/pick_wheel/DaduvoRerozIdar/DaduvoRerozIdar_SceneController.h"
#include "titles/pick_wheel/PandaLightScenes.h"
#include "titles/pick_wheel/PickBonusScenes.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovController.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovPayTableProducer.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovReconnect.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovScorePlayer.h"
#include "titles/pick_wheel/ZarezudORScenes.h"

namespace scenes {

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
using SlotModule::DaduvoRerozIdar_SceneController;

constexpr float kPickWheelBonusEndSeconds = 1.0f;  // the card bonus's total stays this long
constexpr int32_t kPickWheelCardFeature = 2;       // the feature id of the card bonus

SlotTitleSceneSetup PickWheelSetup(const char* sceneName, const char* bundleName) {
    SlotTitleSceneSetup setup;
    setup.sceneName = sceneName;
    setup.bundleName = bundleName;
    return setup;
}

Response PickWheelCurrentResponse() {
    return GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
}

void BuildDaduvoRerozIdar(platform::Scene& scene) {
    DaduvoRerozIdar_SceneController* floors = nullptr;
    DaduvoRerozIdarChain chain;
    SlotTitleSceneSetup setup = PickWheelSetup(kDaduvoRerozIdarScene, kDaduvoRerozIdarScene);
    // the reels stop by the cells each shows at the floor on screen
    setup.joinListen = [&chain](SpinPlayer& spin) { chain.reels = AddDaduvoRerozIdarReelPlayer(spin); };
    // the mini free game and the floors play between the reels' stop and the pay: the mini free game
    // compares the result's floor with the one still on screen, then the view moves to it
    setup.joinSpinToPay = [&floors, &chain](SpinPlayer& spin, PayTableProducer& pay) {
        floors = platform::SceneObject::Create("DaduvoRerozIdar_SceneController")
                     ->AddComponent<DaduvoRerozIdar_SceneController>();
        chain.mini = AddDaduvoRerozIdarMiniFreeGame(spin, pay, *floors);
        floors->_OnPass.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
        floors->_OnStop.AddPersistentListener(&pay, [](PayTableProducer& p) {
            if (auto r = PickWheelCurrentResponse()) p.GenerateWindowPrizes(r);
        });
    };
    // the beans: their glow after the first entry's wins, their game before the second entry is booked
    setup.joinPaidToCheck = [&chain](SlotModule::SlotModule_SlotsResponseEvent& paid, CheckPrizeDataPlayer& check) {
        chain.beans = AddDaduvoRerozIdarBeansToCheck(paid, check, chain.beans);
    };
    setup.joinNextEntryToPay = [&chain](CheckPrizeDataPlayer& check, PayTableProducer& pay) {
        if (chain.beans) JoinDaduvoRerozIdarBeansEntry(*chain.beans, check, pay);
    };
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    if (!floors) return;
    floors->_topFloor = title.assets.machine ? static_cast<int32_t>(title.assets.machine->ReelSymbolCount()) - 3 : 0;
    floors->_multiMoveSpeed = 2.0f;
    AddDaduvoRerozIdarFloorAnimation(title, *floors);
    // the reconnect: the floor and the window of the last roll
    ReconnectProxy* reconnect = title.reconnect;
    reconnect->_LastRollEvent.AddPersistentListener(floors, &DaduvoRerozIdar_SceneController::ReconnectPlay);
    floors->_WindowSymbolInitial.AddPersistentListener(
        title.machine, [](SlotsMachine& m, const std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>& w) {
            if (!w.empty()) m.SlotModule_Initialize(w);
        });
    chain.floors = floors;
    AddDaduvoRerozIdarMainGame(title, chain);
}

// Whether the result's next feature is the card bonus with rounds to play.
bool PickWheelWinsCardBonus(const SlotModule::SlotModule_SlotsResponse& r) {
    const int32_t at = r.FeatureGameResultIndex;
    if (at < 0 || static_cast<size_t>(at) >= r.FeatureGameResult.size()) return false;
    const auto& f = r.FeatureGameResult[static_cast<size_t>(at)];
    return f.FeatureID == kPickWheelCardFeature && f.PlayTimes > 0;
}

void BuildZarezudOR(platform::Scene& scene) {
    SlotTitleScene title = BuildSlotTitleScene(scene, PickWheelSetup(kZarezudORScene, kZarezudORScene));
    // a spin with a feature reveals it on the choice symbols; a won bonus goes on in its scene
    if (title.chainEnd) AddZarezudORPick(title);
    // a last roll inside a bonus resumes it there: the card bonus's pending step, the wheel's lucky number
    ReconnectProxy* reconnect = title.reconnect;
    reconnect->_LastRollEvent.AddPersistentListener(title.machine, [](SlotsMachine& m, const platform::Json& lastRoll) {
        if (!lastRoll.is_object()) return;
        auto bg = lastRoll.find("bg_script");
        if (bg != lastRoll.end() && !bg->is_null()) {
            ReconnectProxy::KeepLastRoll(m.GameId(), lastRoll);
            platform::SceneManager::LoadScene(kZarezudORBonusScene);
            return;
        }
        auto record = lastRoll.find("symbolRecord");
        if (record == lastRoll.end() || !record->is_object()) return;
        auto wheel = record->find("bg");
        if (wheel == record->end() || !wheel->is_object() || !wheel->contains("innerResult")) return;
        // the same last roll is resumed once: a bonus that found nothing to play does not come back to it
        static std::string resumed;
        if (lastRoll.dump() == resumed) return;
        resumed = lastRoll.dump();
        ReconnectProxy::KeepLastRoll(m.GameId(), lastRoll);
        platform::SceneManager::LoadScene(kZarezudORWheelScene);
    });
}

// The card bonus's start: from the last roll when the player comes back into a running bonus, else
// afresh for the main-game result.
class PickWheelCardBonusStart : public platform::Component {
  public:
    platform::Ref<SlotModule::ZuzuvoZidovController> controller;
    platform::Ref<ZuzuvoZidovReconnect> reconnect;

  protected:
    void Start() override {
        const std::string game = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string();
        if (auto lastRoll = ReconnectProxy::TakeLastRoll(game); lastRoll && reconnect) {
            reconnect->InitState(*lastRoll);
        } else if (controller) {
            controller->Initialize();
        }
    }
};

platform::Routine PickWheelBackToMainGame() {
    co_await platform::WaitForSeconds{kPickWheelBonusEndSeconds};
    platform::SceneManager::LoadScene(kZarezudORScene);
}

void BuildZarezudORBonusGame(platform::Scene& scene) {
    SlotTitleSceneSetup setup = PickWheelSetup(kZarezudORBonusScene, kZarezudORScene);
    setup.slotType = SlotModule::SlotType::BonusGame;
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    title.spinButton->SetActive(false);
    platform::SceneObject* bonus = title.canvas->CreateChild("ZuzuvoZidov");
    platform::EnsureRectTransform(*bonus);
    auto* controller = bonus->AddComponent<SlotModule::ZuzuvoZidovController>();
    controller->_inBonusGameCallAPI = true;
    auto* reader = bonus->AddComponent<SlotModule::ZuzuvoZidovPayTableProducer>();
    reader->_dataObjectName = "bg3";
    auto* score = bonus->AddComponent<SlotModule::ZuzuvoZidovScorePlayer>();
    auto* reconnect = bonus->AddComponent<ZuzuvoZidovReconnect>();
    auto* start = bonus->AddComponent<PickWheelCardBonusStart>();
    start->controller = controller;
    start->reconnect = reconnect;
    platform::SceneObject* totalObject = bonus->CreateChild("ZuzuvoZidovTotal");
    // the total stands between the score board and the face-down row
    platform::RectTransform* totalRect = platform::EnsureRectTransform(*totalObject);
    totalRect->setSizeDelta({400, 50});
    totalRect->setAnchoredPosition({0, 62});
    auto* total = totalObject->AddComponent<platform::Text>();
    total->setAlignment(platform::TextAnchor::MiddleCenter);

    // each step: its text → its record → the rounds left → the wait between rounds → the next step
    title.engine->_OnBonusGameRawData.AddPersistentListener(reader,
                                                            &SlotModule::ZuzuvoZidovPayTableProducer::GenerateRawData);
    AddZuzuvoZidovCards(title, *bonus, *controller, *reader, *score, *reconnect);
#ifdef GLIX_TESTER_TOOLS
    BuildZarezudORTestResult(title, controller);
#endif
    reader->_OnNoData.AddPersistentListener(controller, &SlotModule::ZuzuvoZidovController::StepMissing);
    // the game server's steps: an answer without a step, or a failed request, ends the bonus
    controller->_GetBonusSpinAPI.AddPersistentListener(title.backend,
                                                       [](ServerSlotsMachineBackend& b) { b.GetSpinAPI(); });
    title.backend->_APIResultBackend.AddPersistentListener(controller,
                                                           &SlotModule::ZuzuvoZidovController::CheckServerAnswer);
    title.backend->_APIError.AddPersistentListener(controller, &SlotModule::ZuzuvoZidovController::StepMissing);
    // the reconnect: a pending round is shown again, else the next step is asked for
    reconnect->_OnInit.AddPersistentListener(controller, [](SlotModule::ZuzuvoZidovController& c) { c.Initialize(); });
    reconnect->_OnCallRound.AddPersistentListener(controller,
                                                  [](SlotModule::ZuzuvoZidovController& c) { c.Initialize(); });
    platform::Ref<SlotModule::ZuzuvoZidovPayTableProducer> readerRef = reader;
    reconnect->_OnRoundData.AddPersistentListener(
        controller, [readerRef](SlotModule::ZuzuvoZidovController& c, const std::string& round) {
            c.InitializeAtShownStep();
            if (readerRef) readerRef->GenerateRawData(round);
        });
    // the end: the total shown, the bonus feature done, back to the main game
    controller->_OnFinalScore.AddPersistentListener(total,
                                                    [](platform::Text& t, double win) { ShowTitleAmount(t, win); });
    controller->_OnFinish.AddPersistentListener(controller, [](SlotModule::ZuzuvoZidovController& c) {
        if (auto r = PickWheelCurrentResponse(); r && PickWheelWinsCardBonus(*r)) r->FeatureGameResultIndex += 1;
        c.StartCoroutine(PickWheelBackToMainGame());
    });
}

}  // namespace

void RegisterPickWheelScenes() {
    RegisterSlotTitleSceneSupport();
    platform::SceneRegistry::Register(kDaduvoRerozIdarScene, BuildDaduvoRerozIdar);
    platform::SceneRegistry::Register(kZarezudORScene, BuildZarezudOR);
    platform::SceneRegistry::Register(kZarezudORBonusScene, BuildZarezudORBonusGame);
    RegisterZarezudORWheelScene();
    RegisterZarezudORFreeScene();
    RegisterPandaLightScenes();
    RegisterPickBonusScenes();
    RegisterBeansFishingScenes();
}

}  // namespace scenes
