/*
 * Builds the scenes of three slot titles on top of the shared title scene and registers their
 * builders by scene name. Hooks in the setup are called while the shared scene is put together and
 * slip a title's own step between the shared ones, so a result passes from the spin through that
 * step to the pay and on to the end of the chain. Clip events, looked up by name, drive the steps
 * of an animation. Dizo's two scenes hand over through GameProxy's free-game counts and the last
 * roll held by ReconnectProxy. A builder stops early when the shared scene comes back without the
 * parts it needs.
 */
#include "titles/pick_wheel/WildLineScenes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/Effect.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SlotTitleScene.h"
#ifdef GLIX_TESTER_TOOLS
#include "scenes/TesterToolsScene.h"
#endif
#include "slot/core/GameProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/KindOfKindPayResultPlayer.h"
#include "slot/present/pay/LinePayResultsPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "slot/present/score/ScorePlayer.h"
#include "slot/present/win/WinPlayer.h"
#include "titles/pick_wheel/Dizo/DizoLayout.h"
#include "titles/pick_wheel/Dizo/DizoPlayers.h"
#include "titles/pick_wheel/PickWheelSceneKit.h"
#include "titles/pick_wheel/Razorudi/RazorudiAudio.h"
#include "titles/pick_wheel/Vorar/Vorar_GiveWildHorizontal.h"

namespace scenes {

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
namespace kit = pick_wheel_kit;

constexpr const char* kDizoScene = "Dizo";
constexpr const char* kDizoFreeGameScene = "Dizo_FreeGame";
// Distance between the centres of neighbouring reels. With five reels centred on 0 the places are
// -340, -170, 0, 170 and 340; the width of Vorar's row effects is derived from it too.
constexpr float kWildLineReelPitch = 170.0f;
constexpr float kWildLineBackSeconds = 1.0f;
// Compared with a feature result's FeatureID to tell free games from other features.
constexpr int32_t kWildLineFreeGame = 1;

// The new object belongs to the canvas, and the caller gets a transform owned by that object. The
// rect transform is ensured before the transform is read, so the root can hold UI children.
platform::Transform* WildLineRoot(const SlotTitleScene& title, const std::string& name) {
    platform::SceneObject* o = title.canvas->CreateChild(name);
    platform::EnsureRectTransform(*o);
    return o->transform();
}

void WildLineEffects(const SlotTitleScene& title, std::shared_ptr<platform::AnimatorController> controller,
                     const std::vector<std::string>& names, platform::Vector2 size) {
    // Without an effect pool there is nowhere to hang the templates, so the scene goes on without
    // these effects. Names are the pool's keys and must match the effect names set on the player.
    if (!title.effectPool) return;
    for (const auto& name : names) AddPassingEffectTemplate(title.effectPool->transform(), name, controller, size);
}

// One holder per reel under `name`, in reel order, at the reels' places.
platform::Transform* WildLineReelHolders(const SlotTitleScene& title, const std::string& name) {
    // The children are named by root and index, "DizoThunder0" to "DizoThunder4". Reel 0 stands at
    // (0 - 2) * 170 = -340 and reel 4 at 340; a reel's index is therefore also its child index,
    // which has to hold if the order is changed.
    platform::Transform* root = WildLineRoot(title, name);
    for (int c = 0; c < 5; ++c)
        kit::Rect(*root->sceneObject(), name + std::to_string(c), {160, 420},
                  {(static_cast<float>(c) - 2.0f) * kWildLineReelPitch, 0});
    return root;
}

// ---- Dizo ----

// The free game's spins left; the last one leads back to the main game.
class DizoFreeGameRun : public platform::Component {
  public:
    // Set by the builder after the component is added; Start checks it before restoring columns.
    platform::Ref<SlotModule::Dizo_WildReelPlayer> wild;

    // Runs at the end of a spin's chain and counts that spin off. With 3 left the count becomes 2
    // and play goes on; with 1 left it becomes 0 and the main scene is loaded after the back
    // delay. A count already at 0 gives -1, which is stored as 0 and also leads back.
    void Spun() {
        if (!GameProxy::IsExist()) return;
        GameProxy* game = GameProxy::Instance();
        const int32_t left = game->FreeGameCurrentCount() - 1;
        game->FreeGameCurrentCount(left > 0 ? left : 0);
        if (left <= 0) StartCoroutine(kit::LoadLater(kDizoScene, kWildLineBackSeconds));
    }

