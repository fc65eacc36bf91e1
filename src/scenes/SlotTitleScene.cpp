#include "scenes/SlotTitleScene.h"
#include "scenes/GroupChatScene.h"

#include <algorithm>
#include <optional>
#include <string>

#include "boot/GameStarter.h"
#include "events/boards/activities/GameActivityRequest.h"
#include "foundation/assets/GameNameParameter.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/EffectState.h"
#include "lobby/CallerProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/PackagedResources.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/ChampionshipScene.h"
#include "scenes/GameActivityScene.h"
#include "scenes/GiftsLinksScene.h"
#include "scenes/LobbyGuideScene.h"
#include "scenes/LobbyNotices.h"
#include "scenes/LobbyTickers.h"
#include "scenes/MachineActivityScenes.h"
#include "scenes/MachineHallScene.h"
#include "scenes/MechActivityScene.h"
#include "scenes/PlayerSceneBuilders.h"
#include "scenes/RewardDisplayScene.h"
#include "scenes/RouterAndStore.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SampleSlotPresentation.h"
#include "scenes/SampleSpinChain.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/SceneData.h"
#include "scenes/SlotBetControls.h"
#include "scenes/SlotFreeSpinScene.h"
#include "scenes/SlotReconnectScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/GlixPlusModuleProxy.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/GameControlPanel.h"
#include "slot/present/hud/ButtonSwitcher.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/PayTableProducer.h"

