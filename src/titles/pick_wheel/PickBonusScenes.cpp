/*
 * Builds the main and bonus scenes of two pick-bonus titles and registers their builders. A main
 * scene opens its bonus scene either after a winning spin or when a last roll shows that the
 * player was already inside the bonus. In the bonus scene a start component prepares the
 * controller, restores earlier picks and only then clears the flow's busy flag. From there a touch
 * reaches the flow, which locks itself, sends the pick through the controller and the backend, and
 * gets the answer back by the controller's play event. The flow then either unlocks for the next
 * pick or finishes and returns to the main scene.
 */
#include "titles/pick_wheel/PickBonusScenes.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SampleFeatureScenes.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/bonus/BonusGameController.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "titles/TitleAmounts.h"
#include "titles/TitleBonusScene.h"
#include "titles/pick_wheel/PickWheelSceneKit.h"
#include "titles/pick_wheel/Rezarezid/Rezarezid_BonusGame.h"
#include "titles/pick_wheel/ZoruZurirev/RowSymbolRankCounter.h"
#include "titles/pick_wheel/ZoruZurirev/ZoruZurirev_BonusGameController.h"
#include "titles/pick_wheel/ZoruZurirev/ZoruZurirev_DuckShow.h"

namespace scenes {

namespace {

using platform::SceneObject;
namespace kit = pick_wheel_kit;
using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
using Bonus = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;
using namespace SlotModule;

constexpr float kPickBonusShowSeconds = 1.0f;  // a duck show, a prize display, a stage's reveals
constexpr float kPickBonusPickSeconds = 8.0f;  // an untouched pick is made for the player after this
constexpr int32_t kPickBonusFeature = 2;       // the feature id of the pick bonus
// Used by the key rows of both Rezarezid scenes. Their positions start one step left of centre
// (-120, 0, 120 and -100, 0, 100), so a count other than three would leave the rows off centre.
constexpr int32_t kPickBonusKeys = 3;
constexpr int32_t kRezarezidBonusSceneId = 1;  // the scene change's numbers: 0 the main game, 1 the bonus

// Asks the proxy again at each call instead of keeping a copy, so a step works on the response
// held at that moment. The result is null when no game proxy exists, and callers have to allow for
// that.
Bonus PickBonusCurrent() {
    return GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_BonusGameResponse() : nullptr;
}

// The feature must be the pick bonus and still have plays: feature 2 with PlayTimes 1 counts as
// won, feature 2 with PlayTimes 0 does not. A null response or one without a current feature gives
// false.
bool PickBonusWon(const Response& r) {
    const auto* f = r ? kit::CurrentFeature(*r) : nullptr;
    return f && f->FeatureID == kPickBonusFeature && f->PlayTimes > 0;
}

// Runs a step on the host's own coroutine after a wait. The host is held by a reference that is
// tested when the wait ends, so the step is dropped if the host is gone by then; the step gets the
// host as its argument and need not capture it.
template <class T>
void PickBonusLater(T& host, float seconds, std::function<void(T&)> what) {
    platform::Ref<T> ref = &host;
    host.StartCoroutine(kit::After(seconds, [ref, what] {
        if (ref) what(*ref);
    }));
}

// Walks down symbolRecord and bg, checking at each level that an object is there, and gives null
// at the first gap. The pointer leads into the caller's JSON, so it may be used only while that
// JSON lives.
const platform::Json* PickBonusBgRecord(const platform::Json& lastRoll) {
    if (!lastRoll.is_object()) return nullptr;
    auto record = lastRoll.find("symbolRecord");
    if (record == lastRoll.end() || !record->is_object()) return nullptr;
    auto bg = record->find("bg");
    return bg == record->end() || !bg->is_object() ? nullptr : &*bg;
}

// A last roll inside the bonus (its record names `list`) resumes it in `bonusScene`, once per last roll.
void PickBonusResumeOnLastRoll(ReconnectProxy& reconnect, SlotsMachine& machine, const char* list,
                               const char* bonusScene) {
    reconnect._LastRollEvent.AddPersistentListener(&machine,
                                                   [list, bonusScene](SlotsMachine& m, const platform::Json& lastRoll) {
                                                       const platform::Json* bg = PickBonusBgRecord(lastRoll);
                                                       // The presence of the list decides, not its content:
                                                       // a bonus entered but without a pick yet is resumed
                                                       // too if its empty list was recorded.
                                                       if (!bg || !bg->contains(list)) return;
                                                       // A single string for the whole run, shared by both
                                                       // titles' listeners and outliving the scenes.
                                                       // Without it, coming back to the main scene with the
                                                       // same last roll would open the bonus again.
                                                       static std::string resumed;
                                                       if (lastRoll.dump() == resumed) return;
                                                       resumed = lastRoll.dump();
                                                       // Stored before the load because the listener's JSON
                                                       // does not travel with the scene change; the bonus
                                                       // scene's start component takes it out again by game
                                                       // id.
                                                       ReconnectProxy::KeepLastRoll(m.GameId(), lastRoll);
                                                       platform::SceneManager::LoadScene(bonusScene);
                                                   });
}

// Gives null without a message when the title has no bundle, and null with a logged error when the
// load or the cast to AnimatorController fails. Callers then leave their animator without a
// controller and build the rest of the scene.
std::shared_ptr<platform::AnimatorController> PickBonusController(const SlotTitleScene& title, const char* name) {
    if (!title.bundle) return nullptr;
    std::string error;
    auto controller = std::dynamic_pointer_cast<platform::AnimatorController>(
        title.bundle->LoadAsset<platform::RuntimeAnimatorController>(name, error));
    if (!controller) Debug::LogError(std::string(name) + ": " + error);
    return controller;
}

// The bundle name is separate from the scene name because a bonus scene uses the bundle of its
// main scene. For a bonus the slot type is changed and the spin button hidden, since picks take
// the place of spins there.
SlotTitleScene PickBonusTitle(platform::Scene& scene, const char* sceneName, const char* bundle, bool bonus) {
    SlotTitleSceneSetup setup;
    setup.sceneName = sceneName;
    setup.bundleName = bundle;
    if (bonus) setup.slotType = SlotType::BonusGame;
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    if (bonus && title.spinButton) title.spinButton->SetActive(false);
    return title;
}

// The bonus's start response: from the spin that won it, or a fresh one at the spin's bet (a resumed game).
Bonus PickBonusStart(BonusGameController& controller) {
    auto main = kit::MainResponse();
    Bonus bonus = main && PickBonusWon(main) ? BonusGameController::StartBonusResponse(main, true) : nullptr;
    if (!bonus) {
        // The substitute carries over just the bet and the response type. When there is no main
        // response either, both keep their defaults, so the controller still gets a response
        // object and never a null one.
        bonus = std::make_shared<SlotModule_BonusResponse>();
        if (main) {
            bonus->Bet = main->Bet;
            bonus->_ResponseType = main->_ResponseType;
        }
    }
    controller.Initialize(bonus);
    return bonus;
}

// The end of a bonus: its total on the main-game result's shown win (unless added there already), then the
// titles' bonus end: the balance of the last step's answer shown (the server books each step's win with
// its answer, so the main scene adds nothing to the balance), the feature done, back to `mainScene`.
void PickBonusBackToMain(platform::Component& host, ServerPlatformBackend* platformData, const char* mainScene,
                         double total) {
    // Rezarezid passes 0 because its scene change has already added the credits, while ZoruZurirev
    // passes its own sum. With a spin score of 20 and a bonus total of 30 the result is 50; adding
    // the total in both places would show 80.
    if (auto main = kit::MainResponse()) main->CurrentScore += total;
    EndTitleBonus(host, platformData, mainScene, kPickBonusShowSeconds);
}

// Connects the request side of a step: the controller's request goes to the backend, an API error
// comes back as a failed answer, and the engine's choose data is handed to the controller. Backend
// and engine must not be null, which both bonus builders check first. Reacting to the controller's
// play and fail events is left to the caller.
void PickBonusWireSteps(const SlotTitleScene& title, BonusGameController& controller) {
    controller._PayTableParameter = title.assets.payTable;
    controller._BonusGameToServer = true;
    controller.GetBonusSpinAPI.AddPersistentListener(
        title.backend, [](ServerSlotsMachineBackend& b, const Bonus& r) { b.GetSpinAPI(r); });
    title.backend->_APIError.AddPersistentListener(&controller, &BonusGameController::BonusAnswerFailed);
    title.engine->_OnChooseData.AddPersistentListener(
        &controller, [](BonusGameController& c, const ChooseResult& d) { c.ChooseData(d); });
}

// ---- Rezarezid ----

void BuildRezarezid(platform::Scene& scene) {
    SlotTitleScene title = PickBonusTitle(scene, kRezarezidScene, kRezarezidScene, false);
    if (!title.canvas || !title.chainEnd) return;
    SceneObject* root = SampleFeatureRect(*title.canvas, "RezarezidKeys", {600, 120}, {0, 280});
    auto* keys = root->AddComponent<Rezarezid_BonusKey>();
    root->AddComponent<platform::AudioSource>()->setClip(platform::AudioClip::Create("RezarezidKey", 1.0f));
    for (int32_t i = 0; i < kPickBonusKeys; ++i) {
        SceneObject* key = SampleFeatureRect(*root, "Key" + std::to_string(i), {100, 100}, {-120.0f + 120.0f * i, 0});
        key->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("RezarezidKey", 100, 100));
        // Hidden at first; in this scene only the won-bonus listener below asks for the keys to be
        // shown.
        key->SetActive(false);
        keys->keySprite.push_back(key);
    }
    auto* spinAudio = root->AddComponent<Rezarezid_SpinAudioPlayer>();
    spinAudio->_audio = root->GetComponent<platform::AudioSource>();
    spinAudio->_audionClip = {platform::AudioClip::Create("RezarezidSpinA", 1.0f),
                              platform::AudioClip::Create("RezarezidSpinB", 1.0f)};
    auto* change = root->AddComponent<Rezarezid_ChangeSceneEffect>();
    // The effect's name is repeated where its template is added to the effect pool below, so the
    // two strings have to change together.
    change->_changeEffectName = {"", "RezarezidChangeScene"};
    change->_EffectRoot = title.canvas->transform();
    change->NextSceneId = kRezarezidBonusSceneId;
    if (title.effectPool)
        AddPassingEffectTemplate(title.effectPool->transform(), "RezarezidChangeScene", title.assets.hitEffect,
                                 {1280, 720});

