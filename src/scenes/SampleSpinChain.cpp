/*
 * Builds the scene objects that play one spin and ties them together with event listeners.
 * BuildSampleSpinChain is the entry: it fills the effect pool through AddSampleHitEffects, makes
 * the players and the line views, then joins each step's end events to the next step's start. The
 * prize check feeds the pay table producer again, which turns the chain into a loop over a spin's
 * entries. Where the caller supplies a join function, that function does the whole joining of its
 * step and the default listener is left out.
 */
#include "scenes/SampleSpinChain.h"

#include <set>
#include <string>

#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SampleFeatureScenes.h"
#include "slot/core/Line.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/machines/WindowSymbolResult.h"
#include "slot/flow/spin/SpinEffectPlayer.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/effects/PlayEffectObject.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/LinePayResultsPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "slot/present/win/WinPlayer.h"

namespace scenes {

namespace {

// The size of one window cell's hit effect on the canvas (the machine's symbol views are 140 × 130).
constexpr float kSampleHitWidth = 140.0f;
constexpr float kSampleHitHeight = 130.0f;
// A pay line's drawing: a thin bar across the window.
constexpr float kSampleLineWidth = 760.0f;
constexpr float kSampleLineHeight = 8.0f;
constexpr float kSampleLineRowPitch = 140.0f;

// Adds one pool template per distinct hit effect name, so symbols that share a name share a
// template. Names are compared within this call alone; templates already in the pool are not
// looked at.
void AddSampleHitEffects(platform::SceneObject* poolObject, const SlotModule::SlotModule_SlotsMachineParameter& machine,
                         std::shared_ptr<platform::AnimatorController> controller) {
    std::set<std::string> made;
    for (const auto& identity : machine.SymbolIdentities()) {
        const std::string& name = identity.HitEffectName();
        // The empty test comes first, so an empty name never enters the set. insert().second is
        // false for a name seen before: identities named A, B, A give two templates.
        if (name.empty() || !made.insert(name).second) continue;
        // The controller is captured by value, so the lambda holds its own share and does not
        // depend on this function's arguments staying alive.
        AddPoolTemplate(poolObject->transform(), name, [controller](platform::SceneObject& root) {
            platform::EnsureRectTransform(root)->setSizeDelta({kSampleHitWidth, kSampleHitHeight});
            root.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(255, 214, 64, 110));
            auto* animator = root.AddComponent<platform::Animator>();
            if (controller) animator->setRuntimeAnimatorController(controller);
            // a pay line's hit frame: its look on a full reel (the frame only) or elsewhere
            root.AddComponent<SymbolHitScript>();
            auto* effect = root.AddComponent<AnimationEffect>();
            // the effect goes back to the pool once its animation is over
            effect->_OnAnimationEnd.AddPersistentListener(effect, &Effect::Despawn);
        });
    }
}

// The reels' flash: "Play" runs it once; its end calls the spin effect player's EffectStop.
constexpr const char* kSampleSpinEffectController = R"({
  "name": "SpinEffect",
  "parameters": [{"name": "Play", "type": "Trigger"}],
  "layers": [{"defaultState": "Idle", "states": [
    {"name": "Idle", "length": 1, "loop": true, "transitions": [{"to": "Play", "conditions": [{"parameter": "Play"}]}]},
    {"name": "Play", "length": 0.45, "events": [{"time": 0.45, "function": "EffectStop"}],
     "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}
  ]}]
})";

