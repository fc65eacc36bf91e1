/*
 * Builds two slot title scenes by handing callbacks to the shared title builder and then attaching
 * each title's own effects, sounds and players. The callbacks join the reels' stop to
 * PayTableProducer::GenerateWindowPrizes through the title's players, with both the pass and the
 * stop outcomes leading on to the pay. Some of them are bound before the window writer has been
 * looked up, so they share a holder that is filled once the build returns. Everything that needs
 * the canvas, the loaded assets or the spin player is wired after the build.
 * RegisterWildFireScenes puts both builders in the scene registry under their scene names.
 */
#include "titles/big_reels/WildFireScenes.h"

#include <memory>
#include <string>
#include <vector>

#include "foundation/effects/Effect.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/machines/WindowSymbolResult.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "slot/present/score/ScorePlayer.h"
#include "titles/big_reels/VuzudOrirudo/VuzudOrirudoPlayers.h"
#include "titles/big_reels/Zidoriz/ZidorizPlayers.h"

namespace big_reels {

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
using Clip = std::shared_ptr<platform::AudioClip>;

constexpr float kWildFireCellWidth = 130.0f;
constexpr float kWildFireCellHeight = 130.0f;

Clip WildFireClip(const std::string& name, float seconds = 0.8f) {
    return std::make_shared<platform::AudioClip>(name, seconds, 44100, 1);
}

// Looks at the scene's root objects only; without a pool the result is null and WildFireEffects
// adds no templates.
platform::SceneObject* WildFireEffectPool(platform::Scene& scene) {
    for (platform::SceneObject* top : scene.GetRootGameObjects())
        if (top && top->name() == "EffectPool") return top;
    return nullptr;
}

// Gives the named templates one controller and one size. The names must match those the players
// spawn by, such as _onlyMidWild or kVuzudOrirudoBothEffect.
void WildFireEffects(platform::Scene& scene, std::shared_ptr<platform::AnimatorController> controller,
                     const std::vector<std::string>& names, platform::Vector2 size) {
    platform::SceneObject* pool = WildFireEffectPool(scene);
    if (!pool) return;
    for (const auto& name : names) scenes::AddPassingEffectTemplate(pool->transform(), name, controller, size);
}

platform::Transform* WildFireRoot(const scenes::SlotTitleScene& title, const std::string& name) {
    platform::SceneObject* root = title.canvas->CreateChild(name);
    platform::EnsureRectTransform(*root);
    return root->transform();
}

platform::AudioSource* WildFireSource(platform::SceneObject& parent, const std::string& name) {
    auto* source = parent.CreateChild(name)->AddComponent<platform::AudioSource>();
    // The source plays nothing by itself; its sounds come from the PlayOneShot listeners bound to
    // the players' events.
    source->setPlayOnAwake(false);
    return source;
}

// Returns the first window writer found under any root object, or null when the scene has none.
WindowSymbolResult* WildFireWindowResult(platform::Scene& scene) {
    for (platform::SceneObject* top : scene.GetRootGameObjects())
        if (auto* result = top ? top->GetComponentInChildren<WindowSymbolResult>(true) : nullptr) return result;
    return nullptr;
}

// The scene's window writer, found once the scene is built; the steps bound before take it from here.
using WildFireWindow = std::shared_ptr<platform::Ref<WindowSymbolResult>>;

// The reels land on their strips; the result's window (its features' symbols) goes onto the views.
void WildFireShowResult(const WildFireWindow& window, const Response& r) {
    // The listeners copy the shared pointer while the reference inside is still empty, and see the
    // writer as soon as the builder fills it. Until then, or with a null result, nothing is drawn.
    if (window && *window && r) (*window)->ChangeWindowsSymbol(r);
}

// ---- Zidoriz ----

void BuildZidoriz(platform::Scene& scene) {
    // Filled in by joinSpinToPay, which holds it by reference; the callback must therefore run
    // before this function returns. It is still null after the build if the callback never ran,
    // and the wiring then ends early.
    ZidorizWildFramePlayer* frame = nullptr;
    auto window = std::make_shared<platform::Ref<WindowSymbolResult>>();
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = std::string(kZidoriz);
    setup.bundleName = std::string(kZidoriz);
    // the frames of the random-wild cells come between the reels' stop and the pay
    setup.joinSpinToPay = [&frame, window](SpinPlayer& spin, PayTableProducer& producer) {
        frame = spin.sceneObject()->AddComponent<ZidorizWildFramePlayer>();
        // The window is drawn before the frames start, so they appear over the symbols of this
        // result.
        spin._OnStop.AddPersistentListener(frame, [window](ZidorizWildFramePlayer& f, const Response& r) {
            WildFireShowResult(window, r);
            f.Play(r);
        });
        // Three ways lead to the pay: the spin passes, the frames finish, or there are no frames
        // to show. Dropping one of these bindings would leave results on that way without their
        // prizes.
        spin._OnPass.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
        frame->_OnStop.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
        frame->_OnPass.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
    };
    // Runs the join callback above, so frame and its bindings exist once this returns; the window
    // holder is filled only after the check below.
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.spin || !frame) return;
    *window = WildFireWindowResult(scene);
    SpinPlayer* spin = title.spin;

