/*
 * Builds the visible side of a slot scene in code and binds its events, so that a spin runs from
 * the button to the paid result by events alone. Pool templates come first, then the counters and
 * players, then the bindings between them. A result enters at the score player, which counts a
 * small win itself or passes a big one to the big-win player in use and waits for its stop event.
 * The button's state string is shared: it gates the auto panel, drives auto spin and decides when
 * the balance follows the player. Wiring into the machine's chain takes the struct that the build
 * returns, so it runs second.
 */
#include "scenes/SampleSlotPresentation.h"

#include <set>
#include <string>

#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/effects/GameObjectSubPool.h"
#include "foundation/effects/NumeralDisplay.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/AutoSpiner.h"
#include "slot/present/hud/AutoButton.h"
#include "slot/present/hud/AutoSpinerPanel.h"
#include "slot/present/hud/ButtonSwitcher.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/score/GlobalHighScoreEffect.h"
#include "slot/present/score/HighScoreEffect.h"
#include "slot/present/score/HighScoreEffectManager.h"
#include "slot/present/score/HighScoreEffectPlayer.h"
#include "slot/present/score/ScorePlayer.h"
#include "slot/present/win/WinPlayer.h"

namespace scenes {

namespace {

using platform::Ref;
using platform::SceneObject;

// A big win's plate: opaque, so that its amount reads over the reels or a board under it, and no target
// of taps (the board's buttons it stands over keep theirs).
void SampleOpaquePlate(SceneObject& root, platform::Color colour) {
    auto* plate = root.AddComponent<platform::Image>();
    plate->setColor(colour);
    plate->setRaycastTarget(false);
}

// A cell's win frame: half a second of showing, whose state begins and ends the effect; "Exit" cuts it
// short.
constexpr const char* kSampleWinFrameController = R"({
  "name": "WinFrame",
  "parameters": [{"name": "Boost", "type": "Float", "default": 1}, {"name": "WinCount", "type": "Int"},
                 {"name": "Exit", "type": "Trigger"}],
  "layers": [{"defaultState": "Win", "states": [
    {"name": "Win", "length": 0.5, "speedParameter": "Boost", "behaviours": [{"type": "EffectState"}],
     "transitions": [{"to": "Rest", "hasExitTime": true, "exitTime": 1},
                     {"to": "Rest", "conditions": [{"parameter": "Exit"}]}]},
    {"name": "Rest", "length": 0.1, "loop": true}
  ]}]
})";

// The big-win banner: shows until told to leave, then leaves in half a second and ends.
constexpr const char* kSampleBigWinController = R"({
  "name": "BigWin",
  "parameters": [{"name": "Exit", "type": "Trigger"}],
  "layers": [{"defaultState": "Show", "states": [
    {"name": "Show", "length": 1, "loop": true,
     "transitions": [{"to": "Leave", "conditions": [{"parameter": "Exit"}]}]},
    {"name": "Leave", "length": 0.5, "behaviours": [{"type": "EffectStateExit"}],
     "transitions": [{"to": "Gone", "hasExitTime": true, "exitTime": 1}]},
    {"name": "Gone", "length": 0.1, "loop": true}
  ]}]
})";

constexpr float kSampleCountSeconds = 1.0f;   // a counter's count
// Starting duration of the counter in all three big-win templates: plain, staged and washed.
constexpr float kSampleBigWinSeconds = 2.0f;  // the big-win count-up
// Copied in this order into the auto-spin panel's count list.
constexpr int kSampleAutoCounts[] = {3, 10, 50, -1};

// The position is the anchored one, so it is relative to the parent: the win counter's {-250, 0}
// puts it 250 units to the left of its anchor in the control panel. The parent owns the new child;
// the returned pointer is only for further set-up.
SceneObject* SampleRect(SceneObject& parent, const std::string& name, platform::Vector2 size, platform::Vector2 at) {
    SceneObject* o = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*o);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    return o;
}

