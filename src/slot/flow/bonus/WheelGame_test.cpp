/*
 * Runs the wheel game's rounds without a server: records are built by hand or read from JSON text,
 * given to the components, and judged by the events raised and by the score left in the record.
 * The plain TESTs call static or free functions on tables of cases. The WheelGameTest ones share a
 * scene with a machine, a 24-cell ring, a light runner and a pay player. Components act only as
 * time is advanced, so a test starts a round, moves the clock in small steps up to a limit, then
 * checks what was heard. Listeners must be added before the round starts, since some events come
 * at once.
 */
#include "slot/flow/bonus/WheelGame.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Time.h"
#include "slot/core/GameProxy.h"
#include "slot/flow/SlotFlowTestSupport.h"
#include "slot/present/bonus/RotaryBonus.h"

namespace {

using platform::Json;
using SlotModule::SlotModule_SymbolRank;
using SlotModule::SlotModule_WheelRunPlayer;
using Bonus = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;

// The count is the forward distance to the target plus the whole turns, with further turns added
// until the sum is a multiple of the step. Landing on the target depends on that multiple, as the
// light moves a full step at a time.
TEST(WheelGridCountTest, RunsEndOnTheTargetAfterWholeStepsOrAreADataError) {
    struct Case {
        int32_t length, step, turns, start, target;
        std::optional<int32_t> cells;
    };
    // The plain cases: from 5 to 9 is 4, and two turns of 24 make 52. From 5 to 5 counts as one
    // more full turn, so 72, not 48. From 5 to 3 wraps round the ring: 22 + 48 = 70. With a step
    // of 3 on 20 cells, target 1 gives 1 + 20 = 21, which divides at once; target 2 gives 22,
    // which does not, so another turn makes it 42.
    const Case cases[] = {
        {24, 1, 2, 5, 9, 52},
        {24, 1, 2, 5, 5, 72},
        {24, 1, 2, 5, 3, 70},
        {24, 2, 1, 0, 6, 30},
        {20, 3, 1, 0, 1, 21},
        {20, 3, 1, 0, 2, 42},
        // no whole number of turns of 24 brings 25 onto a multiple of 4, nor a step beyond the ring
        {24, 4, 1, 0, 1, {}},
        {24, 25, 1, 0, 1, {}},
        {0, 1, 1, 0, 0, {}},
        // cells of the ring whose distance needs 33 bits are no run
        {24, 1, 2, INT32_MIN, INT32_MAX, {}},
    };
    // The whole optional is compared, so a refused run must be empty and not merely some odd
    // number. The last case needs the distance worked out in 64 bits: its ends lie 4294967295
    // apart.
    for (const auto& c : cases)
        EXPECT_EQ(SlotModule_WheelRunPlayer::GridCount(c.length, c.step, c.turns, c.start, c.target), c.cells)
            << c.length << " " << c.step << " " << c.start << "→" << c.target;
}

// Covers three outcomes: a round read whole, a round refused with a reason, and a round accepted
// although one symbol key is unknown to the table.
TEST(WheelResultReadTest, ReadsTheRoundsKeysAndRefusesWhatIsNoRound) {
    auto table = slot_test::NumberTable();
    std::string error;
    // The table turns engine number n into the rank with bit n - 1, so 1, 2, 3 become Zero, One,
    // Two. The outer symbol comes as the text "3" and the inner ones as numbers, and both forms
    // must find their row. The inner win of 4000000000 is already too large for a signed 32-bit
    // field.
    const Json data = Json::parse(R"({"bg_script": {"inner_obj": [1, 2, 3], "inner_pos": [0, 255, 2],
        "inner_win": 4000000000, "outer_obj": "3", "outer_win": 30, "outer_inner_same_pos": [2, 255, 255],
        "outer_wild_inner_same_pos": [[0], []], "outer_wild_obj": [1, 2], "outer_wild_win": [0, 50],
        "times": 2, "win": 4000000030}})");
    auto round = SlotModule::ReadWheelResult(data, "", table.get(), table.get(), error);
    ASSERT_TRUE(round) << error;
    EXPECT_EQ(round->InnerObj,
              (std::vector<SlotModule_SymbolRank>{SlotModule_SymbolRank::Zero, SlotModule_SymbolRank::One,
                                                  SlotModule_SymbolRank::Two}));
    EXPECT_EQ(round->OuterObj, SlotModule_SymbolRank::Two);
    EXPECT_EQ(round->InnerWin, 4000000000LL);
    EXPECT_EQ(round->Win, 4000000030LL);
    // The second list is empty and must still be kept. The lists of cells, symbols and wins of the
    // extra lights are matched by position, so dropping an empty one would shift the rest.
    EXPECT_EQ(round->OuterWildInnerSamePos.size(), 2u);
    EXPECT_EQ(round->OuterWildWin, (std::vector<int64_t>{0, 50}));
    EXPECT_EQ(round->Times, 2);
    // a sub-entry named by the producer is read instead; without it, the entry itself
    auto nested = SlotModule::ReadWheelResult(Json::parse(R"({"bg_script": {"wheel": {"outer_obj": 1, "win": 5}}})"),
                                              "wheel", table.get(), table.get(), error);
    ASSERT_TRUE(nested) << error;
    EXPECT_EQ(nested->Win, 5);
    // money past 32 bits is read whole; a number beyond its field refuses the round, never a cast
    auto wide = SlotModule::ReadWheelResult(
        Json::parse(R"({"bg_script": {"outer_obj": 1, "win": 5, "outer_wild_win": [3000000000, 1e12]}})"), "",
        table.get(), table.get(), error);
    ASSERT_TRUE(wide) << error;
    EXPECT_EQ(wide->OuterWildWin, (std::vector<int64_t>{3'000'000'000, 1'000'000'000'000}));
    // Each entry puts one number outside the range of the field it is meant for, while the rest of
    // the round is valid. Some miss narrowly: 9223372036854775808 is one more than a signed 64-bit
    // integer holds, and 2147483648 one more than a signed 32-bit one. Others, such as 1e300, fit
    // no integer type, where a plain cast would be undefined.
    for (const char* hostile :
         {R"({"bg_script": {"outer_obj": 1, "win": 1e300}})",
          R"({"bg_script": {"outer_obj": 1, "win": 9223372036854775808}})",
          R"({"bg_script": {"outer_obj": 1, "win": 5, "times": 3000000000}})",
          R"({"bg_script": {"outer_obj": 1, "win": 5, "times": 1e300}})",
          R"({"bg_script": {"outer_obj": 1, "win": 5, "inner_pos": [0, 2147483648]}})",
          R"({"bg_script": {"outer_obj": 1, "win": 5, "inner_obj": [-1e300]}})",
          R"({"bg_script": {"outer_obj": 1, "win": 5, "outer_wild_win": [1e300]}})",
          R"({"bg_script": {"outer_obj": 1, "win": 5, "outer_wild_inner_same_pos": [[1e300]]}})"}) {
        // Cleared before each case, or the reason left by the case before could satisfy the check
        // below.
        error.clear();
        EXPECT_FALSE(SlotModule::ReadWheelResult(Json::parse(hostile), "", table.get(), table.get(), error)) << hostile;
        EXPECT_NE(error.find("beyond its field"), std::string::npos) << hostile;
    }
    // a symbol key beyond 32 bits is no key of the table
    auto key = SlotModule::ReadWheelResult(Json::parse(R"({"bg_script": {"outer_obj": 1e300, "win": 5}})"), "",
                                           table.get(), table.get(), error);
    ASSERT_TRUE(key) << error;
    // In turn: an entry that is an array, a round without its outer symbol, data without the
    // entry, and data that is no object at all. Each must come back as a refusal with a reason,
    // not as an exception.
    for (const char* bad : {R"({"bg_script": [1, 2]})", R"({"bg_script": {"win": 5}})", R"({"other": 1})", "3"}) {
        error.clear();
        EXPECT_FALSE(SlotModule::ReadWheelResult(Json::parse(bad), "", table.get(), table.get(), error)) << bad;
        EXPECT_FALSE(error.empty());
    }
}

// A ring of 24 cells: cell i shows the symbol of engine number i mod 4 + 1; the light is "frame" (half a
// second), a symbol's win effect "hit<bit>".
class WheelGameTest : public slot_flow_test::SlotFlowFixture {
  protected:
    // Leaves the ring, the runner and the pay player wired together with their waits mostly at
    // zero, so that a test sets only the timings it is about.
    void SetUp() override {
        SlotFlowFixture::SetUp();
        ring = std::make_shared<SlotModule::SlotModule_MaryParameter>();
        // The rank is a single bit, so cells 0, 1, 2, 3 hold Zero, One, Two, Three and cell 4
        // begins again with Zero. Four and King are therefore on no cell, which later tests rely
        // on.
        for (int i = 0; i < 24; ++i) {
            SlotModule::WheelIndexAndPosition cell;
            cell.Rank = static_cast<SlotModule_SymbolRank>(1 << (i % 4));
            cell.GridIndex = i;
            ring->_IndexAndPosition.push_back(cell);
        }
        // The same layout seen from the symbol's side: symbol k lists the cells k, k + 4, ... up
        // to 23, six of them. It has to agree with the cells above, as a target is looked for by
        // symbol.
        for (int k = 0; k < 4; ++k) {
            SlotModule::SlotModule_WheelSymbolIdentity identity;
            identity._Rank = static_cast<SlotModule_SymbolRank>(1 << k);
            identity._SymbolEffectName = "frame";
            identity._PrizeIconName = "frame";
            for (int i = k; i < 24; i += 4) identity._GridIndex.push_back(i);
            ring->_SymbolIdentities.push_back(identity);
        }
        BuildSlot([this](platform::Scene& s, SlotsMachine*) {
            s.CreateObject("Game")->AddComponent<GameProxy>();
            run = s.CreateObject("Run")->AddComponent<SlotModule_WheelRunPlayer>();
            run->_maryParameter = ring;
            pay = s.CreateObject("Pay")->AddComponent<SlotModule::WheelPayResultPlayer>();
            pay->_maryParameter = ring;
            // Kept well below the 8 seconds the pay test allows a round, so that a wait which
            // nobody releases ends by its own limit while the test is still watching.
            pay->_MaxWaitSeconds = 3;
            for (int k = 0; k < 9; ++k)
                pay->_windowCells.emplace_back(s.CreateObject("Cell" + std::to_string(k))->transform());
        });
        // A copy is changed, so the engine's own parameter keeps its effect names. This has to
        // follow BuildSlot, because the pay player is null until the scene has been built.
        auto machineParameter =
            std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>(*engine->_SlotModule_SlotsMachineParameter);
        auto identities = machineParameter->SymbolIdentities();
        for (auto& id : identities) id._WinEffectName = id._HitEffectName;
        machineParameter->SymbolIdentities(identities);
        pay->_slotsMachineParameter = machineParameter;
    }
    // A fresh record with only the outer symbol set. The wins and cell lists stay at their
    // defaults, so a test adds just the part of the round it wants paid.
    static Bonus Round(SlotModule_SymbolRank outer) {
        auto b = std::make_shared<SlotModule::SlotModule_BonusResponse>();
        b->WheelResultData.OuterObj = outer;
        return b;
    }

    std::shared_ptr<SlotModule::SlotModule_MaryParameter> ring;
    SlotModule_WheelRunPlayer* run = nullptr;
    SlotModule::WheelPayResultPlayer* pay = nullptr;
};

// Checks the run through the times of its steps, since the slowing down shows only in the gaps
// between them.
TEST_F(WheelGameTest, TheLightSlowsThroughItsPhasesAndStopsOnACellOfTheOuterSymbol) {
    run->_mode1 = true;
    run->_runingNextTime = 0.1f;
    run->_startCount = 3;
    run->_roundTimes = 1;
    run->_lastCount = 3;
    run->_lastStop = 0.05f;
    // With a single start cell the run begins at 0, which makes the number of steps below
    // computable.
    run->_startGrids = {0};
    run->_runningAudio = platform::AudioClip::Create("Step", 0.1f);
    run->Initialize();
    ASSERT_EQ(run->StartIndex(), 0);
    std::vector<double> at;
    // Raised once for each step of the light, so the list holds both the number of steps and their
    // times.
    run->_OnRunning.AddListener(
        [&](const std::shared_ptr<platform::AudioClip>&) { at.push_back(platform::Time::time()); });
    std::vector<std::string> phases;
    run->_OnStartRolling.AddListener([&] { phases.push_back("start"); });
    run->_OnLoopRolling.AddListener([&] { phases.push_back("loop"); });
    run->_OnLastRolling.AddListener([&] { phases.push_back("last"); });
    int stops = 0;
    run->_WheelStop.AddListener([&](const Bonus&) { ++stops; });
    // symbol Two shows on cells 2, 6, ...: a target one turn and some cells on
    run->Go(Round(SlotModule_SymbolRank::Two));
    for (int i = 0; i < 1000 && stops == 0; ++i) Advance(0.01);
    ASSERT_EQ(stops, 1);
    EXPECT_EQ(phases, (std::vector<std::string>{"start", "loop", "last"}));
    // Any of the six cells of Two is a right answer, so the test checks the remainder: 2, 6, ...
    // 22 all leave 2 when divided by 4.
    EXPECT_EQ(run->StartIndex() % 4, 2);
    EXPECT_EQ(run->StartIndex(), run->_normalEndGrid);
    // one step a cell, from cell 0 round one turn to the target
    EXPECT_EQ(static_cast<int32_t>(at.size()), SlotModule_WheelRunPlayer::GridCount(24, 1, 1, 0, run->StartIndex()));
    // the waits between steps: the start's 0.3 and 0.2, the loop's 0.1, the last steps' 0.1, 0.15, 0.2
    std::vector<double> gaps;
    for (size_t k = 1; k < at.size(); ++k) gaps.push_back(at[k] - at[k - 1]);
    // The first three and last three gaps are read below; with fewer entries those subtractions
    // would wrap round and index outside the vector.
    ASSERT_GE(gaps.size(), 5u);
    EXPECT_NEAR(gaps[0], 0.3, 0.02);
    EXPECT_NEAR(gaps[1], 0.2, 0.02);
    EXPECT_NEAR(gaps[2], 0.1, 0.02);
    EXPECT_NEAR(gaps[gaps.size() - 3], 0.1, 0.02);
    EXPECT_NEAR(gaps[gaps.size() - 2], 0.15, 0.02);
    EXPECT_NEAR(gaps[gaps.size() - 1], 0.2, 0.02);

    // a symbol with no cell on the ring, or a target the step cannot reach, ends the round at once
    int failed = 0;
    run->_OnFail.AddListener([&](const Bonus&) { ++failed; });
    run->Go(Round(SlotModule_SymbolRank::King));
    // The light rests on a cell with remainder 2, and the cells of Zero are 0, 4, 8, ... with
    // remainder 0. The distance thus leaves 2 when divided by 4, and further turns of 24 never
    // change that.
    run->_skipGridCount = 3;  // four cells a step on a ring of 24, from cell 2 to a cell of One: 1, 5, ...
    run->Go(Round(SlotModule_SymbolRank::Zero));
    EXPECT_EQ(failed, 2);
    EXPECT_FALSE(run->Running());
}

TEST_F(WheelGameTest, ThePayStepsAddWhatTheRoundPaidAndEveryWaitEnds) {
    // Gives the exit round a count to take from: it must go from 2 to 1.
    GameProxy::Instance()->BonusGameCurrentCount(2);
    std::vector<std::string> seen;
    pay->_gettingWild.AddListener([&](double v) { seen.push_back("wild " + std::to_string(static_cast<int>(v))); });
    pay->_gettingOuterPrize.AddListener(
        [&](double v) { seen.push_back("outer " + std::to_string(static_cast<int64_t>(v))); });
    pay->_OnOuterRank.AddListener([&](SlotModule_SymbolRank) { seen.push_back("rank"); });
    pay->_gettingExit.AddListener([&](int32_t v) { seen.push_back("exit " + std::to_string(v)); });
    pay->_gettingInnerPrize.AddListener([&](double) { seen.push_back("inner"); });
    pay->_InnerJpEffect.AddListener([&](const Bonus&) { seen.push_back("jackpot"); });
    int wilds = 0;
    pay->_OnWild.AddListener([&](const Bonus&) { ++wilds; });
    Bonus stopped;
    pay->_OnStop.AddListener([&](const Bonus& b) { stopped = b; });
    // Plays one round to its end and tells whether the very same record came back. What was heard
    // is cleared first, so each list belongs to one round; had the second Play started a run of
    // its own, the events would show up twice.
    auto play = [&](const Bonus& b) {
        seen.clear();
        stopped.reset();
        pay->Play(b);
        pay->Play(b);  // a second Play while one runs does nothing
        for (int i = 0; i < 800 && !stopped; ++i) {
            Advance(0.01);
            // Stands in for the extra lights: each _OnWild is answered by one WildCountPlus on a
            // later step. The pay player waits for that answer before it goes on to the next
            // light, so without it the round would move only by its time limit.
            if (pay->_wildIndex < wilds && wilds > 0 && b->WheelResultData.OuterObj == SlotModule_SymbolRank::WildAll)
                pay->WildCountPlus();
        }
        return stopped == b;
    };

    // an outer win of more than 32 bits on two cells
    Bonus outer = Round(SlotModule_SymbolRank::Two);
    outer->WheelResultData.OuterWin = 5000000000LL;
    // 255 marks a slot with no cell, so the win lies on window cells 1 and 3. The amount is above
    // 32 bits, and a cut anywhere on the way to the event or the score would show.
    outer->WheelResultData.OuterInnerSamePos = {1, 255, 3};
    ASSERT_TRUE(play(outer));
    EXPECT_EQ(seen, (std::vector<std::string>{"rank", "outer 5000000000"}));
    EXPECT_DOUBLE_EQ(outer->CurrentScore, 5000000000.0);

    // a wild with two extra lights, paying 0 and 50: each reported back before the next
    Bonus wild = Round(SlotModule_SymbolRank::WildAll);
    wild->WheelResultData.Win = 50;
    wild->WheelResultData.OuterWildInnerSamePos = {{0}, {2, 255}};
    wild->WheelResultData.OuterWildObj = {SlotModule_SymbolRank::Zero, SlotModule_SymbolRank::One};
    wild->WheelResultData.OuterWildWin = {0, 50};
    ASSERT_TRUE(play(wild));
    EXPECT_EQ(wilds, 2);
    // The light that pays 0 raises no prize, so only one "outer" is heard. The score is 50 and not
    // 100: the amount announced for the wild is not added on top of what its lights pay.
    EXPECT_EQ(seen, (std::vector<std::string>{"wild 50", "outer 50"}));
    EXPECT_DOUBLE_EQ(wild->CurrentScore, 50.0);

    // an exit uses up a round
    Bonus exit = Round(SlotModule_SymbolRank::Exit);
    ASSERT_TRUE(play(exit));
    EXPECT_EQ(seen, (std::vector<std::string>{"exit -1"}));
    EXPECT_EQ(GameProxy::Instance()->BonusGameCurrentCount(), 1);

    // the inner step: a jackpot of four like cells, then a plain inner win; an unreleased jackpot show
    // and a missing inner stop end after the limit with the win counted
    pay->_needCheckInnerWin = true;
    Bonus jackpot = Round(SlotModule_SymbolRank::Four);
    jackpot->WheelResultData.InnerObj = std::vector<SlotModule_SymbolRank>(9, SlotModule_SymbolRank::One);
    jackpot->WheelResultData.InnerObjType = {1, 1, 1, 1};
    jackpot->WheelResultData.InnerPos = {0, 1, 2, 3, 255};
    jackpot->WheelResultData.InnerWin = 200;
    ASSERT_TRUE(play(jackpot));
    // Four cells of one kind raise the jackpot event in place of the inner prize. Nobody calls
    // StopInnerJpEffect here, and still the 200 must be in the score when the round stops.
    EXPECT_EQ(seen, (std::vector<std::string>{"jackpot"}));
    EXPECT_DOUBLE_EQ(jackpot->CurrentScore, 200.0);
    Bonus inner = Round(SlotModule_SymbolRank::Four);
    inner->WheelResultData.InnerObj = std::vector<SlotModule_SymbolRank>(9, SlotModule_SymbolRank::One);
    // Two filled cells and no kinds given: too little for the jackpot, so the plain prize event is
    // expected.
    inner->WheelResultData.InnerPos = {0, 1, 255};
    inner->WheelResultData.InnerWin = 70;
    pay->InnerStop();
    ASSERT_TRUE(play(inner));
    EXPECT_EQ(seen, (std::vector<std::string>{"inner"}));
    EXPECT_DOUBLE_EQ(inner->CurrentScore, 70.0);
}

// An outer win raises its rank and prize and adds its win while its effects still play, then waits for
// them; with _isSymbolImageEnable the won cells' pictures hide under the effects and all come back at
// their end.
TEST_F(WheelGameTest, AnOuterWinIsCountedAsItsEffectsStartAndItsCellsPicturesReturnAtTheirEnd) {
    // Both settings run on the same pay player, so the second pass also shows that the first left
    // nothing behind.
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "pictures hidden under the effects" : "pictures kept");
        pay->_isSymbolImageEnable = hide;
        std::vector<std::string> seen;
        // The listeners hold references to this pass's own list, which is gone when the pass ends.
        // Those of the pass before must be removed before new ones are added, or they would write
        // to a dead vector.
        pay->_OnOuterRank.RemoveAllListeners();
        pay->_gettingOuterPrize.RemoveAllListeners();
        pay->_OnStop.RemoveAllListeners();
        pay->_OnOuterRank.AddListener([&](SlotModule_SymbolRank) { seen.push_back("rank"); });
        pay->_gettingOuterPrize.AddListener([&](double) { seen.push_back("outer"); });
        pay->_OnStop.AddListener([&](const Bonus&) { seen.push_back("stop"); });
        Bonus outer = Round(SlotModule_SymbolRank::Two);
        outer->WheelResultData.OuterWin = 30;
        outer->WheelResultData.OuterInnerSamePos = {1, 255, 3};
        pay->Play(outer);
        // At 0.1 of the effects' 0.5 seconds the win is already counted, but _OnStop must not have
        // come yet.
        Advance(0.1);  // the effects play (half a second)
        EXPECT_EQ(seen, (std::vector<std::string>{"rank", "outer"}));
        EXPECT_DOUBLE_EQ(outer->CurrentScore, 30.0);
        // Cell 2 lies between the two won cells and must keep its picture in both passes, which
        // shows that 255 is skipped and does not hide a neighbour.
        const auto window = machine->SlotModule_GetWindowSymbols();
        EXPECT_EQ(window[1]->Transparent(), hide);
        EXPECT_EQ(window[3]->Transparent(), hide);
        EXPECT_FALSE(window[2]->Transparent());
        // The empty check comes first because back() on an empty vector is undefined.
        for (int i = 0; i < 300 && (seen.empty() || seen.back() != "stop"); ++i) Advance(0.01);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back(), "stop");
        // The pictures must be back by the time _OnStop is raised, since the next round may start
        // from it.
        EXPECT_FALSE(window[1]->Transparent());
        EXPECT_FALSE(window[3]->Transparent());
    }
}

