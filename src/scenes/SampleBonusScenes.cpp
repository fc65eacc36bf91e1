#include "scenes/SampleBonusScenes.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/SceneStarter.h"
#include "content/ShortCuter.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/DynamicEffect.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/effects/GameObjectSubPool.h"
#include "foundation/effects/ScoreEffect.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SampleFeatureScenes.h"
#include "scenes/SceneData.h"
#include "scenes/SlotTitleScene.h"
#ifdef GLIX_TESTER_TOOLS
#include "scenes/TesterToolsScene.h"
#endif
#include "slot/core/GameProxy.h"
#include "slot/core/ReserveDataProxy.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotModule_TitleParameters.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/bonus/BonusGameController.h"
#include "slot/flow/bonus/BonusGamePlayers.h"
#include "slot/flow/bonus/WheelGame.h"
#include "slot/flow/features/EventProcessor.h"
#include "slot/flow/features/FeatureGamePlayer.h"
#include "slot/present/bonus/RotaryBonus.h"
#include "slot/present/bonus/WheelGameController.h"
#include "slot/present/effects/DynamicEffectPlayer.h"
#include "slot/present/score/BonusGameScorePlayer.h"

namespace scenes {

namespace {

using platform::SceneObject;
using SlotModule::SlotModule_SymbolRank;
using Bonus = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;

constexpr int kSampleBonusPicks = 5;
constexpr const char* kSampleBonusButton = "PickButton";
constexpr const char* kSampleBonusCoin = "BonusCoin";
constexpr const char* kSampleBonusScore = "BonusScore";
constexpr const char* kSampleBonusBurst = "BonusBurst";
// the pick game's end: the items left show their wins this long
constexpr const char* kItemsLeftShown = "ItemsLeftShown";
constexpr float kItemsLeftShowSeconds = 1.5f;
constexpr const char* kSampleWheelLight = "WheelLight";
constexpr const char* kSampleWheelPrize = "WheelPrize";
constexpr const char* kSampleWheelExit = "WheelExit";
constexpr int kSampleWheelCells = 24;
constexpr float kSampleWheelPitch = 90.0f;
constexpr const char* kSampleBalance = "Canvas/InfoBar/Balance";
// The wheel's exit and lucky cells: engine numbers of the ring beyond the machine's symbols.
constexpr int kSampleWheelExitNumber = 20;
constexpr int kSampleWheelLuckyNumber = 30;
constexpr int kSampleWheelLuckyCell = 19;
constexpr const char* kSampleWheelLink = "WheelLink";
constexpr const char* kSampleWheelLinkSame = "WheelLinkSame";

// An effect that shows for `seconds` and ends; the pool takes it back.
std::string SampleBonusShowController(float seconds, bool fadeOut) {
    const std::string show = platform::Format(platform::CultureInfo::InvariantCulture(), "{0}", seconds);
    if (fadeOut)
        // "Once" and "Loop" are the light's own shows (a tester plays them on the wheel's light)
        return R"({"name": "Light", "parameters": [{"name": "FadeOut", "type": "Trigger"}],
  "layers": [{"defaultState": "Lit", "states": [
    {"name": "Lit", "length": 1, "loop": true, "transitions": [{"to": "Out", "conditions": [{"parameter": "FadeOut"}]}]},
    {"name": "Once", "length": 0.5, "transitions": [{"to": "Out", "conditions": [{"parameter": "FadeOut"}]},
      {"to": "Lit", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Loop", "length": 0.5, "loop": true, "transitions": [{"to": "Out", "conditions": [{"parameter": "FadeOut"}]}]},
    {"name": "Out", "length": )" +
               show +
               R"(, "behaviours": [{"type": "EffectState"}], "transitions": [{"to": "Rest", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Rest", "length": 1, "loop": true}]}]})";
    return R"({"name": "Show", "parameters": [{"name": "Boost", "type": "Float", "default": 1}],
  "layers": [{"defaultState": "Show", "states": [
    {"name": "Show", "length": )" +
           show + R"(, "speedParameter": "Boost", "behaviours": [{"type": "EffectState"}],
     "transitions": [{"to": "Rest", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Rest", "length": 1, "loop": true}]}]})";
}

std::shared_ptr<platform::AnimatorController> SampleBonusController(float seconds, bool fadeOut = false) {
    std::string error;
    auto controller = platform::AnimatorController::FromJsonText(SampleBonusShowController(seconds, fadeOut), &error);
    if (!controller) Debug::LogError("sample bonus: an animator controller: " + error);
    return controller;
}

std::string SampleBonusMoney(double v) {
    return platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}", v);
}

// The flights of both scenes: a coin from the total to the balance, and a round's win to the total.
void AddSampleBonusFlights(SceneObject& pool) {
    auto coin = SampleBonusController(0.9f);
    AddPoolTemplate(pool.transform(), kSampleBonusCoin, [coin](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({60, 60});
        auto* image = root.AddComponent<platform::Image>();
        image->setColor(platform::Color::FromBytes(255, 210, 60));
        image->setRaycastTarget(false);
        root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(coin);
        auto* effect = root.AddComponent<DynamicEffect>();
        effect->_OnStopEffect.AddPersistentListener(effect, [](DynamicEffect& e, Effect*) { e.Despawn(); });
    });
    AddPoolTemplate(pool.transform(), kSampleBonusScore, [](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({220, 50});
        auto* text = root.AddComponent<platform::Text>();
        text->setRaycastTarget(false);
        text->setColor(platform::Color::FromBytes(255, 240, 120));
        auto* effect = root.AddComponent<ScoreEffect>();
        effect->_Duration = 0.5f;
        effect->_Curve = platform::AnimationCurve::Linear(0, 0, 1, 1);
        effect->_OnTarget.AddPersistentListener(effect, [](ScoreEffect& e, float) { e.Despawn(); });
    });
}

// The end of either game: the total flies to the balance (at most a few seconds), the bonus counts are
// cleared and the main game comes back.
SlotModule::BonusWaitPlayer* BuildSampleBonusReturn(SceneObject& root, SceneObject& canvas, platform::Text& total,
                                                    const std::string& mainScene = "SampleMainGame") {
    auto* fly = root.CreateChild("DynamicEffectPlayer")->AddComponent<DynamicEffectPlayer>();
    fly->_EffectName = kSampleBonusCoin;
    fly->_SpeedTime = 0.6f;
    if (SceneObject* balance = canvas.transform()->Find("InfoBar/Balance")
                                   ? canvas.transform()->Find("InfoBar/Balance")->sceneObject()
                                   : nullptr)
        fly->_EndTransform = balance->transform();
    else
        fly->_EndTransform = canvas.transform();
    // the flight is a staged group: a burst at the total, then four coins whose values count up to it
    SceneObject* burstRoot = SampleFeatureRect(*total.sceneObject(), "Burst", {0, 0}, {0, 0});
    SceneObject* objects = root.CreateChild("BonusObjects");
    objects->AddComponent<GameObjectSubPool>()->setSubPools({platform::Ref<SceneObject>(objects)});
    auto burst = SampleBonusController(0.8f);
    AddPoolTemplate(objects->transform(), kSampleBonusBurst, [burst](SceneObject& o) {
        platform::EnsureRectTransform(o)->setSizeDelta({420, 80});
        auto* image = o.AddComponent<platform::Image>();
        image->setColor(platform::Color::FromBytes(255, 230, 120, 120));
        image->setRaycastTarget(false);
        o.AddComponent<platform::Animator>()->setRuntimeAnimatorController(burst);
    });
    auto* group = root.CreateChild("DynamicEffectGroupPlayer")->AddComponent<DynamicEffectGroupPlayer>();
    group->_EffectRoot = burstRoot->transform();
    group->_EffectGroup = {{kSampleBonusBurst, kSampleBonusCoin, 0.2f, 0.15f, 0.8f, 4}};
    group->_Start.AddPersistentListener(fly,
                                        [](DynamicEffectPlayer& f, const std::string& name) { f.EffectName(name); });
    group->_DoubleLoopPlay.AddPersistentListener(
        fly, [](DynamicEffectPlayer& f, platform::Transform* from, double v) { f.PlayMoveEffect(from, v); });
    auto* back = root.CreateChild("BonusReturn")->AddComponent<SlotModule::BonusWaitPlayer>();
    back->_MaxWaitSeconds = 4.0f;
    platform::Ref<platform::Text> from = &total;
    // the game's final result, its total as shown, is the bonus result kept for the next visit
    auto* reserve = root.CreateChild("ReserveDataProxy")->AddComponent<ReserveDataProxy>();
    back->_OnStart.AddPersistentListener(
        reserve, [](ReserveDataProxy& r, const Bonus& bonus) { r.ReserveData_BonusGameResponse(bonus); });
    back->_OnStart.AddPersistentListener(group, [from, back](DynamicEffectGroupPlayer& g, const Bonus& bonus) {
        const double won = bonus ? bonus->TotalScore : 0.0;
        if (from && won > 0) {
            g.PlayEffectGroup(from->transform(), won);
        } else {
            back->EndWait();
        }
    });
    group->_Stop.AddPersistentListener(back, &SlotModule::BonusWaitPlayer::EndWait);
    // the last round's answer holds the credit after the game: the balance takes it as the coin lands
    platform::Ref<ServerPlatformBackend> platformData;
    if (platform::Transform* holder = canvas.transform()->Find("Players/ServerPlatformBackend"))
        platformData = holder->sceneObject()->GetComponent<ServerPlatformBackend>();
    back->_OnStop.AddPersistentListener(back, [platformData, mainScene](SlotModule::BonusWaitPlayer&, const Bonus&) {
        if (platformData) platformData->SetPlayerCredit();
        if (GameProxy::IsExist()) {
            GameProxy::Instance()->BonusGameTotalCount(0);
            GameProxy::Instance()->BonusGameCurrentCount(0);
            if (const auto& spin = GameProxy::Instance()->SlotModule_Response())
                spin->IsInFeatureGamePlayerState = false;
        }
        if (ShortCuter::IsExist()) {
            ShortCuter::Instance()->GoTo(mainScene);
        } else {
            Debug::LogError("sample bonus: no navigation back to the main game");
        }
    });
    return back;
}

// The scene-wide object pool that the flight's burst comes from, when the scene has none yet.
void StartSampleBonusObjects() {
    if (!GameObjectPool::IsExist()) SceneObject::Create("GameObjectPool")->AddComponent<GameObjectPool>();
}

SlotTitleScene BuildSampleBonusTitle(platform::Scene& scene, std::string_view name,
                                     std::string_view bundle = "SampleMainGame") {
    SlotTitleSceneSetup setup;
    setup.sceneName = std::string(name);
    setup.bundleName = std::string(bundle);
    setup.slotType = SlotModule::SlotType::BonusGame;
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    if (title.spinButton) title.spinButton->SetActive(false);  // the bonus plays by its own buttons
    return title;
}

// ---- the pick game ----

void BuildSampleBonusGame(platform::Scene& scene) {
    SlotTitleScene title = BuildSampleBonusTitle(scene, kSampleBonusGame);
    if (!title.canvas || !title.effectPool || !title.backend || !title.engine) return;
    SceneObject* root = SceneObject::Create("SlotFeature");
    SceneObject* panel = SampleFeatureRect(*title.canvas, "Picks", {900, 420}, {0, 0});
    panel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(40, 20, 70, 235));
    SampleFeatureText(*panel, "Title", {800, 50}, {0, 160})->setText("PICK 3 PRIZES");
    platform::Text* total = SampleFeatureText(*title.canvas, kSampleBonusTotal, {400, 60}, {0, -250});
    total->setText("WIN 0");

    AddSampleBonusFlights(*title.effectPool);
    AddPoolTemplate(title.effectPool->transform(), kSampleBonusButton, [](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({150, 170});
        auto* button = root.AddComponent<platform::Button>();
        button->setTargetGraphic(root.AddComponent<platform::Image>());
        BuildButtonLabel(root, "?");
        root.AddComponent<EventProcessor>();
        root.AddComponent<AnimationEffect>();
    });

    // the staged driver: each round is asked for once the player has picked (the hold before the request)
    auto* controller =
        root->CreateChild("BonusGameChooseDataController")->AddComponent<BonusGameChooseDataController>();
    controller->_PayTableParameter = title.assets.payTable;
    controller->_BonusGameToServer = true;
    controller->_IsFirstApi = true;
    controller->_waitBeforeCallApi = true;
    controller->_nextRoundDelay = 0.2f;
    auto* select = panel->AddComponent<SlotModule::BonusGameSelectController>();
    select->_buttonCount = kSampleBonusPicks;
    select->_buttonEffectName = kSampleBonusButton;
    select->_effectRoot = panel->transform();
    auto* current = root->CreateChild("BonusCurrentPlayer")->AddComponent<SlotModule::BonusCurrentPlayer>();
    current->_DelayTime = 0.4f;
    auto* next = root->CreateChild("BonusNextPlayer")->AddComponent<SlotModule::BonusNextPlayer>();
    auto* wait = root->CreateChild("BonusWaitPlayer")->AddComponent<SlotModule::BonusWaitPlayer>();
    wait->_MaxWaitSeconds = 5.0f;  // the bound; the scene's timer below ends the wait
    auto* pay = root->CreateChild("BonusPayResultPlayer")->AddComponent<SlotModule::BonusPayResultPlayer>();
    auto* score = root->CreateChild("BonusGameScorePlayer")->AddComponent<SlotModule::BonusGameScorePlayer>();
    auto* scoreFly = root->CreateChild("ScoreEffectPlayer")->AddComponent<ScoreEffectPlayer>();
    scoreFly->_EffectName = kSampleBonusScore;
    scoreFly->_Target = total->transform();
    SlotModule::BonusWaitPlayer* back = BuildSampleBonusReturn(*root, *title.canvas, *total);

    // the rounds: the server's bonus spins, their answers through the engine service
    controller->GetBonusSpinAPI.AddPersistentListener(
        title.backend, [](ServerSlotsMachineBackend& b, const Bonus& r) { b.GetSpinAPI(r); });
    title.backend->_APIError.AddPersistentListener(controller, &BonusGameController::BonusAnswerFailed);
    title.engine->_OnChooseData.AddPersistentListener(
        controller, [](BonusGameController& c, const ChooseResult& d) { c.ChooseData(d); });

    // the buttons: each shows its row's title as its name and lays itself out; a tap asks for a round
    auto picked = std::make_shared<int>(-1);
    auto revealed = std::make_shared<std::vector<bool>>(kSampleBonusPicks, false);
    // the buttons not yet revealed take taps while `on`;
    // "PickNow" shows while a pick is awaited
    platform::Ref<SceneObject> prompt = SampleFeatureText(*panel, "PickNow", {400, 40}, {0, 120})->sceneObject();
    prompt->GetComponent<platform::Text>()->setText("PICK ONE");
    auto setButtons = [select, revealed, prompt](bool on) {
        if (prompt) prompt->SetActive(on);
        for (size_t k = 0; k < select->bonusSelectEffects.size(); ++k)
            if (const auto& effect = select->bonusSelectEffects[k])
                if (auto* b = effect->GetComponent<platform::Button>())
                    b->setInteractable(on && k < revealed->size() && !(*revealed)[k]);
    };
    for (int i = 0; i < kSampleBonusPicks; ++i) {
        SlotModule::BonusSelectEvent row;
        row.indexTitle = "Pick" + std::to_string(i);
        row.indexEvent.AddPersistentListener(controller, [i, picked, setButtons](BonusGameChooseDataController& c) {
            if (*picked >= 0) return;  // one pick a round
            *picked = i;
            setButtons(false);
            if (c._wait) c.EndWait();  // else the hold, when it comes, finds the pick made
        });
        select->bonusSelectEvent.push_back(std::move(row));
    }
    select->OnInit.AddPersistentListener(panel, [](SceneObject& p) { p.SetActive(true); });
    auto layout = [](EventProcessor& p, const std::string& title) {
        p.sceneObject()->setName(title);
        const int index = title.size() > 4 ? std::atoi(title.c_str() + 4) : 0;
        platform::EnsureRectTransform(*p.sceneObject())
            ->setAnchoredPosition({(static_cast<float>(index) - 2.0f) * 170.0f, -20.0f});
    };

    controller->_OnInit.AddPersistentListener(
        select, [pay, layout](SlotModule::BonusGameSelectController& s, const Bonus& bonus) {
            pay->GameResponse(bonus);
            s.OnInitial();
            for (auto& effect : s.bonusSelectEffects)
                if (effect)
                    if (auto* p = effect->GetComponent<EventProcessor>()) layout(*p, p->String());
        });
    // a round: its win on the picked button, into the total, then the decision
    auto shown = std::make_shared<double>(0);
    controller->_OnPlay.AddPersistentListener(
        pay, [picked, revealed, select, scoreFly](SlotModule::BonusPayResultPlayer& p, const Bonus& bonus) {
            // a hold that ran out picked for the player: the first item not yet revealed
            for (size_t k = 0; *picked < 0 && k < revealed->size(); ++k)
                if (!(*revealed)[k]) *picked = static_cast<int>(k);
            const auto at = static_cast<size_t>(*picked);
            if (at < select->bonusSelectEffects.size() && select->bonusSelectEffects[at]) {
                const auto& effect = select->bonusSelectEffects[at];
                (*revealed)[at] = true;
                // the win in light on the revealed button's darkened plate
                if (auto* label = effect->GetComponentInChildren<platform::Text>()) {
                    label->setText(SampleBonusMoney(static_cast<double>(bonus->BonusChooseData.Win)));
                    label->setColor(platform::Color::FromBytes(245, 245, 250));
                }
                effect->GetComponent<platform::Image>()->setColor(platform::Color::FromBytes(90, 90, 90));
                // the round's win flies from the picked button to the total
                scoreFly->transform()->SetParent(effect->transform(), false);
            }
            p.PlayAdd(bonus);
            scoreFly->Play(static_cast<float>(bonus->BonusChooseData.Win));
        });
    pay->_OnWinPrize.AddPersistentListener(total, [shown](platform::Text& t, int64_t win) {
        AnswerValue::Add<double>(*shown, static_cast<double>(win), "a round's win");
        t.setText("WIN " + SampleBonusMoney(*shown));
    });
    pay->_OnStop.AddPersistentListener(current, &SlotModule::BonusCurrentPlayer::Play);
    current->_OnRound.AddPersistentListener(next, &SlotModule::BonusNextPlayer::Play);
    current->_OnNextRound.AddPersistentListener(wait, &SlotModule::BonusWaitPlayer::Play);
    next->_OnFinish.AddPersistentListener(wait, &SlotModule::BonusWaitPlayer::Play);
    // the next pick: the driver holds its request until a button is tapped
    next->_OnNext.AddPersistentListener(controller, [picked](BonusGameChooseDataController& c, const Bonus& bonus) {
        *picked = -1;
        c.NextRoundResult(bonus);
    });
    controller->_OnWaitBeforeCallAPI.AddPersistentListener(
        controller, [picked, setButtons](BonusGameChooseDataController& c, const Bonus&) {
            if (*picked >= 0) {
                c.EndWait();
            } else {
                setButtons(true);
            }
        });
    // the end: the items left show their wins for a moment (the scene's timer ends the wait), then the
    // total is credited and flies to the balance
    platform::Ref<SlotModule::BonusWaitPlayer> waitRef = wait;
    wait->RegisterMessage(kItemsLeftShown, [waitRef] {
        if (waitRef) waitRef->EndWait();
    });
    wait->_OnStart.AddPersistentListener(
        wait, [](SlotModule::BonusWaitPlayer& w, const Bonus&) { w.Invoke(kItemsLeftShown, kItemsLeftShowSeconds); });
    wait->_OnStart.AddPersistentListener(
        select, [revealed, setButtons](SlotModule::BonusGameSelectController& s, const Bonus& bonus) {
            setButtons(false);
            size_t k = 0;
            for (size_t i = 0; i < s.bonusSelectEffects.size(); ++i) {
                const auto& effect = s.bonusSelectEffects[i];
                if (!effect || (i < revealed->size() && (*revealed)[i])) continue;
                const auto& left = bonus->BonusChooseData.RemainWin;
                if (auto* label = effect->GetComponentInChildren<platform::Text>())
                    label->setText(left && k < left->size() ? SampleBonusMoney((*left)[k]) : "-");
                ++k;
            }
        });
    wait->_OnStop.AddPersistentListener(score, [](SlotModule::BonusGameScorePlayer& s, const Bonus&) {
        if (GameProxy::IsExist()) s.Play(GameProxy::Instance()->SlotModule_BonusGameResponse());
    });
    // a round that failed: the game ends with its total so far (the wins already added)
    controller->_OnFail.AddPersistentListener(score, [](SlotModule::BonusGameScorePlayer& s, const Bonus&) {
        if (GameProxy::IsExist()) s.Play(GameProxy::Instance()->SlotModule_BonusGameResponse());
    });
    // the credit cleared the record's total: the flight carries the total shown
    score->_OnStop.AddPersistentListener(back, [shown](SlotModule::BonusWaitPlayer& b, const Bonus& bonus) {
        auto flown = std::make_shared<SlotModule::SlotModule_BonusResponse>(*bonus);
        flown->TotalScore = *shown;
        b.Play(flown);
    });

    root->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(controller,
                                                                       [](BonusGameChooseDataController& c) {
                                                                           StartSampleBonusObjects();
                                                                           c.Initialize();
                                                                       });
}

// ---- the wheel game ----

// The ring: 24 cells round a 7×7 square, clockwise from the upper left corner; each cell shows one of
// the machine's symbols (engine numbers 1 to 9), the wild (10), the exit or (one cell) the lucky cell of
// the rotary bonus.
std::shared_ptr<SlotModule::SlotModule_MaryParameter> SampleWheelRing(
    const std::string& gameId, const SlotModule::SlotModule_SymbolRankParameter* ranks) {
    auto ring = std::make_shared<SlotModule::SlotModule_MaryParameter>();
    ring->_GameId = gameId;
    const int pattern[] = {1, 2, 3, kSampleWheelExitNumber, 4, 5, 6, 10, 7, 8, 9, kSampleWheelExitNumber};
    for (int i = 0; i < kSampleWheelCells; ++i) {
        const int side = i / 6, along = i % 6;
        float x = 0, y = 0;
        switch (side) {
            case 0:
                x = along - 3.0f, y = 3.0f;
                break;
            case 1:
                x = 3.0f, y = 3.0f - along;
                break;
            case 2:
                x = 3.0f - along, y = -3.0f;
                break;
            default:
                x = -3.0f, y = along - 3.0f;
                break;
        }
        const int number = i == kSampleWheelLuckyCell ? kSampleWheelLuckyNumber : pattern[i % 12];
        SlotModule::WheelIndexAndPosition cell;
        cell.Rank = number == kSampleWheelExitNumber    ? SlotModule_SymbolRank::Exit
                    : number == kSampleWheelLuckyNumber ? SlotModule_SymbolRank::Lucky
                    : ranks                             ? ranks->RankOf(number)
                                                        : SlotModule_SymbolRank{};
        cell.Pos = {x * kSampleWheelPitch, y * kSampleWheelPitch};
        cell.GridIndex = i;
        cell.Position = "Cell" + std::to_string(i);
        ring->_IndexAndPosition.push_back(cell);
        auto it = std::find_if(ring->_SymbolIdentities.begin(), ring->_SymbolIdentities.end(),
                               [&](const auto& s) { return s._Rank == cell.Rank; });
        if (it == ring->_SymbolIdentities.end()) {
            SlotModule::SlotModule_WheelSymbolIdentity identity;
            identity._Rank = cell.Rank;
            identity._SymbolEffectName = kSampleWheelLight;
            identity._PrizeIconName = cell.Rank == SlotModule_SymbolRank::Exit ? kSampleWheelExit : kSampleWheelPrize;
            ring->_SymbolIdentities.push_back(identity);
            it = std::prev(ring->_SymbolIdentities.end());
        }
        it->_GridIndex.push_back(i);
    }
    // the link over the window's top row: the plain one, or the row's own symbol when all three are alike
    const auto link = [&](SlotModule_SymbolRank rank, bool right, const char* effect) {
        SlotModule::LinkPrizePosition entry;
        entry.LinkCount = 3, entry.LinkRank = rank, entry.Right = right, entry.EffectName = effect;
        entry.Pos = {0, 100};
        ring->_LinkPrizeIconPosition.push_back(entry);
    };
    link(SlotModule_SymbolRank::Zero, false, kSampleWheelLink);
    link(SlotModule_SymbolRank::Zero, true, kSampleWheelLink);
    if (ranks)
        for (const auto& row : ranks->_ServerSymbolRank) link(row.Rank, false, kSampleWheelLinkSame);
    return ring;
}

// A reel of its own in a window cell of `size`, turned by the title's reel controller: its views from the
// top are the top symbol, the final symbol, the window-top and turning view, the view in the cell and a
// spare below it; all but the cell's own view lie outside the cell and are clipped. A stop brings the
// final symbol into the cell.
constexpr int kSampleInnerReelViews = 5;
constexpr int kSampleInnerReelShownView = 3;

SlotModule_Reel* AddSampleInnerReel(SceneObject& cell, platform::Vector2 size, int order,
                                    const std::shared_ptr<platform::AnimatorController>& controller) {
    SceneObject* reelObject = SampleFeatureRect(cell, "Reel", size, {0, 0});
    reelObject->AddComponent<platform::RectMask2D>();
    auto* animator = reelObject->AddComponent<platform::Animator>();
    if (controller) animator->setRuntimeAnimatorController(controller);
    auto* reel = reelObject->AddComponent<SlotModule_Reel>();
    reel->_OrderIndex = order;
    reel->_StopType = ReelStopType::NormalStop;
    reel->_ReelSymbolCount = 1;
    for (int v = 0; v < kSampleInnerReelViews; ++v) {
        SceneObject* view = SampleFeatureRect(*reelObject, "SlotModule_Symbol" + std::to_string(v), size,
                                              {0, static_cast<float>(kSampleInnerReelShownView - v) * size.y});
        // no picture until the view is given a symbol
        view->AddComponent<platform::Image>()->setEnabled(false);
        auto* symbol = view->AddComponent<SlotModule_Symbol>();
        SceneObject* over = SampleFeatureRect(*view, "Attachement", size, {0, 0});
        over->AddComponent<platform::Image>()->setEnabled(false);
        symbol->_Attachement = over->AddComponent<SlotModule_Symbol>();
        reel->_Symbols.emplace_back(symbol);
    }
    return reel;
}

// The reels' first window: symbols drawn from the machine's strips, one a reel.
void StartSampleInnerReels(const std::vector<platform::Ref<SlotModule_Reel>>& reels) {
    if (!SlotsMachine::IsExist()) return;
    const auto drawn = SlotsMachine::Instance()->_Random_SlotModule_windowSymbolRanks();
    for (size_t i = 0; i < reels.size(); ++i)
        if (reels[i] && !drawn.empty()) {
            const auto& pair = drawn[i % drawn.size()];
            reels[i]->Initialize({pair}, 1, {pair.Rank, {}});
        }
}

}  // namespace

void BuildWheelBonusScene(platform::Scene& scene, const WheelBonusSetup& setup) {
    SlotTitleScene title = BuildSampleBonusTitle(scene, setup.sceneName, setup.bundleName);
    if (!title.canvas || !title.effectPool || !title.backend || !title.engine) return;
    SceneObject* root = SceneObject::Create("SlotFeature");
    const auto* ranks = title.assets.symbolRanks.get();
    auto ring = SampleWheelRing(setup.gameId, ranks);
    // the ring's own symbol table: the machine's, and the exit
    auto outer = std::make_shared<SlotModule::SlotModule_SymbolRankParameter>();
    if (ranks) *outer = *ranks;
    outer->_ServerSymbolRank.push_back({std::to_string(kSampleWheelExitNumber), SlotModule_SymbolRank::Exit});
    outer->_ServerSymbolRank.push_back({std::to_string(kSampleWheelLuckyNumber), SlotModule_SymbolRank::Lucky});

    // drawn at 0.78 between the machine's top bar and its spin row (at its full size it covered the auto
    // button and took its taps)
    SceneObject* wheel = SampleFeatureRect(*title.canvas, "Wheel", {680, 680}, {0, 15});
    platform::RectTransform::Of(wheel)->setLocalScale({0.78f, 0.78f, 1.0f});
    wheel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(20, 40, 70, 235));
    auto nameOf = [ranks](SlotModule_SymbolRank rank) -> std::string {
        if (rank == SlotModule_SymbolRank::Exit) return "EXIT";
        if (rank == SlotModule_SymbolRank::WildAll) return "WILD";
        if (rank == SlotModule_SymbolRank::Lucky) return "LUCKY";
        const auto n = ranks ? ranks->NumberOf(rank) : std::nullopt;
        return n ? std::to_string(*n) : "?";
    };
    for (const auto& cell : ring->_IndexAndPosition) {
        SceneObject* c =
            SampleFeatureRect(*wheel, cell.Position, {kSampleWheelPitch - 8, kSampleWheelPitch - 8}, cell.Pos);
        c->AddComponent<platform::Image>()->setColor(
            cell.Rank == SlotModule_SymbolRank::Exit ? platform::Color::FromBytes(160, 40, 40)
            : cell.Rank == SlotModule_SymbolRank::Lucky
                ? platform::Color::FromBytes(30, 110, 50)  // under a white label
                : platform::Color::FromBytes(60, 80, 120));
        SampleFeatureText(*c, "Label", {80, 40}, {0, 0})->setText(nameOf(cell.Rank));
    }
    // the window: a reel of its own in each of its nine cells (apart from the title's machine)
    SceneObject* window = SampleFeatureRect(*wheel, "Window", {300, 300});
    std::vector<platform::Ref<platform::Transform>> windowCells;
    std::vector<platform::Ref<SlotModule_Reel>> innerReels;
    for (int k = 0; k < 9; ++k) {
        SceneObject* c = SampleFeatureRect(*window, "Cell" + std::to_string(k), {90, 90},
                                           {(k % 3 - 1) * 100.0f, (1 - k / 3) * 100.0f});
        c->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(30, 30, 50));
        innerReels.emplace_back(AddSampleInnerReel(*c, {90, 90}, k, title.assets.reelController));
        windowCells.emplace_back(c->transform());
    }
    SceneObject* lights = SampleFeatureRect(*wheel, "Lights", {0, 0});
    platform::Text* total = SampleFeatureText(*title.canvas, kSampleBonusTotal, {400, 60}, {0, -330});
    total->setText("WIN 0");

    AddSampleBonusFlights(*title.effectPool);
    AddSampleBonusTile(*title.effectPool, kSampleWheelLight, {kSampleWheelPitch, kSampleWheelPitch},
                       platform::Color::FromBytes(255, 240, 80, 150), SampleBonusController(0.05f, true));
    AddSampleBonusTile(*title.effectPool, kSampleWheelPrize, {300, 60}, platform::Color::FromBytes(80, 220, 120, 200),
                       SampleBonusController(0.6f));
    AddSampleBonusTile(*title.effectPool, kSampleWheelExit, {300, 60}, platform::Color::FromBytes(220, 60, 60, 200),
                       SampleBonusController(0.6f));
    // the inner link lights until its end is asked for
    for (const auto& [name, color] : {std::pair{kSampleWheelLink, platform::Color::FromBytes(120, 200, 255, 160)},
                                      {kSampleWheelLinkSame, platform::Color::FromBytes(255, 160, 40, 180)}}) {
        AddSampleBonusTile(*title.effectPool, name, {300, 90}, color, SampleBonusController(0.1f, true), true);
    }

    auto* controller = root->CreateChild("WheelGameController")->AddComponent<WheelGameController>();
    controller->InBonusGameCallAPI = true;
    controller->_PayTableParameter = title.assets.payTable;
    controller->_addTimesSec = 0.5f;
    auto* producer = root->CreateChild("WheelPayTableProducer")->AddComponent<SlotModule::WheelPayTableProducer>();
    producer->_innerSymbolRankParameter = title.assets.symbolRanks;
    producer->_outerSymbolRankParameter = outer;
    producer->_innerReels = innerReels;
    auto* innerSpin = root->CreateChild("WheelInnerReelPlayer")->AddComponent<SlotModule::WheelInnerReelPlayer>();
    innerSpin->_reels = innerReels;
    innerSpin->_loopSeconds = 0.6f;
    innerSpin->_stopSeconds = 0.08f;
    auto* run = root->CreateChild("SlotModule_WheelRunPlayer")->AddComponent<SlotModule::SlotModule_WheelRunPlayer>();
    run->_root = lights->transform();
    run->_maryParameter = ring;
    run->_mode1 = true;
    run->_runingNextTime = 0.04f;
    run->_startCount = 3;
    run->_roundTimes = 1;
    run->_lastCount = 6;
    run->_lastStop = 0.03f;
    run->_stopWaitTime = 0.3f;
    for (const auto& identity : ring->_SymbolIdentities)
        if (identity._Rank == SlotModule_SymbolRank::Exit) run->_startGrids = identity._GridIndex;
#ifdef GLIX_TESTER_TOOLS
    // the tester's hooks of the light
    {
        SceneObject* panel = BuildTesterPanel(*title.canvas);
        platform::Ref<SlotModule::SlotModule_WheelRunPlayer> r(run);
        TesterPanelButton(*panel, "PlayOnce", 0, [r] {
            if (r) r->TestPlayOnceAnimation();
        });
        TesterPanelButton(*panel, "PlayLoop", 1, [r] {
            if (r) r->TestPlayLoopAnimation();
        });
        TesterPanelButton(*panel, "OtherSix", 2, [r] {
            if (r) r->TestOtherSix();
        });
    }
#endif
    auto* pay = root->CreateChild("WheelPayResultPlayer")->AddComponent<SlotModule::WheelPayResultPlayer>();
    pay->_maryParameter = ring;
    pay->_slotsMachineParameter = title.assets.machine;
    pay->_flashEffectRoot = wheel->transform();
    pay->_reelEffect = window->transform();
    pay->_effectRoot = wheel->transform();
    pay->_redTimePosition = window->transform();
    pay->_windowCells = windowCells;
    pay->_outerNormalWait = 0.4f;
    pay->_exitWait = 0.4f;
    pay->_MaxWaitSeconds = 5.0f;
    pay->_needCheckInnerWin = true;  // the window's row wins, after the outer win
    pay->_innerWinEndWait = 0.2f;
    auto* link = root->CreateChild("WheelInnerSameCheck")->AddComponent<SlotModule::WheelInnerSameCheck>();
    link->_maryParameter = ring;
    link->_attachSymbolRankParameter = title.assets.symbolRanks;  // an inner kind is its engine number
    link->_effectRoot = window->transform();
    auto* closing = root->CreateChild("WheelScorePlayer")->AddComponent<SlotModule::WheelScorePlayer>();
    closing->_nextWaitSec = 0.3f;
    auto* scoreFly = root->CreateChild("ScoreEffectPlayer")->AddComponent<ScoreEffectPlayer>();
    scoreFly->_EffectName = kSampleBonusScore;
    scoreFly->_Target = total->transform();
    SlotModule::BonusWaitPlayer* back = BuildSampleBonusReturn(*root, *title.canvas, *total, setup.mainScene);

    // the rotary bonus of the lucky cell: one reel over the window whose spins show multiples of the
    // bet adding up to the round's total (the round's first inner number picks it), then an exit
    SceneObject* rotaryReel = SampleFeatureRect(*wheel, "Rotary", {300, 300});
    rotaryReel->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(30, 90, 50, 245));
    SlotModule_Reel* rotaryOwnReel = AddSampleInnerReel(*rotaryReel, {160, 160}, 0, title.assets.reelController);
    platform::RectTransform::Of(rotaryOwnReel->sceneObject())->setAnchoredPosition({0, 30});
    // the multiple the reel has stopped on
    platform::Ref<platform::Text> rotaryLabel = SampleFeatureText(*rotaryReel, "Multiple", {260, 60}, {0, -105});
    rotaryReel->SetActive(false);
    auto* rotary = root->CreateChild("BonusRotarySlotManager")->AddComponent<BonusRotarySlotManager>();
    rotary->_reel = rotaryOwnReel;
    auto* rotaryReelSpin = root->CreateChild("RotaryReelPlayer")->AddComponent<SlotModule::WheelInnerReelPlayer>();
    rotaryReelSpin->_reels = {platform::Ref<SlotModule_Reel>(rotaryOwnReel)};
    rotaryReelSpin->_loopSeconds = 0.3f;
    rotaryReelSpin->_stopSeconds = 0;
    auto rotaryResults = std::make_shared<SlotModule::SlotModule_SymbolRankParameter>();
    for (int n = 0; n < 3; ++n)
        rotaryResults->_ServerSymbolRank.push_back(
            {std::to_string(n), ranks ? ranks->RankOf(n + 1) : SlotModule_SymbolRank{}});
    rotary->_innerObjSymbolRankParameter = rotaryResults;
    auto rotarySymbols = std::make_shared<SlotModule::SlotModule_SymbolRankParameter>();
    const int rotaryMultiples[] = {1, 2, 5};
    for (int k = 0; k < 3; ++k)
        rotarySymbols->_ServerSymbolRank.push_back(
            {std::to_string(rotaryMultiples[k]), ranks ? ranks->RankOf(7 + k) : SlotModule_SymbolRank{}});
    rotary->_slotSymbolRankParameter = rotarySymbols;
    rotary->_resultScoreTimes = {10, 15, 20};
    rotary->_scoreTimes = {1, 2, 5};
    auto* rotaryPay = root->CreateChild("RotaryPayResultPlayer")->AddComponent<RotaryPayResultPlayer>();
    rotaryPay->_MaxWaitSeconds = 30.0f;
    auto* rotarySpin = root->CreateChild("RotarySpinPause")->AddComponent<SlotModule::WheelScorePlayer>();
    rotarySpin->_nextWaitSec = 0.3f;