    WildFireEffects(scene, title.assets.hitEffect,
                    {"Zidoriz_MidWild", "Zidoriz_MidWildLeft", "Zidoriz_MidWildRight", "Zidoriz_MidWildLeftRight"},
                    {kWildFireCellWidth, kWildFireCellHeight});
    WildFireEffects(scene, title.assets.hitEffect, {"Zidoriz_WildFrame"}, {kWildFireCellWidth, kWildFireCellHeight});

    // the spreading wilds, while the reels turn
    platform::SceneObject* players = title.canvas->CreateChild("ZidorizGiveWildSymbolPlayer");
    platform::EnsureRectTransform(*players);
    auto* give = players->AddComponent<ZidorizGiveWildSymbolPlayer>();
    // These four names repeat the templates added to the pool above, one for each combination of
    // wings beside a centre.
    give->_onlyMidWild = "Zidoriz_MidWild";
    give->_midWildAndLeft = "Zidoriz_MidWildLeft";
    give->_midWildAndRight = "Zidoriz_MidWildRight";
    give->_midWildAndLeftRight = "Zidoriz_MidWildLeftRight";
    give->_EffectRoot = WildFireRoot(title, "ZidorizWildEffects");
    give->endMidWildDelayTime = 1.0f;
    give->endLeftRightWildDelayTime = 1.2f;
    // Makes the spin wait for the wild show; the release listeners below end that wait.
    spin->WaitSpecialEffect = true;
    spin->_OnPlaySpecialEffect.AddPersistentListener(give, &ZidorizGiveWildSymbolPlayer::Play);
    // a paid spin that won a feature lights its scatters; the changed ranks are drawn onto the window
    if (title.payTable)
        title.payTable->_SlotModule_OnResponse.AddPersistentListener(
            give, [window](ZidorizGiveWildSymbolPlayer& g, const Response& r) {
                // Only a result with feature games goes on. The ranks are changed first and drawn
                // second, since drawing reads them from the result.
                if (!r || r->FeatureGameResult.empty()) return;
                g.ChangeScatterWindowSymbol(r);
                WildFireShowResult(window, r);
            });
    // Bound to both _OnStop and _OnPass, so a spin with no wilds to show releases the reels just
    // as one with a full show does.
    auto release = [](SpinPlayer& s, const Response&) { s.StopSpecailEffectStop(); };
    give->_OnStop.AddPersistentListener(spin, release);
    give->_OnPass.AddPersistentListener(spin, release);

    // the frames on a layout of one rect per cell, laid over the window once
    platform::SceneObject* layout = title.canvas->CreateChild("ZidorizFrameLayout");
    platform::EnsureRectTransform(*layout);
    // Fifteen cells stand for 5 reels of 3 rows, each 130 by 130; the layout must keep one child
    // for each window cell.
    for (int32_t i = 0; i < 15; ++i)
        platform::EnsureRectTransform(*layout->CreateChild("Cell" + std::to_string(i)))
            ->setSizeDelta({kWildFireCellWidth, kWildFireCellHeight});
    frame->Layout = layout;
    frame->_EffectName = "Zidoriz_WildFrame";
    frame->_EffectRoot = WildFireRoot(title, "ZidorizFrameEffects");
    frame->specialStartTime = 0.3f;
    frame->specialEndTime = 0.8f;

