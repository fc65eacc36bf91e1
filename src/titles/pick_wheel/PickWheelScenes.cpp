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
#include "titles/pick_wheel/DaduvoRerozIdar/DaduvoRerozIdar_SceneController.h"
#include "titles/pick_wheel/PandaLightScenes.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovController.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovPayTableProducer.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovReconnect.h"
#include "titles/pick_wheel/ZarezudOR/ZuzuvoZidovScorePlayer.h"
#include "titles/pick_wheel/ZarezudORScenes.h"

namespace scenes {

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
using SlotModule::DaduvoRerozIdar_SceneController;

constexpr float kPickWheelFloorMoveSeconds = 0.4f;  // a floor move's animation
constexpr float kPickWheelBonusEndSeconds = 1.0f;   // the card bonus's total stays this long
constexpr int32_t kPickWheelCardFeature = 2;        // the feature id of the card bonus

// The floor animation: a move ends after its time, shortened by the move's speed.
platform::Routine PickWheelFloorMoveEnd(platform::Ref<DaduvoRerozIdar_SceneController> floors, float seconds) {
    co_await platform::WaitForSeconds{seconds};
    if (!floors) co_return;
    floors->ResetAllAnimator();
    floors->OnStop();
}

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
    SlotTitleSceneSetup setup = PickWheelSetup(kDaduvoRerozIdarScene, kDaduvoRerozIdarScene);
    // the floors play between the reels' stop and the pay: the view moves to the result's floor first
    setup.joinSpinToPay = [&floors](SpinPlayer& spin, PayTableProducer& pay) {
        floors = platform::SceneObject::Create("DaduvoRerozIdar_SceneController")
                     ->AddComponent<DaduvoRerozIdar_SceneController>();
        platform::Ref<PayTableProducer> payRef = &pay;
        auto play = [payRef](DaduvoRerozIdar_SceneController& f, const Response& r) {
            // the floor is the current entry's sp, which the pay step copies only later
            if (payRef && r) payRef->SetSpResponse(*r);
            f.Play(r);
        };
        spin._OnStop.AddPersistentListener(floors, play);
        spin._OnPass.AddPersistentListener(floors, play);
        floors->_OnPass.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
        floors->_OnStop.AddPersistentListener(&pay, [](PayTableProducer& p) {
            if (auto r = PickWheelCurrentResponse()) p.GenerateWindowPrizes(r);
        });
    };
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    if (!floors) return;
    floors->_topFloor = title.assets.machine ? static_cast<int32_t>(title.assets.machine->ReelSymbolCount()) - 3 : 0;
    floors->_multiMoveSpeed = 2.0f;
    if (title.bundle) {
        std::string error;
        auto controller = std::dynamic_pointer_cast<platform::AnimatorController>(
            title.bundle->LoadAsset<platform::RuntimeAnimatorController>("DaduvoRerozIdarFloor", error));
        if (!controller) Debug::LogError("DaduvoRerozIdar: DaduvoRerozIdarFloor: " + error);
        auto* animator = floors->sceneObject()->AddComponent<platform::Animator>();
        if (controller) animator->setRuntimeAnimatorController(controller);
    }
    floors->_OnStart.AddPersistentListener(floors, [](DaduvoRerozIdar_SceneController& f) {
        const float boost = f.animator ? f.animator->GetFloat("Boost") : 1.0f;
        f.StartCoroutine(PickWheelFloorMoveEnd(&f, kPickWheelFloorMoveSeconds / std::max(1.0f, boost)));
    });
    // the six overlay symbols that hold the first and fifth reels still during a move
    platform::SceneObject* root = title.canvas->CreateChild("DaduvoRerozIdar_Overlay");
    platform::EnsureRectTransform(*root);
    for (int i = 0; i < 6; ++i) {
        platform::SceneObject* holder = root->CreateChild("OverlayCell" + std::to_string(i));
        platform::EnsureRectTransform(*holder);
        platform::SceneObject* cell = holder->CreateChild("Symbol");
        platform::EnsureRectTransform(*cell);
        cell->AddComponent<platform::Image>();
        cell->AddComponent<SlotModule_Symbol>();
    }
    floors->_SymbolRoot = root;
    // the reconnect: the floor and the window of the last roll
    ReconnectProxy* reconnect = title.reconnect;
    reconnect->_LastRollEvent.AddPersistentListener(floors, &DaduvoRerozIdar_SceneController::ReconnectPlay);
    floors->_WindowSymbolInitial.AddPersistentListener(
        title.machine, [](SlotsMachine& m, const std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>& w) {
            if (!w.empty()) m.SlotModule_Initialize(w);
        });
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
    platform::EnsureRectTransform(*totalObject)->setSizeDelta({400, 80});
    auto* total = totalObject->AddComponent<platform::Text>();

    // each step: its text → its record → the rounds left → the next step
    title.engine->_OnBonusGameRawData.AddPersistentListener(reader,
                                                            &SlotModule::ZuzuvoZidovPayTableProducer::GenerateRawData);
    AddZuzuvoZidovCards(title, *bonus, *controller, *reader, *score, *reconnect);
    reader->_OnNoData.AddPersistentListener(controller, &SlotModule::ZuzuvoZidovController::StepMissing);
    score->_OnStop.AddPersistentListener(controller, &SlotModule::ZuzuvoZidovController::Next);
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
    controller->_OnFinalScore.AddPersistentListener(
        total, [](platform::Text& t, double win) { t.setText(std::to_string(static_cast<int64_t>(win))); });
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
}

}  // namespace scenes
