/*
 * Builds the main, free-game and bonus scenes of two titles by joining components through events,
 * and registers the builders by scene name. A main scene plays a result up to the end of its chain
 * and then picks the scene of a feature that was won. A bonus scene runs a loop: a round is
 * requested, the engine's parsed answer reaches the controller or producer, the round is shown,
 * and then the next one is asked for or the total ends the bonus. GameProxy's counts,
 * ReconnectProxy's last roll and a static door number carry state between scenes; within a scene,
 * callbacks share values through shared pointers and check their references before use.
 */
#include "titles/pick_wheel/WolfBeanScenes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/SceneStarter.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/LobbyLayout.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/GameProxyStorage.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/bonus/BonusGameController.h"
#include "slot/flow/bonus/WheelGame.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "titles/TitleAmounts.h"
#include "titles/TitleBonusScene.h"
#include "titles/lamp_ring/WildReelScenes.h"
#include "titles/pick_wheel/DezUdur/DezUdur_BonusA.h"
#include "titles/pick_wheel/DezUdur/DezUdur_BonusB.h"
#include "titles/pick_wheel/DezUdur/DezUdur_FreeSceneManager.h"
#include "titles/pick_wheel/DezUdur/DezUdur_MiniFG.h"
#include "titles/pick_wheel/PickWheelSceneKit.h"
#include "titles/pick_wheel/Vadavirav/VadaviravBonusGameController.h"
#include "titles/pick_wheel/Vadavirav/VadaviravBonusGames.h"
#include "titles/pick_wheel/Vadavirav/VadaviravFeatureEntry.h"
#include "titles/pick_wheel/Vadavirav/VadaviravWinPlayer.h"

namespace scenes {

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
using Bonus = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;
using platform::SceneObject;
namespace kit = pick_wheel_kit;

constexpr float kWolfBeanBackSeconds = 1.5f;    // a bonus's total stays this long
constexpr float kWolfBeanAutoSpinGap = 0.6f;    // between two spins of the mini free game
// Also shown as a whole number on the door choice's time label, so it should stay without a
// fraction.
constexpr float kWolfBeanAutoPickSeconds = 12;  // an untouched pick is made for the player after this
// Fixes the number of animators, clips and pictures made for the free game; the house numbers run
// from 1 to this value, the vector positions from 0.
constexpr int32_t kWolfBeanHouses = 5;
constexpr int32_t kWolfBeanBaskets = 5;
constexpr int32_t kWolfBeanItems = 5;
// Number of clock sprites made for the treasure boxes, named from 0 to one below this value.
constexpr int32_t kWolfBeanClockFaces = 57;
constexpr int32_t kWolfBeanDoors = 5;
constexpr int32_t kWolfBeanCloths = 7;

// ---- scene helpers ----

// A bonus's end: its total shown, the balance of the last answer, the feature done, back to the main game.
void WolfBeanFinishBonus(platform::Component& host, platform::Text* total, ServerPlatformBackend* platformData,
                         double win, const std::string& mainScene) {
    // The total label is optional, the return to the main scene is not: it is started on the host
    // component, so the host has to live on until the delay is over. Used for normal ends and for
    // failures alike, the latter with whatever was won up to then.
    if (total) ShowTitleAmount(*total, win, "WIN ");
    EndTitleBonus(host, platformData, mainScene, kWolfBeanBackSeconds);
}

// ---- DezUdur: the main game and its mini free game ----

// The next spin of the mini free game, as a press of the spin button once it is back.
platform::Routine WolfBeanAutoSpin(platform::Ref<SceneObject> spinButton) {
    // The pause comes first, so the button has time to leave and return. The routine then polls
    // once a frame for up to 600 frames, about ten seconds at 60 frames a second, until the button
    // is active again.
    co_await platform::WaitForSeconds{kWolfBeanAutoSpinGap};
    for (int frames = 0; frames < 600 && spinButton && !spinButton->activeInHierarchy(); ++frames)
        co_await platform::NextFrame{};
    // Covers both ways out of the loop: the button was destroyed, or it stayed hidden for the
    // whole wait. In either case no spin is made and the run waits for the player.
    if (!spinButton || !spinButton->activeInHierarchy()) co_return;
    // Invoking the click runs the listeners a real press would run, among them the one that clears
    // the jackpot attachments at a spin's start.
    if (auto* button = spinButton->GetComponent<platform::Button>()) button->onClick().Invoke();
}

// Builds the main game and, on the same canvas, the mini free game that runs inside it. Two
// components on one holder carry the run: the scene manager for backdrop, counter and restore, the
// controller for the spins. They point at each other and are joined to the machine, the spin
// button and the end of the chain.
void BuildDezUdur(platform::Scene& scene) {
    SlotTitleSceneSetup setup;
    setup.sceneName = kDezUdurScene;
    setup.bundleName = kDezUdurScene;
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.machine || !title.chainEnd || !title.spinButton) return;
    // The engine's attachment table is replaced just when the bundle has one, so a missing table
    // leaves the engine's own value in place.
    if (auto attach = kit::RankTable(title.bundle.get(), "DezUdur_AttachSymbolRankParameter"))
        title.engine->_AttachSymbolRankParameter = attach;

    // the backdrop, dark while the mini free game runs; the counter panel beside the window
    SceneObject* backdrop = kit::Rect(*title.canvas, "DezUdurBackdrop", {1280, 720}, {0, 0});
    // The first sibling is drawn behind the others, so the backdrop stays under the reels although
    // it is added after them.
    backdrop->transform()->SetSiblingIndex(0);
    platform::Image* darkPicture = kit::Picture(*backdrop, "Dark", "DezUdur_DarkBackdrop", {1280, 720}, {0, 0});
    darkPicture->setColor({0.2f, 0.2f, 0.25f, 1.0f});  // dark: the bar's gold jackpot reads over it
    SceneObject* dark = darkPicture->sceneObject();
    dark->SetActive(false);
    // "Darken" comes at second 0, so the dark picture is on from the first frame of "Dark" and
    // "Collect". "SceneResetFin" comes at the end of "Light", so the picture goes off only after
    // the half second of brightening. "Collect" is the way back into a restored run and also
    // reports the end of that restore.
    platform::Animator* backdropAni = kit::Animate(
        *backdrop, kit::Controller("WolfBeanScenes", "DezUdurBackdrop",
                                   {{"Dark", "Dark", 0.3f, {{0.0f, "Darken"}}},
                                    {"Light", "Light", 0.5f, {{0.5f, "SceneResetFin"}}},
                                    {"Collect", "Collect", 0.5f, {{0.0f, "Darken"}, {0.5f, "ReconnectInitFin"}}}}));
    SceneObject* panel = kit::Rect(*title.canvas, "DezUdurFreeSpins", {220, 90}, {520, 200});
    platform::Image* counterPicture = kit::Picture(*panel, "Counter", "DezUdur_Counter", {220, 90}, {0, 0});
    counterPicture->setColor({0.3f, 0.3f, 0.35f, 1.0f});  // dark under its light count
    SceneObject* counter = counterPicture->sceneObject();
    platform::Text* count = kit::Label(*counter, "Count", {200, 60}, {0, 0});
    counter->SetActive(false);
    // The counter appears at the start of "Move" and disappears at the end of "Reset", so it stays
    // visible through both movements.
    platform::Animator* panelAni =
        kit::Animate(*panel, kit::Controller("WolfBeanScenes", "DezUdurFreeSpins",
                                             {{"Move", "Move", 0.3f, {{0.0f, "ShowCounter"}}},
                                              {"Reset", "Reset", 0.3f, {{0.3f, "HideCounter"}}}}));

    SceneObject* holder = kit::Rect(*title.canvas, "DezUdurMiniFG", {10, 10}, {0, 0});
    // The holder is off while the two components are added and linked, and is switched on once the
    // animators, the effect root and the links are set. Keep new settings above the activation.
    holder->SetActive(false);
    auto* manager = holder->AddComponent<DezUdur_MainSceneManager>();
    auto* controller = holder->AddComponent<DezUdur_MiniFGController>();
    manager->_sceneAni = backdropAni;
    manager->_freeSpinAni = panelAni;
    manager->_MiniFGController = controller;
    controller->_MainSceneManager = manager;
    controller->_MiniFGReelDelatTime = 0.2f;
    controller->_EffectName = "DezUdurWildReel";
    controller->_EffectRoot = kit::Rect(*title.canvas, "DezUdurReelMarks", {10, 10}, {0, 0})->transform();
    holder->SetActive(true);
    // The pooled effect has the same name as the controller's effect name above; the two strings
    // must change together.
    if (title.effectPool)
        AddPassingEffectTemplate(title.effectPool->transform(), "DezUdurWildReel", title.assets.hitEffect, {170, 420});

    // Handlers get checked references instead of plain pointers, because a clip can report while
    // the scene is being torn down.
    platform::Ref<SceneObject> darkRef = dark;
    platform::Ref<SceneObject> counterRef = counter;
    platform::Ref<DezUdur_MainSceneManager> managerRef = manager;
    kit::Reports* backdropReports = kit::ReportsOf(*backdrop);
    backdropReports->On("Darken", [darkRef] {
        if (darkRef) darkRef->SetActive(true);
    });
    // The picture is hidden before the manager is told, so whatever the manager starts at the end
    // of the reset already finds the bright scene.
    backdropReports->On("SceneResetFin", [darkRef, managerRef] {
        if (darkRef) darkRef->SetActive(false);
        if (managerRef) managerRef->SceneResetFin();
    });
    backdropReports->On("ReconnectInitFin", [managerRef] {
        if (managerRef) managerRef->ReconnectInitFin();
    });
    kit::Reports* panelReports = kit::ReportsOf(*panel);
    panelReports->On("ShowCounter", [counterRef] {
        if (counterRef) counterRef->SetActive(true);
    });
    panelReports->On("HideCounter", [counterRef] {
        if (counterRef) counterRef->SetActive(false);
    });
    // Current and total arrive through separate events, yet the label shows both. The two handlers
    // share this pair and each rewrites the whole text: after current 2 and total 8 it reads "Free
    // spins 2/8", whichever came first.
    auto shown = std::make_shared<std::pair<int32_t, int32_t>>(0, 0);
    auto showCount = [shown](platform::Text& t) {
        t.setText("Free spins " + std::to_string(shown->first) + "/" + std::to_string(shown->second));
    };
    manager->OnCurrent.AddPersistentListener(count, [shown, showCount](platform::Text& t, int32_t v) {
        shown->first = v;
        showCount(t);
    });
    manager->OnTotal.AddPersistentListener(count, [shown, showCount](platform::Text& t, int32_t v) {
        shown->second = v;
        showCount(t);
    });