    // the figure's calls: its flight with the centres, and a big win
    platform::SceneObject* figure = title.canvas->CreateChild("Zidoriz");
    platform::EnsureRectTransform(*figure)->setSizeDelta({160, 200});
    platform::EnsureRectTransform(*figure)->setAnchoredPosition({420, 0});
    figure->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("Zidoriz_Figure", 160, 200));
    auto* animation = figure->AddComponent<ZidorizAnimationPlayer>();
    auto* calls = WildFireSource(*figure, "ZidorizAudio");
    const Clip fly = WildFireClip("Zidoriz_Fly", 1.0f);
    const Clip bigWin = WildFireClip("Zidoriz_BigWin", 1.5f);
    // The listener holds its own shared pointer to the clip, which keeps the clip alive after this
    // builder returns.
    animation->_PlayZidorizFly.AddPersistentListener(calls, [fly](platform::AudioSource& a) { a.PlayOneShot(fly); });
    animation->_PlayZidorizBigWin.AddPersistentListener(calls,
                                                        [bigWin](platform::AudioSource& a) { a.PlayOneShot(bigWin); });
    // The figure's flight call starts with the centre wilds; the wings have no call of their own
    // here.
    give->_OnPlayMidWild.AddPersistentListener(animation,
                                               [](ZidorizAnimationPlayer& p, const Response&) { p.PlayZidorizFly(); });
    // The score player is optional, and without it the big win call is simply not bound. The
    // event's amount and flag are not used.
    if (title.score)
        title.score->HighScoreAutoEvent.AddPersistentListener(
            animation, [](ZidorizAnimationPlayer& p, double, bool) { p.PlayZidorizBigWin(); });

    // each spin starts clear
    spin->_OnStart.AddPersistentListener(give,
                                         [](ZidorizGiveWildSymbolPlayer& g, const Response&) { g.StopAllEffect(); });
    spin->_OnStart.AddPersistentListener(frame, [](ZidorizWildFramePlayer& f, const Response&) {
        f.Init();
        f.AnimationEffectStop();
    });
}

// ---- VuzudOrirudo ----