  protected:
    // TakeLastRoll is asked before the wild reference is tested, so a kept roll is taken even when
    // there is no player to restore. On a free game entered by a fresh win no roll was kept by
    // this title's main scene and nothing is restored.
    void Start() override {
        // a free game the player left comes back with its locked columns
        const std::string game = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string();
        if (auto lastRoll = ReconnectProxy::TakeLastRoll(game); lastRoll && wild)
            wild->InitialByReconnectProxy(*lastRoll);
    }
};

// Adds up the play times of the free-game features in one result: entries of 5 and 10 give 15,
// while features with another id are skipped. The count is zeroed first, so the caller reads 0
// when the answer is false.
bool DizoWinsFreeGames(const SlotModule::SlotModule_SlotsResponse& r, int32_t& times) {
    times = 0;
    for (const auto& f : r.FeatureGameResult)
        if (f.FeatureID == kWildLineFreeGame) times += f.PlayTimes;
    return times > 0;
}

// The counts are written before the scene change because the free-game scene counts down from
// them. Total and current start equal, also when a game is resumed with only its remaining spins.
void DizoToFreeGame(int32_t times) {
    if (GameProxy::IsExist()) {
        GameProxy::Instance()->FreeGameTotalCount(times);
        GameProxy::Instance()->FreeGameCurrentCount(times);
    }
    platform::SceneManager::LoadScene(kDizoFreeGameScene);
}

// Tells Dizo's zone manager that the screen has turned: its canvas goes from wider than tall to taller
// than wide, or back (a change of size within one orientation is no turn).
class DizoScreenTurn : public platform::Component {
  public:
    platform::Ref<Dizo_SlotZoneManager> zone;

    // The size message may arrive before Start has taken the first orientation; Check then just
    // stores what it measures, since there is nothing to compare it with.
    DizoScreenTurn() {
        RegisterMessage("OnRectTransformDimensionsChange", [this] { Check(); });
    }

  protected:
    void Start() override { portrait_ = Portrait(); }

  private:
    // Gives no answer while the canvas has no rect or no positive size, so a canvas not yet laid
    // out is not mistaken for a landscape one. A square canvas counts as not portrait.
    std::optional<bool> Portrait() const {
        auto* rect = sceneObject()->GetComponent<platform::RectTransform>();
        if (!rect || rect->rect().width <= 0 || rect->rect().height <= 0) return std::nullopt;
        return rect->rect().width < rect->rect().height;
    }
    void Check() {
        // Going from 1280x720 to 720x1280 changes the answer from false to true and reports a
        // turn; 1280x720 to 1400x720 stays false and reports none. An unmeasurable size returns
        // before the stored orientation is touched, so the next real size is still compared with
        // the last real one.
        const std::optional<bool> now = Portrait();
        if (!now) return;
        const bool turned = portrait_ && *portrait_ != *now;
        portrait_ = now;
        if (turned && zone) zone->ScreenRotate(true);
    }
    std::optional<bool> portrait_;
};

// Adds the parts that react to the canvas's size. Both magnifications are 1, so the machine's rect
// is listed in the scale group with the same factor for either case, and the turn watcher gets the
// zone manager it has to notify.
void DizoLayoutParts(SlotTitleScene& title) {
    auto* zone = title.canvas->AddComponent<Dizo_SlotZoneManager>();
    Dizo_SlotZoneManager::CanvasRatioScaleGroup group;
    group.smallMagnification = 1.0f;
    group.bigMagnification = 1.0f;
    if (auto* rect = title.machine->sceneObject()->GetComponent<platform::RectTransform>())
        group.childRect.emplace_back(rect);
    zone->_CanvasRatioScaleGroup = {group};
    zone->_canvasObject = title.canvas;
    zone->_DelayTime = 0.5f;
    // Called after the scale groups, the canvas and the delay have been filled in; keep it last
    // among the zone's settings.
    zone->SetInfo();
    title.canvas->AddComponent<Dizo_ResizeLayout>()->canvasRect = title.canvas->GetComponent<platform::RectTransform>();
    title.canvas->AddComponent<Dizo_OrientationListener>();
    title.canvas->AddComponent<DizoScreenTurn>()->zone = zone;
}

// Builds either of Dizo's two scenes from one body. The logo, character and layout are common to
// both; the main game then joins its ways into the free game and returns, while the free game goes
// on to wire the wild reel player.
void BuildDizo(platform::Scene& scene, bool freeGame) {
    SlotModule::Dizo_WildReelPlayer* wild = nullptr;
    SlotTitleSceneSetup setup;
    setup.sceneName = freeGame ? kDizoFreeGameScene : kDizoScene;
    setup.bundleName = kDizoScene;
    setup.slotType = freeGame ? SlotModule::SlotType::FreeGame : SlotModule::SlotType::MainGame;
    // The hook writes the player it creates into the local variable through a reference, and runs
    // while the shared scene is being built. After that call a null player means the hook did not
    // run, which ends the free-game wiring further down.
    if (freeGame)
        setup.joinSpinToPay = [&wild](SpinPlayer& spin, PayTableProducer& pay) {
            wild = platform::SceneObject::Create("DizoWildReelPlayer")->AddComponent<SlotModule::Dizo_WildReelPlayer>();
            // The result's scheme is refreshed before the player reads it. A null result is still
            // passed on to Play; only the refresh is skipped.
            auto play = [](SlotModule::Dizo_WildReelPlayer& w, const Response& r) {
                if (r) r->UpdateScheme();
                w.Play(r);
            };
            spin._OnStop.AddPersistentListener(wild, play);
            spin._OnPass.AddPersistentListener(wild, play);
            // Stop and pass of the wild step both lead to the pay table. If one of them were left
            // out, a spin ending that way would not reach its prizes.
            wild->OnStop.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
            wild->OnPass.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
        };
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.machine) return;
    DizoLayoutParts(title);