    // the rounds: the server's bonus spins; their data through the engine service's bonus raw data
    controller->_GetBonusSpinAPI.AddPersistentListener(
        title.backend, [](ServerSlotsMachineBackend& b, const Bonus& r) { b.GetSpinAPI(r); });
    title.backend->_APIError.AddPersistentListener(producer, &SlotModule::WheelPayTableProducer::RawDataFailed);
    title.engine->_OnBonusGameRawData.AddPersistentListener(producer,
                                                            &SlotModule::WheelPayTableProducer::GenerateRawData);
    controller->_OnPlay.AddPersistentListener(producer, &SlotModule::WheelPayTableProducer::Play);
    // the window's reels spin to the round's inner symbols while the light runs; the pay waits for both
    // (a stop reported for an earlier round, one the pay did not play, as the lucky cell's, is forgotten)
    producer->_OnSlotsResponse.AddPersistentListener(
        pay, [innerSpin](SlotModule::WheelPayResultPlayer& p,
                         const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& spin) {
            p._innerStop = false;
            innerSpin->Play(spin);
        });
    innerSpin->_OnStop.AddPersistentListener(
        pay, [](SlotModule::WheelPayResultPlayer& p, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) {
            p.InnerStop();
        });
    producer->_OnBonusResponse.AddPersistentListener(run, &SlotModule::SlotModule_WheelRunPlayer::Go);
    // a main run's stop shows the pay (the rotary pay on the lucky cell); an extra light's reports back
    run->_WheelStop.AddPersistentListener(
        pay, [run, rotaryPay](SlotModule::WheelPayResultPlayer& p, const Bonus& bonus) {
            if (run->_isOtherEffect) {
                p.WildCountPlus();
            } else if (bonus->WheelResultData.OuterObj == SlotModule_SymbolRank::Lucky) {
                rotaryPay->Play(bonus);
            } else {
                p.Play(bonus);
            }
        });
    pay->_OnWild.AddPersistentListener(run, &SlotModule::SlotModule_WheelRunPlayer::CreateNewAndRun);
    pay->_OuterPrizeEnd.AddPersistentListener(
        run, &SlotModule::SlotModule_WheelRunPlayer::ClearOtherSymbolEffectAndUsedRank);
    auto shown = std::make_shared<double>(0);
    auto showWin = [shown, scoreFly](platform::Text& t, double win) {
        AnswerValue::Add<double>(*shown, win, "a round's win");
        t.setText("WIN " + SampleBonusMoney(*shown));
        // a win that no float holds (1e300) flies no number
        if (const std::optional<float> flown = AnswerValue::Float(win)) scoreFly->Play(*flown);
    };
    pay->_gettingOuterPrize.AddPersistentListener(total, showWin);
    pay->_gettingInnerPrize.AddPersistentListener(total, [showWin, link](platform::Text& t, double win) {
        link->Play();
        showWin(t, win);
    });
    pay->_OnStop.AddPersistentListener(link, [](SlotModule::WheelInnerSameCheck& l, const Bonus&) { l.EffectEnd(); });
    WheelBonusParts parts{
        title, *root, *producer, *pay, *closing, [total, showWin](double win) { showWin(*total, win); }, *run};
    if (setup.joinPayToClosing) {
        setup.joinPayToClosing(parts);
    } else {
        pay->_OnStop.AddPersistentListener(closing, &SlotModule::WheelScorePlayer::Play);
    }
    closing->_OnStop.AddPersistentListener(
        controller, [](WheelGameController& c, const Bonus& bonus) { c.CheckNextResult(bonus); });
    // the rotary rounds: each spin shows its multiple, pays bet × multiple, and the next one follows
    rotaryPay->_OnLucky.AddPersistentListener(rotary, [rotaryReel](BonusRotarySlotManager& m, const Bonus& bonus) {
        rotaryReel->SetActive(true);
        m.Init(bonus);
    });
    // each spin turns the bonus's reel to its symbol; once it has stopped, its multiple shows and the pause
    // before the next spin runs
    rotary->_OnSlotSpin.AddPersistentListener(rotary, [rotaryLabel](BonusRotarySlotManager&, const auto&) {
        if (rotaryLabel) rotaryLabel->setText("");
    });
    rotary->_OnSlotSpin.AddPersistentListener(rotaryReelSpin, &SlotModule::WheelInnerReelPlayer::Play);
    rotaryReelSpin->_OnStop.AddPersistentListener(
        rotarySpin, [rotary, rotaryLabel](SlotModule::WheelScorePlayer& pause, const auto&) {
            const auto at = static_cast<size_t>(rotary->_currentIndex);
            if (rotaryLabel)
                rotaryLabel->setText(
                    at < rotary->_showScoreTimes.size() ? "x" + std::to_string(rotary->_showScoreTimes[at]) : "EXIT");
            pause.Play(rotary->_response);
        });
    rotarySpin->_OnStop.AddPersistentListener(rotary, [](BonusRotarySlotManager& m, const Bonus& bonus) {
        m.ShowScoreTimes();
        m.NextResult(bonus);
    });
    rotary->_OnPrize.AddPersistentListener(total, showWin);
    rotary->_OnFinish.AddPersistentListener(rotaryPay, [rotaryReel](RotaryPayResultPlayer& p, const Bonus&) {
        rotaryReel->SetActive(false);
        p.EndWait();
    });
    rotaryPay->_OnStop.AddPersistentListener(closing, &SlotModule::WheelScorePlayer::Play);
    // the end (no rounds left, or a round that failed): the total flies to the balance
    auto finish = [shown](SlotModule::BonusWaitPlayer& b, const Bonus& bonus) {
        auto flown = std::make_shared<SlotModule::SlotModule_BonusResponse>(
            bonus ? *bonus : SlotModule::SlotModule_BonusResponse{});
        flown->TotalScore = *shown;
        b.Play(flown);
    };
    controller->_OnFinish.AddPersistentListener(back, finish);
    producer->_OnFail.AddPersistentListener(back, finish);
    run->_OnFail.AddPersistentListener(back, finish);
    if (setup.joinTitle) setup.joinTitle(parts);

