/*
 * Exercises a reel in two ways: by stepping frames, so that the animator's states drive the turns
 * and the stop, and by calling TurnSymbol and the loop and stop hooks directly, so that one strip
 * step can be checked alone. The fixtures put reels of five or six views on a plain machine, in an
 * out-of-frame set and on a pachi-slot machine; a further one hangs value attachments on the plain
 * reel. Expected symbols follow from the main strip of 40 positions, where the rank repeats every
 * ten and the position steps backwards. Two tests use the attachment table by itself, with no
 * scene.
 */
#include "slot/core/SlotModule_Reel.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/state/PlayerProxy.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/PackagedResources.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "slot/core/PayTable.h"
#include "slot/core/SlotCoreTestSupport.h"
#include "slot/core/SlotModule_Symbol.h"
#include "slot/flow/machines/PachiSlotsMachine.h"
#include "slot/flow/machines/SlotsMachineOutFrame.h"

namespace {

using Pair = SlotModule::SlotModule_SymbolAndAttachementRank;
using SlotModule::SlotModule_SymbolRank;

// The zero rank, which a view holds when it shows nothing. A rank without an identity, a rank
// hidden by the same-game parameter and a rank that an out-of-frame set lacks all read back as
// this value in the tests below.
constexpr SlotModule_SymbolRank kReelTestBlank{};

// One reel of five views (each with an attachment view) on the sample title's reel controller.
class ReelOnAnimator : public slot_test::SlotCoreFixture {
  protected:
    // Builds the reel with its animator, attaches the listeners, then fills the window. The ASSERT
    // lines leave at the first failed load, before any scene exists.
    void SetUp() override {
        // Comes before the controller is loaded and used: the states carry their hook under the
        // registered name "ReelState", and the turns and the end of a spin run through that hook.
        RegisterReelStateBehaviour();
        // the sample title's controller, out of its bundle
        auto text = platform::PackagedResources::ReadText("aa/bundles/SampleMainGame.bundle");
        ASSERT_TRUE(text);
        std::string error;
        auto bundle = platform::AssetBundle::Parse(*text, error);
        ASSERT_TRUE(bundle) << error;
        // LoadAsset hands back the base controller type. The cast gives null both for an asset
        // that is absent and for one of another kind, so the single check after it covers both.
        controller = std::dynamic_pointer_cast<platform::AnimatorController>(
            bundle->LoadAsset<platform::RuntimeAnimatorController>("ReelBasic", error));
        ASSERT_TRUE(controller) << error;
        BuildMachine([this](platform::Scene&, SlotsMachine* m) {
            auto* reelObject = platform::SceneObject::Create("Reel", m->transform());
            reelObject->AddComponent<platform::Animator>()->setRuntimeAnimatorController(controller);
            reel = reelObject->AddComponent<SlotModule_Reel>();
            // Five views for a window of three, the smallest layout of N + 2. The window-top view
            // (N + 1 = 4) and the bottom view (L − 1 = 4) are then the same view, which several
            // expectations below depend on.
            for (int v = 0; v < 5; ++v) {
                auto* view = platform::SceneObject::Create("S" + std::to_string(v), reelObject->transform());
                view->AddComponent<platform::Image>();
                auto* symbol = view->AddComponent<SlotModule_Symbol>();
                auto* over = platform::SceneObject::Create("A", view->transform());
                over->AddComponent<platform::Image>();
                symbol->_Attachement = over->AddComponent<SlotModule_Symbol>();
                platform::SceneObject::Create("Value", view->transform())->AddComponent<SlotModule_SymbolAttach>();
            }
        });
        Step();
        // The event is raised before the turn moves the strip position, so the log holds the
        // position each turn starts from, which is also the position whose symbol enters at the
        // top.
        reel->_OnTurnSymbol.AddListener(
            [this](int32_t, int32_t, int32_t start, int32_t) { turnsFrom.push_back(start); });
        reel->_OnSpinStop.AddListener([this] { ++stops; });
        // The window reads One, Two, Three in views 1 to 3. The last pair, Four, does not end up
        // in view 0: the direct turn test below sees a blank come down from there.
        reel->Initialize(
            {{SlotModule_SymbolRank::One, {}}, {SlotModule_SymbolRank::Two, {}}, {SlotModule_SymbolRank::Three, {}}}, 3,
            {SlotModule_SymbolRank::Four, {}});
    }
    // Frames until the reel has stopped (or the limit passed).
    void SpinUntilStopped(int frameLimit) {
        // The first frame runs whatever IsSpin says, so a call made straight after StartSpin does
        // not return before the animator has had a frame. The limit keeps a reel that fails to
        // stop from hanging the test; callers check IsSpin afterwards.
        for (int f = 0; f < frameLimit && (reel->IsSpin() || f == 0); ++f) Step();
    }

