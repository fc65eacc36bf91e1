/*
 * Builds two ticket-game scenes, JackAdventure and SambaTicket, entirely in code, and adds the
 * lobby buttons that lead to them. Each builder creates its service components first, then the
 * canvas, and last joins the parts through events, so the course of a play is found in the
 * listeners and not in a central loop. A play runs from a button press to a server request, whose
 * end event starts the show; each step's end event starts the next, until the last one clears the
 * server player's playing state and enables the buttons again. Values read from the title's asset
 * bundle fall back to defaults when it is absent. Listeners that hold a Ref test it before use.
 */
#include "scenes/TicketGameScenes.h"

#include <cmath>
#include <functional>
#include <string>

#include "content/ShortCuter.h"
#include "events/boards/ticket_games/JackAdventureGamePlayer.h"
#include "events/boards/ticket_games/JackAdventureModel.h"
#include "events/boards/ticket_games/JackAdventurePayResults.h"
#include "events/boards/ticket_games/JackAdventureReels.h"
#include "events/boards/ticket_games/JackAdventureUI.h"
#include "events/boards/ticket_games/JackAdventureWheel.h"
#include "events/boards/ticket_games/SambaTicket.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/dialogs/WindowManager.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/state/PlayerProxy.h"
#include "lobby/CallerProxy.h"
#include "lobby/TicketGameParameter.h"
#include "net/http/RpcRequester.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/assets/AssetBundle.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"
#include "platform/data/Record.h"
#include "platform/services/Picture.h"
#include "platform/text/Format.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/PanelWidgets.h"
#include "scenes/PlayerSceneBuilders.h"
#include "scenes/PoolTemplates.h"
#include "scenes/RpcRequesterPrefab.h"
#include "scenes/SceneChangeKit.h"
#include "scenes/SceneData.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/SlotModule_SlotParameters.h"

namespace scenes {

namespace {

using platform::Ref;
using platform::SceneObject;

// Shared by both games: JackAdventure builds this many stake buttons, and the five-star game this
// many tiers together with the two event lists indexed by tier.
constexpr int kTicketGameStakes = 3;
constexpr int kTicketGameReels = 3;
constexpr int kTicketGameRedeems = 4;
// These names are the keys of the pool templates. The players that spawn effects are handed the
// same constants, so a name has to stay equal on both sides.
constexpr const char* kTicketGameLamp = "Lamp_JackAdventure";
constexpr const char* kTicketGameWin = "Win_JackAdventure";
constexpr const char* kTicketGameFrame = "Frame_JackAdventure";
constexpr const char* kTicketGameShare = "WinShare_JackAdventure";
constexpr const char* kTicketGameJackEffect = "JackEffect_JackAdventure";
// the lobby buttons, one above the other in the middle of the free space of the top row
constexpr float kLobbyTicketGamesX = -284;      // the five-star game's, right of the mail button
constexpr float kLobbyTicketGamesJackX = -154;  // JackAdventure's, right of the lucky words
constexpr float kLobbyTicketGamesTopY = 336;
// Only the five-star button is lowered by this step: it sits at 336 - 44 = 292, while the
// JackAdventure button stays at 336.
constexpr float kLobbyTicketGamesStep = 44;

// Every visible piece of both scenes is made through this helper, directly or by way of the text
// and button helpers. The position is relative to the parent, so moving a container such as the
// ring moves all it holds.
SceneObject* TicketGameNode(SceneObject& parent, const std::string& name, platform::Vector2 at,
                            platform::Vector2 size) {
    SceneObject* o = parent.CreateChild(name);
    platform::RectTransform* rect = platform::EnsureRectTransform(*o);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition(at);
    return o;
}

// The font shrinks to fit the given box, between 22 and 8, so long amounts stay inside a narrow
// box. The text is no raycast target, which keeps a label lying over a button from taking the
// button's clicks.
platform::Text* TicketGameText(SceneObject& parent, const std::string& name, platform::Vector2 at,
                               platform::Vector2 size = {240, 36}, const std::string& text = "") {
    auto* t = TicketGameNode(parent, name, at, size)->AddComponent<platform::Text>();
    t->setColor(platform::Color::white());
    t->setFontSize(22);
    t->setResizeTextForBestFit(true);
    t->setResizeTextMinSize(8);
    t->setResizeTextMaxSize(22);
    t->setAlignment(platform::TextAnchor::MiddleCenter);
    t->setRaycastTarget(false);
    t->setText(text);
    return t;
}

// The Image is created here as the button's target graphic, and both builders later fetch it from
// the same object to recolour it. The builders also find the caption as child 0, so the label must
// be the first child; anything else is added to the button afterwards.
platform::Button* TicketGameButton(SceneObject& parent, const std::string& name, platform::Vector2 at,
                                   const std::string& caption, platform::Vector2 size = {140, 56}) {
    SceneObject* o = TicketGameNode(parent, name, at, size);
    auto* button = o->AddComponent<platform::Button>();
    button->setTargetGraphic(o->AddComponent<platform::Image>());
    BuildButtonLabel(*o, caption);
    return button;
}

// Gives whole numbers with grouped thousands, the same in every locale: 1234567 becomes
// "1,234,567".
std::string TicketGameAmount(double value) {
    return platform::Format(platform::CultureInfo::InvariantCulture(), "{0:N0}", value);
}

// Calls a step after a pause: the scene's stand-in for an animation that reports its end.
class TicketGameScenesDelay : public platform::Component {
  public:
    // Each call starts a routine of its own and cancels none that is already waiting, so two calls
    // in a row run both steps.
    void After(float seconds, std::function<void()> step) { StartCoroutine(Run(seconds, std::move(step))); }