    // the character: its looks and thunder report their ends to the wild step
    // the logo and the character right of the reels, above the chat and photo buttons (the logo covered
    // the balance, the character the left column's buttons and their taps); neither takes taps
    platform::SceneObject* figure = title.canvas->CreateChild("Dizo");
    kit::Picture(*title.canvas, "DizoLogo", "Dizo_Logo", {200, 60}, {530, 290})->setRaycastTarget(false);
    platform::EnsureRectTransform(*figure)->setSizeDelta({160, 220});
    platform::EnsureRectTransform(*figure)->setAnchoredPosition({550, 40});
    auto* figurePicture = figure->AddComponent<platform::Image>();
    figurePicture->setSprite(platform::Sprite::Create("Dizo_Figure", 160, 220));
    figurePicture->setRaycastTarget(false);
    // The event names are the link between the clips and the handlers registered on this figure in
    // the free game. An event at the clip's full length marks its end; "ThunderStrike" comes at
    // 0.3 of the 0.6 seconds, so the thunder effect starts halfway through the gesture.
    kit::Animate(*figure,
                 kit::Controller("Dizo", "DizoFigure",
                                 {{"LookA", "LookA", 0.4f, {{0.4f, "LookAEnd"}}},
                                  {"LookB", "LookB", 0.4f, {{0.4f, "LookBEnd"}}},
                                  {"LookReset", "LookReset", 0.2f},
                                  {"Thunder", "Thunder", 0.6f, {{0.3f, "ThunderStrike"}, {0.6f, "ThunderEnd"}}},
                                  {"Big", "Big", 1.0f},
                                  {"Mega", "Mega", 1.2f}}));
    auto* dizo = figure->AddComponent<SlotModule::Dizo_DizoController>();
    dizo->_MinimalBet = 10;
    dizo->_BetweenBet = 30;
    if (title.score)
        title.score->HighScoreAutoEvent.AddPersistentListener(
            dizo, [](SlotModule::Dizo_DizoController& d, double score, bool) { d.DizoScorePlay(score); });
    // The main game needs none of the wild wiring that follows, so it joins its two roads into the
    // free game and leaves the builder.
    if (!freeGame) {
        // a spin that wins free games goes on in the free-game scene; a free game left running resumes
        if (title.chainEnd)
            title.chainEnd->OnResponse.AddPersistentListener(title.machine, [](SlotsMachine&, const Response& r) {
                int32_t times = 0;
                if (r && DizoWinsFreeGames(*r, times)) DizoToFreeGame(times);
            });
        title.reconnect->_LastRollEvent.AddPersistentListener(
            title.machine, [](SlotsMachine& m, const platform::Json& lastRoll) {
                // The lookup is made just for an object; otherwise the end iterator stands in and
                // the type tests below stop before it is read. A missing, non-numeric, too large,
                // zero or negative remainder leaves the player in the main game.
                auto left = lastRoll.is_object() ? lastRoll.find("fgRemainder") : lastRoll.end();
                // free games left beyond 32 bits are no count
                const std::optional<int32_t> spins = lastRoll.is_object() && left != lastRoll.end() && left->is_number()
                                                         ? AnswerValue::Of<int32_t>(*left)
                                                         : std::nullopt;
                if (!spins || *spins <= 0) return;
                // The roll is stored under this machine's game id before the scene changes,
                // because the free game's start takes it back by the same id to restore the locked
                // columns.
                ReconnectProxy::KeepLastRoll(m.GameId(), lastRoll);
                DizoToFreeGame(*spins);
            });
        return;
    }
    if (!wild) return;

