#include "titles/elimination/ZODevaz/ZODevazScene.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_SymbolIdentity.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/FreeGameController.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "titles/TitleAmounts.h"
#include "titles/elimination/EliminationEffects.h"
#include "titles/elimination/ZODevaz/ZODevazGameController.h"
#include "titles/elimination/ZODevaz/ZODevazHistory.h"
#include "titles/elimination/ZODevaz/ZODevazProcessPlayer.h"
#include "titles/elimination/ZODevaz/ZODevazSameMachine.h"
#include "titles/lamp_ring/WildReelScenes.h"
#include "titles/small/ScoreTimesSelectPlayer.h"

namespace zodevaz {

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

constexpr const char* kZODevazFallingSymbol = "ZODevazSymbol";
constexpr const char* kZODevazCellEffect = "ZODevazCellEffect";
constexpr float kZODevazHistoryPitch = 70.0f;
constexpr const char* kZODevazFreeGames = "ZODevazFreeGames";
constexpr float kZODevazToFreeSeconds = 1.0f;  // the won spin's last step shows before the free game

// Where the chain of one script entry stands: the step feature's fall leads to the pay, the paying
// cells' fall to the prize check.
struct ZODevazSceneStep {
    bool paid = false;
};

bool ZODevazSceneHasScheme(const SlotModule::SlotModule_SlotsResponse& r, SlotModule::Scheme flag) {
    return std::any_of(r.Scheme.begin(), r.Scheme.end(), [flag](SlotModule::Scheme s) {
        return (static_cast<int32_t>(s) & static_cast<int32_t>(flag)) != 0;
    });
}

// A pooled effect on the title's hit-effect animation, which begins, ends and raises its end by itself.
void AddZODevazEffect(platform::Transform* pool, const char* name, std::shared_ptr<platform::AnimatorController> c,
                      bool falling) {
    scenes::AddPoolTemplate(pool, name, [c, falling](platform::SceneObject& root) {
        // the effects' pictures catch no taps (they play over the board and the controls)
        const std::optional<platform::Color> light =
            falling ? std::nullopt : std::optional<platform::Color>(platform::Color::FromBytes(120, 220, 255, 110));
        platform::Animator* animator =
            elimination::AddEliminationHitEffect<AnimationEffect>(root, {140.0f, 130.0f}, light, c);
        if (!falling) return;
        elimination::AddEliminationSymbolView<ZODevazSameSymbol>(root, {140.0f, 130.0f}, animator);
    });
}

// The step feature's row for every symbol of the machine: its cell plays the cell effect and turns wild
// at once, so the pay and the fall of the step see the changed symbol. Filled once the machine's symbol
// table is loaded (it is not while the scene is built).
void FillZODevazEliminateData(ZODevazProcessPlayer& p) {
    if (!p._EliminateData.empty() || !SlotsMachine::IsExist()) return;
    for (const auto& identity : SlotsMachine::Instance()->SlotModule_SymbolIdentities()) {
        const bool known = std::any_of(p._EliminateData.begin(), p._EliminateData.end(),
                                       [&identity](const auto& row) { return row.currentRank == identity._Rank; });
        if (known) continue;
        ZODevazProcessPlayer::ZODevazEliminateEffectData row;
        row.currentRank = identity._Rank;
        row.targetRank = SlotModule::SlotModule_SymbolRank::WildAll;
        row.effectName = kZODevazCellEffect;
        row.ImmediatelyChanage = true;
        p._EliminateData.push_back(row);
    }
}

// The state machine of the board, the multiplier's banner and ring light and the history column: their
// parameters on one still state (the title has no animation of its own for them).
std::shared_ptr<platform::AnimatorController> ZODevazSceneStates() {
    static const std::shared_ptr<platform::AnimatorController> states = platform::AnimatorController::FromJsonText(
        R"({"parameters": [{"name": "BoardPos", "type": "Int"}, {"name": "Multi", "type": "Int"},
            {"name": "InitHistoryCount", "type": "Int"}, {"name": "FallingSpeed", "type": "Float", "default": 1},
            {"name": "Play", "type": "Trigger"}, {"name": "Exit", "type": "Trigger"}, {"name": "Init", "type": "Trigger"}],
            "layers": [{"states": [{"name": "Idle", "loop": true}]}]})");
    return states;
}

platform::Animator* ZODevazSceneAnimator(platform::SceneObject& o) {
    auto* animator = o.AddComponent<platform::Animator>();
    animator->setRuntimeAnimatorController(ZODevazSceneStates());
    return animator;
}