namespace scenes {

namespace {

// The window's layout on the canvas: a column per reel, a row per visible symbol.
constexpr float kSlotTitleReelPitch = 150.0f;
constexpr float kSlotTitleRowPitch = 140.0f;
// The frame's border around the window's rows.
constexpr float kSlotTitleFrameBorder = 10.0f;
// The room the machine's frame has on the screen: between the spin button's top and the exit button's
// foot, and between the column of machine buttons at the left and the chat and photo buttons at the right.
// A window of more rows or reels than fit is shown smaller.
constexpr float kSlotTitleFrameRoomWidth = 770.0f;
constexpr float kSlotTitleFrameRoomHeight = 440.0f;
// Some reel of the machine still spins.
bool SlotTitleReelsSpin(const SlotsMachine& machine) {
    for (const auto& reel : machine.SlotModule_Reels) {
        if (reel && reel->IsSpin()) return true;
    }
    return false;
}

}  // namespace

std::shared_ptr<platform::AssetBundle> OpenSlotTitleBundle(std::string_view bundleName) {
    const std::string path = "aa/bundles/" + std::string(bundleName) + ".bundle";
    auto text = platform::PackagedResources::ReadText(path);
    if (!text) {
        Debug::LogError(std::string(bundleName) + ": the title's bundle is missing");
        return {};
    }
    std::string error;
    auto bundle = platform::AssetBundle::Parse(*text, error);
    if (!bundle) Debug::LogError(std::string(bundleName) + ": the title's bundle: " + error);
    return bundle;
}

std::optional<platform::Json> ReadTitleParameter(platform::AssetBundle& bundle, std::string_view name) {
    std::string error;
    auto asset = bundle.LoadAsset<platform::ParameterAsset>(name, error);
    if (!asset || !asset->data().is_object()) {
        Debug::LogError("parameter " + std::string(name) + " missing " + error);
        return std::nullopt;
    }
    return asset->data();
}

SlotTitleAssets LoadSlotTitleAssets(platform::AssetBundle* bundle, std::string_view title,
                                    std::string_view machineParameter) {
    SlotTitleAssets assets;
    RegisterReelStateBehaviour();
    RegisterEffectStateBehaviours();
    if (!bundle) return assets;
    if (auto j = ReadTitleParameter(*bundle, machineParameter))
        assets.machine = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>(
            SlotModule::SlotModule_SlotsMachineParameter::FromJson(*j));
    if (auto j = ReadTitleParameter(*bundle, "SlotModule_SymbolRankParameter"))
        assets.symbolRanks = std::make_shared<SlotModule::SlotModule_SymbolRankParameter>(
            SlotModule::SlotModule_SymbolRankParameter::FromJson(*j));
    if (auto j = ReadTitleParameter(*bundle, "SlotModule_PayTableParameter"))
        assets.payTable = std::make_shared<SlotModule::SlotModule_PayTableParameter>(
            SlotModule::SlotModule_PayTableParameter::FromJson(*j));
    std::string error;
    auto controller = bundle->LoadAsset<platform::RuntimeAnimatorController>("ReelBasic", error);
    assets.reelController = std::dynamic_pointer_cast<platform::AnimatorController>(controller);
    if (!assets.reelController) Debug::LogError(std::string(title) + ": ReelBasic: " + error);
    assets.hitEffect = std::dynamic_pointer_cast<platform::AnimatorController>(
        bundle->LoadAsset<platform::RuntimeAnimatorController>("HitEffect", error));
    if (!assets.hitEffect) Debug::LogError(std::string(title) + ": HitEffect: " + error);
    return assets;
}

SlotTitleScene BuildSlotTitleScene(platform::Scene& scene, const SlotTitleSceneSetup& setup) {
    SlotTitleScene title;
    BuildSceneChangeKit(scene);
    GameStarter* starter = BuildPlayerSceneStart();
    BindGameEntry(*BuildGameRouter(), *BuildMachineEntry());
    BuildEnteredMachine();
    BuildSlotMechActivity();
    RegisterReelStateBehaviour();
    title.bundle = OpenSlotTitleBundle(setup.bundleName);
    title.assets = setup.machineParameter.empty()
                       ? LoadSlotTitleAssets(title.bundle.get(), setup.sceneName)
                       : LoadSlotTitleAssets(title.bundle.get(), setup.sceneName, setup.machineParameter);
    if (!setup.gameId.empty() && title.assets.machine) {
        auto machineParameter = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>(*title.assets.machine);
        machineParameter->GameId(setup.gameId);
        title.assets.machine = machineParameter;
    }
    const SlotTitleAssets& assets = title.assets;

    auto* engineObject = platform::SceneObject::Create("RandEngineProxy");
    auto* engine = engineObject->AddComponent<RandEngineProxy>();
    engine->_GameSlotType = setup.slotType;
    engine->_SlotModule_SlotsMachineParameter = assets.machine;
    engine->_SymbolRankParameter = assets.symbolRanks;
    engine->_Parameter = assets.payTable;

    // the bets are the pay-table asset's, which the engine service carries, until the game entry
    // replaces them; the scene's pay table is its pay-result builder
    auto* payTable = platform::SceneObject::Create("PayTableProducer")->AddComponent<PayTableProducer>();

    // the event hub with the spin requester and the marquee requester
    platform::SceneObject* hubObject = platform::SceneObject::Create("GlixPlusModuleProxy");
    BuildRpcRequester(*hubObject);
    auto* hub = hubObject->AddComponent<GlixPlusModuleProxy>();
    hub->_RpcRequester = hubObject->GetComponent<RpcRequester>();
    platform::SceneObject* marquee = hubObject->CreateChild("MarqueeRpcRequester");
    BuildRpcRequester(*marquee);
    hub->_MarqueeRpcRequester = marquee->GetComponent<RpcRequester>();

    platform::SceneObject* canvas = platform::SceneObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    platform::EnsureRectTransform(*canvas);
    BuildTitleTickers(*canvas);
    BuildTitleGuideFinger();

    const uint32_t reels = assets.machine ? assets.machine->ReelCount() : 0;
    // the window's rows, and a view per row with a spare one above and below
    const uint32_t rowCount = assets.machine ? assets.machine->ReelSymbolCount() : 3;
    const float rows = static_cast<float>(rowCount);
    // a count of rows past 32 bits builds no views
    const std::optional<int32_t> fitted = AnswerValue::Fit<int32_t>(rowCount);
    const int viewsPerReel = fitted ? AnswerValue::Sum(*fitted, 2).value_or(0) : 0;

    // The machine's frame: the window's rows, with the reels' spare symbols above and below clipped.
    platform::SceneObject* machineObject = canvas->CreateChild("SlotsMachine");
    const platform::Vector2 frame{kSlotTitleReelPitch * static_cast<float>(reels) + 2 * kSlotTitleFrameBorder,
                                  kSlotTitleRowPitch * rows + 2 * kSlotTitleFrameBorder};
    platform::EnsureRectTransform(*machineObject)->setSizeDelta(frame);
    const float fit = std::min({1.0f, kSlotTitleFrameRoomWidth / frame.x, kSlotTitleFrameRoomHeight / frame.y});
    if (fit < 1.0f) machineObject->transform()->setLocalScale({fit, fit, 1.0f});
    machineObject->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(40, 24, 64));
    // the mask shows the window's rows alone: the spare symbols above and below stay out of the border
    machineObject->AddComponent<platform::RectMask2D>()->setPadding(
        {kSlotTitleFrameBorder, kSlotTitleFrameBorder, kSlotTitleFrameBorder, kSlotTitleFrameBorder});
    SlotsMachine* machine =
        setup.addMachine ? setup.addMachine(*machineObject) : machineObject->AddComponent<SlotsMachine>();
    machine->_SlotModule_SlotMachineParameter = assets.machine;
    machine->_SlotModule_SymbolRankParameter = assets.symbolRanks;
    machine->_BackendType = setup.backend;
    auto* backend = machineObject->AddComponent<ServerSlotsMachineBackend>();
    backend->_CallAPIEvent.AddPersistentListener(
        backend, [](ServerSlotsMachineBackend& b, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
            b.GetSpinAPI(r);
        });
    WireServerBackendToEngine(*engine, *backend);

