/*
 * Builds the double-up offer and its dice game on a slot title's canvas and wires them into the
 * spin chain. Scene objects, animators, pictures and sounds are created first, with the game
 * switched off; listeners added afterwards carry the control flow. A spin response from the
 * chain's end goes to the check player, which raises either a collect event, bringing the spin
 * button back, or a double event, opening the game. The game sends its choice to the server
 * backend through one event and gets the result or the failure back through two others. The ways
 * out of the game share one closing lambda that hides the game and its backdrop and shows the spin
 * button. The game's parts are located by child index, so the order of creation is part of the
 * contract.
 */
#include "titles/lamp_ring/DozevUvoradDoubleGameScene.h"

#include <memory>
#include <string>

#include "foundation/core/Debug.h"
#include "foundation/effects/DoubleCounter.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "slot/core/GameProxy.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotsMachine.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/score/HighScoreEffectPlayer.h"
#include "slot/present/score/ScorePlayer.h"
#include "titles/lamp_ring/DozevUvoradDoubleGame.h"

namespace titles {

namespace {

using SlotModule::DozevUvoradDoubleGame;
using SlotModule::DozevUvoradDoubleGameCheckPlayer;

// The thrower: starts, waits (two alternating waits), discloses, wins or loses.
constexpr const char* kDoubleUpThrowerController = R"({
  "name": "DozevUvoradManA",
  "parameters": [{"name": "Start", "type": "Trigger"}, {"name": "Wait1", "type": "Trigger"},
                 {"name": "Wait2", "type": "Trigger"}, {"name": "Disclose", "type": "Trigger"},
                 {"name": "Win1", "type": "Trigger"}, {"name": "Win2", "type": "Trigger"},
                 {"name": "Lose", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "ManIdle", "states": [
    {"name": "ManIdle", "length": 1, "loop": true},
    {"name": "ManStart", "length": 1.0, "behaviours": [{"type": "ManAState"}],
     "transitions": [{"to": "ManWait1", "hasExitTime": true, "exitTime": 1}]},
    {"name": "ManWait1", "length": 1.0, "loop": true, "behaviours": [{"type": "ManAState"}],
     "transitions": [{"to": "ManWait2", "conditions": [{"parameter": "Wait2", "mode": "If"}],
                      "hasExitTime": true, "exitTime": 1}]},
    {"name": "ManWait2", "length": 1.0, "loop": true, "behaviours": [{"type": "ManAState"}],
     "transitions": [{"to": "ManWait1", "conditions": [{"parameter": "Wait1", "mode": "If"}],
                      "hasExitTime": true, "exitTime": 1}]},
    {"name": "ManADisclose", "length": 1.0, "behaviours": [{"type": "ManAState"}],
     "transitions": [{"to": "ManWait1", "hasExitTime": true, "exitTime": 1.5}]},
    {"name": "ManAWin1", "length": 1.2, "behaviours": [{"type": "ManAState"}],
     "transitions": [{"to": "ManWait1", "hasExitTime": true, "exitTime": 1}]},
    {"name": "ManAWin2", "length": 1.2, "behaviours": [{"type": "ManAState"}],
     "transitions": [{"to": "ManWait2", "hasExitTime": true, "exitTime": 1}]},
    {"name": "ManALose", "length": 1.5, "behaviours": [{"type": "ManAState"}]}],
   "anyState": [
    {"to": "ManStart", "conditions": [{"parameter": "Start", "mode": "If"}], "canTransitionToSelf": false},
    {"to": "ManADisclose", "conditions": [{"parameter": "Disclose", "mode": "If"}], "canTransitionToSelf": false},
    {"to": "ManAWin1", "conditions": [{"parameter": "Win1", "mode": "If"}], "canTransitionToSelf": false},
    {"to": "ManAWin2", "conditions": [{"parameter": "Win2", "mode": "If"}], "canTransitionToSelf": false},
    {"to": "ManALose", "conditions": [{"parameter": "Lose", "mode": "If"}], "canTransitionToSelf": false}]}]
})";

