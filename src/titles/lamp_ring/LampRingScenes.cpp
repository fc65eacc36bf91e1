/*
 * Builds and registers the main and bonus scenes of the three lamp-ring titles.
 * RegisterLampRingScenes stores the backend and registers builders that run when a scene is
 * wanted. The main scene routes whole-window wins ahead of the line wins and, once a spin's chain
 * has ended with a bonus, marks the response and loads the bonus scene. The bonus scene lays out
 * the ring, reels, texts and sounds, then joins game, controller, engine and backend by events.
 * Its finish clears the mark and returns to the main scene. The title's classes are template
 * arguments, so the builders are shared.
 */
#include "titles/lamp_ring/LampRingScenes.h"
#ifdef GLIX_TESTER_TOOLS
#include "devtools/BackDoors.h"
#include "scenes/TesterToolsScene.h"
#endif

#include <memory>
#include <string>

#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/GameObjectSubPool.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SampleFeatureScenes.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/flow/bonus/FeatureGameFinishEffect.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/KindOfKindPayResultPlayer.h"
#include "slot/present/pay/LinePayResultsPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "titles/lamp_ring/DozevUvoradDoubleGame.h"
#include "titles/lamp_ring/DozevUvoradDoubleGameScene.h"
#include "titles/lamp_ring/LampRingBonusFinish.h"
#include "titles/lamp_ring/LampRingBonusGame.h"
#include "titles/lamp_ring/LampRingBonusGameController.h"
#include "titles/lamp_ring/LampRingInnerReel.h"
#include "titles/lamp_ring/LampRingPlayers.h"
#include "titles/lamp_ring/WildReelScenes.h"
#include "titles/lamp_ring/zazer/ZazerScenes.h"