// The flash over the reels and its player, once every reel has stopped and before the spin ends.
void AddSampleSpinEffect(platform::SceneObject& canvas, SpinPlayer& spin) {
    platform::SceneObject* object = canvas.CreateChild("SpinEffect");
    platform::EnsureRectTransform(*object);
    // The animator and the effect player share one object, because the controller's EffectStop
    // event has to reach the player.
    auto* animator = object->AddComponent<platform::Animator>();
    animator->setRuntimeAnimatorController(SampleFeatureController(kSampleSpinEffectController));
    auto* effect = object->AddComponent<SpinEffectPlayer>();
    effect->HasEffect = true;
    // From here on the spin's end depends on the flash. The _OnStop listener below is what lets
    // the spin go on; without it nothing in this function would release the wait.
    spin.WaitOnStopBefore = true;
    spin.OnStopBefore().AddPersistentListener(effect, &SpinEffectPlayer::Play);
    // The player only announces its start. The trigger moves the animator from Idle to Play, and
    // the event at 0.45, that state's full length, calls EffectStop and so leads to the listener
    // below.
    effect->_OnPlay.AddPersistentListener(
        animator, [](platform::Animator& a, const SpinEffectPlayer::Response&) { a.SetTrigger("Play"); });
    effect->_OnStop.AddPersistentListener(
        &spin, [](SpinPlayer& s, const SpinEffectPlayer::Response&) { s.StopStopBeforeStop(); });
}

}  // namespace

