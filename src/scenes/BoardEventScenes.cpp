// The board event's scenes and the lobby's quest list.
//
// In the lobby:
//   LobbyCanvas/MonopolyButton                 opens the board list (also the router's "/monopoly")
//   LobbyCanvas/MonopolyEntrance/Entrances/<id>  one row per board (MonopolyEntranceItem), its GoButton
//                                              enters the board's scene (its bundle in lower case)
//   LobbyCanvas/MonopolyEntrance/MapButton     the board event's reward map (the treasure map's screen)
//   LobbyCanvas/QuestButton                    the quest list's lobby entry (QuestItem); opens
//   LobbyCanvas/QuestSystemMain                the quest panel: Tasks/Task0.. (QuestTask, CollectButton),
//                                              HideTask, RewardInfo, BoxWin (OkButton), CloseButton
//
// The board's scene "monopoly01" (the bundle "Monopoly01": MonopolyMapParameter and the grid and reward
// templates):
//   Canvas/Board/Zone<z>/Grid<g>               the grid slots; the landmark's item stands in its slot
//   Canvas/Board/Zone<z>/Exit<to>              the exit arrows
//   Canvas/PlayButton, Canvas/Dice             a play and its dice
//   Canvas/CardBonus/Card<i>                   the card table
//   Canvas/NeedInfo, Canvas/SmallRewardInfo, Canvas/TunnelInfo   the info panels (with their buttons)
//   Canvas/GoldText, Canvas/EPointText, Canvas/ExitButton

#include "content/ShortCuter.h"
#include "events/boards/board/MonopolyCardBonus.h"
#include "events/boards/board/MonopolyInfoPanels.h"
#include "events/boards/board/MonopolyMapProxy.h"
#include "events/boards/board/MonopolyMapUI.h"
#include "events/boards/board/MonopolyReels.h"
#include "events/boards/board/MonopolyServers.h"
#include "events/boards/board/MonopolyTunnel.h"
#include "events/boards/quest_list/QuestPanels.h"
#include "events/boards/quest_list/QuestSystemProxy.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/EffectState.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/CallerProxy.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/core/Prefab.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/BoardEventScenes.h"
#include "scenes/ButtonLabel.h"
#include "scenes/EntranceLock.h"
#include "scenes/PanelWidgets.h"
#include "scenes/PlayerSceneBuilders.h"
#include "scenes/PoolTemplates.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/SlotTitleScene.h"
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace scenes {

namespace {

using platform::Ref;
using platform::SceneObject;
using platform::Text;

// The board's scene data: the slots of each zone (as many as the board's grids) and where its landmark
// stands; the stand-in's board "mono-1" has zones of 10 and 8 grids.
constexpr const char* kBoardSceneName = "monopoly01";
// Differs from the scene's name only in its capital letter: BoardParameter opens the bundle by
// this one, while the scene is registered and entered by the lower-case one.
constexpr const char* kBoardBundleName = "Monopoly01";
// Both arrays are indexed by zone and need one entry for each of the kBoardZones zones. A
// landmark's slot must be below its zone's slot count, as 5 is below 10 and 4 below 8; otherwise
// the zone gets no landmark and its reel is not found when the result panel is connected.
constexpr int kBoardZoneSlots[] = {10, 8};
constexpr int kBoardLandmarkSlot[] = {5, 4};
constexpr int kBoardZones = 2;
constexpr int kBoardCards = 4;
constexpr int kBoardSmallRewardRows = 3;
constexpr int kBoardReelSlots = 3;
constexpr float kBoardDiceRollSeconds = 0.9f;    // the dice's roll, at whose end the token walks
constexpr float kBoardBuildShowSeconds = 0.95f;  // a house's build show, at whose end the build's turn ends
// The name serves twice: as the pool template that BuildBoard adds and as the name PlayBoardShow
// asks the pool for. The other two show names work the same way.
constexpr const char* kBoardBuildShow = "HouseBuildShow";
constexpr float kBoardZoneChangeSeconds = 0.75f;  // the zone change's show, at whose end its turn ends
constexpr const char* kBoardZoneChangeShow = "ZoneChangeShow";
constexpr float kBoardExitViewRise = 60;        // the exit view lifts the zone so that its arrows stand in the middle
constexpr float kBoardExitShowSeconds = 0.65f;  // the exit arrows' show before the turn ends
constexpr const char* kBoardExitShow = "ExitArrowsShow";
constexpr float kBoardCardTableAllShownSeconds = 0.6f;  // the card table's last look, at whose end it closes
constexpr float kBoardNoticeSeconds = 2.2f;            // a tip's or the price notice's show, at whose end it goes
constexpr float kBoardTunnelCollectSeconds = 0.8f;  // the tunnel's collect animation; the reward shows halfway
constexpr float kBoardQuestKeySeconds = 0.7f;       // a quest key's flight to its slot
constexpr int kQuestTaskRows = 3;
// Also the upper bound for a key's flight: the collect show treats a slot outside 0 to 2 as one
// without a flight.
constexpr int kQuestKeySlots = 3;

// ---- widgets ----

SceneObject* BoardNode(SceneObject& parent, const std::string& name, platform::Vector2 at, platform::Vector2 size) {
    // The text, button and panel helpers start from this node. The position is the anchored one,
    // so it is relative to the parent and moves with it.
    SceneObject* o = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*o);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    return o;
}

Text* BoardText(SceneObject& parent, const std::string& name, platform::Vector2 at, platform::Vector2 size,
                const std::string& text = "") {
    auto* t = BoardNode(parent, name, at, size)->AddComponent<Text>();
    t->setColor(platform::Color::white());
    t->setFontSize(18);
    // Text shrinks from size 18 down to 8 to fit its box, since boxes on the grids are only about
    // 20 high and take amounts of very different length.
    t->setResizeTextForBestFit(true);
    t->setResizeTextMinSize(8);
    t->setResizeTextMaxSize(18);
    t->setAlignment(platform::TextAnchor::MiddleCenter);
    // A text takes no taps, so one that lies over a button or a card, such as a card's face,
    // leaves the tap to what is under it.
    t->setRaycastTarget(false);
    t->setText(text);
    return t;
}

platform::Button* BoardButton(SceneObject& parent, const std::string& name, platform::Vector2 at,
                              platform::Vector2 size, const std::string& caption, std::function<void()> click) {
    SceneObject* o = BoardNode(parent, name, at, size);
    auto* button = o->AddComponent<platform::Button>();
    button->setTargetGraphic(o->AddComponent<platform::Image>());
    BuildButtonLabel(*o, caption);
    // An empty `click` adds no listener; calling an empty std::function would throw at the first
    // tap.
    if (click) button->onClick().AddListener(std::move(click));
    panel_widgets::UnderLobbyOverlays(*o);
    return button;
}

SceneObject* BoardPanel(SceneObject& parent, const std::string& name, platform::Vector2 at, platform::Vector2 size,
                        platform::Color color) {
    SceneObject* o = BoardNode(parent, name, at, size);
    o->AddComponent<platform::Image>()->setColor(color);
    // Panels start hidden. Their open events, or BoardShowNotice for the notices, make them
    // active, and children can be added before that.
    o->SetActive(false);
    return o;
}

// An inactive template under `parent` built by `build`: clones run the builder again.
SceneObject* BoardTemplate(SceneObject& parent, const std::string& name, platform::Prefab::Builder build) {
    SceneObject* o = platform::Object::Instantiate(*platform::Prefab::Make(name, std::move(build)), parent.transform());
    o->SetActive(false);
    return o;
}

std::string BoardAmount(double v) {
    // The invariant culture keeps the comma as the thousands mark on any device: 12500 becomes
    // "12,500", without decimals.
    return platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}", v);
}

// Has the shape of a listener for events that carry a bool, so an object can be shown and hidden
// by handing this function over with the object as the target.
void BoardShow(SceneObject& o, bool shown) {
    o.SetActive(shown);
}

// A named state of its own on a child node of an object (its show: a notice standing, a table's last look),
// whose end runs the step `Play` was given. A show asked again while it plays starts over with the new step;
// an object that is not shown has no show, and its step runs at once.
class BoardTimedState : public platform::Component {
  public:
    std::string _state;
    BoardTimedState() {
        RegisterMessage("StateEnd", [this] {
            // The step is taken out before it runs. A step that calls Play again thus keeps its
            // new step, and a second StateEnd finds nothing left to run.
            std::function<void()> end = std::exchange(end_, {});
            if (end) end();
        });
    }
    void Play(std::function<void()> end) {
        auto* animator = GetComponent<platform::Animator>();
        if (!animator || !sceneObject()->activeInHierarchy()) {
            // An older step still waiting is dropped before the new one runs at once, so a
            // StateEnd that comes later cannot run it.
            end_ = {};
            if (end) end();
            return;
        }
        // Replaces a step that is still waiting; the replaced one never runs. Callers must not put
        // anything into a step that has to happen for each call.
        end_ = std::move(end);
        animator->Play(_state, 0, 0);
    }

  private:
    std::function<void()> end_;
};

// Returns the state's node if the object has one already, else makes it: "Notice" lives on the
// child "NoticeShow". This lets BuildBoard prepare a notice once and BoardShowNotice ask for it at
// each showing. A node found again keeps the length it was made with, so `seconds` counts only at
// the first call.
BoardTimedState* BoardTimedStateOf(SceneObject& o, const char* state, float seconds) {
    const std::string name = std::string(state) + "Show";
    if (platform::Transform* existing = o.transform()->Find(name))
        if (auto* shown = existing->sceneObject()->GetComponent<BoardTimedState>()) return shown;
    SceneObject* node = o.CreateChild(name);
    platform::EnsureRectTransform(*node);
    auto* animator = node->AddComponent<platform::Animator>();
    // Two states: a looping Idle to rest in, and the named one, whose StateEnd event stands at its
    // very end, for example at 2.2 s for a notice. After that it returns to Idle, ready to be
    // played again.
    const platform::Json controller = {
        {"name", name},
        {"layers",
         platform::Json::array(
             {{{"name", "Base Layer"},
               {"defaultState", "Idle"},
               {"states",
                platform::Json::array(
                    {{{"name", "Idle"}, {"length", 1}, {"loop", true}},
                     {{"name", state},
                      {"length", seconds},
                      {"events", platform::Json::array({{{"time", seconds}, {"function", "StateEnd"}}})},
                      {"transitions",
                       platform::Json::array({{{"to", "Idle"}, {"hasExitTime", true}, {"exitTime", 1}}})}}})}}})}};
    animator->setRuntimeAnimatorController(platform::AnimatorController::FromJsonText(controller.dump()));
    auto* shown = node->AddComponent<BoardTimedState>();
    shown->_state = state;
    return shown;
}

// A notice (a tip, the price the player lacks) shows for its show ("Notice") and goes at its end.
void BoardShowNotice(SceneObject& notice) {
    // The notice must be active before its state is played: on a hidden object Play runs the step
    // at once, which would hide the notice again in the same call.
    notice.SetActive(true);
    Ref<SceneObject> shown(&notice);
    BoardTimedStateOf(notice, "Notice", kBoardNoticeSeconds)->Play([shown] {
        if (shown) shown->SetActive(false);
    });
}

// Plays the pooled show `name` (an effect of the scene's pool) at `at` and runs `end` once, at the show's
// end; without the show (logged) `end` runs at once. The show stands under the scene's root object, which
// only goes with the scene, so that its end always comes.
void PlayBoardShow(const char* name, platform::Transform* at, std::function<void()> end) {
    platform::Transform* root = at ? at->root() : nullptr;
    // No pool, no place or no template all give a null show here and lead to the branch below, so
    // the caller's step still runs and a turn that waits for it can end.
    SceneObject* show =
        GameObjectPool::IsExist() && root ? GameObjectPool::Instance()->GetGameObject(name, at, root) : nullptr;
    Effect* effect = show ? show->GetComponent<Effect>() : nullptr;
    if (!effect) {
        Debug::LogError(std::string("[Board] no show ") + name + ": what follows it comes at once");
        // An object without an Effect would never report an end, so it goes straight back to the
        // pool.
        if (show) PrefabPool::Despawn(show, 0);
        if (end) end();
        return;
    }
    // the pooled show keeps its listeners: each play's ends that play only
    auto done = std::make_shared<bool>(false);
    // The flag is shared by the copies of this listener and belongs to one play. When a pooled
    // show ends its third play, the two older listeners are called as well, find their flags set
    // and return; only the newest runs its step.
    effect->OnStop().AddListener(show, [done, end = std::move(end)] {
        if (*done) return;
        *done = true;
        if (end) end();
    });
    effect->Play();
}