    title.spin->_OnStart.AddPersistentListener(
        spinAudio, [](Rezarezid_SpinAudioPlayer& a, const Response&) { a.PlaySpinAudio(); });
    // a won bonus: the keys, then the scene change into the bonus
    title.chainEnd->OnResponse.AddPersistentListener(keys, [](Rezarezid_BonusKey& k, const Response& r) {
        // Other responses stop here. The scene change hangs on the keys' stop event, so a spin
        // without the bonus starts neither the key sound nor the change.
        if (!PickBonusWon(r)) return;
        k.PlayAudio();
        k.showKey();
    });
    keys->_OnStop.AddPersistentListener(change, &Rezarezid_ChangeSceneEffect::Play);
    // Attached to both the pass and the stop event, so the bonus opens whichever of them the
    // effect raises. A number other than the bonus scene's loads nothing.
    auto go = [](Rezarezid_ChangeSceneEffect&, int32_t next) {
        if (next == kRezarezidBonusSceneId) platform::SceneManager::LoadScene(kRezarezidBonusScene);
    };
    change->_OnPass.AddPersistentListener(change, go);
    change->_OnStop.AddPersistentListener(change, go);
    PickBonusResumeOnLastRoll(*title.reconnect, *title.machine, "aSelectedItemList", kRezarezidBonusScene);
}

// The two stages of Rezarezid's pick: the picks, the requests, the reveals, the stage change and the end.
class RezarezidPickFlow : public platform::Component {
  public:
    platform::Ref<BonusGameController> controller;
    platform::Ref<ServerSlotsMachineBackend> backend;
    platform::Ref<Rezarezid_ChooseGamePlayer> board;
    platform::Ref<Rezarezid_BonusItemInit> init;
    platform::Ref<Rezarezid_ChangeSceneEffect> change;
    platform::Ref<Rezarezid_PlayEffectAudio> sounds;
    platform::Ref<platform::Text> total, stageText;
    // Stage 1 collects credits until an answer carries the exit; stage 2 is a single pick that
    // ends the bonus. The item buttons read this at each touch to choose between the two kinds of
    // selection.
    int32_t stage = 1;
    // True until the start component has finished, and again from a pick until its reveal has
    // stopped. It blocks touches and also halts the idle timer, so no automatic pick can fall into
    // a running step.
    bool busy = true;
    bool done = false;
    float idle = 0;