// A round's inner symbols set the machine's reels for their StartRoll spin, which the producer hands on:
// each reel from a random start on the first main-game strip to its one inner symbol; the rotary's spin
// sets the first reel to its symbol.
TEST_F(WheelGameTest, TheRoundsInnerSymbolsAndTheRotarysSpinSetTheMachinesReels) {
    auto* producer = platform::SceneObject::Create("Producer")->AddComponent<SlotModule::WheelPayTableProducer>();
    producer->_innerSymbolRankParameter = slot_test::NumberTable();
    producer->_outerSymbolRankParameter = slot_test::NumberTable();
    const auto& reels = machine->SlotModule_Reels;
    ASSERT_EQ(reels.size(), 5u);
    // Values the spin must overwrite. Without them, the zeros expected below could simply be left
    // over from the reels' defaults.
    for (const auto& reel : reels) {
        reel->_ReelIndex = 3;
        reel->_ReelMode = 2;
        reel->_ReelMaxRange = 7;
    }
    std::shared_ptr<SlotModule::SlotModule_SlotsResponse> heard;
    producer->_OnSlotsResponse.AddListener(
        [&](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& r) { heard = r; });
    // The data is handed in before Play, so the producer already has it and one frame is enough
    // for the hand-over. The five inner numbers match the five reels, one each.
    producer->GenerateRawData(R"({"bg_script": {"inner_obj": [2, 3, 4, 5, 6], "outer_obj": "3", "win": 0}})");
    auto record = std::make_shared<SlotModule::SlotModule_BonusResponse>();
    producer->Play(record);
    Step();
    ASSERT_TRUE(heard);
    ASSERT_EQ(heard->SCRIPT_DATA_ST.size(), 1u);
    EXPECT_EQ(heard->SCRIPT_DATA_ST[0].scheme, std::vector<int32_t>{64});
    // The start is random, so the test can only hold it to the strip's range: from 0 up to, but
    // not including, its length.
    const auto* strip =
        SlotModule::FindStrip(engine->_SlotModule_SlotsMachineParameter->SlotModule_MainGame_ReelRankInfos(), 0, 0);
    ASSERT_TRUE(strip && !strip->empty());
    const auto& inner = record->WheelResultData.InnerObj;
    ASSERT_EQ(inner.size(), 5u);
    for (size_t i = 0; i < reels.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reels[i]->_ReelIndex, 0);
        EXPECT_EQ(reels[i]->_ReelMode, 0);
        EXPECT_EQ(reels[i]->_ReelMaxRange, 0);
        EXPECT_GE(reels[i]->_ReelStartPos, 0);
        EXPECT_LT(reels[i]->_ReelStartPos, static_cast<int32_t>(strip->size()));
        // Only the first pair is checked, as a reel here shows a single inner symbol.
        const auto final = reels[i]->FinalSymbols();
        ASSERT_FALSE(final.empty());
        EXPECT_EQ(final[0].Rank, inner[i]);
    }

    auto* rotary = platform::SceneObject::Create("Rotary")->AddComponent<BonusRotarySlotManager>();
    // Each NextResult takes the next rank of the list. The two ranks differ from each other and
    // from the one the producer put on the first reel, so a call that changed nothing would be
    // noticed.
    rotary->_symbolRanks = {inner[3], inner[4]};
    rotary->NextResult(record);
    ASSERT_FALSE(reels[0]->FinalSymbols().empty());
    EXPECT_EQ(reels[0]->FinalSymbols()[0].Rank, inner[3]);
    rotary->NextResult(record);
    EXPECT_EQ(reels[0]->FinalSymbols()[0].Rank, inner[4]);
}