// A reward symbol: its amount as a text.
void BoardRewardSymbol(SceneObject& o, const std::string& unit) {
    platform::EnsureRectTransform(o)->setSizeDelta({80, 24});
    auto* symbol = o.AddComponent<MonopolyRewardObject>();
    Text* amount = BoardText(o, "Amount", {0, 0}, {80, 24});
    // The unit is copied into the listener, which outlives this call. With the unit "gold" an
    // amount of 500 reads "500 gold". All kinds of reward write into the same text, so the last
    // event decides what stands there.
    auto show = [unit](Text& t, double v) { t.setText(BoardAmount(v) + " " + unit); };
    symbol->_OnGoldEvent.AddPersistentListener(amount, show);
    symbol->_OnEPointEvent.AddPersistentListener(amount, show);
    symbol->_OnDiamondEvent.AddPersistentListener(amount, show);
    symbol->_OnPremiumEvent.AddPersistentListener(amount,
                                                  [](Text& t, int32_t d) { t.setText(std::to_string(d) + " days"); });
    symbol->_PropBoxElementDataEvent.AddPersistentListener(
        amount, [](Text& t, const PropBoxElementData& p) { t.setText(p.propId + " x" + std::to_string(p.amount)); });
}

void BoardBigSymbol(SceneObject& o) {
    platform::EnsureRectTransform(o)->setSizeDelta({80, 24});
    auto* symbol = o.AddComponent<MonopolyBigRewardItem>();
    Text* text = BoardText(o, "Wheel", {0, 0}, {80, 24});
    symbol->_wheelEvent.AddPersistentListener(text, [](Text& t, int32_t w) { t.setText("x" + std::to_string(w)); });
    // With a reward beside it a wheel number gets a plus sign: 3 reads "x3+" here and "x3" in the
    // event above. A negative number stands for all wheels and reads "ALL".
    symbol->_wheelWithRewardEvent.AddPersistentListener(
        text, [](Text& t, int32_t w) { t.setText(w < 0 ? "ALL" : "x" + std::to_string(w) + "+"); });
}

// The level of a house or a landmark, which its look follows.
const std::shared_ptr<platform::AnimatorController>& BoardLevelLook() {
    // Parsed once, at the first call, and shared by the houses, the landmarks and the zones'
    // grounds. The LevelUp trigger plays the 0.8 s state once and falls back to Stand, where the
    // next trigger is taken.
    static const auto look = platform::AnimatorController::FromJsonText(R"({"name": "BoardLevel",
      "parameters": [{"name": "level", "type": "Int"}, {"name": "LevelUp", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "Stand", "states": [
        {"name": "Stand", "length": 1, "loop": true, "transitions": [{"to": "LevelUp", "conditions": [{"parameter": "LevelUp"}]}]},
        {"name": "LevelUp", "length": 0.8, "transitions": [{"to": "Stand", "hasExitTime": true, "exitTime": 1}]}]}]})");
    return look;
}

platform::Animator* BoardAnimator(SceneObject& o, const std::shared_ptr<platform::AnimatorController>& look) {
    auto* animator = o.AddComponent<platform::Animator>();
    animator->setRuntimeAnimatorController(look);
    return animator;
}

// The reels' spins: the "level" of a spin starts it; a house's reel stops itself at its spin's end; a
// landmark's reel stops and spins the zone's houses, and its "BonusEnd" shows the landmark's result.
const std::shared_ptr<platform::AnimatorController>& BoardReelLook(bool landmark) {
    // The level's default of -1 keeps the reel idle, and any level from 0 up starts the spin. The
    // level has to be back at -1 when Spin returns to Idle, otherwise Idle starts another spin.
    // The stop event comes at 1.15 s, shortly before the state's end at 1.2 s.
    static const auto house = platform::AnimatorController::FromJsonText(R"({"name": "BoardHouseReel",
      "parameters": [{"name": "level", "type": "Int", "default": -1}, {"name": "BonusEnd", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
        {"name": "Idle", "length": 1, "loop": true,
         "transitions": [{"to": "Spin", "conditions": [{"parameter": "level", "mode": "Greater", "threshold": -1}]}]},
        {"name": "Spin", "length": 1.2, "events": [{"time": 1.15, "function": "StopSmallReelSpin"}],
         "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}]}]})");
    // The landmark's spin stops its own reel at 1.1 s and starts the houses' reels at 1.15 s, so
    // the two follow each other. BonusEnd can be entered from any state, whatever the reel is
    // doing, and asks for the result panel 0.55 s later.
    static const auto big = platform::AnimatorController::FromJsonText(R"({"name": "BoardLandmarkReel",
      "parameters": [{"name": "level", "type": "Int", "default": -1}, {"name": "BonusEnd", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle",
        "anyState": [{"to": "BonusEnd", "conditions": [{"parameter": "BonusEnd"}]}],
        "states": [
        {"name": "Idle", "length": 1, "loop": true,
         "transitions": [{"to": "Spin", "conditions": [{"parameter": "level", "mode": "Greater", "threshold": -1}]}]},
        {"name": "Spin", "length": 1.2, "events": [{"time": 1.1, "function": "StopBigReelSpin"},
                                                    {"time": 1.15, "function": "StartSmallReelGroupSpin"}],
         "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]},
        {"name": "BonusEnd", "length": 0.6, "events": [{"time": 0.55, "function": "ShowBigRewardGroup"}],
         "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}]}]})");
    return landmark ? big : house;
}

// The dice: a roll, at whose end they stop on the play's number.
const std::shared_ptr<platform::AnimatorController>& BoardDiceLook() {
    // The text goes through Format, so the JSON's own braces are doubled and {0} takes the
    // seconds. Length and event time are the same 0.9, which puts NumberStop at the roll's end.
    // The invariant culture matters: a culture with a decimal comma would write 0,9 and break the
    // JSON.
    static const auto dice = platform::AnimatorController::FromJsonText(
        platform::Format(platform::CultureInfo::InvariantCulture(), R"({{"name": "BoardDice",
      "parameters": [{{"name": "Roll", "type": "Trigger"}}],
      "layers": [{{"name": "Base Layer", "defaultState": "Idle", "states": [
        {{"name": "Idle", "length": 1, "loop": true, "transitions": [{{"to": "Roll", "conditions": [{{"parameter": "Roll"}}]}}]}},
        {{"name": "Roll", "length": {0}, "events": [{{"time": {0}, "function": "NumberStop"}}],
         "transitions": [{{"to": "Idle", "hasExitTime": true, "exitTime": 1}}]}}]}}]}})",
                         kBoardDiceRollSeconds));
    return dice;
}

// A tunnel's collect animation: "Bonus", whose event halfway opens the reward display.
const std::shared_ptr<platform::AnimatorController>& BoardTunnelCollectLook() {
    // Filled in like the dice, with two numbers: {0} is the length, 0.8 s, and {1} is half of it,
    // so the reward display is asked for at 0.4 s while the animation still runs.
    static const auto look = platform::AnimatorController::FromJsonText(
        platform::Format(platform::CultureInfo::InvariantCulture(), R"({{"name": "BoardTunnelCollect",
      "parameters": [{{"name": "Bonus", "type": "Trigger"}}],
      "layers": [{{"name": "Base Layer", "defaultState": "Idle", "states": [
        {{"name": "Idle", "length": 1, "loop": true, "transitions": [{{"to": "Bonus", "conditions": [{{"parameter": "Bonus"}}]}}]}},
        {{"name": "Bonus", "length": {0}, "events": [{{"time": {1}, "function": "CheckShowChestProxy"}}],
         "transitions": [{{"to": "Idle", "hasExitTime": true, "exitTime": 1}}]}}]}}]}})",
                         kBoardTunnelCollectSeconds, kBoardTunnelCollectSeconds / 2));
    return look;
}

// Hands the tunnel's collect animation's "CheckShowChestProxy" to its task display.
class BoardTunnelCollect : public platform::Component {
  public:
    Ref<MonopolyTunnelTaskSituation> _situation;

    BoardTunnelCollect() {
        // The animation runs on the "Collect" child while the task display sits on the grid above
        // it, so this component receives the event on the child and passes it up.
        RegisterMessage("CheckShowChestProxy", [this] {
            if (_situation) _situation->CheckShowChestProxy();
        });
    }
};

// A quest key's flight to its slot ("Fly"), at whose end ("KeyArrived") the box may open.
const std::shared_ptr<platform::AnimatorController>& BoardQuestKeyLook() {
    // Length and event time are both 0.7 s, so KeyArrived comes when the flight is over. Each key
    // has its own Animator on this shared controller.
    static const auto look = platform::AnimatorController::FromJsonText(
        platform::Format(platform::CultureInfo::InvariantCulture(), R"({{"name": "BoardQuestKey",
      "parameters": [{{"name": "Fly", "type": "Trigger"}}],
      "layers": [{{"name": "Base Layer", "defaultState": "Idle", "states": [
        {{"name": "Idle", "length": 1, "loop": true, "transitions": [{{"to": "Fly", "conditions": [{{"parameter": "Fly"}}]}}]}},
        {{"name": "Fly", "length": {0}, "events": [{{"time": {0}, "function": "KeyArrived"}}],
         "transitions": [{{"to": "Idle", "hasExitTime": true, "exitTime": 1}}]}}]}}]}})",
                         kBoardQuestKeySeconds));
    return look;
}

// Hands a key's arrival to the collect show.
class BoardQuestKeyArrival : public platform::Component {
  public:
    Ref<QuestCollectReward> _show;

    BoardQuestKeyArrival() {
        // Every key carries this relay, because the collect show sits on the quest panel and not
        // on the key's object. `_show` is filled in after the show is made; an arrival before that
        // does nothing.
        RegisterMessage("KeyArrived", [this] {
            if (_show) _show->CheckShowQuestBoxWin();
        });
    }
};

// Hands the landmark reel's "ShowBigRewardGroup" to the board's result panel.
class BoardBigRewardOpener : public platform::Component {
  public:
    Ref<MonopolyBigRewardItem> _result;

    BoardBigRewardOpener() {
        RegisterMessage("ShowBigRewardGroup", [this] {
            // The reel is built before the result panel is there, so `_result` is empty until
            // BuildBoard connects the two.
            if (!_result) return;
            // The rows of an earlier result go first, so that the group is filled for the new
            // result alone. The panel's Close button despawns them too, but a result may come
            // while the last one is still open.
            _result->DespawnObject();
            _result->ShowBigRewardGroup();
        });
    }
};

// The reel of a house or a landmark: a few visible slots and the stop slot.
MonopolyReelPlayerItem* BoardReel(SceneObject& item, bool landmark) {
    SceneObject* reelObject = BoardNode(item, "Reel", {0, -30}, {90, 24});
    auto* reel = reelObject->AddComponent<MonopolyReelPlayerItem>();
    // The animator and the reel component share one object, so the stop events of the spin reach
    // the reel without a relay.
    reel->_ReelAnimator = BoardAnimator(*reelObject, BoardReelLook(landmark));
    // A landmark's reel also gets the relay for ShowBigRewardGroup, an event that only the
    // landmark's controller raises. BuildBoard later finds this component by the path ending in
    // "Landmark/Reel".
    if (landmark) reelObject->AddComponent<BoardBigRewardOpener>();
    for (int i = 0; i < kBoardReelSlots; ++i)
        reel->_ReelRoots.emplace_back(BoardNode(*reelObject, platform::Format("Slot{0}", i), {0, 0}, {80, 24}));
    reel->_FinalRoot = BoardNode(*reelObject, "Final", {0, 0}, {80, 24});
    return reel;
}