    // each result: the run's state, and its wild reels stopped early
    // (the result's free-form data and flags are those of its first entry while its reels run)
    title.machine->_SlotModule_OnSpin.AddPersistentListener(manager,
                                                            [](DezUdur_MainSceneManager& m, const Response& r) {
                                                                // Order matters here. The current entry's free-form
                                                                // data is copied to the result, then the scheme is
                                                                // refreshed, then the manager plays it and last the
                                                                // controller, so both see the data of the entry on
                                                                // show. A null result stops before any of this.
                                                                if (!r) return;
                                                                if (const auto* entry = r->GetCurSCRIPT_DATA_ST())
                                                                    r->sp = entry->sp;
                                                                r->UpdateScheme();
                                                                m.Play(r);
                                                                if (m._MiniFGController)
                                                                    m._MiniFGController->MiniFGPlay(r);
                                                            });
    // a spin's start clears the third reel's jackpot attachments during the run
    if (auto* button = title.spinButton->GetComponent<platform::Button>()) {
        // The listener is added next to the button's own ones, so it runs for a press by the
        // player and for the automatic press alike.
        platform::Ref<DezUdur_MiniFGController> c = controller;
        button->onClick().AddListener([c] {
            if (c) c->StartSpinJpRank();
        });
    }
    controller->_OnStartSpin.AddPersistentListener(controller, [](DezUdur_MiniFGController& c) {
        // The jackpot ranks are set 0.3 seconds after the spin has started. The controller is held
        // by a checked reference in the delayed step, as it may be gone by then.
        c.StartCoroutine(kit::After(0.3f, [ref = platform::Ref<DezUdur_MiniFGController>(&c)] {
            if (ref) ref->MiniFGJpRank();
        }));
    });
    // after the wins: the run's sum, its next spin (free) or its end; then the spin's features
    title.chainEnd->OnResponse.AddPersistentListener(controller, &DezUdur_MiniFGController::Play);
    // Plain captures of the button and the machine would dangle if the scene were left during a
    // delay, so both are taken as checked references.
    platform::Ref<SceneObject> spinButton = title.spinButton;
    platform::Ref<SlotsMachine> machineRef = title.machine;
    controller->_OnSpin.AddPersistentListener(controller,
                                              [spinButton, machineRef](DezUdur_MiniFGController& c, const Response&) {
                                                  // The machine is made free before the next spin is
                                                  // pressed; the other way round that spin would still
                                                  // go out as a paid one.
                                                  if (machineRef) machineRef->FreeSpin(true);
                                                  c.StartCoroutine(WolfBeanAutoSpin(spinButton));
                                              });
    controller->_OnFinish.AddPersistentListener(manager, [machineRef](DezUdur_MainSceneManager& m, const Response& r) {
        // The free mode ends before the manager resets the scene, so the player's next press is an
        // ordinary spin again.
        if (machineRef) machineRef->FreeSpin(false);
        m.Reset(r);
    });
    auto payTable = title.assets.payTable;
    manager->OnEffectStop.AddPersistentListener(manager, [payTable](DezUdur_MainSceneManager& m, const Response& r) {
        // Runs once the manager's own effects are over. The result's feature is looked up in the
        // pay table's scene list; no pay table, no result or no scene name means that play simply
        // stays in the main game.
        if (!r || !payTable) return;
        const std::string next = kit::FeatureScene(*r, payTable.get(), true);
        if (next.empty()) return;
        // Just the free game of houses needs counts, and they are written before its scene is
        // loaded. Both take the feature's play times, or 0 when the result has no current feature.
        if (next == kDezUdurFreeGameScene && GameProxy::IsExist()) {
            const auto* f = kit::CurrentFeature(*r);
            GameProxy::Instance()->FreeGameTotalCount(f ? f->PlayTimes : 0);
            GameProxy::Instance()->FreeGameCurrentCount(f ? f->PlayTimes : 0);
        }
        // The half second gives the finished effects time to clear before the scene changes.
        m.StartCoroutine(kit::LoadLater(next, 0.5f));
    });

    // the last roll: a running mini free game is restored, and its spins go on; a free game of houses
    // with spins left goes on in its scene
    title.reconnect->_LastRollEvent.AddPersistentListener(manager, &DezUdur_MainSceneManager::ServerLastrollToDezudur);
    // a bonus the player left goes on in its scene of the game table
    titles::WildReelReconnectRoad(title, kDezUdurScene);
    // Shared by two events of the manager, so it tests everything itself. It leaves without effect
    // unless the roll is an object whose "fgRemainder" is a number that fits 32 bits and is above
    // 0.
    auto intoFreeGame = [](SlotsMachine& m, const platform::Json& lastRoll) {
        auto left = lastRoll.is_object() ? lastRoll.find("fgRemainder") : lastRoll.end();
        // free games left beyond 32 bits are no count
        const std::optional<int32_t> left32 = lastRoll.is_object() && left != lastRoll.end() && left->is_number()
                                                  ? AnswerValue::Of<int32_t>(*left)
                                                  : std::nullopt;
        if (!left32 || *left32 <= 0) return;
        if (GameProxy::IsExist()) {
            const int32_t spins = *left32;
            GameProxy::Instance()->FreeGameCurrentCount(spins);
            // The total is raised but not lowered: with 4 spins left, a total of 0 becomes 4 and a
            // total of 10 stays 10. The shown current count therefore cannot exceed the total.
            if (GameProxy::Instance()->FreeGameTotalCount() < spins) GameProxy::Instance()->FreeGameTotalCount(spins);
        }
        // Kept under the game id for the free game's starter, which takes it to put the right
        // house back; it has to be stored before the scene is loaded.
        ReconnectProxy::KeepLastRoll(m.GameId(), lastRoll);
        platform::SceneManager::LoadScene(kDezUdurFreeGameScene);
    };
    // Two roads lead here, the manager's reconnect event and its forwarded last roll. The one
    // handler makes both end in the same state.
    manager->OnReconnect.AddPersistentListener(title.machine, intoFreeGame);
    manager->_LastRollEvent.AddPersistentListener(title.machine, intoFreeGame);
    // A restored run goes on with free spins, so the machine is set to free as the restore begins
    // and not just at the run's next spin.
    manager->OnReconnectInit.AddPersistentListener(title.machine, [](SlotsMachine& m) { m.FreeSpin(true); });
    manager->_WindowSymbolInitial.AddPersistentListener(
        title.machine,
        [](SlotsMachine& m, const std::optional<std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>>& w) {
            // The restored window replaces the machine's symbols; an absent or empty window leaves
            // the ones that are showing.
            if (w && !w->empty()) m.SlotModule_Initialize(*w);
        });
}

// ---- DezUdur: the free game of houses ----

void BuildDezUdurFreeGame(platform::Scene& scene) {
    // Written by the hook during the build and tested right after it. The house manager stands
    // between the spin and the pay table, so prizes are worked out after the house step has ended.
    DezUdur_FreeSceneManager* houses = nullptr;
    SlotTitleSceneSetup setup;
    setup.sceneName = kDezUdurFreeGameScene;
    setup.bundleName = kDezUdurScene;
    setup.slotType = SlotModule::SlotType::FreeGame;
    setup.joinSpinToPay = [&houses](SpinPlayer& spin, PayTableProducer& pay) {
        SceneObject* holder = SceneObject::Create("DezUdurHouses");
        // Off until the houses, the wolf, the mirror row and the display have been attached; the
        // activation near the end of the builder brings the manager up with all of them.
        holder->SetActive(false);
        houses = holder->AddComponent<DezUdur_FreeSceneManager>();
        // a result without its house step goes straight on to the pay
        // (the result's free-form data is its first entry's while its reels stop)
        auto play = [](DezUdur_FreeSceneManager& h, const Response& r) {
            // The first entry's data has to be on the result before the test for "multi_index",
            // because that test reads the same map.
            if (r)
                if (const auto* entry = r->GetCurSCRIPT_DATA_ST()) r->sp = entry->sp;
            // The manager's own stop event is raised for a result without the key and for a null
            // one, so the chain goes on to the pay and the multiplier label is refreshed just as
            // after a full house step.
            if (r && r->sp.count("multi_index"))
                h.Play(r);
            else
                h.OnStop.Invoke(r);
        };
        spin._OnStop.AddPersistentListener(houses, play);
        spin._OnPass.AddPersistentListener(houses, play);
        houses->OnStop.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
    };
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.machine || !houses || !title.chainEnd) return;
    // The free mode and the backend's free-game flag are set together before the first spin, and
    // results also go to GameProxy as free-game responses.
    title.machine->_FreeSpin = true;
    if (title.backend) title.backend->InFreeGameCallAPI = true;
    title.machine->_SlotModule_OnSpin.AddPersistentListener(
        title.game, [](GameProxy& g, const Response& r) { g.SlotModule_FreeGameResponse(r); });

    // a column right of the reels, under the info bar and above the chat button (a row above the reels lay
    // over the balance, the jackpot and the diamond meter)
    SceneObject* row = kit::Rect(*title.canvas, "Houses", {110, 400}, {500, 107});
    SceneObject* holder = houses->sceneObject();
    // Makes a binder: called with a report name and a manager method it returns a function that
    // joins the two on a given object. The manager is looked up when the binder is applied and
    // then held by a checked reference, so a late clip event does nothing.
    auto report = [holder](const char* name, void (DezUdur_FreeSceneManager::*fn)()) {
        return [holder, name, fn](SceneObject& o) {
            (void)name;
            platform::Ref<DezUdur_FreeSceneManager> h = holder->GetComponent<DezUdur_FreeSceneManager>();
            kit::ReportsOf(o)->On(name, [h, fn] {
                if (h) (h.get()->*fn)();
            });
        };
    };
    // Houses are numbered from 1 and stacked from top to bottom: house 1 stands at (3 - 1) * 79 =
    // 158, house 3 at 0 and house 5 at -158.
    for (int32_t h = 1; h <= kWolfBeanHouses; ++h) {
        SceneObject* house = kit::Picture(*row, "House" + std::to_string(h), "DezUdur_House" + std::to_string(h),
                                          {100, 70}, {0, (3.0f - static_cast<float>(h)) * 79.0f})
                                 ->sceneObject();
        houses->_houseAni.push_back(kit::Animate(
            *house,
            kit::Controller("WolfBeanScenes", "DezUdurHouse", {{"Blow", "Blow", 0.4f, {{0.4f, "BuildBlowFinish"}}}})));
        report("BuildBlowFinish", &DezUdur_FreeSceneManager::BuildBlowFinish)(*house);
        // One empty entry per house keeps this list as long as the list of house animators; the
        // houses have no clip of their own.
        houses->_AudioClip.push_back(nullptr);
        // The first house has neither border nor sisters, so those three lists are one shorter
        // than the house list: their position 0 belongs to house 2 and position 3 to house 5.
        if (h < 2) continue;
        SceneObject* border = kit::Picture(*house, "Border", "DezUdur_Border", {100, 70}, {0, 0})->sceneObject();
        houses->_border.push_back(border);
        SceneObject* hide = kit::Rect(*house, "HideSister", {40, 40}, {-25, -15});
        houses->_hideSisterAni.push_back(kit::Animate(
            *hide,
            kit::Controller("WolfBeanScenes", "DezUdurSister", {{"Move", "Move", 0.4f, {{0.4f, "ScaryFinish"}}}})));
        report("ScaryFinish", &DezUdur_FreeSceneManager::ScaryFinish)(*hide);
        SceneObject* wave = kit::Rect(*house, "WaveSister", {40, 40}, {25, -15});
        houses->_waveSisterAni.push_back(
            kit::Animate(*wave, kit::Controller("WolfBeanScenes", "DezUdurWave", {{"Wave", "Wave", 0.4f}})));
    }
    // under the machine-info button, clear of it
    SceneObject* wolf = kit::Picture(*title.canvas, "Wolf", "DezUdur_Wolf", {140, 160}, {-560, 95})->sceneObject();
    // "Select" has no event, while "Fail" and "Run" report at their ends. The two outcomes go to
    // different methods of the manager, so the names must stay distinct.
    houses->_wolfAni = kit::Animate(*wolf, kit::Controller("WolfBeanScenes", "DezUdurWolf",
                                                           {{"Select", "Select", 0.2f},
                                                            {"Fail", "Fail", 0.5f, {{0.5f, "NoBlowFinish"}}},
                                                            {"Run", "Run", 0.5f, {{0.5f, "WolfBlowFinish"}}}}));
    report("NoBlowFinish", &DezUdur_FreeSceneManager::NoBlowFinish)(*wolf);
    report("WolfBlowFinish", &DezUdur_FreeSceneManager::WolfBlowFinish)(*wolf);
    SceneObject* mirror = kit::Rect(*title.canvas, "MirrorSymbols", {750, 420}, {0, 0});
    // "MoveFinish" comes at the end of the 0.6 second move; "Reset" reports nothing.
    houses->_reelSymbolsAni = kit::Animate(
        *mirror, kit::Controller("WolfBeanScenes", "DezUdurMirror",
                                 {{"Move", "Move", 0.6f, {{0.6f, "MoveFinish"}}}, {"Reset", "Reset", 0.1f}}));
    report("MoveFinish", &DezUdur_FreeSceneManager::MoveFinish)(*mirror);
    // Fifteen images are made without a sprite and at the same place; they are children of the
    // animated mirror object, in index order.
    for (int i = 0; i < 15; ++i)
        kit::Rect(*mirror, "Mirror" + std::to_string(i), {140, 130}, {0, 0})->AddComponent<platform::Image>();
    // between the wolf and the emoji button
    platform::Text* multiplier = kit::Label(*title.canvas, "DezUdurMultiplier", {140, 60}, {-565, -20}, "x1");
    SceneObject* display = multiplier->sceneObject();
    // The multiplier is kept as the integer parameter "Next" of this animator. The label reads it
    // back from there, so the parameter is the one place that holds the value.
    houses->_multiplierAnimator =
        kit::Animate(*display, kit::Controller("WolfBeanScenes", "DezUdurMultiplier", {}, {"Next"}));
    houses->_sceneAnimator = kit::Animate(*row, kit::Controller("WolfBeanScenes", "DezUdurHouses", {}, {"House"}));
    houses->_borderCloseDelayTime = 0.3f;
    holder->SetActive(true);
    // the display shows the house's multiplier once the scene has moved on, and as it starts
    auto showMultiplier = [](platform::Text& t) {
        // Reads the animator on the label's own object. A parameter of 0, as before the first
        // move, is shown as "x1" through the lower bound; 3 is shown as "x3".
        if (auto* a = t.sceneObject()->GetComponent<platform::Animator>())
            t.setText("x" + std::to_string(std::max(1, a->GetInteger("Next"))));
    };
    houses->OnStop.AddPersistentListener(multiplier,
                                         [showMultiplier](platform::Text& t, const Response&) { showMultiplier(t); });

    // the start: the house of the last roll, else the first
    platform::Ref<DezUdur_FreeSceneManager> housesRef = houses;
    holder->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(houses, [](DezUdur_FreeSceneManager& h) {
        // Without a machine the id is empty, and the lookup still runs. With no kept roll the
        // manager starts from its initial state and nothing else needs restoring.
        const std::string game = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string();
        auto lastRoll = ReconnectProxy::TakeLastRoll(game);
        if (!lastRoll) {
            h.Initial();
            return;
        }
        h.ServerLastRollToDezUdurFG(*lastRoll);
        // The label is normally refreshed at the end of a house step; after a restore none has
        // ended yet, so the text is set here from the restored parameter with the same lower bound
        // of 1.
        if (h._multiplierAnimator)
            if (auto* t = h._multiplierAnimator->sceneObject()->GetComponent<platform::Text>())
                t->setText("x" + std::to_string(std::max(1, h._multiplierAnimator->GetInteger("Next"))));
        // the free spins left of the last roll
        auto left = lastRoll->is_object() ? lastRoll->find("fgRemainder") : lastRoll->end();
        const std::optional<int32_t> left32 = lastRoll->is_object() && left != lastRoll->end() && left->is_number()
                                                  ? AnswerValue::Of<int32_t>(*left)
                                                  : std::nullopt;
        // Here a remainder of 0 is accepted too and written as the current count; only a missing
        // or unfit number leaves the counts alone. The total is raised to the remainder when it is
        // smaller.
        if (left32 && GameProxy::IsExist()) {
            const int32_t spins = *left32;
            GameProxy::Instance()->FreeGameCurrentCount(spins);
            if (GameProxy::Instance()->FreeGameTotalCount() < spins) GameProxy::Instance()->FreeGameTotalCount(spins);
        }
    });
    // the free games used up: the closing, then the main game
    title.chainEnd->OnResponse.AddPersistentListener(houses, [](DezUdur_FreeSceneManager& h, const Response&) {
        if (!GameProxy::IsExist()) return;
        // Counts the finished spin off. From 2 to 1 play goes on; from 1 to 0 the panel is closed
        // and the main game follows after the bonus delay. The stored count does not go below 0.
        const int32_t left = GameProxy::Instance()->FreeGameCurrentCount() - 1;
        GameProxy::Instance()->FreeGameCurrentCount(std::max(0, left));
        if (left > 0) return;
        h.ClosePanel();
        h.StartCoroutine(kit::LoadLater(kDezUdurScene, kWolfBeanBackSeconds));
    });
}