    // Reached through the item's _NextRoundResult event. The flow is locked and the index given to
    // board and backend before the controller is asked for the next round, so the selection is in
    // place when the request goes out. A touch during an open step is dropped, not queued.
    void Pick(int32_t index) {
        if (busy || done || !board || !controller) return;
        if (index < 0 || static_cast<size_t>(index) >= board->_ChooseButtons.size()) return;
        const auto& button = board->_ChooseButtons[static_cast<size_t>(index)];
        // A button that cannot be pressed stands for an item already taken, so the same item is
        // not sent twice within a stage.
        if (!button || !button->interactable()) return;
        busy = true;
        idle = 0;
        button->setInteractable(false);
        board->selectItemIndex(index);
        if (backend) backend->selectItem(index);
        controller->NextRoundResult(PickBonusCurrent());
    }
    // Starts the reveal that fits the stage and leaves busy set. The flow goes on in ItemStopped,
    // when the item reports that its reveal is over.
    void Played(const Bonus&) {
        if (!board) return;
        if (stage == 1) {
            board->PlaySelectObj();
        } else {
            board->PlaySelectPrize();
        }
    }
    // Decides what follows a reveal. In stage 1, Win 50 with Exit 0 adds 50 and unlocks the board,
    // while Exit 1 closes the stage and opens the second one after a second. In stage 2 the first
    // answer ends the bonus. The flow stays locked during both waits.
    void ItemStopped() {
        auto bonus = PickBonusCurrent();
        if (!bonus || done || !change) return;
        // A reference into the response, kept alive by the local shared pointer until the method
        // returns.
        const ChooseResult& data = bonus->BonusChooseData;
        // Handed to AddScore in both stages, so the Win of the last pick counts as an addition to
        // the credits of stage 1 and not as a new total.
        if (data.Win > 0) change->AddScore(data.Win);
        if (total) ShowTitleAmount(*total, change->_CurrentTotalWin);
        if (stage == 1 && data.Exit < 1) {
            busy = false;
            return;
        }
        if (stage == 1) {
            board->ChooseRoundEnd(bonus);
            if (init) init->HideKey();
            if (sounds) sounds->PlayAudio(1);
            PickBonusLater<RezarezidPickFlow>(*this, kPickBonusShowSeconds,
                                              [](RezarezidPickFlow& f) { f.SecondStage(); });
            return;
        }
        board->ChoosePrizeEnd(bonus);
        if (sounds) sounds->PlayAudio(2);
        // Set before the wait, so that a further stop event from an item meets the check at the
        // top and cannot run the ending a second time.
        done = true;
        PickBonusLater<RezarezidPickFlow>(*this, kPickBonusShowSeconds, [](RezarezidPickFlow& f) { f.Finish(); });
    }
    // Called after the exit reveal or directly from Resume. The stage number changes first, so
    // that touches are read as prize picks, and busy is cleared last, when the board has been
    // reset.
    void SecondStage() {
        stage = 2;
        if (stageText) stageText->setText("x");
        if (board) {
            for (const auto& b : board->_ChooseButtons)
                if (b)
                    if (auto* t = b->sceneObject()->GetComponentInChildren<platform::Text>(true)) t->setText("");
            // Stage 1 disabled each picked button, so the whole board is enabled again for the
            // prize pick.
            board->ButtonItemEnable(true);
        }
        if (init) init->ClearBonusGameReponse();
        busy = false;
        idle = 0;
    }
    // Common end for a finished and a failed bonus. It does not load the main scene itself:
    // playing the change raises its pass or stop event, and the builder's listener on those ends
    // the bonus.
    void Finish() {
        done = true;
        if (!change) return;
        change->NextSceneId = 0;
        change->Play();
    }
    // Takes the normal way out, so credits already given to the scene change are kept rather than
    // dropped.
    void Failed() {
        Debug::LogWarning("Rezarezid: a bonus step failed; the bonus ends with what was collected");
        Finish();
    }
    // A last roll inside the bonus: the stage's picks shown again, the collected credits kept.
    void Resume(const platform::Json& lastRoll) {
        if (!board || !change) return;
        const platform::Json* bg = PickBonusBgRecord(lastRoll);
        const auto a = bg ? bg->find("aSelectedItemList") : platform::Json::const_iterator{};
        // The missing record is tested first; in that case the iterator is only a default one and
        // must not be compared with anything.
        if (!bg || a == bg->end() || !a->is_array()) return;
        bool exited = false;
        for (const auto& v : *a) {
            if (!v.is_number()) continue;
            const std::optional<int64_t> picked = AnswerValue::Of<int64_t>(v);
            if (!picked) continue;
            // Zero marks the exit and positive numbers are credits; entries that are not readable
            // numbers are skipped. A list of 50, 30, 0 restores 80 credits and goes to stage 2,
            // while 50, 30 restores the same credits and stays in stage 1.
            if (*picked == 0) exited = true;
            if (*picked > 0) change->AddScore(*picked);
        }
        if (total) ShowTitleAmount(*total, change->_CurrentTotalWin);
        if (exited) {
            // Comes before the rebuild because it blanks the item texts and enables every button,
            // which would undo picks restored earlier.
            SecondStage();
            board->RebuildResponseInBSelectedItemList(lastRoll);
        } else {
            board->RebuildResponseInASelectedItemList(lastRoll);
        }
    }

