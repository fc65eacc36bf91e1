#include "titles/choice_rows/prize_row/PrizeRowScenes.h"

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/LobbyTickers.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/features/FreeGameController.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "titles/choice_rows/prize_row/PrizeRowArcher.h"
#include "titles/choice_rows/prize_row/PrizeRowFeaturePayResultPlayers.h"
#include "titles/choice_rows/prize_row/PrizeRowRouting.h"
#include "titles/choice_rows/prize_row/RIraVedaz_FeatureEffectPlayer.h"
#include "titles/choice_rows/prize_row/ZazIvurez_FeatureEffectPlayer.h"
#include "titles/choice_rows/prize_row/ZazIvurez_OutFrame.h"
#include "titles/lamp_ring/WildReelScenes.h"
#include "titles/pick_wheel/PickWheelSceneKit.h"

namespace scenes {

namespace {

using SlotModule::SlotType;

constexpr int kPrizeRowCells = 6;  // one above each of the five reels and the row's last cell
constexpr float kPrizeRowPitch = 150.0f;
constexpr float kPrizeRowCellHeight = 44.0f;
// The row stands between the machine's frame and the bar's exit button and jackpot; the machine is shown
// this much smaller than on the other titles' screens to give it that room (at the others' size the row
// lay in the bar's band: cell 2's prize ran into the jackpot's amount, cell 0 under the exit button).
constexpr float kPrizeRowMachineScale = 0.87f;
constexpr float kPrizeRowGap = 2.0f;            // between the frame's top and the row's cells
constexpr float kPrizeRowToFreeSeconds = 1.0f;  // the won award's scene effect shows before the free game

// The free game plays the series a main spin won: its games are counted in and played once the scene is
// up. A free game entered with none won leaves the spin button to the player, unless the main game stands
// in its feature (a spin won it, or the last roll of a reconnect named it) with no games to play: the
// spin that won them could not be rebuilt, so the player goes back to the main game, paid nothing more.
class PrizeRowFreeStart : public platform::Component {
  public:
    platform::Ref<FreeGameController> series;
    platform::Ref<ServerPlatformBackend> platformData;
    std::string mainScene;

  protected:
    void Start() override {
        const auto main = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
        if (!series || !main) return;
        const bool won = std::any_of(main->FeatureGameResult.begin(), main->FeatureGameResult.end(),
                                     [](const auto& f) { return f.FeatureID == 1 && f.PlayTimes > 0; });
        if (won) {
            series->Initialize();
        } else if (main->IsInFeatureGamePlayerState) {
            Debug::LogError(mainScene + ": the free game holds no spin that won its games; back to the main game");
            main->CurrentScore = 0;
            titles::WildReelFeatureEnd(platformData.get(), mainScene);
        }
    }
};

// Draws the row once the scene's parts are awake: the bet list, then the stored last result.
class PrizeRowStarter : public platform::Component {
  public:
    platform::Ref<SlotModule::PrizeRowReelPlayer> row;

