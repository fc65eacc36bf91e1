/*
 * Builds the free game, bonus choice and two bonuses of one title and the whole scene of another,
 * and offers the functions that join the parts of the first title's main game. The work is almost
 * all wiring: components are created, given their settings and linked by persistent listeners, and
 * a spin or bonus response then travels from one event to the next. Timers hold weak references,
 * and shared flags or counters tell a late timer that its moment has passed. Listeners are joined
 * while a scene is built, and the bonuses start only afterwards, from a SceneStarter. The scenes
 * pass free-spin counts to each other through GameProxy.
 */
#include "titles/pick_wheel/BeansFishingScenes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/SceneStarter.h"
#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/DoubleCounter.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SlotTitleScene.h"
#include "slot/core/GameProxy.h"
#include "slot/core/Line.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/bonus/BonusGameController.h"
#include "slot/flow/spin/ReelListenPlayer.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "titles/TitleAmounts.h"
#include "titles/TitleBonusScene.h"
#include "titles/pick_wheel/DaduvoRerozIdar/DaduvoRerozIdar_BeansGame.h"
#include "titles/pick_wheel/DaduvoRerozIdar/DaduvoRerozIdar_BonusGameA.h"
#include "titles/pick_wheel/DaduvoRerozIdar/DaduvoRerozIdar_MiniFGController.h"
#include "titles/pick_wheel/DaduvoRerozIdar/DaduvoRerozIdar_ReelPlayer.h"
#include "titles/pick_wheel/DaduvoRerozIdar/DaduvoRerozIdar_SceneController.h"
#include "titles/pick_wheel/DaduvoRerozIdar/VazozaDE_BonusGameD.h"
#include "titles/pick_wheel/PickWheelSceneKit.h"
#include "titles/pick_wheel/RurivovUviv/RurivovUviv_PayResultPlayer.h"
#include "titles/pick_wheel/RurivovUviv/RurivovUviv_PressStages.h"

namespace scenes {

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
using Bonus = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;
using platform::SceneObject;
using SlotModule::DaduvoRerozIdar_SceneController;
namespace kit = pick_wheel_kit;

// Both a scene name and a bundle name: the free game, the choice and the bonuses take their assets
// from this bundle, and the free game and the bonuses load this scene when they end.
constexpr const char* kBeansFishingMain = "DaduvoRerozIdar";
constexpr float kBeansFishingFloorMoveSeconds = 0.4f;  // a floor move's animation
constexpr float kBeansFishingUntouchedSeconds = 1.0f;  // an untouched bean opens by itself after this
constexpr float kBeansFishingAutoPickSeconds = 12.0f;  // an untouched choice or pick is made after this
constexpr float kBeansFishingBackSeconds = 1.5f;       // a bonus's total stays this long
constexpr int32_t kBeansFishingItems = 4;              // bonus A's items
// Road r stands at (r - 1) times this, so roads 0, 1 and 2 are at -300, 0 and 300. The coin roots,
// win counters and eggs use the same x.
constexpr float kBeansFishingRoadPitch = 300.0f;       // bonus D's roads apart
constexpr float kBeansFishingCoinStart = -250.0f;
// The lower edge of the catch box, not its centre: the box is 200 high and centred 100 above this
// line, so it covers 260 to 460.
constexpr float kBeansFishingCatchLine = 260.0f;

// ---- scene helpers ----

// The floor animation: a move ends after its time, shortened by the move's speed.
platform::Routine BeansFishingFloorMoveEnd(platform::Ref<DaduvoRerozIdar_SceneController> floors, float seconds) {
    co_await platform::WaitForSeconds{seconds};
    // The scene may have been left during the wait, in which case there is no controller to report
    // to.
    if (!floors) co_return;
    // The animators are reset before the stop is reported, so whatever the report sets going is
    // not undone by the reset.
    floors->ResetAllAnimator();
    floors->OnStop();
}

}  // namespace

// ---- DaduvoRerozIdar: the main scene's parts ----

SlotModule::DaduvoRerozIdar_ReelPlayer* AddDaduvoRerozIdarReelPlayer(SpinPlayer& spin) {
    // The listen player is made first because the reel player keeps a pointer to it. Both sit on
    // the spin player's own object and share its lifetime.
    auto* listen = spin.sceneObject()->AddComponent<ReelListenPlayer>();
    ListenSymbolRankStruct scatters;
    scatters.ListenSymbolRank = SlotModule::SlotModule_SymbolRank::ScatterA;
    // Two ScatterA symbols are the least that count here. Reel indices start at 0, so the range
    // names the first and the fifth reel as its ends.
    scatters.AtLeastScatterCount = 2;
    scatters.StartReelIndex = 0;
    scatters.EndReelIndex = 4;
    listen->_ListenSymbolRankList.push_back(scatters);
    listen->ReelMulti = 2.0f;
    listen->_ListenDuration = 0.5f;
    auto* reels = spin.sceneObject()->AddComponent<SlotModule::DaduvoRerozIdar_ReelPlayer>();
    reels->_SpinPlayer = &spin;
    reels->_ReelListenPlayer = listen;
    reels->_SymbolRank = SlotModule::SlotModule_SymbolRank::ScatterA;
    // This joins only the listening. The floor controller and the calls for single reel stops are
    // added later by AddDaduvoRerozIdarMainGame, once the machine and its reels exist.
    spin._OnListen.AddPersistentListener(reels, &SlotModule::DaduvoRerozIdar_ReelPlayer::Play);
    return reels;
}

// Puts the mini free game between the spin and the floor view. A spin's stop or pass hands the
// response to the mini controller, whose _OnSpin and _OnStop then both move the floors through
// Play. The spin is not joined to the pay step here; the pay producer is only given the entry's sp
// early. The controller is returned so that it can go into the chain for the main game, where it
// also sets the spin's total.
SlotModule::DaduvoRerozIdar_MiniFGController* AddDaduvoRerozIdarMiniFreeGame(SpinPlayer& spin, PayTableProducer& pay,
                                                                             DaduvoRerozIdar_SceneController& floors) {
    auto* mini = SceneObject::Create("DaduvoRerozIdar_MiniFGController")
                     ->AddComponent<SlotModule::DaduvoRerozIdar_MiniFGController>();
    mini->_SceneController = &floors;
    // Held as a weak reference, since the listener below can outlive the pay producer when a scene
    // is torn down.
    platform::Ref<PayTableProducer> payRef = &pay;
    auto play = [payRef](SlotModule::DaduvoRerozIdar_MiniFGController& m, const Response& r) {
        // the floor is the current entry's sp, which the pay step copies only later
        if (payRef && r) payRef->SetSpResponse(*r);
        // Play comes after the sp is set, because the floors it moves are read from that sp. With
        // the order turned round, the view would move by the previous entry's floor.
        m.Play(r);
    };
    // A spin leaves its player by one of two events, stop or pass. Both need the same listener, or
    // a spin ending by the other one would not reach the mini game.
    spin._OnStop.AddPersistentListener(mini, play);
    spin._OnPass.AddPersistentListener(mini, play);
    // a run step, or none: the view moves to the result's floor
    mini->_OnSpin.AddPersistentListener(&floors, &DaduvoRerozIdar_SceneController::Play);
    mini->_OnStop.AddPersistentListener(&floors, [mini](DaduvoRerozIdar_SceneController& f, const Response& r) {
        // The free-spinning flag is cleared before the floors move, so listeners of that last move
        // already see the run as over.
        if (mini) mini->IsFreeSpinning(false);
        f.Play(r);
    });
    return mini;
}

// Joins a pay event to the beans and the beans to the prize check. Pass null the first time: the
// player is made and its three ways out are linked to the check. Pass the returned player for a
// further event: only that event is added. Linking the ways out again would make the check run
// twice for one entry.
SlotModule::DaduvoRerozIdar_SpecialGamePlayer* AddDaduvoRerozIdarBeansToCheck(
    SlotModule::SlotModule_SlotsResponseEvent& paid, CheckPrizeDataPlayer& check,
    SlotModule::DaduvoRerozIdar_SpecialGamePlayer* beans) {
    // the wins' end and pass both come here: one player serves them
    const bool made = beans == nullptr;
    // Noted before the pointer is filled, since afterwards a new player could not be told from one
    // passed in.
    if (made)
        beans = SceneObject::Create("DaduvoRerozIdar_SpecialGamePlayer")
                    ->AddComponent<SlotModule::DaduvoRerozIdar_SpecialGamePlayer>();
    paid.AddPersistentListener(beans, [](SlotModule::DaduvoRerozIdar_SpecialGamePlayer& b, const Response& r) {
        // Only the entry with DllIndex 0 plays beans from here. A later entry, or a null response,
        // is sent straight out through _OnPass, so the chain still arrives at the check.
        if (r && r->DllIndex == 0) {
            b.Play(r);
        } else {
            b._OnPass.Invoke(r);
        }
    });
    if (!made) return beans;
    using Check = void (CheckPrizeDataPlayer::*)(std::shared_ptr<SlotModule::SlotModule_SlotsResponse>);
    // The cast picks the form of Check that takes a response, as the listener needs one exact
    // member function.
    beans->_OnScoreStop.AddPersistentListener(&check, static_cast<Check>(&CheckPrizeDataPlayer::Check));
    beans->_OnPass.AddPersistentListener(&check, static_cast<Check>(&CheckPrizeDataPlayer::Check));
    // the game's total is booked on the entry: the check adds the current score to the spin's total
    beans->_OnStop.AddPersistentListener(&check, static_cast<Check>(&CheckPrizeDataPlayer::Check));
    return beans;
}

