// The scenes of a choose-your-free-game title, as its scene data wires them; one code for DEDIDAZU and
// VazoZezoZezovi, each with its own classes (Traits). Three scenes per title T:
//
//   T            the main game: a won free game (FeatureID 1) shows its symbols and opens the choice
//                screen (the feature-scene table: 1 → "T_Select"); the kit's "Canvas/ExitButton" goes to the lobby.
//   T_Select     the choice screen: five buttons under "Canvas/ChoicePanel"; a choice (or the automatic
//                pick after kChoiceAutoPickSeconds) writes the chosen free game into the main-game result,
//                keeps the chosen wild and opens the free game (table row 4 → "T_FreeGame").
//   T_FreeGame   the free game: the chosen wild, the series of free spins (the first request carries the
//                choice as "selectItem" / "selectType"), the pending-choice counter "Canvas/ChoiceCounter";
//                after the series: back to the choice screen while choices remain, else to the main game.
//
// Every scene copies the title's values of each result into its store and shows the wild of its game.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "content/ShortCuter.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/PayTable.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "titles/choice_rows/dedidazu/ChoiceSceneStart.h"
#include "titles/choice_rows/dedidazu/ChoiceSteps.h"
#include "titles/choice_rows/dedidazu/ChoiceTitleShows.h"
#include "titles/choice_rows/dedidazu/DEDIDAZUFeatureGamePlayer.h"
#include "titles/choice_rows/dedidazu/DEDIDAZUFreeGameController.h"

namespace SlotModule::choice_scenes {

using scenes::SlotTitleScene;

// The setup of one of the title's scenes on the server backend.
inline scenes::SlotTitleSceneSetup ChoiceSetup(const std::string& scene, const std::string& bundle, SlotType type) {
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = scene;
    setup.bundleName = bundle;
    setup.slotType = type;
    setup.backend = BackendType::Server;
    return setup;
}

inline constexpr float kChoiceAutoPickSeconds = 15;
inline constexpr int32_t kChoiceFreeGameKind = 4;  // the feature-scene table's row of the chosen free game
inline constexpr int kChoiceWildCount = 6;         // wild 0 (main game) and the five free-game wilds

inline void GoToScene(const std::string& name) {
    if (ShortCuter::IsExist()) {
        ShortCuter::Instance()->GoTo(name);
    } else {
        Debug::LogError("choice title: no navigation to open " + name);
    }
}

// The scene of a feature kind in the title's table, else `fallback`.
inline std::string FeatureScene(const SlotTitleScene& title, int32_t kind, const std::string& fallback) {
    if (title.assets.payTable)
        if (const std::string* s = title.assets.payTable->FeatureGameSceneOf(kind); s && !s->empty()) return *s;
    return fallback;
}

inline std::shared_ptr<platform::AnimatorController> ChoiceController(const char* json) {
    std::string error;
    auto c = platform::AnimatorController::FromJsonText(json, &error);
    if (!c) Debug::LogError("choice title: an animator controller: " + error);
    return c;
}

// The button looks' state machines: "Select" and "Small" from the idle look "Normal", "Idle" back, and an
// "Idle" while the idle look shows is taken there. A part's "Select" goes straight to "Selected"; the chosen
// button's own "Select" is its effect, which plays once to its end ("FuEffectEnd") before the button rests
// in "Selected" (the "Idle" of the screen's start, taken by the idle look, does not cut it short).
inline std::shared_ptr<platform::AnimatorController> ChoiceLooksController(bool chosenEffect) {
    const std::string select = chosenEffect ? R"({"name": "Select", "length": 1.2,
         "events": [{"time": 1.2, "function": "FuEffectEnd"}],
         "transitions": [{"to": "Selected", "hasExitTime": true, "exitTime": 1}]},)"
                                            : "";
    const std::string json = std::string(R"({
      "name": ")") + (chosenEffect ? "ChoiceChosenButton" : "ChoiceButton") + R"(",
      "parameters": [{"name": "Select", "type": "Trigger"}, {"name": "Small", "type": "Trigger"},
                     {"name": "Idle", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "Normal", "states": [
        {"name": "Normal", "length": 1, "loop": true, "transitions": [
          {"to": ")" + (chosenEffect ? "Select" : "Selected") + R"(", "conditions": [{"parameter": "Select"}]},
          {"to": "Small", "conditions": [{"parameter": "Small"}]},
          {"to": "Normal", "conditions": [{"parameter": "Idle"}]}]},
        )" + select + R"(
        {"name": "Selected", "length": 1, "loop": true,
         "transitions": [{"to": "Normal", "conditions": [{"parameter": "Idle"}]}]},
        {"name": "Small", "length": 1, "loop": true,
         "transitions": [{"to": "Normal", "conditions": [{"parameter": "Idle"}]}]}
      ]}]
    })";
    return ChoiceController(json.c_str());
}
inline std::shared_ptr<platform::AnimatorController> ChoiceButtonController() {
    static auto made = ChoiceLooksController(false);
    return made;
}
inline std::shared_ptr<platform::AnimatorController> ChoiceChosenButtonController() {
    static auto made = ChoiceLooksController(true);
    return made;
}