  private:
    // The step is taken by value because the routine outlives the call that started it; a
    // reference would dangle by the time the wait is over.
    platform::Routine Run(float seconds, std::function<void()> step) {
        co_await platform::WaitForSeconds{seconds};
        step();
    }
};

// Without a bundle the result is null and nothing is logged, since then every animator would be
// reported. With a bundle, an asset that is missing or of another type is logged by name and also
// gives null, so callers must be ready for a null controller.
std::shared_ptr<platform::AnimatorController> TicketGameController(platform::AssetBundle* bundle, const char* name) {
    if (!bundle) return nullptr;
    std::string error;
    auto controller = std::dynamic_pointer_cast<platform::AnimatorController>(
        bundle->LoadAsset<platform::RuntimeAnimatorController>(name, error));
    if (!controller) Debug::LogError(std::string("ticket game animator ") + name + ": " + error);
    return controller;
}

// A pooled effect that shows a tile and returns to its pool when its animation ends or it is ended.
void TicketGameEffectTemplate(SceneObject& pool, const std::string& name, platform::Vector2 size, platform::Color color,
                              std::shared_ptr<platform::AnimatorController> controller,
                              std::function<void(SceneObject&)> extra = {}) {
    // Everything is captured by value, so the template can still build instances after this
    // function has returned and its arguments are gone.
    AddPoolTemplate(pool.transform(), name, [size, color, controller, extra, name](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta(size);
        auto* image = root.AddComponent<platform::Image>();
        // a plate tinted by the effect's colour: the art comes without pixels, and a named picture printed
        // its name over the grid it lights
        image->setSprite(panel_widgets::Plate(name.c_str(), {255, 255, 255, 255}));
        image->setColor(color);
        image->setRaycastTarget(false);
        // Without a controller the effect gets no Animator at all and is just a tinted plate.
        if (controller) root.AddComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
        auto* effect = root.AddComponent<AnimationEffect>();
        effect->_DelaySecend = 0;
        // Both ways out lead to Despawn: the animation running to its end, and a stop from
        // outside. Dropping either listener would leave effects of that kind out of the pool.
        effect->_OnAnimationEnd.AddPersistentListener(effect, &Effect::Despawn);
        effect->_OnStopEffect.AddPersistentListener(effect, [](AnimationEffect& e, Effect*) { e.Despawn(); });
        // Runs last, so the extra step finds the image and the effect component already on the
        // root.
        if (extra) extra(root);
    });
}

// The lobby's balance texts of a ticket game, kept to the player's balances.
void TicketGameBalances(SceneObject& canvas, PlayerProxy* player, platform::Text*& gold, platform::Text*& diamonds) {
    // The two texts go back to the caller through the reference parameters, because JackAdventure
    // puts a counter on each of them.
    gold = TicketGameText(canvas, "GoldText", {-200, 320}, {260, 40});
    diamonds = TicketGameText(canvas, "DiamondText", {200, 320}, {260, 40});
    // Without a player the texts are still created; they just get no balance listeners.
    if (player) {
        player->_OnGold.AddPersistentListener(gold,
                                              [](platform::Text& t, double v) { t.setText(TicketGameAmount(v)); });
        player->_OnTicket.AddPersistentListener(diamonds,
                                                [](platform::Text& t, double v) { t.setText(TicketGameAmount(v)); });
    }
    // Writes both balances once at start, so the texts are not blank until the first balance
    // event. The diamonds shown are the proxy's Ticket value, here as in the listeners above.
    struct Shown : platform::Component {
        Ref<platform::Text> gold, diamonds;
        void Start() override {
            if (!PlayerProxy::IsExist()) return;
            if (gold) gold->setText(TicketGameAmount(PlayerProxy::Instance()->Gold()));
            if (diamonds) diamonds->setText(TicketGameAmount(PlayerProxy::Instance()->Ticket()));
        }
    };
    auto* shown = canvas.AddComponent<Shown>();
    shown->gold = gold;
    shown->diamonds = diamonds;
}

// Both games use this exit, so the five-star game also leaves through JackAdventureToLobby.
void TicketGameExit(SceneObject& canvas) {
    TicketGameButton(canvas, "ExitButton", {-560, 320}, "Lobby", {120, 52})->onClick().AddListener([] {
        JackAdventureToLobby();
    });
}

// ---- JackAdventure ----

JackAdventure_Reel* JackAdventureReel(SceneObject& reels, int i,
                                      std::shared_ptr<platform::AnimatorController> controller) {
    // The reels stand 160 apart around the middle one: index 0 gives x = -160, index 1 gives 0 and
    // index 2 gives 160.
    SceneObject* o = TicketGameNode(reels, platform::Format("Reel{0}", i), {-160.0f + 160.0f * i, 0}, {140, 140});
    // six images: the top, the two window-top images, the two back images, the window and the bottom
    const float ys[] = {210, 140, 140, 70, 70, 0, -140};
    // The index picks the height from the table above, so cell 5 lands at y = 0, the middle of the
    // reel. Two pairs of cells share a height, 1 with 2 and 3 with 4, and only their index tells
    // them apart.
    for (int k = 0; k < 7; ++k) {
        SceneObject* cell = TicketGameNode(*o, platform::Format("Symbol{0}", k), {0, ys[k]}, {130, 64});
        auto* image = cell->AddComponent<platform::Image>();
        image->setRaycastTarget(false);
        // only the window image is seen; the others carry the strip's sprites past it
        if (k != 5) image->setColor(platform::Color::FromBytes(255, 255, 255, 0));
    }
    auto* animator = o->AddComponent<platform::Animator>();
    if (controller) animator->setRuntimeAnimatorController(controller);
    auto* reel = o->AddComponent<JackAdventure_Reel>();
    reel->_OrderIndex = i;
    // Called last, when the cells, the animator and the order index are all in place.
    reel->FindParts();
    return reel;
}

// The build order matters: parameters before the proxy and the ring that use them, objects before
// the lists that collect them, and all components before the wiring. The bundle may be missing;
// the scene is then still built, with default parameters and no animator controllers.
void BuildJackAdventure(platform::Scene& scene) {
    BuildSceneChangeKit(scene);
    // the reels' animator reports its loops and stops through this behaviour (again is harmless)
    platform::StateMachineBehaviourRegistry::Register<JackAdventure_ReelState>("JackAdventure_ReelState");
    std::shared_ptr<platform::AssetBundle> bundle = OpenSlotTitleBundle("JackAdventure");
    // All three parameter objects exist from the start and are filled only when the bundle has
    // their data, so the code below never meets a null parameter.
    auto machine = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>();
    auto ranks = std::make_shared<SlotModule::SlotModule_SymbolRankParameter>();
    auto wheelParameter = std::make_shared<JackAdventureWheelGameParameter>();
    if (bundle) {
        if (auto j = ReadTitleParameter(*bundle, "SlotModule_SlotsMachineParameter"))
            *machine = SlotModule::SlotModule_SlotsMachineParameter::FromJson(*j);
        if (auto j = ReadTitleParameter(*bundle, "SlotModule_SymbolRankParameter"))
            *ranks = SlotModule::SlotModule_SymbolRankParameter::FromJson(*j);
        if (auto j = ReadTitleParameter(*bundle, "JackAdventureWheelGameParameter"))
            *wheelParameter = JackAdventureWheelGameParameter::FromJson(*j);
    }

    // ---- services ----
    SceneObject* services = SceneObject::Create("JackAdventureServices");
    auto* proxy = services->AddComponent<JackAdventureGameProxy>();
    proxy->_SlotsMachineParameter = machine;
    proxy->_SymbolRankParameter = ranks;
    // The wheel parameter is shared, not copied: the proxy, the wheel player and the ring below
    // all use this one object.
    proxy->_WheelGameParameter = wheelParameter;
    services->AddComponent<JackAdventureServerData>();
    // The two requests live on separate child objects, each with its own RpcRequester, so the
    // GetComponent calls below cannot pick up the other one's.
    SceneObject* infoObject = services->CreateChild("InfoRequester");
    BuildRpcRequester(*infoObject);
    auto* panel = infoObject->AddComponent<JackAdventureTicketMainPanel>();
    panel->_RpcRequester = infoObject->GetComponent<RpcRequester>();
    SceneObject* playObject = services->CreateChild("PlayRequester");
    BuildRpcRequester(*playObject);
    auto* server = playObject->AddComponent<JackAdventureServerPlayer>();
    server->_RpcRequester = playObject->GetComponent<RpcRequester>();
    auto* delay = services->AddComponent<TicketGameScenesDelay>();

    // ---- effects ----
    SceneObject* pool = SceneObject::Create("EffectPool");
    pool->AddComponent<EffectPool>();
    // Each controller is loaded once and shared. The win controller serves four templates, which
    // differ only in size, colour and extra parts.
    auto lampController = TicketGameController(bundle.get(), "JackAdventureLamp");
    auto winController = TicketGameController(bundle.get(), "JackAdventureWinEffect");
    // The size equals that of a ring grid, 90 by 80, so a lamp covers exactly the grid it lights.
    TicketGameEffectTemplate(*pool, kTicketGameLamp, {90, 80}, platform::Color::FromBytes(255, 230, 90, 140),
                             lampController);
    TicketGameEffectTemplate(*pool, kTicketGameWin, {130, 130}, platform::Color::FromBytes(255, 120, 60, 140),
                             winController);
    TicketGameEffectTemplate(*pool, kTicketGameFrame, {140, 140}, platform::Color::FromBytes(90, 255, 140, 120),
                             winController);
    TicketGameEffectTemplate(*pool, kTicketGameJackEffect, {140, 140}, platform::Color::FromBytes(255, 255, 255, 90),
                             winController);
    TicketGameEffectTemplate(*pool, kTicketGameShare, {130, 60}, platform::Color::FromBytes(40, 40, 40, 160),
                             winController, [](SceneObject& root) {
                                 // The item turns a pooled plate into a win label. Its text is
                                 // emptied on _OnInit, so an amount from an earlier use does not
                                 // linger, and the gold or diamond event then writes amount and
                                 // unit together.
                                 auto* item = root.AddComponent<JackAdventureWinItem>();
                                 platform::Text* amount = TicketGameText(root, "Amount", {0, 0}, {130, 50});
                                 item->_OnInit.AddPersistentListener(amount, [](platform::Text& t) { t.setText(""); });
                                 item->_OnGold.AddPersistentListener(amount, [](platform::Text& t, double v) {
                                     t.setText(TicketGameAmount(v) + " gold");
                                 });
                                 item->_OnTicket.AddPersistentListener(amount, [](platform::Text& t, double v) {
                                     t.setText(TicketGameAmount(v) + " diamonds");
                                 });
                             });

    // ---- the screen ----
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    platform::EnsureRectTransform(*canvas);
    PlayerProxy* player = ScenePlayer(scene);
    platform::Text *gold = nullptr, *diamonds = nullptr;
    TicketGameBalances(*canvas, player, gold, diamonds);
    // The counters sit on the same objects as the texts and write each value they pass through,
    // which is how a balance is seen to count up or down at the end of a series.
    auto* goldCounter = gold->sceneObject()->AddComponent<DoubleCounter>();
    goldCounter->_OnValue.AddPersistentListener(gold,
                                                [](platform::Text& t, double v) { t.setText(TicketGameAmount(v)); });
    auto* diamondCounter = diamonds->sceneObject()->AddComponent<DoubleCounter>();
    diamondCounter->_OnValue.AddPersistentListener(diamonds,
                                                   [](platform::Text& t, double v) { t.setText(TicketGameAmount(v)); });
    TicketGameExit(*canvas);
    // the win, the free games and the big win inside the ring of grids (the ring's middle is at -120)
    platform::Text* win = TicketGameText(*canvas, "WinText", {-120, 170}, {400, 40});
    platform::Text* freeGames = TicketGameText(*canvas, "FreeGames", {-120, 120}, {300, 36});
    // Stays hidden until the first free-game count arrives; the end of the series hides it again.
    freeGames->sceneObject()->SetActive(false);
    platform::Text* bigWin = TicketGameText(*canvas, "BigWinText", {-120, -200}, {400, 44});
    // Shown by the score player's play event and hidden again by the next accepted press of the
    // play button, so it remains visible between two plays.
    bigWin->sceneObject()->SetActive(false);

    // the ring of 24 grids around the reels, and the reels
    SceneObject* ring = TicketGameNode(*canvas, "Ring", {-120, 0}, {700, 620});
    // The grids come from the wheel parameter, index and place alike, so the ring's look is data
    // and not code. A grid without an identity keeps an image with no sprite.
    for (const auto& entry : wheelParameter->IndexAndPosition()) {
        SceneObject* grid = TicketGameNode(*ring, platform::Format("Grid{0}", entry._GridIndex),
                                           {entry._Pos.x, entry._Pos.y}, {90, 80});
        auto* image = grid->AddComponent<platform::Image>();
        image->setRaycastTarget(false);
        if (const auto* id = wheelParameter->IdentityOfGrid(entry._GridIndex)) image->setSprite(id->_MarySprite);
    }
    // Has the ring's centre and size, so a grid's position means the same for an effect placed
    // under it.
    SceneObject* lamps = TicketGameNode(*ring, "Lamps", {0, 0}, {700, 620});
    auto* wheel = ring->AddComponent<JackAdventureWheelRunPlayer>();
    wheel->_WheelGameParameter = wheelParameter;
    wheel->_EffectRoot = lamps->transform();
    // The start grids divide the ring of 24 evenly: four of them lie 24 / 4 = 6 apart, and the two
    // for the train lie 24 / 2 = 12 apart.
    wheel->_startGrids = {0, 6, 12, 18};
    wheel->_startTrainGrids = {0, 12};

    auto reelController = TicketGameController(bundle.get(), "JackAdventureReel");
    SceneObject* reels = TicketGameNode(*ring, "Reels", {0, 0}, {480, 160});
    auto* gamePlayer = reels->AddComponent<JackAdventureGamePlayer>();
    // The game player gets the counters themselves, in addition to the balance events wired below
    // that tell them what to count to.
    gamePlayer->_OnPlayerGold = goldCounter;
    gamePlayer->_OnPlayerTicket = diamondCounter;
    for (int i = 0; i < kTicketGameReels; ++i) JackAdventureReel(*reels, i, reelController);
    using R = SlotModule::SlotModule_SymbolRank;
    // The opening ranks are fixed here and do not depend on the bundle.
    gamePlayer->_InitialRank = {R::Ten, R::Jack, R::Queen, R::Queen, R::King, R::Ten, R::Jack, R::Ten, R::King};
    auto* spin = reels->AddComponent<JackAdventure_SpinPlayer>();
    // One root serves both the spin player's effects and the pay results' frames and win labels,
    // and the pay result player itself sits on it.
    SceneObject* payEffects = TicketGameNode(*ring, "PayEffects", {0, 0}, {700, 620});
    spin->_EffectRoot = payEffects->transform();
    spin->_EffectName = kTicketGameJackEffect;
    auto* pay = payEffects->AddComponent<JackAdventurePayResultPlayer>();
    pay->_EffectRoot = payEffects->transform();
    pay->_frameEffectName = kTicketGameFrame;
    pay->_frameWinEffectName = kTicketGameShare;
    auto* score = services->AddComponent<JackAdventureScorePlayer>();
    score->_TicketRatio = 10;
    // The gates are listed in rising order. Each event only writes its name into the big-win text;
    // making that text visible is left to the play event below.
    for (auto [name, gate] :
         std::vector<std::pair<const char*, double>>{{"Big win", 5}, {"Mega win", 10}, {"Super win", 20}}) {
        score->_BigWinEventList.emplace_back();
        score->_BigWinEventList.back().Name = name;
        score->_BigWinEventList.back().Gate = gate;
        // The name is copied into the listener as a string, so it does not depend on the loop's
        // variables, which are gone after each turn.
        score->_BigWinEventList.back().Event.AddPersistentListener(
            bigWin, [name = std::string(name)](platform::Text& t) { t.setText(name); });
    }

    // Jack, the grass, the banner and the reward table
    auto* ui = canvas->AddComponent<JackAdventureUIController>();

    // the sounds: the lamp run's steps, the special grids' win, the free-game banner and the wins
    auto* sounds = TicketGameNode(*canvas, "JackAdventureAudio", {0, 0}, {1, 1})->AddComponent<platform::AudioSource>();
    wheel->_runningAudio = platform::AudioClip::Create("JackAdventure_LampStep", 0.1f);
    // The clip arrives with the event and may be null, in which case that step is silent.
    wheel->_OnRunning.AddPersistentListener(
        sounds, [](platform::AudioSource& source, const std::shared_ptr<platform::AudioClip>& clip) {
            if (clip) source.PlayOneShot(clip);
        });
    // Pairs each event with the clip it plays. The pointers lead into the two components and are
    // needed only during the loop below, so the table may go out of scope afterwards.
    const std::pair<Event<>*, const char*> kJackAdventureSounds[] = {
        {&gamePlayer->_OnMarySpWinAudio, "JackAdventure_SpWin"},
        {&ui->_OnFreeGameAudio, "JackAdventure_FreeGame"},
        {&ui->_OnBigWinAudio, "JackAdventure_BigWin"},
        {&ui->_OnWinAudio, "JackAdventure_Win"}};
    // The clip is created once, when the listener is added, and kept in the listener; playing the
    // sound again reuses it.
    for (const auto& [event, name] : kJackAdventureSounds)
        event->AddPersistentListener(sounds, [clip = platform::AudioClip::Create(name, 1.0f)](
                                                 platform::AudioSource& source) { source.PlayOneShot(clip); });
    SceneObject* jack = TicketGameNode(*canvas, "Jack", {470, 180}, {140, 140});
    jack->AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("JackAdventure_Jack", 140, 140));
    auto* jackAnimator = jack->AddComponent<platform::Animator>();
    jackAnimator->setRuntimeAnimatorController(TicketGameController(bundle.get(), "JackAdventureJack"));
    SceneObject* grass = TicketGameNode(*canvas, "Grass", {470, 90}, {200, 40});
    auto* grassAnimator = grass->AddComponent<platform::Animator>();
    grassAnimator->setRuntimeAnimatorController(TicketGameController(bundle.get(), "JackAdventureGrass"));
    SceneObject* banner = TicketGameNode(*canvas, "FreeGameBanner", {0, 160}, {300, 40});
    auto* bannerAnimator = banner->AddComponent<platform::Animator>();
    bannerAnimator->setRuntimeAnimatorController(TicketGameController(bundle.get(), "JackAdventureBanner"));
    // The three animators are handed over by hand, since they sit on sibling objects and not on
    // the canvas that holds the controller.
    ui->_JackAnimator = jackAnimator;
    ui->_GrassAnimator = grassAnimator;
    ui->_FreeSpinAnimator = bannerAnimator;
    ui->_JackWin2 = {R::Queen};
    SceneObject* table = TicketGameNode(*canvas, "RewardTable", {470, -80}, {240, 320});
    auto redeemController = TicketGameController(bundle.get(), "JackAdventureRedeem");
    for (int k = 0; k < kTicketGameRedeems; ++k) {
        // The rows lie 80 apart from the top down: k = 0 to 3 gives y = 120, 40, -40 and -120. At
        // a height of 70 that leaves a gap of 10, and all four fit the 320 high table.
        SceneObject* row = TicketGameNode(*table, platform::Format("Redeem{0}", k), {0, 120.0f - 80.0f * k}, {240, 70});
        row->AddComponent<platform::Animator>()->setRuntimeAnimatorController(redeemController);
        auto* item = row->AddComponent<JackAdventureRedeemItem>();
        auto* symbol = TicketGameNode(*row, "Symbol", {-80, 0}, {64, 64})->AddComponent<platform::Image>();
        symbol->setRaycastTarget(false);
        platform::Text* amount = TicketGameText(*row, "Score", {40, 0}, {150, 40});
        platform::Text* kind = TicketGameText(*row, "Kind", {40, -26}, {150, 20});
        item->_OnSymbol.AddPersistentListener(symbol, &platform::Image::setSprite);
        item->_OnScore.AddPersistentListener(amount,
                                             [](platform::Text& t, double v) { t.setText(TicketGameAmount(v)); });
        // Gold and diamonds each report with their own flag. Only a true flag writes, so a false
        // one cannot wipe out the unit the other event has set, whichever comes first.
        item->_OnGold.AddPersistentListener(kind, [](platform::Text& t, bool on) {
            if (on) t.setText("gold");
        });
        item->_OnTicket.AddPersistentListener(kind, [](platform::Text& t, bool on) {
            if (on) t.setText("diamonds");
        });
    }
    ui->_RedeemRoot = table->transform();
    // Needs the root set and all rows built, as it collects the items from under that root.
    ui->FindRedeemItems();

