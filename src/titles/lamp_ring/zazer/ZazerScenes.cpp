/*
 * Builds the main and the free-game scene of two titles from one pair of templates and registers
 * them by name. The main scene moves the won feature between the entries around the pay steps,
 * then at the chain's end plays the hint and loads the free game if the result holds one. The free
 * scene rolls the marked cells before paying, counts its spins at the chain's end and goes back
 * after the last. The scenes share their state through GameProxy, whose counts are set before the
 * load. The join callbacks fill locals by reference, so they have to run inside
 * BuildSlotTitleScene.
 */
#include "titles/lamp_ring/zazer/ZazerScenes.h"

#include <functional>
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
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SlotTitleScene.h"
#ifdef GLIX_TESTER_TOOLS
#include "scenes/TesterToolsScene.h"
#endif
#include "slot/core/GameProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/LinePayResultsPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "titles/TitleAmounts.h"
#include "titles/lamp_ring/zazer/ZazerChangeReels.h"
#include "titles/lamp_ring/zazer/ZazerFeaturePlayers.h"

namespace titles {

namespace {

using SlotModule::SlotType;

// The same number is matched against the scene table's KindID and the result's FeatureID, so the
// two have to agree.
constexpr int kZazerFreeFeature = 1;
// A bit within a scheme value, tested with &, so other bits may be set beside it: 33 marks a cell,
// 31 does not.
constexpr int32_t kZazerChangeFlag = 32;

// Gives the scene of the first matching row, or an empty name without a pay table or such a row;
// toFree takes an empty name as no free game to load.
std::string ZazerFreeScene(const scenes::SlotTitleScene& title) {
    if (!title.assets.payTable) return {};
    for (const auto& row : title.assets.payTable->FeatureGameSceneTable())
        if (row.KindID == kZazerFreeFeature) return row.FeatureGameScene;
    return {};
}

// HandOver and Hint differ between the titles just by namespace: both variants derive from the
// same base and add nothing.
template <class HandOver, class Hint>
void BuildZazerMain(platform::Scene& scene, const std::string& name) {
    HandOver* tableHandOver = nullptr;
    HandOver* winHandOver = nullptr;
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = name;
    setup.bundleName = name;
    // the first entry's feature moves to the second before the first is paid ...
    setup.joinSpinToPay = [&](SpinPlayer& spin, PayTableProducer& producer) {
        tableHandOver = platform::SceneObject::Create("ZazerAndRirizuRozuChangeResponse")->AddComponent<HandOver>();
        // The spin can end through _OnStop or _OnPass, and both go through TablePlay. The producer
        // is hung on the hand-over and not on the spin here, which puts the move before the first
        // entry's prizes are generated.
        auto play = [](HandOver& h, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) { h.TablePlay(r); };
        spin._OnStop.AddPersistentListener(tableHandOver, play);
        spin._OnPass.AddPersistentListener(tableHandOver, play);
        tableHandOver->_OnStop.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
    };
    // ... and the second, once paid, is marked where the first showed the trigger
    setup.joinPaidToCheck = [&](SlotModule::SlotModule_SlotsResponseEvent& paid, CheckPrizeDataPlayer& check) {
        // A second component is needed because _OnStop is wired per instance: here it leads to the
        // check, on tableHandOver to the producer. One shared instance would run both after either
        // step.
        winHandOver = platform::SceneObject::Create("ZazerAndRirizuRozuChangeResponse_Win")->AddComponent<HandOver>();
        paid.AddPersistentListener(
            winHandOver,
            [](HandOver& h, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) { h.WinPlay(r); });
        winHandOver->_OnStop.AddPersistentListener(
            &check, [](CheckPrizeDataPlayer& c, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
                c.Check(r);
            });
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.chainEnd) return;
#ifdef GLIX_TESTER_TOOLS
    // the tester's buttons of prepared windows (index 6 opens them)
    if (name == kZazer)
        scenes::BuildTitleTestPanel(*title.canvas, {"Close", "S1", "W1", "W2", "W3", "W4"}, 6,
                                    [](platform::SceneObject& panel) -> std::function<void(int32_t)> {
                                        auto* buttons = scenes::AddTitleTestButtons<Zazer_TextBtn>(panel);
                                        return [b = platform::Ref<Zazer_TextBtn>(buttons)](int32_t i) {
                                            if (b) b->BtnClick(i);
                                        };
                                    });
#endif

    // the hint: one pooled effect when the second entry's sp says so
    platform::SceneObject* hintObject = platform::SceneObject::Create("DragonPlayer");
    auto* hint = hintObject->AddComponent<Hint>();
    hint->EffectLogoName = "ZazerHint";
    hint->_EffectRoot = title.canvas->transform();
    // The hint reads the entries stored here and not the response, so they have to arrive before
    // the chain's end calls Play.
    if (title.engine)
        title.engine->_OnScriptDataSt.AddPersistentListener(
            hint, [](Hint& h, const std::vector<SlotModule::SCRIPT_DATA_ST>& entries) { h.ScriptST(entries); });
    for (platform::SceneObject* top : scene.GetRootGameObjects()) {
        if (top->name() != "EffectPool") continue;
        auto hit = title.assets.hitEffect;
        // The template's name has to equal EffectLogoName, or Hint finds no effect, logs that and
        // goes straight on to _OnStop. The controller is captured by value so that the builder
        // does not depend on title, a local.
        scenes::AddPoolTemplate(top->transform(), "ZazerHint", [hit](platform::SceneObject& o) {
            platform::EnsureRectTransform(o)->setSizeDelta({400, 200});
            o.AddComponent<platform::Image>();
            auto* animator = o.AddComponent<platform::Animator>();
            if (hit) animator->setRuntimeAnimatorController(hit);
            auto* effect = o.AddComponent<AnimationEffect>();
            effect->_OnStopEffect.AddPersistentListener(effect, [](AnimationEffect& e, Effect*) { e.Despawn(); });
        });
    }
    // the small sounds: two line calls in turn as the lines show; the feature's numbered calls, 1 as the
    // hint shows and 2 as the spin goes into its free game
    platform::SceneObject* sounds = title.canvas->CreateChild("ZazerSounds");
    // One source serves the line sounds and the feature calls, so the Stop at the start of
    // LineTurnAudios::Play acts on both.
    auto* source = sounds->AddComponent<platform::AudioSource>();
    source->setPlayOnAwake(false);
    if (auto* linePlayer = title.canvas->GetComponentInChildren<SlotModule::LinePayResultsPlayer>(true)) {
        auto* lines = sounds->AddComponent<SlotModule::LineTurnAudios>();
        lines->AudioSource = source;
        for (const char* clip : {"_LineA", "_LineB"})
            lines->LineAudioClip.push_back(std::make_shared<platform::AudioClip>(name + clip, 0.8f, 44100, 1));
        // Setting the turn back as the lines begin makes the first line use _LineA, the clip for
        // lineMusicType false.
        linePlayer->_OnInitial.AddPersistentListener(lines, &SlotModule::LineTurnAudios::ResetLineCount);
        linePlayer->_OnPayLine.AddPersistentListener(lines, &SlotModule::LineTurnAudios::Play);
    }
    auto* feature = sounds->AddComponent<::Zazer::PlayEffectAudio>();
    feature->_audio = source;
    // The order sets the numbers PlayAudio takes: 1 is _HintCall, 2 is _FreeGameCall.
    for (const char* clip : {"_HintCall", "_FreeGameCall"})
        feature->_audionClip.push_back(std::make_shared<platform::AudioClip>(name + clip, 1.5f, 44100, 1));
    hint->_OnStart.AddPersistentListener(feature, &::Zazer::PlayEffectAudio::PlayAudio, 1);

    // the chain's end: the hint, then the free game when the spin won it
    const std::string freeScene = ZazerFreeScene(title);
    title.chainEnd->OnResponse.AddPersistentListener(
        hint, [](Hint& h, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) { h.Play(); });
    platform::Ref<::Zazer::PlayEffectAudio> call = feature;
    // Starts the free game for the first record with FeatureID 1 and at least one play. With
    // records {FeatureID 0, PlayTimes 3} and {FeatureID 1, PlayTimes 8}, the index becomes 1, the
    // total 8 and the current count 0. If none fits, no scene is loaded.
    auto toFree = [freeScene, call](platform::SceneObject&) {
        if (!GameProxy::IsExist() || freeScene.empty()) return;
        const auto& r = GameProxy::Instance()->SlotModule_Response();
        if (!r) return;
        for (size_t i = 0; i < r->FeatureGameResult.size(); ++i) {
            const auto& f = r->FeatureGameResult[i];
            if (f.FeatureID != kZazerFreeFeature || f.PlayTimes < 1) continue;
            // Index, flag and counts are written before LoadScene, because the free scene compares
            // its spin count with the total stored here.
            r->FeatureGameResultIndex = static_cast<int32_t>(i);
            r->IsInFeatureGamePlayerState = true;
            GameProxy::Instance()->FreeGameTotalCount(f.PlayTimes);
            GameProxy::Instance()->FreeGameCurrentCount(0);
            if (call) call->PlayAudio(2);
            platform::SceneManager::LoadScene(freeScene);
            return;
        }
    };
    // Hung on both ends, so the free game starts whether or not a hint was shown.
    hint->_OnStop.AddPersistentListener(hintObject, toFree);
    hint->_OnPass.AddPersistentListener(hintObject, toFree);
}

// One change cell at window cell `cell`: cell object → holder → reel (state machine, sound, four slots).
template <class Reel>
Reel* BuildZazerChangeCell(platform::Transform& root, int32_t cell, const platform::Transform* at,
                           const std::shared_ptr<platform::AnimatorController>& controller) {
    platform::SceneObject* cellObject = root.sceneObject()->CreateChild("ChangeCell" + std::to_string(cell));
    platform::EnsureRectTransform(*cellObject)->setSizeDelta({130, 130});
    // A cell without a window symbol to stand on keeps the position it was created with under the
    // root.
    if (at) cellObject->transform()->setPosition(at->position());
    platform::SceneObject* holder = cellObject->CreateChild("Holder");
    platform::EnsureRectTransform(*holder);
    platform::SceneObject* reelObject = holder->CreateChild("Reel");
    platform::EnsureRectTransform(*reelObject)->setSizeDelta({120, 120});
    auto* animator = reelObject->AddComponent<platform::Animator>();
    if (controller) animator->setRuntimeAnimatorController(controller);
    reelObject->AddComponent<platform::AudioSource>()->setPlayOnAwake(false);
    for (int v = 0; v < 4; ++v) {
        platform::SceneObject* slot = reelObject->CreateChild("Slot" + std::to_string(v));
        platform::EnsureRectTransform(*slot)->setSizeDelta({110, 110});
        auto* image = slot->AddComponent<platform::Image>();
        auto* symbol = slot->AddComponent<SlotModule_Symbol>();
        symbol->_Image = image;
        slot->SetActive(v == 1);  // the landing slot is the one shown
    }
    // The reel comes last, once the animator and the slots it is given exist. _Symbols follows the
    // slot order, so _Symbols[1] is the visible one.
    auto* reel = reelObject->AddComponent<Reel>();
    reel->_OrderIndex = cell;
    reel->_Animator = animator;
    reel->_Symbols.clear();
    for (int v = 0; v < 4; ++v) reel->_Symbols.emplace_back(reelObject->child(v)->GetComponent<SlotModule_Symbol>());
    for (int c = 0; c < 4; ++c)
        reel->AudioClip.push_back(
            std::make_shared<platform::AudioClip>("ChangeReel" + std::to_string(c), 0.2f, 44100, 1));
    return reel;
}

template <class Roll, class Reel, class Finish>
void BuildZazerFree(platform::Scene& scene, const std::string& titleName) {
    Roll* roll = nullptr;
    std::shared_ptr<platform::AnimatorController> reelController;
    platform::Transform* cellRoot = nullptr;
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = titleName + "_FreeGame";
    setup.bundleName = titleName;
    setup.slotType = SlotType::FreeGame;
    setup.joinSpinToPay = [&](SpinPlayer& spin, PayTableProducer& producer) {
        platform::SceneObject* rollObject = platform::SceneObject::Create(kZazerReSpin);
        rollObject->AddComponent<platform::AudioSource>()->setPlayOnAwake(false);
        roll = rollObject->AddComponent<Roll>();
        roll->RollTimes = 6;
        roll->_WaitSpecialEffectTime = 0.3f;
        for (int c = 0; c < 4; ++c)
            roll->AudioClip.push_back(
                std::make_shared<platform::AudioClip>("ReSpin" + std::to_string(c), 0.3f, 44100, 1));
        // the marked cells of the entry get a change reel each; an entry without one is paid at once
        platform::Ref<Roll> rollRef = roll;
        // A null response or an entry without a target goes straight to the producer. Otherwise
        // Play starts the roll, and the producer is reached later through roll->_OnStop. The
        // producer is captured by reference and must outlive these listeners.
        auto stopped = [rollRef, &producer](SpinPlayer&,
                                            const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
            if (!rollRef || !r || !Roll::Target(*r)) {
                producer.GenerateWindowPrizes(r);
                return;
            }
            rollRef->Play();
        };
        spin._OnStop.AddPersistentListener(&spin, stopped);
        spin._OnPass.AddPersistentListener(&spin, stopped);
        roll->_OnStop.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.machine || !title.chainEnd || !roll) return;
    if (title.bundle) {
        std::string error;
        // The cast gives null for a missing asset and for one of another controller type. That is
        // logged and the cells are then built without a controller, so the scene still opens.
        reelController = std::dynamic_pointer_cast<platform::AnimatorController>(
            title.bundle->LoadAsset<platform::RuntimeAnimatorController>("ChangeReel", error));
        if (!reelController) Debug::LogError(titleName + ": ChangeReel: " + error);
    }
    platform::SceneObject* rootObject = title.canvas->CreateChild(kZazerChangeReelRoot);
    platform::EnsureRectTransform(*rootObject);
    cellRoot = rootObject->transform();
    // Set here and not where roll is made, because the canvas is at hand once the build has
    // returned.
    roll->_EffectRoot = cellRoot;

    // each free spin asks the game server and takes no bet (the kit keeps its result as the free-game result)
    title.machine->_FreeSpin = true;
    if (title.backend) title.backend->InFreeGameCallAPI = true;
    // before a roll: last roll's cells gone, one per marked cell of the entry at its window cell
    platform::Ref<SlotsMachine> machine = title.machine;
    title.machine->_SlotModule_OnSpin.AddPersistentListener(
        rootObject, [machine, reelController](platform::SceneObject& root,
                                              const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
            // Clearing comes before the tests so that an entry without marks does not keep the
            // cells of the last roll. Counting down keeps the indexes still to come right even if
            // a child leaves at once.
            for (int i = root.childCount() - 1; i >= 0; --i) platform::Object::Destroy(root.child(i));
            if (!r || !machine) return;
            const auto* entry = r->GetCurSCRIPT_DATA_ST();
            if (!entry || !entry->scheme) return;
            const auto window = machine->SlotModule_GetWindowSymbols();
            for (size_t cell = 0; cell < entry->scheme->size(); ++cell) {
                // A scheme of {0, 32, 33} gives change cells 1 and 2. The index is also passed on
                // as the reel's _OrderIndex, so it must stay the window index.
                if (!((*entry->scheme)[cell] & kZazerChangeFlag)) continue;
                const platform::Transform* at =
                    cell < window.size() && window[cell] ? window[cell]->transform() : nullptr;
                BuildZazerChangeCell<Reel>(*root.transform(), static_cast<int32_t>(cell), at, reelController);
            }
        });
    // the landed symbol stands in the window's marked cells
    roll->_OnStop.AddPersistentListener(
        title.machine, [](SlotsMachine& m, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
            const auto* entry = r ? r->GetCurSCRIPT_DATA_ST() : nullptr;
            if (!entry || !entry->scheme || !entry->symbol) return;
            const auto window = m.SlotModule_GetWindowSymbols();
            // The loop ends at the shorter of scheme and window, and symbol is checked apart since
            // it may be shorter still. A marked cell whose server symbol is 5 takes the rank that
            // TransFormToSymbolRank gives for 5.
            for (size_t cell = 0; cell < entry->scheme->size() && cell < window.size(); ++cell)
                if (((*entry->scheme)[cell] & kZazerChangeFlag) && window[cell] && cell < entry->symbol->size())
                    window[cell]->Rank(ReelTool::TransFormToSymbolRank((*entry->symbol)[cell]));
        });

    // the finish after the last free spin, then back to the main scene
    platform::SceneObject* finishObject = platform::SceneObject::Create("ZazerFeatureGameFinish");
    // The sound source has to sit on this object, because the finish player looks for it with
    // GetComponent on itself.
    finishObject->AddComponent<platform::AudioSource>()->setPlayOnAwake(false);
    auto* finish = finishObject->AddComponent<Finish>();
    finish->_effectRoot = title.canvas->transform();
    finish->AudioClip = {std::make_shared<platform::AudioClip>("ZazerFinish", 1.0f, 44100, 1),
                         std::make_shared<platform::AudioClip>("ZazerFinishQueen", 1.0f, 44100, 1)};
    platform::SceneObject* pool = title.canvas->CreateChild("ZazerObjectPool");
    pool->AddComponent<GameObjectSubPool>()->setSubPools({platform::Ref<platform::SceneObject>(pool)});
    // This has to match what the Finish class returns from EffectName, or PlayBasicEffect finds
    // nothing in the pool and the finish goes on without an effect.
    const std::string effectName = std::is_same_v<Finish, SlotModule::ZazerFeatureGameFinish>
                                       ? "Zazer_FeatureGameFinish"
                                       : "Example_FeatureGameFinish";
    constexpr bool zazer = std::is_same_v<Finish, SlotModule::ZazerFeatureGameFinish>;
    scenes::AddPoolTemplate(pool->transform(), effectName, [](platform::SceneObject& o) {
        platform::EnsureRectTransform(o)->setSizeDelta({600, 300});
        o.AddComponent<platform::Image>();
        o.AddComponent<platform::Animator>();
        SlotModule::ZazerFinishEffect* effect = zazer ? static_cast<SlotModule::ZazerFinishEffect*>(
                                                            o.AddComponent<SlotModule::Zazer_FeatureGameFinishEffect>())
                                                      : o.AddComponent<SlotModule::Example_FeatureGameFinishEffect>();
        auto* total = o.CreateChild("TotalWin")->AddComponent<platform::Text>();
        effect->_TotalWin.AddPersistentListener(total, [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
        // the effect's animation ends after two seconds
        effect->RegisterMessage("ZazerFinishEnd", [effect] { effect->End(); });
        // The title text is not used; the event serves as the sign that Play has begun. Two
        // seconds later End raises _OnEffectStop, where PlayBasicEffect's listener gives the
        // object back to the pool.
        effect->_OnStringKey.AddPersistentListener(
            effect, [](SlotModule::ZazerFinishEffect& e, const std::string&) { e.Invoke("ZazerFinishEnd", 2.0f); });
    });
    const std::string mainScene = titleName;
    title.chainEnd->OnResponse.AddPersistentListener(
        finish, [](Finish& f, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
            if (!GameProxy::IsExist()) return;
            GameProxy* g = GameProxy::Instance();
            // toFree set the count to 0, so with a total of 8 the first seven calls just count and
            // the eighth calls Play. The >= also ends the feature when the count has run past the
            // total.
            g->FreeGameCurrentCount(g->FreeGameCurrentCount() + 1);
            if (g->FreeGameCurrentCount() >= g->FreeGameTotalCount()) f.Play(r);
        });
    auto back = [mainScene](Finish&, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) {
        // Takes back the flag that toFree set on the main response, before leaving the free scene.
        if (GameProxy::IsExist())
            if (const auto& spin = GameProxy::Instance()->SlotModule_Response())
                spin->IsInFeatureGamePlayerState = false;
        platform::SceneManager::LoadScene(mainScene);
    };
    // _OnPass leads back as well, because the last entry may not show the finish symbol; without
    // it the game would stay in the free scene.
    finish->_OnStop.AddPersistentListener(finish, back);
    finish->_OnPass.AddPersistentListener(finish, back);
}

}  // namespace

// Shared support and the reel states are registered ahead of the scenes that build on them.
void RegisterZazerScenes() {
    scenes::RegisterSlotTitleSceneSupport();
    SlotModule::RegisterChangeReelStates();
    platform::SceneRegistry::Register(std::string(kZazer), [](platform::Scene& s) {
        BuildZazerMain<SlotModule::Zazer::ZazerAndRirizuRozuChangeResponse, ::Zazer::DragonPlayer>(s,
                                                                                                   std::string(kZazer));
    });
    // toFree takes its scene name from the pay table, so the row with KindID 1 has to name this
    // scene. BuildZazerFree forms setup.sceneName with the same suffix, and the two have to stay
    // alike.
    platform::SceneRegistry::Register(std::string(kZazer) + "_FreeGame", [](platform::Scene& s) {
        BuildZazerFree<SlotModule::Zazer::ReSpin, SlotModule::Zazer_SlotModule_Reel,
                       SlotModule::ZazerFeatureGameFinish>(s, std::string(kZazer));
    });
    platform::SceneRegistry::Register(std::string(kDorivav), [](platform::Scene& s) {
        BuildZazerMain<SlotModule::ZazerAndRirizuRozuChangeResponse, ::DragonPlayer>(s, std::string(kDorivav));
    });
    platform::SceneRegistry::Register(std::string(kDorivav) + "_FreeGame", [](platform::Scene& s) {
        BuildZazerFree<SlotModule::ReSpin, SlotModule::Example_SlotModule_Reel, SlotModule::ExampleFeatureGameFinish>(
            s, std::string(kDorivav));
    });
}

}  // namespace titles