  protected:
    // Counts only while a pick is awaited. The time is reset before the automatic choice, so if
    // that choice starts no step, the next attempt comes after another full 8 seconds and not on
    // the next frame.
    void Update() override {
        if (busy || done || !board) return;
        idle += platform::Time::deltaTime();
        if (idle >= kPickBonusPickSeconds) {
            idle = 0;
            board->AutoChooseRound();
        }
    }
};

// Does the first steps of the bonus in Start and not in the builder, because the flow is assigned
// only after this component has been added. Without a flow or controller it does nothing, and the
// flow stays locked.
class RezarezidBonusStart : public platform::Component {
  public:
    platform::Ref<RezarezidPickFlow> flow;

  protected:
    void Start() override {
        if (!flow || !flow->controller) return;
        Bonus bonus = PickBonusStart(*flow->controller);
        if (flow->init) flow->init->Play(bonus);
        // Enabled before Resume, since Resume brings back earlier picks and a later enabling of
        // the whole board could free them again.
        if (flow->board) flow->board->ButtonItemEnable(true);
        const std::string id = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string();
        // With no stored last roll for this game the bonus simply begins at stage 1 with nothing
        // collected.
        if (auto lastRoll = ReconnectProxy::TakeLastRoll(id)) flow->Resume(*lastRoll);
        flow->busy = false;
    }
};

// Returns early without canvas, backend or engine, because the step wiring uses the last two
// unchecked. The parts are created first and the events joined afterwards; the start component is
// added last.
void BuildRezarezidBonusGame(platform::Scene& scene) {
    SlotTitleScene title = PickBonusTitle(scene, kRezarezidBonusScene, kRezarezidScene, true);
    if (!title.canvas || !title.backend || !title.engine) return;
    SceneObject* root = SampleFeatureRect(*title.canvas, "RezarezidBonus", {1280, 720}, {0, 0});
    auto* controller = root->AddComponent<BonusGameController>();
    // the items' reveals: a credit, then the exit
    auto pickData = std::make_shared<BonusGameDataParameter>();
    // Triggers and sounds are listed in the same order, credit first and exit second, and must be
    // kept in step.
    pickData->_AnimatorTrigger = {"Pick", "Exit"};
    pickData->_Audio = {platform::AudioClip::Create("RezarezidCredit", 0.5f),
                        platform::AudioClip::Create("RezarezidExit", 0.5f)};
    controller->_BonusGameDataParameter = pickData;
    PickBonusWireSteps(title, *controller);
    auto* flow = root->AddComponent<RezarezidPickFlow>();
    flow->controller = controller;
    flow->backend = title.backend;
    flow->total = SampleFeatureText(*root, "Total", {300, 60}, {0, -300});
    flow->total->setText("0");
    flow->stageText = SampleFeatureText(*root, "Stage", {300, 60}, {0, 300});
    auto* init = root->AddComponent<Rezarezid_BonusItemInit>();
    init->CurrentStage = 1;
    SceneObject* keys = SampleFeatureRect(*root, "Keys", {400, 100}, {400, 300});
    for (int32_t i = 0; i < kPickBonusKeys; ++i) {
        SceneObject* key = SampleFeatureRect(*keys, "Key" + std::to_string(i), {80, 80}, {-100.0f + 100.0f * i, 0});
        key->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("RezarezidKey", 80, 80));
        init->keySprite.push_back(key);
    }
    platform::Text* bet = SampleFeatureText(*root, "Bet", {300, 60}, {-400, 300});
    init->_OnBet.AddPersistentListener(bet, [](platform::Text& t, double b) { ShowTitleAmount(t, b); });
    flow->init = init;
    auto* change = root->AddComponent<Rezarezid_ChangeSceneEffect>();
    change->_changeEffectName = {"", ""};
    flow->change = change;
    auto* sounds = root->AddComponent<Rezarezid_PlayEffectAudio>();
    sounds->_audio = root->AddComponent<platform::AudioSource>();
    sounds->_audionClip = {platform::AudioClip::Create("RezarezidStageEnd", 1.0f),
                           platform::AudioClip::Create("RezarezidBonusEnd", 1.0f)};
    flow->sounds = sounds;

