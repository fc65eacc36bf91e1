/*
 * Builds the title's three scenes, the main game, the choice and the picture pick, by creating
 * objects and joining their events. Each builder returns before play begins, so the flags its
 * listeners share later, chosen and accepting, live in shared pointers. The scenes pass state on
 * through proxies: GameProxy's response carries the feature index, and ReconnectProxy keeps the
 * last roll of a bonus the player left. The main game loads the choice or, after a re-entry with
 * picks made, the picture pick, which ends through EndTitleBonus.
 */
#include "titles/choice_rows/vadovadizi/VadovAdiziScenes.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>

#include "content/SceneStarter.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectState.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"
#include "platform/text/Numbers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/bonus/BonusGameController.h"
#include "slot/flow/bonus/BonusGamePlayers.h"
#include "slot/flow/features/EventProcessor.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "titles/TitleBonusScene.h"
#include "titles/choice_rows/vadovadizi/VadovAdizi_Bonus.h"
#include "titles/choice_rows/vadovadizi/VadovAdizi_ExpandPlayer.h"

namespace vadovadizi {

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
using Bonus = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;
using platform::Json;
using platform::SceneObject;

constexpr int32_t kVadovAdiziChoiceFeature = 2;  // the feature that opens the choice
// Twelve items are four pictures with three of each, as BuildVadovAdiziBonusGame sets them up; its
// grid counts on two rows of six. A change to one number needs the others changed too.
constexpr int32_t kVadovAdiziItems = 12;
constexpr int32_t kVadovAdiziPictures = 4;
constexpr float kVadovAdiziAutoChoiceSeconds = 10;
constexpr float kVadovAdiziBackSeconds = 2;
// Names both the pool template and the effect in _ExpandData, so the two have to stay the same
// string.
constexpr const char* kVadovAdiziExpand = "VadovAdiziExpand";
constexpr const char* kVadovAdiziSelectButton = "VadovAdiziSelectButton";

// An amount in whole units; one beyond 64 bits (or not finite) is logged and leaves the text as it was.
void VadovAdiziShowWhole(platform::Text& text, double amount) {
    try {
        // The fraction is cut off toward zero, not rounded: 12.9 is shown as 12.
        text.setText(std::to_string(platform::ConvertToInt64(std::trunc(amount))));
    } catch (const std::exception&) {
        Debug::LogError("[VadovAdizi] an amount beyond 64 bits is not shown: " + std::to_string(amount));
    }
}

SceneObject* VadovAdiziRect(SceneObject& parent, const std::string& name, platform::Vector2 size,
                            platform::Vector2 at) {
    SceneObject* o = parent.CreateChild(name);
    auto* rect = platform::EnsureRectTransform(*o);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    return o;
}

platform::Text* VadovAdiziText(SceneObject& parent, const std::string& name, platform::Vector2 at,
                               const std::string& text) {
    auto* t = VadovAdiziRect(parent, name, {400, 50}, at)->AddComponent<platform::Text>();
    t->setText(text);
    t->setColor(platform::Color::white());  // light on the title's dark screen
    return t;
}

// Gives null after logging when the description cannot be read; the callers then leave the
// animator without a controller and build the rest of the scene.
std::shared_ptr<platform::AnimatorController> VadovAdiziController(const Json& json) {
    std::string error;
    auto c = platform::AnimatorController::FromJson(json, &error);
    if (!c) Debug::LogError("VadovAdizi: controller: " + error);
    return c;
}

// The expand effect: it begins, its animation's end (the window's redraw) comes, then it stops and goes
// back to the pool; "Direction" is the row it grows from.
std::shared_ptr<platform::AnimatorController> VadovAdiziExpandController() {
    // The event at 0.55 s falls inside the 0.6 s state, so AnimationEnd comes before the change to
    // Out. With the 0.2 s of Out a run takes 0.8 s.
    Json show = {{"name", "Grow"},
                 {"length", 0.6},
                 {"behaviours", {{{"type", "EffectStateEnter"}}}},
                 {"events", {{{"time", 0.55}, {"function", "AnimationEnd"}}}},
                 {"transitions", {{{"to", "Out"}, {"hasExitTime", true}, {"exitTime", 1}}}}};
    Json out = {{"name", "Out"},
                {"length", 0.2},
                {"behaviours", {{{"type", "EffectStateExit"}}}},
                {"transitions", {{{"to", "Idle"}, {"hasExitTime", true}, {"exitTime", 1}}}}};
    Json idle = {{"name", "Idle"}, {"length", 1}, {"loop", true}, {"transitions", Json::array()}};
    return VadovAdiziController(
        {{"name", kVadovAdiziExpand},
         {"parameters", {{{"name", "Direction"}, {"type", "Int"}, {"default", 0}}}},
         {"layers", {{{"name", "Base Layer"}, {"defaultState", "Grow"}, {"states", {show, out, idle}}}}}});
}

// A button or item that answers "Select" (and "NotSelected").
std::shared_ptr<platform::AnimatorController> VadovAdiziPickController() {
    // Whichever trigger comes first decides: neither Select nor NotSelected has a transition back,
    // so the animator stays in the state it reached.
    Json idle = {{"name", "Idle"},
                 {"length", 1},
                 {"loop", true},
                 {"transitions",
                  {{{"to", "Select"}, {"conditions", {{{"parameter", "Select"}}}}},
                   {{"to", "NotSelected"}, {"conditions", {{{"parameter", "NotSelected"}}}}}}}};
    Json select = {{"name", "Select"}, {"length", 1}, {"loop", true}, {"transitions", Json::array()}};
    Json other = {{"name", "NotSelected"}, {"length", 1}, {"loop", true}, {"transitions", Json::array()}};
    return VadovAdiziController(
        {{"name", "VadovAdiziPick"},
         {"parameters", {{{"name", "Select"}, {"type", "Trigger"}}, {{"name", "NotSelected"}, {"type", "Trigger"}}}},
         {"layers", {{{"name", "Base Layer"}, {"defaultState", "Idle"}, {"states", {idle, select, other}}}}}});
}

// The scene name is taken by value, since the caller's string may be gone when the wait is over.
platform::Routine VadovAdiziLoadLater(std::string scene, float seconds) {
    co_await platform::WaitForSeconds{seconds};
    platform::SceneManager::LoadScene(scene);
}

// fn runs after the wait, so it has to check for itself that the objects it touches still exist.
platform::Routine VadovAdiziAfter(float seconds, std::function<void()> fn) {
    co_await platform::WaitForSeconds{seconds};
    fn();
}

scenes::SlotTitleScene VadovAdiziBonusTitle(platform::Scene& scene, const char* name) {
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = name;
    setup.bundleName = kVadovAdizi;
    setup.slotType = SlotModule::SlotType::BonusGame;
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    // With these two buttons hidden the player can neither spin nor leave by them during the
    // bonus; either may be missing from the scene.
    if (title.spinButton) title.spinButton->SetActive(false);
    if (title.canvas)
        if (auto* exit = title.canvas->transform()->Find(scenes::kSlotTitleExitButton))
            exit->sceneObject()->SetActive(false);
    return title;
}

// ---- the main game ----

void BuildVadovAdizi(platform::Scene& scene) {
    // Filled in by joinSpinToPay while BuildSlotTitleScene runs. The callback holds a reference to
    // this local, so it may only be called before this function returns.
    VadovAdizi_ExpandPlayer* expand = nullptr;
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = kVadovAdizi;
    setup.bundleName = kVadovAdizi;
    setup.joinSpinToPay = [&expand](SpinPlayer& spin, PayTableProducer& pay) {
        // Puts the expansion between spin and pay: a spin that stops and one that is passed both
        // lead to Play, and this wiring generates the prizes only when the expand player raises
        // _OnStop.
        expand = spin.sceneObject()->AddComponent<VadovAdizi_ExpandPlayer>();
        spin._OnStop.AddPersistentListener(expand, &VadovAdizi_ExpandPlayer::Play);
        spin._OnPass.AddPersistentListener(expand, &VadovAdizi_ExpandPlayer::Play);
        expand->_OnStop.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
    };
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.machine || !expand) return;
    // Registered before the expand controller is built, because its states name these behaviours.
    RegisterEffectStateBehaviours();
    if (title.effectPool) {
        auto controller = VadovAdiziExpandController();
        scenes::AddPoolTemplate(title.effectPool->transform(), kVadovAdiziExpand, [controller](SceneObject& root) {
            platform::EnsureRectTransform(root)->setSizeDelta({150, 420});
            root.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(120, 255, 160, 110));
            auto* animator = root.AddComponent<platform::Animator>();
            if (controller) animator->setRuntimeAnimatorController(controller);
            auto* effect = root.AddComponent<AnimationEffect>();
            effect->_OnStopEffect.AddPersistentListener(effect, [](AnimationEffect& e, Effect*) { e.Despawn(); });
        });
    }
    expand->_EffectRoot = VadovAdiziRect(*title.canvas, "ExpandEffects", {10, 10}, {0, 0})->transform();
    // every symbol of the strips but the wild and the scatter can expand
    if (title.assets.symbolRanks)
        for (const auto& row : title.assets.symbolRanks->ServerSymbolRank())
            if (row.Rank != SlotModule::SlotModule_SymbolRank::WildAll &&
                row.Rank != SlotModule::SlotModule_SymbolRank::ScatterA)
                expand->_ExpandData.push_back({row.Rank, kVadovAdiziExpand});
    // a bonus the player left goes on: its picture pick once picks were made (its board rebuilt from the
    // kept record), else its choice
    if (title.reconnect)
        title.reconnect->_LastRollEvent.AddPersistentListener(title.machine, [](SlotsMachine& m, const Json& lastRoll) {
            // A last roll that is not an object yields end() as well, so the next line covers both
            // cases. A missing, unreadable, zero or negative remainder means that no bonus is
            // open.
            auto left = lastRoll.is_object() ? lastRoll.find("bgRemainder") : lastRoll.end();
            if (left == lastRoll.end() || AnswerValue::Of<int64_t>(*left).value_or(0) <= 0) return;
            // Kept before the scene changes, since the picture pick asks for it by game id when it
            // starts.
            ReconnectProxy::KeepLastRoll(m.GameId(), lastRoll);
            if (GameProxy::IsExist())
                if (const auto& r = GameProxy::Instance()->SlotModule_Response()) r->IsInFeatureGamePlayerState = true;
            const bool picked = lastRoll.contains("bg_script") && lastRoll["bg_script"].is_object();
            platform::SceneManager::LoadScene(picked ? kVadovAdiziBonusGame : kVadovAdiziSelect);
        });
    if (!title.chainEnd) return;
    title.chainEnd->OnResponse.AddPersistentListener(title.canvas, [](SceneObject&, const Response& r) {
        if (!r) return;
        // The first result with the choice's id decides: ids 5, 2 give index 1. The index is
        // stored on the response, where VadovAdiziChosenGame reads it in the picture pick.
        for (size_t i = 0; i < r->FeatureGameResult.size(); ++i) {
            if (r->FeatureGameResult[i].FeatureID != kVadovAdiziChoiceFeature) continue;
            r->FeatureGameResultIndex = static_cast<int32_t>(i);
            r->IsInFeatureGamePlayerState = true;
            r->CurrentScore = 0;  // the chain has booked the spin's own win
            platform::SceneManager::LoadScene(kVadovAdiziSelect);
            return;
        }
    });
}