platform::Text* ZODevazSceneText(platform::SceneObject& parent, const char* name, const std::string& text,
                                 platform::Vector2 at) {
    platform::SceneObject* o = parent.CreateChild(name);
    platform::EnsureRectTransform(*o)->setAnchoredPosition(at);
    platform::EnsureRectTransform(*o)->setSizeDelta({160.0f, 50.0f});
    auto* t = o->AddComponent<platform::Text>();
    t->setColor(platform::Color::white());  // light on the title's dark screen
    t->setText(text);
    return t;
}

void BuildZODevazHistory(platform::SceneObject& canvas, ZODevazHistoryPlayer*& player) {
    platform::SceneObject* column = canvas.CreateChild(kZODevazHistoryColumn);
    // right of the board, above the chat and photo buttons
    platform::EnsureRectTransform(*column)->setAnchoredPosition({520.0f, 120.0f});
    ZODevazSceneAnimator(*column);
    for (int i = 0; i < kZODevazHistoryItems; ++i) {
        platform::SceneObject* itemObject = column->CreateChild("Item" + std::to_string(i));
        platform::EnsureRectTransform(*itemObject)
            ->setAnchoredPosition({0.0f, (1.5f - static_cast<float>(i)) * kZODevazHistoryPitch});
        auto* item = itemObject->AddComponent<ZODevazHistoryItem>();
        for (int s = 0; s < 5; ++s) {
            platform::SceneObject* image = itemObject->CreateChild("Symbol" + std::to_string(s));
            platform::EnsureRectTransform(*image)->setAnchoredPosition({(static_cast<float>(s) - 2.0f) * 30.0f, 0});
            platform::EnsureRectTransform(*image)->setSizeDelta({28.0f, 28.0f});
            auto* img = image->AddComponent<platform::Image>();
            img->setEnabled(false);
            item->_SymbolRank.emplace_back(img);
        }
        platform::SceneObject* perfect = itemObject->CreateChild("Perfect");
        platform::EnsureRectTransform(*perfect)->setSizeDelta({150.0f, 28.0f});
        auto* perfectImage = perfect->AddComponent<platform::Image>();
        perfectImage->setEnabled(false);
        item->_PerfectImage = perfectImage;
        // the multiplier just left of the symbols, clear of the board's last reel
        platform::Text* multi = ZODevazSceneText(*itemObject, "Multi", "", {-105.0f, 0.0f});
        platform::EnsureRectTransform(*multi->sceneObject())->setSizeDelta({60.0f, 50.0f});
        multi->setAlignment(platform::TextAnchor::MiddleRight);
        platform::Text* score = ZODevazSceneText(*itemObject, "Score", "", {110.0f, 0.0f});
        item->_SetMulti.AddPersistentListener(multi,
                                              [](platform::Text& t, int32_t v) { t.setText("x" + std::to_string(v)); });
        item->_SetScore.AddPersistentListener(score, [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
    }
    player = column->AddComponent<ZODevazHistoryPlayer>();
    player->_WindowHistoryCount = kZODevazHistoryItems - 1;
}

// Lets the multiplier pick go on a moment after each of its reveals (the boxes have no animation of
// their own to end them).
class ZODevazScenePickPacer : public platform::Component {
  public:
    platform::Ref<ScoreTimesSelectPlayer> pick;
    void Later() { StartCoroutine(LaterRoutine()); }

  private:
    platform::Routine LaterRoutine() {
        co_await platform::WaitForSeconds{0.6f};
        if (pick) pick->EndWait();
    }
};

// The free game's multiplier pick: four boxes, the one touched shows the free game's multiplier and the
// others the multipliers not won; "Canvas/ZODevazScoreTimesValue" shows the multiplier won.
void BuildZODevazScoreTimes(platform::SceneObject& canvas) {
    platform::SceneObject* panel = canvas.CreateChild(kZODevazScoreTimes);
    platform::EnsureRectTransform(*panel)->setAnchoredPosition({0.0f, 0.0f});
    platform::SceneObject* holder = canvas.CreateChild("ZODevazScoreTimesPlayer");
    auto* pick = holder->AddComponent<ScoreTimesSelectPlayer>();
    pick->_getMultiByResponse = true;
    pick->_endDelay = 1.0f;
    pick->_scoreTimes = {2, 3, 5, 10};
    pick->_OnTimesEvents.resize(kZODevazScoreTimesBoxes);
    auto* pacer = holder->AddComponent<ZODevazScenePickPacer>();
    pacer->pick = pick;
    for (int i = 0; i < kZODevazScoreTimesBoxes; ++i) {
        platform::SceneObject* box = panel->CreateChild("Box" + std::to_string(i));
        platform::EnsureRectTransform(*box)->setAnchoredPosition({(static_cast<float>(i) - 1.5f) * 160.0f, 0.0f});
        platform::EnsureRectTransform(*box)->setSizeDelta({140.0f, 140.0f});
        auto* button = box->AddComponent<platform::Button>();
        button->setTargetGraphic(box->AddComponent<platform::Image>());
        platform::Ref<ScoreTimesSelectPlayer> ref(pick);
        button->onClick().AddListener([ref, i] {
            if (ref) ref->Select(i);
        });
        // the multiplier on a dark plate of its own: the boxes' colours differ
        platform::SceneObject* plate = box->CreateChild("TimesPlate");
        platform::EnsureRectTransform(*plate)->setSizeDelta({80.0f, 44.0f});
        auto* plateLook = plate->AddComponent<platform::Image>();
        plateLook->setColor(platform::Color::FromBytes(30, 30, 40));
        plateLook->setRaycastTarget(false);
        platform::Text* value = ZODevazSceneText(*box, "Times", "?", {0.0f, 0.0f});
        value->setAlignment(platform::TextAnchor::MiddleCenter);
        pick->_OnTimesEvents[i].AddPersistentListener(
            value, [](platform::Text& t, int32_t v) { t.setText("x" + std::to_string(v)); });
    }
    platform::Text* won = ZODevazSceneText(canvas, kZODevazScoreTimesValue, "", {420.0f, 200.0f});
    pick->_OnScoreTimes.AddPersistentListener(won, [](platform::Text& t, const std::string& v) { t.setText("x" + v); });
    pick->_OnGetScoreTimes.AddPersistentListener(pacer,
                                                 [](ZODevazScenePickPacer& p, const std::string&) { p.Later(); });
    pick->_OnScoreTimes.AddPersistentListener(pacer, [](ZODevazScenePickPacer& p, const std::string&) { p.Later(); });
    platform::RectTransform* panelRect = platform::EnsureRectTransform(*panel);
    pick->_OnPlay.AddPersistentListener(panelRect,
                                        [](platform::RectTransform& r) { r.sceneObject()->SetActive(true); });
    pick->_OnStop.AddPersistentListener(panelRect,
                                        [](platform::RectTransform& r) { r.sceneObject()->SetActive(false); });
    pick->_ReconnectScoreExit.AddPersistentListener(
        panelRect, [](platform::RectTransform& r) { r.sceneObject()->SetActive(false); });
    panel->SetActive(false);
}

void BuildZODevaz(platform::Scene& scene, SlotModule::SlotType type) {
    auto* processor = platform::SceneObject::Create("ZODevazGameProcessor")->AddComponent<ZODevazGameProcessor>();
    auto step = std::make_shared<ZODevazSceneStep>();
    platform::SceneObject* steps = platform::SceneObject::Create("ZODevazSteps");
    auto* process = steps->CreateChild("ZODevazProcessPlayer")->AddComponent<ZODevazProcessPlayer>();
    auto* perfect = steps->CreateChild("ZODevazPerfectEliminatePlayer")->AddComponent<ZODevazPerfectEliminatePlayer>();
    steps->CreateChild("ZODevazCircleAudio")->AddComponent<ZODevazCircleAudio>();
    PayTableProducer* producer = nullptr;
    CheckPrizeDataPlayer* checker = nullptr;

    scenes::SlotTitleSceneSetup setup;
    const bool free = type != SlotModule::SlotType::MainGame;
    setup.sceneName = free ? kZODevazFreeGame : kZODevaz;
    setup.bundleName = kZODevaz;
    setup.slotType = type;
    // each entry begins with its step data and feature, on the reels' stop and on every next entry
    auto begin = [processor, step](const Response& r) {
        if (!r) return;
        step->paid = false;
        r->UpdateScheme();
        if (ZODevazGameController::IsExist()) ZODevazGameController::Instance()->SpDataInit(r);
        processor->Play(r);
    };
    setup.joinSpinToPay = [&producer, begin](SpinPlayer& spin, PayTableProducer& pay) {
        producer = &pay;
        spin._OnStop.AddPersistentListener(&pay, [begin](PayTableProducer&, const Response& r) { begin(r); });
        spin._OnPass.AddPersistentListener(&pay, [begin](PayTableProducer&, const Response& r) { begin(r); });
    };
    setup.joinNextEntryToPay = [begin](CheckPrizeDataPlayer& check, PayTableProducer& pay) {
        // the next entry's window, which the server drew after the fall, replaces the fallen board
        check.PayTableProducer.AddPersistentListener(&pay, [begin](PayTableProducer&, const Response& r) {
            const auto* entry = r ? r->GetCurSCRIPT_DATA_ST() : nullptr;
            if (entry && SlotsMachine::IsExist()) {
                if (auto ranks = ReelTool::TransFormToSymbolRankAttachmentRank(entry->symbol)) {
                    r->WindowSymbolAndAttachementRanks = std::move(*ranks);
                    SlotsMachine::Instance()->SlotModule_Initialize(r->WindowSymbolAndAttachementRanks);
                }
                SlotsMachine::Instance()->SlotModule_AllSymbolTransparent(false);
            }
            begin(r);
        });
    };
    setup.joinPaidToCheck = [&checker, process, step](SlotModule::SlotModule_SlotsResponseEvent& paid,
                                                      CheckPrizeDataPlayer& check) {
        checker = &check;
        paid.AddPersistentListener(process, [step](ZODevazProcessPlayer& p, const Response& r) {
            if (!r) return;
            step->paid = true;
            // the paying lines' wilds come before the paying cells vanish; without a paying cell the
            // wilds step raises nothing, and the vanish follows at once
            if (!r->LinePayResults.empty() && ZODevazSceneHasScheme(*r, SlotModule::Scheme::Score)) {
                p.PayResultPlay();
                return;
            }
            p.PayResultWildIndexList.clear();
            p._OnStop.Invoke(r);
        });
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.machine || !producer || !checker) return;
    title.machine->_IsSameGame = true;
    title.machine->_SlotModule_SameGameParameter = std::make_shared<SlotModule::SlotModule_SameGameParameter>();

    auto* controllerObject = title.canvas->CreateChild("ZODevazGameController");
    platform::EnsureRectTransform(*controllerObject);
    auto* controller = controllerObject->AddComponent<ZODevazGameController>();
    controller->FreeGameBoardAnimator = ZODevazSceneAnimator(*controllerObject);
    platform::Text* multiText = ZODevazSceneText(*title.canvas, kZODevazMulti, "1", {420.0f, 260.0f});
    controller->LoopCircleLight = ZODevazSceneAnimator(*multiText->sceneObject());
    controller->MultiAni = ZODevazSceneAnimator(*controllerObject->CreateChild("MultiBanner"));
    controller->MultiSet.AddPersistentListener(multiText,
                                               [](platform::Text& t, int32_t v) { t.setText(std::to_string(v)); });
    ZODevazHistoryPlayer* history = nullptr;
    BuildZODevazHistory(*title.canvas, history);
    controller->_HistoryPlayer = history;

    platform::SceneObject* effects = title.canvas->CreateChild("ZODevazEffects");
    platform::EnsureRectTransform(*effects);
    platform::SceneObject* falling = title.canvas->CreateChild("ZODevazSameMachine");
    platform::EnsureRectTransform(*falling);
    auto* same = falling->AddComponent<ZODevazSameMachine>();
    same->_PayResultProcessPlayer = process;
    same->_symbolName = kZODevazFallingSymbol;
    same->_symbolRoot = falling->transform();
    same->_effectRoot = effects->transform();
    process->_effectName = kZODevazCellEffect;
    process->_effectRoot = effects->transform();
    perfect->_PerfectKindOfKindID = 13;
    perfect->_ProcessDelayTime = 0.3f;
    if (platform::SceneObject* pool = platform::SceneObject::Find("EffectPool")) {
        AddZODevazEffect(pool->transform(), kZODevazFallingSymbol, title.assets.hitEffect, true);
        AddZODevazEffect(pool->transform(), kZODevazCellEffect, title.assets.hitEffect, false);
    }

    // a new spin starts the board multiplier over
    title.machine->_SlotModule_OnSpin.AddPersistentListener(
        controller, [](ZODevazGameController& c, const Response&) { c.CurrentMulti(1); });
    // the step feature: its cells change, or vanish and fall, before the entry is paid
    auto pay = [](PayTableProducer& p, const Response& r) { p.GenerateWindowPrizes(r); };
    auto feature = [](ZODevazProcessPlayer& p, const Response& r) {
        if (r && ZODevazSceneHasScheme(*r, SlotModule::Scheme::Symbol_Change)) {
            FillZODevazEliminateData(p);
            p.Play(r);
            return;
        }
        p._OnStop.Invoke(r);  // a feature on no cell: on to the pay
    };
    processor->_OnChange.AddPersistentListener(process, feature);
    processor->_OnRandom.AddPersistentListener(process, feature);
    processor->_OnEliminate.AddPersistentListener(process, feature);
    processor->_OnStop.AddPersistentListener(producer, pay);
    process->_OnStart.AddPersistentListener(process,
                                            [](ZODevazProcessPlayer& p, const Response&) { p.EffectStop(true); });
    process->_OnStop.AddPersistentListener(same, [step, producer](ZODevazSameMachine& m, const Response& r) {
        if (step->paid) {
            m.EliminatePayResultPlay(r);
        } else if (ZODevazGameController::IsExist() && ZODevazGameController::Instance()->Type() == 3) {
            m.EliminateProcessPlay(r);
        } else {
            producer->GenerateWindowPrizes(r);
        }
    });
    same->_OnProcessStop.AddPersistentListener(same, &ZODevazSameMachine::Play);
    // the records take the raised multiplier; then the cleared-board award; then the fall
    same->_OnPayResultStop.AddPersistentListener(history, [perfect](ZODevazHistoryPlayer& h, const Response& r) {
        if (r)
            for (size_t i = 0; i < r->LinePayResults.size(); ++i) h.Play(static_cast<int32_t>(i));
        if (r && r->LinePayResults.empty()) h.Play(0);
        perfect->Play(r);
    });
    perfect->_OnStop.AddPersistentListener(same, &ZODevazSameMachine::Play);
    perfect->_OnPass.AddPersistentListener(same, &ZODevazSameMachine::Play);
    auto fallen = [step, producer, checker](ZODevazSameMachine&, const Response& r) {
        if (step->paid)
            checker->Check(r);
        else
            producer->GenerateWindowPrizes(r);
    };
    same->_OnStop.AddPersistentListener(same, fallen);
    same->_OnSkip.AddPersistentListener(same, fallen);

    // the game entry's last roll: the column and the board of the spin the player left
    ReconnectProxy* reconnect = title.reconnect;
    reconnect->_LastRollEvent.AddPersistentListener(controller, &ZODevazGameController::MGReconnectInit);
    reconnect->_LastRollEvent.AddPersistentListener(controller, &ZODevazGameController::ReconnectInit);
    if (!free) {
        // a spin that won free games opens the free game once its steps have been shown
        titles::WildReelToFree(title, kZODevazFreeGame, kZODevazToFreeSeconds);
        return;
    }

    // the free game: its multiplier is picked as it starts, then its free spins play by themselves (each
    // asked of the game server, no bet) and the main game comes back
    BuildZODevazScoreTimes(*title.canvas);
    auto* pick = title.canvas->GetComponentInChildren<ScoreTimesSelectPlayer>(true);
    FreeGameController* series = titles::WildReelFreeSeries(title, kZODevazFreeGames, kZODevaz, false);
    if (series) {
        // the games left on the info bar: at their own place they ran under the marquee
        titles::PlaceWildReelFreeCountOnInfoBar(title);
        pick->_OnStop.AddPersistentListener(series, [](FreeGameController& f) { f.Initialize(); });
        // a free game left running (at least one of its games played) skips the pick and plays the games
        // left: the rebuilt main result holds them
        pick->_ReconnectScoreExit.AddPersistentListener(series, [](FreeGameController& f) { f.Initialize(); });
    }
    // a free game left running shows its multiplier again; one that starts lets the player pick it
    reconnect->_LastRollEvent.AddPersistentListener(
        pick, [](ScoreTimesSelectPlayer& p, const platform::Json& lastRoll) {
            bool resumed = false;
            const int id = p._ReconnectScoreExit.AddListener([&resumed] { resumed = true; });
            p.ReconnectScoreExit(lastRoll);
            p._ReconnectScoreExit.RemoveListener(id);
            if (!resumed) p.Play();
        });
}

}  // namespace

void RegisterZODevazScenes() {
    scenes::RegisterSlotTitleSceneSupport();
    platform::SceneRegistry::Register(kZODevaz,
                                      [](platform::Scene& s) { BuildZODevaz(s, SlotModule::SlotType::MainGame); });
    platform::SceneRegistry::Register(kZODevazFreeGame,
                                      [](platform::Scene& s) { BuildZODevaz(s, SlotModule::SlotType::FreeGame); });
}

}  // namespace zodevaz
