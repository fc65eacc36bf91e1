#include "titles/elimination/RevizUre/RevizUreScene.h"

#include <memory>
#include <optional>
#include <string>

#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/DynamicEffect.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/ReelStopEventManager.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/audio/AudioManager.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "titles/TitleAmounts.h"
#include "titles/elimination/EliminationEffects.h"
#include "titles/elimination/RevizUre/RevizUreComboPlayer.h"
#include "titles/elimination/RevizUre/RevizUreDisplay.h"
#include "titles/elimination/RevizUre/RevizUreSameMachine.h"
#include "titles/small/SmallPresentation.h"

namespace revizure {

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
using SlotModule::SlotModule_SymbolRank;

constexpr const char* kRevizUreFallingSymbol = "RevizUreSymbol";
constexpr const char* kRevizUreFlyingScore = "RevizUreScore";
constexpr int32_t kRevizUreBoard = 5;
constexpr float kRevizUreCell = 130.0f;
constexpr float kRevizUreViewPitch = 56.0f;

// The falling copy: a reel animation on the title's hit-effect animation, which begins, ends and raises
// its end by itself, with the symbol's view below it.
void AddRevizUreFallingSymbol(platform::Transform* pool, std::shared_ptr<platform::AnimatorController> c) {
    scenes::AddPoolTemplate(pool, kRevizUreFallingSymbol, [c](platform::SceneObject& root) {
        platform::Animator* animator =
            elimination::AddEliminationHitEffect<ReelAnimation>(root, {kRevizUreCell, kRevizUreCell}, std::nullopt, c);
        // a falling picture catches no taps (its copies fly over the controls)
        elimination::AddEliminationSymbolView<RevizUreSameSymbol>(root, {kRevizUreCell, kRevizUreCell}, animator);
    });
}

// A collected scatter's light on its cell, and its flight to the collector: effects on the title's
// hit-effect animation that end by themselves; their pictures catch no taps.
constexpr const char* kRevizUreScatterClear = "RevizUreScatterClear";
constexpr const char* kRevizUreCollectFly = "RevizUreCollectFly";
void AddRevizUreCollectEffect(platform::Transform* pool, const char* name,
                              std::shared_ptr<platform::AnimatorController> c) {
    scenes::AddPoolTemplate(pool, name, [c](platform::SceneObject& root) {
        elimination::AddEliminationHitEffect<AnimationEffect>(root, {kRevizUreCell, kRevizUreCell},
                                                              platform::Color::FromBytes(120, 255, 160, 140), c);
    });
}

// The flying score: a dynamic effect that shows the amount it carries.
void AddRevizUreFlyingScore(platform::Transform* pool, std::shared_ptr<platform::AnimatorController> c) {
    scenes::AddPoolTemplate(pool, kRevizUreFlyingScore, [c](platform::SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({200.0f, 50.0f});
        auto* animator = root.AddComponent<platform::Animator>();
        if (c) animator->setRuntimeAnimatorController(c);
        auto* text = root.AddComponent<platform::Text>();
        // light on the dark board
        text->setColor(platform::Color::FromBytes(255, 236, 150));
        text->setAlignment(platform::TextAnchor::MiddleCenter);
        auto* effect = root.AddComponent<DynamicEffect>();
        effect->_OnDouble.AddPersistentListener(text, [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
        effect->_OnAnimationEnd.AddPersistentListener(effect, &Effect::Despawn);
    });
}

// The state machine of the level bars, the combo list and the fire spots: their parameters on one still
// state (the board has no animation of its own for them).
std::shared_ptr<platform::AnimatorController> RevizUreStates() {
    static const std::shared_ptr<platform::AnimatorController> states = platform::AnimatorController::FromJsonText(
        R"({"parameters": [{"name": "combo", "type": "Int"}, {"name": "Boost", "type": "Float", "default": 1},
            {"name": "Fall", "type": "Trigger"}], "layers": [{"states": [{"name": "Idle", "loop": true}]}]})");
    return states;
}

platform::Animator* RevizUreAnimator(platform::SceneObject& o) {
    auto* animator = o.AddComponent<platform::Animator>();
    animator->setRuntimeAnimatorController(RevizUreStates());
    return animator;
}

platform::Text* RevizUreText(platform::SceneObject& parent, const std::string& name, const std::string& text,
                             platform::Vector2 at) {
    platform::SceneObject* o = parent.CreateChild(name);
    platform::EnsureRectTransform(*o)->setAnchoredPosition(at);
    platform::EnsureRectTransform(*o)->setSizeDelta({150.0f, 40.0f});
    auto* t = o->AddComponent<platform::Text>();
    t->setColor(platform::Color::white());  // light on the title's dark screen
    t->setText(text);
    return t;
}

// The level bars (created last level first: the player takes them in reverse child order), the views
// of the combo list and the scatter collectors.
RevizUreComboPlayer* BuildRevizUreComboPlayer(platform::SceneObject& canvas) {
    platform::SceneObject* root = canvas.CreateChild(kRevizUreComboPlayer);
    // right of the board (the machine's buttons hold the left side): the level bars on top, the combo list,
    // the collectors above the chat and photo buttons
    platform::EnsureRectTransform(*root)->setAnchoredPosition({390.0f, 0.0f});
    for (int i = kRevizUreLevelBars; i-- > 0;) {
        platform::SceneObject* o = root->CreateChild("Level" + std::to_string(i));
        platform::EnsureRectTransform(*o)->setAnchoredPosition({static_cast<float>(i) * 60.0f - 60.0f, 300.0f});
        RevizUreAnimator(*o);
        auto* bar = o->AddComponent<RevizUreLevelItem>();
        bar->_index = i;
        platform::Text* multi = RevizUreText(*o, "Multi", "", {0.0f, 0.0f});
        bar->_OnMulti.AddPersistentListener(multi,
                                            [](platform::Text& t, int32_t v) { t.setText("x" + std::to_string(v)); });
    }
    platform::SceneObject* list = root->CreateChild("ComboList");
    platform::EnsureRectTransform(*list);
    for (int i = 0; i < kRevizUreComboViews; ++i) {
        platform::SceneObject* o = list->CreateChild("Combo" + std::to_string(i));
        platform::EnsureRectTransform(*o)->setAnchoredPosition(
            {0.0f, 220.0f - static_cast<float>(i) * kRevizUreViewPitch});
        auto* item = o->AddComponent<RevizUreComboItem>();
        item->_orderIndex = i;
        for (SlotModule_SymbolRank rank :
             {SlotModule_SymbolRank::Two, SlotModule_SymbolRank::Three, SlotModule_SymbolRank::Four,
              SlotModule_SymbolRank::Five, SlotModule_SymbolRank::Six, SlotModule_SymbolRank::Seven})
            item->_comboInfo.push_back({rank, nullptr});
        platform::Text* win = RevizUreText(*o, "Win", "", {40.0f, 0.0f});
        platform::Text* count = RevizUreText(*o, "Count", "", {-60.0f, 0.0f});
        item->_OnWin.AddPersistentListener(win, [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
        item->_OnCount.AddPersistentListener(count, [](platform::Text& t, int32_t v) { t.setText(std::to_string(v)); });
    }
    RevizUreAnimator(*list);
    const SlotModule_SymbolRank collected[kRevizUreCollectors] = {
        SlotModule_SymbolRank::ScatterA, SlotModule_SymbolRank::ScatterB, SlotModule_SymbolRank::ScatterC};
    for (int i = 0; i < kRevizUreCollectors; ++i) {
        platform::SceneObject* o = root->CreateChild("Collector" + std::to_string(i));
        platform::EnsureRectTransform(*o)->setAnchoredPosition({static_cast<float>(i) * 60.0f - 60.0f, -170.0f});
        auto* collector = o->AddComponent<RevizUreCollectItem>();
        collector->_targetRank = collected[i];
        platform::Text* count = RevizUreText(*o, "Count", "0", {0.0f, 0.0f});
        auto show = [](platform::Text& t, int32_t v) { t.setText(std::to_string(v)); };
        collector->_OnCount.AddPersistentListener(count, show);
        collector->_OnReconnectCount.AddPersistentListener(count, show);
    }
    auto* player = root->AddComponent<RevizUreComboPlayer>();
    player->_ComboAni = list->GetComponent<platform::Animator>();
    player->_multiArray = {2, 3, 5};
    for (SlotModule_SymbolRank rank : collected) {
        player->_collectArray.push_back({rank, kRevizUreCollectFull, ""});
        player->_collectResultInfo.push_back({rank, 0, kRevizUreCollectFly});
    }
    player->_scatterClearEffectName = kRevizUreScatterClear;
    player->_effectRoot = root->transform();
    player->Collect();
    return player;
}

// One frame per cell, cell c (reel-major) at its place on the board; hidden until a win shows it.
RevizUreUIController* BuildRevizUreFrames(platform::SceneObject& canvas, const SlotsMachine& machine) {
    platform::SceneObject* root = canvas.CreateChild(kRevizUreFrames);
    platform::EnsureRectTransform(*root);
    // the board is shown at the machine's scale (smaller when it does not fit the screen), its cells too
    root->transform()->setLocalScale(machine.transform()->localScale());
    const auto views = machine.SlotModule_GetWindowSymbols();
    for (int c = 0; c < kRevizUreBoard * kRevizUreBoard; ++c) {
        platform::SceneObject* o = root->CreateChild("Frame" + std::to_string(c));
        platform::EnsureRectTransform(*o)->setSizeDelta({kRevizUreCell, kRevizUreCell});
        if (static_cast<size_t>(c) < views.size() && views[c])
            o->transform()->setPosition(views[c]->transform()->position());
        auto* frame = o->AddComponent<platform::Image>();
        frame->setColor(platform::Color::FromBytes(255, 200, 60, 90));
        frame->setRaycastTarget(false);
        o->SetActive(false);
    }
    return root->AddComponent<RevizUreUIController>();
}

// The machine with a reel per column: its spawn points above the reel's top cell, the last child the
// lowest, so that a copy falling n cells from _roots[j] lands on row n - 1 - j.
RevizUreSameMachine* BuildRevizUreMachine(platform::SceneObject& canvas, const SlotsMachine& machine,
                                          ReelStopEventManager* hints) {
    platform::SceneObject* root = canvas.CreateChild("RevizUreSameMachine");
    platform::EnsureRectTransform(*root);
    root->transform()->setLocalScale(machine.transform()->localScale());
    const auto views = machine.SlotModule_GetWindowSymbols();
    for (int r = 0; r < kRevizUreBoard; ++r) {
        platform::SceneObject* reelObject = root->CreateChild("Reel" + std::to_string(r));
        platform::EnsureRectTransform(*reelObject);
        const size_t top = static_cast<size_t>(r * kRevizUreBoard);
        platform::Vector3 at{};
        float pitch = kRevizUreCell;
        if (top + 1 < views.size() && views[top] && views[top + 1]) {
            at = views[top]->transform()->position();
            pitch = at.y - views[top + 1]->transform()->position().y;
        }
        for (int k = 0; k < kRevizUreBoard; ++k) {
            platform::SceneObject* point = reelObject->CreateChild("Root" + std::to_string(k));
            platform::EnsureRectTransform(*point);
            point->transform()->setPosition({at.x, at.y + pitch * static_cast<float>(kRevizUreBoard - k), at.z});
        }
        reelObject->AddComponent<RevizUreSameReel>()->_symbolName = kRevizUreFallingSymbol;
    }
    platform::SceneObject* effects = canvas.CreateChild("RevizUreEffects");
    platform::EnsureRectTransform(*effects);
    effects->transform()->setLocalScale(machine.transform()->localScale());
    auto* same = root->AddComponent<RevizUreSameMachine>();
    same->_ReelStopEventManager = hints;
    same->_symbolName = kRevizUreFallingSymbol;
    same->_symbolRoot = root->transform();
    same->_effectRoot = effects->transform();
    same->_fallSpeed = 2.0f;
    return same;
}

void BuildRevizUre(platform::Scene& scene) {
    PayTableProducer* producer = nullptr;
    CheckPrizeDataPlayer* checker = nullptr;

    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = kRevizUre;
    setup.bundleName = kRevizUre;
    // a spin's first entry and every next one drop into the board before they are paid
    setup.joinSpinToPay = [&producer](SpinPlayer& spin, PayTableProducer& pay) {
        producer = &pay;
        auto arrive = [](PayTableProducer&, const Response& r) {
            if (!r || !RevizUreSameMachine::IsExist()) return;
            r->UpdateScheme();
            RevizUreSameMachine::Instance()->Play(r);
        };
        spin._OnStop.AddPersistentListener(&pay, arrive);
        spin._OnPass.AddPersistentListener(&pay, arrive);
    };
    setup.joinNextEntryToPay = [](CheckPrizeDataPlayer& check, PayTableProducer& pay) {
        // the next entry's window, which the server drew after the fall, becomes the board; the copies
        // falling over it stand in for it until the fall ends
        check.PayTableProducer.AddPersistentListener(&pay, [](PayTableProducer&, const Response& r) {
            const auto* entry = r ? r->GetCurSCRIPT_DATA_ST() : nullptr;
            if (!entry || !RevizUreSameMachine::IsExist()) return;
            if (SlotsMachine::IsExist())
                if (auto ranks = ReelTool::TransFormToSymbolRankAttachmentRank(entry->symbol)) {
                    r->WindowSymbolAndAttachementRanks = std::move(*ranks);
                    SlotsMachine::Instance()->SlotModule_Initialize(r->WindowSymbolAndAttachementRanks);
                    SlotsMachine::Instance()->SlotModule_AllSymbolTransparent(true);
                }
            r->UpdateScheme();
            RevizUreSameMachine::Instance()->Play(r);
        });
    };
    setup.joinPaidToCheck = [&checker](SlotModule::SlotModule_SlotsResponseEvent& paid, CheckPrizeDataPlayer& check) {
        checker = &check;
        // the wins into the combo list, the all-combo bonus, then every paying cell vanishes
        paid.AddPersistentListener(&check, [](CheckPrizeDataPlayer&, const Response& r) {
            if (!r || !RevizUreSameMachine::IsExist()) return;
            if (RevizUreComboPlayer::IsExist()) {
                RevizUreComboPlayer* combo = RevizUreComboPlayer::Instance();
                combo->PayResult(r);
                // collected scatters fly to their collectors, which take the step's counts
                if (!r->FeatureGameResult.empty()) {
                    combo->PayFeatureResult(r->FeatureGameResult.front().LineSymbolRanks);
                    combo->PlayScatterClearEffect(r);
                }
            }
            RevizUreSameMachine::Instance()->AllMatchPlay(r);
        });
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.machine || !producer || !checker) return;
    title.machine->_IsSameGame = true;
    title.machine->_SlotModule_SameGameParameter = std::make_shared<SlotModule::SlotModule_SameGameParameter>();

    auto* hints = title.canvas->CreateChild("RevizUreHints")->AddComponent<ReelStopEventManager>();
    hints->_scatterData = {ScatterData{SlotModule_SymbolRank::ScatterA, {}, 3, 0}};
    title.canvas->CreateChild("RevizUreSameSpinPlayer")->AddComponent<RevizUreSameSpinPlayer>();
    RevizUreSameMachine* same = BuildRevizUreMachine(*title.canvas, *title.machine, hints);
    RevizUreComboPlayer* combo = BuildRevizUreComboPlayer(*title.canvas);
    RevizUreUIController* frames = BuildRevizUreFrames(*title.canvas, *title.machine);
    auto* lines = title.canvas->CreateChild("RevizUrePayLinePlayer")->AddComponent<RevizUrePayLinePlayer>();
    lines->_PayLineParameter.SetSymbolPoint();
    platform::SceneObject* scoreObject = title.canvas->CreateChild("RevizUreScorePlayer");
    // the flying score rises over the board's top row, under the marquee and the bar
    platform::EnsureRectTransform(*scoreObject)->setAnchoredPosition({0.0f, 240.0f});
    auto* score = scoreObject->AddComponent<RevizUreScorePlayer>();
    score->_Transform = scoreObject->transform();
    score->EffectName(kRevizUreFlyingScore);
    score->IsPlay(true);
    auto* shake = title.canvas->CreateChild("RevizUreShake")->AddComponent<CameraShake>();
    shake->_targetTransform = title.machine->transform();
    platform::Text* comboText = RevizUreText(*title.canvas, kRevizUreCombo, "0", {520.0f, 300.0f});
    // the all-combo bonus's amount, shown for a moment
    platform::Text* bonusText = RevizUreText(*title.canvas, "RevizUreAllComboWin", "", {520.0f, 250.0f});
    auto* bonusClose = bonusText->sceneObject()->AddComponent<ScoreTextClose>();
    bonusClose->_CloseTime = 2.0f;
    bonusText->sceneObject()->SetActive(false);
    // the combo's music: a set of its own from five and from ten combos on
    auto* audio = title.canvas->CreateChild("RevizUreAudioPlayer")->AddComponent<RevizUreAudioPlayer>();
    audio->_AudioEvents.resize(2);
    audio->_AudioEvents[0].combo = 5;
    audio->_AudioEvents[1].combo = 10;
    auto* sounds = audio->sceneObject()->AddComponent<SlotModule::AudioManager>();
    audio->_AudioEvents[0].invoke.AddPersistentListener(sounds,
                                                        [](SlotModule::AudioManager& a) { a.Play("ComboLevel1"); });
    audio->_AudioEvents[1].invoke.AddPersistentListener(sounds,
                                                        [](SlotModule::AudioManager& a) { a.Play("ComboLevel2"); });
    frames->sceneObject()->AddComponent<color>();
    // two fire spots beside the board's lower corners; the more combos, the likelier and faster they burn
    frames->_UIInfos.resize(2);
    frames->_UIInfos[0].min = 0;
    frames->_UIInfos[0].max = 5;
    frames->_UIInfos[0]._interval = 30;
    frames->_UIInfos[0]._speed = 1.0f;
    frames->_UIInfos[1].min = 5;
    frames->_UIInfos[1].max = -1;
    frames->_UIInfos[1]._interval = 70;
    frames->_UIInfos[1]._speed = 2.0f;
    frames->_OnFire.resize(2);
    for (int i = 0; i < 2; ++i) {
        platform::SceneObject* spot = title.canvas->CreateChild("RevizUreFire" + std::to_string(i));
        platform::EnsureRectTransform(*spot)->setAnchoredPosition({i == 0 ? -265.0f : 265.0f, -160.0f});
        platform::EnsureRectTransform(*spot)->setSizeDelta({60.0f, 90.0f});
        auto* fire = spot->AddComponent<platform::Image>();
        fire->setColor(platform::Color::FromBytes(255, 120, 30, 200));
        fire->setEnabled(false);
        frames->_OnFireAni.emplace_back(RevizUreAnimator(*spot));
        frames->_OnFire[i].AddPersistentListener(fire, [](platform::Image& f) { f.setEnabled(true); });
    }
    if (platform::SceneObject* pool = platform::SceneObject::Find("EffectPool")) {
        AddRevizUreFallingSymbol(pool->transform(), title.assets.hitEffect);
        AddRevizUreFlyingScore(pool->transform(), title.assets.hitEffect);
        AddRevizUreCollectEffect(pool->transform(), kRevizUreScatterClear, title.assets.hitEffect);
        AddRevizUreCollectEffect(pool->transform(), kRevizUreCollectFly, title.assets.hitEffect);
        // the stop hint that the scatter's symbol names: a passing light on its cell
        scenes::AddPassingEffectTemplate(pool->transform(), "Hint_ScatterA", title.assets.hitEffect,
                                         {kRevizUreCell, kRevizUreCell});
    }

    // a new spin ends the copies of the last one and, in a fast auto spin, lets the machine skip
    title.machine->_SlotModule_OnSpin.AddPersistentListener(same, [](RevizUreSameMachine& m, const Response&) {
        m.StopAllEffect();
        m.CheckAutoSpin();
        m.StartAutoSpin();
    });
    same->_OnExtremelyAutoSpin.AddPersistentListener(same, [](RevizUreSameMachine& m) { m._fallSpeed = 4.0f; });
    same->_OnDefaultAutoSpin.AddPersistentListener(same, [](RevizUreSameMachine& m) { m._fallSpeed = 2.0f; });
    // a new spin starts the combo state over
    title.machine->_SlotModule_OnSpin.AddPersistentListener(combo,
                                                            [](RevizUreComboPlayer& c, const Response&) { c.Init(); });
    title.machine->_SlotModule_OnSpin.AddPersistentListener(frames, [](RevizUreUIController& f, const Response&) {
        f.CloseAllLine();
        f.Init();
    });
    combo->_OnCombo.AddPersistentListener(comboText,
                                          [](platform::Text& t, int32_t v) { t.setText(std::to_string(v)); });
    combo->_OnCombo.AddPersistentListener(frames, [](RevizUreUIController& f, int32_t v) { f.Combo(v); });
    combo->_OnCombo.AddPersistentListener(audio, &RevizUreAudioPlayer::PlayBGM);
    combo->_OnComboEffect.AddPersistentListener(frames, [](RevizUreUIController& f, int32_t) {
        f.Play(0);
        f.Play(1);
    });
    combo->_OnInit.AddPersistentListener(audio, &RevizUreAudioPlayer::OnInit);
    same->_OnAllComboWin.AddPersistentListener(bonusText, [](platform::Text& t, double v) {
        ShowTitleAmount(t, v);
        t.sceneObject()->SetActive(true);
        if (auto* close = t.GetComponent<ScoreTextClose>()) close->TextClose(close->_CloseTime);
    });
    combo->_OnPayLine.AddPersistentListener(lines, &RevizUrePayLinePlayer::PayLine);
    lines->_OnPayLinePos.AddPersistentListener(frames, &RevizUreUIController::PayLine);
    combo->_OnWin.AddPersistentListener(score, &RevizUreScorePlayer::Play);
    // the all-combo bonus shakes the board; the bonus ends at once, as the board has no animation for it
    same->_OnAllComboStart.AddPersistentListener(shake, &CameraShake::StartShack);
    same->_OnAllComboStart.AddPersistentListener(same, &RevizUreSameMachine::AllComboStopEffect);
    // the board dropped in: shown again, then the step's combo state and the pay
    auto arrived = [producer](RevizUreSameMachine&, const Response& r) {
        if (SlotsMachine::IsExist()) SlotsMachine::Instance()->SlotModule_AllSymbolTransparent(false);
        if (RevizUreComboPlayer::IsExist()) RevizUreComboPlayer::Instance()->Play(r);
        producer->GenerateWindowPrizes(r);
    };
    same->_OnStop.AddPersistentListener(same, arrived);
    same->_OnSkip.AddPersistentListener(same, arrived);
    same->_OnEliminateStop.AddPersistentListener(
        same, [checker, frames, shake, lines](RevizUreSameMachine&, const Response& r) {
            frames->CloseAllLine();
            lines->StopPayLine();
            shake->EndShack();
            checker->Check(r);
        });

    // the game entry's last roll: the collectors (and inside a feature the combo) of the spin left
    title.reconnect->_LastRollEvent.AddPersistentListener(combo, &RevizUreComboPlayer::ReconnectInitial);
}

}  // namespace

void RegisterRevizUreScenes() {
    scenes::RegisterSlotTitleSceneSupport();
    platform::SceneRegistry::Register(kRevizUre, BuildRevizUre);
}

}  // namespace revizure