// ---- the choice ----

void BuildVadovAdiziSelect(platform::Scene& scene) {
    scenes::SlotTitleScene title = VadovAdiziBonusTitle(scene, kVadovAdiziSelect);
    if (!title.canvas || !title.effectPool) return;
    auto controller = VadovAdiziPickController();
    // The template's name must equal _buttonEffectName below, by which the select controller is
    // told what to show.
    scenes::AddPoolTemplate(title.effectPool->transform(), kVadovAdiziSelectButton, [controller](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({260, 300});
        auto* button = root.AddComponent<platform::Button>();
        button->setTargetGraphic(root.AddComponent<platform::Image>());
        root.AddComponent<EventProcessor>();
        auto* animator = root.AddComponent<platform::Animator>();
        if (controller) animator->setRuntimeAnimatorController(controller);
        root.AddComponent<AnimationEffect>();
    });
    SceneObject* panel = VadovAdiziRect(*title.canvas, "Select", {700, 400}, {0, 0});
    VadovAdiziText(*panel, "Title", {0, 180}, "CHOOSE YOUR BONUS");
    auto* select = panel->AddComponent<SlotModule::BonusGameSelectController>();
    select->_buttonCount = 2;
    select->_buttonEffectName = kVadovAdiziSelectButton;
    select->_effectRoot = panel->transform();
    auto* game = panel->AddComponent<VadovAdizi_BonusSelectGame>();
    game->_SelectController = select;
    if (title.assets.payTable) game->_FeatureGameSceneTable = title.assets.payTable->FeatureGameSceneTable();
    // Shared by both buttons and the timer, so that one click blocks a second click and the
    // automatic choice.
    auto chosen = std::make_shared<bool>(false);
    for (int32_t id = 1; id <= 2; ++id) {
        SlotModule::BonusSelectEvent row;
        row.indexTitle = "Game" + std::to_string(id);
        row.indexEvent.AddPersistentListener(game, [id, chosen](VadovAdizi_BonusSelectGame& g) {
            if (*chosen) return;  // one choice
            *chosen = true;
            // BonusID counts from 1 and ButtonClick from 0, so the second button calls BonusID(2)
            // and ButtonClick(1). The id is set before GoToScene asks for the scene.
            g.BonusID(id);
            g.ButtonClick(id - 1);
            g.GoToScene();
        });
        select->bonusSelectEvent.push_back(std::move(row));
    }
    game->_GoToFeatureScene.AddPersistentListener(game, [](VadovAdizi_BonusSelectGame& g, const std::string& scene) {
        g.StartCoroutine(VadovAdiziLoadLater(scene, 0.5f));
    });
    panel->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(
        select, [game, chosen](SlotModule::BonusGameSelectController& s) {
            // OnInitial comes first, as the loop below works on the effects it leaves in
            // bonusSelectEffects.
            s.OnInitial();
            for (size_t k = 0; k < s.bonusSelectEffects.size(); ++k) {
                const auto& effect = s.bonusSelectEffects[k];
                if (!effect) continue;
                effect->sceneObject()->setName("Game" + std::to_string(k + 1));
                // The two buttons lie side by side: k = 0 gives x = -160, k = 1 gives x = 160.
                platform::EnsureRectTransform(*effect->sceneObject())
                    ->setAnchoredPosition({(static_cast<float>(k) - 0.5f) * 320.0f, -20.0f});
            }
            // an idle choice is made for the player
            platform::Ref<VadovAdizi_BonusSelectGame> ref = game;
            // Ten seconds later ref and chosen are tested afresh, since by then the component may
            // be gone or a button pressed.
            s.StartCoroutine(VadovAdiziAfter(kVadovAdiziAutoChoiceSeconds, [ref, chosen] {
                if (ref && !*chosen) ref->RandButtomClick();
            }));
        });
}