void BuildVuzudOrirudo(platform::Scene& scene) {
    // Unlike the frame player of the other title, both players are made before the scene is built,
    // because the callbacks below copy these pointers when they are created. Made later, the
    // copies would still be null.
    VuzudOrirudoSpecialPlayer* special = nullptr;
    VuzudOrirudoFeaturePlayer* feature = nullptr;
    platform::SceneObject* players = platform::SceneObject::Create("VuzudOrirudoPlayers");
    special = players->AddComponent<VuzudOrirudoSpecialPlayer>();
    feature = players->AddComponent<VuzudOrirudoFeaturePlayer>();
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = std::string(kVuzudOrirudo);
    setup.bundleName = std::string(kVuzudOrirudo);
    // the fire starts as the reels begin to stop
    setup.joinListen = [feature](SpinPlayer& spin) {
        // The fire is bound ahead of NormalStop, which passes the listen on to the reels' stop.
        spin._OnListen.AddPersistentListener(feature,
                                             [](VuzudOrirudoFeaturePlayer& f, const Response&) { f.Listen(); });
        spin._OnListen.AddPersistentListener(&spin, &SpinPlayer::NormalStop);
    };
    // the change on the fire wilds between the reels' stop and the pay
    auto shown = std::make_shared<platform::Ref<WindowSymbolResult>>();
    setup.joinSpinToPay = [special, feature, shown](SpinPlayer& spin, PayTableProducer& producer) {
        // The landed window is drawn first, because the change picks its wilds from the symbols in
        // view.
        spin._OnStop.AddPersistentListener(special, [shown](VuzudOrirudoSpecialPlayer& p, const Response& r) {
            WildFireShowResult(shown, r);
            p.Play(r);
        });
        spin._OnPass.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
        // A result without a change skips the feature player and goes straight to the pay. One
        // with a change goes from special's _OnStop to the feature player's Play, and from its
        // _OnChange to the pay.
        special->_OnPass.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
        special->_OnStop.AddPersistentListener(feature, &VuzudOrirudoFeaturePlayer::Play);
        feature->_OnChange.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
    };
    // a later entry shows its own window before its pay
    setup.joinNextEntryToPay = [feature](CheckPrizeDataPlayer& check, PayTableProducer& producer) {
        // Held as a reference that is tested before use, since the listener belongs to feature and
        // not to the producer.
        platform::Ref<PayTableProducer> pay = &producer;
        check.PayTableProducer.AddPersistentListener(feature, [pay](VuzudOrirudoFeaturePlayer& f, const Response& r) {
            // Index 0 already has its window from the spin, so it goes directly to the pay. From
            // index 1 on, Reset loads the entry's window and its _OnChange reaches the producer,
            // so the producer must not be called here as well.
            if (r && r->DllIndex > 0)
                f.Reset(r);
            else if (pay)
                pay->GenerateWindowPrizes(r);
        });
    };
    // Runs the join callbacks, so the players are already linked to the spin and the pay when this
    // returns. The title object is needed for the rest of the wiring.
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.spin) return;
    *shown = WildFireWindowResult(scene);
    SpinPlayer* spin = title.spin;

    // Both effects are 3 × 130 = 390 wide and one cell high, enough to cover the wild and a
    // neighbour on either side.
    WildFireEffects(scene, scenes::LoadTitleAnimator(title, "VuzudOrirudoWildChange"),
                    {kVuzudOrirudoBothEffect, kVuzudOrirudoOnceEffect}, {kWildFireCellWidth * 3, kWildFireCellHeight});
    special->_effectRoot = WildFireRoot(title, "VuzudOrirudoEffects");
    special->_delayTime = 0.0f;

    // the changed window is drawn on the reels; the burnt wilds show again
    platform::Ref<WindowSymbolResult> window = WildFireWindowResult(scene);
    // Serves the change and the later entries alike, as Play and Reset both raise _OnChange.
    feature->_OnChange.AddPersistentListener(feature, [window](VuzudOrirudoFeaturePlayer&, const Response& r) {
        if (window && r) window->ChangeWindowsSymbol(r);
        if (!SlotsMachine::IsExist()) return;
        // Undoes the Transparent(true) that the change set on its wilds. The whole window is
        // covered, so no record of the hidden cells is needed; without this step they would stay
        // hidden.
        for (SlotModule_Symbol* s : SlotsMachine::Instance()->SlotModule_GetWindowSymbols())
            if (s) s->Transparent(false);
    });

    // the fire along the window's foot, in the strip between it and the spin and auto buttons
    platform::SceneObject* fire = title.canvas->CreateChild("VuzudOrirudoFire");
    platform::EnsureRectTransform(*fire)->setSizeDelta({660, 20});
    platform::EnsureRectTransform(*fire)->setAnchoredPosition({0, -229});
    fire->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("VuzudOrirudo_Fire", 660, 20));
    auto* fireAnimator = fire->AddComponent<platform::Animator>();
    if (auto controller = scenes::LoadTitleAnimator(title, "VuzudOrirudoFire"))
        fireAnimator->setRuntimeAnimatorController(controller);
    // Listen, Change and Stop all accept a missing animator, but the fire can be seen to react
    // only from here on.
    feature->_FireAnimator = fireAnimator;
    // Lights the fire for a change that no listen came before; when Listen has already lit it,
    // Change does nothing.
    special->_OnStart.AddPersistentListener(feature, &VuzudOrirudoFeaturePlayer::Change);
    // The end of the chain asks for the fire to go out, but Stop leaves it burning when the spin
    // holds a feature game.
    title.chainEnd->OnResponse.AddPersistentListener(feature,
                                                     [](VuzudOrirudoFeaturePlayer& f, const Response&) { f.Stop(); });

    // the change's calls: the short burns cut short, or the long burn
    auto* calls = WildFireSource(*title.canvas, "VuzudOrirudoAudio");
    const Clip once = WildFireClip("VuzudOrirudo_WildChangeOnce", 0.6f);
    const Clip both = WildFireClip("VuzudOrirudo_WildChangeBoth", 1.5f);
    // A change raises exactly one of these two events, so the short and the long sound do not
    // overlap within one change.
    special->_OnOnceAudio.AddPersistentListener(calls, [once](platform::AudioSource& a) { a.PlayOneShot(once); });
    special->_OnSpAudio.AddPersistentListener(calls, [both](platform::AudioSource& a) { a.PlayOneShot(both); });

    // each spin starts without a change shown, and learns whether it holds a feature game
    spin->_OnStart.AddPersistentListener(special,
                                         [](VuzudOrirudoSpecialPlayer& s, const Response&) { s.SpProcess(false); });
    // Must come before the chain's end, where Stop reads the flag to decide whether the fire goes
    // out.
    spin->_OnStart.AddPersistentListener(feature, &VuzudOrirudoFeaturePlayer::HasFeatureGame);
}

}  // namespace

void RegisterWildFireScenes() {
    // The shared title support is registered ahead of the scenes that are built on it.
    scenes::RegisterSlotTitleSceneSupport();
    // Only the builder functions are stored here, keyed by scene name; no scene is built by this
    // call.
    platform::SceneRegistry::Register(std::string(kZidoriz), BuildZidoriz);
    platform::SceneRegistry::Register(std::string(kVuzudOrirudo), BuildVuzudOrirudo);
}

}  // namespace big_reels