// ---- DezUdur: bonus A, the basket pick ----

std::shared_ptr<DezUdur_BonusParameter> DezUdurItemPictures() {
    // Makes three sprites for each item: the plain name, one ending in "_Light" and one in
    // "_Black". The result id is the position in the name list, so id 2 is "DezUdur_Item_Brick";
    // changing the order of the names changes which picture a result gets.
    auto p = std::make_shared<DezUdur_BonusParameter>();
    static const char* const kNames[kWolfBeanItems] = {"Coin", "Apple", "Brick", "Fire", "Star"};
    for (int32_t i = 0; i < kWolfBeanItems; ++i) {
        DezUdur_SymbolIdentity s;
        s._resultID = i;
        const std::string base = std::string("DezUdur_Item_") + kNames[i];
        s._normalSprite = platform::Sprite::Create(base, 120, 120);
        s._lightSprite = platform::Sprite::Create(base + "_Light", 120, 120);
        s._blackSprite = platform::Sprite::Create(base + "_Black", 120, 120);
        p->_symbols.push_back(s);
    }
    return p;
}

// Builds the basket pick. The controller asks for rounds, the turn component steps through showing
// and paying, the player animates baskets and figures, and the next component chooses between
// another turn and the end. They know each other only through the events joined near the bottom.
void BuildDezUdurBonusA(platform::Scene& scene) {
    SlotTitleScene title = kit::BonusTitle(scene, kDezUdurBonusAScene, kDezUdurScene);
    if (!title.canvas || !title.backend || !title.engine) return;
    platform::Text* total = kit::Label(*title.canvas, kWolfBeanBonusTotal, {400, 60}, {0, -300}, "WIN 0");

    SceneObject* holder = kit::Rect(*title.canvas, "DezUdurBonusA", {10, 10}, {0, 0});
    // Off while the four components and the figures are set up, on again before the events are
    // joined.
    holder->SetActive(false);
    auto* player = holder->AddComponent<DezUdur_BonusAPlayer>();
    auto* turn = holder->AddComponent<DezUdur_BonusGamePlayer>();
    auto* next = holder->AddComponent<DezUdur_BonusNextPlayer>();
    auto* controller = holder->AddComponent<BonusGameController>();
    controller->_PayTableParameter = title.assets.payTable;
    player->dezUdur_BonusParameters = DezUdurItemPictures();
    platform::Ref<DezUdur_BonusAPlayer> playerRef = player;
    // Joins a clip event of some object to a method of the player. The methods are given as
    // pointers to members, so one helper serves the row, the girls and the fire item.
    auto relay = [playerRef](SceneObject& o, const char* name, void (DezUdur_BonusAPlayer::*fn)()) {
        kit::ReportsOf(o)->On(name, [playerRef, fn] {
            if (playerRef) (playerRef.get()->*fn)();
        });
    };

    // the basket row and its baskets
    SceneObject* row = kit::Rect(*title.canvas, "Baskets", {900, 180}, {0, -80});
    // "ButtonSetFinish" comes when the 0.4 second move of the row is over, not when it starts;
    // "Reset" is silent.
    player->_selectRootAnimator = kit::Animate(
        *row, kit::Controller("WolfBeanScenes", "DezUdurBaskets",
                              {{"Reset", "Reset", 0.1f}, {"Move", "Move", 0.4f, {{0.4f, "ButtonSetFinish"}}}}));
    relay(*row, "ButtonSetFinish", &DezUdur_BonusAPlayer::ButtonSetFinish);
    // "Open" and "Black" report the same event name, so the end of a picked basket and that of a
    // darkened one are handled by the same step. One controller is shared by the five baskets.
    auto basketController = kit::Controller("WolfBeanScenes", "DezUdurBasket",
                                            {{"Open", "Open", 0.4f, {{0.4f, "OpenAni"}}},
                                             {"Black", "Black", 0.3f, {{0.3f, "OpenAni"}}},
                                             {"Reset", "Reset", 0.1f}});
    for (int32_t i = 0; i < kWolfBeanBaskets; ++i) {
        // five in the machine's width
        platform::Button* b = kit::PictureButton(*row, "Basket" + std::to_string(i), "DezUdur_Basket", {140, 150},
                                                 {(static_cast<float>(i) - 2.0f) * 150.0f, 0}, "");
        SceneObject* basket = b->sceneObject();
        // The basket is off until its index, button, picture and animator are set, then is
        // activated and stored. Its position in the player's list equals the index its click
        // sends.
        basket->SetActive(false);
        auto* symbol = basket->AddComponent<DezUdur_BonusASymbol>();
        symbol->_buttonIndex = i;
        symbol->_button = b;
        symbol->_itemImage = kit::Rect(*basket, "Item", {120, 120}, {0, 10})->AddComponent<platform::Image>();
        symbol->_animator = kit::Animate(*basket, basketController);
        symbol->OnClick.AddPersistentListener(player, [](DezUdur_BonusAPlayer& p, int32_t n) { p.ClickIndex(n); });
        basket->SetActive(true);
        player->dezUdur_BonusASymbols.push_back(symbol);
    }
    // the wolf, the girls and the pick count stand right of the machine, the pot left of it below the
    // change button: the title's side buttons and the baskets stay clear of them
    SceneObject* wolf = kit::Picture(*title.canvas, "Wolf", "DezUdur_Wolf", {150, 190}, {512, 8})->sceneObject();
    // Besides its two clips the wolf's machine has the parameter "Floor", through which the player
    // can set the wolf's place.
    player->_wolfAnimator =
        kit::Animate(*wolf, kit::Controller("WolfBeanScenes", "DezUdurWolfFloors",
                                            {{"Exit", "Exit", 0.5f}, {"Reset", "Reset", 0.1f}}, {"Floor"}));
    SceneObject* girls = kit::Picture(*title.canvas, "Girls", "DezUdur_Girls", {200, 140}, {512, 250})->sceneObject();
    // All three of the girls' clips end with the same event, so whichever outcome is shown, the
    // pay step is finished after half a second.
    player->_girlsAnimator =
        kit::Animate(*girls, kit::Controller("WolfBeanScenes", "DezUdurGirls",
                                             {{"Reset", "Reset", 0.5f, {{0.5f, "PayResultFinish"}}},
                                              {"Exit", "Exit", 0.5f, {{0.5f, "PayResultFinish"}}},
                                              {"Dec", "Dec", 0.5f, {{0.5f, "PayResultFinish"}}}}));
    relay(*girls, "PayResultFinish", &DezUdur_BonusAPlayer::PayResultFinish);
    SceneObject* pot = kit::Picture(*title.canvas, "Pot", "DezUdur_Pot", {160, 140}, {-520, 28})->sceneObject();
    player->_potAnimator = kit::Animate(*pot, kit::Controller("WolfBeanScenes", "DezUdurPot",
                                                              {{"Fire1", "Fire1", 0.3f},
                                                               {"Fire2", "Fire2", 0.3f},
                                                               {"Fire3", "Fire3", 0.3f},
                                                               {"Fire4", "Fire4", 0.3f},
                                                               {"Exit", "Exit", 0.4f}}));
    SceneObject* interface = kit::Rect(*title.canvas, "Interface", {600, 80}, {0, 120});
    for (int32_t i = 0; i < kWolfBeanItems; ++i) {
        SceneObject* item =
            kit::Picture(*interface, "Item" + std::to_string(i), "DezUdur_Interface" + std::to_string(i), {90, 70},
                         {(static_cast<float>(i) - 2.0f) * 110.0f, 0})
                ->sceneObject();
        // the fire's score lights the pot when it ends
        std::vector<std::pair<float, std::string>> events;
        // Just item 3, "Fire" in the item pictures, gets the end event on its score clip and a
        // handler for it; the other items have an empty event list.
        if (i == 3) events.push_back({0.3f, "FireFinish"});
        player->_interfaceAnimator.push_back(
            kit::Animate(*item, kit::Controller("WolfBeanScenes", "DezUdurInterface",
                                                {{"Score", "Score", 0.3f, events}, {"End", "End", 0.1f}})));
        if (i == 3) relay(*item, "FireFinish", &DezUdur_BonusAPlayer::FireFinish);
    }
    // the picks' count between the girls and the wolf (on the baskets' row, it ran over the last basket)
    SceneObject* collect = kit::Rect(*title.canvas, "Collect", {200, 60}, {512, 150});
    player->_collectAnimator =
        kit::Animate(*collect, kit::Controller("WolfBeanScenes", "DezUdurCollect", {}, {"Collect"}));
    platform::Text* collectText = collect->AddComponent<platform::Text>();
    collectText->setText("0/3");
    collectText->setAlignment(platform::TextAnchor::MiddleCenter);
    collectText->setColor(platform::Color::white());  // light on the title's dark screen
    holder->SetActive(true);

    // a turn: shown, then paid; another turn or the end
    controller->GetBonusSpinAPI.AddPersistentListener(
        title.backend, [](ServerSlotsMachineBackend& b, const Bonus& r) { b.GetSpinAPI(r); });
    title.backend->_APIError.AddPersistentListener(controller, &BonusGameController::BonusAnswerFailed);
    title.engine->_OnChooseData.AddPersistentListener(
        controller, [](BonusGameController& c, const ChooseResult& d) { c.ChooseData(d); });
    title.engine->_OnBonusGameRawData.AddPersistentListener(
        player, [](DezUdur_BonusAPlayer& p, const std::string& text) { p.BonusJsonData(text); });
    // One turn runs through these joins in order: the turn's start sets up the player, a pick
    // makes the player call for a result, the controller's play event marks the answer as in, and
    // the end of the click lets the turn finish its show. A missing join would leave the bonus
    // waiting at that step.
    controller->_OnInit.AddPersistentListener(turn, &DezUdur_BonusGamePlayer::Play);
    turn->OnStart.AddPersistentListener(player, &DezUdur_BonusAPlayer::Initial);
    player->OnCallAPI.AddPersistentListener(controller,
                                            [](BonusGameController& c, const Bonus& r) { c.NextRoundResult(r); });
    controller->_OnPlay.AddPersistentListener(player, [](DezUdur_BonusAPlayer& p, const Bonus&) { p.IsApiDone(true); });
    player->OnClickStop.AddPersistentListener(turn, [](DezUdur_BonusGamePlayer& t, const Bonus&) { t.ShowFinish(); });
    // The turn asks for the pay, the player shows it, and the player's stop reports back to the
    // turn. The turn's own stop then goes to the next component, which starts the turn again or
    // finishes the bonus.
    turn->OnPayResult.AddPersistentListener(player, &DezUdur_BonusAPlayer::PayResult);
    player->OnPayResultStop.AddPersistentListener(
        turn, [](DezUdur_BonusGamePlayer& t, const Bonus&) { t.PayResultFinish(); });
    turn->OnStop.AddPersistentListener(next, &DezUdur_BonusNextPlayer::Play);
    next->OnNext.AddPersistentListener(turn, &DezUdur_BonusGamePlayer::Play);
    player->OnCollectFin.AddPersistentListener(collectText, [](platform::Text& t) { t.setText("3/3"); });
    // The sum of the bonus so far, shared by the score handler and the finish. A score event
    // carries one round's win, so rounds of 20 and 30 show "WIN" with 20 and then with 50.
    auto won = std::make_shared<double>(0);
    player->OnScore.AddPersistentListener(total, [won](platform::Text& t, double win) {
        AnswerValue::Add<double>(*won, win, "a round's win");
        ShowTitleAmount(t, *won, "WIN ");
    });
    // "PickNow" shows while the baskets take a pick
    SceneObject* prompt = kit::Label(*title.canvas, "PickNow", {400, 50}, {0, 60}, "PICK A BASKET")->sceneObject();
    // Hidden at first. It is switched on by the player's init event and off as soon as a pick has
    // sent its request.
    prompt->SetActive(false);
    player->OnInit.AddPersistentListener(prompt, [](SceneObject& o) { o.SetActive(true); });
    player->OnCallAPI.AddPersistentListener(prompt, [](SceneObject& o, const Bonus&) { o.SetActive(false); });
    // an untouched row is picked for the player
    player->OnInit.AddPersistentListener(player, [](DezUdur_BonusAPlayer& p) {
        platform::Ref<DezUdur_BonusAPlayer> ref = &p;
        const int32_t turnAt = static_cast<int32_t>(p.boxOpenCount.size());
        (void)turnAt;
        p.StartCoroutine(kit::After(kWolfBeanAutoPickSeconds, [ref] {
            if (ref && !ref->isClick) ref->RandButtonClick();
        }));
    });
    ServerPlatformBackend* platformData = title.platformData;
    // Used for the regular end and for a failure, so a broken round still pays out the display
    // with the sum reached and returns to the main game.
    auto finish = [total, platformData, won](BonusGameController& c, const Bonus&) {
        WolfBeanFinishBonus(c, total, platformData, *won, kDezUdurScene);
    };
    next->OnFinish.AddPersistentListener(controller, finish);
    controller->_OnFail.AddPersistentListener(controller, finish);
    // the start: a game the player left comes back with its floor and collect meter from the last roll
    holder->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(
        controller, [playerRef](BonusGameController& c) {
            const std::string id = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string();
            // A kept roll is laid out before the controller is initialized, since Initialize
            // starts the first turn. TakeLastRoll is asked even if the player is gone, but
            // restoring needs both.
            if (auto lastRoll = ReconnectProxy::TakeLastRoll(id); lastRoll && playerRef)
                playerRef->ReconnectInitial(*lastRoll);
            c.Initialize();
        });
}