// The window's own reels: a StartRoll spin turns every one of them, stops them and reports once, when none
// turns any more; a spin without StartRoll (a round with no inner symbols) reports at once, no reel turned.
TEST_F(WheelGameTest, TheInnerReelsTurnForAStartRollSpinAndReportOnceAllHaveStopped) {
    auto* player = platform::SceneObject::Create("Inner")->AddComponent<SlotModule::WheelInnerReelPlayer>();
    // Two reels that are not neighbours, so that a spin which turned the whole machine would show
    // on reel 0.
    player->_reels = {platform::Ref<SlotModule_Reel>(ReelAt(1)), platform::Ref<SlotModule_Reel>(ReelAt(3))};
    player->_loopSeconds = 0.3f;
    player->_stopSeconds = 0.1f;
    std::vector<bool> turningAtReport;
    // Records whether a reel was still turning at the moment of the report, as looking afterwards
    // could not tell an early report from a timely one.
    player->_OnStop.AddListener([&](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) {
        turningAtReport.push_back(ReelAt(1)->IsSpin() || ReelAt(3)->IsSpin());
    });

    player->Play(std::make_shared<SlotModule::SlotModule_SlotsResponse>());
    EXPECT_EQ(turningAtReport, std::vector<bool>{false});
    EXPECT_FALSE(ReelAt(1)->IsSpin());

    auto spin = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    SlotModule::SCRIPT_DATA_ST entry;
    entry.scheme = {64};
    spin->SCRIPT_DATA_ST.push_back(std::move(entry));
    player->Play(spin);
    EXPECT_TRUE(ReelAt(1)->IsSpin());
    EXPECT_TRUE(ReelAt(3)->IsSpin());
    EXPECT_FALSE(ReelAt(0)->IsSpin());  // a reel that is not the window's stays
    bool sawBoth = false;
    // Five seconds at most, half of the player's own limit of 10, so the report has to come from
    // the reels having stopped and not from the wait giving up.
    for (int i = 0; i < 500 && turningAtReport.size() < 2; ++i) {
        Advance(0.01);
        // Both have to be seen in this state at the same step, so the reels turn together and not
        // one after the other.
        if (ReelAt(1)->IsKeep() && ReelAt(3)->IsKeep()) sawBoth = true;
    }
    EXPECT_TRUE(sawBoth);
    ASSERT_EQ(turningAtReport, (std::vector<bool>{false, false}));
    // A further second, in which a second report for the same spin would show.
    for (int i = 0; i < 100; ++i) Advance(0.01);
    EXPECT_EQ(turningAtReport.size(), 2u);
}