    // the board: nine items in three rows, each with its button and its animation
    auto itemController = PickBonusController(title, "RezarezidItem");
    SceneObject* boardObject = SampleFeatureRect(*root, "Board", {660, 480}, {0, 0});
    std::vector<std::string> reveals;
    // Gives eleven names, Reveal_x0 to Reveal_x10, so that a name's place in the list equals the
    // number in it.
    for (int32_t m = 0; m <= 10; ++m) reveals.push_back("Reveal_x" + std::to_string(m));
    for (int32_t i = 0; i < kRezarezidItems; ++i) {
        // Three items to a row, with the middle one at the centre. Item 5 is column 2 of row 1: x
        // is -220 + 440 = 220 and y is 160 - 160 = 0.
        SceneObject* itemObject = SampleFeatureRect(*boardObject, "Item" + std::to_string(i), {200, 140},
                                                    {-220.0f + 220.0f * (i % 3), 160.0f - 160.0f * (i / 3)});
        auto* animator = itemObject->AddComponent<platform::Animator>();
        if (itemController) animator->setRuntimeAnimatorController(itemController);
        auto* item = itemObject->AddComponent<Rezarezid_BonusItem>();
        item->_selectItemIndex = i;
        item->_BonusController = controller;
        item->PrizeTriggers = reveals;
        item->animator = animator;
        item->audio = itemObject->AddComponent<platform::AudioSource>();
        SceneObject* buttonObject = SampleFeatureRect(*itemObject, "Button", {200, 140}, {0, 0});
        buttonObject->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("RezarezidItem", 200, 140));
        auto* button = buttonObject->AddComponent<platform::Button>();
        item->text = SampleFeatureText(*buttonObject, "Value", {180, 60}, {0, 0});
        platform::Ref<Rezarezid_BonusItem> itemRef = item;
        platform::Ref<RezarezidPickFlow> flowRef = flow;
        // The stage is read at the touch, not when the listener is made, so one listener serves
        // both stages. Item and flow are held by references tested at each call.
        button->onClick().AddListener([itemRef, flowRef] {
            if (!itemRef || !flowRef) return;
            if (flowRef->stage == 1) {
                itemRef->SelectObj();
            } else {
                itemRef->SelecePrize();
            }
        });
        // The button does not call the flow itself: the item passes its request on to Pick, and
        // later reports the end of its reveal to ItemStopped.
        item->_NextRoundResult.AddPersistentListener(flow, &RezarezidPickFlow::Pick);
        item->_OnStop.AddPersistentListener(flow, &RezarezidPickFlow::ItemStopped);
    }
    auto* board = root->AddComponent<Rezarezid_ChooseGamePlayer>();
    board->_BonusRoot = boardObject;
    // Called when the root is set and all items exist, as Pick looks up the board's buttons by
    // item index.
    board->CollectBoard();
    flow->board = board;

    controller->_OnPlay.AddPersistentListener(flow, &RezarezidPickFlow::Played);
    controller->_OnFail.AddPersistentListener(flow, [](RezarezidPickFlow& f, const Bonus&) { f.Failed(); });
    // the scene change's effect has added the collected credits to the main-game result
    platform::Ref<ServerPlatformBackend> platformData = title.platformData;
    // Captures its own reference to the platform data because the title structure is local to the
    // builder, while the listener runs long after it has returned.
    auto back = [platformData](Rezarezid_ChangeSceneEffect& c, int32_t) {
        PickBonusBackToMain(c, platformData.get(), kRezarezidScene, 0);
    };
    change->_OnPass.AddPersistentListener(change, back);
    change->_OnStop.AddPersistentListener(change, back);
    root->AddComponent<RezarezidBonusStart>()->flow = flow;
}

// ---- ZoruZurirev ----

// The longest strip of the title's main game, in symbols.
int32_t ZoruZurirevLongestStrip(const SlotTitleScene& title) {
    // Looks through every reel and every rank mode of the main game. Without machine data the
    // answer is 0, which still leaves a stagger of 1 between the reels.
    size_t longest = 0;
    if (title.assets.machine)
        for (const auto& reel : title.assets.machine->StripsOf(SlotModule::SlotType::MainGame))
            for (const auto& mode : reel._SlotModule_ReelRankMode)
                longest = std::max(longest, mode.SymbolAndAttachementRanks.size());
    return static_cast<int32_t>(longest);
}