    // the start: a bonus whose record holds no spin that won it (a last roll the client cannot rebuild)
    // asks for nothing and goes back to the main game, paid nothing; a bonus entered again at the next
    // start (its rounds left rebuilt before the scene, where a bonus just won counts them as it starts)
    // shows what its rounds had won, the game's rebuilt win
    platform::Ref<platform::Text> totalRef = total;
    root->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(
        controller, [run, shown, totalRef, back, innerReels](WheelGameController& c) {
            StartSampleBonusObjects();
            const auto won = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
            if (!won || std::none_of(won->FeatureGameResult.begin(), won->FeatureGameResult.end(),
                                     [](const auto& f) { return f.FeatureID > 1; })) {
                Debug::LogError("wheel bonus: the bonus holds no spin that won it; back to the main game");
                back->Play(std::make_shared<SlotModule::SlotModule_BonusResponse>());
                return;
            }
            if (GameProxy::Instance()->BonusGameCurrentCount() > 0 && won->CurrentScore > 0 && totalRef) {
                *shown = won->CurrentScore;
                totalRef->setText("WIN " + SampleBonusMoney(*shown));
            }
            StartSampleInnerReels(innerReels);
            run->Initialize();
            c.Initialize();
        });
}

namespace {

void BuildSampleWheelGame(platform::Scene& scene) {
    BuildWheelBonusScene(scene, {std::string(kSampleWheelGame), "SampleMainGame", "9001", "SampleMainGame", {}});
}

}  // namespace

// A pooled effect that shows a coloured tile and ends by itself (or, `untilAsked`, when its animation's
// end is asked for).
void AddSampleBonusTile(SceneObject& pool, const std::string& name, platform::Vector2 size, platform::Color color,
                        const std::shared_ptr<platform::AnimatorController>& controller, bool untilAsked) {
    AddPoolTemplate(pool.transform(), name, [size, color, controller, untilAsked](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta(size);
        auto* image = root.AddComponent<platform::Image>();
        image->setColor(color);
        image->setRaycastTarget(false);
        root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
        auto* effect = root.AddComponent<AnimationEffect>();
        effect->_OnStopEffect.AddPersistentListener(effect, [](AnimationEffect& e, Effect*) { e.Despawn(); });
        if (untilAsked) effect->_OnAnimationEnd.AddPersistentListener(effect, [](AnimationEffect& e) { e.End(); });
    });
}

std::string SampleBonusScene(int32_t gameNo) {
    static const auto table = PackagedJsonObject("parameters/GameNameParameter.json");
    if (!table) return {};
    for (const auto& row : table->value("_GameNameParameterInformation", platform::Json::array())) {
        if (row.value("GameId", "") != "9001") continue;
        for (const auto& info : row.value("BonusGameBundleInfo", platform::Json::array()))
            if (AnswerValue::Read<int32_t>(info, "Game_No") == gameNo) return info.value("GameBundleName", "");
    }
    return {};
}

void JoinSampleBonusRoute(FeatureGameRouterPlayer& router) {
    router.featureRouters.push_back({2, SlotModule::SlotType::BonusGame});
    router.featureInfos.emplace_back();
    router.featureInfos.back().type = SlotModule::SlotType::BonusGame;
    router.featureInfos.back()._OnPlay.AddPersistentListener(
        &router, [](FeatureGameRouterPlayer&, const std::string& named) {
            // the feature's game number picks the bonus scene; the pay table's row names the pick game
            std::string scene = named;
            if (GameProxy::IsExist())
                if (const auto& spin = GameProxy::Instance()->SlotModule_Response()) {
                    const auto index = static_cast<size_t>(std::max(0, spin->FeatureGameResultIndex));
                    for (size_t i = index; i < spin->FeatureGameResult.size(); ++i)
                        if (spin->FeatureGameResult[i].FeatureID == 2) {
                            const std::string byNumber = SampleBonusScene(spin->FeatureGameResult[i].FeatureGameNo);
                            if (!byNumber.empty()) scene = byNumber;
                            break;
                        }
                }
            if (ShortCuter::IsExist()) {
                ShortCuter::Instance()->GoTo(scene);
            } else {
                Debug::LogError("sample bonus: no navigation to open " + scene);
            }
        });
}

void RegisterSampleBonusScenes() {
    platform::SceneRegistry::Register(std::string(kSampleBonusGame), BuildSampleBonusGame);
    platform::SceneRegistry::Register(std::string(kSampleWheelGame), BuildSampleWheelGame);
}

}  // namespace scenes
