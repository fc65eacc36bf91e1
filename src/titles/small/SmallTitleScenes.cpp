/*
 * Builds the main, free game and bonus scenes of three slot titles in code and registers a builder
 * for each scene name. A main scene listens to the spin's response and loads the scene of a won
 * feature. In a bonus scene a button leads to SmallPickFlow::Pick, the controller answers through
 * _OnPlay or _OnFail, the title's onRound plays its show, and RoundShown either unlocks the
 * buttons or books the win and leaves. The builders mostly wire components by listeners; the
 * running state sits in GameProxy's responses, the flow's busy and done flags and the title's own
 * player component.
 */
#include "titles/small/SmallTitleScenes.h"

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/DoubleCounter.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/SlotTitleScene.h"
#ifdef GLIX_TESTER_TOOLS
#include "scenes/TesterToolsScene.h"
#endif
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/bonus/BonusGameController.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "titles/TitleAmounts.h"
#include "titles/TitleBonusScene.h"
#include "titles/lamp_ring/WildReelScenes.h"
#include "titles/small/DezurVarurIzoru.h"
#include "titles/small/ZazOzirUzerizev.h"

namespace small_titles {

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
using Bonus = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;

std::shared_ptr<platform::AudioClip> SmallClip(const std::string& name) {
    return std::make_shared<platform::AudioClip>(name, 0.8f, 44100, 1);
}
// How long the Dezur and VarurIzoru shows leave a round's result on screen before the flow goes
// on; the same time is handed to EndTitleBonus when a bonus closes.
constexpr float kSmallTitleShowSeconds = 1.0f;
// The time given to an effect trigger before its end is reported. It stands in for the length of
// an animation, since the triggers built here only change a label.
constexpr float kSmallTitleEffectSeconds = 0.3f;

// Asks GameProxy anew on each call, so a caller gets the response that is current at that moment
// and not the one from its own round's start. Null when there is no proxy, and callers have to
// test for it.
Bonus SmallCurrent() {
    return GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_BonusGameResponse() : nullptr;
}
Response SmallMain() {
    return GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
}

// Creates the named child and makes sure it has a rect before size and position are written to it.
// The name matters where an object is looked up later, as with "Modes".
platform::SceneObject* SmallRect(platform::SceneObject& parent, const std::string& name, platform::Vector2 size,
                                 platform::Vector2 at) {
    platform::SceneObject* o = parent.CreateChild(name);
    auto* rect = platform::EnsureRectTransform(*o);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    return o;
}

platform::Text* SmallText(platform::SceneObject& parent, const std::string& name, platform::Vector2 at) {
    platform::SceneObject* o = SmallRect(parent, name, {200, 40}, at);
    auto* text = o->AddComponent<platform::Text>();
    text->setText("0");
    // light, on the bonus screens' dark ground
    text->setColor(platform::Color::FromBytes(236, 236, 244));
    return text;
}

// The image is both the button's look and its target graphic, so a title that swaps the door or
// item picture works on this same component. The plate is created before the label, which puts the
// label later among the children and so draws it over the plate.
platform::Button* SmallButton(platform::SceneObject& parent, const std::string& name, const std::string& caption,
                              platform::Vector2 at) {
    platform::SceneObject* o = SmallRect(parent, name, {110, 90}, at);
    auto* button = o->AddComponent<platform::Button>();
    auto* image = o->AddComponent<platform::Image>();
    image->setSprite(platform::Sprite::Create(name, 110, 90));
    button->setTargetGraphic(image);
    // the caption on a dark plate of its own: a pick turns the button's picture to its result's, under a
    // caption that was coloured for the first one
    platform::SceneObject* plate = SmallRect(*o, "LabelPlate", {100, 44}, {0, 0});
    auto* plateLook = plate->AddComponent<platform::Image>();
    plateLook->setColor(platform::Color::FromBytes(30, 30, 40));
    // The plate is only a ground for the caption and takes no pointer hits of its own.
    plateLook->setRaycastTarget(false);
    scenes::BuildButtonLabel(*o, caption)->setColor(platform::Color::FromBytes(236, 236, 244));
    return button;
}

// Runs `what` on the host after the given seconds, as a coroutine of the host itself. Shows use it
// to end an effect or a round without blocking the frame.
template <class T>
void SmallLater(T& host, float seconds, std::function<void(T&)> what) {
    platform::Ref<T> ref = &host;
    // The lambda captures nothing and takes its data as parameters on purpose: a coroutine keeps
    // copies of its parameters in its frame, while captures would live in this temporary lambda
    // and be gone by the time the wait ends.
    host.StartCoroutine([](platform::Ref<T> r, float s, std::function<void(T&)> w) -> platform::Routine {
        co_await platform::WaitForSeconds{s};
        // The host can be destroyed during the wait; the Ref is then empty and the action is
        // dropped.
        if (r) w(*r);
    }(ref, seconds, std::move(what)));
}

// The picks of a bonus scene: a pick asks the server for its round; the title's show runs; the round that
// ends the bonus books its total on the main game's win and goes back to the main scene.
class SmallPickFlow : public platform::Component {
  public:
    platform::Ref<BonusGameController> controller;
    platform::Ref<ServerSlotsMachineBackend> backend;
    platform::Ref<ServerPlatformBackend> platformData;
    std::string mainScene;
    // True from the beginning, so clicks are refused until Start has initialised the controller
    // and restored a resumed bonus.
    bool busy = true;
    // Set once by Finish. It refuses later picks and keeps the total from being booked twice.
    bool done = false;
    // The index of the last accepted pick, -1 before the first. The Zaz and Dezur shows read it to
    // know which item or door to open.
    int32_t picked = -1;
    std::function<void(const Bonus&)> onRound;  // the show; it ends with RoundShown
    std::function<bool(const Bonus&)> ends;     // whether a round ends the bonus (Exit 1 or more unless set)
    // Called from Start with the last roll kept by the main scene, after the controller is
    // initialised and before the buttons unlock.
    std::function<void(const platform::Json&)> onResume;
    std::function<void()> onStart;                  // the scene's own start, before the bonus begins
    platform::Ref<platform::SceneObject> busyMark;  // shown while a round is asked for and shown

    // The flag and the visible mark change together; setting `busy` alone would leave the mark
    // wrong.
    void Busy(bool on) {
        busy = on;
        if (busyMark) busyMark->SetActive(on);
    }
    // Starts one round; the answer comes back through Played or Failed. The lock is set before the
    // request, so a second click cannot ask for another round, and an answer that came back at
    // once could still unlock the scene without being overruled here. The item is given to the
    // backend before the controller asks for the round that depends on it.
    void Pick(int32_t index) {
        if (busy || done || !controller) return;
        Busy(true);
        picked = index;
        if (backend) backend->selectItem(index);
        controller->NextRoundResult(SmallCurrent());
    }
    // With a show set, the round stays locked until that show calls RoundShown, so every path
    // through an onRound has to reach it. Without one the round counts as shown at once.
    void Played(const Bonus& bonus) {
        if (onRound)
            onRound(bonus);
        else
            RoundShown();
    }
    // Decides on the response current now, after the show. Without a response the bonus ends; with
    // the default rule Exit 0 unlocks the buttons for another pick and Exit 1 goes on to Finish.
    void RoundShown() {
        Bonus bonus = SmallCurrent();
        const bool last = !bonus || (ends ? ends(bonus) : bonus->BonusChooseData.Exit >= 1);
        if (!last) {
            Busy(false);
            return;
        }
        Finish(bonus);
    }
    // A failed step ends the bonus instead of unlocking it. Finish books the response that is
    // current, if there is one, and the player still gets back to the main scene.
    void Failed() {
        Debug::LogWarning(mainScene + ": a bonus step failed; the bonus ends with what was collected");
        Finish(SmallCurrent());
    }