// ---- the grid templates (the bundle's prefabs) ----

MonopolyMapItem* BoardGridItem(SceneObject& o, const std::string& caption) {
    // The common ground of all grid kinds: caption, level and the player's token. Each template
    // calls this first and adds its own parts to the returned item.
    platform::EnsureRectTransform(o)->setSizeDelta({96, 72});
    o.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(40, 60, 90));
    auto* item = o.AddComponent<MonopolyMapItem>();
    // the kind at the top left, clear of the info button at the top right; the level at the right, the
    // build button at the bottom
    BoardText(o, "Type", {-10, 22}, {70, 22}, caption);
    Text* level = BoardText(o, "Level", {30, 0}, {30, 20});
    // Level and highest level share one text and differ by a star: level 3 reads "L3", and a
    // highest level of 5 reads "L5*".
    item->_levelEvent.AddPersistentListener(level, [](Text& t, int32_t l) { t.setText("L" + std::to_string(l)); });
    item->_levelMaxEvent.AddPersistentListener(level,
                                               [](Text& t, int32_t l) { t.setText("L" + std::to_string(l) + "*"); });
    SceneObject* token = BoardNode(o, "Token", {-34, 0}, {20, 20});
    token->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(230, 60, 60));
    token->SetActive(false);
    // Both events hand their own flag to BoardShow, so it is the value they carry, and not which
    // of them is raised, that shows or hides the token.
    item->_PlayerInHereEvent.AddPersistentListener(token, &BoardShow);
    item->_PlayerNotHereEvent.AddPersistentListener(token, &BoardShow);
    return item;
}

// The house can be built on. The upgrade button asks the item; when the item raises
// _OnShowUpgrateEffectEvent the build show plays, and only the show's end takes over the new level
// and ends the turn. The info button opens the reward table and starts no action.
void BoardHouseTemplate(SceneObject& o) {
    MonopolyMapItem* item = BoardGridItem(o, "House");
    item->_LevelAnimtor = BoardAnimator(o, BoardLevelLook());
    // a house that rose a level plays its level-up
    item->_HouseLevelUpEvent.AddPersistentListener(item->_LevelAnimtor.get(),
                                                   [](platform::Animator& a, int32_t) { a.SetTrigger("LevelUp"); });
    // the next level's price, and whether the player holds it
    SceneObject* priceObject = BoardNode(o, "Price", {0, 38}, {96, 20});
    BoardRewardSymbol(*priceObject, "");
    auto* price = priceObject->GetComponent<MonopolyRewardObject>();
    item->_upgradeValueEvent.AddPersistentListener(price, &MonopolyRewardObject::SetData);
    // The item's event only makes the price check itself again. The answer comes out of the
    // price's own event of the same name, which is connected to the upgrade button further down.
    item->_HasEnoughAssetEvent.AddPersistentListener(price, [](MonopolyRewardObject& p, bool) { p.CheckHasEnoughAsset(); });
    Text* next = BoardText(o, "NextLevel", {0, 62}, {40, 20});
    item->_upgradeLevelEvent.AddPersistentListener(next, [](Text& t, int32_t l) { t.setText("L" + std::to_string(l)); });
    item->_MonopolyReelItem = BoardReel(o, false);
    Ref<MonopolyMapItem> target(item);
    platform::Button* up = BoardButton(o, "UpgradeButton", {-6, -23}, {50, 22}, "Build", [target] {
        if (target) target->ClickUpgrate();
    });
    // Two conditions rule the button apart from each other: _boolValueEvent decides whether it is
    // shown, and the price's check decides whether it can be tapped. Too little gold thus leaves
    // it visible but dead.
    up->sceneObject()->SetActive(false);
    item->_boolValueEvent.AddPersistentListener(up->sceneObject(), &BoardShow);
    price->_HasEnoughAssetEvent.AddPersistentListener(up, &platform::Button::setInteractable);
    BoardButton(o, "InfoButton", {38, 22}, {18, 18}, "i", [target] {
        if (target) target->ShowUpgrate();
    });
    // the build show plays at the house's middle, clear of its texts; at its end the board takes the new
    // level and the turn ends
    item->_OnShowUpgrateEffectEvent.AddPersistentListener(item, [target](MonopolyMapItem& i) {
        // The step runs about 0.95 s later, so it holds the Ref and not the reference `i`, which
        // is only good during this call. If the pool has no show, the step runs at once and the
        // build still completes.
        PlayBoardShow(kBoardBuildShow, i.transform(), [target] {
            if (!target) return;
            target->UpgrateEffectEnd();
            target->ActionDone();
        });
    });
}

void BoardRewardTemplate(SceneObject& o) {
    MonopolyMapItem* item = BoardGridItem(o, "Reward");
    // the landing's reward shows, and its end ends the turn
    static const auto bonus = platform::AnimatorController::FromJsonText(R"({"name": "BoardReward",
      "parameters": [{"name": "bonus", "type": "Trigger"}],
      "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
        {"name": "Idle", "length": 1, "loop": true, "transitions": [{"to": "Bonus", "conditions": [{"parameter": "bonus"}]}]},
        {"name": "Bonus", "length": 1.1, "events": [{"time": 1.1, "function": "ActionDone"}],
         "transitions": [{"to": "Idle", "hasExitTime": true, "exitTime": 1}]}]}]})");
    // The animator sits on the grid's own object beside the item, so the ActionDone event at 1.1 s
    // reaches the item directly. That event is what ends the turn after a reward; without it the
    // board would stay in "Moving".
    item->_GetRewardAnimtor = BoardAnimator(o, bonus);
    SceneObject* value = BoardNode(o, "Value", {0, -22}, {80, 24});
    BoardRewardSymbol(*value, "");
    auto* symbol = value->GetComponent<MonopolyRewardObject>();
    item->_valueEvent.AddPersistentListener(symbol, &MonopolyRewardObject::SetData);
}

// Serves the exit and the start. The template raises nothing that ends a turn; after a landing on
// an exit BoardLandingWatch does that.
void BoardPlainTemplate(SceneObject& o, const std::string& caption) {
    BoardGridItem(o, caption);
}

void BoardCardTemplate(SceneObject& o) {
    MonopolyMapItem* item = BoardGridItem(o, "Card");
    Ref<MonopolyMapItem> target(item);
    BoardButton(o, "InfoButton", {38, 22}, {18, 18}, "i", [target] {
        if (target) target->ShowCardTip();
    });
}

void BoardTunnelTemplate(SceneObject& o) {
    MonopolyMapItem* item = BoardGridItem(o, "Tunnel");
    // The display belongs to the grid's object, while the animation it triggers belongs to the
    // "Collect" child. The event OnAnimatorCtrlInfoEvent goes down to the child's trigger, and
    // BoardTunnelCollect brings the halfway event back up.
    auto* situation = o.AddComponent<MonopolyTunnelTaskSituation>();
    item->_TunnelTaskSituation = situation;
    for (auto state :
         {MonopolyTunnelTaskSituation::eTaskStatus::eNotFinish, MonopolyTunnelTaskSituation::eTaskStatus::eCollect,
          MonopolyTunnelTaskSituation::eTaskStatus::eNone}) {
        // One row for each of three task states, made without listeners. The progress text and the
        // unlocked mark follow events of the item, not these rows.
        auto row = std::make_unique<MonopolyTunnelTaskSituation::CollectStatusEvent>();
        row->State = state;
        situation->_OnStateEvents.push_back(std::move(row));
    }
    Text* progress = BoardText(o, "Progress", {0, -22}, {80, 22});
    // an unlocked task shows its mark and the reward it pays
    Text* unlocked = BoardText(o, "Unlocked", {0, 40}, {80, 20}, "Open");
    unlocked->sceneObject()->SetActive(false);
    item->_OnShowTunnelUnlockEvent.AddPersistentListener(unlocked->sceneObject(), &BoardShow);
    Text* pays = BoardText(o, "Pays", {0, -48}, {96, 20});
    // No reward or one without gold leaves the text empty. A reward of 5000 gold reads "5,000
    // gold".
    item->_OnShowTunnelRewardEvent.AddPersistentListener(pays, [](Text& t, const CollectRewardDataRef& r) {
        t.setText(r && r->Gold > 0 ? BoardAmount(r->Gold) + " gold" : "");
    });
    // The task's data feeds both the display and the progress text. With value 3 and threshold 10
    // the text reads "3/10"; without a task it is cleared, so a grid used again does not show old
    // numbers.
    item->_TunnelTaskDataInitEvent.AddPersistentListener(situation, &MonopolyTunnelTaskSituation::Initialize);
    item->_TunnelTaskDataInitEvent.AddPersistentListener(progress, [](Text& t, const MonopolyTunnelTaskDataRef& task) {
        t.setText(task ? std::to_string(task->value) + "/" + std::to_string(task->threshold) : "");
    });
    // the collect animation ("Bonus") opens the reward display halfway, by its own event
    SceneObject* collect = BoardNode(o, "Collect", {0, 0}, {80, 80});
    platform::Animator* collectAnimator = BoardAnimator(*collect, BoardTunnelCollectLook());
    collect->AddComponent<BoardTunnelCollect>()->_situation = situation;
    situation->OnAnimatorCtrlInfoEvent.AddPersistentListener(
        collectAnimator, [](platform::Animator& a, const AnimatorCtrlInfo& c) {
            // Other keys are ignored, as the collect controller knows only the "Bonus" trigger.
            if (c.key == "Bonus") a.SetTrigger("Bonus");
        });
    Ref<MonopolyMapItem> target(item);
    BoardButton(o, "InfoButton", {38, 22}, {18, 18}, "i", [target] {
        if (target) target->ShowTunnelInfo();
    });
}

// The landmark's item belongs to the scene: it stands in its slot from the start.
void BoardLandmarkItem(SceneObject& root) {
    // The name is part of the path by which BuildBoard looks for the landmark's reel, so renaming
    // this object means changing that path too.
    SceneObject* o = root.CreateChild("Landmark");
    MonopolyMapItem* item = BoardGridItem(*o, "Landmark");
    item->_LevelAnimtor = BoardAnimator(*o, BoardLevelLook());
    // the big reel runs, then the houses of the zone spin theirs
    item->_MonopolyReelItem = BoardReel(*o, true);
    Ref<MonopolyMapItem> target(item);
    BoardButton(*o, "InfoButton", {38, 22}, {18, 18}, "i", [target] {
        if (target) target->ShowLandmarkDetail();
    });
}

// Runs when the scenes are registered and again in BuildBoard. The names are what the bundle's
// table may give as PrefabName; BoardPoolTemplates adds templates by name alone, so these
// registrations must come before it.
void RegisterBoardPrefabs() {
    using platform::PrefabRegistry;
    PrefabRegistry::Register("MonopolyHouse", BoardHouseTemplate);
    PrefabRegistry::Register("MonopolyReward", BoardRewardTemplate);
    PrefabRegistry::Register("MonopolyExit", [](SceneObject& o) { BoardPlainTemplate(o, "Exit"); });
    PrefabRegistry::Register("MonopolyNone", [](SceneObject& o) { BoardPlainTemplate(o, "Start"); });
    PrefabRegistry::Register("MonopolyCard", BoardCardTemplate);
    PrefabRegistry::Register("MonopolyTunnel", BoardTunnelTemplate);
    // The symbols share one builder and differ in the unit. The prop symbol has none, because its
    // text is made from the prop's id and amount, such as "ticket x2".
    PrefabRegistry::Register("MonopolyGoldSymbol", [](SceneObject& o) { BoardRewardSymbol(o, "gold"); });
    PrefabRegistry::Register("MonopolyEPointSymbol", [](SceneObject& o) { BoardRewardSymbol(o, "pts"); });
    PrefabRegistry::Register("MonopolyDiamondSymbol", [](SceneObject& o) { BoardRewardSymbol(o, "dia"); });
    PrefabRegistry::Register("MonopolyPropSymbol", [](SceneObject& o) { BoardRewardSymbol(o, ""); });
    PrefabRegistry::Register("MonopolyBigAll", BoardBigSymbol);
    PrefabRegistry::Register("MonopolyBigNotAll", BoardBigSymbol);
}

