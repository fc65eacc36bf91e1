#include "scenes/SampleMainGameScene.h"

#include <cmath>
#include <functional>
#include <string>

#include "foundation/effects/DoubleCounter.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/JpInfoProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/LobbyWheelsScene.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SampleBonusScenes.h"
#include "scenes/SampleFeatureScenes.h"
#include "scenes/SampleOutFrame.h"
#include "scenes/SampleSchemeFeatures.h"
#include "scenes/SampleScreenParts.h"
#include "scenes/SampleWinShows.h"
#include "scenes/SlotBetControls.h"
#include "slot/core/DllSlotMachineBackend.h"
#include "slot/core/EffectEnd.h"
#include "slot/core/GameProxy.h"
#include "slot/core/GameProxyStorage.h"
#include "slot/core/InGameJackpotPlayer.h"
#include "slot/core/InGameJackpotProxy.h"
#include "slot/core/ReserveDataProxy.h"
#include "slot/core/SampleRandEngine.h"
#include "slot/core/SceneLoaderProxy.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_GameStarter.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/machines/PachiSlotsMachine.h"
#include "slot/flow/spin/PachiReelListenPlayer.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "titles/TitleAmounts.h"
#ifdef GLIX_TESTER_TOOLS
#include "devtools/DebugToolShell.h"
#include "scenes/TesterToolsScene.h"
#endif