// Takes over the check's hand-over to the next entry. Entry 1 goes to the beans and from there
// back to the check, without the window prizes being generated. Other entries, and a null
// response, go to GenerateWindowPrizes as usual. The beans must already be linked to the same
// check, which AddDaduvoRerozIdarBeansToCheck does when it makes the player.
void JoinDaduvoRerozIdarBeansEntry(SlotModule::DaduvoRerozIdar_SpecialGamePlayer& beans, CheckPrizeDataPlayer& check,
                                   PayTableProducer& pay) {
    platform::Ref<PayTableProducer> payRef = &pay;
    // the second entry's beans play before its pay would clear the win they add
    check.PayTableProducer.AddPersistentListener(
        &beans, [payRef](SlotModule::DaduvoRerozIdar_SpecialGamePlayer& b, const Response& r) {
            if (!r || r->DllIndex != 1) {
                if (payRef) payRef->GenerateWindowPrizes(r);
                return;
            }
            // This entry skips GenerateWindowPrizes, so its sp has to be set here by hand before
            // the beans start.
            if (payRef) payRef->SetSpResponse(*r);
            // The check adds the current score to the spin's total, so the entry starts from 0 and
            // ends with what the beans add. The zero has to come before Play, as afterwards it
            // could wipe out a win already booked.
            r->CurrentScore = 0;
            b.Play(r);
        });
}

// Gives a floor controller its animator, the timed end of its moves and the overlay symbols. The
// controller's _OnStart begins a move and a coroutine ends it after a fixed time, so moves still
// finish when the title has no floor animation to load. Without a canvas the overlay is left out,
// but the timing is already joined.
void AddDaduvoRerozIdarFloorAnimation(SlotTitleScene& title, DaduvoRerozIdar_SceneController& floors) {
    auto* animator = floors.sceneObject()->AddComponent<platform::Animator>();
    if (auto c = LoadTitleAnimator(title, "DaduvoRerozIdarFloor")) animator->setRuntimeAnimatorController(c);
    floors.animator = animator;
    floors._OnStart.AddPersistentListener(&floors, [](DaduvoRerozIdar_SceneController& f) {
        // Boost is read when a move starts, so a change during the move does not alter its length.
        // Without an animator it counts as 1.
        const float boost = f.animator ? f.animator->GetFloat("Boost") : 1.0f;
        // The lower bound of 1 keeps a boost of 0 from dividing by zero and a boost below 1 from
        // stretching the move: 0.5 still gives 0.4 seconds, while 4 gives 0.1.
        f.StartCoroutine(BeansFishingFloorMoveEnd(&f, kBeansFishingFloorMoveSeconds / std::max(1.0f, boost)));
    });
    // the six overlay symbols that hold the first and fifth reels still during a move
    if (!title.canvas) return;
    SceneObject* root = title.canvas->CreateChild("DaduvoRerozIdar_Overlay");
    platform::EnsureRectTransform(*root);
    for (int i = 0; i < 6; ++i) {
        // Each symbol gets a holder of its own, so the holder can be placed while the symbol below
        // it keeps its own transform.
        SceneObject* holder = root->CreateChild("OverlayCell" + std::to_string(i));
        platform::EnsureRectTransform(*holder);
        SceneObject* cell = holder->CreateChild("Symbol");
        platform::EnsureRectTransform(*cell);
        cell->AddComponent<platform::Image>();
        cell->AddComponent<SlotModule_Symbol>();
    }
    // Handed over only after the six cells exist, so the controller does not see a half-built
    // root.
    floors._SymbolRoot = root;
}