    // the stakes and the play button
    SceneObject* stakes = TicketGameNode(*canvas, "Stakes", {-120, -330}, {500, 60});
    // With a step of 170 and a width of 150 the buttons stand at x = -170, 0 and 170, with a gap
    // of 20. The caption is a dash until the stakes have arrived.
    for (int i = 0; i < kTicketGameStakes; ++i) {
        platform::Button* b =
            TicketGameButton(*stakes, platform::Format("Stake{0}", i), {-170.0f + 170.0f * i, 0}, "-", {150, 52});
        auto* item = b->sceneObject()->AddComponent<JackAdventureBetItem>();
        item->_image = b->sceneObject()->GetComponent<platform::Image>();
        // Relies on the label being the button's first child.
        platform::Text* caption =
            b->sceneObject()->transform()->GetChild(0)->sceneObject()->GetComponent<platform::Text>();
        item->_ShowStringEvent.AddPersistentListener(caption, &platform::Text::setText);
        platform::Image* look = item->_image.get();
        // One entry for each of the two looks: amber for the chosen stake, white for the others.
        item->_ButtonEvents.resize(2);
        item->_ButtonEvents[0].Status = ButtonStatus::Selected;
        item->_ButtonEvents[0]._DoEvent.AddPersistentListener(
            look, [](platform::Image& im) { im.setColor(platform::Color::FromBytes(255, 200, 60)); });
        item->_ButtonEvents[1].Status = ButtonStatus::NotSelected;
        item->_ButtonEvents[1]._DoEvent.AddPersistentListener(
            look, [](platform::Image& im) { im.setColor(platform::Color::white()); });
        // A click goes to the item first, whose _ClickIndexEvent then tells the group which index
        // was chosen; the group is what sets the choice.
        b->onClick().AddListener([i = Ref<JackAdventureBetItem>(item)] {
            if (i) i->OnClickIndex();
        });
    }
    auto* group = stakes->AddComponent<JackAdventureBetGroup>();
    // Must come after the buttons are built and before the loop below, because it fills the list
    // that the loop walks.
    group->FindItems();
    for (auto& item : group->_JackAdventureBetItemLists)
        item->_ClickIndexEvent.AddPersistentListener(group, &JackAdventureBetGroup::ChooseIndex);
    platform::Button* play = TicketGameButton(*canvas, "PlayButton", {300, -330}, "Play", {150, 56});
    // Blocked until the stakes have been received, as a play before that would have no stake to
    // use.
    play->setInteractable(false);

