/*
 * Checks the medal price, the choice state and the stop rules of the pachi machine on a small
 * scene without a backend. Since no spin can be answered there, the tests hand responses to the
 * handlers directly and watch the events and the player's medals. The choice state is static and
 * outlives a machine, so the fixture resets it around the tests. The pure helpers for limits, rows
 * and stop order are called without spinning a reel.
 */
#include "slot/flow/machines/PachiSlotsMachine.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "slot/core/PayTable.h"
#include "slot/core/SlotModule_Reel.h"

namespace {

using SlotModule::SlotModule_SymbolRank;
using R = SlotModule_SymbolRank;

// A pachi machine with three reels, the player record and a bet table; no backend, so a spin that
// passes the medal check is refused only for want of one.
class PachiSlotsMachineTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            player = s.CreateObject("Player")->AddComponent<PlayerProxy>();
            s.CreateObject("PayTable")->AddComponent<PayTable>()->SlotModule_Bets({{{10, 20, 50}}});
            auto* o = s.CreateObject("Machine");
            machine = o->AddComponent<PachiSlotsMachine>();
            for (int r = 0; r < 3; ++r) {
                auto* reel = platform::SceneObject::Create("Reel" + std::to_string(r), o->transform())
                                 ->AddComponent<SlotModule_Reel>();
                // The order index equals the position in `reels`, so the tests can use one number
                // for both.
                reel->_OrderIndex = r;
                reels.push_back(reel);
            }
        });
        Step();
        // Written after the step, so whatever the scene start did to the static state, a test
        // begins at 0.
        machine->choiceState = 0;
    }
    void TearDown() override {
        // Static state would otherwise leak into the next test, which may never build a machine of
        // its own.
        PachiSlotsMachine::choiceState = 0;
        EngineFixture::TearDown();
    }

    PlayerProxy* player = nullptr;
    PachiSlotsMachine* machine = nullptr;
    std::vector<SlotModule_Reel*> reels;
};

