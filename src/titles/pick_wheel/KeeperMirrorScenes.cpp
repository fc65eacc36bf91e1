/*
 * Builds the scenes of two slot titles in code and registers a builder for each. A builder starts
 * from the common title scene, adds the title's own components under the canvas and joins them by
 * persistent listeners, so a spin or a pick travels from event to event. DidurArovid plays in one
 * scene; RoroveZuridi goes from its main game to a choice scene, on to one of two bonus games and
 * back. These scenes hand results to each other through GameProxy, and a reconnect's last roll
 * through ReconnectProxy. Effects are found by name, so a name given to a player has to match a
 * template put into the effect pool.
 */
#include "titles/pick_wheel/KeeperMirrorScenes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/SceneStarter.h"
#include "foundation/core/Debug.h"
#include "foundation/effects/AnimationEffect.h"
#include "foundation/effects/EffectPool.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "scenes/ButtonLabel.h"
#include "scenes/PoolTemplates.h"
#include "scenes/SlotTitleScene.h"
#ifdef GLIX_TESTER_TOOLS
#include "devtools/LocalEngineTools.h"
#include "platform/ui/Dropdown.h"
#include "scenes/TesterToolsScene.h"
#endif
#include "slot/core/GameProxy.h"
#include "slot/core/RandEngineProxy.h"
#include "slot/core/ReconnectProxy.h"
#include "slot/core/ReelTool.h"
#include "slot/core/ServerPlatformBackend.h"
#include "slot/core/ServerSlotsMachineBackend.h"
#include "slot/core/SlotModule_Reel.h"
#include "slot/core/SlotsMachine.h"
#include "slot/flow/bonus/BonusGameController.h"
#include "slot/flow/features/EventProcessor.h"
#include "slot/flow/spin/SpinPlayer.h"
#include "slot/present/pay/CheckPrizeDataPlayer.h"
#include "slot/present/pay/KindOfKindPayResultPlayer.h"
#include "slot/present/pay/LinePayResultsPlayer.h"
#include "slot/present/pay/PayTableProducer.h"
#include "titles/TitleAmounts.h"
#include "titles/pick_wheel/DidurArovid/DidurArovidBall.h"
#include "titles/pick_wheel/DidurArovid/DidurArovidBigReel.h"
#include "titles/pick_wheel/DidurArovid/DidurArovidKeeper.h"
#include "titles/pick_wheel/DidurArovid/DidurArovidRows.h"
#include "titles/pick_wheel/PickWheelSceneKit.h"
#include "titles/pick_wheel/RoroveZuridi/RoroveZuridi_BonusGame.h"
#include "titles/pick_wheel/RoroveZuridi/RoroveZuridi_BonusGame2.h"
#include "titles/pick_wheel/RoroveZuridi/RoroveZuridi_BonusSelect.h"
#include "titles/pick_wheel/RoroveZuridi/RoroveZuridi_Expand.h"

