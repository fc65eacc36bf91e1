/*
 * Tests the rotary spin chain and the pay player on a built machine scene with a game proxy. The
 * draws are random, so the first test checks what must hold for any draw, namely the sum, the
 * closing exit and the event counts, not a fixed sequence. The second runs the pay coroutine by
 * hand: Play, a frame, the release, and another frame.
 */
#include "slot/present/bonus/RotaryBonus.h"

#include <gtest/gtest.h>

#include <numeric>

#include "slot/core/GameProxy.h"
#include "slot/core/SlotCoreTestSupport.h"

namespace {

using Bonus = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;
using SlotModule::SlotModule_SymbolRank;

class RotaryBonusTest : public slot_test::SlotCoreFixture {
  protected:
    void SetUp() override {
        BuildMachine([this](platform::Scene& s, SlotsMachine*) {
            s.CreateObject("Game")->AddComponent<GameProxy>();
            rotary = s.CreateObject("Rotary")->AddComponent<BonusRotarySlotManager>();
            pay = s.CreateObject("Pay")->AddComponent<RotaryPayResultPlayer>();
        });
        Step();
        // One number table serves both lookups: from inner symbol to result number, and from
        // multiple to the symbol shown.
        rotary->_innerObjSymbolRankParameter = slot_test::NumberTable();
        rotary->_slotSymbolRankParameter = slot_test::NumberTable();
    }
    BonusRotarySlotManager* rotary = nullptr;
    RotaryPayResultPlayer* pay = nullptr;
};

TEST_F(RotaryBonusTest, TheSpinsShowMultiplesAddingUpToTheTotalThenTheExit) {
    // Only index 2 holds a total, so a sum of 10 also proves that the inner symbol was translated
    // to result number 2.
    rotary->_resultScoreTimes = {0, 0, 10};
    rotary->_scoreTimes = {1, 2, 5};
    auto record = std::make_shared<SlotModule::SlotModule_BonusResponse>();
    record->Bet = 100;
    record->WheelResultData.InnerObj = {SlotModule_SymbolRank::One};  // engine number 2
    std::vector<double> prizes;
    rotary->_OnPrize.AddListener([&](double v) { prizes.push_back(v); });
    int spins = 0, finished = 0;
    rotary->_OnSlotSpin.AddListener([&](const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>&) { ++spins; });
    rotary->_OnFinish.AddListener([&](const Bonus&) { ++finished; });
    rotary->Init(record);
    const auto& drawn = rotary->_showScoreTimes;
    EXPECT_EQ(std::accumulate(drawn.begin(), drawn.end(), 0), 10);
    ASSERT_EQ(rotary->_symbolRanks.size(), drawn.size() + 1);
    EXPECT_EQ(rotary->_symbolRanks.back(), SlotModule_SymbolRank::Exit);
    // Init has already started the first spin, so each pass pays the current one and then moves
    // on. The extra pass stands on the exit spin, where the prize call does nothing and the next
    // step finishes.
    for (size_t k = 0; k <= drawn.size(); ++k) {
        rotary->ShowScoreTimes();
        rotary->NextResult(record);
    }
    EXPECT_EQ(spins, static_cast<int>(drawn.size()) + 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(std::accumulate(prizes.begin(), prizes.end(), 0.0), 1000.0);  // the exit spin raises none

    // multiples that cannot finish the total (no 1 for an odd one, or none above 0) end the drawing
    platform::RandomStream random;
    // With 2 and 4 the sum is always even and stops at 6 at most; with 0 and -3 nothing can be
    // drawn and the sum is 0. Both stay below 7.
    for (const auto& table : {std::vector<int32_t>{2, 4}, std::vector<int32_t>{0, -3}}) {
        rotary->_resultScoreTimes = {7};
        rotary->_scoreTimes = table;
        const auto part = rotary->DrawScoreTimes(0, random);
        EXPECT_LT(std::accumulate(part.begin(), part.end(), 0), 7);
    }
    // a total of 0: the exit spin only
    rotary->_resultScoreTimes = {0};
    // Without the inner table the result number falls back to 0, the only index this total list
    // has.
    rotary->_innerObjSymbolRankParameter = nullptr;
    spins = finished = 0;
    rotary->Init(record);
    // Init made the single exit spin, so one step is enough to finish.
    rotary->NextResult(record);
    EXPECT_EQ(spins, 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(RotaryBonusTest, ARoundPaysByItsOuterSymbolAfterTheRelease) {
    struct Case {
        SlotModule_SymbolRank outer;
        const char* says;
        int prizes;
    };
    const Case cases[] = {{SlotModule_SymbolRank::Lucky, "lucky", 0},
                          {SlotModule_SymbolRank::Exit, "exit", 0},
                          {SlotModule_SymbolRank::Two, "win", 1}};
    std::string said;
    int prizes = 0;
    pay->_OnLucky.AddListener([&](const Bonus&) { said = "lucky"; });
    pay->_OnExit.AddListener([&](const Bonus&) { said = "exit"; });
    pay->_OnWin.AddListener([&](const Bonus&) { said = "win"; });
    pay->_OnPrize.AddListener([&](double) { ++prizes; });
    int stops = 0;
    pay->_OnStop.AddListener([&](const Bonus&) { ++stops; });
    for (const auto& c : cases) {
        // The listeners stay attached for all cases, so what they recorded is cleared for each
        // round.
        said.clear();
        prizes = stops = 0;
        auto record = std::make_shared<SlotModule::SlotModule_BonusResponse>();
        record->WheelResultData.OuterObj = c.outer;
        record->WheelResultData.Times = 4;
        // The amount lies above the 32-bit limit of 2147483647, so narrowing it anywhere on the
        // way to the score would show.
        record->WheelResultData.Win = 3000000000LL;
        pay->Play(record);
        // No frame has passed yet: Play itself runs the coroutine up to its wait, so the events
        // are already out.
        EXPECT_EQ(said, c.says);
        EXPECT_EQ(prizes, c.prizes);
        Step();
        EXPECT_EQ(stops, 0);  // held until the release
        pay->EndWait();
        Step();
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(GameProxy::Instance()->BonusGameCurrentCount(), 4);
        // The win reaches the score in all three cases, even for the lucky and exit rounds that
        // raise no prize.
        EXPECT_DOUBLE_EQ(record->CurrentScore, 3000000000.0);
    }
}

}  // namespace