// The two others: start, wait, cheer or lose.
constexpr const char* kDoubleUpCrowdController = R"({
  "name": "DozevUvoradManBC",
  "parameters": [{"name": "Start", "type": "Trigger"}, {"name": "Wait1", "type": "Trigger"},
                 {"name": "Wait2", "type": "Trigger"}, {"name": "Win", "type": "Trigger"},
                 {"name": "Lose", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "ManIdle", "states": [
    {"name": "ManIdle", "length": 1, "loop": true},
    {"name": "ManStart", "length": 1.0, "transitions": [{"to": "ManWait1", "hasExitTime": true, "exitTime": 1}]},
    {"name": "ManWait1", "length": 1.3, "loop": true, "behaviours": [{"type": "ManBCState"}],
     "transitions": [{"to": "ManWait2", "conditions": [{"parameter": "Wait2", "mode": "If"}],
                      "hasExitTime": true, "exitTime": 1}]},
    {"name": "ManWait2", "length": 1.3, "loop": true, "behaviours": [{"type": "ManBCState"}],
     "transitions": [{"to": "ManWait1", "conditions": [{"parameter": "Wait1", "mode": "If"}],
                      "hasExitTime": true, "exitTime": 1}]},
    {"name": "ManWin", "length": 1.2, "transitions": [{"to": "ManWait1", "hasExitTime": true, "exitTime": 1}]},
    {"name": "ManLose", "length": 1.5, "behaviours": [{"type": "ManBCState"}]}],
   "anyState": [
    {"to": "ManStart", "conditions": [{"parameter": "Start", "mode": "If"}], "canTransitionToSelf": false},
    {"to": "ManWin", "conditions": [{"parameter": "Win", "mode": "If"}], "canTransitionToSelf": false},
    {"to": "ManLose", "conditions": [{"parameter": "Lose", "mode": "If"}], "canTransitionToSelf": false}]}]
})";

// A stake marker: shows its multiple, leaves on "Exit".
constexpr const char* kDoubleUpMarkerController = R"({
  "name": "DozevUvoradGold",
  "parameters": [{"name": "X2", "type": "Trigger"}, {"name": "X4", "type": "Trigger"},
                 {"name": "X6", "type": "Trigger"}, {"name": "Exit", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "GoldIdle", "states": [
    {"name": "GoldIdle", "length": 1, "loop": true},
    {"name": "GoldX2", "length": 1}, {"name": "GoldX4", "length": 1}, {"name": "GoldX6", "length": 1}],
   "anyState": [
    {"to": "GoldX2", "conditions": [{"parameter": "X2", "mode": "If"}]},
    {"to": "GoldX4", "conditions": [{"parameter": "X4", "mode": "If"}]},
    {"to": "GoldX6", "conditions": [{"parameter": "X6", "mode": "If"}]},
    {"to": "GoldIdle", "conditions": [{"parameter": "Exit", "mode": "If"}]}]}]
})";

// The history row: each "Enqueue" slides the row and refreshes its icons.
constexpr const char* kDoubleUpHistoryController = R"({
  "name": "DozevUvoradHistory",
  "parameters": [{"name": "Enqueue", "type": "Trigger"}],
  "layers": [{"name": "Base Layer", "defaultState": "HRRIdle", "states": [
    {"name": "HRRIdle", "length": 1, "loop": true},
    {"name": "HRREnqueue", "length": 0.5, "behaviours": [{"type": "HRRQueue"}],
     "transitions": [{"to": "HRRIdle", "hasExitTime": true, "exitTime": 1}]}],
   "anyState": [{"to": "HRREnqueue", "conditions": [{"parameter": "Enqueue", "mode": "If"}]}]}]
})";