namespace {

// The bean template: a picture that takes touches, its animation (shown, opened, gone) and its value.
void BeansFishingBeanTemplate(SlotTitleScene& title) {
    // Loaded once and captured by value, so the builder below does not depend on this function's
    // locals.
    auto controller = LoadTitleAnimator(title, "DaduvoRerozIdarBean");
    AddPoolTemplate(title.effectPool->transform(), "DaduvoRerozIdarBean", [controller](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({120, 110});
        root.AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("DaduvoRerozIdar_GoldBean", 120, 110));
        auto* animator = root.AddComponent<platform::Animator>();
        if (controller) animator->setRuntimeAnimatorController(controller);
        auto* effect = root.AddComponent<AnimationEffect>();
        // The animation's end is what despawns a bean, so a bean animation that loops without
        // ending would keep its bean on the screen.
        effect->_OnAnimationEnd.AddPersistentListener(effect, &Effect::Despawn);
        auto* bean = root.AddComponent<SlotModule::DaduvoRerozIdar_SpecialBeansItem>();
        SceneObject* label = root.CreateChild("Value");
        platform::EnsureRectTransform(*label)->setSizeDelta({120, 40});
        auto* text = label->AddComponent<platform::Text>();
        // The value lies over the bean's picture. If it took raycasts, a touch on the number would
        // not reach the bean.
        text->setRaycastTarget(false);
        text->setColor(platform::Color::white());  // light on the bean's dark picture
        bean->_OnValue.AddPersistentListener(text, [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
    });
}

}  // namespace

// Joins the finished main scene with the parts made earlier. Canvas, machine, chain end and floor
// controller are required, and without one of them nothing is joined. The reel player, the beans
// and the mini game are optional and are skipped when null. Call it after the scene is built,
// because it walks the machine's reels and reads its scale.
void AddDaduvoRerozIdarMainGame(SlotTitleScene& title, const DaduvoRerozIdarChain& chain) {
    if (!title.canvas || !title.machine || !title.chainEnd || !chain.floors) return;
    if (chain.reels) {
        chain.reels->_SceneController = chain.floors;
        // each reel's stop gives its hints, in reel order
        for (const auto& reel : title.machine->SlotModule_Reels) {
            if (!reel) continue;
            // The order is copied for each reel, so a listener reports its own reel's number
            // whatever the loop variable does later.
            const int32_t order = reel->_OrderIndex;
            reel->_OnSpinStop.AddPersistentListener(
                chain.reels, [order](SlotModule::DaduvoRerozIdar_ReelPlayer& p) { p.ReelStop(order); });
        }
    }
    // the beans: roots above the reels, the bean effect in the pool, a timer that opens untouched beans
    if (auto* beans = chain.beans; beans && title.effectPool) {
        BeansFishingBeanTemplate(title);
        // The beans get two roots directly under the canvas, outside the machine. They therefore
        // do not follow the machine's scale by themselves and have to be given it below.
        beans->_EffectRoot = kit::Rect(*title.canvas, "DaduvoRerozIdarBeans", {10, 10}, {0, 0})->transform();
        beans->_GoldEffectRoot = kit::Rect(*title.canvas, "DaduvoRerozIdarGoldBeans", {10, 10}, {0, 0})->transform();
        // a bean stands on its symbol at the symbol's size: the machine is drawn scaled to fit the screen
        // (at full size the beans of neighbouring symbols lay over each other's values)
        for (platform::Transform* root : {beans->_EffectRoot.get(), beans->_GoldEffectRoot.get()})
            root->setLocalScale(title.machine->transform()->localScale());
        // Has to be the name under which BeansFishingBeanTemplate adds its template to the pool.
        beans->_EffectName = "DaduvoRerozIdarBean";
        beans->_Rank = SlotModule::SlotModule_SymbolRank::Five;
        beans->_beansCount = 6;
        beans->_EffectTimes = 1;
        beans->_ToRealWinRatio = 10;
        beans->_EffectDelayTime = 0.05f;
        beans->_StartDelayTime = 0.3f;
        beans->_StopDelayTime = 0.5f;
        // between the bar and the reels' top (at the screen's top it ran under the marquee)
        platform::Text* total = kit::Label(*title.canvas, "DaduvoRerozIdarBeansWin", {300, 30}, {0, 240});
        // The label stays hidden outside a beans game: the game's start shows it with a plain
        // heading, the pay result replaces the heading with the amount, and the stop hides it
        // again.
        total->sceneObject()->SetActive(false);
        beans->_OnGameStart.AddPersistentListener(total, [](platform::Text& t) {
            t.setText("BEANS");
            t.sceneObject()->SetActive(true);
        });
        beans->_OnAllScorePayResult.AddPersistentListener(
            total, [](platform::Text& t, double win) { ShowTitleAmount(t, win, "BEANS WIN "); });
        beans->_OnStop.AddPersistentListener(
            total, [](platform::Text& t, const Response&) { t.sceneObject()->SetActive(false); });
        // every opening (a touch or the timer) starts the wait for the next one afresh
        auto generation = std::make_shared<int32_t>(0);
        // Starts a timer that opens a bean when nobody touches one. Each call takes the next
        // number, and the timer acts only while its number is still the newest. For example, a
        // first wait holds 1; a touch raises the counter to 2, so the timer holding 1 does
        // nothing, and the next wait holds 3.
        auto arm = [generation](SlotModule::DaduvoRerozIdar_SpecialGamePlayer& b) {
            const int32_t at = ++*generation;
            platform::Ref<SlotModule::DaduvoRerozIdar_SpecialGamePlayer> ref = &b;
            b.StartCoroutine(kit::After(kBeansFishingUntouchedSeconds, [ref, generation, at] {
                // Both tests are needed: the first covers a beans player that is gone, the second
                // a wait that an opening has already ended.
                if (ref && *generation == at) ref->RandOpenGold();
            }));
        };
        // The wait is armed when the game opens for touches, so the timer does not run during the
        // start delay before that.
        beans->_OnGameClickStart.AddPersistentListener(beans, arm);
        beans->_OnPayResult.AddPersistentListener(beans, [generation](SlotModule::DaduvoRerozIdar_SpecialGamePlayer& b,
                                                                      double) {
            // An opening has paid, so the pending wait is made void. A new one starts only when
            // _OnGameClickStart is raised again.
            ++*generation;
            // CheckClickStop is scheduled through a zero-second wait and not called straight from
            // the pay event, so it is kept apart from the work of that event's other listeners.
            b.StartCoroutine(kit::After(0.0f, [ref = platform::Ref<SlotModule::DaduvoRerozIdar_SpecialGamePlayer>(&b)] {
                if (ref) ref->CheckClickStop();
            }));
        });
    }
    // after the spin: a mini free game's sum as the spin's total, then the spin's feature in its scene
    auto payTable = title.assets.payTable;
    // A weak reference, because the mini game is optional and the listener below has to cope with
    // an empty one.
    platform::Ref<SlotModule::DaduvoRerozIdar_MiniFGController> mini = chain.mini;
    title.chainEnd->OnResponse.AddPersistentListener(
        chain.floors, [payTable, mini](DaduvoRerozIdar_SceneController& f, const Response& r) {
            if (!r) return;
            // The total is set before the feature is looked up, so it is done for a spin without a
            // feature too, and before a scene change can begin.
            if (mini) mini->SetTotalScore(r);
            const std::string next = kit::FeatureScene(*r, payTable.get(), false);
            // An empty name means that the spin won no feature, and the main game simply stays.
            if (next.empty()) return;
            if (next == kDaduvoRerozIdarFreeScene && GameProxy::IsExist()) {
                const auto& feature = r->FeatureGameResult[static_cast<size_t>(r->FeatureGameResultIndex)];
                // Total and current both start at the feature's play count, and the free game then
                // lowers only the current one. With 8 plays won, both are 8 here and the current
                // count is 7 after the first free spin. This has to happen before the load, since
                // the free-game scene reads the count from GameProxy.
                GameProxy::Instance()->FreeGameTotalCount(feature.PlayTimes);
                GameProxy::Instance()->FreeGameCurrentCount(feature.PlayTimes);
            }
            // The name is captured by value because the load runs half a second later, when this
            // listener has long returned.
            f.StartCoroutine(kit::After(0.5f, [next] { platform::SceneManager::LoadScene(next); }));
        });
}

namespace {

// ---- DaduvoRerozIdar: the free game of floors ----

void BuildDaduvoRerozIdarFreeGame(platform::Scene& scene) {
    // Filled in by the joinSpinToPay hook while BuildSlotTitleScene runs. The hook refers to this
    // local variable, so it may run only before this function returns.
    DaduvoRerozIdar_SceneController* floors = nullptr;
    // True once the current entry has gone on to its pay. A floor pass, a floor stop and the
    // watching coroutine below can each send it on, and this shared flag lets only the first of
    // them do so.
    auto continued = std::make_shared<bool>(false);
    SlotTitleSceneSetup setup;
    setup.sceneName = kDaduvoRerozIdarFreeScene;
    setup.bundleName = kBeansFishingMain;
    // the free game's reels are taller than the main game's: twelve cells, floors 0 to 9
    setup.machineParameter = kDaduvoRerozIdarFreeMachine;
    setup.slotType = SlotModule::SlotType::FreeGame;
    // Puts the floor move between spin and pay. The pay step is reached from the floors' events or
    // from the watching coroutine, not from the spin itself.
    setup.joinSpinToPay = [&floors, continued](SpinPlayer& spin, PayTableProducer& pay) {
        floors =
            SceneObject::Create("DaduvoRerozIdar_SceneController")->AddComponent<DaduvoRerozIdar_SceneController>();
        platform::Ref<PayTableProducer> payRef = &pay;
        auto play = [payRef, continued](DaduvoRerozIdar_SceneController& f, const Response& r) {
            if (payRef && r) payRef->SetSpResponse(*r);
            *continued = false;
            // The flag has to be cleared before this call. FreePlay may raise the floors' pass or
            // stop at once, and clearing the flag after that would let the same entry be paid a
            // second time.
            f.FreePlay(r);
            // the moves to or past the top floor end in the background's animation, which reports
            // nothing: the spin goes on once the move has ended there
            platform::Ref<DaduvoRerozIdar_SceneController> ref = &f;
            // The coroutine gets its values as parameters and captures nothing. Parameters are
            // copied into the coroutine's frame, whereas captures would live in this temporary
            // lambda, which is gone once the statement ends and the coroutine is still waiting.
            f.StartCoroutine([](platform::Ref<DaduvoRerozIdar_SceneController> fl, std::shared_ptr<bool> done,
                                platform::Ref<PayTableProducer> p, Response resp) -> platform::Routine {
                float waited = 0;
                // The wait ends when the entry has gone on, when the floors are gone or after ten
                // seconds, so a move that reports nothing cannot hold up the game for good.
                while (fl && !*done && waited < 10.0f) {
                    co_await platform::NextFrame{};
                    waited += platform::Time::deltaTime();
                    // Both flags together mean that a move to or past the top floor has ended.
                    // They are heeded only after half a second, so flags seen earlier than that do
                    // not cut the wait short.
                    if (fl->isOverTopFloor && fl->isOverTopFloorToStop && waited > 0.5f) break;
                }
                // If a floor event has already sent the entry on, there is nothing left to do.
                // Otherwise the coroutine pays it, which covers the top-floor case and the timeout
                // alike.
                if (*done || !p) co_return;
                *done = true;
                p->GenerateWindowPrizes(resp);
            }(ref, continued, payRef, r));
        };
        // Stop and pass are joined to the same listener, so the floors move whichever way the spin
        // ends.
        spin._OnStop.AddPersistentListener(floors, play);
        spin._OnPass.AddPersistentListener(floors, play);
        // The ordinary way on to the pay. It does nothing when the entry has gone on already, for
        // instance when a floor stop arrives after the coroutine has paid.
        auto onward = [continued](PayTableProducer& p, const Response& r) {
            if (*continued) return;
            *continued = true;
            p.GenerateWindowPrizes(r);
        };
        floors->_OnPass.AddPersistentListener(&pay, onward);
        // The stop event carries no response, so the latest one is taken from GameProxy. The
        // machine's _SlotModule_OnSpin listener further down puts it there for each spin.
        floors->_OnStop.AddPersistentListener(&pay, [onward](PayTableProducer& p) {
            if (GameProxy::IsExist()) onward(p, GameProxy::Instance()->SlotModule_FreeGameResponse());
        });
    };
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    // The hook has run by now if the scene was built properly, so a null floor controller means
    // that the joining did not take place.
    if (!title.canvas || !title.machine || !floors || !title.chainEnd) return;
    title.machine->_FreeSpin = true;
    if (title.backend) title.backend->InFreeGameCallAPI = true;
    // Keeps the response for the floors' stop listener above, which would otherwise have none to
    // hand to the pay step.
    title.machine->_SlotModule_OnSpin.AddPersistentListener(
        title.game, [](GameProxy& g, const Response& r) { g.SlotModule_FreeGameResponse(r); });
    // The highest start row that still leaves the top window inside the reel. With twelve cells
    // this is 12 - 3 = 9, the last of the floors 0 to 9. Without a machine asset there is just
    // floor 0.
    floors->_topFloor = title.assets.machine ? static_cast<int32_t>(title.assets.machine->ReelSymbolCount()) - 3 : 0;
    floors->_multiMoveSpeed = 2.0f;
    platform::Image* backgroundLook = kit::Picture(*title.canvas, "DaduvoRerozIdarFreeBackground",
                                                   "DaduvoRerozIdar_FreeBackground", {1280, 720}, {0, 0});
    // dimmed, so that the info bar's gold and light words read on it as on the main game's dark screen
    backgroundLook->setColor(platform::Color{0.45f, 0.45f, 0.5f, 1.0f});
    SceneObject* background = backgroundLook->sceneObject();
    // The picture is made after the scene's other objects and would be drawn over them. As the
    // first child of the canvas it lies behind them.
    background->transform()->SetSiblingIndex(0);
    floors->_freeAnimator = kit::AnimateFromTitle(*background, title, "DaduvoRerozIdarFreeBackground");
    AddDaduvoRerozIdarFloorAnimation(title, *floors);
    platform::Text* floorText = kit::Label(*title.canvas, "DaduvoRerozIdarFloorNumber", {240, 50}, {520, 250});
    // The number changes when a move starts, not when it ends.
    floors->_OnStart.AddPersistentListener(
        floorText, [floors](platform::Text& t) { t.setText("FLOOR " + std::to_string(floors->CurrentFloor())); });
    // the start: the top floor, or the floor of the last roll
    floors->sceneObject()->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(
        floors, [floorText](DaduvoRerozIdar_SceneController& f) {
            // The order counts: FGInit sets the starting floor, a stored last roll then replaces
            // it, and the label is written last so that it shows the floor that came out.
            f.FGInit();
            const std::string game = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string();
            // Without a machine the game id is empty, and a last roll is then looked up under that
            // empty name. When there is none, the floor from FGInit stays.
            if (auto lastRoll = ReconnectProxy::TakeLastRoll(game)) f.ReconnectPlay(*lastRoll);
            if (floorText) floorText->setText("FLOOR " + std::to_string(f.CurrentFloor()));
        });
    // the free games used up: the main game
    title.chainEnd->OnResponse.AddPersistentListener(floors, [](DaduvoRerozIdar_SceneController& f, const Response&) {
        if (!GameProxy::IsExist()) return;
        // The spin that has just ended is counted here. A count of 3 becomes 2 and the scene
        // stays; a count of 1 becomes 0 and the main game is loaded. A count already at 0 gives
        // -1, which is stored as 0 and also leads back.
        const int32_t left = GameProxy::Instance()->FreeGameCurrentCount() - 1;
        GameProxy::Instance()->FreeGameCurrentCount(std::max(0, left));
        if (left > 0) return;
        f.StartCoroutine(
            kit::After(kBeansFishingBackSeconds, [] { platform::SceneManager::LoadScene(kBeansFishingMain); }));
    });
}

// ---- DaduvoRerozIdar: the bonus choice ----

void BuildDaduvoRerozIdarSelect(platform::Scene& scene) {
    // The bonus choice. A tap goes to the select player's Click, which runs the choice's event and
    // so sets BonusID; a little later GoToScene names the feature scene, and the listener at the
    // end loads it.
    SlotTitleScene title = kit::BonusTitle(scene, kDaduvoRerozIdarSelectScene, kBeansFishingMain);
    if (!title.canvas) return;
    SceneObject* root = kit::Rect(*title.canvas, "SelectGame", {900, 400}, {0, 0});
    auto* select = root->AddComponent<SlotModule::DaduvoRerozIdar_SelectGamePlayer>();
    select->_PayTableParameter = title.assets.payTable;
    platform::Ref<SlotModule::DaduvoRerozIdar_SelectGamePlayer> ref = select;
    // Shared by both buttons and the timer. The first tap sets it, so a second tap in the 0.6
    // seconds before the scene changes cannot switch the bonus.
    auto chosen = std::make_shared<bool>(false);
    // choice 0 is bonus A (feature 2 + 1), choice 1 bonus D (feature 2 + 2)
    const char* const looks[2] = {"DaduvoRerozIdar_ChoiceA", "DaduvoRerozIdar_ChoiceD"};
    // The choices stand on either side of the middle: index 0 at -200 and index 1 at 200.
    for (int32_t i = 0; i < 2; ++i) {
        platform::Button* b = kit::PictureButton(*root, "Choice" + std::to_string(i), looks[i], {300, 300},
                                                 {(static_cast<float>(i) - 0.5f) * 400.0f, 0});
        select->animators.emplace_back(kit::AnimateFromTitle(*b->sceneObject(), title, "DaduvoRerozIdarChoice"));
        select->_GameEvent.push_back({std::to_string(i), {}});
        b->onClick().AddListener([ref, chosen, i] {
            if (!ref || *chosen) return;
            *chosen = true;
            ref->Click(i);
            // The short wait leaves the chosen picture on the screen before the scene changes. The
            // reference is tested again because the scene can go away meanwhile.
            ref->StartCoroutine(kit::After(0.6f, [ref] {
                if (ref) ref->GoToScene();
            }));
        });
    }
    // A second loop, because adding to the vector can move the entries that are already in it.
    // Here both are at their final place.
    for (int32_t i = 0; i < 2; ++i)
        select->_GameEvent[static_cast<size_t>(i)].indexEvent.AddPersistentListener(
            select, [i](SlotModule::DaduvoRerozIdar_SelectGamePlayer& s) { s.BonusID(i + 1); });
    kit::Label(*title.canvas, "ChooseNow", {400, 50}, {0, 250}, "CHOOSE A BONUS");
    select->_GoToFeatureScene.AddPersistentListener(
        select, [](SlotModule::DaduvoRerozIdar_SelectGamePlayer&, const std::string& next) {
            platform::SceneManager::LoadScene(next);
        });
    root->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(
        select, [chosen](SlotModule::DaduvoRerozIdar_SelectGamePlayer& s) {
            // The player is initialised before the timer starts, so the automatic pick works on a
            // prepared player.
            s.OnInitial();
            platform::Ref<SlotModule::DaduvoRerozIdar_SelectGamePlayer> r = &s;
            s.StartCoroutine(kit::After(kBeansFishingAutoPickSeconds, [r, chosen] {
                // After a tap the flag is set and the timer does nothing; otherwise the player
                // makes a random choice.
                if (r && !*chosen) r->RandButtomClick();
            }));
        });
}

// The end of a bonus: its total shown, the balance of the last answer, back to the main game.
void BeansFishingFinish(platform::Component& host, platform::Text* total, ServerPlatformBackend* platformData,
                        double win) {
    // The label is optional. The way back does not depend on it, so a bonus without one still
    // ends.
    if (total) ShowTitleAmount(*total, win, "WIN ");
    EndTitleBonus(host, platformData, kBeansFishingMain, kBeansFishingBackSeconds);
}

// ---- DaduvoRerozIdar: bonus A, the pick ----

void BuildDaduvoRerozIdarBonusA(platform::Scene& scene) {
    // Bonus A, one pick out of four items. Nothing is built unless the canvas, the server backend
    // and the engine are all there, since the bonus steps are joined to the last two.
    SlotTitleScene title = kit::BonusTitle(scene, kDaduvoRerozIdarBonusAScene, kBeansFishingMain);
    if (!title.canvas || !title.backend || !title.engine) return;
    platform::Text* total = kit::Label(*title.canvas, "BonusTotal", {400, 60}, {0, -300}, "WIN 0");
    SceneObject* holder = kit::Rect(*title.canvas, "BonusA", {1000, 300}, {0, 0});
    // Kept inactive while components are added and filled, so that they wake up with their
    // settings complete. It is switched on once the items and the player are in place.
    holder->SetActive(false);
    auto* controller = holder->AddComponent<BonusGameController>();
    controller->_PayTableParameter = title.assets.payTable;
    for (int32_t i = 0; i < kBeansFishingItems; ++i) {
        // The four items are spread evenly around the middle, at x = -360, -120, 120 and 360.
        platform::Button* b = kit::PictureButton(*holder, "Item" + std::to_string(i), "DaduvoRerozIdar_Item",
                                                 {200, 220}, {(static_cast<float>(i) - 1.5f) * 240.0f, 0});
        SceneObject* o = b->sceneObject();
        auto* item = o->AddComponent<SlotModule::DaduvoRerozIdar_BonusGameAItem>();
        item->Index(i);
        item->_Animator = kit::AnimateFromTitle(*o, title, "DaduvoRerozIdarItem");
        // The win and the lose label share one place and both start switched off, so at most one
        // of them should be enabled at a time or the numbers overlap.
        item->_WinPoint = kit::Label(*o, "WinPoint", {200, 50}, {0, -80});
        item->_LosePoint = kit::Label(*o, "LosePoint", {200, 50}, {0, -80});
        item->_WinPoint->setEnabled(false);
        item->_LosePoint->setEnabled(false);
        platform::Image* look = kit::Picture(*o, "Look", "DaduvoRerozIdar_Item_Closed", {140, 140}, {0, 20});
        // the looks per result id: 0 empty, 1 credits, 2 more credits, 3 the jackpot pot
        for (int32_t id = 0; id < 4; ++id) {
            SlotModule::DaduvoRerozIdarBGAItemInfo info;
            info.index = std::to_string(id);
            // All four results share one picture object. A result does not show another object but
            // changes the sprite on this one.
            info._images.emplace_back(look);
            item->_GameInfos.push_back(std::move(info));
        }
        // Listeners are added after the four entries are in the vector, since adding an entry can
        // move the earlier ones. Result 2, for example, sets the sprite
        // DaduvoRerozIdar_Item_Result2.
        for (int32_t id = 0; id < 4; ++id) {
            const std::string sprite = "DaduvoRerozIdar_Item_Result" + std::to_string(id);
            item->_GameInfos[static_cast<size_t>(id)].indexEvent.AddPersistentListener(
                look, [sprite](platform::Image& im) { im.setSprite(platform::Sprite::Create(sprite, 140, 140)); });
        }
        // The number is written to both labels, so whichever is switched on afterwards shows it.
        item->_OnPoint.AddPersistentListener(item, [](SlotModule::DaduvoRerozIdar_BonusGameAItem& it, int32_t p) {
            if (it._WinPoint) it._WinPoint->setText(std::to_string(p));
            if (it._LosePoint) it._LosePoint->setText(std::to_string(p));
        });
        b->onClick().AddListener([ref = platform::Ref<SlotModule::DaduvoRerozIdar_BonusGameAItem>(item)] {
            if (ref) ref->Click();
        });
    }
    auto* player = holder->AddComponent<SlotModule::DaduvoRerozIdar_BonusGameAPlayer>();
    // The items and the player exist by now. Activating earlier would wake the player before its
    // items were complete.
    holder->SetActive(true);
    platform::Text* prompt = kit::Label(*title.canvas, "PickNow", {400, 50}, {0, 250}, "PICK ONE");
    JoinTitleBonusSteps(*controller, *title.backend, *title.engine);
    // From here the bonus runs as a chain: the controller's init prepares the player and opens the
    // stage, a pick raises _OnCallApi, the answer returns through _OnPlay, the picked item opens,
    // and _OnStop books the win and leaves.
    controller->_OnInit.AddPersistentListener(player, &SlotModule::DaduvoRerozIdar_BonusGameAPlayer::OnInit);
    player->_OnInitEvent.AddPersistentListener(player, [](SlotModule::DaduvoRerozIdar_BonusGameAPlayer& p) {
        // Both permissions are given before StageInit, which begins the stage they apply to.
        p.CanDoStage(true);
        p.CanInit(true);
        p.StageInit();
        platform::Ref<SlotModule::DaduvoRerozIdar_BonusGameAPlayer> ref = &p;
        p.StartCoroutine(kit::After(kBeansFishingAutoPickSeconds, [ref] {
            // A click index below 0 means that nothing has been picked, so a pick made in time is
            // not replaced by the random one.
            if (ref && ref->ClickIndex() < 0) ref->RandomClick();
        }));
    });
    platform::Ref<ServerSlotsMachineBackend> backend = title.backend;
    player->_OnCallApi.AddPersistentListener(controller, [backend, player](BonusGameController& c, const Bonus& r) {
        // The backend has to know the picked item before the next round's result is asked for; in
        // the other order the request would go out without the pick.
        if (backend) backend->selectItem(player->ClickIndex());
        c.NextRoundResult(r);
    });
    player->_OnTimeKill.AddPersistentListener(prompt, [](platform::Text& t) { t.sceneObject()->SetActive(false); });
    controller->_OnPlay.AddPersistentListener(player,
                                              [](SlotModule::DaduvoRerozIdar_BonusGameAPlayer& p, const Bonus& r) {
                                                  // The response is handed over before the answer is
                                                  // marked as arrived, so code waiting for that mark
                                                  // already finds the result.
                                                  p.Play(r);
                                                  p.IsApiDone(true);
                                              });
    // the picked item's opening ends after its animation
    player->_OnPayResult.AddPersistentListener(player,
                                               [](SlotModule::DaduvoRerozIdar_BonusGameAPlayer& p, const Bonus&) {
                                                   platform::Ref<SlotModule::DaduvoRerozIdar_BonusGameAPlayer> ref = &p;
                                                   p.StartCoroutine(kit::After(0.5f, [ref] {
                                                       if (!ref) return;
                                                       // Only the item whose index matches the pick is
                                                       // marked open. The others are left as they are, and
                                                       // null entries are skipped.
                                                       for (auto& item : ref->_GameItems)
                                                           if (item && item->Index() == ref->ClickIndex())
                                                               item->IsOpen(true);
                                                   }));
                                               });
    ServerPlatformBackend* platformData = title.platformData;
    player->_OnStop.AddPersistentListener(controller, [total, platformData](BonusGameController& c, const Bonus& r) {
        // A missing response counts as a win of 0, so the bonus still finishes and returns.
        const double win = r ? static_cast<double>(r->BonusChooseData.Win) : 0.0;
        // The bonus win is added to the total already there and does not replace it: a total of
        // 200 and a win of 50 give 250.
        if (r) AnswerValue::Add<double>(r->TotalScore, win, "a total score");
        BeansFishingFinish(c, total, platformData, win);
    });
    // A failed request also ends the bonus, with a shown win of 0, so the player is not left in a
    // scene that goes no further.
    controller->_OnFail.AddPersistentListener(controller, [total, platformData](BonusGameController& c, const Bonus&) {
        BeansFishingFinish(c, total, platformData, 0);
    });
    // Initialize is left to the scene's start, when the listeners above are joined. Called
    // earlier, its events would find nobody listening.
    holder->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(
        controller, [](BonusGameController& c) { c.Initialize(); });
}

// ---- DaduvoRerozIdar: bonus D, the coin shot ----

void BeansFishingCoinTemplate(SlotTitleScene& title) {
    auto coin = LoadTitleAnimator(title, "DaduvoRerozIdarCoin");
    AddPoolTemplate(title.effectPool->transform(), "DaduvoRerozIdarCoin", [coin](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta({40, 40});
        auto* image = root.AddComponent<platform::Image>();
        image->setSprite(platform::Sprite::Create("DaduvoRerozIdar_Coin", 40, 40));
        // Coins fly over the roads, so they must not take the taps meant for the road buttons.
        image->setRaycastTarget(false);
        auto* animator = root.AddComponent<platform::Animator>();
        if (coin) animator->setRuntimeAnimatorController(coin);
        auto* effect = root.AddComponent<AnimationEffect>();
        // Ends a coin's life: a collision sets the Caught trigger, the animation it leads to ends,
        // and the coin is despawned.
        effect->_OnAnimationEnd.AddPersistentListener(effect, &Effect::Despawn);
        auto* collider = root.AddComponent<platform::CircleCollider2D>();
        // Slightly smaller than the picture: 36 across against 40.
        collider->setRadius(18);
        // As a trigger the collider reports the contact without the coin being pushed or stopped
        // by it.
        collider->setIsTrigger(true);
        auto* flyer = root.AddComponent<VazozaDE_ColliderPlayer>();
        flyer->_GoldFlySpeed = 20;
        // a coin counts once: it is caught where it arrives
        flyer->_OnCollider.AddPersistentListener(animator,
                                                 [](platform::Animator& a, int32_t) { a.SetTrigger("Caught"); });
    });
    // The jack's _effectName in the bonus scene refers to this template, so the two names have to
    // stay equal.
    AddPassingEffectTemplate(title.effectPool->transform(), "DaduvoRerozIdarCoinWin", title.assets.hitEffect,
                             {120, 50});
}

// Bonus D: the player picks a road, coins fly up it, and eggs and counters show the wins. The
// pieces are built road by road under separate roots and must keep the same road numbers and order
// under each of them. The player component gets those roots, and the controller's events drive it
// as in bonus A, with a pick phase that opens and closes the roads.
void BuildDaduvoRerozIdarBonusD(platform::Scene& scene) {
    SlotTitleScene title = kit::BonusTitle(scene, kDaduvoRerozIdarBonusDScene, kBeansFishingMain);
    if (!title.canvas || !title.backend || !title.engine || !title.effectPool) return;
    BeansFishingCoinTemplate(title);
    platform::Text* total = kit::Label(*title.canvas, "BonusTotal", {400, 60}, {0, -330}, "WIN 0");
    SceneObject* holder = kit::Rect(*title.canvas, "BonusD", {1000, 700}, {0, 0});
    // Inactive until all the fields are set, as in bonus A. The player needs the coin, egg and win
    // roots before it wakes.
    holder->SetActive(false);
    auto* controller = holder->AddComponent<BonusGameController>();
    controller->_PayTableParameter = title.assets.payTable;
    SceneObject* wins = kit::Rect(*holder, "Wins", {1000, 80}, {0, 300});
    SceneObject* eggs = kit::Rect(*holder, "Eggs", {1000, 120}, {0, 180});
    SceneObject* coinRoots = kit::Rect(*holder, "CoinRoots", {1000, 10}, {0, kBeansFishingCoinStart});
    SceneObject* roads = kit::Rect(*holder, "Roads", {1000, 600}, {0, 0});
    std::vector<platform::Ref<platform::Transform>> roots;
    for (int32_t r = 0; r < VazozaDE_BonusGameDPlayer::kRoads; ++r) {
        const float x = (static_cast<float>(r) - 1.0f) * kBeansFishingRoadPitch;
        // The name matters: the road's button is looked up again by it further down, when the taps
        // are joined.
        kit::PictureButton(*roads, "Road" + std::to_string(r), "DaduvoRerozIdar_Road", {220, 420}, {x, -20});
        // Pushed in road order, so the position in this list is the road number.
        roots.emplace_back(kit::Rect(*coinRoots, "Root" + std::to_string(r), {10, 10}, {x, 0})->transform());
        SceneObject* win = kit::Rect(*wins, "Road" + std::to_string(r), {200, 40}, {x, 0});
        auto* picked = win->AddComponent<DoubleCounter>();
        picked->Duration(0.5f);
        auto* pickedText = win->AddComponent<platform::Text>();
        pickedText->setColor(platform::Color::white());  // light on the title's dark screen
        // The counter writes only when its value changes, so the text needs a starting value of
        // its own.
        pickedText->setText("0");                        // no coin counted yet
        pickedText->setEnabled(false);
        kit::AnimateFromTitle(*win, title, "DaduvoRerozIdarRoadWin");
        picked->_OnValue.AddPersistentListener(pickedText, [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
        // A road has two counters, one on the win object and this one on a child, each with its
        // own text and animator. They can therefore count and be shown independently.
        SceneObject* other = kit::Rect(*win, "NoSelect", {200, 40}, {0, 0});
        auto* otherCounter = other->AddComponent<DoubleCounter>();
        otherCounter->Duration(0.5f);
        auto* otherText = other->AddComponent<platform::Text>();
        otherText->setColor(platform::Color::white());
        otherText->setText("0");
        otherText->setEnabled(false);
        kit::AnimateFromTitle(*other, title, "DaduvoRerozIdarRoadWin");
        otherCounter->_OnValue.AddPersistentListener(otherText,
                                                     [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
        platform::Image* eggLook =
            kit::Picture(*eggs, "Egg" + std::to_string(r), "DaduvoRerozIdar_Egg", {110, 120}, {x, 0});
        eggLook->setRaycastTarget(false);  // the roads below take the taps
        auto* egg = eggLook->sceneObject()->AddComponent<VazozaDE_BonusGameDEggItem>();
        // Ties the egg to its road, since the egg itself knows only this number and not its
        // position.
        egg->_roadIndex = r;
        egg->animator = kit::AnimateFromTitle(*eggLook->sceneObject(), title, "DaduvoRerozIdarEgg");
        // Pairs each multiple from 1 to 10 with its picture, so 3 is shown by
        // DaduvoRerozIdar_Egg_x3. A multiple beyond 10 has no picture here.
        for (int32_t m = 1; m <= 10; ++m)
            egg->_itemInfos.push_back(
                {m, platform::Sprite::Create("DaduvoRerozIdar_Egg_x" + std::to_string(m), 110, 120)});
        egg->_OnSprite.AddPersistentListener(
            eggLook, [](platform::Image& im, const std::shared_ptr<platform::Sprite>& s) { im.setSprite(s); });
    }
    // the line the coins arrive at, and the jack on the picked road
    // (deep, so that no coin flies through it between two physics steps)
    auto* catchLine = kit::Rect(*holder, "CoinCatch", {1000, 200}, {0, kBeansFishingCatchLine + 100})
                          ->AddComponent<platform::BoxCollider2D>();
    // With its centre at 360 the box reaches from 260 to 460, and a coin starting at -250 travels
    // about 510 before it touches the lower edge.
    catchLine->setSize({1000, 200});
    catchLine->setIsTrigger(true);
    // The jack is split in two: the mover carries the position and the picture below it the jack's
    // own look. Each gets its own animator, and the value plate hangs on the mover, so it travels
    // along without taking part in the picture's animation.
    SceneObject* mover = kit::Rect(*holder, "JackMover", {120, 160}, {0, 60});
    platform::Image* jackLook = kit::Picture(*mover, "Jack", "DaduvoRerozIdar_Jack", {120, 160}, {0, 0});
    jackLook->setRaycastTarget(false);  // the road behind the jack takes the taps
    SceneObject* jack = jackLook->sceneObject();
    auto* jackCollider = jack->AddComponent<platform::BoxCollider2D>();
    jackCollider->setSize({120, 160});
    jackCollider->setIsTrigger(true);
    auto* jackPlayer = jack->AddComponent<VazozaDE_ColliderPlayer>();
    // The effect shown when a coin meets the jack, found by the name of the template added with
    // the coins.
    jackPlayer->_effectName = "DaduvoRerozIdarCoinWin";
    // the jack's count on a plate of its own, so that it reads over the road it stands on
    SceneObject* jackPlate = kit::Rect(*mover, "JackValuePlate", {100, 32}, {0, 100});
    auto* jackPlateLook = jackPlate->AddComponent<platform::Image>();
    jackPlateLook->setColor(platform::Color::FromBytes(30, 30, 40));
    jackPlateLook->setRaycastTarget(false);
    platform::Text* jackValue = kit::Label(*jackPlate, "JackValue", {96, 30}, {0, 0});
    jackValue->setRaycastTarget(false);
    jackPlayer->_OnFloat.AddPersistentListener(jackValue, [](platform::Text& t, float v) {
        // Rounds to one decimal using whole numbers: 2.46 becomes 25 tenths and is shown as 2.5,
        // and 3 is shown as 3.0. This holds for values of 0 and above; a negative one would be
        // rounded and split wrongly.
        const auto tenths = static_cast<int64_t>(v * 10.0f + 0.5f);
        t.setText(std::to_string(tenths / 10) + "." + std::to_string(tenths % 10));
    });
    auto* player = holder->AddComponent<VazozaDE_BonusGameDPlayer>();
    player->_EffectName = "DaduvoRerozIdarCoin";
    // The order of the list is the road number, so it must match the names and positions given in
    // the loop above.
    player->_EfffectRoots = roots;
    player->_JackMoveController = kit::AnimateFromTitle(*mover, title, "DaduvoRerozIdarJack");
    player->_JackAnimator = kit::AnimateFromTitle(*jack, title, "DaduvoRerozIdarJack");
    player->_GoldEggRoot = eggs->transform();
    player->_PlayerWinRoot = wins->transform();
    player->_StartDelaySecond = 0.3f;
    player->_StopDelaySecond = 0.3f;
    player->_StopSecondDelayTime = 0.3f;
    // The listener of _OnPlayEggEffect adds this delay to its own wait, so a change here shifts
    // the counting of the wins as well.
    player->_ToDownDelaySecond = 0.3f;
    player->_GoldFlyDelaySecond = 0.1f;
    player->_RandRange = 2;
    // All roots, animators and delays are set by now, so the components wake with complete
    // settings.
    holder->SetActive(true);
    platform::Text* prompt = kit::Label(*title.canvas, "PickRoad", {400, 50}, {0, -280}, "PICK A ROAD");
    prompt->sceneObject()->SetActive(false);
    // the roads take a tap only while a pick is open, and the jack steps off them meanwhile: he stands on
    // the picked road once it is picked (standing on one, he hid its caption from the pick)
    auto roadButtons = std::make_shared<std::vector<platform::Ref<platform::Button>>>();
    for (int32_t r = 0; r < VazozaDE_BonusGameDPlayer::kRoads; ++r) {
        // Finds the button made in the first loop by its name. The lookup is not checked for null,
        // so both loops must run over the same roads and build the same names.
        auto* road =
            roads->transform()->Find("Road" + std::to_string(r))->sceneObject()->GetComponent<platform::Button>();
        road->onClick().AddListener([ref = platform::Ref<VazozaDE_BonusGameDPlayer>(player), r] {
            if (ref) ref->ClickIndex(r);
        });
        // The roads start closed and are opened only by _OnTimeStart, so a tap during the opening
        // animation has no effect.
        road->setInteractable(false);
        roadButtons->emplace_back(road);
    }
    // One switch for both sides of the pick: open makes the roads tappable and hides the jack,
    // closed does the reverse. It is copied into two listeners, which share the button list
    // through its shared pointer.
    auto openRoads = [roadButtons, jackMover = platform::Ref<SceneObject>(mover)](bool open) {
        for (const auto& road : *roadButtons)
            if (road) road->setInteractable(open);
        if (jackMover) jackMover->SetActive(!open);
    };
    JoinTitleBonusSteps(*controller, *title.backend, *title.engine);
    // The chain of this bonus: init leads to the pick phase, the pick goes out through _OnCallAPI,
    // the answer comes back through _OnPlay, then the eggs and the counters play, and _OnStop
    // returns to the main game.
    controller->_OnInit.AddPersistentListener(player, &VazozaDE_BonusGameDPlayer::OnInit);
    // the pick timer: an untouched road is picked for the player
    auto generation = std::make_shared<int32_t>(0);
    player->_OnTimeStart.AddPersistentListener(player, [generation, prompt, openRoads](VazozaDE_BonusGameDPlayer& p) {
        // The number of this pick phase. If it opens with 1, the stop raises the counter to 2, and
        // the timer that still holds 1 no longer picks a road.
        const int32_t at = ++*generation;
        if (prompt) prompt->sceneObject()->SetActive(true);
        openRoads(true);
        platform::Ref<VazozaDE_BonusGameDPlayer> ref = &p;
        p.StartCoroutine(kit::After(kBeansFishingAutoPickSeconds, [ref, generation, at] {
            if (ref && *generation == at) ref->RandomClick();
        }));
    });
    player->_OnTimeStop.AddPersistentListener(player, [generation, prompt, openRoads](VazozaDE_BonusGameDPlayer&) {
        // Makes the running timer void, whether the road was tapped or picked by the timer itself.
        ++*generation;
        if (prompt) prompt->sceneObject()->SetActive(false);
        openRoads(false);
    });
    platform::Ref<ServerSlotsMachineBackend> backend = title.backend;
    player->_OnCallAPI.AddPersistentListener(controller, [backend, player](BonusGameController& c, const Bonus& r) {
        // As in bonus A, the picked road is passed to the backend before the result is requested.
        if (backend) backend->selectItem(player->ClickIndex());
        c.NextRoundResult(r);
    });
    controller->_OnPlay.AddPersistentListener(player, [](VazozaDE_BonusGameDPlayer& p, const Bonus& r) {
        // The response is stored before the answer is marked as arrived, so the player does not go
        // on with an old one.
        p.SlotModule_BonusGameResponse(r);
        p.IsApiDone(true);
    });
    // the eggs' score animation ends: the road wins count up
    player->_OnPlayEggEffect.AddPersistentListener(player, [](VazozaDE_BonusGameDPlayer& p) {
        platform::Ref<VazozaDE_BonusGameDPlayer> ref = &p;
        // With the delay of 0.3 set above, this waits 0.9 seconds. The delay is read at this
        // moment, so a changed setting is followed.
        p.StartCoroutine(kit::After(p._ToDownDelaySecond + 0.6f, [ref] {
            if (ref) ref->IsGoldMulti(true);
        }));
    });
    player->_OnWinPrize.AddPersistentListener(total,
                                              [](platform::Text& t, double w) { ShowTitleAmount(t, w, "WIN "); });
    ServerPlatformBackend* platformData = title.platformData;
    player->_OnStop.AddPersistentListener(controller, [platformData](BonusGameController& c, const Bonus&) {
        // Ends directly and not through BeansFishingFinish, because _OnWinPrize has already
        // written the total and a second call would need the win again.
        EndTitleBonus(c, platformData, kBeansFishingMain, kBeansFishingBackSeconds);
    });
    controller->_OnFail.AddPersistentListener(controller, [total, platformData](BonusGameController& c, const Bonus&) {
        // No win has come from the server in this case, so 0 is shown before the way back.
        BeansFishingFinish(c, total, platformData, 0);
    });
    holder->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(
        controller, [](BonusGameController& c) { c.Initialize(); });
}

// ---- RurivovUviv ----

void BuildRurivovUviv(platform::Scene& scene) {
    // Both pointers are filled in by the two hooks below while the scene is built, and are used
    // afterwards to lay this title's own chain from pay to check.
    PayTableProducer* producer = nullptr;
    CheckPrizeDataPlayer* checker = nullptr;
    SlotTitleSceneSetup setup;
    setup.sceneName = kRurivovUvivScene;
    setup.bundleName = kRurivovUvivScene;
    // every entry goes from its pay to the stage check, the catches and the grouped line wins, then to
    // its booking (the kit's line and win players stay out of it)
    // every entry (the base spin and each press) has its prizes read, then goes to the stage check, the
    // catches and the grouped line wins, then to its booking (the kit's line and win players stay out)
    auto readEntry = [](PayTableProducer& p, const Response& r) {
        // The response's own DllIndex says which entry is read, so the same function serves the
        // base spin and the presses. A null response is dropped.
        if (r) p.GenerateIndexWindowPrize(r->DllIndex, r);
    };
    setup.joinSpinToPay = [readEntry](SpinPlayer& spin, PayTableProducer& pay) {
        spin._OnStop.AddPersistentListener(&pay, readEntry);
        spin._OnPass.AddPersistentListener(&pay, readEntry);
    };
    setup.joinNextEntryToPay = [readEntry](CheckPrizeDataPlayer& check, PayTableProducer& pay) {
        check.PayTableProducer.AddPersistentListener(&pay, readEntry);
    };
    // This hook and the next only note the objects and join nothing. Taking the kit's places in
    // this way keeps its line and win players out of the chain.
    setup.joinPayToLines = [&producer](PayTableProducer& pay, SlotModule::LinePayResultsPlayer&) { producer = &pay; };
    setup.joinLinesToCheck = [&checker](SlotModule::LinePayResultsPlayer&, CheckPrizeDataPlayer& check) {
        checker = &check;
    };
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    // Missing pointers mean that the hooks were not run, and then there is no pay step or check to
    // join.
    if (!title.canvas || !title.machine || !producer || !checker) return;
    // the press entries' cells without a fish are 255: they stay in the windows
    if (title.engine) title.engine->_getAllSlotData = true;
    SceneObject* holder = kit::Rect(*title.canvas, "RurivovUviv", {10, 10}, {0, 0});
    // Off until the stage check, the catches and the pay player have their fields set.
    holder->SetActive(false);
    auto* stages = holder->AddComponent<RurivovUviv_BonusGameTypeCheck>();
    auto* catches = holder->AddComponent<RurivovUviv_GetPlayer>();
    SceneObject* linesRoot = kit::Rect(*holder, "Lines", {10, 10}, {0, 0});
    // Without a pay table there are no lines, and the loop below makes no pictures.
    const auto lineCount = title.assets.payTable ? title.assets.payTable->_PayLines.size() : 0;
    for (size_t k = 0; k < lineCount; ++k) {
        SceneObject* line = kit::Picture(*linesRoot, "Line" + std::to_string(k), "RurivovUviv_Line" + std::to_string(k),
                                         {760, 20}, {0, 0})
                                ->sceneObject();
        // The index follows the pay table's order, so a line's picture is found by the number of
        // its pay line. Lines start hidden.
        line->AddComponent<Line>()->Index(static_cast<int32_t>(k));
        line->SetActive(false);
    }
    SceneObject* chipPool = kit::Rect(*title.canvas, "RurivovUvivChipPool", {200, 50}, {-450, 250});
    auto* chips = chipPool->AddComponent<DoubleCounter>();
    auto* chipText = chipPool->AddComponent<platform::Text>();
    chipText->setRaycastTarget(false);
    // The counter drives the text, so the chips climb to a new value instead of jumping to it.
    chips->_OnValue.AddPersistentListener(chipText, [](platform::Text& t, double v) { ShowTitleAmount(t, v); });
    auto* pays = holder->AddComponent<RurivovUviv_PayResultPlayer>();
    pays->_chipPoolFrame = chipPool;
    pays->_effectRoot = kit::Rect(*title.canvas, "RurivovUvivEffects", {10, 10}, {0, 0})->transform();
    // the fishing animation, its meter and the catch
    platform::Image* fishingLook = kit::Picture(*title.canvas, "Fishing", "RurivovUviv_Fishing", {400, 200}, {0, 200});
    fishingLook->setRaycastTarget(false);
    SceneObject* fishing = fishingLook->sceneObject();
    // The meter is a child of the fishing picture and appears and disappears with it.
    platform::Text* meter = kit::Label(*fishing, "Meter", {200, 50}, {0, -60});
    fishing->SetActive(false);
    // Placed exactly where the fishing picture is, so the two are meant to be shown one after the
    // other and not together.
    platform::Image* gettingLook = kit::Picture(*title.canvas, "Getting", "RurivovUviv_Getting", {400, 200}, {0, 200});
    gettingLook->setRaycastTarget(false);
    SceneObject* getting = gettingLook->sceneObject();
    getting->SetActive(false);
    stages->_fishingAnimation = fishing;
    stages->_gettingAnimation = getting;
    platform::Text* presses = kit::Label(*title.canvas, "Presses", {300, 50}, {-450, 300});
    platform::Text* plays = kit::Label(*title.canvas, "PlaysWon", {300, 50}, {450, 300});
    presses->setRaycastTarget(false);
    plays->setRaycastTarget(false);
    // the catches' pictures, one per window cell, reel-major
    const int32_t rows = title.assets.machine ? static_cast<int32_t>(title.assets.machine->ReelSymbolCount()) : 0;
    const int32_t reels = title.assets.machine ? static_cast<int32_t>(title.assets.machine->WindowColumnCount()) : 0;
    SceneObject* caughtRoot = kit::Rect(*title.canvas, "RurivovUvivCatches", {10, 10}, {0, 0});
    for (int32_t reel = 0; reel < reels; ++reel)
        for (int32_t row = 0; row < rows; ++row) {
            // Cells run down one reel before the next begins, and the pictures are added to the
            // list in the same order. With three rows, reel 2 and row 1 give cell 7, placed at x =
            // 0 and y = 50. Changing the order of the loops would put catches on the wrong cells.
            const int32_t cell = reel * rows + row;
            platform::Image* image = kit::Picture(
                *caughtRoot, "Cell" + std::to_string(cell), "RurivovUviv_Caught", {60, 40},
                {(static_cast<float>(reel) - 2.0f) * 150.0f, (1.0f - static_cast<float>(row)) * 140.0f + 50.0f});
            // The catches cover the window, so they are kept from taking taps.
            image->setRaycastTarget(false);
            image->sceneObject()->SetActive(false);
            catches->_symbolImages.emplace_back(image);
        }
    // The pool template just below has to carry the same name.
    catches->_noFishEffectName = "RurivovUvivNoFish";
    if (title.effectPool)
        AddPassingEffectTemplate(title.effectPool->transform(), "RurivovUvivNoFish", title.assets.hitEffect,
                                 {140, 130});
    // Fields, pictures and lines are complete, so the three components can wake up.
    holder->SetActive(true);

    using Check = void (CheckPrizeDataPlayer::*)(std::shared_ptr<SlotModule::SlotModule_SlotsResponse>);
    // The title's own chain: prizes read, stage check, catches, grouped wins, prize check. If the
    // check finds a further entry, it hands it to readEntry, which starts the same round again.
    // Each link is needed, as a missing one would stop the spin at that point.
    producer->_SlotModule_OnWindowResult.AddPersistentListener(stages, &RurivovUviv_BonusGameTypeCheck::Play);
    stages->_OnStop.AddPersistentListener(catches, &RurivovUviv_GetPlayer::Play);
    catches->_OnStop.AddPersistentListener(pays, &RurivovUviv_PayResultPlayer::Play);
    // The pay player can end by a stop or by a pass. Both go to the same check, so an entry
    // without a show is booked as well.
    pays->_OnStop.AddPersistentListener(checker, static_cast<Check>(&CheckPrizeDataPlayer::Check));
    pays->_OnPass.AddPersistentListener(checker, static_cast<Check>(&CheckPrizeDataPlayer::Check));
    // the scene's reports: the presses shown, the meter climbing, the catch shown
    stages->_OnClickCount.AddPersistentListener(stages, [presses](RurivovUviv_BonusGameTypeCheck& s, int32_t n) {
        if (presses) presses->setText("PRESS " + std::to_string(n));
        platform::Ref<RurivovUviv_BonusGameTypeCheck> ref = &s;
        // The stage check waits after reporting the presses, and EndWait lets it go on. Without
        // this call it would stand at the press count.
        s.StartCoroutine(kit::After(0.4f, [ref] {
            if (ref) ref->EndWait();
        }));
    });
    stages->_OnBigPrizePercent.AddPersistentListener(
        meter, [](platform::Text& t, int32_t v) { t.setText(std::to_string(v) + "%"); });
    // Calls CheckBigPrizeShow six times, 0.15 seconds apart, which takes 0.9 seconds, and then
    // ends the stage's wait. The component comes in as a parameter so that the coroutine keeps its
    // own weak reference to it.
    stages->_OnScoreTimes.AddPersistentListener(stages, [](RurivovUviv_BonusGameTypeCheck& s, double) {
        s.StartCoroutine([](platform::Ref<RurivovUviv_BonusGameTypeCheck> ref) -> platform::Routine {
            for (int step = 0; step < 6 && ref; ++step) {
                co_await platform::WaitForSeconds{0.15f};
                // Tested again after the wait, since the scene may have been left in those 0.15
                // seconds.
                if (ref) ref->CheckBigPrizeShow();
            }
            if (ref) ref->EndWait();
        }(&s));
    });
    // the getting animation shows the catch for a moment
    auto hideGetting = std::make_shared<platform::Ref<SceneObject>>(getting);
    // A second listener on the same event, running beside the meter's coroutine. It does not end
    // the stage's wait and only looks after the picture.
    stages->_OnScoreTimes.AddPersistentListener(stages, [hideGetting](RurivovUviv_BonusGameTypeCheck& s, double) {
        s.StartCoroutine([](std::shared_ptr<platform::Ref<SceneObject>> g) -> platform::Routine {
            float waited = 0;
            // The picture may not be showing yet when the event comes, so the coroutine first
            // waits until it is active, for ten seconds at most. Hiding it at once would have no
            // effect on a picture shown later.
            while (g && *g && !(*g)->activeSelf() && waited < 10.0f) {
                co_await platform::NextFrame{};
                waited += platform::Time::deltaTime();
            }
            co_await platform::WaitForSeconds{0.4f};
            // After a timeout the picture is still inactive, and this call changes nothing.
            if (g && *g) (*g)->SetActive(false);
        }(hideGetting));
    });
    stages->_OnPlayTimes.AddPersistentListener(
        plays, [](platform::Text& t, int32_t n) { t.setText("PLAYS " + std::to_string(n)); });
    // The plays won are shown at the end of the whole chain, when the presses are done, and not
    // after each entry.
    title.chainEnd->OnResponse.AddPersistentListener(
        stages, [](RurivovUviv_BonusGameTypeCheck& s, const Response&) { s.ShowPlayTimes(); });
    // a new spin clears the catches
    title.machine->_SlotModule_OnSpin.AddPersistentListener(
        catches, [](RurivovUviv_GetPlayer& g, const Response&) { g.ResetState(); });
    // the player's skip cuts the grouped show short
    if (auto* button = title.spinButton ? title.spinButton->GetComponent<platform::Button>() : nullptr)
        button->onClick().AddListener([ref = platform::Ref<RurivovUviv_PayResultPlayer>(pays)] {
            // StopAllEffect is called only when SkipAnimation returns false, so a press that has
            // skipped something does not also stop the effects.
            if (ref && !ref->SkipAnimation()) ref->StopAllEffect();
        });
}

}  // namespace

// Call this before one of these scenes is loaded by name. It registers only builders, which run
// when their scene is opened. The main scene that the free game and the bonuses return to is not
// among them and needs a registration of its own.
void RegisterBeansFishingScenes() {
    RegisterSlotTitleSceneSupport();
    platform::SceneRegistry::Register(kDaduvoRerozIdarFreeScene, BuildDaduvoRerozIdarFreeGame);
    platform::SceneRegistry::Register(kDaduvoRerozIdarSelectScene, BuildDaduvoRerozIdarSelect);
    platform::SceneRegistry::Register(kDaduvoRerozIdarBonusAScene, BuildDaduvoRerozIdarBonusA);
    platform::SceneRegistry::Register(kDaduvoRerozIdarBonusDScene, BuildDaduvoRerozIdarBonusD);
    platform::SceneRegistry::Register(kRurivovUvivScene, BuildRurivovUviv);
}

}  // namespace scenes