// ---- the picture pick ----

// The game the choice named: the current feature's id less the choice's (1 or 2); -1 when the spin's
// feature is not known (a game reopened after a re-entry, which the server has kept with its game).
int32_t VadovAdiziChosenGame() {
    if (!GameProxy::IsExist()) return -1;
    const auto& r = GameProxy::Instance()->SlotModule_Response();
    if (!r || r->FeatureGameResultIndex < 0 ||
        static_cast<size_t>(r->FeatureGameResultIndex) >= r->FeatureGameResult.size())
        return -1;
    // Feature 3 gives game 1 and feature 4 gives game 2; the choice's own id 2 gives 0, which is
    // returned as -1.
    const int32_t game =
        r->FeatureGameResult[static_cast<size_t>(r->FeatureGameResultIndex)].FeatureID - kVadovAdiziChoiceFeature;
    return game >= 1 ? game : -1;
}

// A pick passes through the listeners in this order: the click, _OnCallAPI with the request,
// _OnPlay with the answer, _OnShowIndex with the prize, then OnNext for another pick or OnNoNext
// for the way back.
void BuildVadovAdiziBonusGame(platform::Scene& scene) {
    scenes::SlotTitleScene title = VadovAdiziBonusTitle(scene, kVadovAdiziBonusGame);
    if (!title.canvas || !title.backend || !title.engine) return;
    SceneObject* holder = VadovAdiziRect(*title.canvas, "PicturePick", {10, 10}, {0, 0});
    auto* board = holder->AddComponent<BonusChooseImagePlayer>();
    auto* next = holder->AddComponent<VadovAdizi_BonusNextPlayer>();
    auto* info = holder->AddComponent<VadovAdizi_BonusInitInfo>();
    auto* controller = holder->AddComponent<BonusGameController>();
    controller->_PayTableParameter = title.assets.payTable;
    for (int32_t r = 0; r < kVadovAdiziPictures; ++r) {
        board->_resultAndCounts.push_back({r, 3});
        const std::string name = "VadovAdizi_Picture" + std::to_string(r);
        // The light sprite comes first and the dark one second, in the same order as the image
        // pairs of _targetImages.
        board->_resultSprites.push_back(
            {platform::Sprite::Create(name, 120, 120), platform::Sprite::Create(name + "_Dark", 120, 120)});
    }
    platform::Text* bet = VadovAdiziText(*title.canvas, "Bet", {-300, 260}, "");
    platform::Text* total = VadovAdiziText(*title.canvas, "TotalWin", {300, 260}, "0");
    SceneObject* prompt = VadovAdiziText(*title.canvas, "PickNow", {0, 200}, "PICK A PICTURE")->sceneObject();
    prompt->SetActive(false);
    SceneObject* items = VadovAdiziRect(*title.canvas, "Items", {940, 320}, {0, -20});
    auto controllerOfItems = VadovAdiziPickController();
    std::vector<platform::Ref<platform::Button>> buttons;
    for (int32_t i = 0; i < kVadovAdiziItems; ++i) {
        // x runs from -375 to 375 in steps of 150; items 0 to 5 form the upper row at y = 80,
        // items 6 to 11 the lower one at -80.
        const float x = (static_cast<float>(i % 6) - 2.5f) * 150.0f;
        SceneObject* o = VadovAdiziRect(*items, "Item" + std::to_string(i), {130, 130}, {x, i < 6 ? 80.0f : -80.0f});
        auto* dark = o->AddComponent<platform::Image>();
        auto* button = o->AddComponent<platform::Button>();
        button->setTargetGraphic(dark);
        auto* light = VadovAdiziRect(*o, "Light", {120, 120}, {0, 0})->AddComponent<platform::Image>();
        auto* animator = o->AddComponent<platform::Animator>();
        if (controllerOfItems) animator->setRuntimeAnimatorController(controllerOfItems);
        // Images, animators and buttons are appended in the same pass, so index i means the same
        // item in all three lists; the click listener hands that index to the board.
        board->_targetImages.push_back({light, dark});
        board->_symbols.emplace_back(animator);
        buttons.emplace_back(button);
    }

    ServerSlotsMachineBackend* backend = title.backend;
    JoinTitleBonusSteps(*controller, *backend, *title.engine);

    info->_OnBet.AddPersistentListener(bet, [](platform::Text& t, const std::string& v) { t.setText("BET " + v); });
    info->_OnTotalWin.AddPersistentListener(total, [](platform::Text& t, double v) { VadovAdiziShowWhole(t, v); });
    // The text is replaced, not added to, so the event has to carry the full amount to be shown.
    board->_OnBonusPrize.AddPersistentListener(total, [](platform::Text& t, double v) { VadovAdiziShowWhole(t, v); });
    const std::string gameId = title.machine ? title.machine->GameId() : std::string();
    // The gate for picks: shut until _OnInit has run, shut again by a pick and opened by OnNext.
    // After OnNoNext it stays shut.
    auto accepting = std::make_shared<bool>(false);
    controller->_OnInit.AddPersistentListener(
        board, [info, gameId, accepting, prompt](BonusChooseImagePlayer& b, const Bonus& r) {
            info->Init(r);
            // The main game keeps a roll when the player comes back to an open bonus; board and
            // win are rebuilt from it before the gate opens, so no pick meets a half restored
            // board.
            if (auto lastRoll = ReconnectProxy::TakeLastRoll(gameId)) {
                b.InitState(*lastRoll);
                b.InitBonusWin(*lastRoll);
            }
            *accepting = true;
            prompt->SetActive(true);
        });
    // a pick: asked for, revealed once the answer is in
    for (int32_t i = 0; i < kVadovAdiziItems; ++i) {
        platform::Ref<BonusChooseImagePlayer> ref = board;
        buttons[static_cast<size_t>(i)]->onClick().AddListener([ref, i, accepting] {
            if (!ref || !*accepting) return;
            // An item already taken is ignored before the gate is shut, so the player can go on
            // and pick another.
            if (std::find(ref->_usedIndex.begin(), ref->_usedIndex.end(), i) != ref->_usedIndex.end()) return;
            *accepting = false;
            ref->Click(i);
        });
    }
    platform::Ref<BonusGameController> controllerRef = controller;
    board->_OnCallAPI.AddPersistentListener(board,
                                            [controllerRef, backend, prompt](BonusChooseImagePlayer& b, int32_t at) {
                                                prompt->SetActive(false);
                                                if (backend) {
                                                    // Item and game have to be set before
                                                    // NextRoundResult asks for the round, or it would be
                                                    // asked for without this pick.
                                                    backend->selectItem(at);
                                                    backend->selectType(VadovAdiziChosenGame());
                                                }
                                                b.Show(at);
                                                if (controllerRef) controllerRef->NextRoundResult();
                                            });
    controller->_OnPlay.AddPersistentListener(board, [](BonusChooseImagePlayer& b, const Bonus& r) {
        // The response is stored before IsApiDone, so it is in place when the board learns that
        // the answer is in.
        b.SetResponse(r);
        b.IsApiDone(true);
    });
    board->_OnShowIndex.AddPersistentListener(next, [board](VadovAdizi_BonusNextPlayer& n, int32_t) {
        // SetBonusPrize goes first; a screen_score that is a number is raised after it and
        // replaces the amount on the total text.
        board->SetBonusPrize();
        if (board->_response) {
            const auto& sp = board->_response->BonusChooseData.sp;
            auto it = sp.find("screen_score");
            if (it != sp.end())
                if (const std::optional<double> prize = AnswerValue::Of<double>(it->second);
                    prize && it->second.is_number())
                    board->_OnBonusPrize.Invoke(*prize);
        }
        // Comes last, because OnNext reopens the picks and OnNoNext ends the bonus, and the prize
        // should be shown by then.
        n.Play(GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_BonusGameResponse() : nullptr);
    });
    next->OnNext.AddPersistentListener(board, [accepting, prompt](BonusChooseImagePlayer&, const Bonus&) {
        *accepting = true;
        prompt->SetActive(true);
    });
    ServerPlatformBackend* platformData = title.platformData;
    next->OnNoNext.AddPersistentListener(board, [platformData](BonusChooseImagePlayer& b, const Bonus&) {
        // ShowAll comes before EndTitleBonus, which gets two seconds for the return, so the
        // uncovered board can be seen.
        b.ShowAll();
        EndTitleBonus(b, platformData, kVadovAdizi, kVadovAdiziBackSeconds);
    });
    // A failed round takes the same way back, without uncovering the board, so the player is not
    // left in the bonus scene.
    controller->_OnFail.AddPersistentListener(controller, [platformData](BonusGameController& c, const Bonus&) {
        EndTitleBonus(c, platformData, kVadovAdizi, kVadovAdiziBackSeconds);
    });
    // Initialize waits for the scene's start, when the listeners above are joined; called earlier
    // it could raise _OnInit with no one listening, and the gate would stay shut.
    holder->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(
        controller, [](BonusGameController& c) { c.Initialize(); });
}

}  // namespace

void RegisterVadovAdiziScenes() {
    scenes::RegisterSlotTitleSceneSupport();
    // The main game loads the other two scenes by these constants, so each has to be registered
    // under the name it is loaded by.
    platform::SceneRegistry::Register(kVadovAdizi, BuildVadovAdizi);
    platform::SceneRegistry::Register(kVadovAdiziSelect, BuildVadovAdiziSelect);
    platform::SceneRegistry::Register(kVadovAdiziBonusGame, BuildVadovAdiziBonusGame);
}

}  // namespace vadovadizi