namespace titles {

namespace {

using SlotModule::LampRingBonusGame;
using SlotModule::LampRingBonusGameController;
using SlotModule::LampRingBonusNextPlayer;
using SlotModule::LampRingFeatureGameFinish;
using SlotModule::LampRingInnerReel;

// Used in two places that must agree: as the KindID looked up in the feature-scene table and as
// the FeatureID searched for in a spin's results.
constexpr int kLampRingBonusFeature = 2;
constexpr float kLampRingLampPitch = 60.0f;

// One value shared by all the builders. It is written at registration and read when a scene is
// built, so a later registration with another backend affects the scenes built after it.
BackendType& LampRingBackend() {
    static BackendType backend = BackendType::Server;
    return backend;
}

// The scene a feature kind goes to, from the title's feature-scene table; "" when none.
std::string LampRingFeatureScene(const scenes::SlotTitleScene& title, int32_t kind) {
    // Without a pay table there is no scene name, and the empty result later keeps the main scene
    // from trying to load a bonus.
    if (!title.assets.payTable) return {};
    for (const auto& row : title.assets.payTable->FeatureGameSceneTable())
        if (row.KindID == kind) return row.FeatureGameScene;
    return {};
}

// Names the clips by prefix and index, so a prefix "X_Line" with a count of 4 gives X_Line0 to
// X_Line3. Callers that index the result must ask for enough clips.
std::vector<std::shared_ptr<platform::AudioClip>> LampRingClips(const std::string& prefix, int count, float seconds) {
    std::vector<std::shared_ptr<platform::AudioClip>> clips;
    for (int c = 0; c < count; ++c)
        clips.push_back(std::make_shared<platform::AudioClip>(prefix + std::to_string(c), seconds, 44100, 1));
    return clips;
}

// A child of `parent` with a silent audio source.
platform::AudioSource* LampRingSoundSource(platform::SceneObject& parent, const std::string& name) {
    auto* source = parent.CreateChild(name)->AddComponent<platform::AudioSource>();
    // Play-on-awake is turned off so that the source stays quiet until a listener or component
    // uses it.
    source->setPlayOnAwake(false);
    return source;
}

// The title's line sounds (a random call for each winning line shown) and, where it has them, its feature
// sounds (a call by the feature symbols of a spin that won the bonus).
template <class LineSounds, class FeatureSounds>
void PlaceLampRingSounds(const scenes::SlotTitleScene& title, const std::string& name) {
    auto* linePlayer = title.canvas->GetComponentInChildren<SlotModule::LinePayResultsPlayer>(true);
    // A title scene without a line player gets no line sounds, but the feature sounds below are
    // still placed.
    if (linePlayer) {
        auto* source = LampRingSoundSource(*title.canvas, "RandomLineAudios");
        auto* lines = source->sceneObject()->AddComponent<LineSounds>();
        lines->AudioSource = source;
        lines->LineAudioClip = LampRingClips(name + "_Line", 4, 0.8f);
        // The line component is reset when the line player starts a result and called again for
        // each line it pays, so both events are needed to keep it in step with the show.
        linePlayer->_OnInitial.AddPersistentListener(lines, &SlotModule::RandomLineAudios::ReSetLine);
        linePlayer->_OnPayLine.AddPersistentListener(lines, &SlotModule::RandomLineAudios::RandomLineAudiosPlay);
    }
    // Decided at compile time: for a title that passes void, the branch is not instantiated, and
    // AddComponent<void> would not compile.
    if constexpr (!std::is_void_v<FeatureSounds>) {
        auto* source = LampRingSoundSource(*title.canvas, "FeatureAudio");
        auto* feature = source->sceneObject()->AddComponent<FeatureSounds>();
        feature->Audio = source;
        feature->AudioClip = LampRingClips(name + "_Feature", 4, 1.5f);
        // before the chain end's move to the bonus scene
        title.chainEnd->OnResponse.AddPersistentListener(
            feature,
            [](SlotModule::WaterPlayEffectAudio& f, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
                // A chain can end without a response, and then nothing is played. The first
                // matching entry returns from the loop, so a spin with two bonus entries still
                // gets one call.
                if (!r) return;
                for (const auto& g : r->FeatureGameResult)
                    if (g.FeatureID == kLampRingBonusFeature) return f.PlayAudio(g.FeatureID);
            });
    }
}

// The all-kind presentation between the pay table and the lines: a whole-window result goes through the
// title's router to the presentation, tuned for its kind, and on to the lines; any other straight to them.
template <class Router>
Router* PlaceLampRingAllKind(PayTableProducer& producer, SlotModule::LinePayResultsPlayer& lines) {
    using SlotModule::KindOfKindPayResultPlayer;
    platform::SceneObject* object = lines.sceneObject()->CreateChild("AllHandle");
    auto* kind = object->CreateChild("KindOfKindPayResultPlayer")->AddComponent<KindOfKindPayResultPlayer>();
    auto* router = object->AddComponent<Router>();
    router->KindOfKindPayResultPlayer = kind;
    // The router is the single entry from the pay table. It answers through _Allword for a
    // whole-window result or through _Normal for the rest, and both paths have to reach the lines
    // in the end.
    producer._SlotModule_OnResponse.AddPersistentListener(router, &Router::CheckAll);
    // Routers derived from AllHandle also run AllMix. It is added ahead of the presentation's Play
    // on the same event, so keep this order when adding listeners. Other router types are skipped
    // at compile time, as they need not have that method.
    if constexpr (std::is_base_of_v<SlotModule::AllHandle, Router>)
        router->_Allword.AddPersistentListener(
            router, [](Router& r, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) { r.AllMix(); });
    router->_Allword.AddPersistentListener(kind, &KindOfKindPayResultPlayer::Play);
    router->_Normal.AddPersistentListener(&lines, &SlotModule::LinePayResultsPlayer::Play);
    // The presentation can end by stopping or by being passed over. Both ends are joined to the
    // lines; with one of them left out, that ending would leave the line wins unplayed.
    for (auto* end : {&kind->_OnStop, &kind->_OnPass})
        end->AddPersistentListener(&lines, &SlotModule::LinePayResultsPlayer::Play);
    return router;
}

// Has the shared builder make the title scene, with a hook that puts the all-kind presentation
// between pay table and lines, then adds what differs by title: sounds, the double-up and the way
// into the bonus scene.
void BuildLampRingMain(platform::Scene& scene, const std::string& name) {
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = name;
    setup.bundleName = name;
    setup.backend = LampRingBackend();
    SlotModule::DodirAdad_AllHandle* dodirAll = nullptr;
    // The hook captures by reference, so it may run only while this function does. `dodirAll` is
    // read straight after the build, which means the hook must have run inside it; if it has not,
    // the pointer stays null and the sound set-up below is skipped.
    setup.joinPayToLines = [&name, &dodirAll](PayTableProducer& producer, SlotModule::LinePayResultsPlayer& lines) {
        if (name == kRadureride)
            PlaceLampRingAllKind<SlotModule::Radureride_AllHandle>(producer, lines);
        else if (name == kDodirAdad)
            dodirAll = PlaceLampRingAllKind<SlotModule::DodirAdad_AllHandle>(producer, lines);
        else
            PlaceLampRingAllKind<SlotModule::AllHandle>(producer, lines);
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (dodirAll) {
        // its sound sequence reads the spin's win player's sort; the calls go to a source of its own
        dodirAll->_WinPlayer = title.win;
        auto* source = LampRingSoundSource(*dodirAll->sceneObject(), "AllKindAudio");
        // The count has to cover the highest index used below: five clips give clips[0] to
        // clips[4].
        const auto clips = LampRingClips(name + "_AllKind", 5, 1.0f);
        dodirAll->_BetAudio = clips[0];
        dodirAll->_SpecialAllNormal = clips[1];
        dodirAll->_OnAllNormal = clips[2];
        dodirAll->_OnAllCharacter = clips[3];
        dodirAll->_OnAllＷeapon = clips[4];
        dodirAll->_DelayTimeAudio = 1.5f;
        // The router only hands out the clip it has chosen; this listener is what makes it
        // audible, on the source created above.
        dodirAll->_OnAudio.AddPersistentListener(
            source, [](platform::AudioSource& a, const std::shared_ptr<platform::AudioClip>& c) { a.PlayOneShot(c); });
    }
#ifdef GLIX_TESTER_TOOLS
    // the family's back-door panel, of each title's own class
    if (title.canvas)
        scenes::BuildMariBackDoor(*title.canvas, [&name](platform::SceneObject& o) -> MariBackdoor* {
            if (name == "Radureride") return o.AddComponent<Radureride_Backdoor>();
            if (name == "DodirAdad") return o.AddComponent<DodirAdad_Backdoor>();
            return o.AddComponent<RodoZadudiBackdoor>();
        });
#endif
    // the way back to the lobby is the shared title scene's exit button
    if (!title.chainEnd) return;
    // Looked up once here and copied into the listener below, because `title` is a local that is
    // gone by the time a spin ends.
    const std::string bonusScene = LampRingFeatureScene(title, kLampRingBonusFeature);
    if (name == kRadureride)
        PlaceLampRingSounds<SlotModule::Radureride_RandomLineAudios, SlotModule::Radureride_FeatureGamePlayAudio>(title,
                                                                                                                  name);
    else if (name == kDodirAdad)
        PlaceLampRingSounds<SlotModule::DodirAdad_RandomLineAudios, void>(title, name);
    else
        PlaceLampRingSounds<SlotModule::RandomLineAudios, SlotModule::WaterPlayEffectAudio>(title, name);
    // DozevUvorad offers its dice double-up after a win
    if (name == kDozevUvorad) BuildDozevUvoradDoubleUp(title, bonusScene);
    // a spin that won the bonus goes to the bonus scene once its chain has shown every entry
    title.chainEnd->OnResponse.AddPersistentListener(
        title.canvas,
        [bonusScene](platform::SceneObject&, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
            // With no row for the bonus in the feature-scene table the name is empty, and the
            // player stays in the main scene.
            if (!r || bonusScene.empty()) return;
            // Counted by index because the position itself is stored in the response. With
            // FeatureIDs 5, 2, 2 the index becomes 1, the scene is loaded once, and the return
            // leaves the third entry alone.
            for (size_t i = 0; i < r->FeatureGameResult.size(); ++i) {
                if (r->FeatureGameResult[i].FeatureID != kLampRingBonusFeature) continue;
                r->FeatureGameResultIndex = static_cast<int32_t>(i);
                // The bonus scene's finish sets this flag back to false on its way out. The
                // response is fully prepared before the load is requested.
                r->IsInFeatureGamePlayerState = true;
                // the chain has booked the spin's own win into its total: the bonus must not carry it again
                r->CurrentScore = 0;
                platform::SceneManager::LoadScene(bonusScene);
                return;
            }
        });
}

// Joins DodirAdad's inner win show to the bonus game as a round trip: the game announces an inner
// win, the listener copies the round's inner data into a bonus response and plays it, and the
// show's stop event reports back through InnerWinShown. The result text follows the show's own
// start and stop events.
void PlaceDodirAdadJpPayResult(LampRingBonusGame& game, platform::SceneObject& root,
                               const std::vector<platform::Ref<SlotModule_Symbol>>& innerSymbols) {
    using SlotModule::DodirAdad_JpPayResult;
    platform::SceneObject* object = root.CreateChild(kDodirAdadJpPayResult);
    platform::EnsureRectTransform(*object);
    platform::SceneObject* effects = object->CreateChild("Effects");
    platform::EnsureRectTransform(*effects);
    auto* source = object->AddComponent<platform::AudioSource>();
    source->setPlayOnAwake(false);
    auto* jp = object->AddComponent<DodirAdad_JpPayResult>();
    jp->_EffectRoot = effects->transform();
    jp->_PlayEffectTime = 2;
    jp->_DelayTime = 0.3f;
    jp->_SpecialJpAudio = LampRingClips("DodirAdad_InnerWin", 2, 1.0f);
    jp->_SpecialAudioSource = source;
    jp->_specailEffect = true;
    jp->_SpecialDelayTime = 1.0f;
    // the inner positions name the inner reels: their result slots are the window it plays on
    jp->_WindowSymbols = innerSymbols;
    auto* text = object->CreateChild("InnerWinText")->AddComponent<platform::Text>();
    platform::EnsureRectTransform(*text->sceneObject())->setAnchoredPosition({0, -160});
    // the inner win's text shows with the win, from the end of its show until the next round's
    jp->_OnEffectStop.AddPersistentListener(text, [](platform::Text& t, double win) {
        t.setText(SlotModule::LampRingTotalText(win));
        t.sceneObject()->SetActive(true);
    });
    jp->_OnStart.AddPersistentListener(
        text, [](platform::Text& t, const std::shared_ptr<SlotModule::SlotModule_BonusResponse>&) {
            t.sceneObject()->SetActive(false);
        });
    // Hidden from the beginning, since the start event that hides it has not yet been raised
    // before the first inner win.
    text->sceneObject()->SetActive(false);

    // Tells the game that a show will answer. It goes together with the _OnStop listener at the
    // end of this function; setting the one without the other breaks the pairing of announcement
    // and reply.
    game._WaitInnerWinShow = true;
    platform::Ref<LampRingBonusGame> owner = &game;
    game._OnInnerWinShow.AddPersistentListener(jp, [owner](DodirAdad_JpPayResult& j) {
        // The reference to the game is held by the listener beyond this call, so it is tested
        // before the round data is read through it.
        if (!owner) return;
        // the round's inner win as the bonus step's wheel result
        auto response = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_BonusGameResponse() : nullptr;
        // Without a proxy or a current bonus response a fresh one is used, so the show can still
        // play and raise its stop event.
        if (!response) response = std::make_shared<SlotModule::SlotModule_BonusResponse>();
        auto& wheel = response->WheelResultData;
        // The response may be the same one in the next round. Without this clear the second round
        // would append its four objects to the first four; InnerPos needs no clear because assign
        // replaces its content.
        wheel.InnerObj.clear();
        // Objects are translated to symbol ranks, but the positions on the next line are copied as
        // they are, including 255 for an entry that names no reel.
        for (int32_t o : owner->Inner_Obj) wheel.InnerObj.push_back(ReelTool::TransFormToSymbolRank(o));
        wheel.InnerPos.assign(owner->Inner_Pos.begin(), owner->Inner_Pos.end());
        wheel.InnerWin = owner->Inner_Win;
        j.Play(response);
    });
    // Returns control to the game when the show has ended.
    jp->_OnStop.AddPersistentListener(
        &game,
        [](LampRingBonusGame& g, const std::shared_ptr<SlotModule::SlotModule_BonusResponse>&) { g.InnerWinShown(); });
}

// Builds the bonus scene for one title. The layout is the same for all three, and the type
// arguments supply the title's own game, reel, controller, next player and finish. The parts are
// created first and then joined by events: rounds come in through the controller or the local
// engine, and the end goes through next player and finish to a scene load.
template <class Game, class Reel, class Controller, class NextPlayer, class Finish>
void BuildLampRingBonus(platform::Scene& scene, const std::string& titleName) {
    const BackendType backend = LampRingBackend();
    scenes::SlotTitleSceneSetup setup;
    // Must be the same name that RegisterLampRingScenes registers for this title. It is also
    // compared with the finish's answer at the end, to avoid loading the bonus again.
    setup.sceneName = titleName + "_BonusGame";
    setup.bundleName = titleName;
    setup.slotType = SlotModule::SlotType::BonusGame;
    setup.backend = backend;
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    // Everything below hangs under the canvas, so without one the bonus is not built at all.
    if (!title.canvas) return;
    if (title.spinButton) title.spinButton->SetActive(false);  // the bonus plays by itself

    platform::SceneObject* root = title.canvas->CreateChild(kLampRingRoot);
    platform::EnsureRectTransform(*root)->setSizeDelta({700, 700});
    Game* game = root->AddComponent<Game>();
    // the ring: 26 lamps round a square of 7 by 8 lamps
    platform::SceneObject* source = root->CreateChild("Source");
    platform::EnsureRectTransform(*source);
    // Lamp i is child i of "Source", matching the lamp numbers of the ring table, so the order of
    // creation must not change.
    for (int i = 0; i < SlotModule::kLampRingLampCount; ++i) {
        platform::SceneObject* lamp = source->CreateChild("Lamp" + std::to_string(i));
        // Sides 0 to 2 take seven lamps and side 3 takes the remaining five, 21 to 25. Lamp 17 has
        // side 2 and along 3, which puts it at x = (3.5 - 3) * 60 = 30 and y = -240.
        const int side = i / 7, along = i % 7;
        float x = 0, y = 0;
        switch (side) {
            case 0:
                x = (along - 3.5f) * kLampRingLampPitch;
                y = 4 * kLampRingLampPitch;
                break;
            case 1:
                x = 3.5f * kLampRingLampPitch;
                y = (3 - along) * kLampRingLampPitch;
                break;
            case 2:
                x = (3.5f - along) * kLampRingLampPitch;
                y = -4 * kLampRingLampPitch;
                break;
            default:
                x = -3.5f * kLampRingLampPitch;
                y = (along - 3) * kLampRingLampPitch;
                break;
        }
        auto* rect = platform::EnsureRectTransform(*lamp);
        // Six units smaller than the pitch, so neighbours along a side are 54 wide with a gap of 6
        // between them.
        rect->setSizeDelta({kLampRingLampPitch - 6, kLampRingLampPitch - 6});
        rect->setAnchoredPosition({x, y});
        // Image and animator both start disabled, so a lamp shows nothing until something enables
        // them.
        lamp->AddComponent<platform::Image>()->setEnabled(false);
        lamp->AddComponent<platform::Animator>()->setEnabled(false);
    }
    // the four inner reels, nine slots each
    std::shared_ptr<platform::AnimatorController> reelController;
    if (title.bundle) {
        std::string error;
        // The cast gives null both when the asset is missing and when it has another type. That is
        // logged and the build goes on, with the reels' animators left without a controller.
        reelController = std::dynamic_pointer_cast<platform::AnimatorController>(
            title.bundle->LoadAsset<platform::RuntimeAnimatorController>("LampRingReel", error));
        if (!reelController) Debug::LogError(titleName + ": LampRingReel: " + error);
    }
    // Filled in reel order by the loop below and passed to DodirAdad's inner win show, so it must
    // be complete before that call.
    std::vector<platform::Ref<SlotModule_Symbol>> resultSymbols;  // each inner reel's result slot
    platform::SceneObject* inside = root->CreateChild("SourceInside");
    platform::EnsureRectTransform(*inside);
    for (int r = 0; r < 4; ++r) {
        platform::SceneObject* holder = inside->CreateChild("InnerReel" + std::to_string(r));
        // Centres four reels around 0 with a spacing of 110: x is -165, -55, 55 and 165.
        platform::EnsureRectTransform(*holder)->setAnchoredPosition({(r - 1.5f) * 110.0f, 0});
        platform::SceneObject* reelObject = holder->CreateChild("Reel");
        platform::EnsureRectTransform(*reelObject)->setSizeDelta({100, 100});
        auto* animator = reelObject->AddComponent<platform::Animator>();
        if (reelController) animator->setRuntimeAnimatorController(reelController);
        auto* stopSound = reelObject->AddComponent<platform::AudioSource>();
        stopSound->setPlayOnAwake(false);
        stopSound->setClip(std::make_shared<platform::AudioClip>("InnerReelStop", 0.2f, 44100, 1));
        Reel* reel = reelObject->AddComponent<Reel>();
        // The reel's number from 0 to 3, the same count that orders the result slots and the
        // Inner_Obj entries of a round.
        reel->_OrderIndex = r;
        for (int v = 0; v < 9; ++v) {
            platform::SceneObject* view = reelObject->CreateChild("Symbol" + std::to_string(v));
            platform::EnsureRectTransform(*view)->setSizeDelta({96, 96});
            auto* image = view->AddComponent<platform::Image>();
            auto* symbol = view->AddComponent<SlotModule_Symbol>();
            symbol->_Image = image;
            // only the visible slot is drawn
            view->SetActive(v == 3 || v == 1);
            if (v == 1) resultSymbols.emplace_back(symbol);
            if (v == 1) platform::EnsureRectTransform(*view)->setAnchoredPosition({0, -2000});
        }
    }
    // the pictures, texts and sounds
    for (int p = 0; p < 3; ++p) {
        platform::SceneObject* line = root->CreateChild("LineRate" + std::to_string(p));
        platform::EnsureRectTransform(*line)->setAnchoredPosition({(p - 1) * 150.0f, -80});
        line->AddComponent<platform::Image>()->setEnabled(false);
        game->LineRateImage.emplace_back(line->AddComponent<platform::Animator>());
    }
    // Eight pictures, as many as there are prize objects from 3 to 10.
    for (int p = 0; p < 8; ++p) {
        platform::SceneObject* rate = root->CreateChild("Rate" + std::to_string(p));
        platform::EnsureRectTransform(*rate)->setAnchoredPosition({(p - 3.5f) * 60.0f, 120});
        rate->AddComponent<platform::Image>()->setEnabled(false);
        game->RateImage.emplace_back(rate->AddComponent<platform::Animator>());
    }
    // The position in this list is the index in UIText, so names may not be reordered or inserted
    // without changing the game that reads them. The texts are placed downwards in steps of 40, at
    // y 200, 160, 120 and 80.
    const char* texts[] = {"WinText", "BetText", "TimesText", "DiagnosticText"};
    for (int t = 0; t < 4; ++t) {
        platform::SceneObject* text = root->CreateChild(texts[t]);
        platform::EnsureRectTransform(*text)->setAnchoredPosition({0, 200.0f - t * 40.0f});
        game->UIText.emplace_back(text->AddComponent<platform::Text>());
        game->UIText.back()->setColor(platform::Color::white());  // light on the ring's dark board
    }
    game->Source = source;
    game->SourceInside = inside;
    game->OuterReelScource = root->CreateChild("OuterReelSound")->AddComponent<platform::AudioSource>();
    game->WinTipScource = root->CreateChild("WinTipSound")->AddComponent<platform::AudioSource>();
    for (int c = 0; c < 14; ++c)
        game->OuterReelClip.push_back(
            std::make_shared<platform::AudioClip>("LampRing" + std::to_string(c), 0.2f, 44100, 1));
    // The first three follow the results of LampRingWinTip, 0 small, 1 middle and 2 big; the inner
    // win's clip comes after them as index 3.
    const char* tips[] = {"WinTipSmall", "WinTipMiddle", "WinTipBig", "WinTipInner"};
    for (const char* tip : tips) game->WinTipClip.push_back(std::make_shared<platform::AudioClip>(tip, 1.0f, 44100, 1));

    // the win effects of the prize objects, in the scene's effect pool
    for (platform::SceneObject* top : scene.GetRootGameObjects()) {
        // The pool is found by its name among the scene's root objects. If no root has that name,
        // no win effect templates are added and the build still completes.
        if (top->name() != "EffectPool") continue;
        // Copied so that the template builders below can hold it by value, independent of the
        // local `title`.
        auto hit = title.assets.hitEffect;
        for (int32_t object = SlotModule::kLampRingFirstPrizeObject; object <= SlotModule::kLampRingLastPrizeObject;
             ++object) {
            // The name comes from the same function the rest of the code can use to ask for an
            // effect, so both sides stay equal. Objects 3 to 10 give A_O1_Win_Effect to
            // A_O8_Win_Effect.
            scenes::AddPoolTemplate(top->transform(), SlotModule::LampRingWinEffectName(object),
                                    [hit](platform::SceneObject& o) {
                                        platform::EnsureRectTransform(o)->setSizeDelta({100, 100});
                                        o.AddComponent<platform::Image>();
                                        auto* animator = o.AddComponent<platform::Animator>();
                                        if (hit) animator->setRuntimeAnimatorController(hit);
                                        auto* effect = o.AddComponent<AnimationEffect>();
                                        // The effect despawns itself when it stops. Without this a
                                        // finished effect would not be given back by this
                                        // template's own wiring.
                                        effect->_OnStopEffect.AddPersistentListener(
                                            effect, [](AnimationEffect& e, Effect*) { e.Despawn(); });
                                    });
        }
    }

    // the round controller: the game's rounds are its steps, unless the game asks the local engine
    auto* controller = root->CreateChild("BonusGameController")->AddComponent<Controller>();
    controller->_PayTableParameter = title.assets.payTable;
    controller->_BonusGameToServer = true;
    // True for the Dll backend, except for DodirAdad, whose game takes its rounds through the
    // controller with either backend.
    game->_AskEngineForRounds = backend == BackendType::Dll && !std::is_same_v<Game, SlotModule::DodirAdad_BonusMari>;
    // The controller path: the game's start initialises the controller with the spin's response, a
    // request for a round calls NextRoundResult, and the raw answer text returns to the game
    // through the engine. When the game asks the local engine itself, none of these listeners is
    // added, so a round is not requested twice.
    if (!game->_AskEngineForRounds) {
        game->_OnStart.AddPersistentListener(controller, [](LampRingBonusGameController& c) {
            if (GameProxy::IsExist()) c.Initialize(GameProxy::Instance()->SlotModule_Response());
        });
        game->_OnAskRound.AddPersistentListener(controller,
                                                [](LampRingBonusGameController& c) { c.NextRoundResult(); });
        // The game learns of a failed round from the controller's fail event, so it is not left
        // waiting for an answer.
        controller->_OnFail.AddPersistentListener(
            game, [](LampRingBonusGame& g, const std::shared_ptr<SlotModule::SlotModule_BonusResponse>&) {
                g.RoundResultFailed();
            });
        // Engine and backend are optional parts of the shared scene and are joined only where
        // present. The engine's raw text goes to the game, while its parsed choice goes to the
        // controller.
        if (title.engine) {
            title.engine->_OnBonusGameRawData.AddPersistentListener(
                game, [](LampRingBonusGame& g, const std::string& text) { g.SetRoundRawData(text); });
            title.engine->_OnChooseData.AddPersistentListener(
                controller, [](LampRingBonusGameController& c, const ChooseResult& d) { c.ChooseData(d); });
        }
        if (title.backend) {
            // The controller does not know the backend; it raises an event with the bonus
            // response, and this listener turns it into the request for the next spin.
            controller->GetBonusSpinAPI.AddPersistentListener(
                title.backend, [](ServerSlotsMachineBackend& b,
                                  const std::shared_ptr<SlotModule::SlotModule_BonusResponse>& r) { b.GetSpinAPI(r); });
            // A backend error is reported to the controller, not straight to the game, which keeps
            // one route for failures.
            title.backend->_APIError.AddPersistentListener(
                controller, [](LampRingBonusGameController& c) { c.BonusAnswerFailed(); });
        }
    }

    // DodirAdad's own show of an inner win, on the inner reels, before the round goes on
    if constexpr (std::is_same_v<Game, SlotModule::DodirAdad_BonusMari>)
        PlaceDodirAdadJpPayResult(*game, *root, resultSymbols);

    // the end: the title's next player hands the last step to its finish, which shows the pooled end
    // card and names the scene to load next
    platform::SceneObject* pool = title.canvas->CreateChild("LampRingObjectPool");
    // The pool lists itself as its sub pool, and the end card's template is placed directly under
    // it, so the card is found in this scene without the shared effect pool.
    pool->AddComponent<GameObjectSubPool>()->setSubPools({platform::Ref<platform::SceneObject>(pool)});
    scenes::AddPoolTemplate(
        pool->transform(), SlotModule::LampRingFeatureGameFinish::kFinishCard, [](platform::SceneObject& o) {
            platform::EnsureRectTransform(o);
            o.AddComponent<platform::Animator>()->setRuntimeAnimatorController(
                scenes::FeatureGameFinishCardController());
            auto* card = o.AddComponent<FeatureGameFinishEffect>();
            platform::SceneObject* face = o.CreateChild("Card");
            platform::EnsureRectTransform(*face)->setSizeDelta({600, 300});
            face->AddComponent<platform::Image>();
            auto* total = face->CreateChild("TotalWin")->AddComponent<platform::Text>();
            // The card raises its total as a number and this listener writes it as text, with the
            // same formatting the inner win text uses.
            card->_TotalWin.AddPersistentListener(
                total, [](platform::Text& t, double v) { t.setText(SlotModule::LampRingTotalText(v)); });
        });
    platform::SceneObject* finishObject = title.canvas->CreateChild(kLampRingFinish);
    platform::EnsureRectTransform(*finishObject);
    // Next player and finish sit on one object and are joined below: the game's end calls the next
    // player, and whichever event that raises calls the finish.
    auto* next = finishObject->AddComponent<NextPlayer>();
    auto* finish = finishObject->AddComponent<Finish>();
    finish->_effectRoot = finishObject->transform();
    finish->_PayTableParameter = title.assets.payTable;
    finish->HasTransitionEffect = true;  // the card is waited for
    finish->Title = "BonusGame";
    game->_End.AddPersistentListener(next, [](LampRingBonusNextPlayer& n) {
        // The next player gets null when no proxy exists, so this call is made in any case and the
        // end sequence still begins.
        n.Play(GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_BonusGameResponse() : nullptr);
    });
    // the lamp-ring game has ended: a step that says more would follow finishes all the same
    auto toFinish = [](LampRingFeatureGameFinish& f, const std::shared_ptr<SlotModule::SlotModule_BonusResponse>&) {
        f.Play();
    };
    next->_OnFinish.AddPersistentListener(finish, toFinish);
    next->_OnNext.AddPersistentListener(finish, toFinish);
    // the feature-scene table holds the bonus row only: a finish that names no other scene goes back to
    // the title's main scene
    const std::string mainScene = titleName;
    const std::string bonusScene = setup.sceneName;
    finish->_OnFinish.AddPersistentListener(
        finish, [mainScene, bonusScene](LampRingFeatureGameFinish&, const std::string& scene) {
            if (GameProxy::IsExist()) {
                // Undoes the flag the main scene set when it sent the player here. It is cleared
                // before the load, so the main scene does not open with the spin still marked as
                // being in its bonus.
                if (const auto& spin = GameProxy::Instance()->SlotModule_Response())
                    spin->IsInFeatureGamePlayerState = false;
            }
            // An empty name and the bonus scene's own name both lead to the main scene; the second
            // test prevents an endless return to the bonus. Any other name is loaded as given.
            platform::SceneManager::LoadScene(scene.empty() || scene == bonusScene ? mainScene : scene);
        });
}

}  // namespace

// Call this before loading any of these scenes. It stores the backend, registers the shared
// support and the animation states, and then the scene builders, which do their work only when a
// scene is built.
void RegisterLampRingScenes(BackendType backend) {
    // Stored first, because the registered builders take no backend argument and read it from
    // here.
    LampRingBackend() = backend;
    scenes::RegisterSlotTitleSceneSupport();
    SlotModule::RegisterLampRingReelStates();
    SlotModule::RegisterDozevUvoradDoubleGameStates();
    for (std::string_view title : {kDozevUvorad, kRadureride, kDodirAdad}) {
        // The builder outlives this loop, so it captures its own string copy of the name.
        const std::string name(title);
        platform::SceneRegistry::Register(name, [name](platform::Scene& s) { BuildLampRingMain(s, name); });
    }
    // The bonus scenes are registered one by one, since the title's classes are template arguments
    // and cannot be chosen by a name at run time. The suffix must match the one BuildLampRingBonus
    // uses.
    platform::SceneRegistry::Register(std::string(kDozevUvorad) + "_BonusGame", [](platform::Scene& s) {
        BuildLampRingBonus<SlotModule::DozevUvoradBonusMari, SlotModule::DozevUvorad_SlotModule_Reel,
                           SlotModule::DozevUvoradBonusGameController, SlotModule::DozevUvoradBonusNextPlayer,
                           SlotModule::DozevUvoradFeatureGameFinish>(s, std::string(kDozevUvorad));
    });
    platform::SceneRegistry::Register(std::string(kRadureride) + "_BonusGame", [](platform::Scene& s) {
        BuildLampRingBonus<SlotModule::Radureride_BonusMari, SlotModule::Radureride_SlotModule_Reel,
                           SlotModule::Radureride_BonusGameController, SlotModule::Radureride_BonusNextPlayer,
                           SlotModule::Radureride_FeatureGameFinish>(s, std::string(kRadureride));
    });
    // DodirAdad's game type does more than select a class: inside the builder it also switches on
    // the inner win show and keeps the rounds on the controller path.
    platform::SceneRegistry::Register(std::string(kDodirAdad) + "_BonusGame", [](platform::Scene& s) {
        BuildLampRingBonus<SlotModule::DodirAdad_BonusMari, SlotModule::DodirAdad_SlotModule_Reel,
                           SlotModule::DodirAdad_BonusGameController, SlotModule::DodirAdad_BonusNextPlayer,
                           SlotModule::DodirAdad_FeatureGameFinish>(s, std::string(kDodirAdad));
    });
    // the titles of the same family with their symbol-change free game
    RegisterZazerScenes();
    // the wild-reel titles and their neighbours
    RegisterWildReelScenes();
}

}  // namespace titles
