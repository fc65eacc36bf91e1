/*
 * Checks that PayTable reads and writes bets through the engine's asset when there is one and
 * through its own table when there is none. Both tests start from the machine built in SetUp,
 * whose engine asset holds one room of two bets and one pay line.
 */
#include "slot/core/PayTable.h"

#include <gtest/gtest.h>

#include "slot/core/SlotCoreTestSupport.h"

namespace {

using platform::Json;

class PayTableTest : public slot_test::SlotCoreFixture {
  protected:
    void SetUp() override {
        BuildMachine([this](platform::Scene& s, SlotsMachine*) {
            auto asset = std::make_shared<SlotModule::SlotModule_PayTableParameter>();
            asset->Bets({BetArray{{10, 20}}});
            asset->PayLines({SlotModule::PayLine{{0, 1, 2}}});
            engine->_Parameter = asset;
            payTable = s.CreateObject("PayTable")->AddComponent<PayTable>();
        });
    }
    PayTable* payTable = nullptr;
};

TEST_F(PayTableTest, TheGameEntrysBetListReplacesTheEnginesBetsAndAMalformedOneLeavesThem) {
    struct Case {
        const char* name;
        Json betList;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"rooms of three and two, integers and fractions", Json::parse("[[100, 200, 500], [1000, 2000.5]]"), true},
        {"no list", Json{{"a", 1}}, false},
        {"a room that is no list", Json::parse("[[1], 2]"), false},
        {"a bet that is no number", Json::parse(R"([[1, "2"]])"), false},
        {"a bet that is a flag", Json::parse("[[true]]"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Put back for each case, so that finding {10, 20} after a refusal proves that the table
        // was left alone and not set by the case before.
        payTable->SlotModule_Bets({BetArray{{10, 20}}});
        EXPECT_EQ(payTable->SetData(c.betList), c.taken);
        if (c.taken) {
            ASSERT_EQ(payTable->SlotModule_Bets().size(), 2u);
            EXPECT_EQ(payTable->SlotModule_Bets()[0].SubBet.size(), 3u);
            EXPECT_EQ(payTable->SlotModule_Bets()[1].SubBet[1], 2000.5);
            // the engine service carries the new table, and its pay lines stay
            EXPECT_EQ(engine->_Parameter->Bets()[1].SubBet[0], 1000);
            EXPECT_EQ(payTable->SlotModule_PayLine().size(), 1u);
        } else {
            ASSERT_EQ(payTable->SlotModule_Bets().size(), 1u);
            EXPECT_EQ(payTable->SlotModule_Bets()[0].SubBet, (std::vector<double>{10, 20}));
        }
    }
}

TEST_F(PayTableTest, WithoutAnEngineAssetTheBetsAreItsOwnAndTheOlderLayersTableIsOneEmptyArray) {
    // From here bet reads and writes go to the table of PayTable itself, which starts empty; the
    // pay lines have no such fallback and stay empty.
    engine->_Parameter = nullptr;
    EXPECT_TRUE(payTable->SlotModule_Bets().empty());
    EXPECT_TRUE(payTable->SlotModule_PayLine().empty());
    payTable->SlotModule_Bets({BetArray{{5}}});
    EXPECT_EQ(payTable->SlotModule_Bets()[0].SubBet[0], 5);
    EXPECT_TRUE(payTable->Bets().empty());
    // Compares addresses: both calls must return the same kept table, not a new one each time.
    EXPECT_EQ(&payTable->Bets(), &payTable->Bets());
    EXPECT_EQ(payTable->AttachBonusGameRank(), SlotModule::SlotModule_SymbolRank::WildAll);
}

}  // namespace
