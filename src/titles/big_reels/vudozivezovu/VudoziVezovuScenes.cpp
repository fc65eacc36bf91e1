/*
 * Builds the title's main scene and its wheel bonus scene, and wires the players and cell
 * components into them by persistent listeners. In the main scene the hint player sits between the
 * reels' stop and the pay, and the end of the chain either plays the cells' win effects and loads
 * the bonus scene or darkens the plates. In the bonus scene the jackpot player sits between the
 * pay and the closing step. Both players wait for EndWait, which timers started here call once a
 * text has been shown. RegisterVudoziVezovuScenes makes the two builders known to the scene
 * registry.
 */
#include "titles/big_reels/vudozivezovu/VudoziVezovuScenes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/assets/TextFormator.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/text/Format.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SampleBonusScenes.h"
#include "scenes/SampleFeatureScenes.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/bonus/WheelGame.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "titles/big_reels/vudozivezovu/VudoziVezovu.h"

namespace titles {

namespace {

using platform::SceneObject;
using SlotModule::SlotModule_SymbolRank;
using SlotModule::VudoziVezovu_BonusLoopEffect;
using SlotModule::VudoziVezovu_MariJackpotPlayer;
using SlotModule::VudoziVezovu_ReelBonusController;
using SlotModule::VudoziVezovu_SpPlayer;
using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
using Bonus = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;

// Compared with FeatureID in two chain-end listeners, the cells' and the one that loads the bonus
// scene; both must agree on it.
constexpr int32_t kVudoziVezovuBonusFeature = 2;
constexpr float kVudoziVezovuObjSeconds = 0.6f;      // the hint object shows this long
// Used twice, as the player's special delay and as the time the notice stays up, so the two run
// side by side.
constexpr float kVudoziVezovuJackpotSeconds = 1.0f;  // the jackpot shows this long
// Must stay longer than the 0.6 seconds of the win effect, or the scene would change while it is
// still playing.
constexpr float kVudoziVezovuWinSeconds = 0.8f;      // the plates' win effects before the bonus
// These names tie a pool template to the component that asks for it, so both sides take them from
// here.
constexpr const char* kVudoziVezovuTimesHint = "VudoziVezovu_TimesHint";
constexpr const char* kVudoziVezovuTimesLoop = "VudoziVezovu_TimesLoop";
constexpr const char* kVudoziVezovuTimesWin = "VudoziVezovu_TimesWin";
constexpr const char* kVudoziVezovuWildLoop = "VudoziVezovu_WildLoop";

// Both parameters are taken by value because the routine outlives the call; references to the
// caller's temporaries would dangle after the first wait.
platform::Routine VudoziVezovuAfter(float seconds, std::function<void()> what) {
    co_await platform::WaitForSeconds{seconds};
    what();
}

// An animator controller of one state: shown for `seconds` then ended, or (seconds 0) looping until it is
// taken back.
std::shared_ptr<platform::AnimatorController> VudoziVezovuController(float seconds) {
    // The invariant culture keeps the decimal point: 0.4 must be written as 0.4, since a comma
    // would break the JSON. An exitTime of 1 is one full length, so that state is left after 0.4
    // seconds.
    const std::string length = platform::Format(platform::CultureInfo::InvariantCulture(), "{0}", seconds);
    const std::string text =
        seconds > 0
            ? R"({"name": "Show", "layers": [{"defaultState": "Show", "states": [
    {"name": "Show", "length": )" +
                  length +
                  R"(, "behaviours": [{"type": "EffectState"}], "transitions": [{"to": "Rest", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Rest", "length": 1, "loop": true}]}]})"
            : R"({"name": "Loop", "layers": [{"defaultState": "Loop", "states": [
    {"name": "Loop", "length": 1, "loop": true}]}]})";
    std::string error;
    auto controller = platform::AnimatorController::FromJsonText(text, &error);
    // A text that fails to parse is logged and gives a null controller, which the caller passes on
    // to the animator.
    if (!controller) Debug::LogError("VudoziVezovu: an animator controller: " + error);
    return controller;
}