    // each free spin asks the game server and takes no bet
    title.machine->_FreeSpin = true;
    if (title.backend) title.backend->InFreeGameCallAPI = true;
    // Hands each spin's result to GameProxy as a free-game response, next to the counting done at
    // the end of the chain.
    title.machine->_SlotModule_OnSpin.AddPersistentListener(
        title.game, [](GameProxy& g, const Response& r) { g.SlotModule_FreeGameResponse(r); });

    wild->dllIndex = 0;
    wild->_Rank = SlotModule::SlotModule_SymbolRank::WildAll;
    wild->lockSchemeType = SlotModule::Scheme::Wild_Row;
    wild->moveSchemeType = SlotModule::Scheme::Wild_Row;
    wild->_Dizo = dizo;
    wild->_thunderEffectName = "Dizo_Thunder";
    wild->_lockFrameEffectName = "Dizo_LockFrame";
    wild->_shakeEffectName = "Dizo_Shake";
    wild->_lockWildEffectName = "Dizo_LockWild";
    // The thunder, frame and shake roots have one holder per reel, so those effects can be placed
    // by reel index. The lock wilds get a single bare root, which the symbol layer controller
    // below shares.
    wild->_thunderRoot = WildLineReelHolders(title, "DizoThunder");
    wild->_reelRoot = WildLineReelHolders(title, "DizoLockFrames");
    wild->_shakeRoot = WildLineReelHolders(title, "DizoShake");
    wild->_lockWildRoot = WildLineRoot(title, "DizoLockWilds");
    WildLineEffects(title, title.assets.hitEffect, {"Dizo_Thunder", "Dizo_Shake"}, {160, 420});
    if (title.effectPool) {
        // the lock frames and lock wilds stay for the rest of the free game
        for (const char* name : {"Dizo_LockFrame", "Dizo_LockWild"}) {
            // The lambda outlives this loop, so it holds its own shared pointer to the controller.
            // The name is captured as a pointer, which stays valid because both names are string
            // literals.
            auto controller = title.assets.hitEffect;
            AddPoolTemplate(title.effectPool->transform(), name, [controller, name](platform::SceneObject& root) {
                platform::EnsureRectTransform(root)->setSizeDelta({160, 420});
                root.AddComponent<platform::Image>()->setSprite(platform::Sprite::Create(name, 160, 420));
                auto* animator = root.AddComponent<platform::Animator>();
                if (controller) animator->setRuntimeAnimatorController(controller);
                root.AddComponent<AnimationEffect>();
            });
        }
    }
    // the machine's shake: its end moves the moving reel one place down
    platform::SceneObject* machineObject = title.machine->sceneObject();
    // The end of the 0.4 second "Shake" clip is what reports "ShakeEnd"; the short "ThunderShake"
    // clip has no event and so does not trigger that step.
    wild->_Root = kit::Animate(*machineObject, kit::Controller("Dizo", "DizoMachine",
                                                               {{"ThunderShake", "ThunderShake", 0.3f},
                                                                {"Shake", "Shake", 0.4f, {{0.4f, "ShakeEnd"}}}}));
    // The report handlers hold checked references and test them before use, since a clip event can
    // arrive after the player or the character is gone.
    platform::Ref<SlotModule::Dizo_WildReelPlayer> w = wild;
    platform::Ref<SlotModule::Dizo_DizoController> d = dizo;
    kit::Reports* figureReports = kit::ReportsOf(*figure);
    figureReports->On("LookAEnd", [w, d] {
        if (w) w->StopLookAEffect();
        if (d) d->LookAFin();
    });
    // The look's own effect is stopped first. The shake follows just when reels are waiting in the
    // shake list; with an empty list the sequence has nothing to move and ends here.
    figureReports->On("LookBEnd", [w] {
        if (!w) return;
        w->StopLookBEffect();
        if (!w->_shakeList.empty()) w->PlayShakeEffect();
    });
    figureReports->On("ThunderStrike", [w] {
        if (w) w->PlayThunderEffect();
    });
    figureReports->On("ThunderEnd", [w] {
        if (w) w->StopThunderEffect();
    });
    kit::ReportsOf(*machineObject)->On("ShakeEnd", [w] {
        if (w) w->StopShakeEffect();
    });
    // a reel's move ("Move" of its state machine) shifts its symbols at its end
    for (SlotModule_Reel* reel : title.machine->GetComponentsInChildren<SlotModule_Reel>(true))
        kit::ReportsOf(*reel->sceneObject())->On("ReelMoveEnd", [w] {
            // The handler sits on each reel but calls the one shared player, which keeps track of
            // the move itself; the reel's index is not passed.
            if (!w) return;
            w->MoveReelStop();
            w->StopReelMoveEffect();
        });
    wild->OnStop.AddPersistentListener(
        wild, [](SlotModule::Dizo_WildReelPlayer& p, const Response& r) { p.HackerInsert(r); });