// The template table out of the board's bundle; an empty table (error logged) without one.
std::shared_ptr<MonopolyMapParameter> BoardParameter() {
    // The result is never null: no bundle and a bundle without the table both give an empty
    // parameter. BuildBoard can therefore use it directly and ends up with a board that has no
    // grid templates.
    auto bundle = OpenSlotTitleBundle(kBoardBundleName);
    if (!bundle) return std::make_shared<MonopolyMapParameter>();
    auto json = ReadTitleParameter(*bundle, "MonopolyMapParameter");
    return std::make_shared<MonopolyMapParameter>(json ? MonopolyMapParameter::FromJson(*json)
                                                       : MonopolyMapParameter{});
}

// Every template name the table names, as pool templates of the scene's pool.
void BoardPoolTemplates(SceneObject& poolObject, const MonopolyMapParameter& table) {
    std::vector<std::string> names;
    auto add = [&names](const std::string& n) {
        // Many grids name the same template, so a name is added only the first time: six house
        // grids lead to one "MonopolyHouse" template. Empty names are skipped. The linear search
        // keeps the order in which the table names them.
        if (!n.empty() && std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
    };
    for (const auto& zone : table.MonopolyZoneInfoDatas()) {
        for (const auto& r : zone._MonopolyMapItemDatas) add(r.PrefabName);
        for (const auto& r : zone._MonopolySmallRewardDatas) add(r.PrefabName);
        for (const auto& r : zone._MonopolyBigRewardDatas) add(r.PrefabName);
    }
    for (const std::string& name : names) AddPoolTemplate(poolObject.transform(), name);
}

// ---- the board's scene ----

// Ends the turn of a play that landed on an exit once its arrows' show has played (that landing leaves the
// end to the scene): the show is a pooled effect beside the turn's text, whose end ends the turn.
class BoardLandingWatch : public platform::Component {
  public:
    // Set by the dice's stop for one play and cleared once the token stands, so that a token
    // resting on an exit is not answered again in each frame.
    bool armed = false;
    platform::Ref<platform::Transform> _showRoot;  // where the show plays

  protected:
    void Update() override {
        // Waits frame by frame while the token walks. `armed` stays set during that time, and the
        // landing is judged on the grid where the walk ends.
        if (!armed || !MonopolyMapUI::IsExist() || MonopolyMapUI::Instance()->Walking()) return;
        // Cleared before the grid is looked at, so each play is judged once, also when the landing
        // is not on an exit.
        armed = false;
        const MonopolyMap* grid = MonopolyMapUI::Instance()->playerMap();
        if (!grid || grid->type != "exit") return;
        // If no place was set, PlayBoardShow gets null and runs the step at once, so the turn
        // still ends.
        PlayBoardShow(kBoardExitShow, _showRoot.get(), [] {
            if (MonopolyActionProxy::IsExist()) MonopolyActionProxy::Instance()->ActionDone();
        });
    }
};

// The landmark's result: the zone reward it hit, its premium days and the houses' rewards it won.
MonopolyBigRewardItem* BuildBoardBigRewardGroup(SceneObject& canvas) {
    SceneObject* panel =
        BoardPanel(canvas, "BigRewardGroup", {0, 0}, {520, 300}, platform::Color::FromBytes(70, 50, 20));
    panel_widgets::Backdrop(*panel);
    auto* result = panel->AddComponent<MonopolyBigRewardItem>();
    Text* title = BoardText(*panel, "Title", {0, 110}, {480, 36});
    result->_OnTitleEvent.AddPersistentListener(title, &Text::setText);
    SceneObject* zoneReward = BoardNode(*panel, "ZoneReward", {0, 70}, {300, 30});
    BoardRewardSymbol(*zoneReward, "");
    result->_hitZoneRewardEvent.AddPersistentListener(zoneReward->GetComponent<MonopolyRewardObject>(),
                                                      &MonopolyRewardObject::SetData);
    Text* premium = BoardText(*panel, "Premium", {0, 35}, {300, 30});
    // The premium event may not come for a result without premium days, so the text is emptied at
    // each start and does not keep the days of the result before.
    result->_OnInitialEvent.AddPersistentListener(premium, [](Text& t) { t.setText(""); });
    result->_OnPremiumEvent.AddPersistentListener(
        premium, [](Text& t, int32_t d) { t.setText("Premium " + std::to_string(d) + " days"); });
    SceneObject* rows = BoardNode(*panel, "Houses", {0, -40}, {480, 100});
    auto* layout = rows->AddComponent<platform::HorizontalLayoutGroup>();
    layout->setSpacing(8);
    // The layout only places its children and leaves their size alone; a reward symbol sets its
    // own 80 by 24.
    layout->setChildControlWidth(false);
    layout->setChildControlHeight(false);
    result->ZoneRewardGroupRoot = rows;
    result->ZoneRewardGroupItem = BoardTemplate(*panel, "HouseReward", [](SceneObject& o) { BoardRewardSymbol(o, ""); });
    result->_ShowBigRewardGroupEvent.AddPersistentListener(panel, [](SceneObject& o) { o.SetActive(true); });
    Ref<MonopolyBigRewardItem> r(result);
    BoardButton(*panel, "CloseButton", {200, -120}, {100, 40}, "Close", [r] {
        if (!r) return;
        // The rows go before the panel is hidden, so the next opening starts without them.
        r->DespawnObject();
        r->sceneObject()->SetActive(false);
    });
    return result;
}

void BuildBoardCardTable(SceneObject& canvas) {
    // The table, its manager and the cards talk through events. A tapped card reports "bonus" and
    // uses up one of the allowed picks; when the manager finds the picks done, FlopNoSelectCards
    // turns the rest, which report "NoBonus" and count down the covered cards. After the last card
    // the table plays AllShown and closes.
    SceneObject* table = BoardPanel(canvas, "CardBonus", {0, -40}, {600, 220}, platform::Color::FromBytes(60, 30, 70));
    // the manager lives on an active holder: its watch routine must run while the table is hidden
    SceneObject* holder = canvas.CreateChild("CardBonusManager");
    auto* manager = holder->AddComponent<MonopolyCardBonusManager>();
    Ref<MonopolyCardBonusManager> m(manager);
    Text* left = BoardText(*table, "Left", {0, 85}, {400, 30});
    manager->_OnCardBrandThresholdEvent.AddPersistentListener(
        left, [](Text& t, int32_t n) { t.setText("Cards to turn: " + std::to_string(n)); });
    manager->_OnOpenEvent.AddPersistentListener(table, [](SceneObject& o) { o.SetActive(true); });
    manager->_OnCloseEvent.AddPersistentListener(table, [](SceneObject& o) { o.SetActive(false); });
    manager->_OnCheckCardBounsEndEvent.AddPersistentListener(manager, &MonopolyCardBonusManager::FlopNoSelectCards);
    // once every card shows its face the table plays its last look ("AllShown") and closes at its end
    BoardTimedState* allShown = BoardTimedStateOf(*table, "AllShown", kBoardCardTableAllShownSeconds);
    Ref<BoardTimedState> allShownRef(allShown);
    manager->_OnShowAllCardsOverEvent.AddPersistentListener(manager, [allShownRef](MonopolyCardBonusManager& mm) {
        Ref<MonopolyCardBonusManager> r(&mm);
        // One closing step for both ways, so the table also closes when its show is gone. It holds
        // a Ref, since it may run 0.6 s later.
        auto close = [r] {
            if (r) r->Close();
        };
        if (allShownRef)
            allShownRef->Play(close);
        else
            close();
    });
    for (int i = 0; i < kBoardCards; ++i) {
        // Four cards stand 140 apart and centred: -210, -70, 70 and 210. Another number of cards
        // needs another starting place.
        SceneObject* cardObject =
            BoardNode(*table, platform::Format("Card{0}", i), {-210.0f + 140.0f * i, -10}, {110, 120});
        auto* button = cardObject->AddComponent<platform::Button>();
        button->setTargetGraphic(cardObject->AddComponent<platform::Image>());
        auto* card = cardObject->AddComponent<MonopolyCardBonusItem>();
        Text* face = BoardText(*cardObject, "Face", {0, 0}, {100, 40}, "?");
        Ref<MonopolyCardBonusItem> c(card);
        button->onClick().AddListener([c] {
            // A card already chosen ignores further taps, so it counts only once against the
            // allowed picks.
            if (c && !c->_isSelect) c->Click();
        });
        card->_OnCheckRealRewardEvent.AddPersistentListener(manager, &MonopolyCardBonusManager::SetRealCardReward);
        card->_OnRewardEvent.AddPersistentListener(face, [c](Text& t, const CollectRewardDataRef& r) {
            // A card that was not chosen keeps its "?" even when its reward is known. A chosen one
            // shows gold before points, and "-" if its reward has neither.
            if (!c || !c->_isSelect || !r) {
                t.setText("?");
                return;
            }
            t.setText(r->Gold > 0     ? BoardAmount(r->Gold) + " gold"
                      : r->ePoint > 0 ? BoardAmount(r->ePoint) + " pts"
                                      : "-");
        });
        // a tapped card counts against the threshold and shows its reward; a card that turns by itself counts down
        card->_OnAnimatorCtrlEvent.AddPersistentListener(card,
                                                         [m](MonopolyCardBonusItem& item, const AnimatorCtrlInfo& a) {
                                                             if (!m) return;
                                                             if (a.key == "bonus") {
                                                                 m->MinusCardThreshold();
                                                                 item.CheckShowChestProxy();
                                                             } else if (a.key == "NoBonus") {
                                                                 m->MinusCoverCount();
                                                             }
                                                         });
        manager->_monopolyCardBonusItems.emplace_back(card);
    }
    // One event for each zone, in zone order and without listeners, so that a zone's index has an
    // entry.
    for (int z = 0; z < kBoardZones; ++z) manager->_OnZoneEvent.push_back(std::make_unique<Event<>>());
}

void BuildBoardInfoPanels(SceneObject& canvas, MonopolyMapUI& view) {
    // the play cost table
    SceneObject* need = BoardPanel(canvas, "NeedInfo", {0, 0}, {420, 260}, platform::Color::FromBytes(30, 30, 30));
    auto* needUI = need->AddComponent<MonopolyNeedInfoUI>();
    SceneObject* rows = BoardNode(*need, "Rows", {0, 10}, {400, 180});
    rows->AddComponent<platform::VerticalLayoutGroup>()->setSpacing(4);
    // Rows are cloned from the template below into this layout, which stacks them 4 apart, so
    // their number can follow the cost table.
    needUI->MonopolyPlayNeedRoot = rows;
    SceneObject* rowTemplate = BoardTemplate(*need, "RowTemplate", [](SceneObject& o) {
        platform::EnsureRectTransform(o)->setSizeDelta({400, 30});
        auto* rowItem = o.AddComponent<MonopolyNeedInfoItem>();
        Text* rowText = BoardText(o, "Range", {-60, 0}, {260, 30});
        Text* rowNeed = BoardText(o, "Need", {150, 0}, {80, 30});
        // A range with an upper limit and an open one come through different events but fill the
        // same text; a row is meant to get one of the two.
        rowItem->_limitItem.AddPersistentListener(rowText, &Text::setText);
        rowItem->_NolimitItem.AddPersistentListener(rowText, &Text::setText);
        rowItem->_needEvent.AddPersistentListener(rowNeed, [](Text& t, int32_t n) { t.setText(std::to_string(n)); });
    });
    needUI->MonopolyPlayNeedItem = rowTemplate;
    Text* count = BoardText(*need, "PlayCount", {0, 110}, {300, 30});
    needUI->_playCountEvent.AddPersistentListener(count,
                                                  [](Text& t, int32_t n) { t.setText("Plays: " + std::to_string(n)); });
    needUI->_OpenPanelEvent.AddPersistentListener(need, [](SceneObject& o) { o.SetActive(true); });
    needUI->_ClosePanelEvent.AddPersistentListener(need, [](SceneObject& o) { o.SetActive(false); });
    Ref<MonopolyNeedInfoUI> n(needUI);
    BoardButton(*need, "CloseButton", {0, -110}, {100, 32}, "Close", [n] {
        if (n) n->ClosePanel();
    });
    BoardButton(canvas, "NeedInfoButton", {230, -300}, {110, 44}, "Costs", [n] {
        if (n) n->OpenPanel();
    });

    // a house's reward table
    SceneObject* small =
        BoardPanel(canvas, "SmallRewardInfo", {0, 0}, {500, 280}, platform::Color::FromBytes(30, 30, 30));
    auto* smallUI = small->AddComponent<MonopolySmallRewardUI>();
    for (int i = 0; i < kBoardSmallRewardRows; ++i) {
        // Three rows stand 70 apart: 80, 10 and -60.
        SceneObject* row = BoardNode(*small, platform::Format("Row{0}", i), {0, 80.0f - 70.0f * i}, {480, 60});
        auto* item = row->AddComponent<MonopolySmallRewardItem>();
        Text* level = BoardText(*row, "Level", {-200, 0}, {70, 30});
        item->_LevelEvent.AddPersistentListener(level, [](Text& t, int32_t l) { t.setText("L" + std::to_string(l)); });
        item->_LevelMaxEvent.AddPersistentListener(
            level, [](Text& t, int32_t l) { t.setText("L" + std::to_string(l) + " max"); });
        item->RewardRoot = BoardNode(*row, "Rewards", {40, 0}, {380, 40});
        SceneObject* rewardTemplate =
            BoardTemplate(*row, "RewardTemplate", [](SceneObject& o) { BoardRewardSymbol(o, ""); });
        item->RewardItem = rewardTemplate;
        // A row without a level to show is switched off as a whole, together with its rewards.
        item->_ActiveEvent.AddPersistentListener(row, &BoardShow);
        smallUI->monopolySmallRewardItems.emplace_back(item);
    }
    smallUI->_OpenPanelEvent.AddPersistentListener(small, [](SceneObject& o) { o.SetActive(true); });
    smallUI->_ClosePanelEvent.AddPersistentListener(small, [](SceneObject& o) { o.SetActive(false); });
    view._showUpgrateEvent.AddPersistentListener(smallUI, &MonopolySmallRewardUI::OpenPanel);
    Ref<MonopolySmallRewardUI> s(smallUI);
    BoardButton(*small, "CloseButton", {0, -120}, {100, 32}, "Close", [s] {
        if (s) s->ClosePanel();
    });

    // a tunnel's task
    SceneObject* tunnel = BoardPanel(canvas, "TunnelInfo", {0, 0}, {400, 200}, platform::Color::FromBytes(30, 30, 30));
    auto* tunnelUI = tunnel->AddComponent<MonopolyTunnelInfoLayOutCtrl>();
    Text* content = BoardText(*tunnel, "Content", {0, 50}, {360, 40});
    Text* progress = BoardText(*tunnel, "Progress", {0, 0}, {360, 40});
    tunnelUI->OnContentEvent.AddPersistentListener(content, &Text::setText);
    tunnelUI->OnValueEvent.AddPersistentListener(progress, [](Text& t, int32_t v) { t.setText(std::to_string(v)); });
    // Appends to what the value's event wrote, so the value has to come first: 3 and then 10 gives
    // "3 / 10". In the other order the value would overwrite the threshold. A task ready for
    // collecting replaces the whole text with "Ready".
    tunnelUI->OnThresholdEvent.AddPersistentListener(
        progress, [](Text& t, int32_t v) { t.setText(t.text() + " / " + std::to_string(v)); });
    tunnelUI->_OnShowWaitForCollectEvent.AddPersistentListener(progress, [](Text& t) { t.setText("Ready"); });
    tunnelUI->OpenPanelEvent.AddPersistentListener(tunnel, [](SceneObject& o) { o.SetActive(true); });
    tunnelUI->ClosePanelEvent.AddPersistentListener(tunnel, [](SceneObject& o) { o.SetActive(false); });
    view._OnShowTunnelInfoEvent.AddPersistentListener(tunnelUI, &MonopolyTunnelInfoLayOutCtrl::Init);
    Ref<MonopolyTunnelInfoLayOutCtrl> t(tunnelUI);
    BoardButton(*tunnel, "CloseButton", {0, -70}, {100, 32}, "Close", [t] {
        if (t) t->ClosePanel();
    });

    // the landmark's and the card grid's tips
    SceneObject* tip = BoardPanel(canvas, "Tip", {0, 200}, {500, 60}, platform::Color::FromBytes(20, 20, 20));
    Text* tipText = BoardText(*tip, "Text", {0, 0}, {480, 50});
    // Made here so that the first tip finds its show ready; BoardShowNotice asks for the same one
    // by name.
    BoardTimedStateOf(*tip, "Notice", kBoardNoticeSeconds);
    // The text is a child of the tip that the listeners are bound to, so the two go together and a
    // plain pointer is enough. The text is set before the notice shows, so no old tip appears.
    auto showTip = [tipText](SceneObject& o, const std::string& text) {
        tipText->setText(text);
        BoardShowNotice(o);
    };
    view._OnLandParkTipEvent.AddPersistentListener(tip, showTip);
    view._OnLandmarkUpgradeTipEvent.AddPersistentListener(tip, showTip);
    // This event carries no text of its own, so the listener supplies a fixed one and takes the
    // same way as the landmark's tips.
    view._OnShowCardInfoTipEvent.AddPersistentListener(
        tip, [showTip](SceneObject& o) { showTip(o, "Turn the cards the table allows"); });
}

// Services and pool come first, then the canvas, the board and the play, and the opening request
// last. A play runs so: PlayAction asks the server, the answer goes to ShowActionType, the dice
// roll, NumberStop sends the token off, and what it lands on ends the turn with ActionDone. Each
// way through a turn has to reach ActionDone.
void BuildBoard(platform::Scene& scene) {
    BuildSceneChangeKit(scene);
    // Has to come before the pool is filled below, because templates named by the table are looked
    // up by name.
    RegisterBoardPrefabs();
    PlayerProxy* player = ScenePlayer(scene);
    std::shared_ptr<MonopolyMapParameter> table = BoardParameter();

    // ---- services ----
    SceneObject* services = SceneObject::Create("MonopolyServices");
    services->AddComponent<MonopolyProxy>();
    auto* model = services->AddComponent<MonopolyMapProxy>();
    auto* actionProxy = services->AddComponent<MonopolyActionProxy>();
    // Each server has a requester of its own, so the opening request and a play do not have to
    // share one.
    SceneObject* infoObject = services->CreateChild("MonopolyInfoServer");
    BuildRpcRequester(*infoObject);
    auto* info = infoObject->AddComponent<MonopolyInfoServer>();
    info->_RpcRequester = infoObject->GetComponent<RpcRequester>();
    SceneObject* actionObject = services->CreateChild("MonopolyActionServer");
    BuildRpcRequester(*actionObject);
    auto* action = actionObject->AddComponent<MonopolyActionServer>();
    action->_RpcRequester = actionObject->GetComponent<RpcRequester>();
    SceneObject* poolObject = SceneObject::Create("GameObjectPool");
    poolObject->AddComponent<GameObjectPool>();
    // The pool gets every template named by the same table that the view is given later, so each
    // grid the view asks for has its template.
    BoardPoolTemplates(*poolObject, *table);
    // These three are not in the bundle's table, so they are added by hand. Each one's length sets
    // the pause before the step that follows, such as 0.65 s before a landing on an exit ends the
    // turn.
    AddPassingEffectTemplate(poolObject->transform(), kBoardExitShow,
                             PassingEffectController(kBoardExitShow, kBoardExitShowSeconds), {160, 40});
    AddPassingEffectTemplate(poolObject->transform(), kBoardBuildShow,
                             PassingEffectController(kBoardBuildShow, kBoardBuildShowSeconds), {28, 20});
    AddPassingEffectTemplate(poolObject->transform(), kBoardZoneChangeShow,
                             PassingEffectController(kBoardZoneChangeShow, kBoardZoneChangeSeconds), {160, 40});
    auto* watch = services->AddComponent<BoardLandingWatch>();

    // ---- the canvas ----
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    platform::EnsureRectTransform(*canvas);
    Text* gold = BoardText(*canvas, "GoldText", {-380, 310}, {220, 36});
    Text* points = BoardText(*canvas, "EPointText", {-140, 310}, {220, 36});
    Text* need = BoardText(*canvas, "PlayNeedText", {100, 310}, {220, 36});
    // The scene may have no player; the texts then stay empty, and Balances tests for the player
    // again.
    if (player) {
        player->_OnGold.AddPersistentListener(gold, [](Text& t, double v) { t.setText(BoardAmount(v) + " gold"); });
        player->_OnEPoint.AddPersistentListener(points, [](Text& t, double v) { t.setText(BoardAmount(v) + " pts"); });
    }
    // the balances as they stand when the board opens
    struct Balances : platform::Component {
        Ref<Text> gold, points;
        // The listeners above hear only of changes. This reads both balances once at the start, so
        // the texts are filled before the first change.
        void Start() override {
            if (!PlayerProxy::IsExist()) return;
            if (gold) gold->setText(BoardAmount(PlayerProxy::Instance()->Gold()) + " gold");
            if (points) points->setText(BoardAmount(PlayerProxy::Instance()->EPoint()) + " pts");
        }
    };
    auto* balances = canvas->AddComponent<Balances>();
    balances->gold = gold;
    balances->points = points;
    model->_playNeedEvent.AddPersistentListener(
        need, [](Text& t, int32_t n) { t.setText("Play: " + std::to_string(n) + " pts"); });
    // the server's balances reach the player state; a price is shown spent at once
    auto toPlayer = [](void (PlayerProxy::*set)(double)) {
        // Turns a PlayerProxy setter into a listener. The proxy is looked up at each call, so a
        // balance that arrives without a player is dropped.
        return [set](double v) {
            if (PlayerProxy::IsExist()) (PlayerProxy::Instance()->*set)(v);
        };
    };
    // The name is overloaded, as EPoint() reads and EPoint(double) sets, so the cast is needed to
    // pick the setter. The Add functions further down are passed without one.
    model->_ePointEvent.AddListener(toPlayer(static_cast<void (PlayerProxy::*)(double)>(&PlayerProxy::EPoint)));
    actionProxy->_OnGoldEvent.AddListener(toPlayer(static_cast<void (PlayerProxy::*)(double)>(&PlayerProxy::Gold)));
    actionProxy->_OnEPointEvent.AddListener(toPlayer(static_cast<void (PlayerProxy::*)(double)>(&PlayerProxy::EPoint)));
    actionProxy->_OnTicketEvent.AddListener(toPlayer(static_cast<void (PlayerProxy::*)(double)>(&PlayerProxy::Ticket)));
    actionProxy->_OnGemEvent.AddListener(toPlayer(static_cast<void (PlayerProxy::*)(double)>(&PlayerProxy::Gem)));
    // These three add to the balance, while the events above replace it. The server's balance thus
    // overwrites the amount taken in advance and nothing is counted twice.
    action->_useEPointEvent.AddListener(toPlayer(&PlayerProxy::AddEPoint));
    action->_useGoldEvent.AddListener(toPlayer(&PlayerProxy::AddGold));
    action->_useTicketEvent.AddListener(toPlayer(&PlayerProxy::AddTicket));

    // ---- the board ----
    SceneObject* boardObject = BoardNode(*canvas, "Board", {0, 20}, {1100, 480});
    auto* view = boardObject->AddComponent<MonopolyMapUI>();
    // The view and the pool must have the same table, or the view could ask for a template that
    // the pool was never given.
    view->_MonopolyMapParameter = table;
    // the houses' build prices ask again whether the gold reaches them
    if (player)
        player->_OnGold.AddPersistentListener(view, [](MonopolyMapUI& v, double) { v.AllItemCheckHasEnoughAsset(); });
    auto* camera = boardObject->AddComponent<MonopolyCameraPlayer>();
    SceneObject* content = BoardNode(*boardObject, "Content", {0, 0}, {1100, 480});
    // The camera moves this content node and not the board itself. The exit view further down
    // shifts the same node, so centring a zone undoes it.
    camera->ScrollPositionObj = content;
    auto* exits = boardObject->AddComponent<MonopolyExitAction>();
    Ref<MonopolyActionServer> a(action);
    // Builds each zone with its slots, its arrows to the other zones and its two camera views. The
    // zones lie on top of one another; the centring listener leaves one of them active.
    for (int z = 0; z < kBoardZones; ++z) {
        SceneObject* zoneObject = BoardNode(*content, platform::Format("Zone{0}", z), {0, 0}, {1100, 480});
        auto zone = std::make_unique<MonopolyMapUI::ZoneItemInfo>();
        Text* title = BoardText(*zoneObject, "Title", {0, 60}, {400, 36});
        zone->_zoneTitleEvent.AddPersistentListener(title, &Text::setText);
        Text* zoneLevel = BoardText(*zoneObject, "ZoneLevel", {0, 20}, {200, 30});
        zone->_zoneLevelEvent.AddPersistentListener(
            zoneLevel, [](Text& t, int32_t l) { t.setText("Level " + std::to_string(l)); });
        // the zone's ground follows its level; a level rise plays over it
        zone->_zoneLevelAnimator = BoardAnimator(*zoneObject, BoardLevelLook());
        zone->_zoneLevelUpEvent.AddPersistentListener(zone->_zoneLevelAnimator.get(),
                                                      [](platform::Animator& a, int32_t) { a.SetTrigger("LevelUp"); });
        Text* ground = BoardText(*zoneObject, "Ground", {-300, 20}, {200, 30});
        zone->_zoneBackgroundTypeEvent.AddPersistentListener(
            ground, [](Text& t, int32_t g) { t.setText("Ground " + std::to_string(g)); });
        Text* landmark = BoardText(*zoneObject, "LandmarkType", {300, 20}, {200, 30});
        zone->_zoneLandmarkTypeEvent.AddPersistentListener(
            landmark, [](Text& t, int32_t l) { t.setText("Landmark " + std::to_string(l)); });
        SceneObject* zoneReward = BoardNode(*zoneObject, "ZoneReward", {0, -20}, {200, 30});
        BoardRewardSymbol(*zoneReward, "");
        zone->_zoneRewardEvent.AddPersistentListener(zoneReward->GetComponent<MonopolyRewardObject>(),
                                                     &MonopolyRewardObject::SetData);
        // the slots run round a ring: the top row left to right, then down the right, the bottom row back
        const int slots = kBoardZoneSlots[z];
        // The top row gets the extra slot when the count is odd: 10 slots give 5 and 5, 9 would
        // give 5 and 4.
        const int top = (slots + 1) / 2;
        for (int g = 0; g < slots; ++g) {
            const bool upper = g < top;
            // The bottom row counts back, which closes the ring. With 10 slots grid 4 is in column
            // 4 at x = -10, grid 5 stands right below it in the same column, and grid 9 ends in
            // column 0 below grid 0 at x = -450.
            const int column = upper ? g : slots - 1 - g;
            const float x = -450.0f + 110.0f * static_cast<float>(column);
            SceneObject* root =
                BoardNode(*zoneObject, platform::Format("Grid{0}", g), {x, upper ? 160.0f : -160.0f}, {96, 72});
            // The landmark is placed now, as a child of its slot; the other grids get their items
            // later from the pool.
            if (g == kBoardLandmarkSlot[z]) BoardLandmarkItem(*root);
            MonopolyMapUI::MapItemInfo slot;
            slot.Root = root;
            // Slots are added in grid order, so a slot's index is its grid number.
            zone->MapItemInfos.push_back(slot);
        }
        for (int to = 0; to < kBoardZones; ++to) {
            // A zone has no exit to itself. With two zones each gets a single arrow.
            if (to == z) continue;
            auto row = std::make_unique<MonopolyExitAction::ZoneExitInfo>();
            row->NowIndex = z;
            row->GoToIndex = to;
            platform::Button* arrow = BoardButton(*zoneObject, platform::Format("Exit{0}", to), {0, -60}, {200, 44},
                                                  platform::Format("To zone {0}", to + 1), [a, to] {
                                                      // The server is given the zone's index from 0, while
                                                      // the caption counts from 1: index 1 reads "To zone
                                                      // 2".
                                                      if (a) a->ExitAction(to);
                                                  });
            // Hidden until the exit action raises the arrow's event; a zone change hides the
            // arrows again through CloseAllExitZone.
            arrow->sceneObject()->SetActive(false);
            row->_ArrorActiveEvent.AddPersistentListener(arrow->sceneObject(), &BoardShow);
            exits->_ZoneExitInfos.push_back(std::move(row));
        }
        auto camRow = std::make_unique<MonopolyCameraPlayer::CameraItemInfo>();
        camRow->index = z;
        // centring a zone shows it alone
        camRow->zoneCenterCam.AddListener([content, z] {
            // Goes through all zones in one pass, so the zone shown before is hidden in the same
            // step that shows the new one.
            for (int i = 0; i < kBoardZones; ++i)
                if (auto* t = content->transform()->Find(platform::Format("Zone{0}", i)))
                    t->sceneObject()->SetActive(i == z);
        });
        // the zone's exit view: the board rises until the arrows stand in the middle (centring the zone
        // scrolls it back)
        camRow->zoneExitCam.AddListener([content] {
            // Sets a fixed height and adds nothing to the present one, so asking for the exit view
            // twice does not lift the board further.
            content->transform()->setLocalPosition({0, kBoardExitViewRise, 0});
        });
        camera->_CameraItemInfos.push_back(std::move(camRow));
        // Moved in last, as `zone` is empty from here on. The zones are added in order, so the
        // index in this list is the zone's number.
        view->_ZoneItemInfos.push_back(std::move(zone));
    }
    view->_ShowExitInfoEvent.AddPersistentListener(exits,
                                                   [](MonopolyExitAction& e, int32_t zone) { e.ShowExitInfo(zone); });

    // ---- the play ----
    SceneObject* diceObject = BoardNode(*canvas, "Dice", {400, -300}, {80, 44});
    // The play action and the dice's animator share this object, which lets the roll's NumberStop
    // event reach the action without a relay.
    auto* play = diceObject->AddComponent<MonopolyPlayAction>();
    Text* dice = BoardText(*diceObject, "Number", {0, 0}, {80, 44});
    play->_pointEvent.AddPersistentListener(dice, [](Text& t, int32_t n) { t.setText(std::to_string(n)); });
    // the dice roll when a play is answered; the roll's end stops them on the number ("NumberStop")
    play->_ActionStartEvent.AddPersistentListener(BoardAnimator(*diceObject, BoardDiceLook()),
                                                  [](platform::Animator& a) { a.SetTrigger("Roll"); });
    Ref<BoardLandingWatch> w(watch);
    play->_NumberStopEvent.AddPersistentListener(view, [w](MonopolyMapUI& v) {
        // Armed in the same call that starts the walk, so the watch's next update finds a token on
        // its way or one that has already arrived, and not the grid it started from.
        if (w) w->armed = true;
        v.UpdatePlayerPosition();
    });
    auto* up = boardObject->AddComponent<MonopolyUpAction>();
    // The server's answer is sorted by ShowActionType, connected below, which raises one of these
    // events: a dice play, a build or a zone change. Each receiver handles its own kind of turn to
    // the end.
    actionProxy->_ActionPlayEvent.AddPersistentListener(play, &MonopolyPlayAction::ActionStart);
    actionProxy->_ActionUpEvent.AddPersistentListener(up, &MonopolyUpAction::ActionStart);
    actionProxy->_ActionExitEvent.AddPersistentListener(exits, &MonopolyExitAction::ActionStart);
    // the exit arrows bring the zone's exit view
    Ref<MonopolyCameraPlayer> cam(camera);
    exits->_ExitCameraFocus.AddPersistentListener(camera, &MonopolyCameraPlayer::SetCurrentZoneExit);
    // a zone change: the arrows go, the camera centres the new zone and the token stands on its grid; the
    // zone change's show plays beside the turn's text, clear of the board's texts, and the turn ends at its
    // end
    SceneObject* showAt = BoardNode(*canvas, "BoardShowAt", {-500, -300}, {160, 40});
    watch->_showRoot = showAt->transform();  // the exit arrows' show plays there too
    exits->_ActionStartEvent.AddPersistentListener(
        view, [cam, e = Ref<MonopolyExitAction>(exits),
               at = Ref<platform::Transform>(showAt->transform())](MonopolyMapUI& v) {
            // The arrows and the exit view are cleared before the new zone is drawn: centring
            // shows the new zone alone, ShowUI fills it, and InitialPlayerPosition sets the token
            // down without a walk. The turn ends only after the 0.75 s show.
            if (e) e->CloseAllExitZone();
            if (cam) cam->SetCurrentZoneCenter();
            v.ShowUI(false);
            v.InitialPlayerPosition();
            PlayBoardShow(kBoardZoneChangeShow, at.get(), [] {
                if (MonopolyActionProxy::IsExist()) MonopolyActionProxy::Instance()->ActionDone();
            });
        });
    action->_EndCallApi.AddPersistentListener(actionProxy, &MonopolyActionProxy::ShowActionType);
    // the board refreshes once a move is answered (the build button follows the token)
    actionProxy->_DoEndingActionEvent.AddPersistentListener(view, [](MonopolyMapUI& v) { v.ShowUI(false); });
    platform::Button* playButton = BoardButton(*canvas, "PlayButton", {0, -300}, {180, 56}, "Play", [a] {
        if (a) a->PlayAction();
    });
    // While a turn runs the button takes no taps, so a second play cannot start before the first
    // is over. This is why a turn that never reaches ActionDone would lock the board.
    model->_playStatusEvent.AddPersistentListener(
        playButton, [](platform::Button& b, bool running) { b.setInteractable(!running); });
    Text* turn = BoardText(*canvas, "TurnText", {-250, -300}, {200, 40}, "Your turn");
    model->_playStatusEvent.AddPersistentListener(
        turn, [](Text& t, bool running) { t.setText(running ? "Moving" : "Your turn"); });
    SceneObject* notEnough =
        BoardPanel(*canvas, "NotEnough", {0, -230}, {360, 50}, platform::Color::FromBytes(90, 20, 20));
    Text* notEnoughText = BoardText(*notEnough, "Text", {0, 0}, {340, 44});
    BoardTimedStateOf(*notEnough, "Notice", kBoardNoticeSeconds);
    action->_NotEnoughEvent.AddPersistentListener(notEnough, [notEnoughText](SceneObject& o, double price) {
        // The price is written before the notice shows. A price of 1500 reads "Not enough: 1,500
        // needed", and asking again while it stands starts its 2.2 s over.
        notEnoughText->setText("Not enough: " + BoardAmount(price) + " needed");
        BoardShowNotice(o);
    });

    BuildBoardCardTable(*canvas);
    // the landmarks' reels open the result panel at their bonus's end
    Ref<MonopolyBigRewardItem> bigResult(BuildBoardBigRewardGroup(*canvas));
    // Finds the reels by path once the zones are built, for example
    // "Board/Content/Zone0/Grid5/Landmark/Reel". The names have to match those given above. A reel
    // that is not found is skipped, and its result panel would then not open.
    for (int z = 0; z < kBoardZones; ++z)
        if (platform::Transform* reel = canvas->transform()->Find(
                platform::Format("Board/Content/Zone{0}/Grid{1}/Landmark/Reel", z, kBoardLandmarkSlot[z])))
            if (auto* opener = reel->sceneObject()->GetComponent<BoardBigRewardOpener>()) opener->_result = bigResult;
    BuildBoardInfoPanels(*canvas, *view);

    // ---- opening ----
    Ref<MonopolyMapUI> v(view);
    info->_EndCallApi.AddPersistentListener(view, [cam](MonopolyMapUI& mv) {
        // The board is filled once the server has answered, then the token is set on its grid,
        // then the camera turns to the current zone and hides the others.
        mv.OpenPanel();
        mv.InitialPlayerPosition();
        if (cam) cam->SetCurrentZoneCenter();
    });
    // The first request is sent from Start and not during the build, so that it goes out when
    // every listener of the scene is in place.
    struct Opening : platform::Component {
        Ref<MonopolyInfoServer> info;
        void Start() override {
            if (info) info->StartCallApi();
        }
    };
    services->AddComponent<Opening>()->info = info;
    BoardButton(*canvas, "ExitButton", {-560, 310}, {100, 44}, "Lobby", [] {
        if (ShortCuter::IsExist()) ShortCuter::Instance()->GoTo("lobby");
    });
}

// ---- the lobby: the board list ----

void BuildLobbyBoardList(SceneObject& canvas, CallerProxy* router, std::function<void()> openRewardMap) {
    // The proxy stands on an object of its own, apart from the panel, so it is there while the
    // list is hidden.
    SceneObject* services = SceneObject::Create("MonopolyLobbyServices");
    services->AddComponent<MonopolyProxy>();
    SceneObject* panel =
        BoardPanel(canvas, "MonopolyEntrance", {0, 0}, {640, 360}, platform::Color::FromBytes(20, 40, 60));
    BuildRpcRequester(*panel);
    auto* server = panel->AddComponent<MonopolyEntranceServer>();
    server->_RpcRequester = panel->GetComponent<RpcRequester>();
    BoardText(*panel, "Title", {0, 150}, {400, 40}, "Board events");
    Text* remaining = BoardText(*panel, "Remaining", {0, 110}, {400, 30});
    // Whole hours, rounded down: 7199 s reads "1 h left", and less than an hour reads "0 h left".
    server->_remainingEvent.AddPersistentListener(
        remaining, [](Text& t, int32_t s) { t.setText(std::to_string(s / 3600) + " h left"); });
    SceneObject* rows = BoardNode(*panel, "Entrances", {0, 0}, {600, 200});
    rows->AddComponent<platform::VerticalLayoutGroup>()->setSpacing(8);
    server->GameEntranceRoot = rows;
    // the row template: a clone is named after its board's id once filled, its button enters the board
    SceneObject* rowTemplate = BoardTemplate(*panel, "EntranceTemplate", [](SceneObject& o) {
        platform::EnsureRectTransform(o)->setSizeDelta({560, 60});
        o.AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(40, 70, 100));
        auto* item = o.AddComponent<MonopolyEntranceItem>();
        Text* state = BoardText(o, "Status", {-150, 0}, {200, 40});
        item->_onlineEvent.AddPersistentListener(state, [](Text& t) { t.setText("Online"); });
        item->_comingSoonEvent.AddPersistentListener(state, [](Text& t) { t.setText("Coming soon"); });
        // The builder runs for each clone, so `o` is the clone's own object here and the template
        // keeps its name. The new name is what makes a row reachable as "Entrances/<id>".
        item->_idEvent.AddPersistentListener(&o, [](SceneObject& row, const std::string& id) { row.setName(id); });
        Ref<MonopolyEntranceItem> r(item);
        BoardButton(o, "GoButton", {200, 0}, {120, 44}, "Go", [r] {
            if (r) r->GoTo();
        });
        // The button only calls GoTo on the item; the change of scene happens here, when the item
        // raises its event with the scene's name.
        item->_bundleEvent.AddPersistentListener(item, [](MonopolyEntranceItem&, const std::string& scene) {
            if (ShortCuter::IsExist()) ShortCuter::Instance()->GoTo(scene);
        });
    });
    server->_MonopolyDatas.push_back({"monopoly01", rowTemplate});
    server->_OpenPanelEvent.AddPersistentListener(panel, [](SceneObject& o) { o.SetActive(true); });
    server->_ClosePanelEvent.AddPersistentListener(panel, [](SceneObject& o) { o.SetActive(false); });
    Ref<MonopolyEntranceServer> s(server);
    BoardButton(*panel, "CloseButton", {0, -150}, {120, 40}, "Close", [s] {
        if (s) s->ClosePanel();
    });
    // the board event's reward map, on the treasure map's screen in the list's place
    BoardButton(*panel, "MapButton", {-200, -150}, {160, 40}, "Reward map", [s, open = std::move(openRewardMap)] {
        // The list closes first, since the map takes its place on the screen. The callback was
        // moved into this listener and may be empty, in which case the list just closes.
        if (s) s->ClosePanel();
        if (open) open();
    });
    // One opening step for the lobby button and for the router, so both ways lead to the same
    // request.
    auto open = [s] {
        if (s) s->OpenPanel();
    };
    platform::Button* entry =
        BoardButton(canvas, "MonopolyButton", kLobbyMonopolyButtonAt, kLobbyBoardButtonSize, "Board", open);
    LockableEntrance(*entry, "monopoly");
    // The router may be absent; the list can then be opened by its button alone.
    if (router) router->_OnOpenMonopoly.AddListener(open);
}