// The text goes onto a child named "Label", which leaves the parent free to carry an image of its
// own. Callers that need another name, size or place change them afterwards through the text's
// scene object, as the big-win title and the auto timing do.
platform::Text* SampleLabel(SceneObject& parent, const std::string& text) {
    SceneObject* o = SampleRect(parent, "Label", {200, 60}, {0, 0});
    auto* label = o->AddComponent<platform::Text>();
    label->setText(text);
    label->setFontSize(32);
    label->setAlignment(platform::TextAnchor::MiddleCenter);
    return label;
}

// A counter that shows its value as a grouped whole number in its own text.
DoubleCounter* SampleCounter(SceneObject& object, float seconds) {
    auto* text = object.AddComponent<platform::Text>();
    text->setFontSize(32);
    text->setAlignment(platform::TextAnchor::MiddleCenter);
    text->setColor(platform::Color::white());  // light on the effects' deep plates
    // Later text comes only from the event chain below, so this is what shows until the counter
    // first reports a value.
    text->setText("0");
    auto* display = object.AddComponent<NumeralDisplay>();
    display->_format = "{0:N0}";
    auto* counter = object.AddComponent<DoubleCounter>();
    counter->Duration(seconds);
    // A value takes two hops: the counter's _OnValue calls DisPlay, which formats the number, and
    // _OnDisplay hands the string to the text. With the N0 format 10200 reads as 10,200. The cast
    // names the overload that takes a double.
    counter->_OnValue.AddPersistentListener(display,
                                            static_cast<void (NumeralDisplay::*)(double)>(&NumeralDisplay::DisPlay));
    display->_OnDisplay.AddPersistentListener(text, &platform::Text::setText);
    return counter;
}

// The image is both the button's look and its target graphic, so it has to be added before the
// button can point to it.
platform::Button* SampleButton(SceneObject& object, platform::Color color) {
    auto* image = object.AddComponent<platform::Image>();
    image->setColor(color);
    auto* button = object.AddComponent<platform::Button>();
    button->setTargetGraphic(image);
    return button;
}

// The state setter of the spin button, for bindings.
constexpr void (ButtonSwitcher::*kSampleSetState)(const std::string&) = &ButtonSwitcher::State;

}  // namespace