  protected:
    // The order counts: the title's own start, then the controller, then the resumed state, and
    // the unlock last. Without a controller the method leaves early and the scene stays locked,
    // since no round could be asked for.
    void Start() override {
        if (onStart) onStart();
        if (!controller) return;
        Response main = SmallMain();
        Bonus bonus = main ? BonusGameController::StartBonusResponse(main, true) : nullptr;
        // An empty response takes the place of a missing one, so the controller is initialised
        // either way.
        if (!bonus) bonus = std::make_shared<SlotModule::SlotModule_BonusResponse>();
        controller->Initialize(bonus);
        // The same game id under which SmallResumeOnLastRoll kept the roll; empty when no machine
        // exists.
        const std::string id = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string();
        if (auto lastRoll = ReconnectProxy::TakeLastRoll(id); lastRoll && onResume) onResume(*lastRoll);
        Busy(false);
    }

  private:
    // Reached from RoundShown and from Failed, hence the guard: a second call would add the total
    // again. With a CurrentScore of 20 and a TotalScore of 15 the main game's win becomes 35. The
    // return to the main scene does not depend on either response being there.
    void Finish(const Bonus& bonus) {
        if (done) return;
        done = true;
        if (auto main = SmallMain(); main && bonus)
            AnswerValue::Add<double>(main->CurrentScore, bonus->TotalScore, "a round's win");
        EndTitleBonus(*this, platformData.get(), mainScene, kSmallTitleShowSeconds);
    }
};

// What a bonus builder gets to work with. The pointers stay null when the title scene lacks its
// canvas, backend or engine; `flow` is set after root and controller, so testing `flow` alone
// covers all three.
struct SmallBonusScene {
    scenes::SlotTitleScene title;
    platform::SceneObject* root = nullptr;
    BonusGameController* controller = nullptr;
    SmallPickFlow* flow = nullptr;
};

// Builds the part the bonus scenes share: the title scene, a root object, the controller joined to
// backend and engine, and the pick flow. The title's builder then adds its items and fills the
// flow's onRound and, where needed, onResume, onStart or ends.
SmallBonusScene BuildSmallBonus(platform::Scene& scene, const char* sceneName, const char* bundle,
                                const char* rootName) {
    SmallBonusScene out;
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = sceneName;
    setup.bundleName = bundle;
    setup.slotType = SlotModule::SlotType::BonusGame;
    out.title = scenes::BuildSlotTitleScene(scene, setup);
    if (!out.title.canvas || !out.title.backend || !out.title.engine) return out;
    // Rounds start from picks here, so the spin button is hidden.
    if (out.title.spinButton) out.title.spinButton->SetActive(false);
    out.root = SmallRect(*out.title.canvas, rootName, {900, 400}, {0, 0});
    out.controller = out.root->AddComponent<BonusGameController>();
    out.controller->_PayTableParameter = out.title.assets.payTable;
    out.controller->_BonusGameToServer = true;
    JoinTitleBonusSteps(*out.controller, *out.title.backend, *out.title.engine);
    out.flow = out.root->AddComponent<SmallPickFlow>();
    out.flow->controller = out.controller;
    out.flow->backend = out.title.backend;
    out.flow->platformData = out.title.platformData;
    // The bundle name doubles as the scene to return to, which works because BuildSmallMain uses
    // one name for both its scene and its bundle.
    out.flow->mainScene = bundle;
    out.flow->busyMark = SmallRect(*out.root, "Busy", {1, 1}, {440, 190});
    // These two listeners are the way back from Pick. Without the one for failures, a round that
    // could not be fetched would leave the scene locked.
    out.controller->_OnPlay.AddPersistentListener(out.flow, &SmallPickFlow::Played);
    out.controller->_OnFail.AddPersistentListener(out.flow, [](SmallPickFlow& f, const Bonus&) { f.Failed(); });
    return out;
}

// A main game whose spin wins a feature loads the feature's scene (`sceneOf` the feature id, "" none).
scenes::SlotTitleScene BuildSmallMain(platform::Scene& scene, const char* name,
                                      std::function<void(int32_t, const Response&)> onFeature) {
    // Scene and bundle share one name. The feature test is added at the end of the response chain;
    // a title scene without that chain end is returned as it is, with no feature listener.
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = name;
    setup.bundleName = name;
    scenes::SlotTitleScene title = scenes::BuildSlotTitleScene(scene, setup);
    if (!title.chainEnd) return title;
    title.chainEnd->OnResponse.AddPersistentListener(title.machine, [onFeature](SlotsMachine&, const Response& r) {
        if (!r) return;
        // A negative index is read as 0 before the cast, which would otherwise turn it into a huge
        // number. With index -1 and one result of 8 PlayTimes, entry 0 is used; an empty list or a
        // result with no PlayTimes loads nothing.
        const auto i = static_cast<size_t>(std::max(r->FeatureGameResultIndex, 0));
        if (i >= r->FeatureGameResult.size() || r->FeatureGameResult[i].PlayTimes <= 0) return;
        onFeature(r->FeatureGameResult[i].FeatureID, r);
    });
    return title;
}

// A resumed bonus: a last roll inside the bonus ("symbolRecord"."bg") loads its scene once.
void SmallResumeOnLastRoll(scenes::SlotTitleScene& title, std::function<std::string(const platform::Json&)> sceneOf) {
    // Both are needed: the reconnect proxy raises the event, and the machine hosts the listener
    // and supplies the game id.
    if (!title.reconnect || !title.machine) return;
    title.reconnect->_LastRollEvent.AddPersistentListener(title.machine,
                                                          [sceneOf](SlotsMachine& m, const platform::Json& lastRoll) {
                                                              const std::string scene = sceneOf(lastRoll);
                                                              if (scene.empty()) return;
                                                              // Static, so it outlives the scene. When the bonus
                                                              // is over and the main scene is built again, the
                                                              // same last roll may be raised once more; comparing
                                                              // its text keeps the player from being sent into the
                                                              // finished bonus again. One value serves all titles
                                                              // that use this function.
                                                              static std::string resumed;
                                                              if (lastRoll.dump() == resumed) return;
                                                              resumed = lastRoll.dump();
                                                              // Kept before the scene changes, because the bonus
                                                              // scene's SmallPickFlow takes it by this id as it
                                                              // starts.
                                                              ReconnectProxy::KeepLastRoll(m.GameId(), lastRoll);
                                                              platform::SceneManager::LoadScene(scene);
                                                          });
}

// Returns a pointer into the caller's document, so it must not outlive `lastRoll`. Each level is
// checked to be an object: {"symbolRecord":{"bg":{"game1":{}}}} gives the inner object holding
// "game1", while a missing record or a "bg" that is an array gives null.
const platform::Json* SmallBg(const platform::Json& lastRoll) {
    if (!lastRoll.is_object()) return nullptr;
    auto record = lastRoll.find("symbolRecord");
    if (record == lastRoll.end() || !record->is_object()) return nullptr;
    auto bg = record->find("bg");
    return bg == record->end() || !bg->is_object() ? nullptr : &*bg;
}

// every effect trigger of the keys ends its animation a moment later through `stop`; the label shows the
// caption of the effect's key (the key itself when no caption is given)
template <class Item>
void SmallTriggers(Item& item, const std::vector<std::string>& keys, platform::Text* label,
                   const std::function<std::string(const std::string&)>& caption = nullptr) {
    // Adds one trigger per key to the item. Calls for other keys find no trigger made here, so a
    // key missing from the list would not get its EffectStop from this function.
    for (const std::string& key : keys) {
        SlotModule::EffectTrigger trigger;
        trigger.key = key;
        platform::Ref<Item> ref = &item;
        platform::Ref<platform::Text> text = label;
        // The caption is worked out once, while the scene is built, and kept in the listener; the
        // caption function itself is not needed later. Item and label are held by Ref, as either
        // may be gone when the trigger fires.
        trigger.startEffect->AddListener(&item, [ref, text, key, shown = caption ? caption(key) : key] {
            if (!ref) return;
            // "Reset" leaves the text alone but, like the other keys, still ends its effect after
            // the delay.
            if (text && key != "Reset") text->setText(shown);
            SmallLater<Item>(*ref, kSmallTitleEffectSeconds, [](Item& i) { i.EffectStop(); });
        });
        item._EffectTriggers.push_back(std::move(trigger));
    }
}

// ---- ZazOzirUzerizev ----

void BuildZazMain(platform::Scene& scene) {
    // The listener below has to be handed over before the feature component exists. Both share
    // this holder, which is filled further down once the component is added; until then the
    // listener returns at once.
    auto feature = std::make_shared<platform::Ref<ZazOzirUzerizevFeatureGame>>();
    scenes::SlotTitleScene title = BuildSmallMain(scene, kZazOzirUzerizev, [feature](int32_t id, const Response&) {
        if (!*feature) return;
        (*feature)->FeatureID(id);
        // Feature 1 is the free game, 2 and 3 are the two bonus games. For another id the feature
        // component has learned the id, but no effect is played and no scene is loaded.
        const char* target = id == 1   ? kZazOzirUzerizevFreeGame
                             : id == 2 ? kZazOzirUzerizevBonusGame
                             : id == 3 ? kZazOzirUzerizevBonusGame2
                                       : "";
        if (!*target) return;
        // the free game's series counts the main result's games in as it starts
        if (id == 1 && GameProxy::IsExist()) {
            // Both counts go back to zero here so that games counted in an earlier series are not
            // carried into the new one.
            GameProxy::Instance()->FreeGameTotalCount(0);
            GameProxy::Instance()->FreeGameCurrentCount(0);
        }
        (*feature)->PlayTransEffect(target);
        // Features 1 and 2 go straight on to their scene. Feature 3 does not: its scene is loaded
        // by the mode event below, after a mode is chosen.
        if (id != 3) {
            (*feature)->LoadScene();
            return;
        }
        // bonus game 2 waits for the player's mode, or picks one after a while
        if (platform::Transform* modes = (*feature)->transform()->Find("Modes")) modes->sceneObject()->SetActive(true);
        // If the feature object is gone when the 15 seconds are over, SmallLater drops the call.
        SmallLater<ZazOzirUzerizevFeatureGame>(**feature, 15.0f,
                                               [](ZazOzirUzerizevFeatureGame& f) { f.AutoSelectBonusGame2Mode(); });
    });
    if (!title.canvas || !title.backend) return;
    platform::SceneObject* root = SmallRect(*title.canvas, "ZazOzirUzerizevFeature", {600, 120}, {0, 0});
    // The manager sends its input data to the backend, which is how the chosen mode gets into the
    // requests.
    auto* manager = root->AddComponent<ZazOzirUzerizevConnectManager>();
    manager->_SetInputDataEvent.AddPersistentListener(
        title.backend, [](ServerSlotsMachineBackend& b, const platform::Json& d) { b.CustomInputData(d); });
    auto* game = root->AddComponent<ZazOzirUzerizevFeatureGame>();
    *feature = game;
    // This listener is added before the one that loads the scene, so that the mode is selected and
    // saved first. Loading first would let the next scene start without the new mode.
    game->_SelectBonusGame2ModeEvent.AddPersistentListener(manager, [](ZazOzirUzerizevConnectManager& m, int32_t mode) {
        m.SelectBonusGame2Mode(mode);
        // kept at once: the bonus scene's manager reads it as that scene starts
        m.Save();
    });
    // Ends the wait of feature 3. A player's choice and the automatic one are both expected
    // through this event.
    game->_SelectBonusGame2ModeEvent.AddPersistentListener(
        game, [](ZazOzirUzerizevFeatureGame& g, int32_t) { g.LoadScene(); });
    game->_LoadSceneEvent.AddPersistentListener(game, [](ZazOzirUzerizevFeatureGame& g, const std::string& s) {
        g.AllowSceneTrue();
        platform::SceneManager::LoadScene(s);
    });
    // The feature listener above finds this object by the name "Modes", so both places have to
    // change together.
    platform::SceneObject* modes = SmallRect(*root, "Modes", {600, 100}, {0, 0});
    // Four buttons centred on the panel: mode 0 stands at (0 - 1.5) * 130 = -195, then -65, 65 and
    // 195.
    for (int32_t mode = 0; mode < 4; ++mode) {
        platform::Ref<ZazOzirUzerizevFeatureGame> ref = game;
        SmallButton(*modes, "Mode" + std::to_string(mode),
                    "x" + std::to_string(ZazOzirUzerizevConnectManager::ModeValue(mode)),
                    {(static_cast<float>(mode) - 1.5f) * 130.0f, 0})
            ->onClick()
            .AddListener([ref, mode] {
                if (ref) ref->SelectBonusGame2Mode(mode);
            });
    }
    // Hidden until feature 3 is won.
    modes->SetActive(false);
    // the wild hint of reels 2 to 4 learns each spin's window
    auto* hint = root->AddComponent<ZazOzirUzerizevWildHintPlayer>();
    hint->_wildHintDatas.push_back({SlotModule::SlotModule_SymbolRank::WildAll, {}});
    // Each line pairs a reel's order with a cell of the window, counted reel by reel with three
    // rows each. Row 0 gives cells 3, 6 and 9, row 2 gives 5, 8 and 11. The reel listeners below
    // compute their cells in the same way, and the two have to agree.
    for (int32_t row = 0; row < 3; ++row) hint->_linePosDatas.push_back({{{1, 3 + row}, {2, 6 + row}, {3, 9 + row}}});
    title.machine->_SlotModule_OnSpin.AddPersistentListener(hint, &ZazOzirUzerizevWildHintPlayer::OnInit);
    // each wild that lands on reels 2 to 4 calls out, as its reel stops, whether it can still make a line
    auto* source = root->CreateChild("ZazOzirUzerizevWildHintAudio")->AddComponent<platform::AudioSource>();
    source->setPlayOnAwake(false);
    // Orders 1 to 3 are the second to fourth reels. The clips go into front(), the one hint entry
    // pushed above, so that entry has to exist first.
    for (int32_t reel = 1; reel <= 3; ++reel)
        hint->_wildHintDatas.front().reelIndexAudioDatas.push_back(
            {reel, SmallClip("ZazOzirUzerizev_WildMatch" + std::to_string(reel)),
             SmallClip("ZazOzirUzerizev_WildNoMatch" + std::to_string(reel))});
    hint->_playAudioClipEvent.AddPersistentListener(
        source, [](platform::AudioSource& a, const std::shared_ptr<platform::AudioClip>& c) {
            if (c) a.PlayOneShot(c);
        });
    // Every reel gets a listener, with its order copied into it. The check runs at the reel's own
    // stop and not at the end of the spin, so the call can come reel by reel.
    for (SlotModule_Reel* reel : title.machine->GetComponentsInChildren<SlotModule_Reel>(true)) {
        const int32_t order = reel->_OrderIndex;
        reel->_OnSpinStop.AddPersistentListener(hint, [order](ZazOzirUzerizevWildHintPlayer& h) {
            if (!SlotsMachine::IsExist()) return;
            // Read at the stop, so the cells belong to the current spin. With order 2 and 3 rows
            // the first cell is 6 and the loop looks at 6, 7 and 8.
            const auto window = SlotsMachine::Instance()->SlotModule_GetWindowSymbols();
            const auto rows = static_cast<int32_t>(SlotsMachine::Instance()->SlotModule_ReelSymbolCount());
            // the reel's cells, from its first one; a reel whose cells do not fit 32 bits has none
            const std::optional<int32_t> first = AnswerValue::Product(order, rows);
            if (!first || *first < 0) return;
            for (int32_t r = 0; r < rows; ++r) {
                const std::optional<int32_t> cell = AnswerValue::Sum(*first, r);
                if (!cell) return;
                const auto at = static_cast<size_t>(*cell);
                // The window may hold fewer cells than the reels and rows suggest, and a cell may
                // be empty; both are passed over.
                if (at < window.size() && window[at] &&
                    window[at]->Rank() == SlotModule::SlotModule_SymbolRank::WildAll) {
                    h.CheckWildHint(*cell, 0, order, SlotModule::SlotModule_SymbolRank::WildAll);
                    // The first wild from the reel's first cell on settles it, so a reel with two
                    // wilds asks for one hint.
                    return;
                }
            }
        });
    }
    root->AddComponent<ZazOzirUzerizevBackgroundProxy>();
    SmallResumeOnLastRoll(title, [](const platform::Json& lastRoll) -> std::string {
        const platform::Json* bg = SmallBg(lastRoll);
        if (!bg) return "";
        // Tested first, so a record that holds both games resumes in bonus game 2. An empty name
        // means there is nothing to resume.
        if (bg->contains("game2")) return kZazOzirUzerizevBonusGame2;
        return bg->contains("game1") ? kZazOzirUzerizevBonusGame : "";
    });
}

// The free game: its free spins play by themselves (each asked of the game server, no bet), then the
// main game comes back.
void BuildZazFreeGame(platform::Scene& scene) {
    scenes::SlotTitleSceneSetup setup;
    setup.sceneName = kZazOzirUzerizevFreeGame;
    // The main title's bundle is used; only the scene name and the slot type differ from the main
    // game.
    setup.bundleName = kZazOzirUzerizev;
    setup.slotType = SlotModule::SlotType::FreeGame;
    titles::WildReelFreeSeries(scenes::BuildSlotTitleScene(scene, setup), "ZazOzirUzerizevFreeGames", kZazOzirUzerizev);
}

// The number of items in the first bonus game. The position formula centres exactly five: (0 - 2)
// * 130 = -260 up to 260, so another count needs another offset.
constexpr int32_t kZazBonusItems = 5;

void BuildZazBonusGame(platform::Scene& scene) {
    SmallBonusScene bonus = BuildSmallBonus(scene, kZazOzirUzerizevBonusGame, kZazOzirUzerizev, "ZazBonus1");
    // A missing flow means the shared part could not be built, and there is nothing to add items
    // to.
    if (!bonus.flow) return;
    platform::SceneObject& root = *bonus.root;
    platform::SceneObject* items = SmallRect(root, "Items", {700, 100}, {0, 60});
    auto* player = root.AddComponent<SlotModule::ZazOzirUzerizev_BonusGamePlayer>();
    auto* pay = root.AddComponent<SlotModule::ZazOzirUzerizev_BonusGamePayResultPlayer>();
    auto* layout = root.AddComponent<SlotModule::ZazOzirUzerizev_BonusSelectLayoutInit>();
    platform::Text* total = SmallText(root, "TotalWin", {0, -140});
    pay->_OnBonusWin.AddPersistentListener(total, [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
    // The items' parent has to be known before CollectItems is called below.
    player->_BonusItemRoot = items->transform();
    player->_ButtonMask = SmallRect(root, "ButtonMask", {1, 1}, {0, 0});
    player->_ButtonMask->SetActive(false);
    // Four entries let the loop below use the collection numbers 1 to 3 directly as indices; entry
    // 0 keeps its defaults.
    player->_CollectDatas.resize(4);
    for (int32_t i = 1; i <= 3; ++i) {
        // Gives multipliers of 5, 10 and 15 for collections 1, 2 and 3.
        player->_CollectDatas[static_cast<size_t>(i)].multi = 5 * i;
        platform::Text* counter =
            SmallText(root, "Collect" + std::to_string(i), {(static_cast<float>(i) - 2.0f) * 200.0f, -60});
        player->_CollectDatas[static_cast<size_t>(i)].scoreEvent->AddPersistentListener(
            counter, [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
    }
    SmallPickFlow* flow = bonus.flow;
    for (int32_t i = 0; i < kZazBonusItems; ++i) {
        platform::Button* button =
            SmallButton(*items, "Item" + std::to_string(i), "?", {(static_cast<float>(i) - 2.0f) * 130.0f, 0});
        auto* item = button->sceneObject()->AddComponent<SlotModule::ZazOzirUzerizev_BonusGameItem>();
        item->_selectItemIndex = i;
        // These triggers must be added before the loop further down, which searches them for
        // "AddExit".
        SmallTriggers(*item, {"Reset", "OpenExit", "OpenW1", "OpenW2", "OpenW3", "OpenDark", "AddExit"},
                      button->sceneObject()->GetComponentInChildren<platform::Text>(true));
        platform::Ref<SlotModule::ZazOzirUzerizev_BonusGameItem> ref = item;
        // The click goes to the item, whose _NextRoundResult event then calls the flow's Pick. The
        // lock in Pick therefore still guards against clicks during a round.
        button->onClick().AddListener([ref] {
            if (ref) ref->SelectObj();
        });
        item->_NextRoundResult.AddPersistentListener(flow, &SmallPickFlow::Pick);
        // The picked item and the others report separately: the picked one sets a flag on the
        // player, the others count down the effects still running.
        item->_EffectOnStop.AddPersistentListener(
            player, [](SlotModule::ZazOzirUzerizev_BonusGamePlayer& p) { p.SelectObjEffectStop = true; });
        item->_NonSelectEffectOnStop.AddPersistentListener(
            player, &SlotModule::ZazOzirUzerizev_BonusGamePlayer::ReduceNonSelectEffectPlayCount);
        // the added exit's animation
        for (auto& t : item->_EffectTriggers)
            if (t.key == "AddExit")
                t.startEffect->AddListener(
                    player, [p = platform::Ref<SlotModule::ZazOzirUzerizev_BonusGamePlayer>(player)] {
                        // "AddExit" now has two listeners. The one from SmallTriggers ends the
                        // item's effect, and this one sets the player's own flag after the same
                        // delay.
                        if (p)
                            SmallLater<SlotModule::ZazOzirUzerizev_BonusGamePlayer>(
                                *p, kSmallTitleEffectSeconds, [](auto& q) { q.AddExitEffectStop = true; });
                    });
    }
    // Called after the loop, when the five item components exist; Init follows on the collected
    // items.
    player->CollectItems();
    player->Init();
    // a completed collection pays and empties its counter, then the round goes on
    player->_AddCollectScoreEvent.AddPersistentListener(total, [](platform::Text& t, double v) {
        // A zero leaves the total that is already shown.
        if (v > 0) ShowTitleAmount(t, v);
    });
    // Plays one round of the first bonus game. The pay component gets the response before the
    // selection effect starts, because the end of that effect makes it add the win.
    flow->onRound = [player, pay](const Bonus& r) {
        pay->InitBonusGameResponse(r);
        if (auto* f = player->sceneObject()->GetComponent<SmallPickFlow>()) player->selectItemIndex = f->picked;
        player->PlaySelectObj();
        // ItemCollect may be missing, and an empty list is used then. The const reference is bound
        // to a temporary that lives until the end of this lambda.
        const auto& collect =
            r && r->BonusChooseData.ItemCollect ? *r->BonusChooseData.ItemCollect : std::vector<int32_t>{};
        // A count of 3 marks a full collection: {1, 3, 0} qualifies, {2, 2, 1} does not. The
        // position of the 3 plays no part in this test.
        if (std::find(collect.begin(), collect.end(), 3) != collect.end())
            SmallLater<SlotModule::ZazOzirUzerizev_BonusGamePlayer>(*player, 1.0f,
                                                                    [](SlotModule::ZazOzirUzerizev_BonusGamePlayer& p) {
                                                                        // The score is added before the counts are reset,
                                                                        // and the flag that reports the end comes last, when
                                                                        // both are done.
                                                                        p.AddCollectScore();
                                                                        p.ResetCollectCount();
                                                                        p.CollectEffectStop = true;
                                                                    });
    };
    // From here the round runs as a chain of events: the selection effect ends, the pay component
    // adds the win, its stop resets the player, and the player's reset event calls RoundShown. A
    // break anywhere in the chain would leave the flow locked.
    player->_SelectObjEffectOnStop.AddPersistentListener(
        pay, [](SlotModule::ZazOzirUzerizev_BonusGamePayResultPlayer& p) { p.WinAddToTotalWinBonusGameA(); });
    pay->_OnStop.AddPersistentListener(player,
                                       [](SlotModule::ZazOzirUzerizev_BonusGamePlayer& p, const Bonus&) { p.Reset(); });
    // Init comes before RoundShown, since RoundShown may unlock the buttons for the next pick.
    player->_ResetEvent.AddPersistentListener(flow, [player](SmallPickFlow& f) {
        player->Init();
        f.RoundShown();
    });
    // Runs after the InitCollect at the end of this builder, so the collection is set up a second
    // time, now from the resumed state.
    flow->onResume = [player](const platform::Json& lastRoll) {
        player->InitReconnectProxy(lastRoll);
        player->InitCollect();
    };
    layout->Init();
    player->InitCollect();
}

// The number of items in the second bonus game. Six are centred by the 2.5 in the position
// formula, from (0 - 2.5) * 125 = -312.5 to 312.5.
constexpr int32_t kZazBonus2Items = 6;

void BuildZazBonusGame2(platform::Scene& scene) {
    SmallBonusScene bonus = BuildSmallBonus(scene, kZazOzirUzerizevBonusGame2, kZazOzirUzerizev, "ZazBonus2");
    if (!bonus.flow) return;
    platform::SceneObject& root = *bonus.root;
    // the mode chosen before the scene opened goes with every request of this scene
    auto* manager = root.AddComponent<ZazOzirUzerizevConnectManager>();
    // As in the main scene, the manager's data reaches the server through the backend's custom
    // input.
    manager->_SetInputDataEvent.AddPersistentListener(
        bonus.title.backend, [](ServerSlotsMachineBackend& b, const platform::Json& d) { b.CustomInputData(d); });
    platform::SceneObject* items = SmallRect(root, "Items", {800, 100}, {0, 60});
    auto* player = root.AddComponent<SlotModule::ZazOzirUzerizev_BonusGame2Player>();
    auto* pay = root.AddComponent<SlotModule::ZazOzirUzerizev_BonusGamePayResultPlayer>();
    player->_BonusItemRoot = items->transform();
    player->_SelectDoneDuration = 0.5f;
    platform::Text* win = SmallText(root, "Win", {-150, -120});
    platform::Text* totalWin = SmallText(root, "TotalWin", {150, -120});
    platform::Text* multi = SmallText(root, "Multi", {0, -60});
    player->_WinScore.AddPersistentListener(win, [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
    player->_TotalWinScore.AddPersistentListener(totalWin, [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
    player->_MultiWinValueEvent.AddPersistentListener(
        multi, [](platform::Text& t, int32_t v) { t.setText("x" + std::to_string(v)); });
    SmallPickFlow* flow = bonus.flow;
    // How many unpicked items have finished their effect in this round. It is shared by all six
    // items' listeners and by onRound, which sets it back to zero.
    auto revealed = std::make_shared<int32_t>(0);
    for (int32_t i = 0; i < kZazBonus2Items; ++i) {
        platform::Button* button =
            SmallButton(*items, "Item" + std::to_string(i), "?", {(static_cast<float>(i) - 2.5f) * 125.0f, 0});
        auto* item = button->sceneObject()->AddComponent<SlotModule::ZazOzirUzerizev_BonusGame2Item>();
        item->_selectItemIndex = i;
        std::vector<std::string> keys;
        for (const char* prefix : {"init_", "open_", "dark_"})
            for (int32_t id = 0; id <= 5; ++id) keys.push_back(SlotModule::ZazOzirUzerizevBonus2Key(prefix, id));
        // an opened item shows its multiplier ("x10") or "Exit", not its effect's key ("open_10")
        SmallTriggers(*item, keys, button->sceneObject()->GetComponentInChildren<platform::Text>(true),
                      [](const std::string& key) {
                          // Takes what follows the first underscore: "init_5" becomes "x5" and
                          // "open_exit" becomes "Exit". In a key without an underscore, npos + 1
                          // wraps to 0 and the whole key is kept.
                          const std::string value = key.substr(key.find('_') + 1);
                          return value == "exit" ? std::string("Exit") : "x" + value;
                      });
        platform::Ref<SlotModule::ZazOzirUzerizev_BonusGame2Item> ref = item;
        button->onClick().AddListener([ref] {
            // An item that was opened in an earlier round is disabled and must not ask for another
            // round.
            if (ref && ref->IsEnabled()) ref->SelectObj();
        });
        item->_IsEnabledEvent.AddPersistentListener(button,
                                                    [](platform::Button& b, bool on) { b.setInteractable(on); });
        item->_NextRoundResult.AddPersistentListener(flow, &SmallPickFlow::Pick);
        item->_EffectOnStop.AddPersistentListener(
            player, [](SlotModule::ZazOzirUzerizev_BonusGame2Player& p) { p.SelectObjEffectStop = true; });
        // The flag is set once as many effects have ended as there are items still enabled. In the
        // first round the picked item is disabled, five remain, and the fifth report sets it; in
        // the second round four are enough.
        item->_NonSelectEffectOnStop.AddPersistentListener(player,
                                                           [revealed](SlotModule::ZazOzirUzerizev_BonusGame2Player& p) {
                                                               int32_t enabled = 0;
                                                               for (auto& it : p._ZazOzirUzerizev_BonusGameItems)
                                                                   if (it && it->IsEnabled()) ++enabled;
                                                               if (++*revealed >= enabled)
                                                                   p.NonSelectObjEffectStop = true;
                                                           });
    }
    // Unlike in the first bonus game, Init waits for the flow's Start, where it runs before the
    // controller is initialised.
    flow->onStart = [player] { player->Init(); };
    flow->onRound = [player, pay, revealed](const Bonus& r) {
        pay->InitBonusGameResponse(r);
        *revealed = 0;
        // The flow sits on the same object as the player, so the last pick is read from there.
        if (auto* f = player->sceneObject()->GetComponent<SmallPickFlow>()) player->selectItemIndex(f->picked);
        const int32_t at = player->selectItemIndex();
        // The picked item is disabled after its effect has been started. The range test also
        // covers an index of -1, when nothing was picked.
        player->PlaySelectObj();
        if (at >= 0 && static_cast<size_t>(at) < player->_ZazOzirUzerizev_BonusGameItems.size())
            if (auto& item = player->_ZazOzirUzerizev_BonusGameItems[static_cast<size_t>(at)]) item->IsEnabled(false);
    };
    player->_SelectObjEffectOnStop.AddPersistentListener(
        pay, [](SlotModule::ZazOzirUzerizev_BonusGamePayResultPlayer& p) { p.WinAddToTotalWinBonusGameB(); });
    // There is no reset step in this game: the end of the payment shows the round as done, and
    // opened items stay disabled for the next pick.
    pay->_OnStop.AddPersistentListener(flow, [](SmallPickFlow& f, const Bonus&) { f.RoundShown(); });
    flow->onResume = [player](const platform::Json& lastRoll) {
        player->InitReconnectProxy(lastRoll);
        player->InitCollect();
    };
}

// ---- Dezur ----

void BuildDezurMain(platform::Scene& scene) {
    // Feature 2 is the one with a scene of its own here; other ids are ignored.
    scenes::SlotTitleScene title = BuildSmallMain(scene, kDezur, [](int32_t id, const Response&) {
        if (id == 2) platform::SceneManager::LoadScene(kDezurBonusGame);
    });
    SmallResumeOnLastRoll(title, [](const platform::Json& lastRoll) -> std::string {
        const platform::Json* bg = SmallBg(lastRoll);
        // "clientScene" in the record marks an unfinished door bonus; the null test comes first
        // because SmallBg may find no record.
        return bg && bg->contains("clientScene") ? kDezurBonusGame : "";
    });
}

constexpr int32_t kDezurLevels = 3;
// Also the number of heads and of results for each level. The ScoreTimes list below is written out
// with four entries, so it has to be changed along with this.
constexpr int32_t kDezurDoors = 4;

// A head's multiplier (or its exit) under its head, centred on the bonus's dark ground: on the head it
// stood on the head's own look, whose colour changes with the level.
void DezurHeadText(platform::Text& text) {
    auto* rect = platform::RectTransform::Of(text.sceneObject());
    // With centred anchors and pivot, the text spans y -32 to -56, just under a head that is 60
    // high and ends at -30.
    rect->setSizeDelta({80, 24});
    rect->setAnchoredPosition({0, -44});
    text.setFontSize(18);
    text.setAlignment(platform::TextAnchor::MiddleCenter);
}

// A door's caption on a plate of its own along the door's foot: the door's look (and its colour) changes
// with the level and the pick, and its face keeps showing its own picture above the caption.
void DezurDoorCaption(platform::SceneObject& door) {
    platform::Transform* label = door.transform()->Find(scenes::kButtonLabel);
    if (!label) return;
    // Anchored to both lower corners, the strip follows the door's width. A door 110 wide gets one
    // of 110 - 4 - 4 = 102, and 27 - 3 = 24 high.
    auto alongTheFoot = [](platform::SceneObject& o) {
        auto* rect = platform::EnsureRectTransform(o);
        rect->setAnchorMin({0, 0});
        rect->setAnchorMax({1, 0});
        rect->setOffsetMin({4, 3});
        rect->setOffsetMax({-4, 27});
    };
    platform::SceneObject* plate = door.CreateChild("LabelPlate");
    alongTheFoot(*plate);
    auto* look = plate->AddComponent<platform::Image>();
    look->setColor(platform::Color::FromBytes(28, 24, 44));
    look->setRaycastTarget(false);
    // Taking the label's place in the child order moves the label one further back, so the text is
    // drawn over the plate.
    plate->transform()->SetSiblingIndex(label->GetSiblingIndex());
    alongTheFoot(*label->sceneObject());
    if (auto* text = label->sceneObject()->GetComponent<platform::Text>()) {
        text->setResizeTextMaxSize(18);
        text->setColor(platform::Color::FromBytes(236, 236, 244));
    }
}

void BuildDezurBonusGame(platform::Scene& scene) {
    SmallBonusScene bonus = BuildSmallBonus(scene, kDezurBonusGame, kDezur, "DezurDoors");
    if (!bonus.flow) return;
#ifdef GLIX_TESTER_TOOLS
    // the tester's choice of a round's result (0 the exit, 1 to 3 the multipliers), kept as the bonus's
    // test input; the bonus asks the game server for its rounds, so it waits there
    scenes::BuildBonusResultBackDoor(*bonus.title.canvas, kDezurDoors)
        ->_OnInputData.AddPersistentListener(
            bonus.controller, [](BonusGameController& c, const platform::Json& input) { c._InputData = input; });
#endif
    platform::SceneObject& root = *bonus.root;
    // Holds the levels, heads and doors. The round's show below sets its result and then calls its
    // steps one after another.
    auto* doors = root.AddComponent<EgpytBG2ItemController>();
    platform::Text* level = SmallText(root, "Level", {0, 170});
    platform::Text* win = SmallText(root, "Win", {0, -160});
    doors->_OnWinPrize.AddPersistentListener(win, [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
    // Levels count from 0 inside and from 1 on screen: _currentLevel 0 shows "Level 1".
    doors->_OnSetCurrentDataEnd.AddPersistentListener(
        level, [doors](platform::Text& t) { t.setText("Level " + std::to_string(doors->_currentLevel + 1)); });
    doors->_currentNormalPanel = SmallRect(root, "NormalPanel", {10, 10}, {0, 200});
    doors->_currentFinalPanel = SmallRect(root, "FinalPanel", {10, 10}, {0, 200});
    doors->_nextNormalPanel = SmallRect(root, "NextNormalPanel", {10, 10}, {0, 210});
    doors->_nextFinalPanel = SmallRect(root, "NextFinalPanel", {10, 10}, {0, 210});
    platform::SceneObject* heads = SmallRect(root, "Heads", {600, 60}, {0, 120});
    std::vector<platform::Ref<HeadItem>> headItems;
    // Four heads centred in their row, at -180, -60, 60 and 180.
    for (int32_t h = 0; h < kDezurDoors; ++h) {
        platform::SceneObject* o =
            SmallRect(*heads, "Head" + std::to_string(h), {80, 60}, {(static_cast<float>(h) - 1.5f) * 120.0f, 0});
        auto* head = o->AddComponent<HeadItem>();
        head->_headImage = o->AddComponent<platform::Image>();
        platform::Text* timesText = SmallText(*o, "Times", {0, 0});
        platform::Text* exitText = SmallText(*o, "Exit", {0, 0});
        exitText->setText("Exit");
        DezurHeadText(*timesText);
        DezurHeadText(*exitText);
        head->_scoreTimesText = timesText->sceneObject();
        head->_exitText = exitText->sceneObject();
        platform::Ref<platform::Text> times = head->_scoreTimesText->GetComponent<platform::Text>();
        // The text is held by Ref and tested when the event fires, since the event may outlast it.
        head->_OnScoreTimes.AddPersistentListener(head, [times](HeadItem&, int32_t v) {
            if (times) times->setText("x" + std::to_string(v));
        });
        headItems.push_back(head);
    }
    platform::SceneObject* doorRow = SmallRect(root, "Doors", {600, 100}, {0, 0});
    std::vector<platform::Ref<platform::Image>> bottles;
    SmallPickFlow* flow = bonus.flow;
    for (int32_t d = 0; d < kDezurDoors; ++d) {
        platform::Button* button =
            SmallButton(*doorRow, "Door" + std::to_string(d), "Door", {(static_cast<float>(d) - 1.5f) * 130.0f, 0});
        DezurDoorCaption(*button->sceneObject());
        // This is the button's own image and not the caption plate's, which sits on a child. The
        // controller gets it to change the door's look.
        bottles.push_back(button->sceneObject()->GetComponent<platform::Image>());
        platform::Ref<SmallPickFlow> ref = flow;
        // Doors call Pick directly, without a component of their own in between; Pick itself
        // refuses a click during a round.
        button->onClick().AddListener([ref, d] {
            if (ref) ref->Pick(d);
        });
    }
    for (int32_t l = 0; l < kDezurLevels; ++l) {
        EgpytBG2ItemController::ItemAndLevel data;
        data.Level = l;
        // results 0 to 3: the exit and three multipliers rising with the level
        data.ScoreTimes = {0, 2 + l, 3 + l, 5 + l};
        for (int32_t r = 0; r < kDezurDoors; ++r) {
            const std::string name = "Dezur_Prize" + std::to_string(r);
            data.HeadItems.push_back(
                {r, platform::Sprite::Create(name + "_Light", 80, 60), platform::Sprite::Create(name, 80, 60)});
            data.DoorItems.push_back({r, platform::Sprite::Create(name + "_Door_Light", 110, 90),
                                      platform::Sprite::Create(name + "_Door_Dark", 110, 90)});
            // Result 0 has its own sound key; the three prizes share one.
            data.ResultAudioKeys.push_back(r == 0 ? "Dezur_Exit" : "Dezur_Prize");
        }
        // Current and next heads are the same objects, so the next level is shown on the heads
        // already in the scene.
        data.CurrentHeadItems = headItems;
        data.NextHeadItems = headItems;
        data.CurrentBottles = bottles;
        doors->_itemAndLevels.push_back(std::move(data));
    }
    // Needs the filled level list, so it comes after the loop.
    doors->SetCurrentLevelData();
    // Plays one door round. Result and prize are set before the door opens, because the steps
    // after it show them.
    flow->onRound = [doors, flow](const Bonus& r) {
        if (!r) return flow->RoundShown();
        // Finish books TotalScore alone, so the round's own win has to be in it: a TotalScore of
        // 30 and a Win of 12 give 42. This is done once per played round, before the show.
        AnswerValue::Add<double>(r->TotalScore, static_cast<double>(r->BonusChooseData.Win), "a round's win");
        doors->SetResult(r->BonusChooseData.Result);
        doors->SetWinPrize(static_cast<double>(r->BonusChooseData.TotalWin));
        doors->DoorOpen(flow->picked);
        doors->HeadShine();
        doors->PlayResultAudio();
        doors->ShowWinPrize();
        SmallLater<EgpytBG2ItemController>(*doors, kSmallTitleShowSeconds, [flow](EgpytBG2ItemController& c) {
            auto b = SmallCurrent();
            // The same limit as the flow's default rule. If the bonus goes on, the next level is
            // drawn and the doors are closed and enabled before RoundShown accepts a pick; if it
            // ends, the opened doors stay visible.
            if (b && b->BonusChooseData.Exit < 1) {
                c.SetNextLevelData();
                c.SetCurrentLevelData();
                c.DoorClose();
                c.DoorEnable();
            }
            flow->RoundShown();
        });
    };
    flow->onResume = [doors](const platform::Json& lastRoll) {
        // The level was already drawn while the scene was built, so it is drawn again after the
        // resumed state is read.
        doors->InitState(lastRoll);
        doors->SetCurrentLevelData();
    };
}

// ---- VarurIzoru ----

void BuildVarurIzoruMain(platform::Scene& scene) {
    scenes::SlotTitleScene title = BuildSmallMain(scene, kVarurIzoru, [](int32_t id, const Response&) {
        // Features 2 and 3 each lead to a bonus scene of their own; other ids load nothing.
        if (id == 2) platform::SceneManager::LoadScene(kVarurIzoruBonusGame);
        if (id == 3) platform::SceneManager::LoadScene(kVarurIzoruTrainGame);
    });
    SmallResumeOnLastRoll(title, [](const platform::Json& lastRoll) -> std::string {
        const platform::Json* bg = SmallBg(lastRoll);
        return bg && bg->contains("selectedItemList") ? kVarurIzoruBonusGame : "";
    });
}

// Three items, centred by the 1.0 in the position formula at -150, 0 and 150.
constexpr int32_t kVarurIzoruItems = 3;

void BuildVarurIzoruBonusGame(platform::Scene& scene) {
    SmallBonusScene bonus = BuildSmallBonus(scene, kVarurIzoruBonusGame, kVarurIzoru, "VarurIzoruClick");
    if (!bonus.flow) return;
    platform::SceneObject& root = *bonus.root;
    auto* click = root.AddComponent<VarurIzoruClickController>();
    click->_winKey = "Win";
    click->_normalKey = "Normal";
    click->_outKey = "Out";
    click->_effectNames = {"VarurIzoru_Out", "VarurIzoru_Gem", "VarurIzoru_Gold", "VarurIzoru_Crown"};
    platform::Text* score = SmallText(root, "Win", {0, -140});
    click->_gotScore.AddPersistentListener(score, [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
    std::vector<platform::Ref<platform::Text>> labels;
    SmallPickFlow* flow = bonus.flow;
    for (int32_t i = 0; i < kVarurIzoruItems; ++i) {
        platform::Button* button =
            SmallButton(root, "Item" + std::to_string(i), "?", {(static_cast<float>(i) - 1.0f) * 150.0f, 40});
        // No animator is attached, but the list keeps one slot per item so that its indices match
        // those of the buttons.
        click->_animators.push_back(nullptr);
        auto enabled = std::make_shared<BoolEvent>();
        enabled->AddPersistentListener(button, [](platform::Button& b, bool on) { b.setInteractable(on); });
        click->_ButtonEnabled.push_back(enabled);
        labels.push_back(button->sceneObject()->GetComponentInChildren<platform::Text>(true));
        platform::Ref<SmallPickFlow> ref = flow;
        platform::Ref<VarurIzoruClickController> clickRef = click;
        button->onClick().AddListener([ref, clickRef, i] {
            // Pick would refuse the click too, but SelectIndex comes before it and would already
            // have changed the item on which the running round is shown.
            if (!ref || !clickRef || ref->busy) return;
            clickRef->SelectIndex(i);
            ref->Pick(i);
        });
    }
    // The trigger's name is written on the item's label. The labels are copied into the function,
    // and an index outside them is ignored.
    click->_onTrigger = [labels](int32_t item, const std::string& trigger) {
        if (item >= 0 && static_cast<size_t>(item) < labels.size() && labels[static_cast<size_t>(item)])
            labels[static_cast<size_t>(item)]->setText(trigger);
    };
    // Plays one round: the response is set first, as the effect name, score and show that follow
    // are steps on it. The opened item's button is then switched off so that it cannot be picked
    // again.
    flow->onRound = [click, flow](const Bonus& r) {
        if (r) AnswerValue::Add<double>(r->TotalScore, static_cast<double>(r->BonusChooseData.Win), "a round's win");
        click->SetBonusResponse(r);
        click->SetEffectName();
        click->GotScore();
        click->Show();
        if (r && click->SelectIndex() >= 0 && static_cast<size_t>(click->SelectIndex()) < click->_ButtonEnabled.size())
            click->_ButtonEnabled[static_cast<size_t>(click->SelectIndex())]->Invoke(false);
        SmallLater<SmallPickFlow>(*flow, kSmallTitleShowSeconds, [](SmallPickFlow& f) { f.RoundShown(); });
    };
    // Called before the flow unlocks, so the items of an interrupted bonus are restored before the
    // first click is accepted.
    flow->onResume = [click](const platform::Json& lastRoll) { click->InitState(lastRoll); };
}

// The index k of a train is used for its button, counter, multiplier pictures and diamond samples,
// so each of these lists needs one entry per train, in this order.
constexpr int32_t kVarurIzoruTrains = 3;

void BuildVarurIzoruTrainGame(platform::Scene& scene) {
    SmallBonusScene bonus = BuildSmallBonus(scene, kVarurIzoruTrainGame, kVarurIzoru, "VarurIzoruTrain");
    if (!bonus.flow) return;
    platform::SceneObject& root = *bonus.root;
    auto* train = root.AddComponent<VarurIzoruTrainDaimondController>();
    train->_startWait = 0.3f;
    train->_eachTimeWait = 0.05f;
    train->_eachBlockWait = 0.2f;
    train->_daimondRoot = SmallRect(root, "Diamonds", {10, 10}, {0, 150})->transform();
    for (int32_t m = 1; m <= 5; ++m)
        train->_multiPics.push_back({platform::Sprite::Create("VarurIzoru_Multi" + std::to_string(m), 60, 40),
                                     platform::Sprite::Create("VarurIzoru_MultiWin" + std::to_string(m), 60, 40)});
    SmallPickFlow* flow = bonus.flow;
    for (int32_t k = 0; k < kVarurIzoruTrains; ++k) {
        platform::Button* button =
            SmallButton(root, "Train" + std::to_string(k), "Train", {(static_cast<float>(k) - 1.0f) * 150.0f, 40});
        platform::SceneObject* counterObject =
            SmallRect(root, "Score" + std::to_string(k), {120, 40}, {(static_cast<float>(k) - 1.0f) * 150.0f, -60});
        auto* text = counterObject->AddComponent<platform::Text>();
        auto* counter = counterObject->AddComponent<DoubleCounter>();
        counter->_OnValue.AddPersistentListener(text, [](platform::Text& t, double v) {
            // Cuts after one decimal without rounding: 12.37 becomes "12.370000" and then "12.3".
            t.setText(std::to_string(v).substr(0, std::to_string(v).find('.') + 2));
        });
        train->_scoreCounters.push_back(counter);
        train->_normalMultiPic.push_back(
            SmallRect(*counterObject, "Multi", {60, 40}, {0, -40})->AddComponent<platform::Image>());
        train->_winMultiPic.push_back(
            SmallRect(*counterObject, "MultiWin", {60, 40}, {0, -40})->AddComponent<platform::Image>());
        train->_multiPicAnimators.push_back(nullptr);
        // Works as a factory: each call makes a new diamond under the given transform, which is
        // destroyed after 0.3 seconds. The returned object must not be used beyond that. Normal
        // and winning diamonds look the same here.
        auto diamond = [k](platform::Transform& at) {
            platform::SceneObject* d = SmallRect(*at.sceneObject(), "Diamond" + std::to_string(k), {20, 20}, {0, 0});
            platform::Object::Destroy(d, 0.3f);
            return d;
        };
        train->_normalDaimondSamples.push_back(diamond);
        train->_winDaimondSamples.push_back(diamond);
        platform::Ref<SmallPickFlow> ref = flow;
        platform::Ref<VarurIzoruTrainDaimondController> trainRef = train;
        button->onClick().AddListener([ref, trainRef, k] {
            // Tested before SetIndex for the same reason as with the clicked items: a late click
            // must not change the train of a running round.
            if (!ref || !trainRef || ref->busy) return;
            trainRef->SetIndex(k);
            trainRef->ShowMultiPic();
            ref->Pick(k);
        });
    }
    // The train component listens to its own event, so each diamond it reports is added to the
    // score there.
    train->_OnDiamond.AddPersistentListener(train, &VarurIzoruTrainDaimondController::AddScore);
    // the bonus script's text carries the trains' data
    bonus.title.backend->_OnRawData.AddPersistentListener(train, &VarurIzoruTrainDaimondController::SetTrainData);
    flow->onRound = [train](const Bonus& r) { train->Play(r); };
    // After the run the multipliers of all three trains are played, not just the chosen one's, and
    // the round ends after the usual delay.
    train->_OnStop.AddPersistentListener(flow, [train](SmallPickFlow& f, const Bonus&) {
        for (int32_t k = 0; k < kVarurIzoruTrains; ++k) train->PlayMulti(k);
        SmallLater<SmallPickFlow>(f, kSmallTitleShowSeconds, [](SmallPickFlow& g) { g.RoundShown(); });
    });
    // This bonus has a single round, so the first RoundShown finishes it whatever Exit says.
    flow->ends = [](const Bonus&) { return true; };
}

}  // namespace

// Registers the builders without running them; a scene is built when it is loaded by its name. It
// has to be called before the first of these scenes is loaded, and a new scene needs a line here
// besides its builder.
void RegisterSmallTitleScenes() {
    scenes::RegisterSlotTitleSceneSupport();
    platform::SceneRegistry::Register(kZazOzirUzerizev, BuildZazMain);
    platform::SceneRegistry::Register(kZazOzirUzerizevFreeGame, BuildZazFreeGame);
    platform::SceneRegistry::Register(kZazOzirUzerizevBonusGame, BuildZazBonusGame);
    platform::SceneRegistry::Register(kZazOzirUzerizevBonusGame2, BuildZazBonusGame2);
    platform::SceneRegistry::Register(kDezur, BuildDezurMain);
    platform::SceneRegistry::Register(kDezurBonusGame, BuildDezurBonusGame);
    platform::SceneRegistry::Register(kVarurIzoru, BuildVarurIzoruMain);
    platform::SceneRegistry::Register(kVarurIzoruBonusGame, BuildVarurIzoruBonusGame);
    platform::SceneRegistry::Register(kVarurIzoruTrainGame, BuildVarurIzoruTrainGame);
}

}  // namespace small_titles