// A pooled effect `name`: a tile with a number text (its TextFormator) that ends after `seconds` (0: loops
// until taken back) and goes back to its pool.
void AddVudoziVezovuEffect(SceneObject& pool, const std::string& name, float seconds, platform::Color color) {
    // Made once and shared by the instances of this template; the builder holds it by value, so it
    // lives as long as the builder does.
    auto controller = VudoziVezovuController(seconds);
    scenes::AddPoolTemplate(pool.transform(), name, [controller, color](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({110, 110});
        auto* image = root.AddComponent<platform::Image>();
        image->setColor(color);
        // The tile lies over the reels and must not catch the pointer.
        image->setRaycastTarget(false);
        root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
        // the count on a dark plate of its own: the effect's see-through colour lies over symbols of
        // every colour
        SceneObject* plate = scenes::SampleFeatureRect(root, "NumberPlate", {56, 30}, {0, -30});
        auto* plateLook = plate->AddComponent<platform::Image>();
        plateLook->setColor(platform::Color::FromBytes(24, 24, 36));
        plateLook->setRaycastTarget(false);
        auto* text = scenes::SampleFeatureText(root, "Number", {100, 40}, {0, -30});
        text->setColor(platform::Color::white());
        text->setAlignment(platform::TextAnchor::MiddleCenter);  // on its plate
        // Spawn looks for this component to write the count: with _times 7 the format "{0}" gives
        // "7", which the listener puts into the text.
        auto* number = root.AddComponent<TextFormator>();
        number->_Format = "{0}";
        number->_OnFormat.AddPersistentListener(text, [](platform::Text& t, const std::string& v) { t.setText(v); });
        auto* effect = root.AddComponent<AnimationEffect>();
        // An effect that ends goes back to the pool by itself. The looping ones depend on
        // DespawnLoopEffect or DespawnEffect instead.
        effect->_OnStopEffect.AddPersistentListener(effect, [](AnimationEffect& e, Effect*) { e.Despawn(); });
    });
}