// Parses one of the JSON texts above. On a parse failure the reason is logged and null is
// returned, so callers test the result before setting it; the animator then simply keeps no
// controller and the rest of the scene is still built.
std::shared_ptr<platform::AnimatorController> DoubleUpController(const char* text) {
    std::string error;
    auto controller = platform::AnimatorController::FromJsonText(text, &error);
    if (!controller) Debug::LogError("DozevUvorad double-up: " + error);
    return controller;
}

// Each call adds one more child to the parent, so the order of calls fixes the sibling order,
// which decides both the child index and what is drawn on top. The position is the anchored one,
// relative to the parent, and not a screen position.
platform::SceneObject* DoubleUpNode(platform::SceneObject& parent, const std::string& name, float x, float y, float w,
                                    float h) {
    platform::SceneObject* o = parent.CreateChild(name);
    auto* rect = platform::EnsureRectTransform(*o);
    rect->setSizeDelta({w, h});
    rect->setAnchoredPosition({x, y});
    return o;
}

// The image is added to the same object and made the button's target graphic, so it is the part
// that shows the button's states. No click action is set here; the returned button is there for
// the caller to attach one.
platform::Button* DoubleUpButton(platform::SceneObject& o, const std::string& caption) {
    auto* button = o.AddComponent<platform::Button>();
    button->setTargetGraphic(o.AddComponent<platform::Image>());
    scenes::BuildButtonLabel(o, caption);
    return button;
}

// Names are the prefix plus an index from 0, so "DiceCall" with a count of 5 gives DiceCall0 to
// DiceCall4. The position in the vector equals the number in the name, and a count of 0 gives an
// empty vector.
std::vector<std::shared_ptr<platform::AudioClip>> DoubleUpClips(const std::string& name, int count) {
    std::vector<std::shared_ptr<platform::AudioClip>> clips;
    for (int i = 0; i < count; ++i)
        clips.push_back(std::make_shared<platform::AudioClip>(name + std::to_string(i), 1.0f, 44100, 1));
    return clips;
}

// A display of the result row: a button, a highlight (child 0) and a text (child 1).
platform::SceneObject* DoubleUpDisplay(platform::SceneObject& parent, const char* name, float x, const char* caption) {
    platform::SceneObject* display = DoubleUpNode(parent, name, x, -250, 220, 70);
    auto* button = display->AddComponent<platform::Button>();
    button->setTargetGraphic(display->AddComponent<platform::Image>());
    // The highlight is 230 by 80 against the display's 220 by 70, so it stands out 5 units on each
    // side when switched on. It must be created before the text to keep index 0.
    DoubleUpNode(*display, "Highlight", 0, 0, 230, 80)->SetActive(false);
    platform::SceneObject* text = DoubleUpNode(*display, "Text", 0, 0, 200, 40);
    text->AddComponent<platform::Text>()->setText("0");
    // The caption gets a node of its own, created last, so it becomes child 2 and leaves the
    // highlight and the text at indexes 0 and 1.
    scenes::BuildButtonLabel(*DoubleUpNode(*display, "Caption", 0, -45, 200, 30), caption);
    display->SetActive(false);
    return display;
}

}  // namespace