    std::shared_ptr<platform::AnimatorController> controller;
    SlotModule_Reel* reel = nullptr;
    // Start position of each turn, oldest first; its size therefore matches reelRollCount after a
    // single spin.
    std::vector<int32_t> turnsFrom;
    int stops = 0;
};

// Turn k starts at position 20 − k, so turn 10 starts at 10, the stop position, but 10 turns are
// fewer than the required 30. After one more round of 40 positions, turn 50 starts at 10 again and
// ends the spin. That turn still takes its step, which leaves the start position at 9.
TEST_F(ReelOnAnimator, CheckStopPosReelStopsAtItsPositionAfterAtLeastThirtyTurns) {
    reel->StopType(ReelStopType::CheckStopPos);
    // the 10th turn starts on the stop position; the reel goes round the strip once more
    ASSERT_TRUE(reel->SetStripValues(0, 0, 19, 10, 0));
    reel->StartSpin();
    // The limit is only a guard and has to leave room for 50 turns, since the stop comes from the
    // turn count and the position, not from a number of frames.
    SpinUntilStopped(2000);
    EXPECT_FALSE(reel->IsSpin());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(reel->reelRollCount, 50);
    ASSERT_EQ(turnsFrom.size(), 50u);
    EXPECT_EQ(turnsFrom[9], 10);
    EXPECT_EQ(turnsFrom.back(), 10);
    EXPECT_EQ(reel->ReelStartPos(), 9);
    // the stop position entered at the top; the window below it shows positions 11 to 13 (position p
    // holds bit p mod 10)
    EXPECT_EQ(reel->TopSymbol().Rank, SlotModule_SymbolRank::Zero);
    // With five views the front symbols are views 1 to 3 (first view 5 − 1 − 3 = 1). They hold the
    // symbols of the three turns before the last, which started at 13, 12 and 11; the latest is
    // the highest.
    EXPECT_EQ(reel->FrontSymbols(), (std::vector<Pair>{{SlotModule_SymbolRank::One, {}},
                                                       {SlotModule_SymbolRank::Two, {}},
                                                       {SlotModule_SymbolRank::Three, {}}}));
}

// Start and stop are both 5 in a range of 20, so the stop position comes round at turns 1, 21, 41
// and so on. Under CheckStopPos turn 41 would end the spin; here the position is ignored and only
// StopSpin ends it.
TEST_F(ReelOnAnimator, NormalStopReelKeepsTurningUntilToldToStop) {
    ASSERT_TRUE(reel->SetStripValues(0, 0, 5, 5, 20));
    reel->StartSpin();
    for (int f = 0; f < 600; ++f) Step();
    EXPECT_TRUE(reel->IsSpin());
    // After the first six turns (5 down to 0) the walk re-enters at 19 and takes 20 turns a round,
    // so more than 100 turns cover the wrap several times and the loop below has real wraps to
    // check.
    EXPECT_GT(reel->reelRollCount, 100);
    // the walk wraps at the range: nothing past position 19 comes round again
    for (size_t i = 1; i < turnsFrom.size(); ++i) EXPECT_LT(turnsFrom[i], 20);
    reel->StopSpin();
    SpinUntilStopped(200);
    EXPECT_FALSE(reel->IsSpin());
    EXPECT_EQ(stops, 1);
}

TEST_F(ReelOnAnimator, StripValuesOutsideTheTableAreRefusedAndABadPositionStopsTheReel) {
    struct Case {
        const char* name;
        int32_t index, mode, start, stop, range;
    };
    // Each row breaks one limit of a table with five strip sets, one mode and 40 positions:
    // positions run from 0 to 39. With a range of 30 the last allowed stop is 29, so 30 is refused
    // although the strip itself is longer. A range of 40 would fit; 41 does not.
    const Case cases[] = {{"strip set", 5, 0, 0, 0, 0},
                          {"mode", 0, 1, 0, 0, 0},
                          {"start", 0, 0, 40, 0, 0},
                          {"negative start", 0, 0, -1, 0, 0},
                          {"stop beyond the range", 0, 0, 3, 30, 30},
                          {"range beyond the strip", 0, 0, 3, 3, 41}};
    // Known good values go in first, so the loop can tell that a refused call left the start and
    // stop untouched and did not write them in part.
    ASSERT_TRUE(reel->SetStripValues(0, 0, 7, 8, 0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(reel->SetStripValues(c.index, c.mode, c.start, c.stop, c.range));
        EXPECT_EQ(reel->ReelStartPos(), 7);
        EXPECT_EQ(reel->ReelStopPos(), 8);
    }
    // a position written past the check: the first turn fails and the reel stops instead of spinning on
    reel->StopType(ReelStopType::CheckStopPos);
    // Writing the field directly skips the check in SetStripValues; the stop position stays at 8
    // from the accepted call. A negative position gives no strip symbol, so the turn is not
    // counted and the spin ends with a roll count of 0.
    reel->_ReelStartPos = -3;
    reel->StartSpin();
    SpinUntilStopped(300);
    EXPECT_FALSE(reel->IsSpin());
    EXPECT_EQ(reel->reelRollCount, 0);
    // a position past the strip's end (the table in use changed under the reel, main strips to free
    // ones): the walk goes on from the same place on this strip and reaches its stop
    reel->_ReelStartPos = 400;
    reel->StartSpin();
    SpinUntilStopped(300);
    EXPECT_FALSE(reel->IsSpin());
    EXPECT_GT(reel->reelRollCount, 0);
    EXPECT_EQ(reel->ReelStartPos(), 7);  // one past the stop at 8
}

// Calls the turn and the stop hook without any animator frame. Position 13 holds Three, which
// enters view 0, while the old views 0 to 2 move to views 1 to 3; the position then steps from 13
// to 12.
TEST_F(ReelOnAnimator, TurnsMoveEveryViewDownAndTheStoppedReelTakesTheRemainder) {
    ASSERT_TRUE(reel->SetStripValues(0, 0, 13, 0, 0));
    reel->TurnSymbol(1);
    EXPECT_EQ(
        reel->FrontSymbols(),
        (std::vector<Pair>{{kReelTestBlank, {}}, {SlotModule_SymbolRank::One, {}}, {SlotModule_SymbolRank::Two, {}}}));
    EXPECT_EQ(reel->TopSymbol().Rank, SlotModule_SymbolRank::Three);  // position 13 entered at the top
    EXPECT_EQ(reel->ReelStartPos(), 12);

    // Nine is set as the remainder so that the result shows which value wins: after the stop the
    // shared window-top and bottom view holds the Three of view 0, not the Nine.
    reel->RemainderBottonSymbol({SlotModule_SymbolRank::Nine, {}});
    reel->_InteranlOnSpinStop();
    // on a reel of N + 2 views the window top is the bottom view: it takes the top view's pair
    EXPECT_EQ(reel->BottonSymbol().Rank, SlotModule_SymbolRank::Three);
    EXPECT_EQ(stops, 1);
}

// Covers two rewrites of a rank on its way to a view: translation on a special reel, then hiding
// on a same-game machine. The special flag is cleared between them so that the second half is not
// translated as well.
TEST_F(ReelOnAnimator, SpecialReelsTranslateAndElimiationMachinesHideTheirRanks) {
    auto single = std::make_shared<SlotModule::SlotModule_SingleReelParameter>();
    // The row reads input rank, strip rank, shown rank: while the reel's input rank is Sp, a Seven
    // is written as SpSeven. Ranks without a row, such as Two, pass unchanged.
    single->_SlotModuleSpecialReelInfos = {
        {SlotModule_SymbolRank::Sp, SlotModule_SymbolRank::Seven, SlotModule_SymbolRank::SpSeven}};
    single->_SlotModuleReelRankInfos = parameter->_SlotModule_MainGame_ReelRankInfos;
    // SpSeven needs an identity of its own, because a view turns a rank without one into a blank
    // and the translation could not be seen. Jackpot gets one further down for the same reason.
    parameter->_SymbolIdentities.push_back({});
    parameter->_SymbolIdentities.back()._Rank = SlotModule_SymbolRank::SpSeven;
    reel->_IsSpecialReel = true;
    reel->SlotModule_SingleReelParameter(single);
    reel->InputSymbolRank(SlotModule_SymbolRank::Sp);
    reel->FrontSymbols(
        {{SlotModule_SymbolRank::Seven, {}}, {SlotModule_SymbolRank::Two, {}}, {SlotModule_SymbolRank::Seven, {}}});
    EXPECT_EQ(reel->FrontSymbols(), (std::vector<Pair>{{SlotModule_SymbolRank::SpSeven, {}},
                                                       {SlotModule_SymbolRank::Two, {}},
                                                       {SlotModule_SymbolRank::SpSeven, {}}}));
    reel->_IsSpecialReel = false;

    parameter->_SymbolIdentities.push_back({});
    parameter->_SymbolIdentities.back()._Rank = SlotModule_SymbolRank::Jackpot;
    auto hide = std::make_shared<SlotModule::SlotModule_SameGameParameter>();
    hide->_NotDisplaySymbolRank = {SlotModule_SymbolRank::Nine};
    machine->_IsSameGame = true;
    machine->_SlotModule_SameGameParameter = hide;
    reel->FrontSymbols({{SlotModule_SymbolRank::Nine, SlotModule_SymbolRank::Jackpot},
                        {SlotModule_SymbolRank::Two, {}},
                        {SlotModule_SymbolRank::One, {}}});
    // Hiding touches only the main rank: Nine becomes blank while its Jackpot attachment stays.
    // The turn below shows that a symbol entering from the strip is filtered like one written by
    // FrontSymbols.
    EXPECT_EQ(reel->FrontSymbols()[0], (Pair{kReelTestBlank, SlotModule_SymbolRank::Jackpot}));
    ASSERT_TRUE(reel->SetStripValues(0, 0, 9, 0, 0));  // position 9 holds Nine
    reel->TurnSymbol(1);
    EXPECT_EQ(reel->TopSymbol().Rank, kReelTestBlank);
}

// The extra table runs parallel to the strip: the entry at the position a turn starts from becomes
// the attachment of the entering symbol. Position 6 gives Six with Jackpot; position 5 holds the
// filler 1, which means no attachment, so Five enters alone.
TEST_F(ReelOnAnimator, ReelExtrasGiveTheEnteringSymbolItsAttachmentAndOneMeansNone) {
    parameter->_SymbolIdentities.push_back({});
    parameter->_SymbolIdentities.back()._Rank = SlotModule_SymbolRank::Jackpot;
    auto extra = std::make_shared<SlotModule::SlotModule_ReelExtraParameter>();
    std::vector<SlotModule_SymbolRank> attach(40, static_cast<SlotModule_SymbolRank>(1));
    attach[6] = SlotModule_SymbolRank::Jackpot;
    // The nesting is reel, then mode, then the list by position, matching the index 0 and mode 0
    // given to SetStripValues below. The list has 40 entries, one for each strip position.
    extra->_SlotModule_ReelExtra_ReelRankInfos = {{{{attach}}}};
    engine->_SlotModule_ReelExtraParameter = extra;
    ASSERT_TRUE(reel->SetStripValues(0, 0, 6, 0, 0));
    reel->TurnSymbol(1);
    EXPECT_EQ(reel->TopSymbol(), (Pair{SlotModule_SymbolRank::Six, SlotModule_SymbolRank::Jackpot}));
    reel->TurnSymbol(2);
    EXPECT_EQ(reel->TopSymbol(), (Pair{SlotModule_SymbolRank::Five, kReelTestBlank}));
}

// Follows one view through a known rank, an unknown rank, a pair with an attachment, and the
// dimming and transparency switches, in that order; the blank left by the second step is what the
// transparency check needs.
TEST_F(ReelOnAnimator, SymbolRankWritesFollowTheIdentityTable) {
    auto* view = reel->FrontSymbol()[0];
    std::vector<SlotModule_SymbolRank> set;
    view->_OnSetRank.AddListener([&](SlotModule_SymbolRank r) { set.push_back(r); });
    view->Rank(SlotModule_SymbolRank::Four);
    EXPECT_EQ(view->Rank(), SlotModule_SymbolRank::Four);
    EXPECT_EQ(view->HitEffectName(), "hit4");
    EXPECT_TRUE(view->RankImage()->enabled());

    view->Rank(SlotModule_SymbolRank::Lucky);  // no identity: a blank
    // The unknown rank is announced first as written and then replaced by a second write of the
    // blank, so listeners hear Lucky followed by the zero rank. A listener must expect two calls
    // from one write.
    EXPECT_EQ(set, (std::vector<SlotModule_SymbolRank>{SlotModule_SymbolRank::Four, SlotModule_SymbolRank::Lucky,
                                                       kReelTestBlank}));
    EXPECT_EQ(view->Rank(), kReelTestBlank);
    EXPECT_EQ(view->HitEffectName(), "");
    EXPECT_FALSE(view->RankImage()->enabled());
    view->Transparent(false);  // a blank view stays as it is
    EXPECT_TRUE(view->Transparent());

    // Gives both the view and its attachment a visible rank again, so that the tint below can be
    // read on each of the two pictures.
    view->SymbolAndAttachementRank({SlotModule_SymbolRank::Five, SlotModule_SymbolRank::Two});
    EXPECT_EQ(view->Attachement()->Rank(), SlotModule_SymbolRank::Two);
    view->Black(true);  // no dimmed picture: a grey tint, down the attachment chain
    EXPECT_FLOAT_EQ(view->RankImage()->color().r, 140.0f / 255.0f);
    EXPECT_FLOAT_EQ(view->Attachement()->RankImage()->color().g, 140.0f / 255.0f);
    view->Black(false);
    EXPECT_FLOAT_EQ(view->RankImage()->color().r, 1.0f);
    view->Transparent(true);
    EXPECT_TRUE(view->Transparent());
}

// Value attachments with a table of Number (3), Text (4) and Sprite (5) rows, on the reel's views.
class ReelAttachments : public ReelOnAnimator {
  protected:
    // Extends the plain reel with the attachment table and turns value attachments on for the
    // machine. Listeners on all five views write into one log, each entry led by the view number,
    // so a test also notices output from a view it did not expect.
    void SetUp() override {
        ReelOnAnimator::SetUp();
        table = std::make_shared<SlotModule::SlotModule_SymbolAttachParameter>();
        // Only a rank in this list makes a view play its attachment value; here that is Seven.
        table->_SpRank = {SlotModule_SymbolRank::Seven};
        // The two names are the keys under which the spin result's sp carries the row values and
        // the prizes.
        table->_SymbolAttachGameDataName = "attach";
        table->_SymbolAttachPrizeDataName = "prize";
        table->_SymbolAttachData = {{3, SlotModule::SlotModule_SymbolAttachType::Number, "", nullptr},
                                    {4, SlotModule::SlotModule_SymbolAttachType::Text, "MINI", nullptr},
                                    {5, SlotModule::SlotModule_SymbolAttachType::Sprite, "", nullptr}};
        machine->_SymbolAttachParameter = table;
        machine->_isSymbolAttachUse = true;
        for (int v = 0; v < 5; ++v) {
            auto* attach = reel->_Symbols[v]->SymbolAttach();
            attach->_SetNumber.AddListener(
                [this, v](int32_t n) { shown.push_back(std::to_string(v) + " " + std::to_string(n)); });
            attach->_SetString.AddListener(
                [this, v](const std::string& t) { shown.push_back(std::to_string(v) + " " + t); });
            attach->_OnInit.AddListener([this, v] { shown.push_back(std::to_string(v) + " init"); });
        }
    }
    SlotModule_SymbolAttach* Attach(int view) { return reel->_Symbols[view]->SymbolAttach(); }
    std::shared_ptr<SlotModule::SlotModule_SymbolAttachParameter> table;
    std::vector<std::string> shown;
};

// A Number row shows the value times the bet, with the bet's fraction dropped first: 2.5 becomes 2
// and 3 × 2 gives 6, where 3 × 2.5 would give 7.5. A Text row shows its own text and takes no bet.
TEST_F(ReelAttachments, ValuesShowByTheirTableRowAndNothingBelowOne) {
    EXPECT_EQ(Attach(2)->SymbolIndex, 2);
    auto* player = platform::SceneObject::Create("Player")->AddComponent<PlayerProxy>();
    platform::SceneObject::Create("PayTable")->AddComponent<PayTable>()->SlotModule_Bets({BetArray{{2.5}}});
    player->BetLevel(0);
    player->ChildBetLevel(0);
    table->_UseBet = true;
    struct Case {
        const char* name;
        int32_t value;
        std::vector<std::string> shown;
    };
    const Case cases[] = {{"number times the bet cut to 2", 3, {"1 6"}},
                          {"text", 4, {"1 MINI"}},
                          {"zero shows nothing", 0, {}},
                          {"negative shows nothing", -2, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        // SetView stores the multiplied number back into _Value (3 becomes 6), so the value has to
        // be set afresh before each call or the bet would be applied twice.
        Attach(1)->_Value = c.value;
        Attach(1)->SetView(false, 0);
        EXPECT_EQ(shown, c.shown);
    }
    // a key the table lacks is an error line, not a crash
    const size_t before = errors().size();
    Attach(1)->_Value = 9;
    Attach(1)->SetView(false, 0);
    EXPECT_GT(errors().size(), before);
}

// Products with a bet of 1e9 and 1e16 show the two limits. 3 × 1e9 is 3000000000, beyond
// 2147483647, and is held at that number. 3 × 1e16 lies past 2^53, about 9.007e15, above which a
// double no longer holds every whole number; nothing is shown and _Value keeps its 3.
TEST_F(ReelAttachments, AValueTimesABetNoDoubleCountsInWholeUnitsShowsNothingAndKeepsTheValue) {
    auto* player = platform::SceneObject::Create("Player")->AddComponent<PlayerProxy>();
    auto* pay = platform::SceneObject::Create("PayTable")->AddComponent<PayTable>();
    player->BetLevel(0);
    player->ChildBetLevel(0);
    table->_UseBet = true;
    struct Case {
        const char* name;
        double bet;
        std::vector<std::string> shown;
        int32_t kept;
    };
    const Case cases[] = {{"a bet within range", 2.5, {"1 6"}, 6},
                          {"a product past 32 bits shows their end", 1e9, {"1 2147483647"}, 2147483647},
                          {"a product past 2^53", 1e16, {}, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        pay->SlotModule_Bets({BetArray{{c.bet}}});
        shown.clear();
        Attach(1)->_Value = 3;
        Attach(1)->SetView(false, 0);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(Attach(1)->_Value, c.kept);
    }
}

TEST_F(ReelAttachments, RankWritesPlayTheAttachmentOnlyForValueRanks) {
    // Both lists are row-major over 3 rows of 5 reels, 15 cells. Cell 5 is row 1 of reel 0 (1 × 5
    // + 0): its row key 3 selects the Number row and its prize is 250.
    machine->_SymbolAttachGameData = {0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    machine->_SymbolAttachPrizeData = {0, 0, 0, 0, 0, 250, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    reel->_OrderIndex = 0;
    // Gives the attachments their cells and must run before the rank write, which looks the value
    // up by that cell. The final window starts at view 1, so view 2 is row 1.
    reel->SymbolAttachSetFinalIndex();
    EXPECT_EQ(Attach(2)->FinalSymbolIndex(), 5);  // reel 0, row 1 is row-major cell 5
    shown.clear();
    reel->_Symbols[2]->Rank(SlotModule_SymbolRank::Seven);
    EXPECT_EQ(shown, (std::vector<std::string>{"2 250"}));  // the prize of the cell's Number row
    shown.clear();
    // Two is not a value rank, so the write resets the attachment: it raises the init event and
    // puts the value back to 0, leaving no trace of the earlier prize.
    reel->_Symbols[2]->Rank(SlotModule_SymbolRank::Two);
    EXPECT_EQ(shown, (std::vector<std::string>{"2 init"}));
    EXPECT_EQ(Attach(2)->_Value, 0);

    // the reel's first view shows nothing while the reel spins
    table->_isFinalSymbol = false;
    reel->StartSpin();
    // Cleared after StartSpin, so output caused by the start itself does not count; the log then
    // speaks for Play alone.
    shown.clear();
    Attach(0)->_Value = 3;
    Attach(0)->Play();
    EXPECT_TRUE(shown.empty());
}

// The magnification strip is walked with the symbol strip. Position 13 carries 4, so the first
// turn puts 4 into the attachment of the window-top view; the second turn starts at 12, which
// carries 0, and pushes the 4 one place further along the list.
TEST_F(ReelAttachments, TurnsPushTheStripsMagnificationThroughTheWindowTopAttachment) {
    table->_SlotModule_MainGame_ReelRankInfos = {{{{std::vector<int32_t>(40, 0)}}}};
    table->_SlotModule_MainGame_ReelRankInfos[0]._SlotModule_SymbolAttachReelRankMode[0].Magnification[13] = 4;
    ASSERT_TRUE(reel->SetStripValues(0, 0, 13, 0, 0));
    reel->TurnSymbol(1);
    auto* top = Attach(4);  // view N + 1
    EXPECT_EQ(top->_Value, 4);
    ASSERT_EQ(top->SymbolAttachStreamerList->size(), 9u);  // 3 × 2 + 3
    EXPECT_EQ((*top->SymbolAttachStreamerList)[4], 4);
    ASSERT_EQ(machine->GameSymbolAttachStreamerInfo().size(), 1u);
    reel->TurnSymbol(2);
    // The second turn updates the reel's existing entry on the machine instead of adding another,
    // and the 4 that stood at place 4 is now found at place 5.
    EXPECT_EQ(machine->GameSymbolAttachStreamerInfo().size(), 1u);  // one entry per reel
    EXPECT_EQ((*machine->GameSymbolAttachStreamerInfo()[0].StreamerList)[5], 4);

    // the answer's values arrive through the result's sp
    SlotModule::SlotModule_SlotsResponse response;
    response.sp["attach"] = platform::Json{1, 2, 3};
    // A value that is not a list is ignored. The prize data is set to 9 beforehand so the test can
    // tell "left as it was" from "emptied".
    response.sp["prize"] = "not a list";
    machine->_SymbolAttachPrizeData = {9};
    machine->SymbolAttachData(response);
    EXPECT_EQ(machine->SymbolAttachGameData(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(machine->SymbolAttachPrizeData(), (std::vector<int32_t>{9}));
}

// Bonus games read the free-game strips, hence the 8. Each list holds one entry, so a 1 in the
// fourth argument runs past its end and yields an empty result, not a zero.
TEST(SymbolAttachTable, MagnificationsByGameKindAndScoreLevelsByDraw) {
    SlotModule::SlotModule_SymbolAttachParameter table;
    table._SlotModule_MainGame_ReelRankInfos = {{{{{7}}}}};
    table._SlotModule_FreeGame_ReelRankInfos = {{{{{8}}}}};
    EXPECT_EQ(table.GetMagnification(SlotModule::SlotType::MainGame, 0, 0, 0, 0), 7);
    EXPECT_EQ(table.GetMagnification(SlotModule::SlotType::BonusGame, 0, 0, 0, 0), 8);
    EXPECT_FALSE(table.GetMagnification(SlotModule::SlotType::MainGame, 0, 0, 1, 0));
    // A row is level, lower bound, upper bound. The score 60 lies on the border of both rows and
    // takes level 1, the first; 61 takes level 2, and 101, outside both, gives level 0.
    table._ScoreList = {{1, 0, 60}, {2, 60, 100}};
    EXPECT_EQ(table.ScoreLevelOf(60), 1);
    EXPECT_EQ(table.ScoreLevelOf(61), 2);
    EXPECT_EQ(table.ScoreLevelOf(101), 0);
}

TEST(SymbolAttachTable, TheFirstRowOfAValueGivesItsTypeTextAndPicture) {
    using SlotModule::SlotModule_SymbolAttachType;
    SlotModule::SlotModule_SymbolAttachParameter table;
    auto picture = platform::Sprite::Create("Coin", 10, 10);
    // The value 5 stands in two rows of different type, and the lookups answer from the first. A
    // value with no row, such as 6, gives type −1, an empty text and a null picture, so a caller
    // has to handle −1 as a value outside the named types.
    table._SymbolAttachData = {{5, SlotModule_SymbolAttachType::Text, "MINI", nullptr},
                               {5, SlotModule_SymbolAttachType::Number, "second", nullptr},
                               {9, SlotModule_SymbolAttachType::Sprite, "", picture}};
    EXPECT_EQ(table.GetIndexType(5), SlotModule_SymbolAttachType::Text);
    EXPECT_EQ(table.GetIndexText(5), "MINI");
    EXPECT_EQ(table.GetIndexSprite(9), picture);
    EXPECT_EQ(static_cast<int32_t>(table.GetIndexType(6)), -1);
    EXPECT_EQ(table.GetIndexText(6), "");
    EXPECT_EQ(table.GetIndexSprite(6), nullptr);
}

// Builds the magnification strips from the machine's symbol strips, one entry per position: 40 for
// the main game and 20 for the free game, for each of the five reels.
TEST_F(ReelAttachments, AuthoredMagnificationStripsFollowTheMachinesStrips) {
    table->_SlotsMachineParameter = parameter;
    table->RandRangeMin = 0;
    table->RandRangeMax = 100;
    // One band covers the whole draw range of 0 to 100, so any draw gives level 3 and the test
    // does not depend on chance. Only positions holding a rank of _SpRank get a value: 7 holds
    // Seven, 6 does not.
    table->_ScoreList = {{3, 0, 100}};
    table->SymbolAttachSetReelInfo();
    ASSERT_EQ(table->_SlotModule_MainGame_ReelRankInfos.size(), 5u);
    const auto& main =
        table->_SlotModule_MainGame_ReelRankInfos[0]._SlotModule_SymbolAttachReelRankMode[0].Magnification;
    ASSERT_EQ(main.size(), 40u);
    EXPECT_EQ(main[7], 3);  // Seven carries a value
    EXPECT_EQ(main[6], 0);
    EXPECT_EQ(table->_SlotModule_FreeGame_ReelRankInfos[0]._SlotModule_SymbolAttachReelRankMode[0].Magnification.size(),
              20u);
}

// A machine with one out-of-frame set of one reel that shows only ScatterA, drawn bigger.
class OutFrameReel : public slot_test::SlotCoreFixture {
  protected:
    // Builds a reel whose views have rect transforms and no pictures, since these tests read sizes
    // and positions. The reel is a child of the set and is also listed in its Reels.
    void SetUp() override {
        RegisterReelStateBehaviour();
        BuildMachine([this](platform::Scene&, SlotsMachine* m) {
            auto* frameObject = platform::SceneObject::Create("OutFrame", m->transform());
            frame = frameObject->AddComponent<SlotsMachineOutFrame>();
            frame->isOufFrameTurnSymbol = true;
            // The row gives the one rank this set shows, the size of its view and the position of
            // its attachment: Two at 200 by 300, with the attachment at 5, 6.
            frame->SlotsMachineOutFrameInformation = {{SlotModule_SymbolRank::Two, {200, 300}, {5, 6}}};
            auto* reelObject = platform::SceneObject::Create("OutReel", frameObject->transform());
            reel = reelObject->AddComponent<SlotModule_Reel>();
            frame->Reels = {reel};
            for (int v = 0; v < 5; ++v) {
                auto* view = platform::SceneObject::Create("S" + std::to_string(v), reelObject->transform());
                platform::EnsureRectTransform(*view);
                auto* symbol = view->AddComponent<SlotModule_Symbol>();
                auto* over = platform::SceneObject::Create("A", view->transform());
                platform::EnsureRectTransform(*over);
                symbol->_Attachement = over->AddComponent<SlotModule_Symbol>();
            }
            // The second entry names no set; the test below checks that it is left out of the
            // machine's list. The 100 by 100 set next is the size a view returns to when its rank
            // has no row in the set.
            m->_SlotsMachineOutFrameInfo = {{frame}, {}};
            m->_OriginSymbolSize = {100, 100};
        });
        Step();
    }
    SlotsMachineOutFrame* frame = nullptr;
    SlotModule_Reel* reel = nullptr;
};

// Runs through the set's rules on one reel: which ranks may enter, how a view is sized by its
// rank, how the slot below the window is sized again, and what a turn does when the set has
// turning switched off.
TEST_F(OutFrameReel, OnlyTheSetsRanksEnterAndTheyTakeTheirOwnSize) {
    ASSERT_EQ(machine->ThisGameOutFrames().size(), 1u);  // the absent entry is left out
    reel->Initialize(
        {{SlotModule_SymbolRank::One, {}}, {SlotModule_SymbolRank::One, {}}, {SlotModule_SymbolRank::One, {}}}, 3, {});
    std::vector<SlotModule_SymbolRank> entered;
    ASSERT_TRUE(reel->SetStripValues(0, 0, 14, 0, 0));
    // The six turns start at positions 14 down to 9. Only position 12 holds Two, the third turn,
    // so the third entry alone is not blank.
    for (int t = 0; t < 6; ++t) {
        reel->TurnSymbol(t + 1);
        entered.push_back(reel->TopSymbol().Rank);
    }
    // positions 14 down to 9 hold Four, Three, Two, One, Zero, Nine: only Two shows
    EXPECT_EQ(entered, (std::vector<SlotModule_SymbolRank>{kReelTestBlank, kReelTestBlank, SlotModule_SymbolRank::Two,
                                                           kReelTestBlank, kReelTestBlank, kReelTestBlank}));
    auto* view = reel->FrontSymbol()[0];
    view->Rank(SlotModule_SymbolRank::Two);
    EXPECT_EQ(platform::RectTransform::Of(view->sceneObject())->sizeDelta().x, 200);
    EXPECT_EQ(platform::RectTransform::Of(view->Attachement()->sceneObject())->anchoredPosition().y, 6);
    view->Rank(SlotModule_SymbolRank::Three);
    EXPECT_EQ(platform::RectTransform::Of(view->sceneObject())->sizeDelta().x, 100);

    // the set's rank reset sizes the slot below the window for its rank again, after its delay
    auto* below = reel->ButtonSlotModuleSymbol();
    below->Rank(SlotModule_SymbolRank::Two);
    // A size that belongs to no rank, so a later 200 can only come from the reset. With a delay of
    // 0.3 the 50 must still stand right after the call and be gone once 0.4 has passed; with a
    // delay of 0 the size changes within the call.
    platform::RectTransform::Of(below->sceneObject())->setSizeDelta({50, 50});
    frame->ResetOutFrameRankDuration = 0.3f;
    frame->ResetOutFrameRank(0);
    EXPECT_EQ(platform::RectTransform::Of(below->sceneObject())->sizeDelta().x, 50);
    Advance(0.4);
    EXPECT_EQ(platform::RectTransform::Of(below->sceneObject())->sizeDelta().x, 200);
    platform::RectTransform::Of(below->sceneObject())->setSizeDelta({50, 50});
    frame->ResetOutFrameRankDuration = 0;
    frame->ResetOutFrameRank(0);
    EXPECT_EQ(platform::RectTransform::Of(below->sceneObject())->sizeDelta().x, 200);

    // a set whose reels do not turn their symbols ignores turns
    frame->isOufFrameTurnSymbol = false;
    const int32_t before = reel->ReelStartPos();
    // The strip position must not move either: a turn that was ignored on the views but still
    // stepped the strip would put the two out of step.
    reel->TurnSymbol(7);
    EXPECT_EQ(reel->ReelStartPos(), before);
}

// The spare views above and below the window stand beyond the frame once the set's mask opens: a stop
// and a window put in place leave them blank, unless the set takes those rows from the result.
TEST_F(OutFrameReel, SpareViewsShowNothingOutsideTheWindowAfterAStopOrAnInitialize) {
    const std::vector<Pair> window{
        {SlotModule_SymbolRank::Two, {}}, {SlotModule_SymbolRank::One, {}}, {SlotModule_SymbolRank::Two, {}}};
    const Pair rolled{SlotModule_SymbolRank::Two, SlotModule_SymbolRank::Two};
    struct Case {
        const char* what;
        bool topAndBottomFromResult;
        std::function<void()> act;
        bool sparesBlank;
    };
    // The flag of each case decides whether the rows around the window belong to the result. The
    // first two cases leave it off and expect blank spares; the third turns it on, and the stop
    // copies the top view's pair, rank and attachment, into the bottom view.
    const std::vector<Case> cases = {
        {"a stop, a Two rolled into each spare", false,
         [&] {
             // The spares are filled after Initialize, because Initialize itself blanks them on
             // this set, as the second case shows; only then does the stop have something to
             // clear.
             reel->Initialize(window, 3, {});
             reel->TopSymbol(rolled);
             reel->BottonSymbol(rolled);
             reel->_InteranlOnSpinStop();
         },
         true},
        {"a window put in place, its first cell and its top a Two", false, [&] { reel->Initialize(window, 3, rolled); },
         true},
        {"a stop on a set that takes the rows around the window from the result", true,
         [&] {
             reel->Initialize(window, 3, {});
             reel->TopSymbol(rolled);
             reel->_InteranlOnSpinStop();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the action, since both Initialize and the stop hook work by it. The window
        // check that follows holds for all three cases: clearing the spares must not touch views 1
        // to 3.
        frame->isInitialTopBot(c.topAndBottomFromResult);
        c.act();
        EXPECT_EQ(reel->FrontSymbols(), window);
        if (c.sparesBlank) {
            EXPECT_EQ(reel->TopSymbol(), Pair{});
            EXPECT_EQ(reel->BottonSymbol(), Pair{});
        } else {
            EXPECT_EQ(reel->BottonSymbol(), rolled);  // the window top, the bottom view, takes the top's pair
        }
    }
}

// A reel of six views on a pachi-slot machine with a choice state.
class PachiReel : public slot_test::SlotCoreFixture {
  protected:
    // Builds the scene by hand because the machine has to be a PachiSlotsMachine, so the engine
    // and the strip parameter are wired here too. Six views are needed: in choice state 2 the
    // final window covers views 3 to 5.
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            engine = s.CreateObject("Engine")->AddComponent<RandEngineProxy>();
            engine->_GameSlotType = SlotModule::SlotType::MainGame;
            engine->_SlotModule_SlotsMachineParameter = parameter;
            pachi = s.CreateObject("Machine")->AddComponent<PachiSlotsMachine>();
            pachi->_SlotModule_SlotMachineParameter = parameter;
            auto* reelObject = platform::SceneObject::Create("Reel", pachi->transform());
            reel = reelObject->AddComponent<SlotModule_Reel>();
            for (int v = 0; v < 6; ++v) {
                auto* view = platform::SceneObject::Create("S" + std::to_string(v), reelObject->transform());
                auto* symbol = view->AddComponent<SlotModule_Symbol>();
                symbol->_Attachement =
                    platform::SceneObject::Create("A", view->transform())->AddComponent<SlotModule_Symbol>();
            }
        });
        Step();
        PachiSlotsMachine::HasChooseState = true;
    }
    // HasChooseState and choiceState are static and outlive the scene. They are put back before
    // the base class tears down, or later tests in the same process would start with a choice
    // state on.
    void TearDown() override {
        PachiSlotsMachine::HasChooseState = false;
        PachiSlotsMachine::choiceState = 0;
        slot_test::SlotCoreFixture::TearDown();
    }
    PachiSlotsMachine* pachi = nullptr;
    SlotModule_Reel* reel = nullptr;
};

TEST_F(PachiReel, TheChoiceStateMovesTheFinalWindowAndReRollsItAtTheLoopStop) {
    reel->Initialize(
        {{SlotModule_SymbolRank::One, {}}, {SlotModule_SymbolRank::Two, {}}, {SlotModule_SymbolRank::Three, {}}}, 3,
        {});
    struct Case {
        int32_t state, finalType, firstView;
    };
    // State 0 starts the final window at view 1 even though the type is 2, so the type counts only
    // in state 1, where it is the first view itself. State 2 starts at view 3 although the type is
    // 1.
    const Case cases[] = {{0, 2, 1}, {1, 2, 2}, {2, 1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        PachiSlotsMachine::choiceState = c.state;
        reel->PachinFinalSymbolsType = c.finalType;
        reel->FinalSymbols(
            {{SlotModule_SymbolRank::Nine, {}}, {SlotModule_SymbolRank::Nine, {}}, {SlotModule_SymbolRank::Nine, {}}});
        EXPECT_EQ(reel->_Symbols[c.firstView]->Rank(), SlotModule_SymbolRank::Nine);
        // Overwrites the Nines before the next case: the windows overlap, so view 2 would
        // otherwise already hold a Nine when state 1 is checked.
        reel->FinalSymbols(
            {{SlotModule_SymbolRank::One, {}}, {SlotModule_SymbolRank::One, {}}, {SlotModule_SymbolRank::One, {}}});
    }
    // choice state 1 with final type 2: two strip steps enter the final window from the top
    PachiSlotsMachine::choiceState = 1;
    reel->PachinFinalSymbolsType = 2;
    ASSERT_TRUE(reel->SetStripValues(0, 0, 13, 0, 0));
    // The first step brings in position 13 (Three), the second position 12 (Two) above it, so the
    // window reads Two, Three from its top at view 2 and the strip position ends at 11.
    reel->_InternalOnLoopStop();
    EXPECT_EQ(reel->ReelStartPos(), 11);
    EXPECT_EQ(reel->FinalSymbols()[0].Rank, SlotModule_SymbolRank::Two);    // position 12
    EXPECT_EQ(reel->FinalSymbols()[1].Rank, SlotModule_SymbolRank::Three);  // position 13
}

}  // namespace
