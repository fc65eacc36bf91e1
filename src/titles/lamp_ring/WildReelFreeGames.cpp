// The free games of Duduv, Pan, JungleIsland and ReverAdevu: "<title>_FreeGame" on the slot title kit,
// loaded when a main-game spin won free games (feature 1). The series plays the main result's free games
// by itself, each a spin asked of the game server ("clientGameType" "fg", no bet) and paid on its own;
// the free games a spin adds are counted in; at the end the main scene comes back.
//
//   ReverAdevu  the cells a free spin marks for a symbol change turn wild before the pay
//   Pan         the per-reel line calls of its main game, and the skip call of a skipped free spin
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/FreeGameController.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "slot/present/score/FreeGameScorePlayer.h"
#include "titles/lamp_ring/WildReelScenes.h"
#include "titles/lamp_ring/pan/PanSounds.h"
#include "titles/lamp_ring/reveradevu/ReverAdevuEffects.h"

namespace titles {

namespace {

using WildReelFreeResponse = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

constexpr int32_t kWildReelFreeFeature = 1;
constexpr int32_t kWildReelFreeChangeFlag = 32;  // Scheme::Symbol_Change
constexpr float kWildReelFreeAddSeconds = 0.3f;  // the pause after free games are counted in

// The series starts once the scene is up, on the main result that won it.
class WildReelFreeStart : public platform::Component {
  public:
    platform::Ref<FreeGameController> series;

  protected:
    void Start() override {
        if (series) series->Initialize();
    }
};

void BuildWildReelFree(platform::Scene& scene, const std::string& name) {
    using namespace SlotModule;
    ReverAdevu_ResetRank* reset = nullptr;
    Pan_ReelListenAudioController* listen = nullptr;
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = name + "_FreeGame";
    setup.bundleName = name;
    setup.slotType = SlotType::FreeGame;
    if (name == kReverAdevu)
        setup.joinSpinToPay = [&](SpinPlayer& spin, PayTableProducer& producer) {
            reset = platform::SceneObject::Create("ReverAdevuResetRank")->AddComponent<ReverAdevu_ResetRank>();
            auto play = [](ReverAdevu_ResetRank& r, const WildReelFreeResponse&) { r.Play(); };
            spin._OnStop.AddPersistentListener(reset, play);
            spin._OnPass.AddPersistentListener(reset, play);
            reset->_OnStop.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
        };
    if (name == kPan) setup.joinListen = [&](SpinPlayer& spin) { listen = JoinPanReelListen(spin); };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.machine || !title.chainEnd || !title.game) return;
    if (listen) JoinPanReelSounds(*title.canvas, *listen);
    // the changed cells show the wild they now are
    if (reset)
        reset->_OnStop.AddPersistentListener(title.machine, [](SlotsMachine& m, const WildReelFreeResponse& r) {
            const auto* entry = r ? r->GetCurSCRIPT_DATA_ST() : nullptr;
            if (!entry || !entry->scheme) return;
            const auto window = m.SlotModule_GetWindowSymbols();
            for (size_t cell = 0; cell < entry->scheme->size() && cell < window.size(); ++cell)
                if (((*entry->scheme)[cell] & kWildReelFreeChangeFlag) && window[cell])
                    window[cell]->Rank(SlotModule_SymbolRank::WildAll);
        });

    WildReelFreeSeries(title, "WildReelFreeGame", name);
}

// The scene change into the free game, once the main scene's own calls of the win have had their time.
platform::Routine WildReelFreeAfter(float seconds, std::string scene) {
    if (seconds > 0) co_await platform::WaitForSeconds{seconds};
    platform::SceneManager::LoadScene(scene);
}

}  // namespace

void WildReelToFree(const scenes::SlotTitleScene& title, const std::string& freeScene, float afterSeconds) {
    platform::Ref<platform::SceneObject> spinButton = title.spinButton;
    title.chainEnd->OnResponse.AddPersistentListener(
        title.chainEnd,
        [freeScene, afterSeconds, spinButton](CheckPrizeDataPlayer& end, const WildReelFreeResponse& r) {
            if (!r || !GameProxy::IsExist()) return;
            for (size_t i = 0; i < r->FeatureGameResult.size(); ++i) {
                const auto& f = r->FeatureGameResult[i];
                if (f.FeatureID != kWildReelFreeFeature || f.PlayTimes < 1) continue;
                r->FeatureGameResultIndex = static_cast<int32_t>(i);
                r->IsInFeatureGamePlayerState = true;
                r->CurrentScore = 0;  // the chain booked the spin's own win already
                // the series counts the result's games in as it starts
                GameProxy::Instance()->FreeGameTotalCount(0);
                GameProxy::Instance()->FreeGameCurrentCount(0);
                // no spin of the main game meanwhile
                if (spinButton) spinButton->SetActive(false);
                end.StartCoroutine(WildReelFreeAfter(afterSeconds, freeScene));
                return;
            }
        });
}