    // ---- the wiring ----
    Ref<platform::Button> playRef = play;
    Ref<JackAdventureServerPlayer> serverRef = server;
    Ref<JackAdventureGamePlayer> playerRef = gamePlayer;
    Ref<platform::Text> winRef = win, freeRef = freeGames, bigRef = bigWin;
    // The panel's answer first has to fill the stake group; the success event then opens the play
    // button.
    panel->_UseDiamond.AddPersistentListener(
        group, [](JackAdventureBetGroup& g, const std::vector<int32_t>& v) { g.SetBetCoinGroup(v); });
    panel->_OnAPISuccess.AddListener([playRef] {
        if (playRef) playRef->setInteractable(true);
    });
    // a stake is spent only while no series runs
    play->onClick().AddListener([p = Ref<JackAdventureGameProxy>(proxy), serverRef, playerRef, winRef, bigRef] {
        // The state is tested at the press itself and not left to the button's look: a play under
        // way, a request in flight or a show still running each make the press do nothing. A
        // missing game player counts as not running, but a missing proxy or server player stops
        // the press.
        if (!p || !serverRef || serverRef->Playing() || serverRef->InFlight() || (playerRef && playerRef->Running()))
            return;
        // Cleared by hand, because the win listeners below write only amounts above zero; after a
        // losing play the previous win would otherwise stay on screen.
        if (winRef) winRef->setText("");
        if (bigRef) bigRef->sceneObject()->SetActive(false);
        // The proxy answers in one of two ways, both wired below: it asks for the server call, or
        // it reports too few diamonds. In the second case the button was never blocked, so the
        // player can choose a lower stake and press again.
        p->OnSpin();
    });
    proxy->_OnCallAPI.AddPersistentListener(server, &JackAdventureServerPlayer::StartCallApi);
    proxy->_OnOutOfTicket.AddListener([] {
        if (WindowManager::IsExist()) WindowManager::Instance()->Prompt("Not enough diamonds");
    });
    // The button is blocked when the call starts. It is released in three places: on an error,
    // after a normal stop and after an automatic one. A new way to end a play has to release it
    // too, or the game stays locked.
    server->_StartCallApi.AddListener([playRef] {
        if (playRef) playRef->setInteractable(false);
    });
    server->_APIERROR.AddListener([playRef] {
        if (playRef) playRef->setInteractable(true);
    });
    // The server's result is complete at this point, and the show begins. From here on the game
    // player hands out the parts and waits for their stop events.
    server->_EndCallApi.AddPersistentListener(gamePlayer, &JackAdventureGamePlayer::Play);
    // These lines send the game player's orders out: reels to the spin player, lamp runs to the
    // wheel, and the final win to the score player. The matching stop events further down bring
    // control back to it.
    gamePlayer->_OnSpin.AddPersistentListener(spin, &JackAdventure_SpinPlayer::Play);
    gamePlayer->_OnMarySpin.AddPersistentListener(wheel, &JackAdventureWheelRunPlayer::Go);
    gamePlayer->_OnMarySpWin.AddPersistentListener(wheel, &JackAdventureWheelRunPlayer::ShowGrid);
    gamePlayer->_OnJackReset.AddPersistentListener(ui, &JackAdventureUIController::JackReset, true);
    // The text is switched on with the first count, so a series without free games never shows it.
    gamePlayer->_OnFreeSpinPlayAdd.AddPersistentListener(freeGames, [](platform::Text& t, int32_t n) {
        t.sceneObject()->SetActive(true);
        t.setText(platform::Format("Free games: {0}", n));
    });
    gamePlayer->_OnScorePlayer.AddPersistentListener(score, &JackAdventureScorePlayer::StartEffectPlay);
    // The reels' answer to _OnSpin: without it the game player would not learn that the inner
    // reels have stopped.
    spin->_OnStop.AddPersistentListener(gamePlayer, &JackAdventureGamePlayer::InnerStop);
    // The reels are taken from the game player's own list, and empty entries are skipped. Each
    // reel reports to the spin player, which reports onward through _OnStop above.
    for (auto& reel : gamePlayer->_JackAdventure_Reel)
        if (reel) reel->_OnFeatureEvent.AddPersistentListener(spin, &JackAdventure_SpinPlayer::ReelStopEvent);
    wheel->_OnWheelStop.AddPersistentListener(gamePlayer, &JackAdventureGamePlayer::OuterMaryStop);
    pay->_OnCommonStop.AddPersistentListener(gamePlayer, &JackAdventureGamePlayer::CommonPayResultStop);
    // Running to the end and being passed over lead to the same method, so a skipped pay result
    // goes on just like one that was shown in full.
    pay->_OnStop.AddPersistentListener(gamePlayer, &JackAdventureGamePlayer::PayResultStop);
    pay->_OnPass.AddPersistentListener(gamePlayer, &JackAdventureGamePlayer::PayResultStop);
    pay->_OnTrainStart.AddPersistentListener(wheel, &JackAdventureWheelRunPlayer::PlayLoopWheelItemAnimation);
    // the winning lamp loops while its result shows, and flashes once when it is over
    pay->_OnStart.AddListener([w = Ref<JackAdventureWheelRunPlayer>(wheel), g = Ref<JackAdventure_SpinPlayer>(spin)] {
        // The round on show is looked up by the spin player's current round, and its outer index
        // names the grid whose lamp is to loop. Any missing part, the round's data included,
        // leaves the lamp alone.
        if (!w || !g || !JackAdventureServerData::IsExist()) return;
        if (const JackAdventureTicketData* r = JackAdventureServerData::Instance()->Round(g->currentRound))
            w->PlayCurrentWheelItemAnimation(r->outerIndex);
    });
    gamePlayer->_OnPayResultStop.AddPersistentListener(wheel, &JackAdventureWheelRunPlayer::StopWheelItemAnimation);
    // The amounts take a detour: from the pay result to the interface controller, and only from
    // there to the win text. Both steps are needed for the text to change.
    pay->_OnGold.AddPersistentListener(ui, &JackAdventureUIController::SetGold);
    pay->_OnTicket.AddPersistentListener(ui, &JackAdventureUIController::SetTicket);
    // A zero leaves the text as it is. A round that wins 500 gold followed by one that wins
    // nothing still shows "Win 500 gold".
    ui->_OnGold.AddPersistentListener(win, [](platform::Text& t, double v) {
        if (v > 0) t.setText("Win " + TicketGameAmount(v) + " gold");
    });
    ui->_OnTicket.AddPersistentListener(win, [](platform::Text& t, double v) {
        if (v > 0) t.setText("Win " + TicketGameAmount(v) + " diamonds");
    });
    // As with the pay results, passing over the score show and letting it end both continue in the
    // same method.
    score->_OnPass.AddPersistentListener(gamePlayer, &JackAdventureGamePlayer::ScorePlayerStop);
    score->_ScoreEffectEnd.AddPersistentListener(gamePlayer, &JackAdventureGamePlayer::ScorePlayerStop);
    // Replaces the single round's amount in the same text with the total of the series.
    score->_totalWinEvent.AddPersistentListener(
        win, [](platform::Text& t, double v) { t.setText("Total " + TicketGameAmount(v) + " gold"); });
    // the big win shows a while, then the series ends
    score->_PlayEvent.AddListener(
        [bigRef, d = Ref<TicketGameScenesDelay>(delay), s = Ref<JackAdventureScorePlayer>(score)] {
            if (bigRef) bigRef->sceneObject()->SetActive(true);
            // No animation reports the end of the big win here, so the delay does it: after 1.5
            // seconds ScoreEffectEnd is called, and the end event wired above lets the game player
            // go on.
            if (d)
                d->After(1.5f, [s] {
                    if (s) s->ScoreEffectEnd();
                });
        });
    // the series is over: the balances count to the server's, and the next play is allowed
    gamePlayer->_OnPlayerGoldEvent.AddPersistentListener(goldCounter, [](DoubleCounter& c, double v) { c.Play(v); });
    gamePlayer->_OnPlayerTicketEvent.AddPersistentListener(diamondCounter,
                                                           [](DoubleCounter& c, double v) { c.Play(v); });
    // The same event also sets the player's own balance, so the change is not limited to this
    // scene's counter text.
    gamePlayer->_OnPlayerGoldEvent.AddListener([](double v) {
        if (PlayerProxy::IsExist()) PlayerProxy::Instance()->Gold(v);
    });
    gamePlayer->_OnPlayerTicketEvent.AddListener([](double v) {
        if (PlayerProxy::IsExist()) PlayerProxy::Instance()->Ticket(v);
    });
    // Ends the show only: it hands out the credit and hides the free-game text. The next play is
    // released by the two stop events below.
    gamePlayer->_OnStop.AddListener([playerRef, freeRef] {
        if (playerRef) playerRef->SetPlayerCredit(0.5f);
        if (freeRef) freeRef->sceneObject()->SetActive(false);
    });
    // The playing state and the button are reset together, because the press handler checks both.
    // Enabling the button alone would leave a button that does nothing.
    gamePlayer->_OnNormalStop.AddListener([serverRef, playRef] {
        if (serverRef) serverRef->IsPlay(false);
        if (playRef) playRef->setInteractable(true);
    });
    // An automatic stop must release the game just as a normal one does, so it has the same two
    // steps.
    gamePlayer->_OnAutoStop.AddListener([serverRef, playRef] {
        if (serverRef) serverRef->IsPlay(false);
        if (playRef) playRef->setInteractable(true);
    });

#ifdef GLIX_TESTER_TOOLS
    // the tester's input panel: the inputs are collected and kept (the play never carries them)
    SceneObject* hacker = TicketGameNode(*canvas, "HackerPanel", {0, 0}, {900, 300});
    hacker->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(20, 20, 20, 230));
    // Builds a row of fields named by prefix and index and returns them in order; with a step of
    // 160 three fields stand at x = -300, -140 and 20. It captures the panel by reference, which
    // holds because it is called only during the build.
    auto inputs = [&](const char* name, int count, float y) {
        std::vector<Ref<platform::InputField>> out;
        for (int k = 0; k < count; ++k)
            out.emplace_back(
                panel_widgets::Input(*hacker, platform::Format("{0}{1}", name, k), {-300.0f + 160.0f * k, y}));
        return out;
    };
    server->_HackerInnerObjText = inputs("InnerObj", 3, 110);
    // The builder returns a list even for one field, so the single field is taken out of it.
    server->_HackerOuterIndexText = inputs("OuterIndex", 1, 55)[0];
    server->_HackerFgInnerObjText = inputs("FgInnerObj", 3, 0);
    server->_HackerFgOuterIndexText = inputs("FgOuterIndex", 3, -55);
    server->_HackerSpIndexText = inputs("SpIndex", 3, -110);
    Ref<JackAdventureServerPlayer> hackerServer = server;
    Ref<SceneObject> hackerRef = hacker;
    TicketGameButton(*hacker, "SetButton", {330, 60}, "Set", {120, 48})->onClick().AddListener([hackerServer] {
        if (hackerServer) hackerServer->HackerSet();
    });
    TicketGameButton(*hacker, "EndButton", {330, -10}, "End", {120, 48})->onClick().AddListener([hackerServer] {
        if (hackerServer) hackerServer->EndHacker();
    });
    TicketGameButton(*hacker, "CloseButton", {330, -80}, "Close", {120, 48})->onClick().AddListener([hackerRef] {
        if (hackerRef) hackerRef->SetActive(false);
    });
    // The panel starts closed and is opened by the button below, which sits on the canvas and not
    // on the panel, where it would be hidden with it.
    hacker->SetActive(false);
    TicketGameButton(*canvas, "HackerButton", {-560, 250}, "Test", {120, 48})->onClick().AddListener([hackerRef] {
        if (hackerRef) hackerRef->SetActive(true);
    });
#endif