// ---- DezUdur: bonus B, the wolf wheel ----

// One round of the wheel: its request, then the round's record to the producer.
void DezUdurWheelRound(ServerSlotsMachineBackend& backend, SlotModule::WheelPayTableProducer& producer,
                       const Bonus& record) {
    // Carries the last round's win into the total before the record is emptied for the next
    // answer: a total of 30 and a current score of 20 become 50 and 0. The addition must come
    // before the reset, or that win would be lost from the record.
    AnswerValue::Add<double>(record->TotalScore, record->CurrentScore, "a round's win");
    record->CurrentScore = 0;
    record->CleanData();
    // The request and the producer work on the same shared record; the answer's raw data reaches
    // the producer later through the engine's event.
    backend.GetSpinAPI(record);
    producer.Play(record);
}

// The state of a bonus B the player left, from the machine's last roll: "allTotalWin" (the rounds' wins
// so far) and the last round's inner result ("bg_script"."inner_obj"[0]), after which the reel starts
// again. A value that is missing or no number keeps what is held.
void DezUdurBonusBComeBack(const platform::Json& lastRoll, double& won, DezUdur_BonusBPlayer* wolf) {
    // Works through the roll step by step and returns at the first part that does not fit. The won
    // sum is handled first, so it is taken over even when the script is missing or there is no
    // wolf player.
    if (!lastRoll.is_object()) return;
    if (auto it = lastRoll.find("allTotalWin"); it != lastRoll.end())
        if (const auto v = AnswerValue::Of<double>(*it); v && *v >= 0) won = *v;
    auto script = lastRoll.find("bg_script");
    if (!wolf || script == lastRoll.end() || !script->is_object()) return;
    auto inner = script->find("inner_obj");
    if (inner == script->end() || !inner->is_array() || inner->empty()) return;
    // The stored result runs from 0 to 2 and the player counts from 1, so 0 becomes 1 and 2
    // becomes 3. Values outside that range are ignored and the reel keeps its state.
    if (const auto key = AnswerValue::Of<int32_t>(inner->front()); key && *key >= 0 && *key <= 2)
        wolf->InnerObj(*key + 1);
}