// ---- the lobby: the quest list ----

void BuildLobbyQuestList(SceneObject& canvas) {
    SceneObject* services = SceneObject::Create("QuestSystemServices");
    auto* proxy = services->AddComponent<QuestSystemProxy>();
    // The list and the collecting each get their own requester, so reloading the quests does not
    // have to wait on a collect request's object or the other way round.
    SceneObject* listRpc = services->CreateChild("QuestSystemRPC");
    BuildRpcRequester(*listRpc);
    proxy->_QuestSystemRPC = listRpc->GetComponent<RpcRequester>();
    SceneObject* collectRpc = services->CreateChild("QuestCollectRPC");
    BuildRpcRequester(*collectRpc);
    proxy->_QuestCollectRPC = collectRpc->GetComponent<RpcRequester>();
    auto names = std::make_shared<QuestDataParamater>();
    // Ties the ids of the quest "daily", round "r1", to the names of its texts: t1 to t3 are the
    // visible tasks and h1 is the hidden one. An id outside this table has no name here, so a new
    // task needs an entry.
    names->_QuestMainData.questData.push_back(
        {"daily",
         {{"r1",
           {{"t1", "questTaskSpin"}, {"t2", "questTaskWin"}, {"t3", "questTaskBigWin"}, {"h1", "questTaskHide"}}}}});
    proxy->_paramater = names;

    SceneObject* panel =
        BoardPanel(canvas, "QuestSystemMain", {0, 0}, {720, 440}, platform::Color::FromBytes(30, 40, 30));
    auto* main = panel->AddComponent<QuestSystemMain>();
    SceneObject* mask = BoardPanel(*panel, "Mask", {0, 0}, {720, 440}, platform::Color(0, 0, 0, 0.3f));
    proxy->_Mask = mask;
    Text* name = BoardText(*panel, "QuestName", {0, 190}, {400, 40});
    main->_OnQuestName.AddPersistentListener(name, &Text::setText);
    main->_OnShowUI.AddPersistentListener(panel, &BoardShow);
    // Answers with quest data open the panel: the main component fills its rows and shows itself
    // through _OnShowUI. The same event also feeds the mark on the lobby button below.
    proxy->_OnQuestDataEvent.AddPersistentListener(main, &QuestSystemMain::ShowQuestSystemMainUI);
    Ref<QuestSystemProxy> pr(proxy);

    SceneObject* tasks = BoardNode(*panel, "Tasks", {-90, 40}, {500, 240});
    for (int i = 0; i < kQuestTaskRows; ++i) {
        // The rows stand 80 apart, at 80, 0 and -80, and take the tasks of the same index.
        SceneObject* row = BoardNode(*tasks, platform::Format("Task{0}", i), {0, 80.0f - 80.0f * i}, {500, 70});
        auto* task = row->AddComponent<QuestTask>();
        Text* taskName = BoardText(*row, "Name", {-150, 15}, {180, 30});
        Text* bar = BoardText(*row, "Bar", {-150, -15}, {180, 26});
        Text* chip = BoardText(*row, "Chip", {50, 0}, {120, 30});
        task->_OnTaskName.AddPersistentListener(taskName, &Text::setText);
        task->_OnBarNumber.AddPersistentListener(bar, &Text::setText);
        task->_OnRewardChip.AddPersistentListener(chip, [](Text& t, double v) { t.setText(BoardAmount(v)); });
        Ref<QuestTask> tr(task);
        platform::Button* collect = BoardButton(*row, "CollectButton", {190, 0}, {110, 44}, "Collect", [tr] {
            if (tr) tr->CollectReward();
        });
        Text* received = BoardText(*row, "Received", {190, 0}, {110, 44}, "Done");
        // Each state sets both objects, so nothing is left over from the state before: collectable
        // shows the button and hides "Done", received does the opposite, and progressing hides
        // both.
        for (auto state : {QuestTask::eQuestTaskState::eProgressing, QuestTask::eQuestTaskState::eCollect,
                           QuestTask::eQuestTaskState::eReceived}) {
            auto entry = std::make_unique<QuestStateEntry<QuestTask::eQuestTaskState>>();
            entry->State_ = state;
            const bool collectable = state == QuestTask::eQuestTaskState::eCollect;
            const bool done = state == QuestTask::eQuestTaskState::eReceived;
            entry->OnEvent.AddPersistentListener(collect->sceneObject(),
                                                 [collectable](SceneObject& o) { o.SetActive(collectable); });
            entry->OnEvent.AddPersistentListener(received->sceneObject(),
                                                 [done](SceneObject& o) { o.SetActive(done); });
            task->_StateEvents.push_back(std::move(entry));
        }
        // The button and the mark share one place, so both stay hidden until the first state
        // arrives.
        collect->sceneObject()->SetActive(false);
        received->sceneObject()->SetActive(false);
        task->_OnCollectReward.AddPersistentListener(proxy, &QuestSystemProxy::CollectReward);
        auto listEvent = std::make_unique<QuestTaskListEvent>();
        listEvent->AddPersistentListener(task, &QuestTask::Initialize);
        // Row i listens at index i of this list, so the order of adding decides which task a row
        // shows. The event is moved in and must not be used after this.
        main->_OnQuestItemListEvent.push_back(std::move(listEvent));
    }

    SceneObject* hideRow = BoardNode(*panel, "HideTask", {-90, -130}, {500, 60});
    auto* hide = hideRow->AddComponent<QuestHideTask>();
    Text* hideText = BoardText(*hideRow, "Name", {-100, 0}, {280, 40});
    hide->_OnTaskName.AddPersistentListener(hideText, &Text::setText);
    // Every state has its entry, but only the lock changes anything. It writes over the task's
    // name, so the state has to be reported after the name for "Locked" to stay.
    for (auto state : {QuestHideTask::eQuestHideTaskState::eProgressing, QuestHideTask::eQuestHideTaskState::eCollect,
                       QuestHideTask::eQuestHideTaskState::eReceived, QuestHideTask::eQuestHideTaskState::eLock}) {
        auto entry = std::make_unique<QuestStateEntry<QuestHideTask::eQuestHideTaskState>>();
        entry->State_ = state;
        if (state == QuestHideTask::eQuestHideTaskState::eLock)
            entry->OnEvent.AddPersistentListener(hideText, [](Text& t) { t.setText("Locked"); });
        hide->_StateEvents.push_back(std::move(entry));
    }
    main->_OnQuestHideTaskDataEvent.AddPersistentListener(hide, &QuestHideTask::Initialize);

    SceneObject* boxObject = BoardNode(*panel, "RewardInfo", {250, 40}, {180, 200});
    auto* box = boxObject->AddComponent<QuestRewardInfo>();
    Text* boxText = BoardText(*boxObject, "Box", {0, 60}, {170, 40});
    // Three lists in step: the index is the key's slot in each of them, for its image, its flight
    // and its arrival.
    std::vector<platform::Image*> keys;
    std::vector<platform::Animator*> keyFlights;
    std::vector<BoardQuestKeyArrival*> keyArrivals;
    for (int k = 0; k < kQuestKeySlots; ++k) {
        SceneObject* key = BoardNode(*boxObject, platform::Format("Key{0}", k), {-50.0f + 50.0f * k, 0}, {36, 36});
        keys.push_back(key->AddComponent<platform::Image>());
        keyFlights.push_back(BoardAnimator(*key, BoardQuestKeyLook()));
        keyArrivals.push_back(key->AddComponent<BoardQuestKeyArrival>());
    }
    const char* boxNames[] = {"Copper box", "Silver box", "Gold box"};
    for (int s = 0; s < 3; ++s) {
        auto entry = std::make_unique<QuestRewardInfo::QuestStateEvent>();
        // The number is cast straight to the state, so the first three values of the enum have to
        // be the copper, silver and gold box in this order.
        entry->State_ = static_cast<QuestRewardInfo::eQuestRewardState>(s);
        entry->OnEvent.AddPersistentListener(boxText, [n = std::string(boxNames[s])](Text& t) { t.setText(n); });
        // Adds to the name already there, as in "Gold box (open)". The state's own event must
        // therefore set the name first; raised twice without it, the addition would stand there
        // twice.
        entry->ShowQuestIsOpend.AddPersistentListener(boxText, [](Text& t) { t.setText(t.text() + " (open)"); });
        // Every box kind has its own colour and flight event for each key, 3 by 3 of each, all
        // pointing at the same three keys. Whatever the kind, slot k thus moves the same image.
        for (size_t k = 0; k < keys.size(); ++k) {
            auto color = std::make_unique<ColorEvent>();
            color->AddPersistentListener(keys[k], &platform::Image::setColor);
            entry->OnKeyState.push_back(std::move(color));
            auto flight = std::make_unique<Event<>>();
            flight->AddPersistentListener(keyFlights[k], [](platform::Animator& a) { a.SetTrigger("Fly"); });
            entry->OnKeyAnimator.push_back(std::move(flight));
        }
        box->_StateEvents.push_back(std::move(entry));
    }
    main->_OnQuestRewardInfoDataEvent.AddPersistentListener(box, &QuestRewardInfo::Initialize);

    // the collect show and the box-win window
    auto* show = panel->AddComponent<QuestCollectReward>();
    show->_CollectStartPos = panel->transform();
    proxy->_OnQuestCollectRewardDataEvent.AddPersistentListener(show, &QuestCollectReward::CollectReward);
    show->_OnRelodQuestPanel.AddPersistentListener(proxy, &QuestSystemProxy::SendGetQuestDataRPC);
    // the key flies to its slot, lights it, then the box may open
    Ref<QuestCollectReward> sh(show);
    for (BoardQuestKeyArrival* arrival : keyArrivals) arrival->_show = sh;
    Ref<QuestRewardInfo> bx(box);
    show->_OnKeyAnimatorEvent.AddPersistentListener(show, &QuestCollectReward::TreasureChestKeyAnimator);
    // the key's flight to its slot, whose end ("KeyArrived") lets the box open; a slot the box has no key
    // for has no flight, and the show goes on at once
    show->_OnTreasureChestKeyAnimatorEvent.AddPersistentListener(box, [sh](QuestRewardInfo& b, int32_t slot) {
        // The flight is started before the slot is lit; both run in this call, and the box waits
        // for the flight's end.
        b.ShowKeyAnimator(slot);
        b.UpdateKeyStatus(slot);
        // Slots 0 to 2 wait 0.7 s for KeyArrived. A slot such as -1 or 3 starts no flight and gets
        // no such event, so without this call the show would stop here.
        if ((slot < 0 || slot >= kQuestKeySlots) && sh) sh->CheckShowQuestBoxWin();
    });
    show->_OnChip.AddPersistentListener(show, [](QuestCollectReward&, platform::Transform*, double chips) {
        // The chips are added to the balance the player has at this moment, since the setter takes
        // a total and not a difference.
        if (PlayerProxy::IsExist()) PlayerProxy::Instance()->Chip(PlayerProxy::Instance()->Chip() + chips);
    });
    // the gift of a collect, the hidden task while a key flies, the close held while the show runs
    Text* giftMark = BoardText(*panel, "GiftMark", {-300, 190}, {200, 36}, "Gift collected");
    giftMark->sceneObject()->SetActive(false);
    show->_OnCollectGift.AddPersistentListener(giftMark->sceneObject(), &BoardShow);
    show->_OnCheckHideTask.AddPersistentListener(hideRow, &BoardShow);
    // the whole quest done: its completion plays from the panel's effect pool, and the panel says so
    SceneObject* effects = BoardNode(*panel, "QuestEffects", {0, 0}, {10, 10});
    effects->AddComponent<EffectPool>();
    // Has to run before the controller below is parsed, because its "Completed" state names the
    // behaviour type "EffectState".
    RegisterEffectStateBehaviours();
    static const auto completed = platform::AnimatorController::FromJsonText(R"({"name": "QuestCompleted",
      "layers": [{"name": "Base Layer", "defaultState": "Completed", "states": [
        {"name": "Completed", "length": 1.2, "behaviours": [{"type": "EffectState"}],
         "transitions": [{"to": "Rest", "hasExitTime": true, "exitTime": 1}]},
        {"name": "Rest", "length": 1, "loop": true}]}]})");
    // The template is added under the name the show itself holds, so the two cannot drift apart.
    // `completed` is static, which lets the builder use it without a capture at every later clone.
    AddPoolTemplate(effects->transform(), show->QuestOverEffect, [](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({360, 80});
        auto* image = root.AddComponent<platform::Image>();
        image->setColor(platform::Color::FromBytes(240, 200, 60));
        image->setRaycastTarget(false);
        BoardText(root, "Text", {0, 0}, {340, 60}, "Quest completed!");
        root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(completed);
        auto* effect = root.AddComponent<AnimationEffect>();
        // The effect gives itself back to the pool when it stops, which happens after the 1.2 s
        // state.
        effect->_OnStopEffect.AddPersistentListener(effect, [](AnimationEffect& a, Effect*) { a.Despawn(); });
    });
    Text* over = BoardText(*panel, "QuestOverText", {0, -190}, {400, 36}, "Every task of the quest is done");
    over->sceneObject()->SetActive(false);
    show->_OnQuestOver.AddPersistentListener(over->sceneObject(), [](SceneObject& o) { o.SetActive(true); });
    SceneObject* win = BoardPanel(*panel, "BoxWin", {0, 0}, {400, 240}, platform::Color::FromBytes(90, 70, 20));
    panel_widgets::Backdrop(*win);
    auto* boxWin = win->AddComponent<QuestBoxWin>();
    // the box's look by its kind, and what its "Great" pays flying out of it
    static const auto chest = platform::AnimatorController::FromJsonText(R"({"name": "QuestBoxWin",
      "parameters": [{"name": "Chest", "type": "Int", "default": -1}],
      "layers": [{"name": "Base Layer", "defaultState": "Closed", "states": [{"name": "Closed", "length": 1, "loop": true}]}]})");
    boxWin->_Animator = BoardAnimator(*win, chest);
    Text* flying = BoardText(*panel, "FlyText", {250, -60}, {180, 36});
    boxWin->_OnChip.AddPersistentListener(
        flying, [](Text& t, platform::Transform*, double v) { t.setText("+" + BoardAmount(v) + " chips"); });
    // Chips and tickets share the flying text, so if a box pays both, the later one is what stays
    // readable.
    boxWin->_OnTicket.AddPersistentListener(
        flying, [](Text& t, platform::Transform*, float v) { t.setText("+" + BoardAmount(v) + " tickets"); });
    boxWin->_CollectStartPos = win->transform();
    Text* winChip = BoardText(*win, "Chip", {0, 50}, {300, 40});
    Text* winTicket = BoardText(*win, "Ticket", {0, 10}, {300, 40});
    boxWin->_OnChipEvent.AddPersistentListener(winChip,
                                               [](Text& t, double v) { t.setText(BoardAmount(v) + " chips"); });
    boxWin->_OnTicketEvent.AddPersistentListener(winTicket,
                                                 [](Text& t, int32_t v) { t.setText(std::to_string(v) + " tickets"); });
    boxWin->_OnShowUI.AddPersistentListener(win, &BoardShow);
    show->_OnQuestBoxWinEvent.AddPersistentListener(boxWin, &QuestBoxWin::ShowQuestBoxWin);
    // The quest's end is checked only after the box window is done, so the completion effect does
    // not play behind it.
    boxWin->_OnCheckQuestOver.AddPersistentListener(show, &QuestCollectReward::CheckQuestOver);
    Ref<QuestBoxWin> bw(boxWin);
    BoardButton(*win, "OkButton", {0, -70}, {120, 44}, "Great", [bw] {
        if (bw) bw->ClickGreat();
    });

    platform::Button* closeQuest =
        BoardButton(*panel, "CloseButton", {300, 190}, {90, 36}, "Close", [m = Ref<QuestSystemMain>(main)] {
            if (m) m->PanelActive(false);
        });
    // The show holds the panel open while it runs: false makes the Close button dead, true frees
    // it again.
    show->_OnCheckActive.AddPersistentListener(closeQuest, &platform::Button::setInteractable);
    show->_OnCheckActive.AddPersistentListener(hideRow, [](SceneObject& o, bool on) {
        // Only the end of the show acts here and brings the hidden task's row back. At the start
        // nothing is done, as _OnCheckHideTask decides whether the row is shown while a key flies.
        if (on) o.SetActive(true);
    });

    // the lobby entry
    platform::Button* entry =
        BoardButton(canvas, "QuestButton", kLobbyQuestButtonAt, kLobbyBoardButtonSize, "Quests", [pr] {
            if (pr) pr->ShowQuestMainUI();
        });
    LockableEntrance(*entry, "quest");
    // The lobby's mark sits on the button's own object, so it goes with the button when that is
    // hidden.
    auto* questItem = entry->sceneObject()->AddComponent<QuestItem>();
    Text* gift = BoardText(*entry->sceneObject(), "Gift", {28, 14}, {12, 12}, "!");
    gift->sceneObject()->SetActive(false);
    questItem->_OnShowGift.AddPersistentListener(gift->sceneObject(), &BoardShow);
    proxy->_OnQuestDataEvent.AddPersistentListener(questItem, [](QuestItem& q, const QuestMainDataRef& data) {
        // Without data the mark stays as it was; with data it is worked out anew, so collecting a
        // reward and reloading the quests also updates the lobby button.
        if (data) q.Initialize(QuestItem::FromQuest(*data));
    });
}

}  // namespace

void BuildLobbyBoardEvents(SceneObject& canvas, CallerProxy* router, std::function<void()> openRewardMap) {
    // The callback is used only by the board list, so it is moved on and is empty after this line.
    BuildLobbyBoardList(canvas, router, std::move(openRewardMap));
    BuildLobbyQuestList(canvas);
}

void RegisterBoardEventScenes() {
    // Registers the grid templates early, so they are known before the board's scene is first
    // built; BuildBoard registers them again for itself.
    RegisterBoardPrefabs();
    // The scene is entered by exactly this lower-case name, so it has to match what a board's
    // entrance row sends to ShortCuter.
    platform::SceneRegistry::Register(kBoardSceneName, BuildBoard);
}

}  // namespace scenes