// The steps depend on one another: the counters exist before the players that are given them, and
// the button and the auto spiner exist before the events that name them. A null machineParameter
// is accepted and only means that no win-frame templates are made. The returned references point
// to components that belong to the scene objects.
SampleSlotPresentation BuildSampleSlotPresentation(
    SceneObject& canvas, SlotsMachine& machine,
    const std::shared_ptr<const SlotModule::SlotModule_SlotsMachineParameter>& machineParameter,
    SceneObject& spinObject, bool stagedBigWin, bool washBigWin) {
    SampleSlotPresentation out;
    Ref<SlotsMachine> machineRef = &machine;

    // ---- pools: the cells' win frames, the big-win banner, the auto-spin choices ----
    // the scene's one effect pool: the other parts of the scene add their effects to it
    SceneObject* effectPool = SceneObject::Create("EffectPool");
    effectPool->AddComponent<EffectPool>();
    out.effectPool = effectPool;
    auto winFrame = platform::AnimatorController::FromJsonText(kSampleWinFrameController);
    // Several symbols may name the same win effect; the set leaves one template for each name.
    // Three symbols that name two different effects give two templates.
    std::set<std::string> names;
    if (machineParameter) {
        // A symbol with an empty effect name adds no template.
        for (const auto& identity : machineParameter->_SymbolIdentities)
            if (!identity.WinEffectName().empty()) names.insert(identity.WinEffectName());
    }
    for (const std::string& name : names) {
        // The name alone tells these templates apart; each gets the same frame, plate colour and
        // controller. The lambda holds its own copy of the controller handle, so it does not
        // depend on the local variable when it runs.
        AddPoolTemplate(effectPool->transform(), name, [winFrame](SceneObject& root) {
            platform::EnsureRectTransform(root)->setSizeDelta({150, 140});
            root.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(255, 214, 64, 160));
            root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(winFrame);
            auto* effect = root.AddComponent<AnimationEffect>();
            // back to the pool once every listener has seen the end
            effect->_OnStopEffect.AddPersistentListener(effect, [](AnimationEffect& e, Effect*) { e.Despawn(); });
        });
    }

    // lent to the scene-wide object pool
    SceneObject* objectPool = canvas.CreateChild("SlotObjectPool");
    // The pool lists its own object as its only sub-pool. The big-win effects and the auto-spin
    // choice are therefore all added under this one transform.
    objectPool->AddComponent<GameObjectSubPool>()->setSubPools({Ref<SceneObject>(objectPool)});
    auto bigWin = platform::AnimatorController::FromJsonText(kSampleBigWinController);
    AddPoolTemplate(objectPool->transform(), std::string(kSampleBigWinEffect), [bigWin](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({600, 200});
        SampleOpaquePlate(root, platform::Color::FromBytes(120, 20, 160));
        root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(bigWin);
        // The root already carries the plate's image, so the amount's text and counter sit on a
        // child over it.
        SceneObject* amount = SampleRect(root, "Amount", {560, 120}, {0, 0});
        DoubleCounter* counter = SampleCounter(*amount, kSampleBigWinSeconds);
        // Two classes are called HighScoreEffect. This one is from SlotModule and goes with the
        // SlotModule player; the washed template below uses the global one, and the two must not
        // be swapped.
        auto* effect = root.AddComponent<SlotModule::HighScoreEffect>();
        effect->_Counter = counter;
    });

    // the staged big win: each stage's count, once done, starts the next; past the last the effect ends
    AddPoolTemplate(objectPool->transform(), std::string(kSampleStagedBigWinEffect), [](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({600, 200});
        SampleOpaquePlate(root, platform::Color::FromBytes(160, 40, 40));
        SceneObject* amount = SampleRect(root, "Amount", {560, 120}, {0, 0});
        DoubleCounter* counter = SampleCounter(*amount, kSampleBigWinSeconds);
        auto* item = root.AddComponent<HighScoreEffectItem>();
        item->_Counter = counter;
        // No controller is set on this animator. The stages move on from the counter's _OnStop
        // below, not from an animation state.
        item->_Animator = root.AddComponent<platform::Animator>();
        // the jackpot's or the all-plate kind's title over the count
        platform::Text* title = SampleLabel(root, "");
        title->sceneObject()->setName("Title");
        title->setColor(platform::Color::white());
        platform::EnsureRectTransform(*title->sceneObject())->setSizeDelta({560, 38});
        platform::EnsureRectTransform(*title->sceneObject())->setAnchoredPosition({0, 80});
        title->setFontSize(26);
        // Pooled instances are used again, so the title is emptied at each start; otherwise an
        // ordinary win could still show the "JACKPOT" of an earlier one.
        item->OnInitial.AddPersistentListener(title, [](platform::Text& t) { t.setText(""); });
        item->_OpenAllKindTitle.AddPersistentListener(
            title, [](platform::Text& t, const std::string& text) { t.setText(text); });
        item->_OpenJackpotWinTitle.AddPersistentListener(title, [](platform::Text& t) { t.setText("JACKPOT"); });
        // The stage is compared before NextState is called, because NextState may move it on. With
        // a stage count of 3, a stop at stage 2 only goes to the next stage, while a stop at stage
        // 3 calls NextState and then End. Reading the stage afterwards could end the effect one
        // stage early.
        counter->_OnStop.AddPersistentListener(item, [](HighScoreEffectItem& i, double) {
            const bool last = i.currentStage() >= i.stageCount();
            i.NextState();
            if (last) i.End();
        });
    });

    // the washed big win: its play runs the wash at once, and the count's end ends the effect
    AddPoolTemplate(objectPool->transform(), std::string(kSampleWashBigWinEffect), [](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({600, 200});
        SampleOpaquePlate(root, platform::Color::FromBytes(40, 120, 60));
        SceneObject* amount = SampleRect(root, "Amount", {560, 120}, {0, 0});
        DoubleCounter* counter = SampleCounter(*amount, kSampleBigWinSeconds);
        auto* effect = root.AddComponent<::HighScoreEffect>();
        effect->_Counter = counter;
        effect->_Animator = root.AddComponent<platform::Animator>();
        // ReadyWashScore has to come before the play step. The event's amount is not used here.
        effect->_PlayEffect.AddPersistentListener(effect, [](::HighScoreEffect& e, double) {
            e.ReadyWashScore();
            e.AnimationScorePlaySub();
        });
        // A stop that is reported outside the score-play state is ignored, so stopping the counter
        // at another time does not end the effect. In that state the animation is stopped first
        // and the effect ended after it.
        counter->_OnStop.AddPersistentListener(effect, [](::HighScoreEffect& e, double) {
            if (!e.IsInScorePlayState()) return;
            e.AnimationStop();
            e.End();
        });
    });

    // Common parent of the cells' win frames and of whichever big-win effect plays. The tests look
    // effects up under this name, so a rename has to reach them too.
    SceneObject* effectRoot = SampleRect(canvas, "EffectRoot", {0, 0}, {0, 0});

    // ---- the counters ----
    SceneObject* infoBar = SampleRect(canvas, "InfoBar", {800, 80}, {0, 300});
    SceneObject* balance = SampleRect(*infoBar, "Balance", {400, 70}, {0, 0});
    out.balanceCounter = SampleCounter(*balance, kSampleCountSeconds);
    // The counter helper has just added this text and coloured it white, so the colour is replaced
    // after the call.
    balance->GetComponent<platform::Text>()->setColor(
        platform::Color{1.0f, 0.85f, 0.3f, 1.0f});  // gold, as the lobby's
    SceneObject* controlPanel = SampleRect(canvas, "ControlPanel", {800, 120}, {0, -300});
    SceneObject* winObject = SampleRect(*controlPanel, "Win", {300, 70}, {-250, 0});
    out.winCounter = SampleCounter(*winObject, kSampleCountSeconds);
    winObject->GetComponent<platform::Text>()->setColor(platform::Color::white());

    // ---- the players ----
    SceneObject* players = canvas.CreateChild("Players");
    out.platformData = players->CreateChild("ServerPlatformBackend")->AddComponent<ServerPlatformBackend>();
    out.win = players->CreateChild("WinPlayer")->AddComponent<SlotModule::WinPlayer>();
    out.win->_EffectRoot = effectRoot->transform();
    out.score = players->CreateChild("ScorePlayer")->AddComponent<ScorePlayer>();
    // Made in every mode, but bound to the score only when neither the staged nor the washed big
    // win is chosen.
    auto* bigWinPlayer =
        players->CreateChild("HighScoreEffectPlayer")->AddComponent<SlotModule::HighScoreEffectPlayer>();
    bigWinPlayer->EffectName(std::string(kSampleBigWinEffect));
    bigWinPlayer->_Parent = effectRoot->transform();
    // With both counters in hand the effect can count the balance and the win up together, which
    // is why a big win leaves them alone elsewhere.
    bigWinPlayer->_InfoChip = out.balanceCounter;
    bigWinPlayer->_CountrolChip = out.winCounter;
    out.autoSpiner = players->CreateChild("AutoSpiner")->AddComponent<AutoSpiner>();

    // ---- the spin button: its states on the scene's button ----
    platform::Text* spinLabel = SampleLabel(spinObject, "");
    out.spinButton = spinObject.AddComponent<ButtonSwitcher>();
    ButtonSwitcher* switcher = out.spinButton.get();
    // The order matters: the click bindings below reach these states by index, 0 for Spin, 1 for
    // Stop and 2 for auto spin.
    for (const char* state : {ButtonSwitcher::kSpin, "Stop", ButtonSwitcher::kAutoSpin}) {
        switcher->_StateEvents.emplace_back();
        // The reference is used only within this pass, since the next emplace_back may move the
        // vector's elements.
        auto& pair = switcher->_StateEvents.back();
        pair.State = state;
        // The comparison goes through std::string because two char pointers would compare
        // addresses, not text. Whatever is neither "Spin" nor "Stop" gets the label AUTO.
        pair.OnEnter.AddPersistentListener(spinLabel, &platform::Text::setText,
                                           std::string(state == std::string("Spin")   ? "SPIN"
                                                       : state == std::string("Stop") ? "STOP"
                                                                                      : "AUTO"));
    }
    // Only a click in the Spin state reaches the machine; in the other two states the click goes
    // to the auto spiner's Stop.
    switcher->_StateEvents[0].OnClick.AddPersistentListener(&machine, &SlotsMachine::SlotModule_Spin);
    switcher->_StateEvents[1].OnClick.AddPersistentListener(out.autoSpiner.get(), &AutoSpiner::Stop);
    switcher->_StateEvents[2].OnClick.AddPersistentListener(out.autoSpiner.get(), &AutoSpiner::Stop);
    // Set after the OnEnter bindings, so that entering the state can fill the label, which was
    // made empty. It also comes before the auto spiner listens to state changes, so this first
    // state does not reach CheckAutoSpin.
    switcher->State(ButtonSwitcher::kSpin);

    // ---- auto spin and its choices ----
    AutoSpiner* spiner = out.autoSpiner.get();
    // An auto run is a loop of events. The button's state change asks the spiner, whose _OnSpin
    // spins the machine; the machine's spin event puts the button into Stop, and the score's
    // AutoNext later puts it back into auto spin, which is the next state change.
    switcher->_OnStateChanged.AddPersistentListener(spiner, &AutoSpiner::CheckAutoSpin);
    spiner->_OnSpin.AddPersistentListener(&machine, &SlotsMachine::SlotModule_Spin);
    spiner->_OnStartAutoSpin.AddPersistentListener(switcher, kSampleSetState, std::string(ButtonSwitcher::kAutoSpin));

    SceneObject* autoObject = SampleRect(*controlPanel, "AutoButton", {160, 100}, {330, 0});
    platform::Button* autoClick = SampleButton(*autoObject, platform::Color::FromBytes(60, 90, 200));
    SampleLabel(*autoObject, "AUTO")->setColor(platform::Color::white());  // light on the blue button
    SceneObject* panelObject = SampleRect(canvas, "AutoSpinerPanel", {300, 400}, {250, -20});
    panelObject->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(20, 20, 40, 230));
    auto* panel = panelObject->AddComponent<AutoSpinerPanel>();
    // The panel asks for its choice buttons by this name, so it must match the name of the
    // template added below.
    panel->AutoSample = std::string(kSampleAutoChoice);
    panel->Layout = SampleRect(*panelObject, "Layout", {280, 380}, {0, 0})->transform();
    panel->AutoCountParameter.assign(std::begin(kSampleAutoCounts), std::end(kSampleAutoCounts));
    panel->_OpenAutoSpinerPanel.AddPersistentListener(panelObject, &SceneObject::SetActive, true);
    panel->_CloseAutoSpinerPanel.AddPersistentListener(panelObject, &SceneObject::SetActive, false);
    // The panel starts hidden, after its parts are bound; from here the open and close events
    // switch the whole object on and off.
    panelObject->SetActive(false);
    Ref<ButtonSwitcher> switcherRef = switcher;
    // References are captured and tested at the click, so the handler can tell when the panel or
    // the button is gone.
    autoClick->onClick().AddListener([panel = Ref<AutoSpinerPanel>(panel), switcherRef] {
        // a run starts only from the idle button
        if (panel && switcherRef && switcherRef->State() == ButtonSwitcher::kSpin) panel->OpenSettingPanel();
    });
    Ref<AutoSpinerPanel> panelRef = panel;
    // Each choice goes from click to Click(), which raises one of the two start events, and both
    // end in the shared start function. Closing the panel is part of that, hence the captured
    // panel reference.
    AddPoolTemplate(objectPool->transform(), std::string(kSampleAutoChoice), [panelRef](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({260, 80});
        platform::Button* click = SampleButton(root, platform::Color::FromBytes(60, 90, 200));
        platform::Text* label = SampleLabel(root, "");
        label->setColor(platform::Color::white());
        auto* choice = root.AddComponent<AutoSampleBtn>();
        // A choice shows its number through _IntCount or the infinity sign through _MaxCount, both
        // on the same label.
        choice->_IntCount.AddPersistentListener(label,
                                                [](platform::Text& t, int32_t n) { t.setText(std::to_string(n)); });
        choice->_MaxCount.AddPersistentListener(label, [](platform::Text& t, int32_t) { t.setText("∞"); });
        click->onClick().AddListener([choiceRef = Ref<AutoSampleBtn>(choice)] {
            if (choiceRef) choiceRef->Click();
        });
        // The limit has to be set before StartAutoSpin, as the run begins there. A choice of 10
        // gives isStopAtCount(true), StopAtCount(10), then the start. An unlimited choice only
        // clears the flag and leaves the old count in place, unused while the flag is off. The
        // panel closes even if there is no auto spiner to start.
        auto start = [panelRef](bool limited, int32_t count) {
            if (panelRef) panelRef->CloseSettingPanel();
            if (!AutoSpiner::IsExist()) return;
            AutoSpiner* s = AutoSpiner::Instance();
            s->isStopAtCount(limited);
            if (limited) s->StopAtCount(count);
            s->StartAutoSpin();
        };
        choice->_StartLimitAutoSpin.AddPersistentListener(choice, [start](int32_t n) { start(true, n); });
        choice->_StartUnLimitAutoSpin.AddPersistentListener(choice, [start](int32_t n) { start(false, n); });
    });

    // ---- the score ----
    ScorePlayer* score = out.score.get();
    // The score waits for the big-win effect before it lets the next spin come, so each of the
    // three branches below must bind its player's _Stop to StopBigWinEffect. Without that binding
    // the button would stay in Stop after a big win.
    score->WaitBigEffect = true;
    // Listed from the lowest multiple to the highest. A win of 60 times the bet passes 20 and 50
    // but not 100, and fires one tier only, the second.
    const std::pair<const char*, double> tiers[] = {
        {"BigWin", kSampleBigWinTimes}, {"MegaWin", kSampleMegaWinTimes}, {"SuperWin", kSampleSuperWinTimes}};
    for (const auto& [name, times] : tiers) {
        score->BigWinEvent.emplace_back();
        score->BigWinEvent.back().Name = name;
        score->BigWinEvent.back().Times = times;
    }
    // The staged form is tested first, so it is the one used if both flags are set.
    if (stagedBigWin) {
        auto* staged = players->CreateChild("HighScoreEffectManager")->AddComponent<HighScoreEffectManager>();
        staged->EffectName = std::string(kSampleStagedBigWinEffect);
        staged->_Parent = effectRoot->transform();
        staged->_InfoGold = out.balanceCounter;
        staged->ServerPlatformBackend = out.platformData;
        // a stage from the big-win multiple up, a second to the super win's, then open-ended
        staged->HighScoreStruct = {{0, kSampleMegaWinTimes, kSampleMegaWinTimes / 2},
                                   {kSampleMegaWinTimes, kSampleSuperWinTimes, kSampleSuperWinTimes / 2},
                                   {kSampleSuperWinTimes, 0, kSampleSuperWinTimes}};
        score->HighScoreAutoEvent.AddPersistentListener(
            staged, [](HighScoreEffectManager& m, double win, bool autoSkip) { m.Play(win, autoSkip); });
        staged->_Stop.AddPersistentListener(score, &ScorePlayer::StopBigWinEffect);
    } else if (washBigWin) {
        // This is the global HighScoreEffectPlayer, which plays the global HighScoreEffect of the
        // washed template, not the SlotModule player made above.
        auto* wash = players->CreateChild("HighScoreWashPlayer")->AddComponent<::HighScoreEffectPlayer>();
        wash->EffectName = std::string(kSampleWashBigWinEffect);
        wash->_Parent = effectRoot->transform();
        wash->_InfoGold = out.balanceCounter;
        wash->_CountrolChip = out.winCounter;
        // every room washes ten bets a second (a win of 20 bets in 2 seconds)
        for (int32_t room = 0; room < PlayerProxy::RoomCount; ++room)
            wash->DeltaTimes.push_back({room, kSampleWashBetsPerSecond});
        score->HighScoreAutoEvent.AddPersistentListener(wash, &::HighScoreEffectPlayer::Play);
        wash->_Stop.AddPersistentListener(score, &ScorePlayer::StopBigWinEffect);
    } else {
        score->HighScoreAutoEvent.AddPersistentListener(bigWinPlayer, &SlotModule::HighScoreEffectPlayer::Play);
        bigWinPlayer->_Stop.AddPersistentListener(score, &ScorePlayer::StopBigWinEffect);
    }
    // A big win's effect counts the win counter up itself, so the win counter takes the wins that fire no
    // tier; the balance comes with the report after a normal win or with the effect's count-up.
    score->_OnNormalScore.AddPersistentListener(out.winCounter.get(), &DoubleCounter::Play);
    // The balance is counted up to the reported credit over the counter's own one second, like the
    // win counter.
    score->OnPlayerChip.AddPersistentListener(out.balanceCounter.get(), &DoubleCounter::Play);
    // The score ends a spin with one of two events: ReadyNext gives the idle button back, AutoNext
    // puts it into auto spin and so keeps the run going.
    score->ReadyNext.AddPersistentListener(switcher, kSampleSetState, std::string(ButtonSwitcher::kSpin));
    score->AutoNext.AddPersistentListener(switcher, kSampleSetState, std::string(ButtonSwitcher::kAutoSpin));
    score->OnScoreTimes.AddPersistentListener(spiner, &AutoSpiner::CheckAutoSpinSop);
    // the auto run's timing: from its start to the end of its last spin, shown once in tester builds
    auto* timer = autoObject->AddComponent<AutoSpinCountDownPlayer>();
    platform::Text* timing = SampleLabel(*controlPanel, "");
    timing->sceneObject()->setName("AutoTime");
    timing->setFontSize(20);
    auto* timingRect = platform::EnsureRectTransform(*timing->sceneObject());
    timingRect->setSizeDelta({620, 30});
    timingRect->setAnchoredPosition({0, 65});
    timer->_AutoText = timing;