// Builds the wheel bonus. The producer turns raw answers into records, the pay player steps
// through the reel's stop and the two prizes, and the wolf player moves the figures. The loop
// closes in the pay player's stop event, which asks for another round or ends the bonus.
void BuildDezUdurBonusB(platform::Scene& scene) {
    SlotTitleScene title = kit::BonusTitle(scene, kDezUdurBonusBScene, kDezUdurScene);
    if (!title.canvas || !title.backend || !title.engine) return;
    platform::Text* total = kit::Label(*title.canvas, kWolfBeanBonusTotal, {400, 60}, {0, -300}, "WIN 0");
    auto inner = kit::RankTable(title.bundle.get(), "DezUdur_BonusBInnerRank");
    auto outer = kit::RankTable(title.bundle.get(), "DezUdur_BonusBOuterRank");
    // the wheel's keys are read on its own table
    if (inner) title.engine->_SymbolRankParameter = inner;

    SceneObject* holder = kit::Rect(*title.canvas, "DezUdurBonusB", {10, 10}, {0, 0});
    holder->SetActive(false);
    auto* producer = holder->AddComponent<SlotModule::WheelPayTableProducer>();
    // Producer and engine share the inner table, while producer and pay player share the outer
    // one. They have to agree, as the same answer is read through them in different steps.
    producer->_innerSymbolRankParameter = inner;
    producer->_outerSymbolRankParameter = outer;
    auto* pay = holder->AddComponent<DezUdur_WheelPayResultPlayer>();
    pay->_outerSymbolRankParameter = outer;
    pay->_WheelStopDelayTime = 0.5f;
    pay->_PayResultFinDelayTime = 0.5f;
    pay->_isPayResult = true;
    auto* wolfPlayer = holder->AddComponent<DezUdur_BonusBPlayer>();
    // The two ranks are joined into one bit mask, so the check covers either of them.
    wolfPlayer->_OuterCheck = static_cast<int32_t>(DezUdur_BonusBPlayer::DezUdur_BonusRank::Twenty) |
                              static_cast<int32_t>(DezUdur_BonusBPlayer::DezUdur_BonusRank::Fifty);
    SceneObject* wolf = kit::Picture(*title.canvas, "Wolf", "DezUdur_Wolf", {180, 220}, {-300, 120})->sceneObject();
    wolfPlayer->_WolfAnimator = kit::Animate(*wolf, kit::Controller("WolfBeanScenes", "DezUdurWheelWolf",
                                                                    {{"DezUdur_B_Wolf_ScoreA_Animation", "Big", 0.6f},
                                                                     {"DezUdur_B_Wolf_ScoreB_Animation", "Small", 0.6f},
                                                                     {"DezUdur_B_Wolf_Exit_Animation", "Exit", 0.6f},
                                                                     {"DezUdur_B_Wolf_Reset", "Reset", 0.1f}}));
    SceneObject* reel =
        kit::Picture(*title.canvas, "InnerReel", "DezUdur_InnerReel", {200, 120}, {0, 80})->sceneObject();
    platform::Text* face = kit::Label(*reel, "Face", {180, 60}, {0, 0});
    face->setColor(platform::Color::FromBytes(20, 20, 28));  // dark on the reel's light blue
    // The three stop clips all report "WheelReelStop" at 0.4 seconds, so the pay step goes on
    // after any inner result. "StartSpin" is a parameter of this machine and not a clip with an
    // end.
    wolfPlayer->_ReelAnimator = kit::Animate(*reel, kit::Controller("WolfBeanScenes", "DezUdurInnerReel",
                                                                    {{"x1", "x1", 0.4f, {{0.4f, "WheelReelStop"}}},
                                                                     {"x2", "x2", 0.4f, {{0.4f, "WheelReelStop"}}},
                                                                     {"Exit", "Exit", 0.4f, {{0.4f, "WheelReelStop"}}}},
                                                                    {"StartSpin"}));
    platform::Ref<DezUdur_WheelPayResultPlayer> payRef = pay;
    // The clip runs on the reel, but the pay player waits for it; this handler is what lets the
    // round continue after the reel stands still.
    kit::ReportsOf(*reel)->On("WheelReelStop", [payRef] {
        if (payRef) payRef->WheelReelStop();
    });
    platform::Text* outerPrize = kit::Label(*title.canvas, "OuterPrize", {300, 50}, {0, -80});
    platform::Text* innerPrize = kit::Label(*title.canvas, "InnerPrize", {300, 50}, {0, -140});
    holder->SetActive(true);

    // a round: its data to the record, the reel's start, the pay step; then the next round or the end
    title.engine->_OnBonusGameRawData.AddPersistentListener(producer,
                                                            &SlotModule::WheelPayTableProducer::GenerateRawData);
    // A failed request is given to the producer, whose fail event further down ends the bonus.
    title.backend->_APIError.AddPersistentListener(producer, &SlotModule::WheelPayTableProducer::RawDataFailed);
    // The wolf player's reel start is joined first, then the pay step that will later stop it.
    // Both get the same record.
    producer->_OnBonusResponse.AddPersistentListener(wolfPlayer, &DezUdur_BonusBPlayer::ReelStartSpin);
    producer->_OnBonusResponse.AddPersistentListener(pay, &DezUdur_WheelPayResultPlayer::Play);
    pay->OnReelStop.AddPersistentListener(wolfPlayer, &DezUdur_BonusBPlayer::ReelStopSpin);
    // The inner result is 0 for "x1", 1 for "x2" and anything else for "Exit", the same three
    // names the reel's clips have.
    pay->OnReelStop.AddPersistentListener(face, [](platform::Text& t, int32_t inner) {
        t.setText(inner == 0 ? "x1" : inner == 1 ? "x2" : "Exit");
    });
    pay->OnWolfScore.AddPersistentListener(wolfPlayer, &DezUdur_BonusBPlayer::WolfScoreAnimation);
    pay->OnWolfInnerScore.AddPersistentListener(wolfPlayer, &DezUdur_BonusBPlayer::WolfInnerScoreAnimation);
    pay->OnReelStop.AddPersistentListener(wolfPlayer, [](DezUdur_BonusBPlayer& w, int32_t inner) {
        // Just the two multipliers have a reel sound here; result 2, the exit, is left out.
        if (inner < 2) w.ReelX1X2Audio();
    });
    pay->OnWolfScore.AddPersistentListener(wolfPlayer,
                                           [](DezUdur_BonusBPlayer& w, int32_t, int32_t) { w.WolfAudio(); });
    // Lists of two clips for the two audio events. The player chooses from them by position, so
    // their order is part of the setup.
    wolfPlayer->_AudioClip = {platform::AudioClip::Create("DezUdur_ReelX", 0.5f),
                              platform::AudioClip::Create("DezUdur_WolfLeaves", 1.0f)};
    wolfPlayer->_wolfClip = {platform::AudioClip::Create("DezUdur_WolfBig", 0.5f),
                             platform::AudioClip::Create("DezUdur_WolfSmall", 0.5f)};
    // One source serves both kinds of sound. PlayOneShot lets a new clip sound without cutting off
    // the one before, and an event without a clip is ignored.
    auto* voices = holder->AddComponent<platform::AudioSource>();
    auto sound = [](platform::AudioSource& a, const std::shared_ptr<platform::AudioClip>& c) {
        if (c) a.PlayOneShot(c);
    };
    wolfPlayer->_Audio.AddPersistentListener(voices, sound);
    wolfPlayer->_WolfAudio.AddPersistentListener(voices, sound);
    pay->OnOuterPrize.AddPersistentListener(outerPrize, [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
    pay->OnInnerPrize.AddPersistentListener(innerPrize, [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
    // The won sum is kept outside the record, because the record is cleaned before each request
    // and a restored bonus has to begin with an earlier sum.
    auto won = std::make_shared<double>(0);
    platform::Ref<ServerSlotsMachineBackend> backend = title.backend;
    platform::Ref<SlotModule::WheelPayTableProducer> producerRef = producer;
    ServerPlatformBackend* platformData = title.platformData;
    pay->OnStop.AddPersistentListener(
        pay, [won, total, backend, producerRef, platformData](DezUdur_WheelPayResultPlayer& p, const Bonus& record) {
            // This round's win is added and shown before the decision, so the last round is part
            // of the final total.
            AnswerValue::Add<double>(*won, static_cast<double>(record->WheelResultData.Win), "a round's win");
            ShowTitleAmount(*total, *won, "WIN ");
            // Remaining times above 0 ask for the next round after half a second. The delayed step
            // holds the record itself, which keeps it alive, and tests backend and producer again
            // since they may be gone by then. With no times left, or without those parts, the
            // bonus ends.
            if (record->WheelResultData.Times > 0 && backend && producerRef) {
                p.StartCoroutine(kit::After(0.5f, [backend, producerRef, record] {
                    if (backend && producerRef) DezUdurWheelRound(*backend, *producerRef, record);
                }));
                return;
            }
            WolfBeanFinishBonus(p, total, platformData, *won, kDezUdurScene);
        });
    // A failure ends the bonus with the sum of the rounds already shown, which may include the
    // restored one.
    producer->_OnFail.AddPersistentListener(pay,
                                            [won, total, platformData](DezUdur_WheelPayResultPlayer& p, const Bonus&) {
                                                WolfBeanFinishBonus(p, total, platformData, *won, kDezUdurScene);
                                            });
    platform::Ref<DezUdur_BonusBPlayer> wolfRef = wolfPlayer;
    holder->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(
        producer, [backend, won, total, wolfRef](SlotModule::WheelPayTableProducer& p) {
            // a bonus the player left comes back with what its rounds had won, its reel going on from the
            // last round's inner result
            const std::string id = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string();
            // The restored sum is in place before the first round is requested, so later wins are
            // added on top: 40 restored and a round of 10 give 50. It is shown at once when above
            // 0; otherwise the label keeps its initial text.
            if (auto lastRoll = ReconnectProxy::TakeLastRoll(id)) DezUdurBonusBComeBack(*lastRoll, *won, wolfRef.get());
            if (*won > 0) ShowTitleAmount(*total, *won, "WIN ");
            // The record is made from the main game's response. Without one no round is started.
            Bonus record = BonusGameController::StartBonusResponse(kit::MainResponse(), false);
            if (!record || !backend) return;
            DezUdurWheelRound(*backend, p, record);
        });
}

// ---- Vadavirav: the main game, its win show and the door choice ----

// The door chosen in the main game; the first round of the bonus carries it.
int32_t& VadaviravChosenDoor() {
    // Lives as long as the program and so survives the change from the main scene to the bonus
    // scene. -1 stands for no choice; it is put back to that after the first answer of a bonus.
    static int32_t door = -1;
    return door;
}

// Builds the main game with its own win show and the way into the bonuses. A won feature runs from
// the end of the chain through the scatter relay and the invoke step to Jack's show, then to the
// doors, the change effect and the scene load. The chosen door is left in the static number for
// the next scene.
void BuildVadavirav(platform::Scene& scene) {
    VadaviravWinPlayer* win = nullptr;
    SlotTitleSceneSetup setup;
    setup.sceneName = kVadaviravScene;
    setup.bundleName = kVadaviravScene;
    // the title's combined win show closes each entry's pay
    setup.joinPaidToCheck = [&win](SlotModule::SlotModule_SlotsResponseEvent& paid, CheckPrizeDataPlayer& check) {
        // The hook can be called for more than one paid event, but the win player and its joins to
        // the check are made once, on the first call. Without this test each call would bring its
        // own player and the check would be reached several times for one win.
        if (!win) {
            SceneObject* holder = SceneObject::Create("VadaviravWinPlayer");
            win = holder->AddComponent<VadaviravWinPlayer>();
            using CheckFn = void (CheckPrizeDataPlayer::*)(CheckPrizeDataPlayer::Response);
            win->_OnStop.AddPersistentListener(&check, static_cast<CheckFn>(&CheckPrizeDataPlayer::Check));
            win->_OnPass.AddPersistentListener(&check, static_cast<CheckFn>(&CheckPrizeDataPlayer::Check));
        }
        // Outside the test, so each paid event that is handed in gets its join to the one player.
        paid.AddPersistentListener(win, &VadaviravWinPlayer::Play);
    };
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.machine || !title.chainEnd || !win) return;
    win->SymbolRankParameter = title.assets.symbolRanks;
    win->_EffectRoot = kit::Rect(*title.canvas, "VadaviravWinEffects", {10, 10}, {0, 0})->transform();
    win->_SortDescends._DescendType = VadaviravWinPlayer::Rank;
    win->_SortDescends._theSmallestPrizeCount = 3;
    win->_SortDescends._addScatterOrderByDescend = true;
    // Three clips for the wild symbol, one for each hit count from 3 to 5; the count is stored
    // beside the clip, so the entries differ although their rank is the same.
    for (int hit = 3; hit <= 5; ++hit)
        win->_SortDescends._SymbolAudios.push_back(
            {SlotModule::SlotModule_SymbolRank::WildAll,
             platform::AudioClip::Create("Vadavirav_Wild" + std::to_string(hit), 1.0f), hit});
    // Pairs of a bound and a clip, in rising order: 5 for the small win, 20 for the big one.
    win->_WinBetAudios = {{5, platform::AudioClip::Create("Vadavirav_WinSmall", 1.0f)},
                          {20, platform::AudioClip::Create("Vadavirav_WinBig", 2.0f)}};
    auto* sounds = win->sceneObject()->AddComponent<platform::AudioSource>();
    win->_OnAudio.AddPersistentListener(sounds,
                                        [](platform::AudioSource& s, const std::shared_ptr<platform::AudioClip>& c) {
                                            if (c) s.PlayOneShot(c);
                                        });

    // the bean, the vine and Jack, then the doors
    SceneObject* holder = kit::Rect(*title.canvas, "VadaviravEntry", {10, 10}, {0, 0});
    auto* trigger = holder->AddComponent<VadaviravFeatureGameTrigger>();
    // The trigger finds a feature's scene in the pay table's list. Without a pay table that list
    // stays unset.
    if (title.assets.payTable) trigger->_FeatureGameSceneTable = title.assets.payTable->FeatureGameSceneTable();
    auto* change = holder->AddComponent<VadaviravChangeSceneEffect>();
    change->_EffectRoot = holder->transform();
    change->_changeEffectName = {"", "", "VadaviravChange", "VadaviravChange", "VadaviravChange"};
    auto* show = holder->AddComponent<VadaviravFeatureGameEffectPlayer>();
    show->_GameSceneAnimator =
        kit::Animate(*holder, kit::Controller("WolfBeanScenes", "VadaviravGame", {{"Play", "Play", 0.5f}}));
    show->BeanEffectName = "VadaviravBean";
    show->VineEffectName = "VadaviravVine";
    show->JackEffectName = "VadaviravJack";
    show->_BeanEffectRoot = kit::Rect(*title.canvas, "BeanRoot", {150, 150}, {0, 180})->transform();
    show->_VineEffectRoot = kit::Rect(*title.canvas, "VineRoot", {150, 420}, {0, 0})->transform();
    show->_JackEffectRoot = kit::Rect(*title.canvas, "JackRoot", {140, 200}, {-520, -60})->transform();
    auto* relay = holder->AddComponent<VadaviravChangeScatter>();
    auto* invoke = holder->AddComponent<VadaviravGameInvoke>();
    auto* voice = holder->AddComponent<VadaviravPlayEffectAudio>();
    voice->_audio = holder->AddComponent<platform::AudioSource>();
    voice->_audionClip = {platform::AudioClip::Create("Vadavirav_Bean", 1.0f),
                          platform::AudioClip::Create("Vadavirav_Door", 1.0f)};
    if (title.effectPool) {
        // These names repeat the effect names set on the show and the change effect above. The
        // sizes match the roots they appear in; the change effect covers the full 1280x720.
        AddPassingEffectTemplate(title.effectPool->transform(), "VadaviravBean", title.assets.hitEffect, {150, 150});
        AddPassingEffectTemplate(title.effectPool->transform(), "VadaviravVine", title.assets.hitEffect, {150, 420});
        AddPassingEffectTemplate(title.effectPool->transform(), "VadaviravJack", title.assets.hitEffect, {140, 200});
        AddPassingEffectTemplate(title.effectPool->transform(), "VadaviravChange", title.assets.hitEffect, {1280, 720});
    }

    SceneObject* doors = kit::Rect(*title.canvas, "BonusSelect", {1000, 420}, {0, 0});
    doors->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(20, 40, 20, 230));
    // the choice opens on a backdrop that hides the machine (its left column's buttons met the doors)
    LayOutLobbyWindow(*doors);
    // Hidden until the show's select event opens the choice.
    doors->SetActive(false);
    auto* select = doors->AddComponent<VadaviravBonusSelectPlayer>();
    SceneObject* jackRoot = kit::Rect(*doors, "Jack", {140, 200}, {0, -120});
    SceneObject* jack = kit::Picture(*jackRoot, "JackFigure", "Vadavirav_Jack", {140, 200}, {0, 0})->sceneObject();
    // The clips "0", "1" and "2" stand for the three doors, so Jack's move can be chosen by the
    // door's index.
    kit::Animate(*jack,
                 kit::Controller("WolfBeanScenes", "VadaviravJackDoors",
                                 {{"JackDoor0", "0", 0.3f}, {"JackDoor1", "1", 0.3f}, {"JackDoor2", "2", 0.3f}}));
    select->JackRoot = platform::EnsureRectTransform(*jackRoot);
    select->time = kit::Label(*doors, "Time", {200, 50}, {0, 170});
    auto doorController = kit::Controller("WolfBeanScenes", "VadaviravDoor", {{"DoorOpen", "Open", 0.4f}});
    platform::Ref<SceneObject> doorsRef = doors;
    platform::Ref<VadaviravBonusSelectPlayer> selectRef = select;
    // Shared by the three doors, the opening and the timer. It makes the first pick final, so a
    // second press during Jack's move has no effect.
    auto chosen = std::make_shared<bool>(false);
    for (int32_t d = 0; d < 3; ++d) {
        // Door 0 stands at (0 - 1) * 280 = -280, door 1 at 0 and door 2 at 280. The loop index is
        // captured by value and becomes the door's number.
        platform::Button* b = kit::PictureButton(*doors, "Door" + std::to_string(d), "Vadavirav_Door", {220, 280},
                                                 {(static_cast<float>(d) - 1.0f) * 280.0f, 10}, "");
        select->DoorAnimator.push_back(kit::Animate(*b->sceneObject(), doorController));
        b->onClick().AddListener([selectRef, chosen, d] {
            // A press is dropped when the player is gone or a door has already been taken; the
            // flag is set before any animation starts.
            if (!selectRef || *chosen) return;
            *chosen = true;
            // The number has to be set before the move, because the move is made towards the
            // chosen door.
            selectRef->BonusID(d);
            selectRef->PlayJackMove();
        });
    }
    // the door chosen is kept for the bonus's first round, whose scene opens after the door
    select->_CallSpinAPI.AddPersistentListener(voice, [](VadaviravPlayEffectAudio& v, int32_t door) {
        // Written when the choice is sent, well before the scene change. The bonus builder reads
        // it while building its scene and gives it to the backend.
        VadaviravChosenDoor() = door;
        v.PlayAudio(2);
    });
    platform::Ref<VadaviravFeatureGameTrigger> triggerRef = trigger;
    select->_CallSpinAPI.AddPersistentListener(select, [triggerRef](VadaviravBonusSelectPlayer& s, int32_t) {
        // The door has a second to open before the change effect covers the scene.
        s.StartCoroutine(kit::After(1.0f, [triggerRef] {
            if (triggerRef) triggerRef->ShowChangeSceneEffect();
        }));
    });
    // The trigger's load event only leaves the scene's name here. The load itself waits until the
    // change effect has stopped or been passed, so the cut is hidden behind the effect.
    auto nextScene = std::make_shared<std::string>();
    trigger->_LoadFeatureGameScene.AddPersistentListener(
        trigger, [nextScene](VadaviravFeatureGameTrigger&, const std::string& s) { *nextScene = s; });
    trigger->_ShowBonusGameChangeEffect.AddPersistentListener(
        change, [](VadaviravChangeSceneEffect& c, const std::string&) { c.Play(); });
    auto load = [nextScene](VadaviravChangeSceneEffect&, int32_t) {
        // An effect that ends before any name has been left does not load a scene.
        if (!nextScene->empty()) platform::SceneManager::LoadScene(*nextScene);
    };
    change->_OnStop.AddPersistentListener(change, load);
    change->_OnPass.AddPersistentListener(change, load);
    // the doors open after Jack's show; an untouched choice is made for the player
    show->_OnSelect.AddPersistentListener(doors, [selectRef, chosen](SceneObject& d) {
        // The choice is opened and the flag cleared for a new pick; then the time label is set and
        // the timer started.
        d.SetActive(true);
        *chosen = false;
        if (!selectRef) return;
        selectRef->time->setText(std::to_string(static_cast<int>(kWolfBeanAutoPickSeconds)));
        // After 12 seconds the flag decides: if a door was pressed in the meantime the timer does
        // nothing, otherwise the choice is made for the player.
        selectRef->StartCoroutine(kit::After(kWolfBeanAutoPickSeconds, [selectRef, chosen] {
            if (selectRef && !*chosen) selectRef->AutoSelect();
        }));
    });
    show->_OnStart.AddPersistentListener(voice, [](VadaviravPlayEffectAudio& v, const Response&) { v.PlayAudio(1); });
    invoke->_OnCallInvoke.AddPersistentListener(show, [](VadaviravFeatureGameEffectPlayer& s) { s.Play(); });
    // a spin that won the bonus starts the show (the relay hands the spin on as the scatter count would)
    title.chainEnd->OnResponse.AddPersistentListener(relay, &VadaviravChangeScatter::ChangeScatterCount);
    relay->_OnResponse.AddPersistentListener(invoke, [](VadaviravGameInvoke& i, const Response& r) {
        // The show starts for a current feature with an id of 2 or more and at least one play. A
        // null result, no feature, or a feature with a lower id lets the main game go on.
        const auto* f = r ? kit::CurrentFeature(*r) : nullptr;
        if (f && f->FeatureID >= 2 && f->PlayTimes >= 1) i.CallInvoke();
    });
    show->_OnPass.AddPersistentListener(show,
                                        [](VadaviravFeatureGameEffectPlayer& s, const Response& r) { s.Play(r); });
    // a bonus game the player left goes on in its scene of the game table
    titles::WildReelReconnectRoad(title, kVadaviravScene);
}

// ---- Vadavirav: the bonus scenes ----

struct VadaviravBonusParts {
    // What a bonus builder gets back. The title is held by value; the plain pointers belong to
    // objects of the scene.
    SlotTitleScene title;
    // Stays null when the shared scene lacks a part, which is how the three builders know that
    // they must stop.
    VadaviravBonusGameController* controller = nullptr;
    platform::Text* total = nullptr;
    // Shared by the score handlers, the game's end and the failure end, which outlive the builder
    // that holds this struct.
    std::shared_ptr<double> won = std::make_shared<double>(0);
};

// The parts every Vadavirav bonus scene has: the round controller on the game server (the door going
// with the first round), the stored rounds when the first answer brings them, the local engine's rounds,
// the bet and total texts, and the end that goes back to the main game.
VadaviravBonusParts BuildVadaviravBonus(platform::Scene& scene, const char* name, int32_t gameNo) {
    VadaviravBonusParts parts;
    parts.title = kit::BonusTitle(scene, name, kVadaviravScene);
    SlotTitleScene& title = parts.title;
    // Returns the parts with a null controller; callers test that before they touch anything else.
    if (!title.canvas || !title.backend || !title.engine) return parts;
    parts.total = kit::Label(*title.canvas, kWolfBeanBonusTotal, {400, 60}, {0, -300}, "WIN 0");
    platform::Text* betText = kit::Label(*title.canvas, "BonusBet", {300, 50}, {-450, -300});
    SceneObject* holder = kit::Rect(*title.canvas, "VadaviravBonus", {10, 10}, {0, 0});
    // Added so that the answer handler below finds a store for the rounds that come with the first
    // answer.
    holder->AddComponent<GameProxyStorage>();
    auto* controller = holder->AddComponent<VadaviravBonusGameController>();
    auto* init = holder->AddComponent<VadaviravBonusGameInit>();
    // The game's number from the calling builder: 1 for the treasure boxes, 2 for the doors, 3 for
    // the cloths.
    controller->BonusID = gameNo;
    controller->_PayTableParameter = title.assets.payTable;
    parts.controller = controller;

    ServerSlotsMachineBackend* backend = title.backend;
    // The door chosen in the main scene goes with the next request. It is -1 when the scene was
    // entered without a choice, as on a return to a bonus that was left.
    backend->selectType(VadaviravChosenDoor());
    controller->_GetBonusSpinAPI.AddPersistentListener(
        backend, [](ServerSlotsMachineBackend& b, const Bonus& r) { b.GetSpinAPI(r); });
    backend->_APIError.AddPersistentListener(controller, &VadaviravBonusGameController::RoundFailed);
    // the first answer took the door; one that brings the game's other rounds has them played from the store
    platform::Ref<VadaviravBonusGameController> controllerRef = controller;
    backend->_APIResultBackend.AddPersistentListener(
        backend, [controllerRef](ServerSlotsMachineBackend& b, const platform::Json& answer) {
            // Both the backend's type and the static number are cleared on an answer, so the
            // choice is sent with the first round and not repeated with later ones.
            b.selectType(-1);
            VadaviravChosenDoor() = -1;
            // Looks inside "spinData" when the answer has that object, else at the answer itself,
            // so both shapes are read by the same lines below.
            const platform::Json* data = &answer;
            if (answer.is_object() && answer.contains("spinData") && answer["spinData"].is_object())
                data = &answer["spinData"];
            auto rounds = data->is_object() ? data->find("bg_results") : data->end();
            // The first test guards the iterator: for data that is no object, find was not called.
            // An answer without an array of rounds leaves the controller on the server.
            if (!data->is_object() || rounds == data->end() || !rounds->is_array() || !controllerRef) return;
            if (!GameProxyStorage::IsExist()) return;
            // The rounds are stored before the flag is cleared. Once it is false the controller
            // takes its next rounds from the store and makes no more server calls for them;
            // clearing it without a stored set would leave it with nothing to play.
            GameProxyStorage::Instance()->SetBonusGameData(rounds->dump());
            controllerRef->InBonusGameCallAPI = false;
        });
    title.engine->_OnChooseData.AddPersistentListener(controller,
                                                      [](VadaviravBonusGameController& c, const ChooseResult& d) {
                                                          // The data is handed over before the round is marked
                                                          // as done, so a step waiting for that mark finds the
                                                          // result in place.
                                                          c.ChooseData(d);
                                                          c.IsApiDone(true);
                                                      });
    // the local engine's round goes through the engine service's parse, as a server round does
    platform::Ref<RandEngineProxy> engine = title.engine;
    controller->_OnResult.AddPersistentListener(
        controller, [engine](VadaviravBonusGameController&, const std::optional<platform::Json>& round) {
            if (round && engine) engine->SetBonusGameResult(*round);
        });
    controller->_OnInit.AddPersistentListener(init, [](VadaviravBonusGameInit& i, const Bonus& bonus) {
        // GameProxy gets the bonus response first, then the init step fills the texts from it.
        if (GameProxy::IsExist()) GameProxy::Instance()->SlotModule_BonusGameResponse(bonus);
        i.init(bonus);
    });
    init->_OnBetText.AddPersistentListener(betText,
                                           [](platform::Text& t, const std::string& bet) { t.setText("BET " + bet); });
    auto won = parts.won;
    platform::Text* total = parts.total;
    ServerPlatformBackend* platformData = title.platformData;
    // A failed round leads out of the bonus with the sum won so far, in the same way as the
    // regular end.
    controller->_OnFail.AddPersistentListener(
        controller, [won, total, platformData](VadaviravBonusGameController& c, const Bonus&) {
            WolfBeanFinishBonus(c, total, platformData, *won, kVadaviravScene);
        });
    return parts;
}

// The game's end: its total, then the main game.
template <class Game>
void VadaviravEndOn(VadaviravBonusParts& parts, Game* game) {
    // Copies what the handler needs out of the parts, because the struct is a local of the builder
    // and is gone when the game ends. The game type has to offer an end event that hands over a
    // bonus record.
    auto won = parts.won;
    platform::Text* total = parts.total;
    ServerPlatformBackend* platformData = parts.title.platformData;
    game->_OnGameEnd.AddPersistentListener(game, [won, total, platformData](Game& g, const Bonus&) {
        WolfBeanFinishBonus(g, total, platformData, *won, kVadaviravScene);
    });
}

// The game of three boxes. One pick is made by the player; the rounds after it are played by
// Jack's clips, whose events step the game, while the controller supplies the results.
void BuildVadaviravTreasure(platform::Scene& scene) {
    VadaviravBonusParts parts = BuildVadaviravBonus(scene, kVadaviravTreasureScene, 1);
    SlotTitleScene& title = parts.title;
    if (!parts.controller) return;
    // the boxes in the window's upper part, the jack (who stands at -117 under the chosen box) below them:
    // standing on the middle box he hid its lower half
    SceneObject* row = kit::Rect(*title.canvas, "Treasures", {900, 260}, {0, 70});
    SceneObject* jack = kit::Rect(*title.canvas, "Jack", {110, 140}, {0, -117});
    kit::Picture(*jack, "JackFigure", "Vadavirav_Jack", {110, 140}, {0, 0});
    // Off while the boxes, clocks and texts are being attached; it carries the game component, so
    // it is switched on after the loop that fills the lists.
    jack->SetActive(false);
    auto* game = jack->AddComponent<VadaviravJackAPlayer>();
    std::vector<kit::Clip> rounds;
    // Clips "0" to "4" share the same three marks and close with "Begin" at 1.0, which leads into
    // the next round. "End" has the same first two marks but closes with "GameEnd" at 1.2, so the
    // loop stops there.
    for (int k = 0; k < 5; ++k)
        rounds.push_back({"JackRound" + std::to_string(k),
                          std::to_string(k),
                          1.0f,
                          {{0.2f, "OpenTreasures"}, {0.5f, "WinPrize"}, {1.0f, "Begin"}}});
    rounds.push_back({"JackEnd", "End", 1.2f, {{0.2f, "OpenTreasures"}, {0.5f, "WinPrize"}, {1.2f, "GameEnd"}}});
    kit::Animate(*jack, kit::Controller("WolfBeanScenes", "VadaviravJackA", rounds));
    game->_bonusGameController = parts.controller;
    game->_audioSource = jack->AddComponent<platform::AudioSource>();
    for (int i = 0; i < 5; ++i)
        game->_audios.push_back(platform::AudioClip::Create("Vadavirav_Treasure" + std::to_string(i), 1.0f));
    // The position in this list is the clock face's number, from 0 to 56.
    for (int f = 0; f < kWolfBeanClockFaces; ++f)
        game->clocks.push_back(platform::Sprite::Create("Vadavirav_Clock" + std::to_string(f), 80, 80));
    game->_timesText = kit::Label(*title.canvas, "Times", {200, 50}, {0, 200});
    auto boxController =
        kit::Controller("WolfBeanScenes", "VadaviravBox",
                        {{"BoxIdleAnimation", "", 0.5f, {}, true}, {"BoxOpenAnimation", "", 0.5f, {}, true}});
    platform::Ref<VadaviravJackAPlayer> gameRef = game;
    // Set by the first pick or by a restored game and not cleared in this scene, so the boxes take
    // one pick at most.
    auto picked = std::make_shared<bool>(false);
    for (int32_t i = 0; i < 3; ++i) {
        // The boxes stand at -280, 0 and 280. Animator and clock are added in the same pass, so
        // one index names the same box in both lists.
        platform::Button* b = kit::PictureButton(*row, "Box" + std::to_string(i), "Vadavirav_Box", {220, 220},
                                                 {(static_cast<float>(i) - 1.0f) * 280.0f, 0}, "");
        SceneObject* box = b->sceneObject();
        game->Treasures.push_back(kit::Animate(*box, boxController));
        game->timer.push_back(kit::Picture(*box, "Clock", "Vadavirav_Clock0", {80, 80}, {0, 70})
                                  ->sceneObject()
                                  ->GetComponent<platform::Image>());
        kit::Label(*box, "Prize", {200, 50}, {0, -70});
        b->onClick().AddListener([gameRef, picked, i] {
            // The index is stored before Jack goes to the box, and the round is closed and opened
            // again last. A press after the first is dropped at the test.
            if (!gameRef || *picked) return;
            *picked = true;
            gameRef->TreasureIndex(i);
            gameRef->JackSelect();
            gameRef->End();
            gameRef->Begin();
        });
    }
    jack->SetActive(true);
    game->_OnCallNext.AddPersistentListener(
        parts.controller, [](VadaviravBonusGameController& c, const Bonus& r) { c.NextRoundResult(r); });
    auto won = parts.won;
    platform::Text* total = parts.total;
    // The event carries a single round's win, so it is added to the shared sum and the sum is
    // shown.
    game->_OnTotlaWin.AddPersistentListener(total, [won](platform::Text& t, double w) {
        AnswerValue::Add<double>(*won, w, "a round's win");
        ShowTitleAmount(t, *won, "WIN ");
    });
    VadaviravEndOn(parts, game);
    // the start: a running game of the last roll is laid out again, else the boxes wait for the pick
    jack->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(
        parts.controller, [gameRef, picked](VadaviravBonusGameController& c) {
            // The controller is initialized before a kept roll is applied, because the restored
            // round works with it.
            c.Initialize();
            const std::string id = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string();
            if (auto lastRoll = ReconnectProxy::TakeLastRoll(id); lastRoll && gameRef) {
                gameRef->ReconnectRound(*lastRoll);
                // Asked after the restore, since that is what tells a running game from an
                // unstarted one. A running game blocks the boxes and goes on by the same End and
                // Begin as after a pick; otherwise the boxes stay open.
                if (gameRef->IsSceneInitializing()) {
                    *picked = true;
                    gameRef->End();
                    gameRef->Begin();
                }
            }
            // Last in both cases, with or without a kept roll.
            if (gameRef) gameRef->Init();
        });
}

// The game of five doors. A press opens a door on a result that was requested beforehand, pays it,
// and sends Jack off; the end of his move frees the doors for the next press.
void BuildVadaviravDoor(platform::Scene& scene) {
    VadaviravBonusParts parts = BuildVadaviravBonus(scene, kVadaviravDoorScene, 2);
    SlotTitleScene& title = parts.title;
    if (!parts.controller) return;
    SceneObject* row = kit::Rect(*title.canvas, "Doors", {1100, 300}, {0, 40});
    SceneObject* jack = kit::Rect(*title.canvas, "Jack", {120, 180}, {-255, -160});
    kit::Picture(*jack, "JackFigure", "Vadavirav_Jack", {120, 180}, {0, 0});
    jack->SetActive(false);
    auto* game = jack->AddComponent<VadaviravJackPlayer>();
    // Jack's arrival has no event here, while the burn clip reports "GameEnd" at its end, which
    // closes the game after the fire has been shown in full.
    kit::Animate(*jack, kit::Controller("WolfBeanScenes", "VadaviravJack",
                                        {{"JackArrivalAnimation", "", 0.6f},
                                         {"JackBurnAnimation", "", 1.0f, {{1.0f, "GameEnd"}}}}));
    game->_jackobj = jack->transform();
    SceneObject* hide = kit::Picture(*row, "JackHide", "Vadavirav_JackHide", {100, 120}, {0, -127})->sceneObject();
    kit::Animate(*hide, kit::Controller("WolfBeanScenes", "VadaviravJackHide", {{"JackHide", "", 0.5f}}));
    game->_jackhide = hide;
    game->_fire = kit::Picture(*row, "Fire", "Vadavirav_Fire", {100, 120}, {0, -127})->transform();
    game->Timer = kit::Label(*title.canvas, "Timer", {200, 50}, {0, 220});
    // One controller for the five doors; the idle clip repeats, the open and flash clips run once.
    auto doorController = kit::Controller("WolfBeanScenes", "VadaviravDoors",
                                          {{"DoorIdleAnimation", "", 0.5f, {}, true},
                                           {"DoorOpenAnimation", "Open", 0.4f},
                                           {"DoorFlashAnimation", "Select", 0.4f}});
    // a woman by the doors reports the end of her greeting: the doors flash for the first pick
    SceneObject* woman =
        kit::Picture(*title.canvas, "Woman", "Vadavirav_Woman", {120, 180}, {480, -160})->sceneObject();
    kit::Animate(*woman, kit::Controller("WolfBeanScenes", "VadaviravWoman",
                                         {{"WomanGreet", "", 0.8f, {}, false, "VadaviravState"}}));
    auto* womanPlayer = woman->AddComponent<VadaviravWomanPlayer>();
    platform::Ref<VadaviravJackPlayer> gameRef = game;
    // Starts as true, so presses are refused until Jack has come to the middle and his stop event
    // clears it. From then on it is true from a press to the end of Jack's next move.
    auto busy = std::make_shared<bool>(true);  // a door is being played
    std::vector<platform::Ref<platform::Button>> buttons;
    for (int32_t i = 0; i < kWolfBeanDoors; ++i) {
        // Doors stand at -420, -210, 0, 210 and 420. The same value is given to Jack as his goal,
        // so door and goal cannot drift apart.
        const float x = (static_cast<float>(i) - 2.0f) * 210.0f;
        platform::Button* b =
            kit::PictureButton(*row, "Door" + std::to_string(i), "Vadavirav_Door", {180, 240}, {x, 20}, "");
        game->_Buttons.push_back(kit::Animate(*b->sceneObject(), doorController));
        buttons.push_back(b);
        platform::Ref<VadaviravBonusGameController> controllerRef = parts.controller;
        b->onClick().AddListener([gameRef, busy, i, x, controllerRef] {
            // The index and Jack's goal are set before the delayed steps, which both depend on
            // them.
            if (!gameRef || *busy) return;
            *busy = true;
            gameRef->ButtonIndex(i);
            gameRef->EndX(x);
            // the door opens on the round's result (already asked for), pays, then Jack steals or burns
            gameRef->StartCoroutine(kit::After(0.1f, [gameRef] {
                if (!gameRef) return;
                // Open, then the prize, then 0.8 seconds to read it before Jack moves. The
                // reference is tested again in each delayed step because the game may have ended
                // in between.
                gameRef->OpenDoor();
                gameRef->ShowWinPrize();
                gameRef->StartCoroutine(kit::After(0.8f, [gameRef] {
                    if (gameRef) gameRef->JackSelect();
                }));
            }));
            (void)controllerRef;
        });
    }
    jack->SetActive(true);
    auto won = parts.won;
    platform::Text* total = parts.total;
    // Adds the round's win to the shared sum, so the label shows the whole bonus and not the last
    // door.
    game->_OnTotalWinText.AddPersistentListener(total, [won](platform::Text& t, double w) {
        AnswerValue::Add<double>(*won, w, "a round's win");
        ShowTitleAmount(t, *won, "WIN ");
    });
    game->_OnCallNext.AddPersistentListener(
        parts.controller, [](VadaviravBonusGameController& c, const Bonus& r) { c.NextRoundResult(r); });
    // The play event marks the round's answer as in, which is what the opening of a door relies
    // on.
    parts.controller->_OnPlay.AddPersistentListener(game,
                                                    [](VadaviravJackPlayer& g, const Bonus&) { g.IsApiFinish(true); });
    // Jack's moves end: the doors flash and take the next pick
    game->_OnStop.AddPersistentListener(game, [busy](VadaviravJackPlayer& g) {
        // The flash shows that the doors are open for a pick, and the flag is cleared with it.
        // This is the only place where it becomes false.
        g.ButtonFlash();
        *busy = false;
    });
    // The end of the greeting makes the doors flash but does not free them; that waits for Jack's
    // own stop.
    womanPlayer->_AnimationEnd.AddPersistentListener(game, [](VadaviravJackPlayer& g) { g.ButtonFlash(); });
    game->_OnInit.AddPersistentListener(game, [](VadaviravJackPlayer& g) { g.StartMove(); });
    VadaviravEndOn(parts, game);
    // the start: the first round is asked for while Jack comes to the middle
    jack->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(parts.controller,
                                                                       [gameRef](VadaviravBonusGameController& c) {
                                                                           // The first result is requested right away, so it
                                                                           // can arrive while Jack is still walking. His goal
                                                                           // is set to 0, the middle, before his state is
                                                                           // initialized.
                                                                           c.Initialize();
                                                                           c.NextRoundResult();
                                                                           if (gameRef) {
                                                                               gameRef->EndX(0);
                                                                               gameRef->SetInitState();
                                                                           }
                                                                       });
}

// The game of seven cloths. A press shows a cloth's prize and takes the cloth away; the next press
// is possible once the controller has the following round. A countdown event sends Jack to steal,
// and the giant's waking ends the game.
void BuildVadaviravCloth(platform::Scene& scene) {
    VadaviravBonusParts parts = BuildVadaviravBonus(scene, kVadaviravClothScene, 3);
    SlotTitleScene& title = parts.title;
    if (!parts.controller) return;
    SceneObject* row = kit::Rect(*title.canvas, "Cloths", {1150, 260}, {0, 40});
    SceneObject* jack = kit::Rect(*title.canvas, "Jack", {120, 180}, {-560, -160});
    kit::Picture(*jack, "JackFigure", "Vadavirav_Jack", {120, 180}, {0, 0});
    jack->SetActive(false);
    auto* game = jack->AddComponent<VadaviravJackCPlayer>();
    kit::Animate(*jack, kit::Controller("WolfBeanScenes", "VadaviravJackC", {{"JackIn", "In", 0.4f}}));
    // The same values as the position of Jack's object above; they have to be changed together.
    game->_JackPosX = -560;
    game->_JackPosY = -160;
    game->_times = kit::Label(*title.canvas, "Times", {200, 50}, {0, 220});
    // The two mask clips repeat, the others run once. The take clips "0" to "5" are added by the
    // loop below to the same list.
    std::vector<kit::Clip> clothClips = {{"MaskAnimation", "", 0.5f, {}, true},
                                         {"MaskHideAnimation", "", 0.5f, {}, true},
                                         {"ClothOpen", "ClothOpen", 0.4f},
                                         {"ClothSing", "Sing", 0.5f},
                                         {"ClothScream", "Scream", 0.5f}};
    for (int k = 0; k < 6; ++k) clothClips.push_back({"ClothTake" + std::to_string(k), std::to_string(k), 0.3f});
    auto clothController = kit::Controller("WolfBeanScenes", "VadaviravCloth", clothClips);
    platform::Ref<VadaviravJackCPlayer> gameRef = game;
    // Starts as true: no cloth can be taken before the first round has arrived.
    auto busy = std::make_shared<bool>(true);
    for (int32_t i = 0; i < kWolfBeanCloths; ++i) {
        // Cloth 0 stands at (0 - 3) * 160 = -480, cloth 3 at 0 and cloth 6 at 480. The score label
        // uses the same x and lies below its cloth.
        platform::Button* b = kit::PictureButton(*row, "Cloth" + std::to_string(i), "Vadavirav_Cloth", {140, 200},
                                                 {(static_cast<float>(i) - 3.0f) * 160.0f, 0}, "");
        platform::Animator* cloth = kit::Animate(*b->sceneObject(), clothController);
        // Animator and score label are added in the same pass, so the cloth's index fits both
        // lists.
        game->Cloths.push_back(cloth);
        game->ScoreTexts.push_back(
            kit::Label(*row, "Score" + std::to_string(i), {140, 40}, {(static_cast<float>(i) - 3.0f) * 160.0f, -130}));
        // The click handler needs its own cloth later, so it holds a checked reference to that
        // animator.
        platform::Ref<platform::Animator> clothRef = cloth;
        b->onClick().AddListener([gameRef, busy, i, clothRef] {
            if (!gameRef || !clothRef || *busy) return;
            *busy = true;
            // The index and the cloth's animator are set first, since the opening, the hiding of
            // the mask and the prize all refer to them.
            gameRef->ClothesIndex(i);
            gameRef->MaskAnimator(clothRef.get());
            gameRef->OpenCloth();
            gameRef->HideMaskCltoh();
            gameRef->WinPrize();
            // The prize stays visible for half a second before the cloth is taken and the round is
            // closed. The flag is not cleared here but by the next round's arrival, so fast
            // presses cannot get ahead of the results.
            gameRef->StartCoroutine(kit::After(0.5f, [gameRef] {
                if (!gameRef) return;
                gameRef->TakeCloth();
                gameRef->End();
            }));
        });
    }
    jack->SetActive(true);
    auto won = parts.won;
    platform::Text* total = parts.total;
    // One round's win per event; the label shows the running sum.
    game->_OnTotlaWin.AddPersistentListener(total, [won](platform::Text& t, double w) {
        AnswerValue::Add<double>(*won, w, "a round's win");
        ShowTitleAmount(t, *won, "WIN ");
    });
    game->_OnCallNext.AddPersistentListener(
        parts.controller, [](VadaviravBonusGameController& c, const Bonus& r) { c.NextRoundResult(r); });
    // the round is in: the next cloth may be taken
    parts.controller->_OnPlay.AddPersistentListener(game,
                                                    [busy](VadaviravJackCPlayer&, const Bonus&) { *busy = false; });
    game->_OnCountDown.AddPersistentListener(game, [](VadaviravJackCPlayer& g) { g.JackStartSteal(); });
    game->_OnGiantUpAudio.AddPersistentListener(game, [](VadaviravJackCPlayer& g) {
        // The wake-up sound gets a second before the game's end is called. The component is held
        // by a checked reference during the wait.
        g.StartCoroutine(kit::After(1.0f, [ref = platform::Ref<VadaviravJackCPlayer>(&g)] {
            if (ref) ref->GameEnd();
        }));
    });
    VadaviravEndOn(parts, game);
    jack->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(
        parts.controller, [gameRef](VadaviravBonusGameController& c) {
            // Initialize comes first, then a kept roll if there is one, then the start of the
            // steal. The last step is common to a fresh and a restored game, so a restored state
            // has to be in place before it.
            c.Initialize();
            const std::string id = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string();
            if (auto lastRoll = ReconnectProxy::TakeLastRoll(id); lastRoll && gameRef) gameRef->InitState(*lastRoll);
            if (gameRef) gameRef->JackStartSteal();
        });
}

}  // namespace

// Makes the scenes reachable by name; nothing is built yet. The state behaviour is registered
// before the scenes because their animator controllers refer to it by name, as the woman's
// greeting does with "VadaviravState".
void RegisterWolfBeanScenes() {
    RegisterSlotTitleSceneSupport();
    VadaviravState::Register();
    platform::SceneRegistry::Register(kDezUdurScene, BuildDezUdur);
    platform::SceneRegistry::Register(kDezUdurFreeGameScene, BuildDezUdurFreeGame);
    platform::SceneRegistry::Register(kDezUdurBonusAScene, BuildDezUdurBonusA);
    platform::SceneRegistry::Register(kDezUdurBonusBScene, BuildDezUdurBonusB);
    platform::SceneRegistry::Register(kVadaviravScene, BuildVadavirav);
    platform::SceneRegistry::Register(kVadaviravTreasureScene, BuildVadaviravTreasure);
    platform::SceneRegistry::Register(kVadaviravDoorScene, BuildVadaviravDoor);
    platform::SceneRegistry::Register(kVadaviravClothScene, BuildVadaviravCloth);
}

}  // namespace scenes