    // on start: the stakes are asked for and the light waits on a start grid
    struct Opening : platform::Component {
        Ref<JackAdventureTicketMainPanel> panel;
        Ref<JackAdventureWheelRunPlayer> wheel;
        void Start() override {
            if (wheel) wheel->Initialize(false);
            if (panel) panel->OpenPanel();
        }
    };
    auto* opening = services->AddComponent<Opening>();
    // The two fields are set after the component was added; Start reads them later and skips
    // whichever is empty.
    opening->panel = panel;
    opening->wheel = wheel;
}

// ---- the five-star game ----

struct SambaTicketSceneParameter {
    // Also the value used when the bundle or this entry is missing.
    float _DelayDuration = 0.5f;
    std::vector<std::vector<std::pair<double, bool>>> tiers;  // per tier: (gate, needs a bonus item)
};

// Never fails: without a bundle or without the entry it returns the default delay and no tiers,
// and single faulty entries fall back on their own.
SambaTicketSceneParameter SambaTicketSceneRead(platform::AssetBundle* bundle) {
    SambaTicketSceneParameter p;
    if (!bundle) return p;
    auto j = ReadTitleParameter(*bundle, "SambaTicketParameter");
    if (!j) return p;
    p._DelayDuration = AnswerValue::Read<float>(*j, "_DelayDuration").value_or(p._DelayDuration);
    for (const auto& tier : j->value("_BigWinEventsList", platform::Json::array())) {
        // The tier is added before its data is checked, so a faulty one becomes an empty list
        // instead of vanishing. With three entries of which the second is no object, the third
        // still has index 2.
        p.tiers.emplace_back();
        if (!tier.is_object()) continue;
        for (const auto& e : tier.value("_BigWinEvents", platform::Json::array()))
            if (e.is_object())
                p.tiers.back().emplace_back(AnswerValue::Read<double>(e, "Gate").value_or(0.0),
                                            e.value("NeedBonusItem", false));
    }
    return p;
}