// The pending-choice drum: "Change" and "Spawn" turn it once, then it rests in "A_Drum_Idle"; the turn
// writes the new count ("Change" event) and, when it shows the counter, hides it again at 0.
inline std::shared_ptr<platform::AnimatorController> ChoiceDrumController() {
    static auto made = ChoiceController(R"({
      "name": "ChoiceDrum",
      "parameters": [{"name": "Change", "type": "Trigger"}, {"name": "Spawn", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "A_Drum_Idle", "states": [
        {"name": "A_Drum_Idle", "length": 1, "loop": true, "transitions": [
          {"to": "A_Drum_Turn", "conditions": [{"parameter": "Change"}]},
          {"to": "A_Drum_Turn", "conditions": [{"parameter": "Spawn"}]}]},
        {"name": "A_Drum_Turn", "length": 0.4,
         "events": [{"time": 0.2, "function": "Change"}, {"time": 0.2, "function": "PlayAudio"},
                    {"time": 0.4, "function": "CheckZero"}],
         "transitions": [{"to": "A_Drum_Idle", "hasExitTime": true, "exitTime": 1}]}
      ]}]
    })");
    return made;
}

// The flying won choice: plays 0.6 s, reaching the drum ("Spawn") at 0.5 s.
inline std::shared_ptr<platform::AnimatorController> ChoiceFlyController() {
    static auto made = ChoiceController(R"({
      "name": "ChoiceFly",
      "parameters": [{"name": "Boost", "type": "Float", "default": 1}],
      "layers": [{"name": "Base Layer", "defaultState": "Fly", "states": [
        {"name": "Fly", "length": 0.6, "speedParameter": "Boost", "behaviours": [{"type": "EffectState"}],
         "events": [{"time": 0.5, "function": "Spawn"}],
         "transitions": [{"to": "Done", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Done", "length": 1, "loop": true}
      ]}]
    })");
    return made;
}

// A UI object under `parent` with an image and the button looks' state machine.
inline platform::SceneObject* LookObject(
    platform::SceneObject& parent, const std::string& name, platform::Vector2 size,
    std::shared_ptr<platform::AnimatorController> controller = ChoiceButtonController()) {
    platform::SceneObject* o = parent.CreateChild(name);
    platform::EnsureRectTransform(*o)->setSizeDelta(size);
    o->AddComponent<platform::Image>();
    o->AddComponent<platform::Animator>()->setRuntimeAnimatorController(std::move(controller));
    return o;
}

// The machine parameter the scene's machine shows, as a copy the wild may change.
inline std::shared_ptr<SlotModule_SlotsMachineParameter> OwnMachineParameter(SlotTitleScene& title) {
    if (!title.assets.machine) return nullptr;
    auto own = std::make_shared<SlotModule_SlotsMachineParameter>(*title.assets.machine);
    title.machine->_SlotModule_SlotMachineParameter = own;
    title.engine->_SlotModule_SlotsMachineParameter = own;
    return own;
}

// The wild looks: one sprite per wild number ("Symbol_<T>_Wild<k>"), the wild identity's effects.
template <class Wild>
Wild* BuildWild(platform::SceneObject& root, const std::string& title,
                std::shared_ptr<SlotModule_SlotsMachineParameter> p) {
    auto* wild = root.CreateChild("WildChangeTexture")->AddComponent<Wild>();
    wild->_SlotsMachineParameter = p;
    const SlotModule_SymbolIdentity* first =
        p && !p->_SymbolIdentities.empty() ? &p->_SymbolIdentities.front() : nullptr;
    for (int k = 0; k < kChoiceWildCount; ++k) {
        const std::string name = "Symbol_" + title + "_Wild" + std::to_string(k);
        wild->WildTexture.push_back(platform::Sprite::Create(name, 130, 130));
        wild->WildRollTexture.push_back(platform::Sprite::Create(name + "_Roll", 130, 130));
        wild->WildHitName.push_back(first ? first->_HitEffectName : std::string());
        wild->WildWinName.push_back(first ? first->_WinEffectName : std::string());
    }
    return wild;
}

template <class Store>
Store* BuildStore(platform::SceneObject& root, SlotTitleScene& title) {
    auto* store = root.CreateChild("Store")->template AddComponent<Store>();
    title.engine->_OnScriptDataSt.AddPersistentListener(
        store, [](Store& s, const std::vector<SCRIPT_DATA_ST>& entries) { s.Set(entries); });
    return store;
}

// The title's feature player: its own (Traits::FeatureGame) or the choice titles' one.
template <class Traits>
struct ChoiceFeatureOf {
    using type = DEDIDAZUFeatureGamePlayer;
};
template <class Traits>
requires requires {
    typename Traits::FeatureGame;
}
struct ChoiceFeatureOf<Traits> {
    using type = typename Traits::FeatureGame;
};

// ---- the main game ----
template <class Traits>
void BuildMainScene(platform::Scene& scene) {
    using Feature = typename ChoiceFeatureOf<Traits>::type;
    const std::string t = Traits::kTitle;
    auto shows = std::make_shared<ChoiceShows<Traits>>();
    scenes::SlotTitleSceneSetup setup = ChoiceSetup(t, t, SlotType::MainGame);
    ChoiceShowsSetup<Traits>(setup, shows, false);
    // a title's own step between the reels' stop and the pay table
    if constexpr (requires(SpinPlayer & s, PayTableProducer & p) { Traits::JoinSpinToPay(s, p); })
        setup.joinSpinToPay = [](SpinPlayer& s, PayTableProducer& p) { Traits::JoinSpinToPay(s, p); };
    SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.machine) return;
    BuildChoiceShows<Traits>(title, *shows, false);
    auto parameter = OwnMachineParameter(title);
    platform::SceneObject* root = platform::SceneObject::Create(t + "Title");
    BuildStore<typename Traits::Store>(*root, title);
    auto* wild = BuildWild<typename Traits::Wild>(*root, t, parameter);
    auto* start = root->AddComponent<ChoiceSceneStart>();
    start->_OnStart.AddPersistentListener(wild, [](typename Traits::Wild& w) { w.Initial(); });

    auto* feature = root->CreateChild("FeatureGamePlayer")->template AddComponent<Feature>();
    if (title.chainEnd)
        title.chainEnd->OnResponse.AddPersistentListener(
            feature, [](Feature& f, const std::shared_ptr<SlotModule_SlotsResponse>& r) { f.Play(r); });
    // the spin button stays away while the feature leads to its scene
    feature->_OnStart.AddPersistentListener(title.spinButton,
                                            [](platform::SceneObject& o, int32_t) { o.SetActive(false); });
    // ... and comes back when the feature names no scene
    feature->_OnStop.AddPersistentListener(
        title.spinButton,
        [](platform::SceneObject& o, const std::shared_ptr<SlotModule_SlotsResponse>&) { o.SetActive(true); });
    feature->_GoToFeatureScene.AddPersistentListener(feature,
                                                     [](Feature&, const std::string& scene) { GoToScene(scene); });
    if constexpr (requires { Traits::MainSceneExtras(title, *root, *feature); })
        Traits::MainSceneExtras(title, *root, *feature);
}

// ---- the choice screen ----
template <class Traits>
void BuildSelectScene(platform::Scene& scene) {
    const std::string t = Traits::kTitle;
    SlotTitleScene title = scenes::BuildSlotTitleScene(scene, ChoiceSetup(t + "_Select", t, SlotType::None));
    if (!title.machine) return;
    title.spinButton->SetActive(false);
    platform::SceneObject* root = platform::SceneObject::Create(t + "Title");
    BuildStore<typename Traits::Store>(*root, title);
    BuildWild<typename Traits::Wild>(*root, t, OwnMachineParameter(title));

    platform::SceneObject* panel = title.canvas->CreateChild("ChoicePanel");
    platform::EnsureRectTransform(*panel)->setSizeDelta({1000, 400});
    auto* buttons = panel->AddComponent<typename Traits::Buttons>();
    if constexpr (requires { buttons->ButtonIndexTimes; })
        buttons->ButtonIndexTimes = {Traits::kButtonIndexTimes.begin(), Traits::kButtonIndexTimes.end()};
    constexpr int kButtons = static_cast<int>(Traits::kButtonIndexTimes.size());
    platform::SceneObject* fade = title.canvas->CreateChild("SelectFinish");
    auto* finish = fade->AddComponent<typename Traits::Finish>();
    for (int i = 0; i < kButtons; ++i) {
        platform::SceneObject* b =
            LookObject(*panel, "Button" + std::to_string(i), {180, 300}, ChoiceChosenButtonController());
        // the end of this button's "Select" effect opens the free game straight away (the fade has no
        // animation here)
        auto* effectEnd = b->AddComponent<typename Traits::ButtonEffectEnd>();
        effectEnd->Fade = fade;
        effectEnd->SelectFinish = finish;
        effectEnd->_PlayBasicChangeScene = false;
        platform::EnsureRectTransform(*b)->setAnchoredPosition(
            {(static_cast<float>(i) - static_cast<float>(kButtons - 1) / 2.0f) * 190.0f, 0.0f});
        b->AddComponent<platform::Button>()->setTargetGraphic(b->GetComponent<platform::Image>());
        LookObject(*b, "Background", {180, 300});
        LookObject(*b, "Image", {150, 150});
        LookObject(*b, "Number", {80, 60});
        scenes::BuildButtonLabel(*b, std::to_string(Traits::kButtonIndexTimes[static_cast<size_t>(i)]) + " FREE");
    }
    buttons->_CallAPI.AddPersistentListener(buttons,
                                            [](typename Traits::Buttons&, int32_t n) { ChoiceHandover::Put(n); });
    // the rules' two pictures in the player's language, or in the one a drop-down picks
    platform::SceneObject* info = title.canvas->CreateChild("MultiLanguageInfo");
    platform::EnsureRectTransform(*info)->setAnchoredPosition({0, 240});
    auto* language = info->AddComponent<typename Traits::MultiLanguageInfo>();
    for (int k = 0; k < 2; ++k) {
        platform::SceneObject* picture = info->CreateChild("Info" + std::to_string(k));
        platform::EnsureRectTransform(*picture)->setSizeDelta({300, 60});
        // right of the middle, clear of the lobby button on the left
        platform::EnsureRectTransform(*picture)->setAnchoredPosition({(k == 0 ? -140.0f : 180.0f), 0.0f});
        language->Infotext.emplace_back(picture->AddComponent<platform::Image>());
    }
    for (const char* code : {"en", "es", "cn", "tw"})
        language->MultiSprite.push_back({code, platform::Sprite::Create(t + "_Info1_" + code, 300, 60),
                                         platform::Sprite::Create(t + "_Info2_" + code, 300, 60)});
    const std::string freeScene = FeatureScene(title, kChoiceFreeGameKind, t + "_FreeGame");
    auto open = [freeScene](typename Traits::Finish&) { GoToScene(freeScene); };
    finish->_OnFirstFinish.AddPersistentListener(finish, open);
    finish->_OnFinish.AddPersistentListener(finish, open);

    auto* start = root->AddComponent<ChoiceSceneStart>();
    start->_TimeoutSeconds = kChoiceAutoPickSeconds;
    start->_OnStart.AddPersistentListener(buttons, [](typename Traits::Buttons& b) { b.Idle(); });
    start->_OnTimeout.AddPersistentListener(buttons, [](typename Traits::Buttons& b) { b.AutoSelect(); });
    Traits::SelectScreenExtras(*root, *buttons);
    if constexpr (requires { Traits::SelectScreenTitle(title, *start, *buttons); })
        Traits::SelectScreenTitle(title, *start, *buttons);
}

// ---- the free game ----
template <class Traits>
void BuildFreeScene(platform::Scene& scene) {
    const std::string t = Traits::kTitle;
    auto shows = std::make_shared<ChoiceShows<Traits>>();
    scenes::SlotTitleSceneSetup setup = ChoiceSetup(t + "_FreeGame", t, SlotType::FreeGame);
    ChoiceShowsSetup<Traits>(setup, shows, true);
    SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.machine) return;
    auto parameter = OwnMachineParameter(title);
    title.machine->_FreeSpin = true;
    title.backend->InFreeGameCallAPI = true;
    title.spinButton->SetActive(false);
    platform::SceneObject* root = platform::SceneObject::Create(t + "Title");
    BuildStore<typename Traits::Store>(*root, title);
    auto* wild = BuildWild<typename Traits::Wild>(*root, t, parameter);

    // the first request of the series carries the choice; later ones none
    title.backend->_APIResultBackend.AddPersistentListener(
        title.backend, [](ServerSlotsMachineBackend& b, const platform::Json&) { Traits::CarryChoice(b, -1); });

    // the pending-choice counter: "ChoiceCounter" with its drum (first child) and the drum's text
    platform::SceneObject* counter = title.canvas->CreateChild("ChoiceCounter");
    platform::EnsureRectTransform(*counter)->setAnchoredPosition({540, 300});
    auto* times = counter->AddComponent<typename Traits::Times>();
    platform::SceneObject* drum = LookObject(*counter, "Drum", {120, 120}, ChoiceDrumController());
    auto* count = drum->AddComponent<typename Traits::Count>();
    platform::Text* text = scenes::BuildButtonLabel(*drum, "0");
    count->Text = text;
    times->_Object = drum;
    times->_Text = text;

    auto* series = root->CreateChild("FreeGameController")->AddComponent<DEDIDAZUFreeGameController>();
    auto* add = root->CreateChild("FreeGameAddPlayer")->AddComponent<typename Traits::AddPlayer>();
    add->FGTC = times;
    add->_EffectRoot = counter->transform();
    add->_EffectPos = counter->transform();
    add->_WildFreeSpinEffect = t + "_AddChoice";
    // the flying choice: a short effect that carries the counter's animation events
    for (platform::SceneObject* o : scene.GetRootGameObjects()) {
        if (o->name() != "EffectPool") continue;
        scenes::AddPoolTemplate(o->transform(), add->_WildFreeSpinEffect, [](platform::SceneObject& effect) {
            platform::EnsureRectTransform(effect)->setSizeDelta({120, 120});
            effect.AddComponent<platform::Image>();
            effect.AddComponent<platform::Animator>()->setRuntimeAnimatorController(ChoiceFlyController());
            effect.AddComponent<AnimationEffect>();
            effect.AddComponent<typename Traits::Count>();
        });
        // the spins the series adds, announced over the counter for the series' pause after them
        scenes::AddAnnouncementTemplate(o->transform(), t + "_AddTimes", series->_AddTimesDuration, {240, 50});
    }
    // (left of the drum, which stands at the screen's corner)
    platform::SceneObject* announceAt = counter->CreateChild("AddTimesAt");
    platform::EnsureRectTransform(*announceAt)->setAnchoredPosition({-200, 0});
    series->_OnAddTimes.AddPersistentListener(announceAt, [t](platform::SceneObject& c, float n) {
        if (const std::optional<int64_t> whole = AnswerValue::Whole(n))
            scenes::PlayAnnouncement(t + "_AddTimes", c.transform(), platform::Format("+{0} FREE SPINS", *whole));
    });

    series->_OnSpin.AddPersistentListener(
        title.machine, [](SlotsMachine& m, const std::shared_ptr<SlotModule_SlotsResponse>&) { m.SlotModule_Spin(); });
    if (title.chainEnd) {
        title.chainEnd->OnResponse.AddPersistentListener(
            add, [](typename Traits::AddPlayer& p, const std::shared_ptr<SlotModule_SlotsResponse>& r) { p.Play(r); });
        // the series spins by itself: the button the chain's end brought back goes away again
        title.chainEnd->OnResponse.AddPersistentListener(
            title.spinButton,
            [](platform::SceneObject& o, const std::shared_ptr<SlotModule_SlotsResponse>&) { o.SetActive(false); });
    }
    auto next = [](DEDIDAZUFreeGameController& s, const std::shared_ptr<SlotModule_SlotsResponse>&) { s.Next(); };
    add->_OnStop.AddPersistentListener(series, next);
    add->_OnPass.AddPersistentListener(series, next);
    series->_OnFinish.AddPersistentListener(
        times, [](typename Traits::Times& c, const std::shared_ptr<SlotModule_SlotsResponse>&) { c.CheckGoTo(); });
    times->_GotoFreeGame.AddPersistentListener(series, [](DEDIDAZUFreeGameController& s) { s.Next(); });
    times->_OnFinish_M.AddPersistentListener(times, [t](typename Traits::Times&) { GoToScene(t); });
    times->_OnFinish_S.AddPersistentListener(times, [t](typename Traits::Times& c) {
        c.TimesSub();
        GoToScene(t + "_Select");
    });

    BuildChoiceShows<Traits>(title, *shows, true);
    if constexpr (requires { Traits::FreeSceneExtras(title, *shows); }) Traits::FreeSceneExtras(title, *shows);

    auto* start = root->AddComponent<ChoiceSceneStart>();
    platform::Ref<ServerSlotsMachineBackend> backend = title.backend;
    start->_OnStart.AddPersistentListener(wild, [](typename Traits::Wild& w) { w.Initial(); });
    start->_OnStart.AddPersistentListener(times, [](typename Traits::Times& c) { c.CheckTimes(); });
    start->_OnStart.AddPersistentListener(series, [backend](DEDIDAZUFreeGameController& s) {
        if (backend) Traits::CarryChoice(*backend, ChoiceHandover::Take());
        s.Initialize();
    });
}

template <class Traits>
void RegisterChoiceTitleScenes() {
    scenes::RegisterSlotTitleSceneSupport();
    const std::string t = Traits::kTitle;
    platform::SceneRegistry::Register(t, BuildMainScene<Traits>);
    platform::SceneRegistry::Register(t + "_Select", BuildSelectScene<Traits>);
    platform::SceneRegistry::Register(t + "_FreeGame", BuildFreeScene<Traits>);
}

}  // namespace SlotModule::choice_scenes