// Meant to run once per title scene: a second call would build a second offer and game and
// register the chain listeners again. The canvas and the chain's end are required, and without
// either nothing is created. The machine, backend, score player, big-win object and spin button
// may be null, and the wiring that needs one is then skipped.
void BuildDozevUvoradDoubleUp(const scenes::SlotTitleScene& title, const std::string& bonusScene) {
    if (!title.canvas || !title.chainEnd) return;
    platform::SceneObject& canvas = *title.canvas;
    // True only when there is a machine and its backend type is not Clinet; a missing machine
    // counts as no offer. The objects below are built in both cases, and this flag just goes into
    // the check player's _Offer.
    const bool throws = title.machine && title.machine->_BackendType != BackendType::Clinet;

    // the offer after a win
    platform::SceneObject* checkObject = canvas.CreateChild("DozevUvoradDoubleGameCheckPlayer");
    auto* check = checkObject->AddComponent<DozevUvoradDoubleGameCheckPlayer>();
    check->_Offer = throws;
    // in the spin button's place below the window (over the window's foot it hid the bottom row), the
    // win it offers to double and the bet beside it; the spin waits under it while it asks
    platform::SceneObject* offer = DoubleUpNode(canvas, kDoubleUpOffer, 0, -285, 200, 90);
    // The two 190 by 40 buttons sit at 22 above and 22 below the middle of this 200 by 90 panel.
    // They cover 2 to 42 and -42 to -2, leaving a gap of 4 between them and a margin of 3 at the
    // top and bottom.
    offer->AddComponent<platform::Image>();
    platform::Ref<DozevUvoradDoubleGameCheckPlayer> checkRef = check;
    // Both click handlers write Result before raising Select, so code that sees Select set finds
    // the choice already stored: 1 for doubling, 0 for collecting. The handlers hold a Ref and
    // test it, so a click without a check player does nothing.
    DoubleUpButton(*DoubleUpNode(*offer, kDoubleUpDoubleButton, 0, 22, 190, 40), "Double")
        ->onClick()
        .AddListener([checkRef] {
            if (!checkRef) return;
            checkRef->Result = 1;
            checkRef->Select = true;
        });
    DoubleUpButton(*DoubleUpNode(*offer, kDoubleUpCollectButton, 0, -22, 190, 40), "Collect")
        ->onClick()
        .AddListener([checkRef] {
            if (!checkRef) return;
            checkRef->Result = 0;
            checkRef->Select = true;
        });
    offer->SetActive(false);
    // Button holds the whole offer panel, not one of the two buttons in it, so switching it shows
    // or hides the picture and both choices together.
    check->Button = offer;

    // the big win shows under a root of its own, in the place of the effect root it took before, so that
    // the offer finds it as the root's first child; each big win's end then stops the feature game's music
    if (platform::Transform* effects = canvas.transform()->Find("EffectRoot")) {
        platform::SceneObject* bigWinRoot = canvas.CreateChild(kDoubleUpHighScoreEffectRoot);
        platform::EnsureRectTransform(*bigWinRoot)->setSizeDelta({0, 0});
        // Placed directly after the effect root, so with that root at index 3 this one goes to
        // index 4. Left where CreateChild put it, it would be drawn over the canvas children that
        // come after the effect root.
        bigWinRoot->transform()->SetSiblingIndex(effects->GetSiblingIndex() + 1);
        check->HighScoreEffectRoot = bigWinRoot;
        // The big-win player now puts its effect under the new root. Without this the effect would
        // keep its former parent and the root handed to the check player would stay without it.
        if (auto* bigWin = title.bigWin ? title.bigWin->GetComponent<SlotModule::HighScoreEffectPlayer>() : nullptr)
            bigWin->_Parent = bigWinRoot->transform();
        // after the big-win player's own listener, which takes the effect
        if (title.score)
            title.score->HighScoreAutoEvent.AddPersistentListener(
                check, [](DozevUvoradDoubleGameCheckPlayer& c, double, bool) { c.HighScoreBGMStop(); });
    }

    // the game, above the machine; the game is played to its end before the machine takes a tap again,
    // so a backdrop over the whole screen, drawn before it, hides the machine's buttons (a sibling: the
    // game finds its parts by their places among its children)
    platform::SceneObject* backdrop = canvas.CreateChild("DozevUvoradDoubleGameBackdrop");
    auto* backdropRect = platform::EnsureRectTransform(*backdrop);
    // Anchors at opposite corners with a zero size delta stretch the backdrop to the size of the
    // canvas whatever the resolution, unlike the game itself, which keeps a fixed 1000 by 640.
    backdropRect->setAnchorMin({0, 0});
    backdropRect->setAnchorMax({1, 1});
    backdropRect->setSizeDelta({0, 0});
    backdrop->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(10, 20, 40));
    backdrop->SetActive(false);
    platform::SceneObject* root = DoubleUpNode(canvas, kDoubleUpGame, 0, 0, 1000, 640);
    root->AddComponent<platform::Image>();
    auto* game = root->AddComponent<DozevUvoradDoubleGame>();
    // The child numbers noted from here on are the order of creation under the game's root. A node
    // inserted between Characters and Dice would make Dice child 2 and shift the later ones too,
    // so new parts belong after child 7.
    platform::SceneObject* men = DoubleUpNode(*root, "Characters", 0, 150, 900, 200);  // child 0
    auto thrower = DoubleUpController(kDoubleUpThrowerController);
    auto crowd = DoubleUpController(kDoubleUpCrowdController);
    const char* manNames[3] = {"ManA", "ManB", "ManC"};
    // The factor (m - 1) * 300 puts the three at -300, 0 and 300, with the thrower on the left.
    // ManB and ManC share one controller object, while each has its own animator.
    for (int m = 0; m < 3; ++m) {
        platform::SceneObject* man = DoubleUpNode(*men, manNames[m], (m - 1) * 300.0f, 0, 160, 200);
        man->AddComponent<platform::Image>();
        auto* animator = man->AddComponent<platform::Animator>();
        if (m == 0 ? thrower : crowd) animator->setRuntimeAnimatorController(m == 0 ? thrower : crowd);
    }
    platform::SceneObject* dice = DoubleUpNode(*root, "Dice", 0, 20, 160, 90);  // child 1
    game->Dice = dice->AddComponent<platform::Image>();
    dice->SetActive(false);
    platform::SceneObject* fields = DoubleUpNode(*root, "BetPoints", 0, -90, 900, 120);  // child 2
    // Same position and size as BetPoints, so marker f lines up with field f, 40 units higher.
    // Being a later sibling, it is drawn over the fields.
    platform::SceneObject* golds = DoubleUpNode(*root, "Golds", 0, -90, 900, 120);       // child 3
    auto marker = DoubleUpController(kDoubleUpMarkerController);
    const char* fieldCaptions[3] = {"Small", "Five", "Big"};
    for (int f = 0; f < 3; ++f) {
        platform::SceneObject* field =
            DoubleUpNode(*fields, "BetPoint" + std::to_string(f), (f - 1) * 300.0f, 0, 260, 110);
        auto* button = DoubleUpButton(*field, fieldCaptions[f]);
        platform::Ref<DozevUvoradDoubleGame> gameRef = game;
        // The index is captured by value, so the handlers pass 0 for Small, 1 for Five and 2 for
        // Big. Changing the order of the captions would change which number a field sends.
        button->onClick().AddListener([gameRef, f] {
            if (gameRef) gameRef->SelectButton(f);
        });
        platform::SceneObject* gold = DoubleUpNode(*golds, "Gold" + std::to_string(f), (f - 1) * 300.0f, 40, 120, 40);
        DoubleUpNode(*gold, "Text", 0, 0, 120, 40)->AddComponent<platform::Text>();
        auto* goldAnimator = gold->AddComponent<platform::Animator>();
        if (marker) goldAnimator->setRuntimeAnimatorController(marker);
        // Markers start switched off, so no multiple shows before the game switches one on. The
        // three animators share one controller, as the crowd does.
        gold->SetActive(false);
    }
    platform::SceneObject* small = DoubleUpNode(*root, "DiceResults", 0, -160, 900, 50);  // child 4
    // The order is by use, not from left to right: entries 0 and 1 stand 30 to either side of
    // field 0 at -300, entries 2 and 3 around field 1 at 0, entries 4 and 5 around field 2 at 300.
    // Entries 6 and 7 lie at the outer ends. DiceResult is filled in this same order, so its index
    // matches the child index.
    const float smallX[8] = {-330, -270, -30, 30, 270, 330, -390, 390};
    for (int i = 0; i < 8; ++i) {
        platform::SceneObject* d = DoubleUpNode(*small, "DiceResult" + std::to_string(i), smallX[i], 0, 50, 50);
        game->DiceResult.emplace_back(d->AddComponent<platform::Image>());
        d->SetActive(false);
    }
    platform::SceneObject* history = DoubleUpNode(*root, "History", 0, 280, 700, 50);  // child 5
    platform::SceneObject* row = DoubleUpNode(*history, "Row", 0, 0, 700, 50);
    game->HistoryRecordAnimator = row->AddComponent<platform::Animator>();
    if (auto c = DoubleUpController(kDoubleUpHistoryController))
        game->HistoryRecordAnimator->setRuntimeAnimatorController(c);
    platform::SceneObject* icons = DoubleUpNode(*history, "Icons", 0, 0, 700, 50);
    // Icons run from right to left: (4.5 - i) * 65 gives 292.5 for Icon0 and -292.5 for Icon9.
    // With a width of 56 that leaves 9 units between neighbours. Only the image is disabled, not
    // the node, so an empty place draws nothing until its image is enabled.
    for (int i = 0; i < 10; ++i)
        DoubleUpNode(*icons, "Icon" + std::to_string(i), (4.5f - i) * 65.0f, 0, 56, 44)
            ->AddComponent<platform::Image>()
            ->setEnabled(false);
    platform::SceneObject* results = DoubleUpNode(*root, "Results", 0, 0, 1000, 640);  // child 6
    platform::SceneObject* banner = DoubleUpNode(*results, "Banner", 0, 60, 400, 100);
    banner->AddComponent<platform::Image>();
    banner->SetActive(false);
    // ResultObject is read by position: 0 is the banner, 1 the win display, 2 the stake display.
    // The click handlers near the end of this function take entries 1 and 2, so the three
    // additions must keep this order.
    game->ResultObject.emplace_back(banner);
    game->ResultObject.emplace_back(DoubleUpDisplay(*results, kDoubleUpWinDisplay, -150, "Collect"));
    platform::SceneObject* stake = DoubleUpDisplay(*results, kDoubleUpStakeDisplay, 150, "Double again");
    stake->AddComponent<DoubleCounter>();
    game->ResultObject.emplace_back(stake);
    // Created after the results and at the full size of the game, so while active it is drawn over
    // the parts numbered 0 to 6.
    platform::SceneObject* fade = DoubleUpNode(*root, "Fade", 0, 0, 1000, 640);  // child 7
    fade->AddComponent<platform::Image>();
    auto* fadeComponent = fade->AddComponent<SlotModule::Fade>();
    fade->SetActive(false);
    game->Fade = fade;
    // Added after child 7, so the numbered parts keep their places; the prompt becomes child 8 and
    // the two sound nodes below become 9 and 10.
    platform::SceneObject* prompt = DoubleUpNode(*root, kDoubleUpChoosePrompt, 0, -20, 400, 40);
    prompt->AddComponent<platform::Text>()->setText("Choose a field");
    prompt->SetActive(false);
    game->ChoosePrompt = prompt;

    // pictures and sounds
    for (int p = 0; p < 21; ++p)
        game->DiceImage.push_back(platform::Sprite::Create("DicePair" + std::to_string(p), 160, 90));
    // Picture names and vector positions both count from 0, so the six faces are entries 0 to 5.
    // The pair pictures above are entries 0 to 20 in the same way.
    for (int f = 0; f < 6; ++f)
        game->DiceResultImage.push_back(platform::Sprite::Create("DiceFace" + std::to_string(f), 50, 50));
    // Index 0 is the win picture and index 1 the loss picture.
    game->ResultImage = {platform::Sprite::Create("DoubleUpWin", 400, 100),
                         platform::Sprite::Create("DoubleUpLose", 400, 100)};
    for (int c = 0; c < 7; ++c)
        game->HistoryRecordSprite.push_back(platform::Sprite::Create("History" + std::to_string(c), 56, 44));
    // Two sources let an effect and the waiting sound play at the same time: entry 0 is
    // EffectSound, entry 1 WaitSound. Play on awake is turned off because the game's object is
    // switched on for each session, and a source should sound only when the game starts it.
    for (int s = 0; s < 2; ++s) {
        auto* source = DoubleUpNode(*root, s == 0 ? "EffectSound" : "WaitSound", 0, 0, 1, 1)
                           ->AddComponent<platform::AudioSource>();
        source->setPlayOnAwake(false);
        game->AudioSource.emplace_back(source);
    }
    game->StartClip = std::make_shared<platform::AudioClip>("DiceStart", 1.0f, 44100, 1);
    game->DiscloseEnd = std::make_shared<platform::AudioClip>("DiceDisclose", 1.0f, 44100, 1);
    game->OSClip = DoubleUpClips("DiceCall", 5);
    game->Noisy2Clip = DoubleUpClips("DiceCrowd", 11);
    game->WaitNoisyClip = DoubleUpClips("DiceWait", 6);
    game->ResultClip = DoubleUpClips("DiceSum", 11);
    game->WinLoseClip = DoubleUpClips("DiceWinLose", 4);
    // Switched off only after its parts have been built; the listener on _OnDoubleGame further
    // down switches it on again.
    root->SetActive(false);

    // the result source: the server backend takes the chosen field as its select type
    ServerSlotsMachineBackend* backend = title.backend;
    if (backend) {
        // The platform data is looked up at each call instead of being captured, so the answer
        // follows whatever object exists at that moment. If none is found, the answer is no.
        backend->_CanDoubleGame = [] {
            auto* platformData = platform::Object::FindObjectOfType<ServerPlatformBackend>();
            return platformData && platformData->CanDoubleGame();
        };
        // The select type is set before the request, because GetDoubleGameAPI takes no argument
        // and the choice has to be in the backend by then. Swapping the two calls would send the
        // request before this throw's choice was stored.
        game->_CallDoubleGameAPI.AddPersistentListener(backend, [](ServerSlotsMachineBackend& b, int32_t select) {
            b.selectType(select);
            b.GetDoubleGameAPI();
        });
        // The answer returns to the game by one of two events, a result with its data or a failure
        // without any. Both are connected, since a game listening only for results would not hear
        // of a failed request.
        backend->_DoubleGameAPIResult.AddPersistentListener(
            game, [](DozevUvoradDoubleGame& g, const platform::Json& data) { g.CheckDoubleGameResult(data); });
        backend->_DoubleGameAPIFailed.AddPersistentListener(game,
                                                            [](DozevUvoradDoubleGame& g) { g.DoubleGameFailed(); });
    }
    // This lookup happens once, during the build, and includes inactive objects. If the platform
    // data does not exist yet, the game gets no CanDouble calls from it and the credit listeners
    // below are not added, so it has to be created before this function runs.
    if (auto* platformData = platform::Object::FindObjectOfType<ServerPlatformBackend>(true)) {
        platformData->_CanDoubleGameEvent.AddPersistentListener(
            game, [](DozevUvoradDoubleGame& g, bool v) { g.CanDouble(v); });
        // the balance is the server's: the last answer's credit shows once a throw's result is shown (a
        // win on the win display, a loss when the fade closes) or the game has ended on a fault
        game->_SetScoreToWin.AddPersistentListener(platformData,
                                                   [](ServerPlatformBackend& p, double) { p.SetPlayerCredit(); });
        game->_OnFault.AddPersistentListener(platformData, [](ServerPlatformBackend& p) { p.SetPlayerCredit(); });
        // Added before the listener that closes the game on the same event, so the credit is
        // refreshed first and the spin button returns afterwards. _OnFault is wired in the same
        // order.
        fadeComponent->_DoubleGameFinish.AddPersistentListener(
            platformData, [](ServerPlatformBackend& p, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) {
                p.SetPlayerCredit();
            });
    }

    // the chain: a spin that won something (and no bonus) is offered the double-up; the spin button
    // comes back once the player has collected or the game has closed
    platform::Ref<platform::SceneObject> spinButton = title.spinButton;
    // This listener does not itself test for a win: a response that is not null goes on to
    // DoubleGameCheck unless the bonus takes over. Feature 2 stops the offer only when a bonus
    // scene is named; with an empty name the same response is still checked.
    title.chainEnd->OnResponse.AddPersistentListener(
        check, [spinButton, bonusScene](DozevUvoradDoubleGameCheckPlayer& c,
                                        const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) {
            if (!r) return;
            for (const auto& f : r->FeatureGameResult)
                if (f.FeatureID == 2 && !bonusScene.empty()) return;  // the bonus plays first
            // Hidden before the check is called, because the check can lead to _OnGetScore, whose
            // listener shows the button again. Hiding it afterwards could undo that and leave the
            // player without a spin button.
            if (spinButton) spinButton->SetActive(false);
            c.DoubleGameCheck(r);
        });
    platform::Ref<platform::SceneObject> backdropRef = backdrop;
    // The single way back to the slot, used on collecting at the offer, on collecting at the win
    // display, on a fault and after the fade of a loss. It captures Refs by value, so each
    // listener keeps its own copy after this function returns. Repeating it is harmless, as it
    // only sets active flags.
    auto back = [spinButton, backdropRef](platform::SceneObject& o) {
        o.SetActive(false);
        if (backdropRef) backdropRef->SetActive(false);
        if (spinButton) spinButton->SetActive(true);
    };
    // Collecting at the offer means the game need not have been opened; hiding the root and the
    // backdrop then changes nothing, and showing the spin button is what counts.
    check->_OnGetScore.AddPersistentListener(
        root,
        [back](platform::SceneObject& o, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) { back(o); });
    // The backdrop and the game's object are switched on before StartDoubleGame, because the root
    // was left inactive after the build and the round should begin on an active object.
    check->_OnDoubleGame.AddPersistentListener(
        game, [backdropRef](DozevUvoradDoubleGame& g, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) {
            if (backdropRef) backdropRef->SetActive(true);
            g.sceneObject()->SetActive(true);
            g.StartDoubleGame();
        });
    // the win display collects, the stake display doubles again
    if (auto* collect = game->ResultObject[1]->GetComponent<platform::Button>()) {
        platform::Ref<DozevUvoradDoubleGame> gameRef = game;
        // GetScoreStop runs first, while the game's object is still active; back then switches
        // that object off and returns the spin button.
        collect->onClick().AddListener([gameRef, back] {
            if (!gameRef) return;
            gameRef->GetScoreStop();
            back(*gameRef->sceneObject());
        });
    }
    if (auto* again = game->ResultObject[2]->GetComponent<platform::Button>()) {
        platform::Ref<DozevUvoradDoubleGame> gameRef = game;
        // Doubling again stays inside the game: the root and backdrop remain active and the spin
        // button stays hidden, so back is not called here.
        again->onClick().AddListener([gameRef] {
            if (gameRef) gameRef->NextRound();
        });
    }
    // The lambda fits this event directly, since the event has no arguments and hands over only
    // its target, the root. A fault thus closes the game as collecting does, instead of leaving
    // the player behind the backdrop.
    game->_OnFault.AddPersistentListener(root, back);
    // after a loss the fade closes the game: its response (now without a score) back to the slot flow
    fadeComponent->_DoubleGameFinish.AddPersistentListener(
        root,
        [back](platform::SceneObject& o, const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) { back(o); });
    // This switches off the fade overlay alone and leaves the game open; closing the game belongs
    // to _DoubleGameFinish above.
    fadeComponent->_OnFade.AddPersistentListener(fade, [](platform::SceneObject& o) { o.SetActive(false); });
}

}  // namespace titles