FreeGameController* WildReelFreeSeries(const scenes::SlotTitleScene& title, const std::string& rootName,
                                       const std::string& mainScene, bool startAtSceneStart,
                                       std::function<void()> onFinish, bool playerSpinsFirst) {
    if (!title.canvas || !title.machine || !title.chainEnd || !title.game) return nullptr;
    title.machine->_FreeSpin = true;
    if (title.backend) title.backend->InFreeGameCallAPI = true;
    platform::SceneObject* root = title.canvas->CreateChild(rootName);
    platform::EnsureRectTransform(*root);
    auto* series = root->AddComponent<FreeGameController>();
    // the spin button is away while the series runs; with `playerSpinsFirst` it stays until the series
    // starts, and a spin the player made before that is his own, not one of the series
    auto started = std::make_shared<bool>(!playerSpinsFirst);
    platform::Ref<platform::SceneObject> spinButton = title.spinButton;
    auto start = [started, spinButton] {
        *started = true;
        if (spinButton) spinButton->SetActive(false);
    };
    if (playerSpinsFirst)
        series->_OnInit.AddPersistentListener(series, [start](FreeGameController&, const WildReelFreeResponse&) { start(); });
    else
        start();
    series->_featureId = kWildReelFreeFeature;
    series->_addTimesDuration = kWildReelFreeAddSeconds;
    auto* score = root->AddComponent<SlotModule::FreeGameScorePlayer>();
    auto* count = title.canvas->CreateChild(kWildReelFreeCount)->AddComponent<platform::Text>();
    platform::RectTransform* countRect = platform::EnsureRectTransform(*count->sceneObject());
    // in the left column between the machine's buttons (the top holds the balance and a title's jackpot
    // plates, the bottom its spin buttons), light and captioned on the dark screen: a bare dark figure over
    // the marquee read as nothing
    countRect->setAnchoredPosition({-565, 30});
    countRect->setSizeDelta({150, 30});
    count->setColor(platform::Color::white());
    count->setFontSize(18);
    count->setResizeTextForBestFit(true);
    count->setResizeTextMinSize(10);
    count->setResizeTextMaxSize(18);
    count->setAlignment(platform::TextAnchor::MiddleCenter);
    title.game->_OnFreeGameCurrentCount.AddPersistentListener(
        count, [](platform::Text& t, int32_t left) { t.setText("FREE GAMES " + std::to_string(left)); });
    series->_OnSpin.AddPersistentListener(title.machine,
                                          [](SlotsMachine& m, const WildReelFreeResponse&) { m.SlotModule_Spin(); });
    // a spin's end: its win on the series' total, the games it added, the next spin or the end
    title.chainEnd->OnResponse.AddPersistentListener(
        score, [started](SlotModule::FreeGameScorePlayer& s, const WildReelFreeResponse& r) {
            if (*started) s.Play(r);
        });
    if (title.spinButton)
        title.chainEnd->OnResponse.AddPersistentListener(
            title.spinButton, [started](platform::SceneObject& o, const WildReelFreeResponse&) {
                if (*started) o.SetActive(false);
            });
    score->OnStop.AddPersistentListener(series, &FreeGameController::Play);
    platform::Ref<ServerPlatformBackend> platformData = title.platformData;
    series->_OnFinish.AddPersistentListener(
        series, [mainScene, platformData, onFinish](FreeGameController&, const WildReelFreeResponse&) {
            if (onFinish)
                onFinish();
            else
                WildReelFeatureEnd(platformData.get(), mainScene);
        });
    if (startAtSceneStart) root->AddComponent<WildReelFreeStart>()->series = series;
    return series;
}

void RegisterWildReelFreeScenes() {
    for (std::string_view title : {kDuduv, kPan, kJungleIsland, kReverAdevu}) {
        const std::string name(title);
        platform::SceneRegistry::Register(name + "_FreeGame",
                                          [name](platform::Scene& s) { BuildWildReelFree(s, name); });
    }
}

void PlaceWildReelFreeCountOnInfoBar(const scenes::SlotTitleScene& title) {
    platform::Transform* count = title.canvas ? title.canvas->transform()->Find(kWildReelFreeCount) : nullptr;
    if (!count) return;
    auto* rect = platform::EnsureRectTransform(*count->sceneObject());
    rect->setSizeDelta({160, 40});
    rect->setAnchoredPosition({300.0f, 300.0f});
    if (auto* text = count->sceneObject()->GetComponent<platform::Text>())
        text->setAlignment(platform::TextAnchor::MiddleCenter);
}

}  // namespace titles
