// The give-symbol pass on a 5 x 3 window: the line rule (cells anywhere on the line, the plain wild not
// counted, the line bet of the lines' number), the whole-window win that leaves the lines out, the opening
// step without data, and a turn that does not end before its own effects when an earlier stop was left set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "classic_slot/ClassicSlotTestSupport.h"
#include "classic_slot/core/Symbol.h"
#include "classic_slot/results/GiveSymbolPlayers.h"

namespace {

using ResponsePtr = std::shared_ptr<SlotsResponse>;

std::vector<SymbolRank> GiveSymbolTestRanks(const std::string& letters) {
    std::vector<SymbolRank> out;
    for (char c : letters) out.push_back(classic_test::Rank(c));
    return out;
}

TEST(GiveSymbolPayTableTest, LinesCountTheGivenSymbolAnywhereButNotThePlainWild) {
    const SymbolRank g = SymbolRank::Two;  // 'c'
    const std::vector<PayPrize> prizes = {{g, 3, 5}, {g, 5, 20}};
    struct Case {
        const char* line;  // the ranks of a line's five cells
        int32_t count;     // -1: no paying row
    } cases[] = {{"cwcdc", 3}, {"ccccc", 5}, {"cwwwd", -1}, {"dcdcd", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        PayLine line{{0, 1, 2, 3, 4}};
        std::vector<SymbolRank> ranks;
        const auto row = GiveSymbolPayTable::CheckLinePrize(GiveSymbolTestRanks(c.line), prizes, line, ranks, g);
        ASSERT_EQ(row.size(), 1u);
        EXPECT_EQ(ranks, GiveSymbolTestRanks(c.line));
        EXPECT_EQ(c.count < 0 ? 0 : row[0].Count, c.count < 0 ? 0 : c.count);
        EXPECT_EQ(static_cast<int32_t>(row[0].SymbolRank) != 0, c.count >= 0);
    }
    // 20 lines, a bet of 100, a row prize of 5: each paying line is worth 25
    std::vector<PayLine> lines(20, PayLine{{0, 1, 2, 3, 4}});
    lines[7].Indices = {5, 6, 7, 8, 9};
    const auto window = GiveSymbolTestRanks("cwcdcdddddcwcdc" "ddddd");
    const auto paid = GiveSymbolPayTable::CheckLinePrizes(window, prizes, lines, 100, g);
    ASSERT_EQ(paid.size(), 19u);
    for (const auto& l : paid) {
        EXPECT_EQ(l.PayPrize.Prize, 25);
        EXPECT_TRUE(l.IsLeftStart);
        EXPECT_NE(l.LineIndex, 7);
    }
}

TEST(GiveSymbolPayTableTest, AWholeWindowOfTheSymbolOrItsWildsIsAllOfAKind) {
    const std::vector<AllOfAKindPrize> rows = {{SymbolRank::Two, 100, "AllTwo"}};
    auto all = GiveSymbolPayTable::CheckAllOfAKindPrize(GiveSymbolTestRanks("cccwcccccwccccc"), rows, 20);
    EXPECT_EQ(all.AllOfAKindPrize.SymbolRank, SymbolRank::Two);
    EXPECT_EQ(all.AllOfAKindPrize.Prize, 2000);
    EXPECT_EQ(all.AllOfAKindPrize.MultiLanguageKey, "AllTwo");
    auto none = GiveSymbolPayTable::CheckAllOfAKindPrize(GiveSymbolTestRanks("cccwcccdcwccccc"), rows, 20);
    EXPECT_EQ(static_cast<int32_t>(none.AllOfAKindPrize.SymbolRank), 0);
    EXPECT_EQ(none.AllOfAKindPrize.Prize, 0);
}

class GiveSymbolPlayersTest : public classic_test::ClassicMachineFixture {
  protected:
    void Build() {
        BuildMachine(5, 3, {}, [this](platform::Scene& s) {
            give = s.CreateObject("Give")->AddComponent<GiveSymbolPlayer>();
            auto table = std::make_shared<GiveSymbolParameter>();
            table->_GiveSymbol = {{SymbolRank::Two, "Hit", "Win", "Hint"}};
            give->_GiveSymbolPara = table;
            pays = s.CreateObject("Pays")->AddComponent<GiveSymbolPayTable>();
            auto payTable = std::make_shared<PayTableParameter>();
            payTable->_AllOfAKindPrizes = {{SymbolRank::Two, 100, "AllTwo"}};
            payTable->_LinePrizes = {{SymbolRank::Two, 5, 20}};
            payTable->_PayLines = {PayLine{{1, 4, 7, 10, 13}}};
            pays->_Parameter = payTable;
        });
        for (Reel* reel : machine->GetComponentsInChildren<Reel>()) give->_Rect.emplace_back(reel->transform());
        Step();
    }
    ResponsePtr Given(const std::string& before, const std::string& after) {
        ResponsePtr r = Response(before, ProcessState{});
        r->Bet = 100;
        r->SecondState(SecondProcessState::Spin | SecondProcessState::PayTable | SecondProcessState::LinePayResults |
                       SecondProcessState::Win);
        r->GiveSymbolData = GiveSymbolData{SymbolRank::Two, GiveSymbolTestRanks(after)};
        return r;
    }
    GiveSymbolPlayer* give = nullptr;
    GiveSymbolPayTable* pays = nullptr;
};

TEST_F(GiveSymbolPlayersTest, WithoutGivenRanksThePassIsClearedAndPassed) {
    Build();
    ResponsePtr r = Given("ddddddddddddddd", "ddddddddddddddd");
    r->GiveSymbolData->Indices.reset();
    int passes = 0;
    give->_OnPass.AddListener([&](const ResponsePtr&) { ++passes; });
    give->Play(r);
    EXPECT_EQ(passes, 1);
    EXPECT_EQ(static_cast<int32_t>(r->SecondState()), 0);
}

TEST_F(GiveSymbolPlayersTest, AnEarlierTurnsStopsDoNotEndTheNextTurnBeforeItsEffects) {
    Build();
    int stops = 0;
    give->_OnStop.AddListener([&](const ResponsePtr&) { ++stops; });
    // a turn ended by hand before its effects (0.4 s) have stopped, then the next turn at once
    give->_ChgSymbolDuration = 0.05f;
    give->_IdleDuration = 0;
    ResponsePtr first = Given("ddddcddcddddddd", "ddddcddcddddddd");
    give->Play(first);
    Advance(0.1);
    give->StopReelRoll();
    Advance(0.05);
    ASSERT_EQ(stops, 1);
    // the given symbol stands on cells 4 and 7 (the middle row of reels 1 and 2)
    ResponsePtr r = Given("ddddcddcddddddd", "dcddcddcddcddcd");
    give->Play(r);
    Advance(0.15);
    // re-skinned on the screen and in the response
    EXPECT_EQ(Window(), "dcddcddcddcddcd");
    EXPECT_EQ((*r->WindowSymbolAndAttachementRanks)[1].Rank, SymbolRank::Two);
    // the first turn's effects stop now; this turn's own go on a while
    Advance(0.15);
    EXPECT_EQ(stops, 1);
    Advance(0.2);
    EXPECT_EQ(stops, 2);
    EXPECT_FALSE(r->HasSecondState(SecondProcessState::Spin));
    // a stop left set before a turn does not end it either
    give->_IdleDuration = 0.5f;
    give->_ChgSymbolDuration = 0.1f;
    give->StopReelRoll();
    ResponsePtr third = Given("ddddcddcddddddd", "dcddcddcddcddcd");
    give->Play(third);
    Advance(0.3);
    EXPECT_EQ(stops, 2);
    Advance(1.0);
    EXPECT_EQ(stops, 3);
    // the new window's middle line pays its five: (100 / 1 line) x 20
    int responses = 0;
    pays->_OnResponse.AddListener([&](const ResponsePtr&) { ++responses; });
    pays->GenerateWindowPrizes(r);
    EXPECT_EQ(responses, 1);
    ASSERT_EQ(r->LinePayResults->size(), 1u);
    EXPECT_EQ((*r->LinePayResults)[0].PayPrize.Prize, 2000);
    EXPECT_EQ(r->TotalScore, 2000);
    EXPECT_TRUE(r->HasSecondState(SecondProcessState::LinePayResults));
    EXPECT_FALSE(r->HasSecondState(SecondProcessState::PayTable));
}

TEST_F(GiveSymbolPlayersTest, AWholeWindowWinLeavesTheLinesOut) {
    Build();
    ResponsePtr r = Given("ccccccccccccccc", "ccccccccccccccc");
    r->WindowSymbolAndAttachementRanks = classic_test::Ranks("cccwcccccwccccc");
    pays->GenerateWindowPrizes(r);
    EXPECT_EQ(r->AllOfAKindPayResult->AllOfAKindPrize.Prize, 10000);
    EXPECT_FALSE(r->LinePayResults.has_value());
    EXPECT_FALSE(r->HasSecondState(SecondProcessState::LinePayResults));
    EXPECT_EQ(r->TotalScore, 10000);
}

}  // namespace