#ifdef GLIX_TESTER_TOOLS
    // In builds without this define the flag keeps its default.
    timer->IsAutoTextSet = true;
#endif
    // A run can be stopped while its last spin is still turning, so its end takes two signals:
    // AutoStop when the run is stopped, and TimeStop when the score finishes a spin, by ReadyNext
    // or by AutoNext.
    spiner->_OnStartAutoSpin.AddPersistentListener(timer, &AutoSpinCountDownPlayer::TimeStart);
    spiner->_OnStopAutoSpin.AddPersistentListener(timer, &AutoSpinCountDownPlayer::AutoStop);
    score->ReadyNext.AddPersistentListener(timer, &AutoSpinCountDownPlayer::TimeStop);
    score->AutoNext.AddPersistentListener(timer, &AutoSpinCountDownPlayer::TimeStop);
    ServerPlatformBackend* platformData = out.platformData.get();
    // The answer's balances arrive before the win has been shown. They are passed to the player
    // only at the score's OnStop, through the two handlers below; earlier, the credit would give
    // the win away.
    score->OnStop.AddPersistentListener(platformData, [](ServerPlatformBackend& p, double) { p.SetPlayerCredit(); });
    platformData->_OnPlayerChip.AddPersistentListener(platformData, [](double chip) {
        if (PlayerProxy::IsExist()) PlayerProxy::Instance()->Chip(chip);
    });
    platformData->_OnPlayerGold.AddPersistentListener(platformData, [](double gold) {
        if (PlayerProxy::IsExist()) PlayerProxy::Instance()->Gold(gold);
    });

    // ---- a spin under way ----
    Ref<DoubleCounter> winCounter = out.winCounter;
    Ref<DoubleCounter> balanceCounter = out.balanceCounter;
    // The handler runs at each start of a spin, by hand or automatic, and clears what the last one
    // left on the counters.
    machine._SlotModule_OnSpin.AddPersistentListener(switcher, [winCounter, balanceCounter](ButtonSwitcher& s, auto) {
        s.State("Stop");
        // a count of the last spin still under way ends first, so that it does not run on
        if (winCounter) {
            winCounter->Stop();
            winCounter->Value(0.0);
        }
        // The balance goes to the player's credit, not to zero. A count from 9000 to 15000 that is
        // cut at 12000 therefore shows the true credit at once instead of staying at 12000.
        if (balanceCounter && PlayerProxy::IsExist()) {
            balanceCounter->Stop();
            balanceCounter->Value(PlayerProxy::Instance()->PlayerScoreCredit());
        }
    });
    // The run is stopped before the button returns to Spin, because that state change calls
    // CheckAutoSpin, which should find no run going.
    machine._OnOutOfCoins.AddPersistentListener(spiner, [](AutoSpiner& a, double) { a.Stop(); });
    machine._OnOutOfCoins.AddPersistentListener(switcher, kSampleSetState, std::string(ButtonSwitcher::kSpin));
    (void)machineRef;
    return out;
}