SampleSpinChain BuildSampleSpinChain(const SampleSpinChainParts& parts) {
    using Check = void (CheckPrizeDataPlayer::*)(CheckPrizeDataPlayer::Response);
    using SetPrize = void (PayTableProducer::*)(const SlotModule::PRIZE_DATA_ST&);
    // Tested before anything is created, so a refused call leaves the scene as it was. The other
    // parts are optional and are tested where they are used.
    if (!parts.canvas || !parts.machine || !parts.engine || !parts.producer) return {};

    // the scene's one effect pool, made here unless another part of the scene made it
    platform::SceneObject* poolObject = parts.effectPool;
    if (!poolObject) {
        poolObject = platform::SceneObject::Create("EffectPool");
        poolObject->AddComponent<EffectPool>();
    }
    if (parts.machineParameter) AddSampleHitEffects(poolObject, *parts.machineParameter, parts.hitEffectController);

    auto* flow = platform::SceneObject::Create("SlotFlow");
    auto* windowResult = flow->CreateChild("WindowSymbolResult")->AddComponent<WindowSymbolResult>();
    auto* spin = flow->CreateChild("SpinPlayer")->AddComponent<SpinPlayer>();
    spin->_StartSpinDuration = 0.1f;
    spin->_LoopDuration = 0.5f;
    spin->_FinalDuration = 0.2f;
    auto* check = flow->CreateChild("CheckPrizeDataPlayer")->AddComponent<CheckPrizeDataPlayer>();

    // the lines and hit effects draw over the machine
    platform::SceneObject* lineObject = parts.canvas->CreateChild("LinePayResultsPlayer");
    platform::EnsureRectTransform(*lineObject);
    // Without a pay table the count is 0: no line views are made, but the line player is still
    // built and the chain stays whole.
    const size_t lines = parts.payTable ? parts.payTable->PayLines().size() : 0;
    for (size_t k = 0; k < lines; ++k) {
        platform::SceneObject* lineView = lineObject->CreateChild("Line" + std::to_string(k));
        auto* rect = platform::EnsureRectTransform(*lineView);
        rect->setSizeDelta({kSampleLineWidth, kSampleLineHeight});
        // the three rows' lines across their rows, the others through the middle
        const float row = k < 3 ? static_cast<float>(k) : 1.0f;
        // Rows 0, 1 and 2 give y = 140, 0 and -140, from top to bottom. Lines from index 3 on take
        // row 1 and lie at 0 as well.
        rect->setAnchoredPosition({0.0f, (1.0f - row) * kSampleLineRowPitch});
        lineView->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(255, 64, 64));
        lineView->AddComponent<Line>()->_Index = static_cast<int32_t>(k);
        // Views start hidden, so a line is seen only once a player switches it on.
        lineView->SetActive(false);
    }
    // The names "HitEffects" and "ChipPoolFrame" are also looked up on the title's canvas when the
    // win shows are built, so a rename here has to be made there too.
    platform::SceneObject* hitEffects = parts.canvas->CreateChild("HitEffects");
    platform::EnsureRectTransform(*hitEffects);
    platform::SceneObject* chipFrame = parts.canvas->CreateChild("ChipPoolFrame");
    platform::EnsureRectTransform(*chipFrame);
    auto* linePlayer = lineObject->AddComponent<SlotModule::LinePayResultsPlayer>();
    linePlayer->_EffectRoot = hitEffects->transform();
    linePlayer->_chipPoolFrame = chipFrame;

    // Both players hear the same spin event; the window result is registered ahead of the spin
    // player.
    parts.machine->_SlotModule_OnSpin.AddPersistentListener(windowResult, &WindowSymbolResult::Play);
    parts.machine->_SlotModule_OnSpin.AddPersistentListener(spin, &SpinPlayer::Play);
    if (parts.spinEffect) AddSampleSpinEffect(*parts.canvas, *spin);
    // By default the spin player answers its own listen event by stopping normally. A join
    // function takes over that duty and must see to the stop itself.
    if (parts.joinListen) {
        parts.joinListen(*spin);
    } else {
        spin->_OnListen.AddPersistentListener(spin, &SpinPlayer::NormalStop);
    }
    if (parts.joinSpinToPay) {
        parts.joinSpinToPay(*spin, *parts.producer);
    } else {
        // A spin can end by stopping or by passing. Both ends have to reach the pay step, or a
        // passed spin would halt the chain here.
        spin->_OnStop.AddPersistentListener(parts.producer, &PayTableProducer::GenerateWindowPrizes);
        spin->_OnPass.AddPersistentListener(parts.producer, &PayTableProducer::GenerateWindowPrizes);
    }
    // The cast names the member that takes the prize data by const reference, as the event hands
    // it over.
    parts.engine->_OnPrizeDataEvent.AddPersistentListener(parts.producer,
                                                          static_cast<SetPrize>(&PayTableProducer::PRIZE_DATA_ST));
    // This step is joined before the prize check's joins below. The free game's hooks rely on that
    // order: its players are made in this one and linked to the check in joinPaidToCheck.
    if (parts.joinPayToLines)
        parts.joinPayToLines(*parts.producer, *linePlayer);
    else
        parts.producer->_SlotModule_OnResponse.AddPersistentListener(linePlayer,
                                                                     &SlotModule::LinePayResultsPlayer::Play);
    if (parts.joinPassToCheck)
        parts.joinPassToCheck(*parts.producer, *check);
    else
        parts.producer->_SlotModule_OnPass.AddPersistentListener(check,
                                                                 static_cast<Check>(&CheckPrizeDataPlayer::Check));
    // Capturing parts by reference is enough because the lambda is called only within this
    // function and is not stored in a listener.
    auto toCheck = [&parts, check](SlotModule::SlotModule_SlotsResponseEvent& paid) {
        if (parts.joinPaidToCheck)
            parts.joinPaidToCheck(paid, *check);
        else
            paid.AddPersistentListener(check, static_cast<Check>(&CheckPrizeDataPlayer::Check));
    };
    // The first match decides. joinLinesToCheck bypasses both the win player and joinPaidToCheck;
    // with a win player the check waits for that player's end; otherwise the line player's two end
    // events go to the check through toCheck.
    if (parts.joinLinesToCheck) {
        parts.joinLinesToCheck(*linePlayer, *check);
    } else if (parts.winPlayer) {
        linePlayer->_OnStop.AddPersistentListener(parts.winPlayer, &SlotModule::WinPlayer::Play);
        linePlayer->_OnPass.AddPersistentListener(parts.winPlayer, &SlotModule::WinPlayer::Play);
        toCheck(parts.winPlayer->_OnStop);
        toCheck(parts.winPlayer->_OnPass);
    } else {
        toCheck(linePlayer->_OnStop);
        toCheck(linePlayer->_OnPass);
    }
    // This link closes the loop: the check asks for the next entry, and the producer's response or
    // pass leads back to the check.
    if (parts.joinNextEntryToPay) {
        parts.joinNextEntryToPay(*check, *parts.producer);
    } else {
        check->PayTableProducer.AddPersistentListener(parts.producer, &PayTableProducer::GenerateWindowPrizes);
    }
    return {spin, check};
}

}  // namespace scenes