void BuildZoruZurirev(platform::Scene& scene) {
    // Both pointers are filled by the join callback while the title scene is being built. They
    // stay null if it is not called, which the check after the build catches. The callback
    // captures them by reference, so it may run only during this function.
    ZoruZurirev_DuckShow* duck = nullptr;
    ZoruZurirev_DuckJPPlayer* jackpot = nullptr;
    SlotTitleSceneSetup setup;
    setup.sceneName = kZoruZurirevScene;
    setup.bundleName = kZoruZurirevScene;
    // the duck plays between the reels' stop and the pay: its show, then its jackpot
    setup.joinSpinToPay = [&duck, &jackpot](SpinPlayer& spin, PayTableProducer& pay) {
        SceneObject* object = SceneObject::Create("ZoruZurirevDuck");
        duck = object->AddComponent<ZoruZurirev_DuckShow>();
        jackpot = object->AddComponent<ZoruZurirev_DuckJPPlayer>();
        // Every link from spin to duck, jackpot and pay listens to stop and to pass alike. With
        // only one of them joined, a spin that ends the other way would never reach the pay.
        spin._OnStop.AddPersistentListener(duck, &ZoruZurirev_DuckShow::Play);
        spin._OnPass.AddPersistentListener(duck, &ZoruZurirev_DuckShow::Play);
        duck->_OnStop.AddPersistentListener(jackpot, &ZoruZurirev_DuckJPPlayer::Play);
        duck->_OnPass.AddPersistentListener(jackpot, &ZoruZurirev_DuckJPPlayer::Play);
        jackpot->_OnStop.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
        jackpot->_OnPass.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
    };
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    if (!duck || !jackpot || !title.canvas) return;
    SceneObject* root = SampleFeatureRect(*title.canvas, "ZoruZurirevDuck", {400, 300}, {450, 200});
    auto* duckAnimator = root->AddComponent<platform::Animator>();
    if (auto c = PickBonusController(title, "ZoruZurirevDuck")) duckAnimator->setRuntimeAnimatorController(c);
    // Given to the duck only now, because the canvas that carries the animator exists only after
    // the title scene has been built.
    duck->_duckAnimator = duckAnimator;
    platform::Text* prize = SampleFeatureText(*root, "Prize", {300, 60}, {0, -100});
    platform::Text* count = SampleFeatureText(*root, "DuckCount", {300, 60}, {0, 100});
    if (title.effectPool)
        AddPassingEffectTemplate(title.effectPool->transform(), "Win_Duck", title.assets.hitEffect, {140, 140});

    // Updates the duck's state before triggering the animation. EndWait comes from a timed step
    // and not from the animation, so the show also ends when no animator controller was loaded.
    duck->_OnPlay.AddPersistentListener(duck, [](ZoruZurirev_DuckShow& d, const Response& r) {
        d.SetDuckState(r);
        if (d._duckAnimator) d._duckAnimator->SetTrigger("Show");
        PickBonusLater<ZoruZurirev_DuckShow>(d, kPickBonusShowSeconds, [](ZoruZurirev_DuckShow& s) { s.EndWait(); });
    });
    // The jackpot takes its win from the backend's result event; the chain from the duck only
    // tells it when to play.
    title.backend->_APIResultBackend.AddPersistentListener(jackpot, &ZoruZurirev_DuckJPPlayer::SetJPWin);
    jackpot->_OnPrize.AddPersistentListener(jackpot, [prize](ZoruZurirev_DuckJPPlayer& j, double win) {
        // a spin without a duck prize shows none
        if (prize) {
            // A negative amount means no prize, while 0 is still written as an amount. The text is
            // emptied in the first case because the amount of an earlier spin would otherwise stay
            // on screen.
            if (win >= 0)
                ShowTitleAmount(*prize, win);
            else
                prize->setText(std::string());
        }
        // Runs with or without a prize, so a spin that shows nothing still ends its wait and lets
        // the pay follow.
        PickBonusLater<ZoruZurirev_DuckJPPlayer>(j, kPickBonusShowSeconds,
                                                 [](ZoruZurirev_DuckJPPlayer& p) { p.EndWait(); });
    });

    // the counter of reels that show the duck, from the first reel on
    auto* counter = root->AddComponent<RowSymbolRankCounter>();
    counter->_spinPlayer = title.spin;
    counter->_rank = SlotModule_SymbolRank::ScatterB;
    counter->_continueLeastReel = 2;
    // Falls back to three rows when the title has no machine data.
    counter->_rowSymbolCount = static_cast<int32_t>(title.assets.machine ? title.assets.machine->WindowRowCount() : 3);
    counter->_OnRowSymbolCount.AddPersistentListener(
        count, [](platform::Text& t, int32_t n) { t.setText(std::to_string(n)); });
    // Cleared at each spin's start, so that reels counted in the last spin do not carry over into
    // the new one.
    title.spin->_OnStart.AddPersistentListener(counter,
                                               [](RowSymbolRankCounter& c, const Response&) { c.ResetCount(); });
    // The counter qualifies the first reels in the order the reels stop, so the reels stop in turn: each
    // rolls at least a strip longer than the one before it. Each reel's stop reaches the counter through a
    // scene binding, which the spin player's clearing of a reel's run-time listeners after a spin keeps.
    const int32_t stagger = ZoruZurirevLongestStrip(title) + 1;
    // A reel's place in this list becomes its index for both the stagger and the counter, so the
    // list has to follow the order in which the reels should stop. The search includes inactive
    // children.
    const auto reels = title.machine->GetComponentsInChildren<SlotModule_Reel>(true);
    for (size_t i = 0; i < reels.size(); ++i) {
        const auto index = static_cast<int32_t>(i);
        // Added to the reel's own count. With a longest strip of 60 symbols the stagger is 61, so
        // the first three reels get 0, 61 and 122 on top.
        reels[i]->_AtleastRollCount += index * stagger;
        reels[i]->_OnSpinStop.AddPersistentListener(counter,
                                                    [index](RowSymbolRankCounter& c) { c.CheckRowSymbolCount(index); });
    }

    // a won bonus goes on in its scene
    title.chainEnd->OnResponse.AddPersistentListener(duck, [](ZoruZurirev_DuckShow& d, const Response& r) {
        if (!PickBonusWon(r)) return;
        // The wait leaves the spin's result in view for a second before the scene changes.
        d.StartCoroutine(
            kit::After(kPickBonusShowSeconds, [] { platform::SceneManager::LoadScene(kZoruZurirevBonusScene); }));
    });
    PickBonusResumeOnLastRoll(*title.reconnect, *title.machine, "selectedItemList", kZoruZurirevBonusScene);
}