namespace scenes {

namespace {

using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
using Bonus = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;
using platform::SceneObject;
using SlotModule::Scheme;
namespace kit = pick_wheel_kit;

// The cell size also sets the big reel's window, the expand effect and the place of the figure
// beside the reels, so a change here moves all of these together.
constexpr float kKeeperMirrorCell = 150.0f;  // a cell's width
constexpr float kKeeperMirrorRow = 140.0f;   // a cell's height
constexpr int32_t kKeeperMirrorColumns = 5;
constexpr int32_t kKeeperMirrorRows = 3;
constexpr float kKeeperMirrorBackSeconds = 1.5f;  // a bonus's total stays this long
constexpr float kKeeperMirrorAutoPick = 20.0f;    // an untouched pick is made for the player after this
constexpr int32_t kKeeperMirrorMirrors = 5;
constexpr int32_t kKeeperMirrorItems = 6;
// the symbols of DidurArovid by engine number (0, 2 … 11, 13 have big pictures)
const char* const kKeeperMirrorBigNames[10] = {"Ball", "Boot", "Glove", "Whistle", "Flag",
                                               "Cup",  "Ace",  "King",  "Queen",   "Keeper"};
// Runs parallel to kKeeperMirrorBigNames: entry 1 is Boot with number 2, entry 9 is Keeper with
// number 13. The loops over both use a literal 10, so a new symbol has to be added to both arrays
// and to those loops.
const int32_t kKeeperMirrorBigNumbers[10] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 13};

// The symbol rank of an engine number by the title's own table (Zero without one).
SlotModule::SlotModule_SymbolRank KeeperMirrorRank(
    const std::shared_ptr<const SlotModule::SlotModule_SymbolRankParameter>& ranks, int32_t number) {
    // A missing table isn't an error here: the symbols then share the rank Zero, and the scene can
    // still be built.
    return ranks ? ranks->RankOf(number) : SlotModule::SlotModule_SymbolRank::Zero;
}

// Cells count down each column first. Cell 0 is column 0, row 0 at (-300, 140), cell 7 is the
// centre at (0, 0) and cell 14 is the bottom right at (300, -140). The 2 and the 1 are the middle
// column and row, so they depend on the 5 × 3 window.
platform::Vector2 KeeperMirrorCellPlace(int32_t k) {
    return {(static_cast<float>(k / kKeeperMirrorRows) - 2.0f) * kKeeperMirrorCell,
            (1.0f - static_cast<float>(k % kKeeperMirrorRows)) * kKeeperMirrorRow};
}

// ---- DidurArovid ----

// The fifteen reels at their cells: reel k (its OrderIndex) in column k / 3, row k % 3.
void DidurArovidLayOutCells(SlotTitleScene& title) {
    // The frame is the window plus 10 units on each side: 5 * 150 + 20 = 770 wide and 3 * 140 + 20
    // = 440 high.
    auto* frame = platform::EnsureRectTransform(*title.machine->sceneObject());
    frame->setSizeDelta(
        {kKeeperMirrorCell * kKeeperMirrorColumns + 20.0f, kKeeperMirrorRow * kKeeperMirrorRows + 20.0f});
    for (SlotModule_Reel* reel : title.machine->GetComponentsInChildren<SlotModule_Reel>(true)) {
        auto* rect = platform::EnsureRectTransform(*reel->sceneObject());
        rect->setSizeDelta({kKeeperMirrorCell, kKeeperMirrorRow});
        // The place follows _OrderIndex and not the order in which the reels are found, so reels
        // may be listed in any order. Indices 0 to 14 fill the window; 15 would land in a sixth
        // column at x = 450.
        rect->setAnchoredPosition(KeeperMirrorCellPlace(reel->_OrderIndex));
    }
    // Puts the exit button over the window's left edge, 60 units above its top: (-2.5 * 150, 1.5 *
    // 140 + 60) = (-375, 270). A title without the button is left as it is.
    if (auto* exit = title.canvas->transform()->Find(kSlotTitleExitButton))
        platform::EnsureRectTransform(*exit->sceneObject())
            ->setAnchoredPosition({-kKeeperMirrorCell * 2.5f, kKeeperMirrorRow * 1.5f + 60.0f});
}

void DidurArovidBigReelTemplate(SceneObject& pool,
                                std::shared_ptr<const SlotModule::SlotModule_SymbolRankParameter> ranks) {
    // The spin state loops until "StopSpin" is triggered. The stop state then lasts 0.6 seconds,
    // reports "PlayAudio" halfway through and goes on to "Stopped", which loops so that the final
    // picture stays in view.
    auto controller =
        kit::Controller("KeeperMirrorScenes", "DidurArovidBigReel",
                        {{"DidurArovid_BigReelKeepSpin", "StartSpin", 0.3f, {}, true, "DidurArovidBigReelState"},
                         {"DidurArovid_BigReelStopSpin",
                          "StopSpin",
                          0.6f,
                          {{0.3f, "PlayAudio"}},
                          false,
                          "DidurArovidBigReelState",
                          "Stopped"},
                         {"Stopped", "", 1.0f, {}, true}});
    // The template's function holds the controller and the rank table by shared pointer, so both
    // stay valid for it after the builder has returned.
    AddPoolTemplate(pool.transform(), "DidurArovidBigReel", [controller, ranks](SceneObject& root) {
        platform::EnsureRectTransform(root)->setSizeDelta(
            {kKeeperMirrorCell * kKeeperMirrorColumns, kKeeperMirrorRow * kKeeperMirrorRows});
        root.AddComponent<platform::Image>()->setSprite(platform::Sprite::Create("DidurArovid_BigReelFrame", 750, 420));
        // the strip's slots above and below the window are seen only through it
        root.AddComponent<platform::Mask>();
        kit::Animate(root, controller);
        root.AddComponent<AnimationEffect>();
        auto* big = root.AddComponent<DidurArovid::DidurArovidBigReelSlotMachine>();
        big->reelInfoCount = 12;
        big->audioSource = root.AddComponent<platform::AudioSource>();
        big->_audios.push_back(platform::AudioClip::Create("DidurArovid_BigReelTick", 0.2f));
        // Pairs each big picture with its symbol rank, so the strip can be matched to a rank of
        // the result. Both come from entry `i` of the parallel arrays.
        for (int32_t i = 0; i < 10; ++i)
            big->allBigSprites.push_back(
                {platform::Sprite::Create(std::string("Symbol_DidurArovid_Big_") + kKeeperMirrorBigNames[i], 420, 420),
                 KeeperMirrorRank(ranks, kKeeperMirrorBigNumbers[i])});
        // seven slots: the first five scroll, slot 5 (second from the end) holds the final picture
        for (int s = 0; s < 7; ++s) {
            // Slots are 140 apart from the top down: slot 0 is at y = 700, slot 5 at 0 and slot 6
            // at -140. The window is 420 high, so at rest it shows slots 4, 5 and 6, with slot 5
            // in the middle. The order of `images` is this slot order.
            SceneObject* slot = kit::Rect(root, "BigReelSlot" + std::to_string(s), {300, 130},
                                          {0.0f, (5.0f - static_cast<float>(s)) * 140.0f});
            big->images.push_back(slot->AddComponent<platform::Image>());
        }
        // The report comes from a running animation, so the reel is held by a Ref and tested
        // before use rather than by a bare pointer.
        kit::ReportsOf(root)->On("PlayAudio", [ref = platform::Ref<DidurArovid::DidurArovidBigReelSlotMachine>(big)] {
            if (ref) ref->PlayAudio();
        });
    });
}

// Builds the DidurArovid game. The three players are created inside the join callbacks, which take
// these local pointers by reference; the callbacks are therefore meant to run during
// BuildSlotTitleScene, while the locals still exist. After that call the function fills in the
// players' data, effects and remaining listeners.
void BuildDidurArovid(platform::Scene& scene) {
    DidurArovid::DidurArovidSpecialPlayer* keeper = nullptr;
    DidurArovid::DidurArovidRowPlayer* rows = nullptr;
    SlotModule::KindOfKindPayResultPlayer* kind = nullptr;
    SlotTitleSceneSetup setup;
    setup.sceneName = kDidurArovidScene;
    setup.bundleName = kDidurArovidScene;
    // The join callbacks share one object for their players, made by whichever of them asks first,
    // so their order doesn't matter for it. It has no parent at first because the canvas isn't
    // known until BuildSlotTitleScene returns.
    auto holder = std::make_shared<SceneObject*>(nullptr);
    auto stepsOf = [holder]() {
        if (!*holder) *holder = SceneObject::Create("DidurArovidSteps");
        return *holder;
    };
    // the listen stage: the wild-column check, then the normal stop; the special phase ends with it
    setup.joinListen = [&keeper, stepsOf](SpinPlayer& spin) {
        keeper = stepsOf()->AddComponent<DidurArovid::DidurArovidSpecialPlayer>();
        keeper->spinPlayer = &spin;
        // The keeper is put between the spin's listen event and the normal stop. NormalStop is now
        // reached through the keeper's OnListen, so the reels depend on StopGiveReelWild leading
        // to that event.
        spin._OnListen.AddPersistentListener(keeper, &DidurArovid::DidurArovidSpecialPlayer::StopGiveReelWild);
        keeper->OnListen.AddPersistentListener(&spin, [](SpinPlayer& s, const Response& r) { s.NormalStop(r); });
    };
    // after the reels' stop: the row or all-same step, then the pay
    setup.joinSpinToPay = [&rows, stepsOf](SpinPlayer& spin, PayTableProducer& pay) {
        rows = stepsOf()->AddComponent<DidurArovid::DidurArovidRowPlayer>();
        // Both ways out of the spin lead into the row player, and both of its ways out lead to the
        // pay. Leaving one of the four out would end the round without a pay whenever that way is
        // taken.
        spin._OnStop.AddPersistentListener(rows, &DidurArovid::DidurArovidRowPlayer::Play);
        spin._OnPass.AddPersistentListener(rows, &DidurArovid::DidurArovidRowPlayer::Play);
        rows->OnStop.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
        rows->OnPass.AddPersistentListener(&pay, &PayTableProducer::GenerateWindowPrizes);
    };
    // the pay's routing: a window all the same plays no N-of-a-kind symbol effects of its own
    setup.joinPayToLines = [&rows](PayTableProducer& producer, SlotModule::LinePayResultsPlayer& lines) {
        // The row player comes from the spin-to-pay join, so that join has to run before this one
        // for the routing to be made.
        if (!rows) return;
        // The producer's response goes to the row player first. It hands the result to the line
        // player through OnAllSame or OnPayReslut, and both end in the same Play.
        producer._SlotModule_OnResponse.AddPersistentListener(rows, &DidurArovid::DidurArovidRowPlayer::SlotModulePlay);
        rows->OnAllSame.AddPersistentListener(&lines, &SlotModule::LinePayResultsPlayer::Play);
        rows->OnPayReslut.AddPersistentListener(&lines, &SlotModule::LinePayResultsPlayer::Play);
    };
    setup.joinPaidToCheck = [&kind, stepsOf](SlotModule::SlotModule_SlotsResponseEvent& paid,
                                             CheckPrizeDataPlayer& check) {
        using Check = void (CheckPrizeDataPlayer::*)(CheckPrizeDataPlayer::Response);
        // The player is created once and its ends are joined to the check once, even if this
        // callback runs for several paid events. A second player, or a second join, would start
        // the prize check twice for one result.
        if (!kind) {
            kind = stepsOf()->AddComponent<SlotModule::KindOfKindPayResultPlayer>();
            // CheckPrizeDataPlayer::Check needs the cast to select the overload that takes a
            // response; its bare name would not tell the compiler which one is meant.
            kind->_OnStop.AddPersistentListener(&check, static_cast<Check>(&CheckPrizeDataPlayer::Check));
            kind->_OnPass.AddPersistentListener(&check, static_cast<Check>(&CheckPrizeDataPlayer::Check));
        }
        paid.AddPersistentListener(kind, &SlotModule::KindOfKindPayResultPlayer::Play);
    };
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    // The code below uses these pointers without further tests. If one is missing, the scene stays
    // as the common builder left it.
    if (!title.canvas || !title.machine || !title.spin || !keeper || !rows || !kind) return;
    // The steps object now gets its place under the canvas, together with the players already on
    // it.
    if (*holder) (*holder)->transform()->SetParent(title.canvas->transform(), false);
    DidurArovidLayOutCells(title);
    SpinPlayer* spin = title.spin;
    // Reels stop 0.1 seconds apart by this setting. WaitSpecialEffect belongs with the keeper's
    // OnStop listener further down, which calls StopSpecailEffectStop: without that call a spin
    // told to wait would have nothing to end its wait.
    spin->_StopSpinDuration = 0.1f;
    spin->WaitSpecialEffect = true;

    // the role on the pitch and its reports
    // right of the window, above the chat button on the screen's edge
    SceneObject* role = kit::Picture(*title.canvas, "Keeper", "DidurArovid_Keeper", {150, 200},
                                     {kKeeperMirrorCell * 2.5f + 95.0f, 0.0f})
                            ->sceneObject();
    // "Out", "Ready" and "ShotA" send their reports at the very end of their length, so the
    // keeper's steps can follow one another. "Idle2" reports "Role" at 0.5 of its 1.0 seconds. The
    // report names have to match the handlers registered below.
    keeper->_Role = kit::Animate(*role, kit::Controller("KeeperMirrorScenes", "DidurArovidKeeper",
                                                        {{"Out", "Out", 0.5f, {{0.5f, "RoleOutFin"}}},
                                                         {"Ready", "Ready", 0.4f, {{0.4f, "RoleReadyFin"}}},
                                                         {"ShotA", "ShotA", 0.4f, {{0.4f, "RoleShotAFin"}}},
                                                         {"Idle2", "Idle", 1.0f, {{0.5f, "Role"}}}}));
    platform::Ref<DidurArovid::DidurArovidSpecialPlayer> keeperRef = keeper;
    // Turns one of the keeper's bool setters into a report handler that sets it to true. The Ref
    // is tested when the report arrives, not when the handler is made, because the keeper may be
    // gone by then.
    auto mark = [keeperRef](void (DidurArovid::DidurArovidSpecialPlayer::*set)(bool)) {
        return [keeperRef, set] {
            if (keeperRef) (keeperRef.get()->*set)(true);
        };
    };
    kit::Reports* reports = kit::ReportsOf(*role);
    reports->On("RoleOutFin", mark(&DidurArovid::DidurArovidSpecialPlayer::IsRoleOutFin));
    reports->On("RoleReadyFin", mark(&DidurArovid::DidurArovidSpecialPlayer::IsRoleReadyFin));
    reports->On("RoleShotAFin", mark(&DidurArovid::DidurArovidSpecialPlayer::IsRoleShotAFin));
    reports->On("Role", [keeperRef] {
        if (keeperRef) keeperRef->Role();
    });
    // the entries: random wilds, wild columns, rows and all-same windows (shot at from the keeper)
    platform::Transform* shotRoot = kit::Rect(*title.canvas, "DidurArovidShotRoot", {10, 10}, {0, 0})->transform();
    // One entry per flag the keeper can play. Rows and all-same windows also name an effect to
    // play beforehand, "DidurArovidShot", which is added to the pool near the end of this
    // function; random wilds and wild columns have no such name.
    for (Scheme flag : {Scheme::Wild_Rand, Scheme::Wild_Row, Scheme::Symbol_Row, Scheme::All_Same}) {
        DidurArovid::DidurArovidSchemeAndResponse entry;
        entry.scheme = flag;
        entry._BeforeRoot = shotRoot;
        if (flag == Scheme::Symbol_Row || flag == Scheme::All_Same) entry._BeforeEffectName = "DidurArovidShot";
        entry.OnSp->AddPersistentListener(
            keeper, [](DidurArovid::DidurArovidSpecialPlayer& k, const Response&) { k.StopSpecial(); });
        // push_back copies the entry, so its fields have to be complete before this point.
        keeper->specials.push_back(entry);
    }
    spin->_OnPlaySpecialEffect.AddPersistentListener(keeper,
                                                     [](DidurArovid::DidurArovidSpecialPlayer& k, const Response& r) {
                                                         // The scheme is brought up to date before the keeper
                                                         // reads it. In tester builds the chosen flags are
                                                         // put in after that and before Play; the other way
                                                         // round, UpdateScheme would work on the tester's
                                                         // flags.
                                                         if (r) r->UpdateScheme();
#ifdef GLIX_TESTER_TOOLS
                                                         k.DebugResetResponse(r);
#endif
                                                         k.Play(r);
                                                     });
#ifdef GLIX_TESTER_TOOLS
    // the tester's choice of the keeper's step: the drop-down's flags replace the answer's ("None" keeps them)
    {
        SceneObject* panel = BuildTesterPanel(*title.canvas);
        SceneObject* testObject = panel->CreateChild("TestBtn");
        platform::RectTransform* rect = platform::EnsureRectTransform(*testObject);
        rect->setSizeDelta({300, 56});
        rect->setAnchoredPosition({0, 60});
        DllSlotMachineBackend* input = TitleTestInput(*panel);
        auto* test = testObject->AddComponent<TestBtn>();
        test->dll = platform::Ref<DllSlotMachineBackend>(input);
        test->obj = platform::Ref<SceneObject>(panel);
        // Fills the test list with one named entry per step, in the order in which they are to be
        // offered. The names are followed by empty data and false flags.
        for (const char* name : {"Wild columns", "Wild columns (2)", "Row", "All same", "Random wilds"})
            test->rollDatas.push_back({name, {}, {}, false, false, {}});
        auto* choice = testObject->AddComponent<platform::Dropdown>();
        choice->setTargetGraphic(testObject->AddComponent<platform::Image>());
        choice->setCaptionText(kit::Label(*testObject, "Label", {280, 44}, {0, 0}));
        test->dropdown = platform::Ref<platform::Dropdown>(choice);
        keeper->Test = platform::Ref<TestBtn>(test);
    }
#endif
    // The end of the keeper's special step releases the spin that WaitSpecialEffect holds.
    keeper->OnStop.AddPersistentListener(spin, [](SpinPlayer& s, const Response&) { s.StopSpecailEffectStop(); });
    // A second listener on the keeper's own event, beside the NormalStop joined earlier: the same
    // event also ends the keeper's listen phase.
    keeper->OnListen.AddPersistentListener(
        keeper, [](DidurArovid::DidurArovidSpecialPlayer& k, const Response&) { k.ReelListenStopAllReel(); });

    // rows and the all-same window
    rows->kindOfKindPayResult = kind;
    rows->SlotsMachines.push_back(title.machine->sceneObject());
    // Has to be the name under which DidurArovidBigReelTemplate registers its template, otherwise
    // the pool has no big reel to show.
    rows->_allSameEffectName = "DidurArovidBigReel";
    rows->_allSameRoot = kit::Rect(*title.canvas, "DidurArovidBigReelRoot", {10, 10}, {0, 0})->transform();
    rows->_RollSecond = 1.5f;
    rows->allSamePlayEffectTime = 2;
    // Gives each of the ten symbols its all-same effect and sound. For entry 0 the effect is
    // "DidurArovidAllSameWinBall"; the pool loop below builds the same names from the same array,
    // so the two prefixes have to change together.
    for (int32_t i = 0; i < 10; ++i) {
        DidurArovid::DidurArovidRowData d;
        d.rank = KeeperMirrorRank(title.assets.symbolRanks, kKeeperMirrorBigNumbers[i]);
        d.winFEffectName = std::string("DidurArovidAllSameWin") + kKeeperMirrorBigNames[i];
        rows->_allSameWinFs.push_back(d);
        rows->_Audios.push_back({d.rank, platform::AudioClip::Create(
                                             std::string("DidurArovid_AllSame_") + kKeeperMirrorBigNames[i], 1.0f)});
    }
    auto* allSameSound = rows->sceneObject()->AddComponent<platform::AudioSource>();
    // The event may carry an empty clip, for which nothing is played.
    rows->_OnAllSameAudio.AddPersistentListener(allSameSound,
                                                [](platform::AudioSource& a, const SlotModule::AudioClipRef& c) {
                                                    if (c) a.PlayOneShot(c);
                                                });
    // The keeper only decides that a row or an all-same window is due; the row player carries it
    // out. NormalRow receives the response, while AllSameRow is called without one.
    keeper->OnRow.AddPersistentListener(rows, &DidurArovid::DidurArovidRowPlayer::NormalRow);
    keeper->OnAllSame.AddPersistentListener(
        rows, [](DidurArovid::DidurArovidRowPlayer& p, const Response&) { p.AllSameRow(); });
    kind->PlayEffectTime = 1;

    // the give-scatter ball: after the spin's features, the kick hands out the changed cells' scatters
    SceneObject* markers = kit::Rect(*title.canvas, "DidurArovidCells", {10, 10}, {0, 0});
    // Empty markers at the same places as the reels: "Cell0" at the top left to "Cell14" at the
    // bottom right. Their parent becomes the ball player's _SymbolRoot, so they are to be kept in
    // cell order.
    for (int32_t k = 0; k < kKeeperMirrorColumns * kKeeperMirrorRows; ++k)
        kit::Rect(*markers, "Cell" + std::to_string(k), {10, 10}, KeeperMirrorCellPlace(k));
    SceneObject* ballRoot =
        kit::Rect(*title.canvas, "DidurArovidBall", {10, 10}, {kKeeperMirrorCell * 2.5f + 95.0f, -160.0f});
    auto* ball = ballRoot->AddComponent<DidurArovid::DidurArovidGiveScatterPlayer>();
    // The ball starts from its own object, beside the window and 160 units below its middle. The
    // four effect names below are also the names of the pool templates added at the end of this
    // function.
    ball->_ballEffectRoot = ballRoot->transform();
    ball->_manEffectRoot = kit::Rect(*title.canvas, "DidurArovidMen", {10, 10}, {0, 0})->transform();
    ball->_SymbolRoot = markers->transform();
    ball->_ballEffectName = "DidurArovidBallEffect";
    ball->_blackManEffectName = "DidurArovidBlackMan";
    ball->_whitekManEffectName = "DidurArovidWhiteMan";
    ball->_scatterEffectName = "DidurArovidScatter";
    ball->_TotalTime = 0.3f;
    ball->_delayTime = 0.15f;
    // Read after ballRoot has been placed, since it stores the position as it is now; moving the
    // object later wouldn't change it.
    ball->originPos = ballRoot->transform()->localPosition();
    platform::Ref<DidurArovid::DidurArovidGiveScatterPlayer> ballRef = ball;
    // The ball player's start makes the keeper play "ShotA". The 0.4 seconds of the wait equal
    // that state's length and report time, so the two values have to be changed together. The ball
    // is tested twice because it may disappear before the event or during the wait.
    ball->OnStart.AddPersistentListener(keeper->_Role.get(), [ballRef](platform::Animator& a, const Response&) {
        a.SetTrigger("ShotA");
        // the kick lands as the shot's report comes
        if (ballRef)
            ballRef->StartCoroutine(kit::After(0.4f, [ballRef] {
                if (ballRef) ballRef->IsRoleKick(true);
            }));
    });
    // a spin with changed cells hands out their scatters before its features
    rows->OnPass.AddPersistentListener(ball, [](DidurArovid::DidurArovidGiveScatterPlayer& b, const Response& r) {
        if (r && DidurArovid::KeeperAnyCellHolds(r->Scheme, Scheme::Symbol_Change)) b.Play(r);
    });

    // the stadium lights, drawn as the scene starts
    // clear of the lobby button on its left
    SceneObject* lights = kit::Picture(*title.canvas, "DidurArovidLights", "DidurArovid_Lights", {580, 40},
                                       {0.0f, kKeeperMirrorRow * 1.5f + 40.0f})
                              ->sceneObject();
    auto* light = lights->AddComponent<DidurArovid::DidurArovidRandLightPlayer>();
    // The lights have one state, "None", and an additional trigger name "Rand" without a state of
    // its own, so that the player may set it.
    light->animator = kit::Animate(
        *lights, kit::Controller("KeeperMirrorScenes", "DidurArovidLights", {{"None", "None", 0.5f}}, {"Rand"}));

    // Without a pool no templates are added. The names here are those given to the players above,
    // and the sizes follow the use: 120 for the shot, 420, the full window height, for an all-same
    // win, and 100 for the ball's effects.
    if (title.effectPool) {
        auto* pool = title.effectPool;
        AddPassingEffectTemplate(pool->transform(), "DidurArovidShot", title.assets.hitEffect, {120, 120});
        for (const char* n : kKeeperMirrorBigNames)
            AddPassingEffectTemplate(pool->transform(), std::string("DidurArovidAllSameWin") + n,
                                     title.assets.hitEffect, {420, 420});
        for (const char* n :
             {"DidurArovidBallEffect", "DidurArovidBlackMan", "DidurArovidWhiteMan", "DidurArovidScatter"})
            AddPassingEffectTemplate(pool->transform(), n, title.assets.hitEffect, {100, 100});
        DidurArovidBigReelTemplate(*pool, title.assets.symbolRanks);
    }
}

// ---- RoroveZuridi ----

// The main game's feature scene: the first feature with plays whose kind the pay table names a scene for.
std::string RoroveZuridiFeatureScene(SlotModule::SlotModule_SlotsResponse& r,
                                     const SlotModule::SlotModule_PayTableParameter* payTable) {
    // Without a pay table no scene can be named, and the empty string tells the caller to stay in
    // the main game.
    if (!payTable) return {};
    for (size_t i = 0; i < r.FeatureGameResult.size(); ++i) {
        const auto& f = r.FeatureGameResult[i];
        // A feature without plays left is skipped and the search goes on. With plays of 0 and 1 in
        // two features, the second one is looked up, and its index 1 is the one stored.
        if (f.PlayTimes < 1) continue;
        for (const auto& row : payTable->FeatureGameSceneTable())
            if (row.KindID == f.FeatureID && !row.FeatureGameScene.empty()) {
                // Besides returning the name, the function records in the response which feature
                // was chosen. The index is written on a match alone; without one it keeps its old
                // value.
                r.FeatureGameResultIndex = static_cast<int32_t>(i);
                return row.FeatureGameScene;
            }
    }
    return {};
}

// A running good-or-bad game in a last roll: its "symbolRecord"."bg"."game3".
bool RoroveZuridiGoodBadRuns(const platform::Json& lastRoll) {
    // Walks down one key at a time by pointer, so nothing of the record is copied. A level that
    // isn't an object, a missing key or a null value each mean that no such game runs. Whatever
    // else stands under "game3", even an empty object, counts as running.
    const platform::Json* at = &lastRoll;
    for (const char* key : {"symbolRecord", "bg", "game3"}) {
        if (!at->is_object()) return false;
        auto it = at->find(key);
        if (it == at->end() || it->is_null()) return false;
        at = &*it;
    }
    return true;
}

// Builds the RoroveZuridi main game. Its own steps sit between the reels' stop and the pay, and
// two further listeners lead out of the scene: one into the choice after a won bonus, one back
// into an interrupted good-or-bad game.
void BuildRoroveZuridi(platform::Scene& scene) {
    RoroveZuridi::RoroveZuridi_ExpandPlayer* expand = nullptr;
    RoroveZuridi::RoroveZuridi_WaitSec* wait = nullptr;
    SlotTitleSceneSetup setup;
    setup.sceneName = kRoroveZuridiScene;
    setup.bundleName = kRoroveZuridiScene;
    // after the reels' stop: the expanding reels, the scatter wait, then the pay
    setup.joinSpinToPay = [&expand, &wait](SpinPlayer& spin, PayTableProducer& pay) {
        SceneObject* steps = SceneObject::Create("RoroveZuridiSteps");
        expand = steps->AddComponent<RoroveZuridi::RoroveZuridi_ExpandPlayer>();
        wait = steps->AddComponent<RoroveZuridi::RoroveZuridi_WaitSec>();
        // The expand step follows both ways out of the spin, so a spin that passes is checked for
        // expanding reels as well.
        spin._OnStop.AddPersistentListener(expand, &RoroveZuridi::RoroveZuridi_ExpandPlayer::Play);
        spin._OnPass.AddPersistentListener(expand, &RoroveZuridi::RoroveZuridi_ExpandPlayer::Play);
        expand->_OnStop.AddPersistentListener(wait, &RoroveZuridi::RoroveZuridi_WaitSec::Play);
        platform::Ref<PayTableProducer> payRef = &pay;
        // The wait's events carry no response, so the pay takes the current one from GameProxy.
        // Both ends of the wait use the same function, which means the pay follows whether or not
        // there was something to wait for.
        auto toPay = [payRef](RoroveZuridi::RoroveZuridi_WaitSec&) {
            if (payRef && GameProxy::IsExist())
                payRef->GenerateWindowPrizes(GameProxy::Instance()->SlotModule_Response());
        };
        wait->_OnStop.AddPersistentListener(wait, toPay);
        wait->_OnPass.AddPersistentListener(wait, toPay);
    };
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    // The player pointers are set by the join above, so this test also covers a base scene that
    // never called it.
    if (!title.canvas || !title.machine || !title.chainEnd || !expand || !wait) return;
    expand->transform()->SetParent(title.canvas->transform(), false);
    expand->_EffectRoot = kit::Rect(*title.canvas, "RoroveZuridiExpandRoot", {10, 10}, {0, 0})->transform();
    static const char* const kRoroveZuridiExpanders[3] = {"Queen", "Princess", "Mirror"};
    auto* expandSound = expand->sceneObject()->AddComponent<platform::AudioSource>();
    for (int32_t i = 0; i < 3; ++i) {
        RoroveZuridi::RoroveZuridi_ExpandPlayer::ExpandData d;
        // The first two expanders have numbers 10 and 11, from 10 + i, and the third, Mirror, has
        // number 1. The names array has to keep this order, or a symbol would get another one's
        // effect and sound.
        d.SymbolRank = KeeperMirrorRank(title.assets.symbolRanks, i == 2 ? 1 : 10 + i);
        d.EffectName = std::string("RoroveZuridiExpand") + kRoroveZuridiExpanders[i];
        auto clip = platform::AudioClip::Create(std::string("RoroveZuridi_Expand_") + kRoroveZuridiExpanders[i], 1.0f);
        // Each listener keeps its own clip by value, so the three symbols don't share the loop's
        // variable.
        d.EffectAudio->AddPersistentListener(expandSound, [clip](platform::AudioSource& a) { a.PlayOneShot(clip); });
        expand->_ExpandData.push_back(d);
    }
    // The step is set to wait 0.8 seconds, with a count of 3 for the symbol of engine number 12.
    // The player stores the rank as a plain integer, hence the cast.
    wait->_WaitForSec = 0.8f;
    wait->_SymbolRamkNum = 3;
    wait->_SymbolRank = static_cast<int32_t>(KeeperMirrorRank(title.assets.symbolRanks, 12));
    if (title.effectPool) {
        // the expand effect grows from the row of its "Direction", then reports its end and goes
        const platform::Json doc = {
            {"name", "RoroveZuridiExpand"},
            {"parameters", platform::Json::array({{{"name", "Direction"}, {"type", "Int"}, {"default", 0}},
                                                  {{"name", "Boost"}, {"type", "Float"}, {"default", 1}}})},
            {"layers",
             platform::Json::array(
                 {{{"name", "Base Layer"},
                   {"defaultState", "Expand"},
                   {"states", platform::Json::array(
                                  {{{"name", "Expand"},
                                    {"length", 0.6},
                                    {"behaviours", platform::Json::array({{{"type", "EffectState"}}})},
                                    {"transitions", platform::Json::array(
                                                        {{{"to", "Done"}, {"hasExitTime", true}, {"exitTime", 1}}})}},
                                   {{"name", "Done"},
                                    {"length", 0.1},
                                    {"events", platform::Json::array({{{"time", 0.05}, {"function", "AnimationEnd"}}})},
                                    {"transitions", platform::Json::array(
                                                        {{{"to", "Idle"}, {"hasExitTime", true}, {"exitTime", 1}}})}},
                                   {{"name", "Idle"}, {"length", 1}, {"loop", true}}})}}})}};
        std::string error;
        std::shared_ptr<platform::AnimatorController> expandController =
            platform::AnimatorController::FromJsonText(doc.dump(), &error);
        // A text that can't be turned into a controller gives a null pointer and a reason in
        // `error`, which goes to the log with the effect's name.
        if (!expandController) Debug::LogError("KeeperMirrorScenes: RoroveZuridiExpand: " + error);
        // The names are put together just like EffectName above, for example
        // "RoroveZuridiExpandQueen". The size is one column by the window's three rows, 150 × 420.
        for (const char* n : kRoroveZuridiExpanders)
            AddPassingEffectTemplate(title.effectPool->transform(), std::string("RoroveZuridiExpand") + n,
                                     expandController, {kKeeperMirrorCell, kKeeperMirrorRow * 3});
    }

    // a won bonus opens the choice of its game
    auto payTable = title.assets.payTable;
    // The end of the round's chain decides whether the main game is left. The listener holds the
    // pay table by shared pointer, and an empty scene name means that the player stays here.
    title.chainEnd->OnResponse.AddPersistentListener(title.machine, [payTable](SlotsMachine& m, const Response& r) {
        if (!r || !payTable) return;
        const std::string next = RoroveZuridiFeatureScene(*r, payTable.get());
        if (next.empty()) return;
        // The change of scene waits half a second and runs on the machine. The name is copied into
        // the function because the local string is gone by then.
        m.StartCoroutine(kit::After(0.5f, [next] { platform::SceneManager::LoadScene(next); }));
    });
    // a last roll inside the good-or-bad game goes back into it
    title.reconnect->_LastRollEvent.AddPersistentListener(
        title.machine, [](SlotsMachine& m, const platform::Json& lastRoll) {
            if (!RoroveZuridiGoodBadRuns(lastRoll)) return;
            // The record has to be kept before the scene changes. The good-or-bad scene takes it
            // back under its machine's game id, so both scenes have to use the same id.
            ReconnectProxy::KeepLastRoll(m.GameId(), lastRoll);
            platform::SceneManager::LoadScene(kRoroveZuridiGoodBadScene);
        });
}

// A pick item's score at `y` on its picture, light on a dark plate of its own: the picture under it does
// not keep one colour (a picked chest is dimmed).
platform::Text* RoroveZuridiItemScore(SceneObject& item, float y) {
    // The plate and the score share size and place, and the plate is created first so that the
    // text lies over it. It takes no taps itself, so that it doesn't stand between the player and
    // the item's button.
    constexpr platform::Vector2 kPlate{140, 28};
    auto* plate = kit::Rect(item, "ScorePlate", kPlate, {0, y})->AddComponent<platform::Image>();
    plate->setColor(platform::Color::FromBytes(30, 24, 48));
    plate->setRaycastTarget(false);
    platform::Text* score = kit::Label(item, "Score", kPlate, {0, y});
    score->setAlignment(platform::TextAnchor::MiddleCenter);
    return score;
}

// The common base of the choice scene and the two bonus games. They use the main game's bundle and
// one game id, are marked as a bonus game and show neither the spin nor the exit button. The
// result may lack a canvas, so callers test for it first.
SlotTitleScene RoroveZuridiBonusTitle(platform::Scene& scene, const char* name) {
    SlotTitleSceneSetup setup;
    setup.sceneName = name;
    setup.bundleName = kRoroveZuridiScene;
    setup.gameId = "9604";
    setup.slotType = SlotModule::SlotType::BonusGame;
    SlotTitleScene title = BuildSlotTitleScene(scene, setup);
    if (title.spinButton) title.spinButton->SetActive(false);  // the bonus plays by its own controls
    if (title.canvas)
        if (auto* exit = title.canvas->transform()->Find(kSlotTitleExitButton)) exit->sceneObject()->SetActive(false);
    return title;
}

// A bonus's end: its total shown, the balance of the last answer, the feature done, back to the main game.
void RoroveZuridiFinish(platform::Component& host, platform::Text* total, ServerPlatformBackend* platformData) {
    // Ends a bonus for both games, and also when a pick's request fails. The total comes from the
    // bonus answer in GameProxy; without an answer the label keeps its last text.
    if (total && GameProxy::IsExist() && GameProxy::Instance()->SlotModule_BonusGameResponse())
        ShowTitleAmount(*total, GameProxy::Instance()->SlotModule_BonusGameResponse()->TotalScore, "WIN ");
    if (platformData) platformData->SetPlayerCredit();
    if (GameProxy::IsExist()) {
        // Clears the bonus counters and the stored spin's features. The main game looks for its
        // next scene in FeatureGameResult, so a feature left there could be opened a second time
        // on the return.
        GameProxy::Instance()->BonusGameTotalCount(0);
        GameProxy::Instance()->BonusGameCurrentCount(0);
        if (const auto& r = GameProxy::Instance()->SlotModule_Response()) {
            r->IsInFeatureGamePlayerState = false;
            r->FeatureGameResult.clear();
        }
    }
    // The routine runs on `host`, which therefore has to stay alive for the 1.5 seconds in which
    // the total is shown.
    host.StartCoroutine(
        kit::After(kKeeperMirrorBackSeconds, [] { platform::SceneManager::LoadScene(kRoroveZuridiScene); }));
}

// Builds the scene in which the player chooses between the two bonus games. The select controller
// shows the buttons, the select game turns a choice into a scene name, and a listener here loads
// that scene.
void BuildRoroveZuridiSelect(platform::Scene& scene) {
    SlotTitleScene title = RoroveZuridiBonusTitle(scene, kRoroveZuridiSelectScene);
    if (!title.canvas) return;
    SceneObject* holder = kit::Rect(*title.canvas, "RoroveZuridiSelect", {10, 10}, {0, 0});
    // The holder stays inactive while its components are created and filled and is switched on
    // further down, so that they don't start with half of their data.
    holder->SetActive(false);
    auto* controller = holder->AddComponent<RoroveZuridi::RoroveZuridi_BonusGameSelectController>();
    auto* select = holder->AddComponent<RoroveZuridi::RoroveZuridi_BonusSelectGame>();
    auto* layout = holder->AddComponent<RoroveZuridi::RoroveZuridi_BonusSelectLayoutInit>();
    select->_PayTableParameter = title.assets.payTable;
    controller->_effectRoot = kit::Rect(*title.canvas, "Choices", {900, 300}, {0, 0})->transform();
    static const char* const kRoroveZuridiChoices[2] = {"MIRRORS", "GOOD OR BAD"};
    for (int32_t i = 0; i < 2; ++i) {
        // "RoroveZuridiChoice0" and "RoroveZuridiChoice1" are also the names of the templates
        // added below.
        controller->_buttonEffectName.push_back("RoroveZuridiChoice" + std::to_string(i));
        RoroveZuridi::RoroveZuridi_BonusGameSelectController::BonusSelectEvent choice;
        choice.indexTitle = kRoroveZuridiChoices[i];
        // Bonus ids start at 1 and button indices at 0. For "GOOD OR BAD" i is 1, so the listener
        // sets id 2 and clicks button 1. Both have to be set before GoToScene, which works from
        // the choice made.
        const int32_t bonusID = i + 1;
        choice.indexEvent->AddPersistentListener(select, [bonusID](RoroveZuridi::RoroveZuridi_BonusSelectGame& s) {
            s.BonusID(bonusID);
            s.ButtonClick(bonusID - 1);
            s.GoToScene();
        });
        controller->bonusSelectEvent.push_back(choice);
    }
    select->_GoToFeatureScene.AddPersistentListener(
        select, [](RoroveZuridi::RoroveZuridi_BonusSelectGame& s, const std::string& name) {
            // The 0.4 seconds are a little longer than the 0.3 seconds of the "Select" and
            // "NotSelected" states, so the buttons finish their animation before the scene
            // changes.
            s.StartCoroutine(kit::After(0.4f, [name] { platform::SceneManager::LoadScene(name); }));
        });
    platform::Text* bet = kit::Label(*title.canvas, "Bet", {300, 50}, {-300, -250});
    platform::Text* win = kit::Label(*title.canvas, "TotalWin", {300, 50}, {300, -250});
    kit::Label(*title.canvas, "ChooseNow", {500, 50}, {0, 200}, "CHOOSE YOUR BONUS");
    // The layout sends plain numbers and the labels add their own prefix, so the listeners have to
    // be joined before Init is called from the scene's start.
    layout->_OnBet.AddPersistentListener(bet, [](platform::Text& t, double v) { ShowTitleAmount(t, v, "BET "); });
    layout->_OnTotalWin.AddPersistentListener(win, [](platform::Text& t, double v) { ShowTitleAmount(t, v, "WIN "); });
    holder->SetActive(true);
    if (title.effectPool) {
        auto choiceController = kit::Controller("KeeperMirrorScenes", "RoroveZuridiChoice",
                                                {{"Select", "Select", 0.3f}, {"NotSelected", "NotSelected", 0.3f}});
        // One template per choice, with `i` copied into its function. Choice 0 is placed at x = (0
        // - 0.5) * 380 = -190 and choice 1 at 190; being 320 wide, they leave a gap of 60.
        for (int32_t i = 0; i < 2; ++i)
            AddPoolTemplate(title.effectPool->transform(), "RoroveZuridiChoice" + std::to_string(i),
                            [choiceController, i](SceneObject& root) {
                                platform::EnsureRectTransform(root)->setSizeDelta({320, 200});
                                platform::EnsureRectTransform(root)->setAnchoredPosition(
                                    {(static_cast<float>(i) - 0.5f) * 380.0f, 0.0f});
                                root.AddComponent<platform::Image>()->setSprite(
                                    platform::Sprite::Create("RoroveZuridi_Choice" + std::to_string(i), 320, 200));
                                root.AddComponent<platform::Button>();
                                kit::Animate(root, choiceController);
                                root.AddComponent<AnimationEffect>();
                                // The carrier passes a string sent to the effect on to its label.
                                // The label starts empty, so the title given in indexTitle can
                                // arrive this way without the controller knowing about the label.
                                auto* carrier = root.AddComponent<EventProcessor>();
                                platform::Text* label = BuildButtonLabel(root, "");
                                carrier->_onString.AddPersistentListener(
                                    label, [](platform::Text& t, const std::string& s) { t.setText(s); });
                            });
    }
    platform::Ref<RoroveZuridi::RoroveZuridi_BonusSelectGame> selectRef = select;
    holder->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(
        controller, [layout, selectRef](RoroveZuridi::RoroveZuridi_BonusGameSelectController& c) {
            // OnInitial comes first because the loop below needs its bonusSelectEffects. The
            // places are then set again on the shown effects, entry by entry, and an empty entry
            // is skipped.
            c.OnInitial();
            // the choices side by side
            for (size_t i = 0; i < c.bonusSelectEffects.size(); ++i)
                if (c.bonusSelectEffects[i])
                    platform::EnsureRectTransform(*c.bonusSelectEffects[i]->sceneObject())
                        ->setAnchoredPosition({(static_cast<float>(i) - 0.5f) * 380.0f, 0.0f});
            layout->Init();
            // an untouched choice is made for the player
            c.StartCoroutine(kit::After(kKeeperMirrorAutoPick, [selectRef] {
                // The timer counts from the start of the scene and isn't stopped by a choice. The
                // Ref covers the case that the select game has gone with its scene in the
                // meantime.
                if (selectRef) selectRef->RandButtomClick();
            }));
        });
}

// The bonus scenes' shared parts: the controller asking for each pick, the pay of a pick and the total.
struct RoroveZuridiPick {
    // Plain pointers to components on the scene's objects; this struct owns none of them. They are
    // null until RoroveZuridiPickParts fills them.
    BonusGameController* controller = nullptr;
    RoroveZuridi::RoroveZuridi_BonusGamePayResultPlayer* pay = nullptr;
    platform::Text* total = nullptr;
};

// Joins the path of a pick: the controller asks the backend, the engine's chosen data goes back
// into the controller, and its _OnPlay passes the answer to the pay. The backend and the engine
// are used without a test, so callers have to check them beforehand.
RoroveZuridiPick RoroveZuridiPickParts(SlotTitleScene& title, SceneObject& holder) {
    RoroveZuridiPick parts;
    parts.controller = holder.AddComponent<BonusGameController>();
    parts.controller->_PayTableParameter = title.assets.payTable;
    parts.pay = holder.AddComponent<RoroveZuridi::RoroveZuridi_BonusGamePayResultPlayer>();
    parts.total = kit::Label(*title.canvas, "BonusTotal", {400, 60}, {0, -300}, "WIN 0");
    parts.controller->GetBonusSpinAPI.AddPersistentListener(
        title.backend, [](ServerSlotsMachineBackend& b, const Bonus& r) { b.GetSpinAPI(r); });
    // A failed request is reported to the controller as well, so that a pick without an answer
    // doesn't leave the game waiting.
    title.backend->_APIError.AddPersistentListener(parts.controller, &BonusGameController::BonusAnswerFailed);
    title.engine->_OnChooseData.AddPersistentListener(
        parts.controller, [](BonusGameController& c, const ChooseResult& d) { c.ChooseData(d); });
    // Joined here, ahead of the scenes' own _OnPlay listeners, so that the pay is set up with the
    // answer before the pick's animation starts.
    parts.controller->_OnPlay.AddPersistentListener(
        parts.pay, &RoroveZuridi::RoroveZuridi_BonusGamePayResultPlayer::InitBonusGameResponse);
    parts.pay->_OnWinPrize.AddPersistentListener(
        parts.total, [](platform::Text& t, int64_t v) { t.setText("WIN " + std::to_string(v)); });
    // The pointers are copied into locals because the listener outlives this call, while `title`
    // is merely a reference to the caller's variable.
    ServerPlatformBackend* platformData = title.platformData;
    platform::Text* total = parts.total;
    // The controller's failure ends the bonus in the normal way: total, balance, clean-up and the
    // return to the main game.
    parts.controller->_OnFail.AddPersistentListener(
        parts.controller,
        [total, platformData](BonusGameController& c, const Bonus&) { RoroveZuridiFinish(c, total, platformData); });
    return parts;
}

// Builds the mirror game. A tap goes from the mirror through the player to the backend; the answer
// starts PlaySelectObj, whose effects report back, and the end of the turn either opens the next
// one or finishes the bonus.
void BuildRoroveZuridiMirrors(platform::Scene& scene) {
    SlotTitleScene title = RoroveZuridiBonusTitle(scene, kRoroveZuridiMirrorScene);
    if (!title.canvas || !title.backend || !title.engine) return;
    SceneObject* holder = kit::Rect(*title.canvas, "RoroveZuridiMirrors", {10, 10}, {0, 0});
    // Switched on once the mirrors stand in the row, because the player gathers them when it
    // starts.
    holder->SetActive(false);
    RoroveZuridiPick parts = RoroveZuridiPickParts(title, *holder);
    SceneObject* row = kit::Rect(*title.canvas, "Mirrors", {1000, 260}, {0, -40});
    auto* player = holder->AddComponent<RoroveZuridi::RoroveZuridi_BonusGamePlayer>();
    player->_BonusItemRoot = row->transform();
    // Opening takes 0.5 seconds for the chosen mirror and 0.4 for the others. Both report
    // "EffectStop" at their end and go on to the looping "Open", which keeps the opened look.
    // "Reset" brings the mirrors back for another turn.
    auto mirrorController =
        kit::Controller("KeeperMirrorScenes", "RoroveZuridiMirror",
                        {{"Select", "Select", 0.5f, {{0.5f, "EffectStop"}}, false, {}, "Open"},
                         {"NonSelect", "NonSelect", 0.4f, {{0.4f, "EffectStop"}}, false, {}, "Open"},
                         {"Open", "", 1.0f, {}, true},
                         {"Reset", "Reset", 0.3f}});
    // Mirrors are 185 apart and 170 wide, with centres from -370 to 370 and gaps of 15. The index
    // `i` is also the number sent to the backend.
    for (int32_t i = 0; i < kKeeperMirrorMirrors; ++i) {
        // five mirrors left of the queen, who stands above the chat button
        SceneObject* m = kit::Picture(*row, "Mirror" + std::to_string(i), "RoroveZuridi_Mirror", {170, 240},
                                      {(static_cast<float>(i) - 2.0f) * 185.0f, 0})
                             ->sceneObject();
        auto* button = m->AddComponent<platform::Button>();
        auto* item = m->AddComponent<RoroveZuridi::RoroveZuridi_BonusGameItem>();
        item->_selectItemIndex = i;
        item->_Animator = kit::Animate(*m, mirrorController);
        // Makes one of the four figures a mirror can reveal, hidden until its event shows it. The
        // two dark versions are for mirrors that were not chosen.
        auto node = [m](const char* name, const char* sprite) {
            SceneObject* n = kit::Picture(*m, name, sprite, {140, 160}, {0, 20})->sceneObject();
            n->SetActive(false);
            return n;
        };
        item->_SelectQueen = node("SelectQueen", "RoroveZuridi_Queen");
        item->_SelectPrincess = node("SelectPrincess", "RoroveZuridi_Princess");
        item->_NonSelectQueen = node("NonSelectQueen", "RoroveZuridi_Queen_Dark");
        item->_NonSelectPrincess = node("NonSelectPrincess", "RoroveZuridi_Princess_Dark");
        platform::Text* score = RoroveZuridiItemScore(*m, -95);
        item->_ItemScore.AddPersistentListener(score,
                                               [](platform::Text& t, int64_t v) { t.setText(std::to_string(v)); });
        auto show = [](SceneObject& o) { o.SetActive(true); };
        item->_SelectItemImageShow.SelectQueen.AddPersistentListener(item->_SelectQueen.get(), show);
        item->_SelectItemImageShow.SelectPrincess.AddPersistentListener(item->_SelectPrincess.get(), show);
        item->_NonSelectItemImageShow.SelectQueen.AddPersistentListener(item->_NonSelectQueen.get(), show);
        item->_NonSelectItemImageShow.SelectPrincess.AddPersistentListener(item->_NonSelectPrincess.get(), show);
        platform::Ref<RoroveZuridi::RoroveZuridi_BonusGameItem> itemRef = item;
        // The tap handler and the report handler both hold the item by Ref, since either may be
        // called after the mirror has gone.
        button->onClick().AddListener([itemRef] {
            if (itemRef) itemRef->SelectObj();
        });
        kit::ReportsOf(*m)->On("EffectStop", [itemRef] {
            if (itemRef) itemRef->EffectStop();
        });
        // The chosen mirror's end sets a flag in the player, while the others count down one by
        // one. The turn can thus wait for all of the opened mirrors and not just for the chosen
        // one.
        item->_EffectOnStop.AddPersistentListener(
            player, [](RoroveZuridi::RoroveZuridi_BonusGamePlayer& p) { p.SelectObjEffectState(true); });
        item->_NonSelectEffectOnStop.AddPersistentListener(
            player, &RoroveZuridi::RoroveZuridi_BonusGamePlayer::ReduceNonSelectEffectPlayCount);
        item->_NextRoundResult.AddPersistentListener(player,
                                                     [controller = parts.controller, backend = title.backend](
                                                         RoroveZuridi::RoroveZuridi_BonusGamePlayer& p, int32_t n) {
                                                         // The order matters: the player and the backend get
                                                         // the index before NextRoundResult sends the
                                                         // request, which goes through the same backend. The
                                                         // mask goes up before the request too, so a second
                                                         // tap can't change the pick while the answer is on
                                                         // its way.
                                                         p.selectItemIndex(n);
                                                         backend->selectItem(n);
                                                         p.ButtonMaskActive(true);
                                                         controller->NextRoundResult();
                                                     });
    }
    // the queen right of the reels, above the chat button, taking no taps (over the left column she covered
    // its buttons and took their taps)
    platform::Image* queenLook =
        kit::Picture(*title.canvas, "Queen", "RoroveZuridi_QueenFigure", {160, 220}, {540, 130});
    queenLook->setRaycastTarget(false);
    SceneObject* queen = queenLook->sceneObject();
    // The trigger names the figure found, the state the queen's reaction: "Queen" plays "Angry"
    // and "Princess" plays "Cry". Both report "QueenEffectStop" after 0.5 seconds, which the
    // player waits for. "LookAround" is idle movement and reports nothing.
    auto* queenAni = kit::Animate(*queen, kit::Controller("KeeperMirrorScenes", "RoroveZuridiQueen",
                                                          {{"Angry", "Queen", 0.5f, {{0.5f, "QueenEffectStop"}}},
                                                           {"Cry", "Princess", 0.5f, {{0.5f, "QueenEffectStop"}}},
                                                           {"LookAround", "LookAround", 1.0f}}));
    // The mask has the size and place of the mirror row and is almost invisible, with an alpha of
    // 0.01. While active, it takes the taps in place of the mirrors. It starts switched off so
    // that the first pick is possible.
    SceneObject* mask = kit::Rect(*title.canvas, "ButtonMask", {1000, 260}, {0, -40});
    mask->AddComponent<platform::Image>()->setColor({0, 0, 0, 0.01f});
    mask->SetActive(false);
    player->_ButtonMask = mask;
    holder->SetActive(true);  // the player collects its mirrors as it is created
    player->_SelectQueen.AddPersistentListener(queenAni, [](platform::Animator& a) { a.SetTrigger("Queen"); });
    player->_SelectPrincess.AddPersistentListener(queenAni, [](platform::Animator& a) { a.SetTrigger("Princess"); });
    player->_QueenLookAround.AddPersistentListener(queenAni, [](platform::Animator& a) { a.SetTrigger("LookAround"); });
    platform::Ref<RoroveZuridi::RoroveZuridi_BonusGamePlayer> playerRef = player;
    kit::ReportsOf(*queen)->On("QueenEffectStop", [playerRef] {
        if (playerRef) playerRef->QueenEffectState(true);
    });
    // The player's reset event leads back to its own _ResetTrigger, so the reset of the mirrors
    // needs this join although both ends are the same component.
    player->_ResetMirror.AddPersistentListener(player, &RoroveZuridi::RoroveZuridi_BonusGamePlayer::_ResetTrigger);
    // The answer to the pick starts the opening animation as a routine on the player.
    parts.controller->_OnPlay.AddPersistentListener(player, [](RoroveZuridi::RoroveZuridi_BonusGamePlayer& p,
                                                               const Bonus&) { p.StartCoroutine(p.PlaySelectObj()); });
    // a turn's end: its prize booked, then the next turn or the end
    ServerPlatformBackend* platformData = title.platformData;
    platform::Text* total = parts.total;
    auto* pay = parts.pay;
    player->_SelectObjEffectOnStop.AddPersistentListener(
        player, [pay, total, platformData](RoroveZuridi::RoroveZuridi_BonusGamePlayer& p) {
            // The prize is booked before the check, so the last turn counts as well. With Next at
            // 1 or more the mirrors are set up anew and the mask is lifted. With Next at 0 the
            // bonus finishes, and the mask stays up so that nothing can be picked while the total
            // is shown.
            pay->WinAddToTotalWin();
            if (RoroveZuridi::MirrorTurnResult().Next >= 1) {
                p.Init();
                p.ButtonMaskActive(false);
                p.QueenRandTrigger();
                return;
            }
            RoroveZuridiFinish(p, total, platformData);
        });
    kit::Label(*title.canvas, "PickNow", {400, 50}, {0, 160}, "PICK A MIRROR");
    holder->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(
        player, [controller = parts.controller](RoroveZuridi::RoroveZuridi_BonusGamePlayer& p) {
            // The mirrors are made ready before the controller begins, so that the first turn
            // meets a prepared player.
            p.Init();
            controller->Initialize();
            platform::Ref<RoroveZuridi::RoroveZuridi_BonusGamePlayer> ref = &p;
            p.StartCoroutine(kit::After(kKeeperMirrorAutoPick, [ref] {
                // An active mask means that a pick is already under way, and then the timer does
                // nothing. Otherwise it chooses a mirror for the player.
                if (ref && ref->_ButtonMask && !ref->_ButtonMask->activeSelf()) ref->AutoChooseRound();
            }));
        });
}

// Builds the good-or-bad game. It follows the same path as the mirror game, but opened chests stay
// open, the end comes by the player's _Exit event, and the game can be entered again after a
// reconnect.
void BuildRoroveZuridiGoodBad(platform::Scene& scene) {
    SlotTitleScene title = RoroveZuridiBonusTitle(scene, kRoroveZuridiGoodBadScene);
    if (!title.canvas || !title.backend || !title.engine) return;
    SceneObject* holder = kit::Rect(*title.canvas, "RoroveZuridiGoodBad", {10, 10}, {0, 0});
    RoroveZuridiPick parts = RoroveZuridiPickParts(title, *holder);
    SceneObject* row = kit::Rect(*title.canvas, "Items", {1100, 220}, {0, -40});
    // Unlike the mirrors, the chests have no "Reset" state: once opened, a chest stays in "Open"
    // for the rest of the game.
    auto itemController = kit::Controller("KeeperMirrorScenes", "RoroveZuridiItem",
                                          {{"Select", "Select", 0.5f, {{0.5f, "EffectStop"}}, false, {}, "Open"},
                                           {"NonSelect", "NonSelect", 0.4f, {{0.4f, "EffectStop"}}, false, {}, "Open"},
                                           {"Open", "", 1.0f, {}, true}});
    auto* player = holder->AddComponent<RoroveZuridi::RoroveZuridi_BonusGame2Player>();
    player->_BonusItemRoot = row->transform();
    // Chests are 168 apart and 150 wide: the first is centred at x = -2.5 * 168 = -420, the last
    // at 420. The middle value 2.5 depends on there being six of them.
    for (int32_t i = 0; i < kKeeperMirrorItems; ++i) {
        // six chests between the emoji button at the left and the chat button at the right
        SceneObject* o = kit::Picture(*row, "Item" + std::to_string(i), "RoroveZuridi_Chest", {150, 190},
                                      {(static_cast<float>(i) - 2.5f) * 168.0f, 0})
                             ->sceneObject();
        auto* button = o->AddComponent<platform::Button>();
        auto* item = o->AddComponent<RoroveZuridi::RoroveZuridi_BonusGame2Item>();
        item->_selectItemIndex = i;
        item->_Animator = kit::Animate(*o, itemController);
        SceneObject* good = kit::Picture(*o, "Good", "RoroveZuridi_Good", {120, 120}, {0, 20})->sceneObject();
        SceneObject* bad = kit::Picture(*o, "Bad", "RoroveZuridi_Bad", {120, 120}, {0, 20})->sceneObject();
        // Both results are hidden under the chest's picture, and the item's event shows one of
        // them when it is opened.
        good->SetActive(false);
        bad->SetActive(false);
        item->_Good.AddPersistentListener(good, [](SceneObject& g) { g.SetActive(true); });
        item->_Bad.AddPersistentListener(bad, [](SceneObject& b) { b.SetActive(true); });
        platform::Text* score = RoroveZuridiItemScore(*o, -78);
        item->_ItemScore.AddPersistentListener(score,
                                               [](platform::Text& t, int64_t v) { t.setText(std::to_string(v)); });
        platform::Ref<RoroveZuridi::RoroveZuridi_BonusGame2Item> itemRef = item;
        button->onClick().AddListener([itemRef] {
            if (itemRef) itemRef->SelectObj();
        });
        kit::ReportsOf(*o)->On("EffectStop", [itemRef] {
            if (itemRef) itemRef->EffectStop();
        });
    }
    // Runs after the six chests are in the row and before the loop further down reads the player's
    // item list. Called earlier, it would find no chests to join.
    player->Init();
    // the queen and the princess right of the chests, above the chat button, taking no taps (over the left
    // column they hid its buttons, and their corner covered the first chest)
    platform::Image* figuresLook =
        kit::Picture(*title.canvas, "Figures", "RoroveZuridi_QueenAndPrincess", {160, 220}, {540, 170});
    figuresLook->setRaycastTarget(false);
    SceneObject* figures = figuresLook->sceneObject();
    // "Good" and "Bad" play the figures' reaction and report its end after 0.5 seconds. The two
    // looks have separate triggers and send no report, so the player never has to wait for them.
    auto* figuresAni = kit::Animate(*figures, kit::Controller("KeeperMirrorScenes", "RoroveZuridiFigures",
                                                              {{"Cheer", "Good", 0.5f, {{0.5f, "QueenEffectStop"}}},
                                                               {"Sad", "Bad", 0.5f, {{0.5f, "QueenEffectStop"}}},
                                                               {"QueenLook", "QueenLook", 1.0f},
                                                               {"PrincessLook", "PrincessLook", 1.0f}}));
    platform::Ref<RoroveZuridi::RoroveZuridi_BonusGame2Player> playerRef = player;
    kit::ReportsOf(*figures)->On("QueenEffectStop", [playerRef] {
        if (playerRef) playerRef->QueenEffectState(true);
    });
    player->_SelectGoog.AddPersistentListener(figuresAni, [](platform::Animator& a) { a.SetTrigger("Good"); });
    player->_SelectBad.AddPersistentListener(figuresAni, [](platform::Animator& a) { a.SetTrigger("Bad"); });
    player->_QueenLookAround.AddPersistentListener(figuresAni,
                                                   [](platform::Animator& a) { a.SetTrigger("QueenLook"); });
    player->_PrincessLookAround.AddPersistentListener(figuresAni,
                                                      [](platform::Animator& a) { a.SetTrigger("PrincessLook"); });
    SceneObject* mask = kit::Rect(*title.canvas, "ButtonMask", {1100, 220}, {0, -40});
    mask->AddComponent<platform::Image>()->setColor({0, 0, 0, 0.01f});
    mask->SetActive(false);
    // This player holds no mask of its own, unlike the mirror game's. The mask follows the on or
    // off value of the player's event.
    player->_AfterSelectButton.AddPersistentListener(mask, [](SceneObject& m, bool on) { m.SetActive(on); });
    for (auto& item : player->_ListMirror_BonusGameItem) {
        item->_EffectOnStop.AddPersistentListener(
            player, [](RoroveZuridi::RoroveZuridi_BonusGame2Player& p) { p.SelectObjEffectState(true); });
        item->_NextRoundResult.AddPersistentListener(player,
                                                     [controller = parts.controller, backend = title.backend](
                                                         RoroveZuridi::RoroveZuridi_BonusGame2Player& p, int32_t n) {
                                                         // As with the mirrors, the index has to reach the
                                                         // player and the backend, and the mask has to be up,
                                                         // before the request is sent.
                                                         p.selectItemIndex(n);
                                                         backend->selectItem(n);
                                                         p.ButtonMaskActive(true);
                                                         controller->NextRoundResult();
                                                     });
    }
    parts.controller->_OnPlay.AddPersistentListener(player, [](RoroveZuridi::RoroveZuridi_BonusGame2Player& p,
                                                               const Bonus&) { p.StartCoroutine(p.PlaySelectObj()); });
    platform::Text* shown = kit::Label(*title.canvas, "PickScore", {300, 50}, {0, 160});
    player->_Score.AddPersistentListener(shown, [](platform::Text& t, int64_t v) { t.setText(std::to_string(v)); });
    // The score above the chests is emptied by its own event and not set to 0, so no number shows
    // between two picks.
    player->_ResetScore.AddPersistentListener(shown, [](platform::Text& t) { t.setText(""); });
    // Notes that the player has announced the end. One listener writes the flag and another reads
    // it, both after this function has returned, so they share it on the heap.
    auto ended = std::make_shared<bool>(false);
    player->_Exit.AddPersistentListener(player,
                                        [ended](RoroveZuridi::RoroveZuridi_BonusGame2Player&) { *ended = true; });
    ServerPlatformBackend* platformData = title.platformData;
    platform::Text* total = parts.total;
    auto* pay = parts.pay;
    player->_SelectObjEffectOnStop.AddPersistentListener(
        player, [pay, total, platformData, ended](RoroveZuridi::RoroveZuridi_BonusGame2Player& p) {
            // The score is shown and the prize booked for every pick, including the last one,
            // before the end is looked at.
            p.SetSelectScore();
            pay->WinAddToTotalWin();
            // A negative index turns into a very large number by the cast, so the one comparison
            // below also keeps it out of the list.
            const auto picked = static_cast<size_t>(p.selectItemIndex());
            if (picked < p._ListMirror_Button.size() && p._ListMirror_Button[picked])
                p._ListMirror_Button[picked]->setInteractable(false);
            // On the last pick the mask stays up while the total is shown. Otherwise it is lifted
            // for the next pick, with the opened chest's button already switched off so that it
            // can't be chosen twice.
            if (*ended) {
                RoroveZuridiFinish(p, total, platformData);
                return;
            }
            p.ButtonMaskActive(false);
            p.QueenRandTrigger();
            p.PrincessRandTrigger();
        });
    holder->AddComponent<SceneStarter>()->_OnStart.AddPersistentListener(
        player, [controller = parts.controller, mask,
                 payTable = title.assets.payTable](RoroveZuridi::RoroveZuridi_BonusGame2Player& p) {
            // a reconnect's record hides the items already opened; the game goes on from the game state
            const std::string game = SlotsMachine::IsExist() ? SlotsMachine::Instance()->GameId() : std::string();
            // The main game stored the record under the game id before it loaded this scene. A
            // normal entry finds none and takes the other branch.
            if (auto lastRoll = ReconnectProxy::TakeLastRoll(game)) {
                p.ReStartInit(*lastRoll);
                auto bonus = std::make_shared<SlotModule::SlotModule_BonusResponse>();
                // the picks ask at the last spin's bet, else at the table's first
                const auto spin = GameProxy::IsExist() ? GameProxy::Instance()->SlotModule_Response() : nullptr;
                // A rebuilt answer has no bet of its own. A stored spin with a bet above 0
                // decides; otherwise the first sub-bet of the first bet is used, once both lists
                // are known to hold something. If neither is there, the answer keeps its default
                // bet.
                if (spin && spin->Bet > 0)
                    bonus->Bet = spin->Bet;
                else if (payTable && !payTable->Bets().empty() && !payTable->Bets()[0].SubBet.empty())
                    bonus->Bet = payTable->Bets()[0].SubBet[0];
                // The rebuilt answer goes into GameProxy as well, where the end of the bonus looks
                // for the total, and then to the controller as its starting point.
                if (GameProxy::IsExist()) GameProxy::Instance()->SlotModule_BonusGameResponse(bonus);
                controller->Initialize(bonus);
            } else {
                controller->Initialize();
            }
            platform::Ref<RoroveZuridi::RoroveZuridi_BonusGame2Player> ref = &p;
            platform::Ref<SceneObject> maskRef = mask;
            p.StartCoroutine(kit::After(kKeeperMirrorAutoPick, [ref, maskRef] {
                // Chooses a chest after 20 seconds, unless the mask is up because a pick is
                // running. The mask is held by its own Ref, since it is a separate object from the
                // player.
                if (ref && maskRef && !maskRef->activeSelf()) ref->AutoChooseRound();
            }));
        });
    kit::Label(*title.canvas, "PickNow", {400, 50}, {0, 220}, "GOOD OR BAD");
}

}  // namespace

// Makes the five scenes known by name; a builder runs when its scene is loaded, not here. The
// common support and the big reel's behaviours are registered first, because the DidurArovid
// builder names the behaviour "DidurArovidBigReelState" in its controller. The names are the same
// constants that the LoadScene calls above use.
void RegisterKeeperMirrorScenes() {
    RegisterSlotTitleSceneSupport();
    DidurArovid::RegisterDidurArovidBigReelBehaviours();
    platform::SceneRegistry::Register(kDidurArovidScene, BuildDidurArovid);
    platform::SceneRegistry::Register(kRoroveZuridiScene, BuildRoroveZuridi);
    platform::SceneRegistry::Register(kRoroveZuridiSelectScene, BuildRoroveZuridiSelect);
    platform::SceneRegistry::Register(kRoroveZuridiMirrorScene, BuildRoroveZuridiMirrors);
    platform::SceneRegistry::Register(kRoroveZuridiGoodBadScene, BuildRoroveZuridiGoodBad);
}

}  // namespace scenes