// LinkEntry is static and takes plain data, so no scene is needed. An entry is found by the number
// of filled cells, the side and the rank together.
TEST(WheelInnerLinkTest, TheLinkShowsTheInnerSymbolOnlyWhenEveryFilledCellIsOfOneKind) {
    SlotModule::SlotModule_MaryParameter mary;
    auto link = [](int32_t count, SlotModule_SymbolRank rank, bool right, const char* name) {
        SlotModule::LinkPrizePosition e;
        e.LinkCount = count, e.LinkRank = rank, e.Right = right, e.EffectName = name;
        return e;
    };
    // Only the count of 3 has an entry for Four, and only on the left. This makes the fall back to
    // the plain rank visible: two cells of kind 5 want Four, find no entry with a count of 2, and
    // get "plain2".
    mary._LinkPrizeIconPosition = {link(3, SlotModule_SymbolRank::Zero, false, "plain3"),
                                   link(3, SlotModule_SymbolRank::Zero, true, "plain3right"),
                                   link(2, SlotModule_SymbolRank::Zero, false, "plain2"),
                                   link(3, SlotModule_SymbolRank::Four, false, "four3")};
    auto attach = slot_test::NumberTable();  // kind k → the rank of engine number k (2 → One ... 5 → Four)
    struct Case {
        const char* name;
        std::vector<int32_t> kinds, cells;
        int64_t win;
        bool withTable;
        const char* effect;  // nullptr: no link
    };
    // Traced through the first case: cells 0, 1, 2 are filled and 255 is not, so the count is 3;
    // the first cell is 0, so the side is left; kind 5 throughout becomes Four, and "four3" fits.
    // With kinds 2, 5, 2 the count and side are the same but the link stays plain.
    const Case cases[] = {
        {"three of one kind with an entry of its rank", {5, 5, 5}, {0, 1, 2, 255}, 40, true, "four3"},
        {"the largest group is not every filled cell", {2, 5, 2}, {0, 1, 2}, 40, true, "plain3"},
        {"one kind but no entry of its rank", {2, 2, 2}, {0, 1, 2}, 40, true, "plain3"},
        {"no kind table: always plain", {5, 5, 5}, {0, 1, 2}, 40, false, "plain3"},
        {"cells starting off the first: the right side", {5, 5, 5}, {3, 4, 5}, 40, false, "plain3right"},
        {"two cells", {5, 5}, {0, 4, 255}, 40, true, "plain2"},
        {"no inner win", {5, 5, 5}, {0, 1, 2}, 0, true, nullptr},
        {"a count no entry holds", {5}, {0, 255, 255}, 40, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SlotModule::WheelResult round;
        round.InnerObjType = c.kinds;
        round.InnerPos = c.cells;
        round.InnerWin = c.win;
        const auto* entry =
            SlotModule::WheelInnerSameCheck::LinkEntry(mary, c.withTable ? attach.get() : nullptr, round);
        if (!c.effect) {
            EXPECT_EQ(entry, nullptr);
        } else {
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->EffectName, c.effect);
        }
    }
}