// Needs a presentation whose platform data and win player are set; otherwise nothing is bound. A
// null chainEnd or player skips only its own part. The listeners are added anew at each call, so a
// second call would double them.
void WireSampleSlotChain(const SampleSlotPresentation& presentation, ServerSlotsMachineBackend& backend,
                         CheckPrizeDataPlayer* chainEnd, PlayerProxy* player) {
    ServerPlatformBackend* platformData = presentation.platformData.get();
    if (!platformData || !presentation.win) return;
    // every answer of a spin brings its platform data
    backend._APIResultBackend.AddPersistentListener(platformData, &ServerPlatformBackend::SetPlatformBackend);

    // The end of the spin's chain hands the result to the score: the spin's total win and the credit
    // after it first.
    if (chainEnd) {
        Ref<ScorePlayer> score = presentation.score;
        // SetTotalWinScore must come before Play, since the score starts from the totals kept in
        // the platform data. The score is held by reference and tested, as it may be gone when the
        // answer comes.
        chainEnd->OnResponse.AddPersistentListener(
            platformData,
            [score](ServerPlatformBackend& p, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
                p.SetTotalWinScore(r);
                if (score) score->Play(r);
            });
    }

    // While the button waits for a spin, the balance counter shows the player's credit as it changes
    // (the balances' answer at the start, the debit of a spin); during a spin the score counts it.
    if (player && presentation.balanceCounter) {
        Ref<ButtonSwitcher> switcher = presentation.spinButton;
        // The shown credit is made of both balances, so a change of either one refreshes it. The
        // event's own value is only one part, so the handler ignores it and reads
        // PlayerScoreCredit: chip 9700 and gold 500 show as 10200.
        for (DoubleEvent* event : {&player->_OnChip, &player->_OnGold}) {
            event->AddPersistentListener(presentation.balanceCounter.get(), [switcher](DoubleCounter& counter, double) {
                // A running count is left alone even in the Spin state, because setting the value
                // would make it jump to the end.
                if (!switcher || switcher->State() != ButtonSwitcher::kSpin || counter.IsCounting()) return;
                if (PlayerProxy::IsExist()) counter.Value(PlayerProxy::Instance()->PlayerScoreCredit());
            });
        }
        // The events report only changes, so the credit known now is shown directly.
        presentation.balanceCounter->Value(player->PlayerScoreCredit());
    }
}

}  // namespace scenes