// Built in the same order as JackAdventure. One game goes: tier button, server call, board, then a
// loop of pick, end check and next row, until the score player takes over and the stage end hides
// the board again.
void BuildSambaTicket(platform::Scene& scene) {
    BuildSceneChangeKit(scene);
    std::shared_ptr<platform::AssetBundle> bundle = OpenSlotTitleBundle("SambaTicket");
    const SambaTicketSceneParameter parameter = SambaTicketSceneRead(bundle.get());

    SceneObject* services = SceneObject::Create("SambaTicketServices");
    services->AddComponent<SambaTicketServerData>();
    SceneObject* infoObject = services->CreateChild("InfoRequester");
    BuildRpcRequester(*infoObject);
    auto* panel = infoObject->AddComponent<SambaTicketMainPanel>();
    panel->_RpcRequester = infoObject->GetComponent<RpcRequester>();
    // Separate from the info requester for the same reason as in JackAdventure: each component
    // gets the RpcRequester on its own object.
    SceneObject* playObject = services->CreateChild("PlayRequester");
    BuildRpcRequester(*playObject);
    auto* server = playObject->AddComponent<SambaTicketServerPlayer>();
    server->_RpcRequester = playObject->GetComponent<RpcRequester>();
    auto* chooser = services->AddComponent<SambaTicketChoosePlayer>();
    auto* end = services->AddComponent<SambaTicketEndPlayer>();
    // The only single value taken from the bundle; the tiers are used further down for the big-win
    // events.
    end->_DelayDuration = parameter._DelayDuration;
    auto* scorePlayer = services->AddComponent<SambaTicketScorePlayer>();
    auto* stars = services->AddComponent<SambaTicketStarBonus>();
    auto* delay = services->AddComponent<TicketGameScenesDelay>();

    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    platform::EnsureRectTransform(*canvas);
    PlayerProxy* player = ScenePlayer(scene);
    platform::Text *gold = nullptr, *diamonds = nullptr;
    TicketGameBalances(*canvas, player, gold, diamonds);
    TicketGameExit(*canvas);

    // the tiers
    SceneObject* tiers = TicketGameNode(*canvas, "Tiers", {0, 220}, {900, 100});
    // Both lists get their full size before the loop, which keeps references into the first one
    // while it adds listeners; growing it there would move the entries.
    panel->_TicketGameEvents.resize(kTicketGameStakes);
    server->_ChooseDiamondIndexEvent.resize(kTicketGameStakes);
    std::vector<Ref<platform::Button>> tierButtons;
    for (int i = 0; i < kTicketGameStakes; ++i) {
        platform::Button* b =
            TicketGameButton(*tiers, platform::Format("Tier{0}", i), {-300.0f + 300.0f * i, 0}, "-", {220, 80});
        // Kept so that all tiers can be switched off and on together while a game runs.
        tierButtons.emplace_back(b);
        platform::Text* caption =
            b->sceneObject()->transform()->GetChild(0)->sceneObject()->GetComponent<platform::Text>();
        // Added after the label, so the caption remains the button's first child.
        platform::Text* bonus = TicketGameText(*b->sceneObject(), "Bonus", {0, -28}, {200, 22});
        // a dark plate, under its light caption and bonus line, enabled or dimmed while a game runs
        b->sceneObject()->GetComponent<platform::Image>()->setColor(platform::Color::FromBytes(52, 72, 140));
        caption->setColor(platform::Color::white());
        auto& events = panel->_TicketGameEvents[static_cast<size_t>(i)];
        // The diamond count is the price and goes to the caption. The three events after it
        // describe the five-star prize and share one line, so the last of them to fire is the one
        // that is read.
        events._useDiamondEvent.AddPersistentListener(
            caption, [](platform::Text& t, int32_t v) { t.setText(std::to_string(v) + " diamonds"); });
        events._GoldEvent.AddPersistentListener(
            bonus, [](platform::Text& t, double v) { t.setText("5 stars: " + TicketGameAmount(v) + " gold"); });
        events._DiamondEvent.AddPersistentListener(
            bonus, [](platform::Text& t, double v) { t.setText("5 stars: " + TicketGameAmount(v) + " diamonds"); });
        events._PremiumDaysEvent.AddPersistentListener(
            bonus, [](platform::Text& t, int32_t v) { t.setText("5 stars: " + std::to_string(v) + " premium days"); });
        // A tier with enough diamonds leads to the server call through its own event; too few
        // diamonds go to the prompt wired below the loop.
        events._StartUseDiamondEvent.AddPersistentListener(server, &SambaTicketServerPlayer::StartCallApi);
        b->onClick().AddListener([p = Ref<SambaTicketMainPanel>(panel), s = Ref<SambaTicketServerPlayer>(server), i] {
            // Checked at the press too, since the buttons are blocked only when the server's
            // answer arrives. A second press while the request is still out is stopped here.
            if (!p || !s || s->Playing() || s->InFlight()) return;
            p->StartUseDiamondEvent(i);
        });
    }
    panel->_OnOutOfTicket.AddListener([] {
        if (WindowManager::IsExist()) WindowManager::Instance()->Prompt("Not enough diamonds");
    });

    // the board: three rows of five buttons, shown while a game runs; the row of the current gate is open
    SceneObject* board = TicketGameNode(*canvas, "Board", {0, -60}, {900, 330});
    // Starts hidden; the server's answer shows it and the end of the stage hides it.
    board->SetActive(false);
    platform::Text* gateText = TicketGameText(*board, "GateText", {-300, 120}, {200, 36});
    platform::Text* multiText = TicketGameText(*board, "MultiText", {300, 120}, {200, 36});
    platform::Text* scoreText = TicketGameText(*board, "ScoreText", {0, 120}, {240, 36});
    for (int gate = 0; gate < 3; ++gate) {
        // The rows go down by 78: gates 0 to 2 give y = 66, -12 and -90. With a height of 72 the
        // first row's top is at 66 + 36 = 102, just where the 36 high header texts at 120 end.
        SceneObject* rowObject =
            TicketGameNode(*board, platform::Format("Row{0}", gate), {0, 66.0f - 78.0f * gate}, {880, 72});
        // Taken by reference, so the buttons stored below land in the chooser's own list and not
        // in a copy.
        SambaTicketChoosePlayer::ButtonList& row = chooser->_ButtonList[static_cast<size_t>(gate)];
        for (int i = 0; i < 5; ++i) {
            // Five buttons of width 150 with a step of 170 stand at x = -340 to 340, which leaves
            // 20 between them and keeps them inside the 880 wide row.
            platform::Button* b = TicketGameButton(*rowObject, platform::Format("Button{0}", i),
                                                   {-340.0f + 170.0f * i, 0}, "?", {150, 66});
            auto* button = b->sceneObject()->AddComponent<SambaTicketButton>();
            button->_buttonIndex = i;
            platform::Text* caption =
                b->sceneObject()->transform()->GetChild(0)->sceneObject()->GetComponent<platform::Text>();
            platform::Image* look = b->sceneObject()->GetComponent<platform::Image>();
            // What a button hides and its value come in separate events, so the kind is remembered
            // between them. The string is shared by four listeners of one button, and each button
            // has its own.
            auto kind = std::make_shared<std::string>();
            button->_InitialEvent.AddPersistentListener(caption, [](platform::Text& t) { t.setText("?"); });
            // A reset has to undo both things a reveal changes, the caption and the colour; the
            // first listener restores one and the next the other.
            button->_ResetAnimator.AddPersistentListener(caption, [](platform::Text& t) { t.setText("?"); });
            button->_ResetAnimator.AddPersistentListener(
                look, [](platform::Image& im) { im.setColor(platform::Color::white()); });
            button->_goldEvent.AddListener([kind] { *kind = "gold"; });
            button->_starEvent.AddListener([kind] { *kind = "star"; });
            button->_outEvent.AddListener([kind] { *kind = "out"; });
            // Depends on the kind event coming first. Gold followed by the value 50 shows "50",
            // while a star followed by any value shows "star"; the number is ignored for
            // everything but gold.
            button->_valueEvent.AddPersistentListener(caption, [kind](platform::Text& t, int32_t v) {
                t.setText(*kind == "gold" ? std::to_string(v) : *kind);
            });
            button->_ScoreEvent.AddPersistentListener(
                caption, [](platform::Text& t, int32_t v) { t.setText(std::to_string(v)); });
            button->_SelectAnimator.AddPersistentListener(
                look, [](platform::Image& im) { im.setColor(platform::Color::FromBytes(255, 200, 60)); });
            // a light grey, under which the dark caption of a button not picked still reads
            button->_NotSelectAnimator.AddPersistentListener(
                look, [](platform::Image& im) { im.setColor(platform::Color::FromBytes(170, 170, 170)); });
            // only the current gate's row takes a pick
            b->onClick().AddListener([c = Ref<SambaTicketChoosePlayer>(chooser), i, gate] {
                // The row's own gate is fixed in the listener, while the chooser's is read at the
                // press. With the chooser at gate 1, a click in row 0 or row 2 does nothing.
                if (c && c->gate == gate) c->SelectButtonIndex(i);
            });
            // The place in the row equals the index the button carries, so a pick by index and the
            // stored button always agree.
            row._SambaTicketButtons[static_cast<size_t>(i)] = button;
        }
    }

    // the stars
    SceneObject* starRow = TicketGameNode(*canvas, "Stars", {0, 140}, {400, 50});
    for (int i = 0; i < 5; ++i) {
        SceneObject* star =
            TicketGameNode(*starRow, platform::Format("Star{0}", i), {-140.0f + 70.0f * i, 0}, {50, 50});
        auto* image = star->AddComponent<platform::Image>();
        image->setRaycastTarget(false);
        // The same grey as an unlit star in the listener below, so the row looks right before the
        // first event.
        image->setColor(platform::Color::FromBytes(80, 80, 80));
        stars->_FiveStartObject[static_cast<size_t>(i)].AddPersistentListener(image, [](platform::Image& im, bool on) {
            im.setColor(on ? platform::Color::FromBytes(255, 220, 0) : platform::Color::FromBytes(80, 80, 80));
        });
    }

    // the end-of-game win
    // over the board's three rows
    SceneObject* result = TicketGameNode(*canvas, "Result", {0, -70}, {500, 360});
    result->AddComponent<platform::Image>()->setColor(platform::Color::FromBytes(40, 30, 70));
    platform::Text* total = TicketGameText(*result, "TotalText", {0, 50}, {440, 50});
    platform::Text* resultBonus = TicketGameText(*result, "BonusText", {0, 0}, {440, 36});
    platform::Text* resultTier = TicketGameText(*result, "BigWinText", {0, -36}, {440, 30});
    platform::Button* ok = TicketGameButton(*result, "OkButton", {0, -85}, "OK", {120, 50});
    result->SetActive(false);
    // The score player's list is filled in the order read from the bundle, empty tiers included,
    // so an index means the same tier in both. Without tiers the list stays empty.
    for (size_t t = 0; t < parameter.tiers.size(); ++t) {
        scorePlayer->_BigWinEventsList.emplace_back();
        for (auto [gate, needs] : parameter.tiers[t]) {
            SambaTicketBigWinEvent e;
            e.Gate = gate;
            e.NeedBonusItem = needs;
            // The name is chosen by the gate alone: a gate of 999 gives "Big win", and 1000 or
            // more gives "Mega win".
            e.Name = gate >= 1000 ? "Mega win" : "Big win";
            // The listener takes its own copy of the name, which must happen before the event is
            // moved into the list on the next line.
            e.Event.AddPersistentListener(resultTier, [name = e.Name](platform::Text& x, double) { x.setText(name); });
            scorePlayer->_BigWinEventsList.back()._BigWinEvents.push_back(std::move(e));
        }
    }

    // ---- the wiring ----
    Ref<SceneObject> boardRef = board, resultRef = result;
    Ref<SambaTicketChoosePlayer> c = chooser;
    Ref<TicketGameScenesDelay> d = delay;
    // Holds a copy of the button list, so the listeners that keep this function do not depend on
    // the builder's local variable.
    auto tiersActive = [tierButtons](bool on) {
        for (auto& b : tierButtons)
            if (b) b->setInteractable(on);
    };
    // The start of a game. The tiers are blocked and the board is shown before the chooser, the
    // end check and the stars are reset; the first row opens last, so no pick can meet values from
    // the game before.
    server->_EndCallApi.AddListener(
        [c, e = Ref<SambaTicketEndPlayer>(end), st = Ref<SambaTicketStarBonus>(stars), boardRef, tiersActive] {
            tiersActive(false);
            if (boardRef) boardRef->SetActive(true);
            if (!c || !e || !st) return;
            c->OnInitial();
            e->OnInitial();
            st->InitialStarCount();
            c->SetFirstChoose();
        });
    chooser->_OnIntiailEvent.AddPersistentListener(gateText, [](platform::Text& t) { t.setText("Gate 1"); });
    // Gates count from 0 inside and from 1 on screen: when the chooser moves to gate 1 the text
    // reads "Gate 2".
    chooser->_NextRoundEvent.AddListener([c, g = Ref<platform::Text>(gateText)] {
        if (c && g) g->setText(platform::Format("Gate {0}", c->gate + 1));
    });
    // the board's reset takes a moment; then the first row of the next stage is open
    chooser->_ResetEvent.AddListener([c, d, g = Ref<platform::Text>(gateText)] {
        // The reset waits half a second and then reports its end to the chooser. Without this call
        // the chooser would stay in its reset.
        if (d)
            d->After(0.5f, [c] {
                if (c) c->WaitForResetGate();
            });
    });
    // the reset's end shows the new stage's multiplier, just before its first row opens
    chooser->_multiEvent.AddListener([c, g = Ref<platform::Text>(gateText)](int32_t) {
        // True only at the first gate of a later stage. In the first stage round is still 0, so
        // the text "Gate 1" set at the start is kept.
        if (c && g && c->round > 0 && c->gate == 0) g->setText("Stage gate 1");
    });
    // A multiplier of 3 is shown as "x3"; zero or less clears the text.
    chooser->_multiEvent.AddPersistentListener(
        multiText, [](platform::Text& t, int32_t v) { t.setText(v > 0 ? "x" + std::to_string(v) : ""); });
    // Every pick ends up in the end check, which goes on in one of three ways wired below:
    // straight to the next round, through the star show, or to the final score.
    chooser->_EndChooseEvent.AddPersistentListener(end, &SambaTicketEndPlayer::CheckEnd);
    chooser->_starDataEvent.AddPersistentListener(stars, &SambaTicketStarBonus::SetData);
    end->_scoreEvent.AddPersistentListener(
        scoreText, [](platform::Text& t, double v) { t.setText("Win " + TicketGameAmount(v)); });
    // A star takes the longer way round: the star player either reports at once that there is
    // nothing to show, or plays its effect. Both ways come back to NextRound.
    end->_HitStarPlay.AddPersistentListener(stars, &SambaTicketStarBonus::HitStarPlay);
    end->_NormalNotEnd.AddPersistentListener(chooser, &SambaTicketChoosePlayer::NextRound);
    stars->_NotEffectEnd.AddPersistentListener(chooser, &SambaTicketChoosePlayer::NextRound);
    stars->_StartEffectPlayEvent.AddListener([d, st = Ref<SambaTicketStarBonus>(stars)] {
        // Stands in for the star effect's end: one second later StartEffectEnd is called, and the
        // event wired below opens the next round.
        if (d)
            d->After(1.0f, [st] {
                if (st) st->StartEffectEnd();
            });
    });
    stars->_StartEffectEnd.AddPersistentListener(chooser, &SambaTicketChoosePlayer::NextRound);
    end->_ScoreEffectPlay.AddPersistentListener(scorePlayer, &SambaTicketScorePlayer::StartEffectPlay);
    scorePlayer->_PlayEvent.AddListener(
        [resultRef, rb = Ref<platform::Text>(resultBonus), rt = Ref<platform::Text>(resultTier)] {
            // Bonus and tier are cleared here because their events do not come in every game, and
            // an old line would remain. It relies on the play event coming before those events, or
            // their new text would be wiped.
            if (rb) rb->setText("");
            if (rt) rt->setText("");
            if (resultRef) resultRef->SetActive(true);
        });
    scorePlayer->_totalWinEvent.AddPersistentListener(
        total, [](platform::Text& t, double v) { t.setText("Total " + TicketGameAmount(v) + " gold"); });
    // The three kinds of star bonus share one line of text and differ only in the unit they write.
    scorePlayer->_goldEvent.AddPersistentListener(
        resultBonus, [](platform::Text& t, double v) { t.setText("Star bonus " + TicketGameAmount(v) + " gold"); });
    scorePlayer->_diamondEvent.AddPersistentListener(
        resultBonus, [](platform::Text& t, int64_t v) { t.setText("Star bonus " + std::to_string(v) + " diamonds"); });
    scorePlayer->_premiunmEvent.AddPersistentListener(resultBonus, [](platform::Text& t, int32_t v) {
        t.setText("Star bonus " + std::to_string(v) + " premium days");
    });
    // With nothing won there is no result panel and so no OK button to press; the stage end is
    // called directly after half a second.
    scorePlayer->_NoScoreEvent.AddListener([d, c] {
        if (d)
            d->After(0.5f, [c] {
                if (c) c->StageEndEvent();
            });
    });
    // With a win the game waits here for the player. The panel is hidden first, and then the end
    // of the effect leads to the chooser's stage end, the same point that the way without a win
    // reaches.
    ok->onClick().AddListener([resultRef, sp = Ref<SambaTicketScorePlayer>(scorePlayer)] {
        if (resultRef) resultRef->SetActive(false);
        if (sp) sp->ScoreEffectEnd();
    });
    scorePlayer->_ScoreEffectEnd.AddPersistentListener(chooser, &SambaTicketChoosePlayer::StageEndEvent);
    // The single end point of a game. It undoes what the start did: the playing state is cleared,
    // the board hidden and the tiers opened, and all three are needed before a new tier can be
    // chosen.
    chooser->_StageEndEvent.AddListener([s = Ref<SambaTicketServerPlayer>(server), boardRef, tiersActive] {
        if (s) s->IsPlay(false);
        if (boardRef) boardRef->SetActive(false);
        tiersActive(true);
    });

    // Delays the request for the tiers until the scene runs, when the listeners that fill the
    // captions are all attached.
    struct Opening : platform::Component {
        Ref<SambaTicketMainPanel> panel;
        void Start() override {
            if (panel) panel->OpenPanel();
        }
    };
    services->AddComponent<Opening>()->panel = panel;
}

}  // namespace