    // The running activities: each spin asks for the list, whose new activities bring their buttons.
    GameActivityRequest* activities = BuildGameActivityColumn(*canvas);
    machine->_SlotModule_OnSpin.AddPersistentListener(
        activities, [](GameActivityRequest& request, const auto&) { request.UpdateGameActivityList(); });
    BuildRewardDisplay(*canvas);

    for (uint32_t r = 0; r < reels; ++r) {
        platform::SceneObject* reelObject = machineObject->CreateChild("SlotModule_Reel" + std::to_string(r));
        platform::RectTransform* reelRect = platform::EnsureRectTransform(*reelObject);
        reelRect->setSizeDelta({kSlotTitleReelPitch, kSlotTitleRowPitch * rows});
        reelRect->setAnchoredPosition(
            {(static_cast<float>(r) - (static_cast<float>(reels) - 1.0f) / 2.0f) * kSlotTitleReelPitch, 0.0f});
        auto* animator = reelObject->AddComponent<platform::Animator>();
        if (assets.reelController) animator->setRuntimeAnimatorController(assets.reelController);
        auto* reel = reelObject->AddComponent<SlotModule_Reel>();
        reel->_OrderIndex = static_cast<int32_t>(r);
        reel->_StopType = ReelStopType::CheckStopPos;
        for (int v = 0; v < viewsPerReel; ++v) {
            platform::SceneObject* view = reelObject->CreateChild("SlotModule_Symbol" + std::to_string(v));
            // views from the top: a spare one above the window, the window's rows, a spare one below
            platform::RectTransform* viewRect = platform::EnsureRectTransform(*view);
            viewRect->setSizeDelta({kSlotTitleReelPitch - 10.0f, kSlotTitleRowPitch - 10.0f});
            viewRect->setAnchoredPosition(
                {0.0f, (static_cast<float>(viewsPerReel - 1) / 2.0f - static_cast<float>(v)) * kSlotTitleRowPitch});
            // a view shows nothing until it is given a symbol (which enables its picture): a scene whose
            // window is drawn later (a bonus game's) does not open on blank white cells
            view->AddComponent<platform::Image>()->setEnabled(false);
            auto* symbol = view->AddComponent<SlotModule_Symbol>();
            platform::SceneObject* over = view->CreateChild("Attachement");
            platform::EnsureRectTransform(*over)->setSizeDelta(
                {kSlotTitleReelPitch - 10.0f, kSlotTitleRowPitch - 10.0f});
            over->AddComponent<platform::Image>()->setEnabled(false);
            symbol->_Attachement = over->AddComponent<SlotModule_Symbol>();
        }
    }