    // the lock wilds darken under the win show and brighten at the next spin
    auto* layers = title.canvas->AddComponent<SlotModule::Dizo_GameSymbolController>();
    // Copied from the wild player, so this line has to stay below the one that creates the
    // lock-wild root.
    layers->_LockWildRoot = wild->_lockWildRoot;
    title.spin->_OnStart.AddPersistentListener(
        layers, [](SlotModule::Dizo_GameSymbolController& l, const Response&) { l.CheckLockWildObject(false); });

    auto* run = title.canvas->AddComponent<DizoFreeGameRun>();
    run->wild = wild;
    // Counting hangs on the end of the chain, after the wins have been shown, so the change back
    // to the main game does not cut off the last spin's pay.
    if (title.chainEnd)
        title.chainEnd->OnResponse.AddPersistentListener(run, [](DizoFreeGameRun& r, const Response&) { r.Spun(); });
}

// ---- Vorar ----

void BuildVorar(platform::Scene& scene) {
    // Filled by the setup hook during the build. The rows step stands between the spin and the
    // pay: both ways a spin can end lead into it, and both ways it can end lead on to the prizes.
    SlotModule::Vorar_GiveWildHorizontal* rows = nullptr;
    SlotTitleSceneSetup setup;
    setup.sceneName = "Vorar";
    setup.bundleName = "Vorar";
    setup.joinSpinToPay = [&rows](SpinPlayer& spin, PayTableProducer& pay) {
        rows = platform::SceneObject::Create("VorarGiveWildHorizontal")
                   ->AddComponent<SlotModule::Vorar_GiveWildHorizontal>();
        spin._OnStop.AddPersistentListener(rows, &SlotModule::Vorar_GiveWildHorizontal::Play);
        spin._OnPass.AddPersistentListener(rows, &SlotModule::Vorar_GiveWildHorizontal::Play);
        rows->_OnStop.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
        rows->_OnPass.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
        // the rows of the spin before go back to the pool as the next one starts
        spin._OnStart.AddPersistentListener(rows, [](SlotModule::Vorar_GiveWildHorizontal& g, const Response&) {
            // The effects go back to the pool before the row data is cleared; the despawn works on
            // what the last play left behind.
            g.DespownEffect();
            g.Clear();
        });
    };
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    // Without the rows component there is nothing more to set up, even if the shared scene itself
    // was built.
    if (!title.canvas || !rows) return;
    rows->ManEffectName = "Vorar_RowMan";
    rows->WomanEffectName = "Vorar_RowWoman";
    rows->_EffectRoot = WildLineRoot(title, "VorarRowEffects");
    // A row effect plays its row as it is taken from the pool (the pool's return resets its machine) and
    // ends it after a second, which counts it down; it then keeps its look until it goes back.
    auto controller =
        kit::Controller("Vorar", "VorarRow", {{"Row", "", 1.0f, {}, false, "EffectState"}}, {"WildNum"}, "Row");
    if (title.effectPool)
        for (const char* name : {"Vorar_RowMan", "Vorar_RowWoman"})
            AddPoolTemplate(title.effectPool->transform(), name, [controller, name](platform::SceneObject& root) {
                // Three reel pitches make 510 units, so the effect spans three neighbouring reels;
                // the picture made for it is 500 wide.
                platform::EnsureRectTransform(root)->setSizeDelta({kWildLineReelPitch * 3, 130});
                root.AddComponent<platform::Image>()->setSprite(platform::Sprite::Create(name, 500, 130));
                auto* animator = root.AddComponent<platform::Animator>();
                if (controller) animator->setRuntimeAnimatorController(controller);
                auto* effect = root.AddComponent<AnimationEffect>();
                effect->_DelaySecend = 0.1f;
            });
}