  protected:
    void Start() override {
        if (!row) return;
        row->InitialData();
        row->Initialized();
    }
};

// A special cell's looks: "Win" when its prize is paid or its wild stands, "Feature" when it starts its
// effect (an arrow's hit, a light-down, a wild feature's beam); each plays once, from any look, and the cell
// rests in "Idle" again.
std::shared_ptr<platform::AnimatorController> PrizeRowCellController() {
    static const auto made = [] {
        auto look = [](const char* name, double seconds) {
            return platform::Json{{"name", name},
                                  {"length", seconds},
                                  {"transitions", {{{"to", "Idle"}, {"hasExitTime", true}, {"exitTime", 1}}}}};
        };
        auto from = [](const char* trigger) {
            return platform::Json{{"to", trigger}, {"conditions", {{{"parameter", trigger}}}}};
        };
        platform::Json json = {
            {"name", "PrizeRowCell"},
            {"parameters", {{{"name", "Win"}, {"type", "Trigger"}}, {{"name", "Feature"}, {"type", "Trigger"}}}},
            {"layers",
             {{{"name", "Base Layer"},
               {"defaultState", "Idle"},
               {"states", {{{"name", "Idle"}, {"length", 1}, {"loop", true}}, look("Win", 0.5), look("Feature", 0.4)}},
               {"anyState", {from("Win"), from("Feature")}}}}}};
        std::string error;
        auto controller = platform::AnimatorController::FromJson(json, &error);
        if (!controller) Debug::LogError("prize row: the cell's state machine: " + error);
        return controller;
    }();
    return made;
}

// The row: holders directly below it, a cell in each; the last holder in scene order is cell 0.
template <class Cell>
void BuildPrizeRowCells(platform::SceneObject& rowObject) {
    for (int k = kPrizeRowCells - 1; k >= 0; --k) {
        platform::SceneObject* holder = rowObject.CreateChild("Holder" + std::to_string(k));
        platform::EnsureRectTransform(*holder)->setAnchoredPosition(
            {(static_cast<float>(k) - 2.0f) * kPrizeRowPitch, 0.0f});
        platform::SceneObject* cellObject = holder->CreateChild("Cell" + std::to_string(k));
        platform::EnsureRectTransform(*cellObject)->setSizeDelta({kPrizeRowPitch - 10.0f, kPrizeRowCellHeight});
        cellObject->AddComponent<platform::Animator>()->setRuntimeAnimatorController(PrizeRowCellController());
        auto* text = cellObject->AddComponent<platform::Text>();
        text->setColor(platform::Color::white());  // light on the title's dark screen
        auto* cell = cellObject->AddComponent<Cell>();
        auto number = [](platform::Text& t, int32_t v) { t.setText("x" + std::to_string(v)); };
        cell->BetEvent.AddPersistentListener(text, number);
        cell->FreeBetEvent.AddPersistentListener(text, number);
        cell->FreeEvent.AddPersistentListener(
            text, [](platform::Text& t, int32_t v) { t.setText("Free Game +" + std::to_string(v)); });
        cell->WildKindEvent.AddPersistentListener(text,
                                                  [](platform::Text& t, const std::string& kind) { t.setText(kind); });
    }
}

// The effects the pay step takes from the pool, each on the title's hit-effect animation (it begins,
// ends and raises its animation end by itself); the counting ones go back to the pool at their end,
// the ice wilds stay until the step's upkeep returns them.
template <class Ice>
void AddPrizeRowEffects(platform::SceneObject& pool, std::shared_ptr<platform::AnimatorController> controller) {
    const char* passing[] = {"PrizeRowLight0", "PrizeRowLight1", "PrizeRowLight2", "PrizeRowCount",
                             "IceBeam",        "WildBeam",       "ExpandWild",     "RandWild",
                             "PrizeRowScene",  "ZazIvurezArrow", "RIraVedazArrow", "RIraVedazKiss"};
    for (const char* name : passing) {
        const bool counts = std::string(name) == "PrizeRowCount";
        // the effects that play over a cell of the row: its lights and the ice beam that freezes it
        const bool light = std::string(name).rfind("PrizeRowLight", 0) == 0 || std::string(name) == "IceBeam";
        AddPoolTemplate(pool.transform(), name, [controller, counts, light](platform::SceneObject& root) {
            // one stands over its cell, at the cell's size (larger, it lay over the bar beside the row), a
            // glow the cell's prize reads through
            platform::RectTransform* rect = platform::EnsureRectTransform(root);
            auto* image = root.AddComponent<platform::Image>();
            if (light) {
                rect->setSizeDelta({kPrizeRowPitch - 10.0f, kPrizeRowCellHeight});
                // (half see-through, the cell's light prize still read at 4.5:1 through it)
                image->setColor({1.0f, 0.95f, 0.7f, 0.4f});
            }
            auto* animator = root.AddComponent<platform::Animator>();
            if (controller) animator->setRuntimeAnimatorController(controller);
            auto* effect = root.AddComponent<AnimationEffect>();
            if (counts) root.AddComponent<DoubleCounter>();
            // handed back a little after its animation's end, so that the step waiting on that end
            // hears it before the pool drops the step's listeners
            effect->_DelaySecend = 0.1f;
            effect->_OnAnimationEnd.AddPersistentListener(effect, &Effect::Despawn);
        });
    }
    AddPoolTemplate(pool.transform(), "IceWild", [controller](platform::SceneObject& root) {
        platform::EnsureRectTransform(root);
        root.AddComponent<platform::Image>();
        auto* animator = root.AddComponent<platform::Animator>();
        if (controller) animator->setRuntimeAnimatorController(controller);
        root.AddComponent<AnimationEffect>();
        root.AddComponent<Ice>();
    });
}

// ZazIvurez's archer: "Shoot" looses the shot (ShootStart) and ends the archer's special animation
// (StopFeatureEffect) by the events of its state.
SlotModule::ZazIvurez_FeatureEffectPlayer* PlaceZazIvurezArcher(SlotTitleScene& parts,
                                                                SlotModule::ZazIvurez_SpecialReelPlayer& row) {
    platform::SceneObject* archer = parts.canvas->CreateChild("ZazIvurezArcher");
    platform::EnsureRectTransform(*archer)->setAnchoredPosition({-560.0f, 300.0f});
    archer->AddComponent<platform::Image>();
    platform::Json shoot = {
        {"name", "Shoot"},
        {"length", 0.6},
        {"events", {{{"time", 0.2}, {"function", "ShootStart"}}, {{"time", 0.5}, {"function", "StopFeatureEffect"}}}},
        {"transitions", {{{"to", "Idle"}, {"hasExitTime", true}, {"exitTime", 1}}}}};
    platform::Json idle = {{"name", "Idle"},
                           {"length", 1},
                           {"loop", true},
                           {"transitions", {{{"to", "Shoot"}, {"conditions", {{{"parameter", "Shoot"}}}}}}}};
    platform::Json json = {{"name", "ZazIvurezArcher"},
                           {"parameters", {{{"name", "Shoot"}, {"type", "Trigger"}}}},
                           {"layers", {{{"name", "Base Layer"}, {"defaultState", "Idle"}, {"states", {idle, shoot}}}}}};
    std::string error;
    auto controller = platform::AnimatorController::FromJson(json, &error);
    auto* animator = archer->AddComponent<platform::Animator>();
    if (controller) animator->setRuntimeAnimatorController(controller);
    auto* feature = archer->AddComponent<SlotModule::ZazIvurez_FeatureEffectPlayer>();
    feature->_SpecialReelPlayer = &row;
    feature->_rank = SlotModule::SlotModule_SymbolRank::ScatterA;
    feature->_effectName = "ZazIvurezArrow";
    feature->_SpecialTrigger = "Feature";
    feature->_EffectSpeed = 1.5f;
    platform::SceneObject* arrows = parts.canvas->CreateChild("ZazIvurezArrows");
    platform::EnsureRectTransform(*arrows);
    feature->_EffectRoot = arrows->transform();
    auto* houyi = archer->AddComponent<SlotModule::ZazIvurez_HouyiAnimationPlayer>();
    feature->_OnStart.AddPersistentListener(houyi, &SlotModule::ZazIvurez_HouyiAnimationPlayer::ShootEffect);
    parts.spin->_OnStart.AddPersistentListener(
        houyi, [](SlotModule::ZazIvurez_HouyiAnimationPlayer& h, const auto&) { h.ResetAnimation(); });
    return feature;
}

// A state machine of the out-of-frame layer: the kit's clips (played by trigger from any state, or by
// name) whose speed follows the float "Boost" that the layer sets.
std::shared_ptr<platform::AnimatorController> ZazIvurezOutFrameController(
    const std::string& name, const std::vector<scenes::pick_wheel_kit::Clip>& clips) {
    platform::Json parameters = platform::Json::array({{{"name", "Boost"}, {"type", "Float"}, {"default", 1.0}}});
    platform::Json states = platform::Json::array({{{"name", "Idle"}, {"length", 1}, {"loop", true}}});
    platform::Json any = platform::Json::array();
    for (const auto& c : clips) {
        platform::Json state = {{"name", c.state}, {"length", c.length}, {"loop", c.loop}, {"speedParameter", "Boost"}};
        if (!c.behaviour.empty()) state["behaviours"] = platform::Json::array({{{"type", c.behaviour}}});
        if (!c.loop)
            state["transitions"] = platform::Json::array({{{"to", c.next}, {"hasExitTime", true}, {"exitTime", 1}}});
        states.push_back(state);
        if (c.trigger.empty()) continue;
        parameters.push_back({{"name", c.trigger}, {"type", "Trigger"}});
        any.push_back({{"to", c.state}, {"conditions", platform::Json::array({{{"parameter", c.trigger}}})}});
    }
    platform::Json layer = {{"name", "Base Layer"}, {"defaultState", "Idle"}, {"states", states}};
    if (!any.empty()) layer["anyState"] = any;
    std::string error;
    auto controller = platform::AnimatorController::FromJson(
        {{"name", name}, {"parameters", parameters}, {"layers", platform::Json::array({layer})}}, &error);
    if (!controller) Debug::LogError("ZazIvurez: " + name + ": " + error);
    return controller;
}

// ZazIvurez's out-of-frame layer over the reels: a column of symbol views per reel at its cells, each
// landing ("BigReelInAnimation") as its reel stops and lifting ("BigReelOutAnimation") at a spin's start,
// and a reel of its own per machine reel that spins with it and stops as it stops; both show the scatters
// and the wilds of the window.
SlotModule::ZazIvurez_OutFrame* PlaceZazIvurezOutFrame(SlotTitleScene& parts) {
    platform::SceneObject* machineObject = parts.machine->sceneObject();
    platform::SceneObject* layer = parts.canvas->CreateChild("ZazIvurezOutFrame");
    auto* layerRect = platform::EnsureRectTransform(*layer);
    if (auto* m = platform::RectTransform::Of(machineObject)) {
        layerRect->setSizeDelta(m->sizeDelta());
        layerRect->setAnchoredPosition(m->anchoredPosition());
    }
    layer->transform()->setLocalScale(machineObject->transform()->localScale());
    auto controller =
        ZazIvurezOutFrameController("ZazIvurezOutFrame", {{"BigReelInAnimation", "", 0.2f, {}, false, "", "Shown"},
                                                          {"BigReelOutAnimation", "", 0.1f, {}, false, "", "Idle"},
                                                          {"Shown", "", 1.0f, {}, true}});
    // the machine gathers its reels when it starts: the scene takes them from below it now
    std::vector<SlotModule_Reel*> reels = parts.machine->GetComponentsInChildren<SlotModule_Reel>(true);
    const int rows = parts.assets.machine ? static_cast<int>(parts.assets.machine->ReelSymbolCount()) : 3;
    for (size_t k = 0; k < reels.size(); ++k) {
        platform::SceneObject* column = layer->CreateChild("OutFrameColumn" + std::to_string(k));
        auto* columnRect = platform::EnsureRectTransform(*column);
        if (auto* rr = platform::RectTransform::Of(reels[k]->sceneObject())) {
            columnRect->setSizeDelta(rr->sizeDelta());
            columnRect->setAnchoredPosition(rr->anchoredPosition());
        }
        scenes::pick_wheel_kit::Animate(*column, controller);
        // the window's views: the reel's symbol views after the one above the window
        std::vector<SlotModule_Symbol*> cells = reels[k]->GetComponentsInChildren<SlotModule_Symbol>(true);
        std::vector<SlotModule_Symbol*> windowCells;
        for (size_t v = 1; v < cells.size() && static_cast<int>(windowCells.size()) < rows; ++v)
            if (cells[v]->transform()->parent() == reels[k]->transform()) windowCells.push_back(cells[v]);
        for (SlotModule_Symbol* cell : windowCells) {
            platform::SceneObject* view = column->CreateChild("OutFrameSymbol");
            auto* viewRect = platform::EnsureRectTransform(*view);
            if (auto* cr = platform::RectTransform::Of(cell->sceneObject())) {
                viewRect->setSizeDelta(cr->sizeDelta());
                viewRect->setAnchoredPosition(cr->anchoredPosition());
            }
            view->AddComponent<platform::Image>();
            view->AddComponent<SlotModule_Symbol>();
        }
        column->AddComponent<SlotModule::ZazIvurez_OutFrame_Reel>()->_OrderIndex = static_cast<int32_t>(k);
    }
    // the layer's own reels over the machine's: they spin by themselves (their strips do not turn) and
    // land on the stop's scatters and wilds, every other cell blank
    auto reelController = ZazIvurezOutFrameController(
        "ZazIvurezOutReel",
        {{"BigReelInAnimation", "", 0.2f},
         {"BigReelOutAnimation", "", 0.1f},
         {"ReelBasic_StartSpin", "StartSpin", 0.1f, {}, false, "ZazIvurez_OutReelState", "ReelKeepSpin"},
         {"ReelKeepSpin", "", 0.1f, {}, true, "ZazIvurez_OutReelState"},
         {"ReelStopSpin", "StopSpin", 0.2f, {}, false, "ZazIvurez_OutReelState"}});
    std::vector<SlotModule_Reel*> outReels;
    for (size_t k = 0; k < reels.size(); ++k) {
        platform::SceneObject* reelObject = layer->CreateChild("OutFrameReel" + std::to_string(k));
        auto* reelRect = platform::EnsureRectTransform(*reelObject);
        if (auto* rr = platform::RectTransform::Of(reels[k]->sceneObject())) {
            reelRect->setSizeDelta(rr->sizeDelta());
            reelRect->setAnchoredPosition(rr->anchoredPosition());
        }
        scenes::pick_wheel_kit::Animate(*reelObject, reelController);
        // the views as the machine reel's: a spare above the window, the window, a spare below
        for (SlotModule_Symbol* cell : reels[k]->GetComponentsInChildren<SlotModule_Symbol>(true)) {
            if (cell->transform()->parent() != reels[k]->transform()) continue;
            platform::SceneObject* view = reelObject->CreateChild("OutReelSymbol");
            auto* viewRect = platform::EnsureRectTransform(*view);
            if (auto* cr = platform::RectTransform::Of(cell->sceneObject())) {
                viewRect->setSizeDelta(cr->sizeDelta());
                viewRect->setAnchoredPosition(cr->anchoredPosition());
            }
            // blank until given a symbol (blank views stood as white cells over the machine mid-spin)
            view->AddComponent<platform::Image>()->setEnabled(false);
            auto* symbol = view->AddComponent<SlotModule_Symbol>();
            platform::SceneObject* over = view->CreateChild("Attachement");
            platform::EnsureRectTransform(*over)->setSizeDelta(viewRect->sizeDelta());
            over->AddComponent<platform::Image>()->setEnabled(false);
            symbol->_Attachement = over->AddComponent<SlotModule_Symbol>();
        }
        auto* outReel = reelObject->AddComponent<SlotModule_Reel>();
        outReel->_OrderIndex = static_cast<int32_t>(k);
        outReel->_StopType = ReelStopType::NormalStop;
        outReels.push_back(outReel);
    }
    // the layer only shows: touches go through it to the buttons below
    for (platform::Image* image : layer->GetComponentsInChildren<platform::Image>(true)) image->setRaycastTarget(false);
    auto* frame = layer->AddComponent<SlotModule::ZazIvurez_OutFrame>();
    frame->_SymbolRank = {SlotModule::SlotModule_SymbolRank::ScatterA, SlotModule::SlotModule_SymbolRank::WildAll};
    frame->_Scheme = SlotModule::Scheme::Wild_Rand;
    for (SlotModule_Reel* reel : reels) {
        auto* landing = reel->sceneObject()->AddComponent<SlotModule::ZazIvurez_OutFrameReel>();
        landing->OutFrame = frame;
        landing->_OrderIndex = reel->_OrderIndex;
        const int32_t order = reel->_OrderIndex;
        reel->_OnSpinStop.AddPersistentListener(landing, [frame = platform::Ref<SlotModule::ZazIvurez_OutFrame>(frame),
                                                          order](SlotModule::ZazIvurez_OutFrameReel& l) {
            if (frame) {
                frame->SlotModule_GetWindowOutSymbols(order);
                frame->GetWindowOutSymbols(order);
            }
            l.PlayOutFrameAnimation();
        });
    }
    // each out-frame reel starts with the machine's, its old cells closed, and shows its final cells
    // once it has landed
    parts.spin->_OutReelStartSpin.AddPersistentListener(frame, [](SlotModule::ZazIvurez_OutFrame& f, const int32_t& r) {
        f.StartSpin(r);
        f.CloseOutFrame(r);
    });
    for (size_t k = 0; k < outReels.size(); ++k)
        outReels[k]->_OnSpinStop.AddPersistentListener(
            frame, [k](SlotModule::ZazIvurez_OutFrame& f) { f.ChangeSymbolRank(static_cast<int32_t>(k)); });
    // a result whose reels do not spin leaves nothing of the old one out of the frame
    parts.spin->_OnPass.AddPersistentListener(
        frame, [](SlotModule::ZazIvurez_OutFrame& f, const auto&) { f.CloseAllOutFrame(); });
    parts.spin->_OnStart.AddPersistentListener(frame, [](SlotModule::ZazIvurez_OutFrame& f, const auto&) {
        f.StartSpin();
        f.BlackOutFrame(false);
        f.BlackWindowOutSymbols(false);
    });
    parts.machine->_OnSymbolInitiated.AddPersistentListener(
        frame, [](SlotModule::ZazIvurez_OutFrame& f,
                  const std::vector<SlotModule::SlotModule_SymbolAndAttachementRank>& r) { f.InitialOutFrame(r); });
    return frame;
}

// RIraVedaz's archer: a spin that wins cheers two loops of "Cheer_Animation", then leaves it. Its feature
// effect step starts "Shoot", whose events loose the shot (ShootStart), blow the kiss (PlayKissEffect) and
// end the archer's special animation (StopFeatureEffect); the shots then fly at the cells above the reels
// that show the scatter. A spin's start clears the kiss.
SlotModule::RIraVedaz_FeatureEffectPlayer* PlaceRIraVedazArcher(SlotTitleScene& parts,
                                                                SlotModule::RIraVedaz_SpecialReelPlayer& row) {
    namespace kit = scenes::pick_wheel_kit;
    platform::SceneObject* archer = kit::Rect(*parts.canvas, "RIraVedazArcher", {160, 220}, {555.0f, 120.0f});
    archer->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("RIraVedaz_Houyi", 160, 220));
    kit::Animate(*archer,
                 kit::Controller("RIraVedaz", "RIraVedazArcher",
                                 {{"Cheer_Animation", "WinShow", 0.5f, {{0.5f, "CheerUpdate"}}, true},
                                  {"WaitA_Animation", "WinExit", 0.3f},
                                  {"Shoot",
                                   "Shoot",
                                   0.6f,
                                   {{0.15f, "ShootStart"}, {0.3f, "PlayKissEffect"}, {0.5f, "StopFeatureEffect"}}}}));
    auto* houyi = archer->AddComponent<SlotModule::RIraVedaz_HouyiAnimationPlayer>();
    platform::Ref<SlotModule::RIraVedaz_HouyiAnimationPlayer> h = houyi;
    scenes::pick_wheel_kit::ReportsOf(*archer)->On("CheerUpdate", [h] {
        if (h) h->CheerUpdate();
    });
    if (parts.chainEnd)
        parts.chainEnd->OnResponse.AddPersistentListener(
            houyi, [](SlotModule::RIraVedaz_HouyiAnimationPlayer& a,
                      const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
                if (r && r->TotalScore > 0) a.CheerAnimation(2);
            });
    auto* feature = archer->AddComponent<SlotModule::RIraVedaz_FeatureEffectPlayer>();
    feature->_SpecialReelPlayer = &row;
    feature->_rank = SlotModule::SlotModule_SymbolRank::ScatterA;
    feature->_effectName = "RIraVedazArrow";
    feature->_SpecialTrigger = "Feature";
    feature->_EffectSpeed = 1.5f;
    feature->_ProcessDelayTime = 0.3f;
    feature->_KissEffectName = "RIraVedazKiss";
    platform::SceneObject* shots = parts.canvas->CreateChild("RIraVedazArrows");
    platform::EnsureRectTransform(*shots);
    feature->_EffectRoot = shots->transform();
    // the kiss is blown from the archer (at the screen's top corner it lay over the exit button)
    platform::SceneObject* kiss = kit::Rect(*parts.canvas, "RIraVedazKissRoot", {120, 120}, {555.0f, 120.0f});
    feature->_KissEffectRoot = kiss->transform();
    feature->_OnStart.AddPersistentListener(houyi, &SlotModule::RIraVedaz_HouyiAnimationPlayer::ShootEffect);
    parts.spin->_OnStart.AddPersistentListener(
        houyi, [](SlotModule::RIraVedaz_HouyiAnimationPlayer& a, const auto&) { a.ResetAnimation(); });
    parts.spin->_OnStart.AddPersistentListener(
        feature, [](SlotModule::RIraVedaz_FeatureEffectPlayer& f, const auto&) { f.StopKissEffect(); });
    return feature;
}

platform::SceneObject* PrizeRowRoot(platform::Scene& scene, const std::string& name) {
    for (platform::SceneObject* root : scene.GetRootGameObjects())
        if (root && root->name() == name) return root;
    return nullptr;
}

template <class Row, class Cell, class Ice, class Pay, class Storage, class Parameter>
void BuildPrizeRowTitle(platform::Scene& scene, const std::string& title, SlotType type) {
    // the stored record first, so that it has loaded when the row draws from it
    platform::SceneObject::Create("SpDataStorage")->AddComponent<Storage>();

    Pay* pay = nullptr;
    SlotTitleSceneSetup setup;
    setup.sceneName = type == SlotType::MainGame ? title : title + "_FreeGame";
    setup.bundleName = title;
    setup.slotType = type;
    setup.joinSpinToPay = [&pay, &title](SpinPlayer& spin, PayTableProducer& producer) {
        pay = platform::SceneObject::Create(title + kPrizeRowPayStep)->AddComponent<Pay>();
        pay->OnStop.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
        pay->OnPass.AddPersistentListener(&producer, &PayTableProducer::GenerateWindowPrizes);
        (void)spin;
    };
    SlotTitleScene parts = BuildSlotTitleScene(scene, setup);
    if (!parts.canvas || !parts.machine || !pay || !parts.spin) return;

    // the row above the reels, with its effects, under the bar's texts: the jackpot (drawn before the
    // reels), the balance and the exit button stay over the lights passing over the cells
    int reelsLayer = parts.machine->sceneObject()->transform()->GetSiblingIndex();
    if (const platform::Transform* jackpot = parts.canvas->transform()->Find(kTitleJackpot))
        reelsLayer = std::min(reelsLayer, jackpot->GetSiblingIndex());
    auto onReelsLayer = [&reelsLayer](platform::SceneObject& o) { o.transform()->SetSiblingIndex(reelsLayer++); };
    platform::SceneObject* rowObject = parts.canvas->CreateChild(title + kPrizeRowSpecialReel);
    {
        // the machine smaller, the row at its scale just above its frame, a cell over each reel
        platform::Transform* machine = parts.machine->sceneObject()->transform();
        const platform::Vector3 was = machine->localScale();
        machine->setLocalScale({was.x * kPrizeRowMachineScale, was.y * kPrizeRowMachineScale, was.z});
        const float scale = was.y * kPrizeRowMachineScale;
        platform::Vector2 at{0.0f, 0.0f};
        float halfHeight = 0.0f;
        if (const platform::RectTransform* m = platform::RectTransform::Of(parts.machine->sceneObject())) {
            at = m->anchoredPosition();
            halfHeight = m->sizeDelta().y / 2.0f;
        }
        platform::EnsureRectTransform(*rowObject)
            ->setAnchoredPosition({at.x, at.y + (halfHeight + kPrizeRowGap + kPrizeRowCellHeight / 2.0f) * scale});
        rowObject->transform()->setLocalScale({scale, scale, 1.0f});
    }
    onReelsLayer(*rowObject);
    rowObject->AddComponent<platform::Animator>();
    BuildPrizeRowCells<Cell>(*rowObject);
    auto* row = rowObject->AddComponent<Row>();
    row->_PayTableParameter = parts.assets.payTable;
    row->BetCount = 5;
    row->ReelCount = 5;
    if (parts.bundle) {
        if (auto j = ReadTitleParameter(*parts.bundle, title + "_SpecialParameter"))
            row->_SpecialParameter = std::make_shared<Parameter>(platform::FromJson<Parameter>(*j));
    }
    rowObject->AddComponent<PrizeRowStarter>()->row = row;

    // the pay step's effects and holders
    platform::SceneObject* pool = PrizeRowRoot(scene, "EffectPool");
    if (pool) AddPrizeRowEffects<Ice>(*pool, parts.assets.hitEffect);
    // (at the machine's scale, as the row and the reels they play over)
    auto holder = [&parts, &onReelsLayer](const char* name) {
        platform::SceneObject* o = parts.canvas->CreateChild(name);
        platform::EnsureRectTransform(*o);
        o->transform()->setLocalScale(parts.machine->sceneObject()->transform()->localScale());
        onReelsLayer(*o);
        return o->transform();
    };
    pay->_SpecialReelPlayer = row;
    pay->_rank = SlotModule::SlotModule_SymbolRank::ScatterA;
    pay->_lightDownEffectName = {"PrizeRowLight0", "PrizeRowLight1", "PrizeRowLight2"};
    pay->_effectName = "PrizeRowCount";
    pay->_EffectRoot = holder("PrizeRowCountRoot");
    pay->_isSpecialEffect = type != SlotType::MainGame;
    pay->_isGameEffect = type == SlotType::MainGame;
    pay->_GameSceneEffectName = "PrizeRowScene";
    pay->_GameSceneEffectRoot = holder("PrizeRowSceneRoot");
    pay->_SpecialTrigger = {"Win", "Feature"};
    pay->_Scheme = static_cast<SlotModule::Scheme>(static_cast<int32_t>(SlotModule::Scheme::Symbol_Change) |
                                                   static_cast<int32_t>(SlotModule::Scheme::Wild_Expand) |
                                                   static_cast<int32_t>(SlotModule::Scheme::Wild_Rand));
    pay->SpecialEffects = {{prize_row::kFixedWild, {"IceBeam", "IceWild"}, {}},
                           {prize_row::kExpandWild, {"ExpandWild"}, {}},
                           {prize_row::kScatterWild, {"RandWild"}, {}},
                           {"", {"WildBeam"}, {}}};
    pay->_SpecialEffectRoot = holder("SpecialEffectRoot");
    pay->_SpecialEffectWildRoot = holder("SpecialEffectWildRoot");
    pay->_SpecialIceEffectWildRoot = holder(kPrizeRowIceRoot);
    pay->_DelayTime = 0.5f;

    // the free game's spins (the kit makes each the state's free-game result and starts on its window)
    if (type != SlotType::MainGame) {
        // each free spin asks the game server, as these titles' free games do not replay stored results;
        // a free spin takes no bet and needs no credit for it
        parts.machine->_FreeSpin = true;
        if (parts.backend) parts.backend->InFreeGameCallAPI = true;
    }
    parts.machine->_SlotModule_OnSpin.AddPersistentListener(
        row, [](Row& r, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) { r.StartSpin(); });
    // the reels' stop draws the row of the result, stores its sp and pays it (ZazIvurez: after the
    // archer's arrows)
    platform::Ref<Pay> payRef = pay;
    // the archer's step between the special feature step and the pay
    std::function<void(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&)> toArcher;
    platform::Ref<SlotModule::ZazIvurez_OutFrame> outFrameRef;
    auto toPay = [](Pay& p, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) { p.Play(r); };
    if constexpr (std::is_same_v<Row, SlotModule::ZazIvurez_SpecialReelPlayer>) {
        auto* archer = PlaceZazIvurezArcher(parts, *row);
        archer->_OnStop.AddPersistentListener(pay, toPay);
        archer->_OnSkip.AddPersistentListener(pay, toPay);
        platform::Ref<SlotModule::ZazIvurez_FeatureEffectPlayer> archerRef = archer;
        toArcher = [archerRef](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
            if (archerRef) archerRef->Play(r);
        };
        outFrameRef = PlaceZazIvurezOutFrame(parts);
        pay->_SymbolAndAttachementRanksEvent.AddPersistentListener(outFrameRef.get(),
                                                                   &SlotModule::ZazIvurez_OutFrame::ChangeRank);
    } else {
        auto* archer = PlaceRIraVedazArcher(parts, *row);
        archer->_OnStop.AddPersistentListener(pay, toPay);
        archer->_OnSkip.AddPersistentListener(pay, toPay);
        platform::Ref<SlotModule::RIraVedaz_FeatureEffectPlayer> archerRef = archer;
        toArcher = [archerRef](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
            if (archerRef) archerRef->Play(r);
        };
    }
    // the special feature step comes first; its end hands on to the archer's step, whose end hands on to the pay
    using Special =
        std::conditional_t<std::is_same_v<Row, SlotModule::ZazIvurez_SpecialReelPlayer>,
                           SlotModule::ZazIvurez_SpecialFeaturePlayer, SlotModule::RIraVedaz_SpecialFeaturePlayer>;
    auto* special = rowObject->AddComponent<Special>();
    special->_HasSpecialEffect = false;
    special->OnStop.AddPersistentListener(
        special, [payRef, toArcher](Special&, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response) {
            if (toArcher)
                toArcher(response);
            else if (payRef)
                payRef->Play(response);
        });
    platform::Ref<Special> specialRef = special;
    auto stopped = [specialRef](Row& r, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response) {
        r.SetInitialized();
        r.SetFinalSymbolInitialized();
        r.StopSpin();
        if (response && Storage::IsExist()) Storage::Instance()->SpinSetData(*response);
        if (specialRef) specialRef->Play(response);
    };
    // the scatter hint: a reel that stops on scatters marks them and wakes the cell above it
    using Hint =
        std::conditional_t<std::is_same_v<Row, SlotModule::ZazIvurez_SpecialReelPlayer>,
                           SlotModule::ZazIvurez_ScatterEffectPlayer, SlotModule::RIraVedaz_ScatterEffectPlayer>;
    auto* hint = rowObject->AddComponent<Hint>();
    hint->_SpecialReelPlayer = row;
    hint->_SpinPlayer = parts.spin;
    hint->_SymbolRank = SlotModule::SlotModule_SymbolRank::ScatterA;
    hint->_effectName = "PrizeRowLight0";
    hint->_effectLightName = "PrizeRowLight1";
    hint->_EffectRoot = holder("ScatterHintRoot");
    for (SlotModule_Reel* reel : parts.machine->GetComponentsInChildren<SlotModule_Reel>(true))
        reel->_OnSpinStop.AddPersistentListener(hint, &Hint::PlayScatterHintEffect, reel->_OrderIndex);
    parts.spin->_OnStop.AddPersistentListener(row, stopped);
    parts.spin->_OnPass.AddPersistentListener(row, stopped);
    pay->OnStop.AddPersistentListener(pay, [](Pay& p, const auto&) { p.IceEffectSetParent(); });
    // a paid entry whose cells are all plain shows the result's window again (and on the out-of-frame layer)
    using Routing = std::conditional_t<std::is_same_v<Row, SlotModule::ZazIvurez_SpecialReelPlayer>,
                                       SlotModule::ZazIvurez_ResultPlayer, SlotModule::RIraVedaz_ResultPlayer>;
    using Reset = std::conditional_t<std::is_same_v<Row, SlotModule::ZazIvurez_SpecialReelPlayer>,
                                     SlotModule::ZazIvurez_ResetRank, SlotModule::RIraVedaz_ResetRank>;
    auto* routing = parts.canvas->AddComponent<Routing>();
    auto* reset = parts.canvas->AddComponent<Reset>();
    pay->OnStop.AddPersistentListener(routing, &Routing::Play);
    routing->OnPlay.AddPersistentListener(reset, &Reset::Play);
    if (outFrameRef)
        reset->OnOutFrameReset.AddPersistentListener(outFrameRef.get(), &SlotModule::ZazIvurez_OutFrame::ResetRank);
    pay->_SymbolAndAttachementRanksEvent.AddPersistentListener(pay, &Pay::ChangeRank);
    // the game entry's last roll: the row and the standing ice wilds of the spin the player left
    ReconnectProxy* reconnect = parts.reconnect;
    reconnect->_LastRollEvent.AddPersistentListener(row, &Row::ServerInitializd);
    reconnect->_LastRollEvent.AddPersistentListener(pay, &Pay::ReconnectIceWildEffect);

    // a main spin whose result wins free games opens the free game, which plays them by itself and comes
    // back to the main game
    if (type == SlotType::MainGame) {
        titles::WildReelToFree(parts, title + "_FreeGame", kPrizeRowToFreeSeconds);
    } else if (FreeGameController* series =
                   titles::WildReelFreeSeries(parts, title + "FreeGames", title, false, {}, true)) {
        auto* start = parts.canvas->AddComponent<PrizeRowFreeStart>();
        start->series = series;
        start->platformData = parts.platformData;
        start->mainScene = title;
    }
}

void BuildZazIvurez(platform::Scene& scene, SlotType type) {
    using namespace SlotModule;
    BuildPrizeRowTitle<ZazIvurez_SpecialReelPlayer, ZazIvurez_SpecialSymbol, ZazIvurez_IceSymbol,
                       ZazIvurez_FeaturePayResultPlayer, ZazIvurez_SpDataStorage, ZazIvurez_SpecialParameter>(
        scene, "ZazIvurez", type);
}

void BuildRIraVedaz(platform::Scene& scene, SlotType type) {
    using namespace SlotModule;
    BuildPrizeRowTitle<RIraVedaz_SpecialReelPlayer, RIraVedaz_SpecialSymbol, RIraVedaz_IceSymbol,
                       RIraVedaz_FeaturePayResultPlayer, RIraVedaz_SpDataStorage, RIraVedaz_SpecialParameter>(
        scene, "RIraVedaz", type);
}

}  // namespace

void RegisterPrizeRowScenes() {
    RegisterSlotTitleSceneSupport();
    platform::StateMachineBehaviourRegistry::Register<SlotModule::ZazIvurez_ReelState>("ZazIvurez_ReelState");
    platform::StateMachineBehaviourRegistry::Register<SlotModule::ZazIvurez_OutReelState>("ZazIvurez_OutReelState");
    platform::SceneRegistry::Register("ZazIvurez", [](platform::Scene& s) { BuildZazIvurez(s, SlotType::MainGame); });
    platform::SceneRegistry::Register("ZazIvurez_FreeGame",
                                      [](platform::Scene& s) { BuildZazIvurez(s, SlotType::FreeGame); });
    platform::SceneRegistry::Register("RIraVedaz", [](platform::Scene& s) { BuildRIraVedaz(s, SlotType::MainGame); });
    platform::SceneRegistry::Register("RIraVedaz_FreeGame",
                                      [](platform::Scene& s) { BuildRIraVedaz(s, SlotType::FreeGame); });
}

}  // namespace scenes