    // the game state: made after the machine, so that it takes the machine's game id
    auto* game = platform::SceneObject::Create("GameProxy")->AddComponent<GameProxy>();
    // the scene starts on the state's window: the idle window (random before the first spin) or the
    // window of the spin the player left
    machine->_Awake.AddPersistentListener(game, &GameProxy::SlotModule_Initialize);
    game->_OnMainGameIdle.AddPersistentListener(
        machine, [](SlotsMachine& m, const std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>& ranks) {
            m.SlotModule_Initialize(ranks);
        });
    game->_OnMainGameResponse.AddPersistentListener(
        machine, [](SlotsMachine& m, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
            if (r) m.SlotModule_Initialize(*r);
        });
    // a free-game scene starts on the state's free-game window: the last free spin's, the one the player
    // left, or one drawn from the free-game strips before the first free spin
    game->SlotModule_OnFreeGameIdle.AddPersistentListener(
        machine, [](SlotsMachine& m, const std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>& ranks) {
            m.SlotModule_Initialize(ranks);
        });
    game->SlotModule_OnFreeGameResponse.AddPersistentListener(
        machine, [](SlotsMachine& m, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
            if (r) m.SlotModule_Initialize(*r);
        });
    // every answered spin becomes the state's main-game result (in a free-game scene its free-game result,
    // so that the main game's result that opened the series stays), then the spin chain plays it
    if (setup.slotType == SlotModule::SlotType::FreeGame) {
        machine->_SlotModule_OnSpin.AddPersistentListener(
            game, [](GameProxy& g, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
                g.SlotModule_FreeGameResponse(r);
            });
    } else {
        machine->_SlotModule_OnSpin.AddPersistentListener(
            game, [](GameProxy& g, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
                g.SlotModule_Response(r);
            });
    }
    platform::SceneObject* spin = canvas->CreateChild(kSlotTitleSpinButton);
    // between the counters of the control panel at the screen's foot, inside the screen
    platform::EnsureRectTransform(*spin)->setSizeDelta({200, 90});
    platform::EnsureRectTransform(*spin)->setAnchoredPosition({0.0f, -285.0f});
    auto* button = spin->AddComponent<platform::Button>();
    button->setTargetGraphic(spin->AddComponent<platform::Image>());
    // the wins on their cells, the score, the button's states, auto spin and the counters
    SampleSlotPresentation presentation =
        BuildSampleSlotPresentation(*canvas, *machine, assets.machine, *spin, setup.stagedBigWin, setup.washBigWin);
    SampleSpinChainParts chainParts;
    chainParts.canvas = canvas;
    chainParts.machine = machine;
    chainParts.engine = engine;
    chainParts.producer = payTable;
    chainParts.machineParameter = assets.machine;
    chainParts.payTable = assets.payTable;
    chainParts.hitEffectController = assets.hitEffect;
    chainParts.winPlayer = presentation.win.get();
    chainParts.effectPool = presentation.effectPool.get();
    chainParts.joinListen = setup.joinListen;
    chainParts.spinEffect = setup.spinEffect;
    chainParts.joinSpinToPay = setup.joinSpinToPay;
    chainParts.joinNextEntryToPay = setup.joinNextEntryToPay;
    chainParts.joinPaidToCheck = setup.joinPaidToCheck;
    chainParts.joinPayToLines = setup.joinPayToLines;
    chainParts.joinLinesToCheck = setup.joinLinesToCheck;
    chainParts.joinPassToCheck = setup.joinPassToCheck;
    SampleSpinChain chain = BuildSampleSpinChain(chainParts);
    CheckPrizeDataPlayer* chainEnd = chain.check;

