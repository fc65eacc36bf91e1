// "ReverAdevu_BonusGame": the tower of four floors ("Canvas/Floor0/Door0" ..) on the slot title kit. As
// the scene starts the ground floor opens; a door tapped (or, once the count-down has run out, a random
// door of the floor) asks for the pick; the answer opens the doors, and while the server says another
// pick follows the next floor opens; at the end the game goes back to the main scene.
#include <algorithm>
#include <memory>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/DynamicEffect.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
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
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_GameStarter.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/bonus/BonusGameController.h"
#include "titles/TitleAmounts.h"
#include "titles/lamp_ring/WildReelScenes.h"
#include "titles/lamp_ring/reveradevu/ReverAdevuBonus.h"
#include "titles/lamp_ring/reveradevu/ReverAdevuEffects.h"

namespace titles {

namespace {

using namespace SlotModule;
using BonusResponse = std::shared_ptr<SlotModule_BonusResponse>;

constexpr int kReverAdevuDoors[kReverAdevuFloors] = {5, 4, 3, 2};
constexpr const char* kReverAdevuPrizeEffect = "ReverAdevuPrize";
constexpr const char* kReverAdevuPrizeEnd = "ReverAdevuPrizeEnd";
constexpr float kReverAdevuPrizeSeconds = 1.0f;

// The screen's layout: the tower stands in the middle of the band between the machine's top bar (its
// balance and the lobby button) and its control row (the auto button), clear of the button columns at
// the screen's sides; the symbol lights stand left of it, the prompt, the count-down, the multipliers,
// the bet and the total right of it.
constexpr platform::Vector2 kReverAdevuDoorSize{72, 104};
constexpr float kReverAdevuDoorPitch = 88.0f;
constexpr float kReverAdevuGroundFloorY = -185.0f;
constexpr float kReverAdevuFloorPitch = 118.0f;
constexpr float kReverAdevuLightsX = -330.0f;
constexpr float kReverAdevuTextsX = 355.0f;

// A text of the scene's side columns: light on the machine's dark room, centred in a box of its own, no
// target of taps.
platform::Text* ReverAdevuSideText(platform::SceneObject& canvas, const std::string& name, float y) {
    auto* text = canvas.CreateChild(name)->AddComponent<platform::Text>();
    text->setColor(platform::Color::FromBytes(235, 235, 235));
    text->setRaycastTarget(false);
    text->setAlignment(platform::TextAnchor::MiddleCenter);
    platform::RectTransform* rect = platform::EnsureRectTransform(*text->sceneObject());
    rect->setSizeDelta({240, 30});
    rect->setAnchoredPosition({kReverAdevuTextsX, y});
    return text;
}

// One pick's end is announced once (the close of a floor and an effect's end both announce it).
struct ReverAdevuScenePick {
    bool ended = true;
    bool finished = false;
};

ReverAdevu_BonusParameters ReverAdevuSceneParameters() {
    ReverAdevu_BonusParameters p;
    for (int32_t s = 0; s <= 4; ++s) {
        const std::string n = "ReverAdevuSymbol" + std::to_string(s);
        p._symbols.push_back({s, n + "Black", n + "Win", n + "TopWin", n + "TopLose", n + "Special"});
    }
    for (int step = 1; step <= 7; ++step) {
        p._times.push_back({{step, step * 2, step * 3}});
        p._sceneName.push_back("Tower" + std::to_string(step));
    }
    return p;
}

void BuildReverAdevuBonus(platform::Scene& scene) {
    scenes::SlotTitleScene title = WildReelBonusTitle(scene, kReverAdevu);
    if (!title.canvas) return;

    platform::SceneObject* root = title.canvas->CreateChild("ReverAdevuBonus");
    platform::EnsureRectTransform(*root);
    auto* tower = root->AddComponent<ReverAdevu_BonusPlayer>();
    auto* next = root->AddComponent<ReverAdevu_BonusNextPlayer>();
    auto* init = root->AddComponent<ReverAdevu_BonusGameInit>();
    auto* finish = root->AddComponent<ReverAdevu_BonusFeatureGameFinish>();
    auto* countDown = root->AddComponent<ReverAdevu_CountDownTimer>();
    auto* controller = WildReelBonusController(title, *root);
    auto* sceneAni = root->AddComponent<platform::Animator>();
    const auto doorController = scenes::LoadTitleAnimator(title, "ReverAdevuDoor");
    const auto lightController = scenes::LoadTitleAnimator(title, "ReverAdevuLight");
    if (auto tower = scenes::LoadTitleAnimator(title, "ReverAdevuTower")) sceneAni->setRuntimeAnimatorController(tower);
    tower->_SceneAni = sceneAni;
    next->_sceneAni = sceneAni;
    next->_DelayTime = 0.3f;
    tower->_BonusParameters = ReverAdevuSceneParameters();
    tower->_WasCallApi = true;
    tower->_OpenDoorDelayTime = 0.3f;
    tower->_DespawnDelayTime = 0.1f;
    finish->_FaHaiDelayTime = 1.0f;
    finish->_XuXianDelayTime = 1.5f;
    countDown->_countDownTime = 10;

    // the effects behind the doors
    platform::SceneObject* effects = title.canvas->CreateChild("ReverAdevuEffects");
    platform::EnsureRectTransform(*effects);
    tower->_EffectRoot = effects->transform();
    platform::SceneObject* special = title.canvas->CreateChild("ReverAdevuSpecial");
    platform::EnsureRectTransform(*special);
    tower->_SpecialEffectRoot = special->transform();
    // the top floor's special effect glides from the chosen door to its root
    auto* glide = special->AddComponent<ReverAdevu_BonusSpecialEffect>();
    glide->_SpecialEffectRoot = special;
    glide->_Speed = 0.2f;
    glide->_DelayTime = 0.2f;
    glide->_RunEffectTime = 0.8f;
    platform::Ref<ReverAdevu_BonusSpecialEffect> glideRef = glide;
    for (platform::SceneObject* top : scene.GetRootGameObjects()) {
        if (top->name() != "EffectPool") continue;
        auto hit = title.assets.hitEffect;
        for (const auto& identity : tower->_BonusParameters._symbols)
            for (const std::string& name : {identity._BlackEffect, identity._WinEffect, identity._TopFloorWinEffect,
                                            identity._TopFloorLoseEffect, identity._SpecialEffect}) {
                const bool glides = name == identity._SpecialEffect;
                scenes::AddPoolTemplate(top->transform(), name, [hit, glides, glideRef](platform::SceneObject& o) {
                    // behind its door, at the door's size; the doors keep their taps
                    platform::EnsureRectTransform(o)->setSizeDelta(kReverAdevuDoorSize);
                    o.AddComponent<platform::Image>()->setRaycastTarget(false);
                    auto* animator = o.AddComponent<platform::Animator>();
                    if (hit) animator->setRuntimeAnimatorController(hit);
                    auto* effect = o.AddComponent<AnimationEffect>();
                    effect->_OnStopEffect.AddPersistentListener(effect,
                                                                [](AnimationEffect& e, Effect*) { e.Despawn(); });
                    if (glides)
                        effect->_OnPlayEffect.AddPersistentListener(effect, [glideRef](AnimationEffect&, Effect* e) {
                            if (glideRef) glideRef->Play(e);
                        });
                });
            }
    }

    // shown while a floor takes a pick
    platform::SceneObject* prompt = ReverAdevuSideText(*title.canvas, kReverAdevuPickPrompt, 160)->sceneObject();
    prompt->GetComponent<platform::Text>()->setText("OPEN A DOOR");
    prompt->SetActive(false);
    platform::Ref<platform::SceneObject> promptRef = prompt;
    tower->_OnCallNext.AddPersistentListener(
        prompt, [](platform::SceneObject& o, const BonusResponse&) { o.SetActive(false); });
    for (platform::SceneObject* top : scene.GetRootGameObjects()) {
        if (top->name() != "EffectPool") continue;
        scenes::AddPoolTemplate(top->transform(), kReverAdevuPrizeEffect, [](platform::SceneObject& o) {
            // a number without animation: no state machine, whose speed the player would set in vain
            platform::EnsureRectTransform(o)->setSizeDelta({160, 50});
            auto* number = o.AddComponent<platform::Text>();
            number->setRaycastTarget(false);
            number->setAlignment(platform::TextAnchor::MiddleCenter);
            auto* effect = o.AddComponent<DynamicEffect>();
            effect->_OnDouble.AddPersistentListener(number, [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
            // the zero text: a pick that pays nothing shows it, and its stop player ends the effect
            auto* zero = o.CreateChild("Zero")->AddComponent<platform::Text>();
            zero->setText("0");
            zero->setRaycastTarget(false);
            zero->setAlignment(platform::TextAnchor::MiddleCenter);
            zero->setEnabled(false);
            auto* stop = o.AddComponent<ReverAdevu_BonusEffectStop>();
            stop->dynamicEffect = effect;
            // the prize's end: it stops and goes back to the pool (it has no animation whose end would
            // hand it back)
            effect->RegisterMessage(kReverAdevuPrizeEnd, [stop, effect] {
                stop->PlayEffectStop();
                effect->Stop();
                effect->Despawn();
            });
            // each prize shows its number, not the zero of a pick that took the clone before, for a second
            platform::Ref<platform::Text> numberRef = number;
            platform::Ref<platform::Text> zeroRef = zero;
            effect->_OnDouble.AddPersistentListener(effect, [numberRef, zeroRef](DynamicEffect& e, double) {
                if (numberRef) numberRef->setEnabled(true);
                if (zeroRef) zeroRef->setEnabled(false);
                e.CancelInvoke(kReverAdevuPrizeEnd);
                e.Invoke(kReverAdevuPrizeEnd, kReverAdevuPrizeSeconds);
            });
            effect->_OnStopEffect.AddPersistentListener(effect, [](DynamicEffect& e, Effect*) { e.Despawn(); });
        });
    }
    // the floors and their doors; a floor's doors take taps only while it is the current floor
    auto pick = std::make_shared<ReverAdevuScenePick>();
    platform::Ref<ReverAdevu_BonusPlayer> towerRef = tower;
    platform::Ref<ReverAdevu_CountDownTimer> countRef = countDown;
    std::vector<platform::SceneObject*> floors;
    auto floorList = std::make_shared<std::vector<platform::Ref<platform::SceneObject>>>();
    for (int f = 0; f < kReverAdevuFloors; ++f) {
        platform::SceneObject* floor = title.canvas->CreateChild("Floor" + std::to_string(f));
        platform::EnsureRectTransform(*floor)->setAnchoredPosition(
            {0, kReverAdevuGroundFloorY + static_cast<float>(f) * kReverAdevuFloorPitch});
        floors.push_back(floor);
        DoorButton row;
        row.ID = f;
        row._door = floor;
        for (int d = 0; d < kReverAdevuDoors[f]; ++d) {
            platform::SceneObject* door = floor->CreateChild("Door" + std::to_string(d));
            auto* rect = platform::EnsureRectTransform(*door);
            rect->setSizeDelta(kReverAdevuDoorSize);
            rect->setAnchoredPosition({(d - (kReverAdevuDoors[f] - 1) / 2.0f) * kReverAdevuDoorPitch, 0});
            door->AddComponent<platform::Image>();
            auto* doorAnimator = door->AddComponent<platform::Animator>();
            if (doorController) doorAnimator->setRuntimeAnimatorController(doorController);
            row._button.emplace_back(doorAnimator);
            auto* button = door->AddComponent<platform::Button>();
            button->setInteractable(false);
            button->onClick().AddListener([towerRef, countRef, d] {
                if (!towerRef || !towerRef->_CanOpenDoor) return;
                if (countRef) countRef->TimerPass();
                towerRef->ButtonIndex(d);
                towerRef->OpenDoor();
            });
        }
        tower->_Door.push_back(std::move(row));
        tower->_Floor.emplace_back();
        tower->_Floor.back()._floor = f;
        // the floor becomes current: its doors open for a pick, the count-down runs
        // (a restore passes the floors below the current one again: the last floor started is current,
        // with the one count-down)
        floorList->emplace_back(floor);
        tower->_Floor.back()._OnStart.AddPersistentListener(
            floor, [countRef, promptRef, floorList](platform::SceneObject& o, const BonusResponse&) {
                for (const auto& f : *floorList)
                    if (f)
                        for (platform::Button* b : f->GetComponentsInChildren<platform::Button>(true))
                            b->setInteractable(f.get() == &o);
                if (promptRef) promptRef->SetActive(true);
                if (countRef) {
                    countRef->TimerKill();
                    countRef->TimeStart();
                }
            });
    }
    for (int s = 0; s <= 4; ++s) {
        // a column left of the tower; the lights show, they take no taps
        platform::SceneObject* light = title.canvas->CreateChild("SymbolLight" + std::to_string(s));
        platform::RectTransform* lightRect = platform::EnsureRectTransform(*light);
        lightRect->setSizeDelta({64, 48});
        lightRect->setAnchoredPosition({kReverAdevuLightsX, 112.0f - static_cast<float>(s) * 56.0f});
        light->AddComponent<platform::Image>()->setRaycastTarget(false);
        auto* animator = light->AddComponent<platform::Animator>();
        if (lightController) animator->setRuntimeAnimatorController(lightController);
        animator->setEnabled(false);
        tower->_symbolWinLight.emplace_back(animator);
    }
    for (int t = 0; t < 3; ++t)
        tower->_TimesText.emplace_back(
            ReverAdevuSideText(*title.canvas, "Times" + std::to_string(t), 60.0f - static_cast<float>(t) * 40.0f));
    platform::SceneObject* score = title.canvas->CreateChild("ScoreRoot");
    platform::EnsureRectTransform(*score);
    tower->_ScoreRoot = score->transform();
    // each pick's prize flies up from the chosen door as a number effect
    auto* prizes = score->AddComponent<ReverAdevu_BonusDynamicEffectPlayer>();
    prizes->_transform = score->transform();
    prizes->_AttachChild = true;
    prizes->_EffectName = kReverAdevuPrizeEffect;
    // a prize still shown when the next pick's comes ends: it is a child of the root, which moves to the
    // new door, and would stand on the new prize
    tower->_OnWinPrize.AddPersistentListener(score, [](platform::SceneObject& o, double) {
        for (DynamicEffect* shown : o.GetComponentsInChildren<DynamicEffect>(false)) {
            shown->CancelInvoke(kReverAdevuPrizeEnd);
            shown->sceneObject()->SendMessage(kReverAdevuPrizeEnd);
        }
    });
    tower->_OnWinPrize.AddPersistentListener(prizes, &ReverAdevu_BonusDynamicEffectPlayer::Play);
    platform::Text* timerText = ReverAdevuSideText(*title.canvas, "CountDown", 120);
    countDown->_timerText = timerText;
    countDown->_format = "{0}";
    platform::Text* betText = ReverAdevuSideText(*title.canvas, "BetText", -150);
    platform::Text* totalText = ReverAdevuSideText(*title.canvas, "TotalText", -190);
    init->_OnBetText.AddPersistentListener(betText, &platform::Text::setText);
    init->_OnTotalText.AddPersistentListener(totalText, [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
    // the count-down's end opens a random door of the idle floor
    countDown->_OnStop.AddPersistentListener(tower, [](ReverAdevu_BonusPlayer& t) {
        if (t._CanOpenDoor) t.RandomOpenDoor();
    });

    // the start: the bonus response, the texts and the ground floor (or the floor a reconnect restores)
    auto startFloor = [](ReverAdevu_BonusPlayer& t, const BonusResponse& r) {
        t.SetFloorSymbolID(r);
        t.TimesTextInit(r);
        t.Init(r);
    };
    // a tower re-entered by the reconnect road comes back on the floor of the last roll it was left on;
    // the scene's own game entry, answered after the start, changes nothing then
    const std::string gameId = title.machine ? title.machine->GameId() : std::string();
    root->AddComponent<SlotModule::GameStarter>()->_OnStart.AddPersistentListener(
        tower, [controller, init, startFloor, gameId](ReverAdevu_BonusPlayer& t) {
            if (!GameProxy::IsExist()) return;
            if (t.isSceneInitializing || t._IsReconnect) return;
            controller->Initialize(GameProxy::Instance()->SlotModule_Response());
            const BonusResponse bonus = GameProxy::Instance()->SlotModule_BonusGameResponse();
            init->Init(bonus);
            const auto last = ReconnectProxy::TakeLastRoll(gameId);
            // only a stored bonus in play is restored
            if (last && last->is_object() && last->contains("bg_script") && (*last)["bg_script"].is_object()) {
                t.InitState(*last);
                if (bonus) {
                    // the symbols and multipliers of the floor coming after the stored pick
                    auto stored = std::make_shared<SlotModule_BonusResponse>(*bonus);
                    stored->BonusChooseData.State =
                        std::max(0, AnswerValue::Read<int32_t>((*last)["bg_script"], "state").value_or(0));
                    t.SetFloorSymbolID(stored);
                    t.TimesTextInit(stored);
                }
                return;
            }
            if (bonus) startFloor(t, bonus);
        });
    // a pick: asked of the game server; its answer opens the doors
    tower->_OnOpenDoor.AddPersistentListener(tower, [pick](ReverAdevu_BonusPlayer&) { pick->ended = false; });
    tower->_OnCallNext.AddPersistentListener(
        controller, [](BonusGameController& c, const BonusResponse& r) { c.NextRoundResult(r); });
    controller->_OnPlay.AddPersistentListener(
        tower, [](ReverAdevu_BonusPlayer& t, const BonusResponse&) { t.IsApiFinish(true); });
    // the pick's end: its floor's doors close for taps; the next floor, or the end
    std::vector<platform::Ref<platform::SceneObject>> floorRefs(floors.begin(), floors.end());
    tower->_OnStop.AddPersistentListener(
        next, [pick, floorRefs](ReverAdevu_BonusNextPlayer& n, const BonusResponse& r) {
            if (pick->finished || (pick->ended && r && r->BonusChooseData.Next >= 1)) return;
            pick->ended = true;
            for (const auto& f : floorRefs)
                if (f)
                    for (platform::Button* b : f->GetComponentsInChildren<platform::Button>(true))
                        b->setInteractable(false);
            n.Play(r);
        });
    next->_OnNext.AddPersistentListener(tower, [startFloor](ReverAdevu_BonusPlayer& t, const BonusResponse& r) {
        t._IsReconnect = false;
        startFloor(t, r);
    });
    next->_OnFinish.AddPersistentListener(finish,
                                          [pick, countRef](ReverAdevu_BonusFeatureGameFinish& f, const BonusResponse&) {
                                              if (pick->finished) return;
                                              pick->finished = true;
                                              if (countRef) countRef->TimerKill();
                                              f.DespawnTotalWinText();
                                          });
    const std::string mainScene(kReverAdevu);
    // the last answer holds the balance after the bonus
    platform::Ref<ServerPlatformBackend> platformData = title.platformData;
    finish->_OnFinish.AddPersistentListener(finish, [mainScene, platformData](ReverAdevu_BonusFeatureGameFinish&) {
        WildReelFeatureEnd(platformData.get(), mainScene);
    });
}

}  // namespace

void RegisterReverAdevuBonusScene() {
    platform::SceneRegistry::Register(std::string(kReverAdevu) + "_BonusGame", BuildReverAdevuBonus);
}

}  // namespace titles