// ZoruZurirev's pick: a touch sends the pick, its answer reveals the item; the last pick reveals the rest.
class ZoruZurirevPickFlow : public platform::Component {
  public:
    platform::Ref<BonusGameController> controller;
    platform::Ref<ZoruZurirev_BonusGameController> pick;
    platform::Ref<ServerSlotsMachineBackend> backend;
    platform::Ref<ServerPlatformBackend> platformData;
    platform::Ref<platform::Text> total;
    // Filled in the same loop as the pick controller's items, so one index means the same item in
    // both lists.
    std::vector<platform::Ref<platform::Button>> buttons;
    // Sum of the prizes in this bonus scene, added to the main game's shown win at the end.
    double won = 0;
    bool busy = true;
    bool done = false;
    float idle = 0;

    // The button's index comes in directly, without a detour through the item. Mark disables the
    // button and passes the index on before the request is sent; busy then stays set until Played
    // sees that picks are left.
    void Pick(int32_t index) {
        if (busy || done || !controller || !pick) return;
        if (index < 0 || static_cast<size_t>(index) >= buttons.size()) return;
        const auto& button = buttons[static_cast<size_t>(index)];
        if (!button || !button->interactable()) return;
        busy = true;
        idle = 0;
        Mark(index);
        if (backend) backend->selectItem(index);
        controller->NextRoundResult(PickBonusCurrent());
    }
    // An item picked before (a reconnect) or now.
    void Mark(int32_t index) {
        // Checked here as well as in Pick, because on a reconnect the index comes from a recorded
        // roll. Mark sends no request, which is what allows it to be used for restoring.
        if (index < 0 || static_cast<size_t>(index) >= buttons.size() || !pick) return;
        if (buttons[static_cast<size_t>(index)]) buttons[static_cast<size_t>(index)]->setInteractable(false);
        pick->SetIndex(index);
    }
    // Sets the result before showing it, then goes by the picks left: Times 2 unlocks the board,
    // Times 0 reveals the remaining items and ends the bonus. The sum is read last, so a prize
    // raised during these calls is still included.
    void Played(const Bonus& bonus) {
        if (!pick || !bonus) return;
        pick->SetResult(bonus);
        pick->Show();
        if (bonus->BonusChooseData.Times > 0) {
            busy = false;
            return;
        }
        done = true;
        pick->ShowAll(false);
        pick->GetTotalGreenDuck();
        PickBonusBackToMain(*this, platformData.get(), kZoruZurirevScene, won);
    }
    // Ignores zero and negative amounts, so items without a prize leave the total alone: 10, 0 and
    // 25 make 35.
    void Prize(double win) {
        if (win <= 0) return;
        won += win;
        if (total) ShowTitleAmount(*total, won);
    }
    // The check on done keeps a late failure from ending the bonus twice, which would add the sum
    // to the shown win a second time.
    void Failed() {
        if (done) return;
        done = true;
        Debug::LogWarning("ZoruZurirev: a bonus step failed; the bonus ends with what was won");
        PickBonusBackToMain(*this, platformData.get(), kZoruZurirevScene, won);
    }

  protected:
    void Update() override {
        if (busy || done) return;
        idle += platform::Time::deltaTime();
        if (idle < kPickBonusPickSeconds) return;
        idle = 0;
        for (const auto& b : buttons)
            if (b && b->interactable()) {
                // Goes through the button's click event, so an automatic pick passes the same
                // checks as a touch. It takes the first button in list order that can still be
                // pressed, and only one per wait.
                b->onClick().Invoke();
                return;
            }
    }
};

// Initializes the controller first, then restores earlier picks, and unlocks the flow as the last
// step. A missing reconnect component only skips the restoring.
class ZoruZurirevBonusStart : public platform::Component {
  public:
    platform::Ref<ZoruZurirevPickFlow> flow;
    platform::Ref<ZoruZurirev_BonusGameReconnect> reconnect;