    // The button is away from the tap until the spin has ended: its chain has shown the last script
    // entry, or it failed or was refused. A tap goes through the button's state: "Spin" spins.
    // The control panel holds the app's "a slot spin runs" flag for as long as the button is away.
    platform::Ref<GameControlPanel> panel = canvas->AddComponent<GameControlPanel>();
    platform::Ref<SlotsMachine> target = machine;
    platform::Ref<ServerSlotsMachineBackend> source = backend;
    platform::Ref<platform::SceneObject> spinButton = spin;
    platform::Ref<ButtonSwitcher> switcher = presentation.spinButton;
    button->onClick().AddListener([target, source, spinButton, switcher, panel] {
        if (!target || !spinButton || !switcher) return;
        spinButton->SetActive(false);
        switcher->Click();
        if (source && !source->IsBusy() && !SlotTitleReelsSpin(*target)) spinButton->SetActive(true);
        if (panel && spinButton) panel->IsSlotSpinningState(!spinButton->activeSelf());
    });
    auto show = [panel](platform::SceneObject& o) {
        o.SetActive(true);
        if (panel) panel->IsSlotSpinningState(false);
    };
    backend->_APIError.AddPersistentListener(spin, show);
    machine->_OnOutOfCoins.AddPersistentListener(spin, [show](platform::SceneObject& o, double) { show(o); });
    if (chainEnd)
        chainEnd->OnResponse.AddPersistentListener(
            spin, [show](platform::SceneObject& o, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) {
                show(o);
            });
    // The player's credit for the scene's readers; what the screen shows of it is the info bar's counter,
    // which counts wins up (two balances side by side would disagree while it counts).
    platform::Text* balance = BuildBalanceText(*canvas, ScenePlayer(scene));
    platform::EnsureRectTransform(*balance->sceneObject())
        ->setAnchoredPosition({0.0f, kSlotTitleRowPitch * rows / 2.0f + 60.0f});
    balance->setEnabled(false);
    // back to the lobby
    platform::SceneObject* exit = canvas->CreateChild(kSlotTitleExitButton);
    platform::EnsureRectTransform(*exit)->setSizeDelta({160, 64});
    // above the room's upper left corner (the frame of any window lies inside the room), right of the
    // column of machine buttons
    platform::EnsureRectTransform(*exit)->setAnchoredPosition(
        {-kSlotTitleFrameRoomWidth / 2.0f + 10.0f, kSlotTitleFrameRoomHeight / 2.0f + 50.0f});
    auto* exitButton = exit->AddComponent<platform::Button>();
    exitButton->setTargetGraphic(exit->AddComponent<platform::Image>());
    BuildButtonLabel(*exit, "Lobby");
    WireSampleSlotChain(presentation, *backend, chainEnd, ScenePlayer(scene));
    // the game entry with the last spin, the platform data's steps and the exit through the server
    SlotReconnectParts reconnectParts;
    reconnectParts.canvas = canvas;
    reconnectParts.starter = starter;
    reconnectParts.machine = machine;
    reconnectParts.platformData = presentation.platformData.get();
    reconnectParts.chainEnd = chainEnd;
    reconnectParts.exitButton = exit;
    reconnectParts.spinButton = spin;
    reconnectParts.mainSymbolRanks = assets.symbolRanks;
    reconnectParts.mainMachine = assets.machine;
    // a scene on a machine parameter of its own restores the main game's window on the main game's
    if (!setup.machineParameter.empty() && title.bundle)
        if (auto j = ReadTitleParameter(*title.bundle, "SlotModule_SlotsMachineParameter"))
            reconnectParts.mainMachine = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>(
                SlotModule::SlotModule_SlotsMachineParameter::FromJson(*j));
    title.reconnect = BuildSlotReconnect(reconnectParts).reconnect;
    // the free-spin box of the main game: its entries play free, each spin answer refills it (a title's
    // free-game scene keeps its own free spins and has no box, whose start would clear the machine's flag)
    if (setup.slotType == SlotModule::SlotType::MainGame)
        BuildSlotFreeSpin(*canvas, chainEnd, presentation.autoSpiner.get());
    // the game whose championship ranks the lobby shows next
    BuildChampionshipRankRecord(true);
    // the marquee along the top, and in the main game the player's cheques
    BuildSlotNotices(*canvas, setup.cheques && setup.slotType == SlotModule::SlotType::MainGame);
    title.canvas = canvas;
    title.machine = machine;
    title.engine = engine;
    title.backend = backend;
    title.game = game;
    title.payTable = payTable;
    title.spin = chain.spin;
    title.chainEnd = chainEnd;
    title.spinButton = spin;
    title.win = presentation.win.get();
    title.score = presentation.score.get();
    if (platform::Transform* players = canvas->transform()->Find("Players/HighScoreEffectPlayer"))
        title.bigWin = players->sceneObject();
    if (platform::Transform* pool = canvas->transform()->Find("SlotObjectPool")) title.objectPool = pool->sceneObject();
    title.effectPool = presentation.effectPool.get();
    title.platformData = presentation.platformData.get();
    title.starter = starter;
    // the machine hall's parts of a title: the change, the own machine's pages, the group's seats
    BuildTitleMachineHall(title);
    // the jackpot area: logo or premium jackpot, the diamond meter
    BuildTitleJackpotManager(title);
    // the group's chat and the screenshot
    BuildTitleGroupChat(title);
    // the reminder to connect the social account when a spin is refused for lack of credit
    BuildMachineConnectHint(*canvas, *machine, *hub);
    // every main game's bet chooser, bet panel and pay-table pages: a player sets the bet on each title
    if (setup.slotType == SlotModule::SlotType::MainGame) BuildSlotBetControls(*canvas);
    return title;
}

void RegisterSlotTitleSceneSupport() {
    RegisterReelStateBehaviour();
    RegisterGameActivityTemplates();
    RegisterRewardDisplayTemplates();
}

std::shared_ptr<platform::AnimatorController> LoadTitleAnimator(const SlotTitleScene& title, const std::string& name) {
    if (!title.bundle) return nullptr;
    std::string error;
    auto controller = std::dynamic_pointer_cast<platform::AnimatorController>(
        title.bundle->LoadAsset<platform::RuntimeAnimatorController>(name, error));
    if (!controller) Debug::LogError(name + ": " + error);
    return controller;
}

}  // namespace scenes