namespace scenes {

namespace {

// The defaults of the local game's jackpots 1 to 4 in tier 0; a tier t has t + 1 times as much.
constexpr double kSampleLocalJackpotDefaults[4] = {50000, 20000, 5000, 1000};
constexpr float kSampleLocalJackpotMagnification = 1.5f;
constexpr int32_t kSampleJackpotTiers = 6;
// the medals of a player who enters the pachi sample without enough for a game
constexpr double kSamplePachiStartMedals = 100;

// The jackpot items' column: each item's counters and the step from one item to the next.
constexpr platform::Vector2 kSampleJackpotItem{104.0f, 40.0f};
constexpr float kSampleJackpotPitch = 42.0f;

// One jackpot item under "Canvas/InGameJackpot": "Jp<n>" with its rolling "Score" and the held
// "CurrentScore" (hidden until a win is shown), each a counter shown as a whole number.
template <class Item>
Item* BuildSampleJackpotItem(platform::SceneObject& root, int32_t number) {
    platform::SceneObject* itemObject = root.CreateChild("Jp" + std::to_string(number));
    platform::EnsureRectTransform(*itemObject)->setAnchoredPosition({0.0f, (2.5f - number) * kSampleJackpotPitch});
    auto* item = itemObject->AddComponent<Item>();
    item->_index = number;
    auto counter = [&](const char* name) {
        platform::SceneObject* o = itemObject->CreateChild(name);
        platform::EnsureRectTransform(*o)->setSizeDelta(kSampleJackpotItem);
        auto* text = o->AddComponent<platform::Text>();
        // a ten-digit jackpot fits the column's width
        text->setResizeTextForBestFit(true);
        text->setResizeTextMinSize(10);
        text->setResizeTextMaxSize(20);
        text->setAlignment(platform::TextAnchor::MiddleCenter);
        text->setColor(platform::Color::FromBytes(255, 215, 90));  // gold on the dark screen, as the balance
        auto* c = o->AddComponent<DoubleCounter>();
        c->_OnValue.AddPersistentListener(text, [](platform::Text& t, double v) { ShowTitleAmount(t, std::round(v)); });
        return c;
    };
    item->_Score = counter("Score");
    item->_CurrentScore = counter("CurrentScore");
    item->_CurrentScore->sceneObject()->SetActive(false);
    return item;
}

platform::SceneObject* BuildSampleJackpotRoot(const SlotTitleScene& title) {
    platform::SceneObject* root = title.canvas->CreateChild("InGameJackpot");
    // a column left of the reels' lower half, under the free spins' button (the marquee runs along the top,
    // the activity column stands right of the reels)
    platform::EnsureRectTransform(*root)->setAnchoredPosition({-440.0f, -135.0f});
    return root;
}

// What both sample scenes carry besides the title scene: the slot starter, the feature-scene loader,
// the stored feature results and the kept last results.
ReserveDataProxy* BuildSampleSceneServices() {
    platform::SceneObject::Create("GameStarter")->AddComponent<SlotModule::GameStarter>();
    platform::SceneObject::Create("SceneLoaderProxy")->AddComponent<SceneLoaderProxy>();
    platform::SceneObject::Create("GameProxyStorage")->AddComponent<GameProxyStorage>();
    return platform::SceneObject::Create("ReserveDataProxy")->AddComponent<ReserveDataProxy>();
}

SlotTitleScene BuildSampleLocalGameOf(platform::Scene& scene, std::string_view sceneName, std::string_view gameId,
                                      std::function<SlotsMachine*(platform::SceneObject&)> addMachine = {},
                                      std::function<void(SpinPlayer&)> joinListen = {});

void BuildSampleMainGame(platform::Scene& scene) {
#ifdef GLIX_TESTER_TOOLS
    // a tester's switch puts the sample machine on the client's own engine
    if (DebugToolLocalEngine::On()) {
        BuildSampleLocalGameOf(scene, kSampleMainGame, "9001");
        return;
    }
#endif
    SlotTitleSceneSetup setup;
    setup.sceneName = kSampleMainGame;
    setup.bundleName = kSampleMainGame;
    setup.spinEffect = true;
    setup.cheques = true;
    JoinSampleReelListen(setup);
    // the wild cells and reels, symbol changes, expanding symbols, full reels and N-of-a-kind wins
    auto scheme = JoinSampleSchemeFeatures(setup);
    // the attachments' jackpots after the wins
    auto attach = JoinSampleAttach(setup);
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    ReserveDataProxy* reserve = BuildSampleSceneServices();
    // the scatters' suspense, hints and sounds, and the free games they open
    BuildSampleMainFeature(title, BuildSampleReelShow(title));
    BuildSampleSchemeFeatures(title, scheme);
    BuildSampleAttachAndLevel(title, attach);
    // the room's money bag beside the bet controls, the exit kept still while a spin runs, the pay-table pages
    BuildSlotSampleControls(*title.canvas);
    // the top panel, the information menu, the guide finger, the background taps and the hall panel
    BuildSampleScreenParts(title, "9001");
    // ScatterA stands out of the reel frame once its reel has stopped
    BuildSampleOutFrame(title);
    // every answered spin is the main-game result kept for the next visit
    title.machine->_SlotModule_OnSpin.AddPersistentListener(
        reserve, [](ReserveDataProxy& r, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& s) {
            r.ReserveData__Response(s);
        });

    // the title's game jackpots from the lobby's list service; a spin's jackpot win is held on its item
    // until the spin's chain has shown it
    platform::SceneObject* root = BuildSampleJackpotRoot(title);
    BuildRpcRequester(*root);
    auto* jackpot = root->AddComponent<InGameJackpotProxy>();
    jackpot->_gameId = "9001";
    jackpot->_jsonKey = "sample";
    jackpot->_rpcRequester = root->GetComponent<RpcRequester>();
    for (int32_t n = 1; n <= 4; ++n) BuildSampleJackpotItem<InGameJpInformation>(*root, n);
    platform::SceneObject* listObject = platform::SceneObject::Create("JpInfoProxy");
    BuildRpcRequester(*listObject);
    auto* list = listObject->AddComponent<JpInfoProxy>();
    list->_RpcRequester = listObject->GetComponent<RpcRequester>();
    list->_OnJpObjectResult.AddPersistentListener(jackpot, &InGameJackpotProxy::ServerJpList);
    title.backend->_APIResultBackend.AddPersistentListener(jackpot, &InGameJackpotProxy::SetPauseScore);
    // the heart time of the machine, its button opposite the exit
    if (platform::Transform* exit = title.canvas->transform()->Find(kSlotTitleExitButton)) {
        const platform::Vector2 at = platform::EnsureRectTransform(*exit->sceneObject())->anchoredPosition();
        BuildMachineHeartTime(*title.canvas, {-at.x, at.y});
    }
#ifdef GLIX_TESTER_TOOLS
    BuildSlotReplayInput(*title.canvas);
#endif
    if (title.chainEnd)
        title.chainEnd->OnResponse.AddPersistentListener(
            jackpot, [](InGameJackpotProxy& j, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) {
                j.ClearBonusScore();
            });
}

// The sample machine on the client's own local engine; nothing of its spins reaches a server.
SlotTitleScene BuildSampleLocalGameOf(platform::Scene& scene, std::string_view sceneName, std::string_view gameId,
                                      std::function<SlotsMachine*(platform::SceneObject&)> addMachine,
                                      std::function<void(SpinPlayer&)> joinListen) {
    SampleRandEngine::Register();
    SlotTitleSceneSetup setup;
    setup.addMachine = std::move(addMachine);
    setup.joinListen = std::move(joinListen);
    // 9011 counts its big wins in stages
    setup.stagedBigWin = sceneName == kSampleLocalGame;
    // the pachi sample washes them into the balances
    setup.washBigWin = sceneName == kSamplePachiGame;
    setup.sceneName = sceneName;
    setup.bundleName = kSampleMainGame;
    setup.gameId = std::string(gameId);
    setup.backend = BackendType::Dll;
    // its lines one after another by their pay lines alone, then the winning cells
    auto lines = JoinSampleLineOnly(setup);
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    BuildSampleLineOnly(title, lines);
    title.engine->_libRandEngineClassName = SampleRandEngine::kClassName;
    auto* backend = title.machine->sceneObject()->AddComponent<DllSlotMachineBackend>();
    WireDllBackendToEngine(*title.engine, *backend);
    // the engine is initialised (its line count known) before the first spin
    title.machine->_Awake.AddPersistentListener(title.engine, [](RandEngineProxy& e) { e.Initialize(); });
    BuildSampleSceneServices();

    // four jackpots that grow by themselves on the local engine, up to 1.5 times their defaults
    platform::SceneObject* root = BuildSampleJackpotRoot(title);
    auto* jackpot = root->AddComponent<InGameJackpotPlayer>();
    jackpot->_gameID = std::string(gameId);
    jackpot->SetJPArray();
    jackpot->_jackpots.clear();
    for (int32_t tier = 0; tier < kSampleJackpotTiers; ++tier)
        for (int32_t n = 1; n <= 4; ++n) {
            const double value = kSampleLocalJackpotDefaults[n - 1] * (tier + 1);
            jackpot->_jackpots.push_back({tier, n, value, 0, value});
        }
    for (int32_t n = 1; n <= 4; ++n) jackpot->_jPMaxMagnification.push_back({n, kSampleLocalJackpotMagnification});
    for (int32_t n = 1; n <= 4; ++n) BuildSampleJackpotItem<InGameJpItemInfomation>(*root, n);
#ifdef GLIX_TESTER_TOOLS
    // the slot tool reads the sample machine's list
    BuildSlotTesterTools(title, "9001");
#endif
    return title;
}

// 9011: the sample machine on the local engine.
void BuildSampleLocalGame(platform::Scene& scene) {
    BuildSampleLocalGameOf(scene, kSampleLocalGame, kSampleLocalGameId);
}

// The sample machine as a pachi-slot machine on the local engine: each game costs medals by its type
// (three for a normal game, one for a replay, none for the bonus games) and the engine's choice state
// decides how its reels stop, which they do from right to left.
void BuildSamplePachiGame(platform::Scene& scene) {
    PachiSlotsMachine* pachi = nullptr;
    auto addMachine = [&pachi](platform::SceneObject& o) {
        pachi = o.AddComponent<PachiSlotsMachine>();
        pachi->_PachiGameTypeMai = {{PachiSlotGameType::NG, 3}, {PachiSlotGameType::REPLAY, 1}};
        pachi->_PachiGameTypeSubBetLevel = {{PachiSlotGameType::NG, 0}, {PachiSlotGameType::BB, 0}};
        return pachi;
    };
    auto joinListen = [](SpinPlayer& spin) {
        auto* listen = spin.sceneObject()->AddComponent<PachiReelListenPlayer>();
        // the order is one-shot: it is given again before each pass
        spin._OnListen.AddPersistentListener(listen, [](PachiReelListenPlayer& l, const auto&) {
            const size_t reels = SlotsMachine::IsExist() ? SlotsMachine::Instance()->SlotModule_Reels.size() : 0;
            std::vector<int32_t> order(reels);
            for (size_t i = 0; i < reels; ++i) order[i] = static_cast<int32_t>(reels - 1 - i);
            l.StopReelOrder(std::move(order));
        });
        spin._OnListen.AddPersistentListener(listen, &PachiReelListenPlayer::Play);
    };
    SlotTitleScene title = BuildSampleLocalGameOf(scene, kSamplePachiGame, kSampleLocalGameId, addMachine, joinListen);
    PachiSlotsMachine::HasChooseState = true;
    PachiSlotsMachine::choiceState = 0;
    if (!pachi || !title.engine || !title.game) return;
    title.engine->OnRawData.AddPersistentListener(
        pachi, [](PachiSlotsMachine& m, const std::string& text) { m.DllChoiceState(text); });
    // a player short of medals for the next game is given the sample's medals when the machine idles
    title.game->_OnMainGameIdle.AddPersistentListener(pachi, [](PachiSlotsMachine& m, const auto&) {
        if (PlayerProxy::IsExist() && PlayerProxy::Instance()->Mai() < m.GetNextGameTypeBet())
            PlayerProxy::Instance()->Mai(kSamplePachiStartMedals);
    });
}

}  // namespace

SlotTitleAssets LoadSampleTitleAssets() {
    // the hit effects' states carry the effects' end hook
    EffectEnd::Register();
    auto bundle = OpenSlotTitleBundle(kSampleMainGame);
    return LoadSlotTitleAssets(bundle.get(), kSampleMainGame);
}

void RegisterSampleMainGameScene() {
    RegisterSlotTitleSceneSupport();
    EffectEnd::Register();
    platform::SceneRegistry::Register(std::string(kSampleMainGame), BuildSampleMainGame);
    platform::SceneRegistry::Register(std::string(kSampleLocalGame), BuildSampleLocalGame);
    platform::SceneRegistry::Register(std::string(kSamplePachiGame), BuildSamplePachiGame);
    RegisterSampleFreeGameScene();
    RegisterSampleBonusScenes();
}

}  // namespace scenes