// ---- Razorudi ----

void BuildRazorudi(platform::Scene& scene) {
    // These three components are made before the shared scene because the hooks below capture
    // their pointers by value; they could not be filled in later as the other titles do it.
    auto* allword =
        platform::SceneObject::Create("RazorudiCheckAllword")->AddComponent<SlotModule::Razorudi_CheckAllword>();
    auto* kind = platform::SceneObject::Create("KindOfKindPayResultPlayer")
                     ->AddComponent<SlotModule::KindOfKindPayResultPlayer>();
    auto* listen = platform::SceneObject::Create("RazorudiReelListenAudio")
                       ->AddComponent<SlotModule::Razorudi_ReelListenAudioController>();
    SlotTitleSceneSetup setup;
    setup.sceneName = "Razorudi";
    setup.bundleName = "Razorudi";
    setup.joinListen = [listen](SpinPlayer& spin) {
        // The listen controller needs the spin player it accompanies, and this hook is where that
        // player becomes known. The listen event then does two things: it stops the reels in the
        // normal way and starts the listen sounds.
        listen->_spinPlayer = &spin;
        spin._OnListen.AddPersistentListener(&spin, &SpinPlayer::NormalStop);
        spin._OnListen.AddPersistentListener(
            listen, [](SlotModule::Razorudi_ReelListenAudioController& l, const Response& r) { l.Play(r); });
    };
    setup.joinPayToLines = [allword, kind](PayTableProducer& producer, SlotModule::LinePayResultsPlayer& lines) {
        // The all-kind check is put between the prize table and the line show. It sends a result
        // either down its normal road to the lines or down the all-kind road to the kind player.
        producer._SlotModule_OnResponse.AddPersistentListener(allword, &SlotModule::Razorudi_CheckAllword::Play);
        allword->_Normal.AddPersistentListener(&lines, &SlotModule::LinePayResultsPlayer::Play);
        allword->_Allword.AddPersistentListener(kind, &SlotModule::KindOfKindPayResultPlayer::Play);
    };
    setup.joinLinesToCheck = [kind](SlotModule::LinePayResultsPlayer& lines, CheckPrizeDataPlayer& check) {
        using Check = void (CheckPrizeDataPlayer::*)(CheckPrizeDataPlayer::Response);
        // Check is overloaded, so the cast picks the form that takes a response. Lines and kind
        // player both report stop and pass here; whichever of them showed the win, the chain goes
        // on to the prize check.
        lines._OnStop.AddPersistentListener(&check, static_cast<Check>(&CheckPrizeDataPlayer::Check));
        lines._OnPass.AddPersistentListener(&check, static_cast<Check>(&CheckPrizeDataPlayer::Check));
        kind->_OnStop.AddPersistentListener(&check, static_cast<Check>(&CheckPrizeDataPlayer::Check));
        kind->_OnPass.AddPersistentListener(&check, static_cast<Check>(&CheckPrizeDataPlayer::Check));
    };
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    if (!title.canvas || !title.machine) return;
#ifdef GLIX_TESTER_TOOLS
    // the tester's buttons of prepared windows (index 7 opens them)
    BuildTitleTestPanel(*title.canvas, {"Close", "S1", "W1", "W2", "W3", "W3Allword", "S1NoFree"}, 7,
                        [](platform::SceneObject& panel) -> std::function<void(int32_t)> {
                            auto* buttons = AddTitleTestButtons<Razorudi_TextBtn>(panel);
                            // The panel keeps the returned function, so it holds a checked
                            // reference to the buttons instead of a plain pointer.
                            return [b = platform::Ref<Razorudi_TextBtn>(buttons)](int32_t i) {
                                if (b) b->btnClick(i);
                            };
                        });
#endif
    kind->PlayEffectTime = 3;
    kind->_effectDelayTime = 0.3f;
    // The check gets the players of both outcomes after the build, because the win player exists
    // only once the shared scene is there.
    allword->_KindPayResultPlayer = kind;
    allword->_WinPlayer = title.win;
    allword->_DelayTimeAudio = 0.4f;
    auto* source = title.canvas->CreateChild("RazorudiAudio")->AddComponent<platform::AudioSource>();
    source->setPlayOnAwake(false);
    if (title.win) {
        using Rank = SlotModule::SlotModule_SymbolRank;
        title.win->_SortDescends._DescendType = SlotModule::WinPlayer::DescendType::Rank;
        title.win->_SortDescends._theSmallestPrizeCount = 3;
        // Numbers the clips in the order of the ranks: 2048 gets "Razorudi_Symbol0", 4096
        // "Razorudi_Symbol1" and 8192 "Razorudi_Symbol2".
        int n = 0;
        for (Rank rank : {static_cast<Rank>(2048), static_cast<Rank>(4096), static_cast<Rank>(8192)})
            title.win->_SortDescends._SymbolAudios.push_back(
                {rank, platform::AudioClip::Create("Razorudi_Symbol" + std::to_string(n++), 0.4f)});
    }
    allword->_OnAudio.AddPersistentListener(
        source, [](platform::AudioSource& a, const std::shared_ptr<platform::AudioClip>& c) {
            // The event may carry no clip; then nothing is played.
            if (c) a.PlayOneShot(c);
        });
    listen->_reelSource = source;
    listen->_reelSkipClip = platform::AudioClip::Create("Razorudi_ReelSkip", 0.5f);
    // Five listen clips, numbered 0 to 4; the position in the list is the number in the clip's
    // name.
    for (int k = 0; k < 5; ++k)
        listen->_scartterReelListenClip.push_back(
            platform::AudioClip::Create("Razorudi_Listen" + std::to_string(k), 1.0f));
    for (SlotModule_Reel* reel : title.machine->GetComponentsInChildren<SlotModule_Reel>(true))
        reel->_OnLoopStart.AddPersistentListener(
            listen, [](SlotModule::Razorudi_ReelListenAudioController& l, int32_t i) {
                // The index comes from the reel's event and is checked against the machine's list
                // before use, negative values first because the cast to an unsigned size would
                // turn them into huge ones. Reels that loop without being in the listen state stay
                // silent.
                if (SlotsMachine::IsExist() && i >= 0 &&
                    static_cast<size_t>(i) < SlotsMachine::Instance()->SlotModule_Reels.size() &&
                    SlotsMachine::Instance()->SlotModule_Reels[static_cast<size_t>(i)]->IsListen())
                    l.ReelListenPlay(i);
            });
}

}  // namespace

// Registering only stores the builders; a scene is built when it is loaded by name. The shared
// title support is registered first. Dizo's two names go to one builder with a different flag.
void RegisterWildLineScenes() {
    RegisterSlotTitleSceneSupport();
    platform::SceneRegistry::Register(kDizoScene, [](platform::Scene& s) { BuildDizo(s, false); });
    platform::SceneRegistry::Register(kDizoFreeGameScene, [](platform::Scene& s) { BuildDizo(s, true); });
    platform::SceneRegistry::Register("Vorar", BuildVorar);
    platform::SceneRegistry::Register("Razorudi", BuildRazorudi);
}

}  // namespace scenes