// Reads the packaged table anew on each call. If the file cannot be read the caller gets a table
// with default values and not null.
std::shared_ptr<const TicketGameParameter> TicketGameTable() {
    auto table = std::make_shared<TicketGameParameter>();
    if (std::optional<platform::Json> data = PackagedJsonObject("parameters/TicketGameParameter.json"))
        platform::FromJsonOverwrite(*data, *table);
    return table;
}

// Adds both game buttons to the lobby from a small table, so another game needs one more row and
// no new code.
void BuildLobbyTicketGames(SceneObject& canvas) {
    const struct {
        const char* name;
        const char* caption;
        const char* path;
        platform::Vector2 at;
    } kButtons[] = {
        {kJackAdventureButton, "Jack", "/ticketGame/JackAdventure", {kLobbyTicketGamesJackX, kLobbyTicketGamesTopY}},
        {kFiveStarButton,
         "Five stars",
         "/ticketGame/SambaTicket",
         {kLobbyTicketGamesX, kLobbyTicketGamesTopY - kLobbyTicketGamesStep}}};
    for (const auto& b : kButtons) {
        platform::Button* button = TicketGameButton(canvas, b.name, b.at, b.caption, {92, 40});
        // Gives the button its place among the lobby's layers, so it is not simply left as the
        // last child of the canvas.
        panel_widgets::UnderLobbyOverlays(*button->sceneObject());
        // The path is copied into the listener, which outlives the table. A click passes it to the
        // caller proxy to be resolved, and does nothing when there is no proxy.
        button->onClick().AddListener([path = std::string(b.path)] {
            if (CallerProxy::IsExist()) CallerProxy::Instance()->Analysis(path);
        });
    }
}

// The only way to reach the two builders, which are private to this source. It has to run before
// either scene is opened by name.
void RegisterTicketGameScenes() {
    platform::SceneRegistry::Register("JackAdventure", BuildJackAdventure);
    platform::SceneRegistry::Register("SambaTicket", BuildSambaTicket);
}

}  // namespace scenes