TEST_F(WheelGameTest, TheClosingPauseHandsTheRoundOnAfterItsWaitAndTheLinkStartsOnlyOnAnInnerWin) {
    auto* score = platform::SceneObject::Create("Score")->AddComponent<SlotModule::WheelScorePlayer>();
    score->_nextWaitSec = 0.5f;
    Bonus passed;
    score->_OnStop.AddListener([&](const Bonus& b) { passed = b; });
    Bonus round = Round(SlotModule_SymbolRank::Two);
    score->Play(round);
    // Checked on both sides of the 0.5 seconds: nothing at 0.4, the same record at 0.6.
    Advance(0.4);
    EXPECT_FALSE(passed);
    Advance(0.2);
    EXPECT_EQ(passed, round);
    EXPECT_FALSE(score->Running());

    auto* check = platform::SceneObject::Create("Link")->AddComponent<SlotModule::WheelInnerSameCheck>();
    check->_maryParameter = ring;
    int starts = 0;
    check->_OnStart.AddListener([&] { ++starts; });
    // Play without a record takes the one held by the game state, so it has to be set first. The
    // round's inner win is still 0 at this point, and the link must not even announce a start.
    GameProxy::Instance()->SlotModule_BonusGameResponse(round);
    check->Play();
    EXPECT_EQ(starts, 0);
    // The game state shares this record, so changing it here is enough for the next Play to see an
    // inner win.
    round->WheelResultData.InnerWin = 30;
    round->WheelResultData.InnerPos = {0, 1, 255};
    check->Play();  // no link entry on this ring: started, nothing shown
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(check->_effect);
}

}  // namespace