// The count plate of the bonus symbol and the wild's loop on each window cell of the main machine.
void PlaceVudoziVezovuCells(const scenes::SlotTitleScene& title, SceneObject& effects) {
    for (auto* reel : title.machine->sceneObject()->GetComponentsInChildren<SlotModule_Reel>(true)) {
        // the window's views: the reel's symbol views but the spare one above and below (the reel takes
        // its views and window only as the machine starts)
        std::vector<SlotModule_Symbol*> views;
        // The children are walked in order, so the first and last views found are the spare ones
        // that the next loop leaves out.
        for (int i = 0; i < reel->transform()->childCount(); ++i)
            if (auto* view = reel->transform()->GetChild(i)->sceneObject()->GetComponent<SlotModule_Symbol>())
                views.push_back(view);
        // With 5 views this takes 1, 2 and 3. Writing v + 1 < size() rather than v < size() - 1
        // matters for an empty list, where the unsigned subtraction would wrap round.
        for (size_t v = 1; v + 1 < views.size(); ++v) {
            SlotModule_Symbol* symbol = views[v];
            SceneObject* plate =
                scenes::SampleFeatureRect(*symbol->sceneObject(), kVudoziVezovuTimes, {90, 36}, {0, -30});
            // Dark and White look for an Image on the controller's own object, so it has to be on
            // the plate.
            plate->AddComponent<platform::Image>()->setRaycastTarget(false);
            auto* controller = plate->AddComponent<VudoziVezovu_ReelBonusController>();
            controller->_normalImage = platform::Sprite::Create("Symbol_VudoziVezovu_TimesPlate", 90, 36);
            controller->_darkImage = platform::Sprite::Create("Symbol_VudoziVezovu_TimesPlate_Black", 90, 36);
            controller->_reelSymbolObject = plate;
            controller->_symbolTimesText = scenes::SampleFeatureText(*plate, "Count", {80, 30}, {0, 0});
            controller->_symbolTimesDarkText = scenes::SampleFeatureText(*plate, "DarkCount", {80, 30}, {0, 0});
            // The plate starts in the state that White sets, with the lit count showing.
            controller->_symbolTimesDarkText->sceneObject()->SetActive(false);
            controller->_effectRoot = controller->_hintEffectRoot = controller->_winEffectRoot = effects.transform();
            controller->_reel = reel;
            controller->_reelSymbol = symbol;
            controller->_timesBonusHintEffectName = kVudoziVezovuTimesHint;
            controller->_timesBonusLoopEffectName = kVudoziVezovuTimesLoop;
            controller->_timesBonusWinEffectName = kVudoziVezovuTimesWin;
            controller->_targetSymbol = SlotModule_SymbolRank::ScatterA;
            // Hidden until CheckSymbol finds the target rank. The controller sits on the very
            // object it hides, so it relies on the reel's events reaching it while that object is
            // inactive.
            plate->SetActive(false);
            // Placed on the symbol, not on the plate, so hiding the plate does not touch the
            // wild's loop.
            auto* loop = symbol->sceneObject()->AddComponent<VudoziVezovu_BonusLoopEffect>();
            loop->_effectRoot = effects.transform();
            loop->_targetRank = SlotModule_SymbolRank::WildAll;
            loop->_reel = reel;
            loop->_symbol = symbol;
            loop->_effectName = kVudoziVezovuWildLoop;
            // The listeners are bound to the controller; the loop is reached through a reference
            // that is tested before use.
            platform::Ref<VudoziVezovu_BonusLoopEffect> loopRef = loop;
            // a turn takes the loops and the dark plates away; the stop shows the count and its hint
            reel->_OnFirstSpinStart.AddPersistentListener(controller,
                                                          [loopRef](VudoziVezovu_ReelBonusController& c, int32_t) {
                                                              // Both loops must go here, because Loop and ShowLoop
                                                              // do not remove a running effect once the rank has
                                                              // changed. White undoes the darkening of the last
                                                              // spin, so the next stop starts from the lit plate.
                                                              c.DespawnLoopEffect();
                                                              c.White();
                                                              if (loopRef) loopRef->DespawnEffect();
                                                          });
            reel->_OnSpinStop.AddPersistentListener(controller, [loopRef](VudoziVezovu_ReelBonusController& c) {
                // CheckSymbol comes first because it stores the count that Hint writes into its
                // effect. ShowLoop does nothing while IsSpin holds, so the reel must already
                // report itself as stopped when it raises this event.
                c.CheckSymbol();
                c.Hint();
                if (loopRef) loopRef->ShowLoop();
            });
            // the spin's end: a bonus won plays the counts' win, else the counts darken until the next turn
            title.chainEnd->OnResponse.AddPersistentListener(
                controller, [](VudoziVezovu_ReelBonusController& c, const Response& r) {
                    if (!r) return;
                    for (const auto& f : r->FeatureGameResult)
                        if (f.FeatureID == kVudoziVezovuBonusFeature) return c.Win();
                    // Only a plate that is showing is darkened; the hidden ones belong to other
                    // symbols.
                    if (c._reelSymbolObject && c._reelSymbolObject->activeSelf()) c.Dark();
                });
        }
    }
}