  protected:
    void Start() override {
        if (!flow || !flow->controller) return;
        PickBonusStart(*flow->controller);
        const std::string id = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string();
        // Each restored index arrives at the flow's Mark by the reconnect event, which disables
        // that button. This has to be over before busy is cleared, or a taken item could be picked
        // again.
        if (auto lastRoll = ReconnectProxy::TakeLastRoll(id); lastRoll && reconnect) reconnect->InitItems(*lastRoll);
        flow->busy = false;
    }
};

// Keeps the bundle of the main scene and stops early without canvas, backend or engine. Each item
// gets its own button and texts, and the item events write straight to those texts without passing
// through the flow.
void BuildZoruZurirevBonusGame(platform::Scene& scene) {
    SlotTitleScene title = PickBonusTitle(scene, kZoruZurirevBonusScene, kZoruZurirevScene, true);
    if (!title.canvas || !title.backend || !title.engine) return;
    SceneObject* root = SampleFeatureRect(*title.canvas, "ZoruZurirevBonus", {1280, 720}, {0, 0});
    auto* controller = root->AddComponent<BonusGameController>();
    PickBonusWireSteps(title, *controller);
    auto* pick = root->AddComponent<ZoruZurirev_BonusGameController>();
    auto* reconnect = root->AddComponent<ZoruZurirev_BonusGameReconnect>();
    auto* flow = root->AddComponent<ZoruZurirevPickFlow>();
    flow->controller = controller;
    flow->pick = pick;
    flow->backend = title.backend;
    flow->platformData = title.platformData;
    flow->total = SampleFeatureText(*root, "Total", {300, 60}, {0, -300});
    flow->total->setText("0");
    platform::Text* ducks = SampleFeatureText(*root, "GreenDucks", {300, 60}, {0, 300});
    pick->_OnTotalGreenDuck.AddPersistentListener(ducks,
                                                  [](platform::Text& t, int32_t n) { t.setText(std::to_string(n)); });
    // Prizes come to the flow by this event and not from the response, so its total grows with
    // what the pick controller reports.
    pick->_OnPrize.AddPersistentListener(flow, &ZoruZurirevPickFlow::Prize);
    SceneObject* board = SampleFeatureRect(*root, "Board", {960, 480}, {0, 0});
    for (int32_t i = 0; i < kZoruZurirevItems; ++i) {
        // Four items to a row, in columns at -330, -110, 110 and 330. Index 5 is column 1 of row
        // 1: x is -330 + 220 = -110 and y is 160 - 160 = 0.
        SceneObject* itemObject = SampleFeatureRect(*board, "Item" + std::to_string(i), {200, 140},
                                                    {-330.0f + 220.0f * (i % 4), 160.0f - 160.0f * (i / 4)});
        itemObject->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("ZoruZurirevItem", 200, 140));
        auto* item = itemObject->AddComponent<ZoruZurirev_BonusGameItem>();
        auto* button = itemObject->AddComponent<platform::Button>();
        platform::Text* content = SampleFeatureText(*itemObject, "Content", {180, 50}, {0, 30});
        platform::Text* prize = SampleFeatureText(*itemObject, "Prize", {180, 50}, {0, -30});
        // One display for all three result events. Ids that count as green ducks get the word DUCK
        // before the number, the others show the number alone.
        auto shows = [content](platform::Text&, int32_t id) {
            if (content)
                content->setText(ZoruZurirev_BonusGameController::IsGreenDuck(id) ? "DUCK " + std::to_string(id)
                                                                                  : std::to_string(id));
        };
        item->_OnResult.AddPersistentListener(content, shows);
        item->_OnEndResult.AddPersistentListener(content, shows);
        item->_OnNextResult.AddPersistentListener(content, shows);
        item->_OnPrize.AddPersistentListener(prize, [](platform::Text& t, double w) { ShowTitleAmount(t, w); });
        pick->_items.push_back(item);
        flow->buttons.push_back(button);
        platform::Ref<ZoruZurirevPickFlow> flowRef = flow;
        // Copies the index, since the loop variable is gone when the button is touched, and tests
        // the flow reference before using it.
        button->onClick().AddListener([flowRef, i] {
            if (flowRef) flowRef->Pick(i);
        });
    }
    reconnect->_OnItemIndex.AddPersistentListener(flow, &ZoruZurirevPickFlow::Mark);
    controller->_OnPlay.AddPersistentListener(flow, &ZoruZurirevPickFlow::Played);
    controller->_OnFail.AddPersistentListener(flow, [](ZoruZurirevPickFlow& f, const Bonus&) { f.Failed(); });
    auto* start = root->AddComponent<ZoruZurirevBonusStart>();
    start->flow = flow;
    start->reconnect = reconnect;
}

}  // namespace

// Only ties each scene name to its builder; a builder runs when its scene is loaded. It has to be
// called before the first LoadScene with one of these names.
void RegisterPickBonusScenes() {
    platform::SceneRegistry::Register(kRezarezidScene, BuildRezarezid);
    platform::SceneRegistry::Register(kRezarezidBonusScene, BuildRezarezidBonusGame);
    platform::SceneRegistry::Register(kZoruZurirevScene, BuildZoruZurirev);
    platform::SceneRegistry::Register(kZoruZurirevBonusScene, BuildZoruZurirevBonusGame);
}

}  // namespace scenes