TEST_F(PachiSlotsMachineTest, AGameCostsTheMedalsOfItsTypeAndSetsItsSubBet) {
    EXPECT_TRUE(PachiSlotsMachine::IsExist());
    machine->_PachiGameTypeMai = {{PachiSlotGameType::NG, 3}, {PachiSlotGameType::BB, 1}};
    machine->_PachiGameTypeSubBetLevel = {{PachiSlotGameType::BB, 2}};
    struct Case {
        PachiSlotGameType type;
        double cost;
        int32_t sub;
    };
    // REPLAY is in neither table and covers the fallback: cost 0 and sub bet 0. It follows BB, so
    // the 0 shows that the sub bet is written back from 2 and not just left alone.
    for (const Case& c : {Case{PachiSlotGameType::NG, 3, 0}, Case{PachiSlotGameType::BB, 1, 2},
                          Case{PachiSlotGameType::REPLAY, 0, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        machine->NextGameType(c.type);
        EXPECT_EQ(machine->GetNextGameTypeBet(), c.cost);
        EXPECT_EQ(player->ChildBetLevel(), c.sub);
    }

    // three medals for a normal game: two are too few, three are enough
    machine->NextGameType(PachiSlotGameType::NG);
    std::vector<double> outOfCoins;
    machine->_OnOutOfCoins.AddListener([&](double credit) { outOfCoins.push_back(credit); });
    player->Mai(2);
    machine->SlotModule_Spin();
    // Two medals against a price of three raise the event once.
    EXPECT_EQ(outOfCoins.size(), 1u);
    player->Mai(3);
    machine->SlotModule_Spin();
    // The count still being 1 shows that exactly the price is enough; the spin then ends silently
    // for want of a backend.
    EXPECT_EQ(outOfCoins.size(), 1u);
    // an answer takes the medals, never the credit; a spin without deduction only passes the answer on
    const double credit = player->PlayerScoreCredit();
    int spins = 0, passed = 0;
    machine->_SlotModule_OnSpin.AddListener([&](auto) { ++spins; });
    machine->_SlotModule_OnResponseEvent.AddListener([&](auto) { ++passed; });
    auto response = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    machine->SlotModule_OnResponse(response);
    machine->SlotModule_NoDeductOnResponse(response);
    // Three medals less one charge of three: had the second handler also deducted, this would be
    // -3.
    EXPECT_EQ(player->Mai(), 0);
    EXPECT_EQ(player->PlayerScoreCredit(), credit);
    EXPECT_EQ(spins, 1);
    EXPECT_EQ(passed, 1);
    machine->FreeSpin(true);
    machine->SlotModule_OnResponse(response);
    // A free spin is answered with the price still at 3, so an unchanged 0 shows that it costs
    // nothing.
    EXPECT_EQ(player->Mai(), 0);
}

TEST_F(PachiSlotsMachineTest, TheEnginesChoiceStateIsTheLastScriptsAndTextThatIsNoJsonIsRefused) {
    machine->_BackendType = BackendType::Dll;
    // The first state, 2, is overwritten by the third script's 1; the scripts without a
    // "choice_state" in between and after change nothing.
    EXPECT_TRUE(machine->DllChoiceState(
        R"({"reel":{"script":[{"sp":{"choice_state":2}},{"sp":{}},{"sp":{"choice_state":1}},{"x":1}]}})"));
    EXPECT_EQ(PachiSlotsMachine::choiceState, 1);
    // Valid JSON without a "reel" is accepted and keeps the 1 set above.
    EXPECT_TRUE(machine->DllChoiceState(R"({"other":1})"));
    EXPECT_EQ(PachiSlotsMachine::choiceState, 1);
    EXPECT_FALSE(machine->DllChoiceState("{reel:"));
    EXPECT_EQ(PachiSlotsMachine::choiceState, 1);
    // An empty string counts as a given but unusable state and becomes -1, in contrast to a
    // missing key.
    EXPECT_TRUE(machine->DllChoiceState(R"({"reel":{"script":[{"sp":{"choice_state":""}}]}})"));
    EXPECT_EQ(PachiSlotsMachine::choiceState, -1);
    // a state beyond 32 bits is no state: the one held stays, never a cast
    for (const char* hostile : {"3000000000", "1e300", "-1e300", "9223372036854775808", "4294967298"}) {
        SCOPED_TRACE(hostile);
        // Set again for each number, so that one case cannot hide the outcome of the next.
        PachiSlotsMachine::choiceState = 2;
        EXPECT_TRUE(
            machine->DllChoiceState(std::string(R"({"reel":{"script":[{"sp":{"choice_state":)") + hostile + "}}]}}"));
        EXPECT_EQ(PachiSlotsMachine::choiceState, 2);
    }
}

TEST_F(PachiSlotsMachineTest, AMachineEnteredAgainStartsWithoutTheLastMachinesChoiceState) {
    // Both statics are moved off their defaults first; otherwise the checks below would pass
    // without the constructor's reset.
    PachiSlotsMachine::HasChooseState = true;
    PachiSlotsMachine::choiceState = 2;
    platform::Object::DestroyImmediate(machine->sceneObject());
    machine = platform::SceneObject::Create("Machine again")->AddComponent<PachiSlotsMachine>();
    EXPECT_EQ(PachiSlotsMachine::Instance, machine);
    EXPECT_FALSE(PachiSlotsMachine::HasChooseState);
    EXPECT_EQ(PachiSlotsMachine::choiceState, 0);
}

TEST_F(PachiSlotsMachineTest, StopTypesFollowTheChoiceStateAndTheReelsStillSpinning) {
    struct Case {
        int32_t choice;
        int32_t type, finalType;
    };
    // two reels still spinning (the one stopping among them)
    reels[0]->_IsSpin = true;
    reels[1]->_IsSpin = true;
    // State 5 has no rule of its own and comes back as the type; the final type is 3 in each case
    // because two reels are spinning.
    for (const Case& c : {Case{2, 2, 3}, Case{1, 2, 3}, Case{5, 5, 3}}) {
        SCOPED_TRACE(c.choice);
        PachiSlotsMachine::choiceState = c.choice;
        // Starts from 1 so that the expected 3 must have been written by the call.
        reels[1]->PachinFinalSymbolsType = 1;
        EXPECT_EQ(machine->ChoiceStateToType(*reels[1]), c.type);
        EXPECT_EQ(reels[1]->PachinFinalSymbolsType, c.finalType);
    }
}

TEST_F(PachiSlotsMachineTest, TheLastReelIsKeptOffTheRowsThatLineThePictureRanksUp) {
    struct Case {
        const char* name;
        std::map<int32_t, std::vector<R>> stopped;
        int32_t last;
        std::map<R, int32_t> limits;
    };
    // In the first case King is in row 0 twice, which forbids row 0, and Queen in rows 2 and 1
    // matches {2, 1, 0}, which forbids row 0 as well. Jack in rows 1 and 2 matches no rule and
    // gets no entry. Ten is not among the limited ranks, so its repeats in the next cases add
    // nothing.
    const std::vector<Case> cases = {
        {"King in row 0 of reels 0 and 1",
         {{0, {R::King, R::Jack, R::Queen}}, {1, {R::King, R::Queen, R::Jack}}},
         2,
         {{R::King, 0}, {R::Queen, 0}}},
        {"Queen in rows 0 and 2 of reels 0 and 2",
         {{0, {R::Queen, R::Ten, R::Ten}}, {2, {R::Ten, R::Ten, R::Queen}}},
         1,
         {{R::Queen, 1}}},
        {"reels 1 and 2 adjacent, a rising pair",
         {{1, {R::Ten, R::Ten, R::Jack}}, {2, {R::Ten, R::Jack, R::Ten}}},
         0,
         {{R::Jack, 0}}},
        {"a rank on one reel only", {{0, {R::King}}, {1, {R::Queen}}}, 2, {}},
        {"one stopped reel", {{0, {R::King}}}, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PachiSlotsMachine::LimitMap(c.stopped, c.last), c.limits);
    }
    // 3 and -1 lie outside the rows and take the fallback 1.
    for (int32_t row : {0, 1, 2, 3, -1})
        EXPECT_EQ(PachiSlotsMachine::RowToFinalSymbolsType(row), row >= 0 && row <= 2 ? row + 1 : 1);
}

// The last reel's rule writes its trace to the error log: the limit map and the ribbon as JSON, then
// the row it chose.
TEST_F(PachiSlotsMachineTest, TheLastReelsRuleWritesItsLimitMapAndRibbonAsJsonToTheErrorLog) {
    PachiSlotsMachine::choiceState = 1;
    reels[2]->_IsSpin = true;  // the last reel still spinning: the rule applies
    // Drops lines logged during the setup, as the count below is exact.
    ClearLog();
    // The other two reels give no limit here, so the unlimited result 2 is returned.
    EXPECT_EQ(machine->ChoiceStateToType(*reels[2]), 2);  // nothing to keep it off: unlimited
    const auto& lines = errors();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "[PachiReelListenPlayer] limit : {}");
    // Only the start and the closing bracket are checked, so the test does not depend on which
    // symbols the ribbon holds.
    EXPECT_EQ(lines[1].rfind("[PachiReelListenPlayer] ribbon : [", 0), 0u) << lines[1];
    EXPECT_EQ(lines[1].back(), ']');
    EXPECT_EQ(lines[2], "[PachiReelListenPlayer] LastReelInfo , stopIndex : 0, unlimit : True");
}

TEST_F(PachiSlotsMachineTest, TheStopOrderIsInvertedAndValuesOutsideItAreSkipped) {
    EXPECT_EQ(PachiSlotsMachine::ConvertStopReelOrder({2, 0, 1}), (std::vector<int32_t>{1, 2, 0}));
    // The repeated 0 resolves to its first position; 1 and 2 do not occur and stay -1, and 5 has
    // no slot in a result of three.
    EXPECT_EQ(PachiSlotsMachine::ConvertStopReelOrder({0, 0, 5}), (std::vector<int32_t>{0, -1, -1}));
    EXPECT_TRUE(PachiSlotsMachine::ConvertStopReelOrder({}).empty());
}

}  // namespace