void BuildVudoziVezovuMain(platform::Scene& scene) {
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = std::string(kVudoziVezovu);
    setup.bundleName = std::string(kVudoziVezovu);
    VudoziVezovu_SpPlayer* sp = nullptr;
    // the hint player between the reels' stop and the pay
    setup.joinSpinToPay = [&sp](SpinPlayer& spin, PayTableProducer& producer) {
        sp = spin.sceneObject()->CreateChild("VudoziVezovu_SpPlayer")->AddComponent<VudoziVezovu_SpPlayer>();
        // Stop and pass are both joined on each side, so a spin without a hint still reaches the
        // pay; with either link left out, the chain would halt there.
        spin._OnStop.AddPersistentListener(sp, &VudoziVezovu_SpPlayer::Play);
        spin._OnPass.AddPersistentListener(sp, &VudoziVezovu_SpPlayer::Play);
        sp->_OnStop.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
        sp->_OnPass.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    // A null sp means that the hook was not run. In that case, as when a part is absent, none of
    // the title's own additions are made.
    if (!title.canvas || !title.machine || !title.chainEnd || !title.effectPool || !sp) return;

    platform::Text* obj = scenes::SampleFeatureText(*title.canvas, kVudoziVezovuObj, {300, 60}, {0, 260});
    obj->sceneObject()->SetActive(false);
    platform::Ref<platform::Text> objRef = obj;
    // For an "sp" with "hint" 1 and "obj" 3 the text reads OBJ 3; a missing "obj" arrives as -1
    // and is shown as such.
    sp->_OnObj.AddPersistentListener(sp, [objRef](VudoziVezovu_SpPlayer& p, int32_t value) {
        if (objRef) {
            objRef->setText("OBJ " + std::to_string(value));
            objRef->sceneObject()->SetActive(true);
        }
        // The player or the text may be gone when the timer ends, so both are held as references
        // and tested.
        platform::Ref<VudoziVezovu_SpPlayer> self = &p;
        // EndWait lets HintRoutine go on to _OnStop and so to the pay. The time must stay below
        // the player's _MaxWaitSeconds of 10, or the wait would run out first and log an error.
        p.StartCoroutine(VudoziVezovuAfter(kVudoziVezovuObjSeconds, [self, objRef] {
            if (objRef) objRef->sceneObject()->SetActive(false);
            if (self) self->EndWait();
        }));
    });

    // The hint needs a finite length because the controller starts its loop from the hint's stop;
    // a length of 0 would loop and leave that step unreached.
    AddVudoziVezovuEffect(*title.effectPool, kVudoziVezovuTimesHint, 0.4f,
                          platform::Color::FromBytes(120, 220, 255, 170));
    AddVudoziVezovuEffect(*title.effectPool, kVudoziVezovuTimesLoop, 0, platform::Color::FromBytes(80, 160, 255, 110));
    AddVudoziVezovuEffect(*title.effectPool, kVudoziVezovuTimesWin, 0.6f,
                          platform::Color::FromBytes(255, 220, 80, 180));
    AddVudoziVezovuEffect(*title.effectPool, kVudoziVezovuWildLoop, 0, platform::Color::FromBytes(255, 120, 200, 110));
    SceneObject* effects = scenes::SampleFeatureRect(*title.canvas, "VudoziVezovu_EffectRoot", {0, 0}, {0, 0});
    // Done before the listener below is added, and after the pool has its templates, so the cells'
    // effect names can be found by the first spin.
    PlaceVudoziVezovuCells(title, *effects);

    // a spin that won the bonus goes to the bonus scene once its chain has shown every entry and the
    // plates' win effects have played
    title.chainEnd->OnResponse.AddPersistentListener(sp, [](VudoziVezovu_SpPlayer& host, const Response& r) {
        if (!r) return;
        // Counted by index because the position itself is stored: with feature IDs 1 and 2 the
        // index becomes 1.
        for (size_t i = 0; i < r->FeatureGameResult.size(); ++i) {
            if (r->FeatureGameResult[i].FeatureID != kVudoziVezovuBonusFeature) continue;
            r->FeatureGameResultIndex = static_cast<int32_t>(i);
            r->IsInFeatureGamePlayerState = true;
            // the chain has booked the spin's own win into its total: the bonus must not carry it again
            r->CurrentScore = 0;
            // The response is fully prepared before the timer starts, and the return after it
            // keeps a second bonus record from loading the scene again.
            host.StartCoroutine(VudoziVezovuAfter(kVudoziVezovuWinSeconds, [] {
                platform::SceneManager::LoadScene(std::string(kVudoziVezovuBonusGame));
            }));
            return;
        }
    });
}

// The Mari jackpot after each round's pay: the answer's jackpot over the inner window, shown, added to the
// round and the game's total, then the round's closing pause.
void JoinVudoziVezovuJackpot(scenes::WheelBonusParts& parts) {
    auto* mari =
        parts.root.CreateChild("VudoziVezovu_MariJackpotPlayer")->AddComponent<VudoziVezovu_MariJackpotPlayer>();
    // Set directly, which replaces whatever Awake may have found.
    mari->_slotsMachineParameter = parts.title.assets.machine;
    mari->_PlayEffectTime = 2;
    mari->_DelayTime = 0.2f;
    // Needed for the show: _OnEffectStop, raised only with this flag, is what displays the notice,
    // calls addWin and leads to EndWait.
    mari->_specailEffect = true;
    mari->_SpecialDelayTime = kVudoziVezovuJackpotSeconds;
    SceneObject* canvas = parts.title.canvas;
    // Without this node the player falls back on its own transform as parent and on the machine's
    // window symbols.
    if (platform::Transform* window = canvas->transform()->Find("Wheel/Window")) {
        mari->_EffectRoot = window;
        // Cells are added in the order Cell0 to Cell8 because the positions in InnerPos index this
        // list directly.
        for (int k = 0; k < 9; ++k) {
            platform::Transform* cell = window->Find("Cell" + std::to_string(k));
            if (!cell) continue;
            auto* symbol = cell->sceneObject()->GetComponent<SlotModule_Symbol>();
            // A bare symbol is enough: PlayPass uses only its transform and takes the rank from
            // InnerObj.
            if (!symbol) symbol = cell->sceneObject()->AddComponent<SlotModule_Symbol>();
            mari->_windowSymbols.emplace_back(symbol);
        }
    }
    platform::Text* notice = scenes::SampleFeatureText(*canvas, kVudoziVezovuMariJackpot, {500, 70}, {0, 260});
    notice->sceneObject()->SetActive(false);
    platform::Ref<platform::Text> noticeRef = notice;
    // Without a backend no answer reaches CheckGsJP, so the jackpot stays at -1 and each round
    // passes straight to the closing.
    if (parts.title.backend)
        parts.title.backend->_APIResultBackend.AddPersistentListener(mari, &VudoziVezovu_MariJackpotPlayer::CheckGsJP);
    parts.pay._OnStop.AddPersistentListener(mari, &VudoziVezovu_MariJackpotPlayer::Play);
    // Both exits lead to the closing step, so a round without a jackpot ends in the same way as
    // one with it.
    mari->_OnStop.AddPersistentListener(&parts.closing, &SlotModule::WheelScorePlayer::Play);
    mari->_OnPass.AddPersistentListener(&parts.closing, &SlotModule::WheelScorePlayer::Play);
    // Copied so that the listener does not hold on to parts, which is only a reference given for
    // the build.
    auto addWin = parts.addWin;
    mari->_OnEffectStop.AddPersistentListener(mari, [noticeRef, addWin](VudoziVezovu_MariJackpotPlayer& m, double win) {
        if (noticeRef) {
            // The format groups the thousands and drops decimals: 12500 is shown as JACKPOT
            // 12,500.
            noticeRef->setText("JACKPOT " + platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}", win));
            noticeRef->sceneObject()->SetActive(true);
        }
        // This is separate from the amount JackpotRoutine adds to the response's CurrentScore;
        // each is done once per show.
        addWin(win);
        platform::Ref<VudoziVezovu_MariJackpotPlayer> self = &m;
        // The timer and the player's special delay may end in either order, since EndWait only
        // lowers a flag that the routine tests after its delay.
        m.StartCoroutine(VudoziVezovuAfter(kVudoziVezovuJackpotSeconds, [self, noticeRef] {
            if (noticeRef) noticeRef->sceneObject()->SetActive(false);
            if (self) self->EndWait();
        }));
    });
}

}  // namespace

void RegisterVudoziVezovuScenes() {
    scenes::RegisterSlotTitleSceneSupport();
    // The builders are only handed over here; building happens when the registry calls them for a
    // scene.
    platform::SceneRegistry::Register(std::string(kVudoziVezovu), BuildVudoziVezovuMain);
    platform::SceneRegistry::Register(std::string(kVudoziVezovuBonusGame), [](platform::Scene& s) {
        scenes::WheelBonusSetup setup;
        setup.sceneName = std::string(kVudoziVezovuBonusGame);
        // The bonus scene has a name of its own but shares the main scene's bundle.
        setup.bundleName = std::string(kVudoziVezovu);
        setup.gameId = "9701";
        setup.mainScene = std::string(kVudoziVezovu);
        setup.joinPayToClosing = JoinVudoziVezovuJackpot;
        scenes::BuildWheelBonusScene(s, setup);
    });
}

}  // namespace titles
