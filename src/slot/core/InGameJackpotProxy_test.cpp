#include "slot/core/InGameJackpotProxy.h"

#include <gtest/gtest.h>

#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/state/PlayerProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestEngine.h"
#include "slot/core/SlotsMachine.h"

namespace {

using platform::Json;

class InGameJackpotRoll : public ::testing::Test {
  protected:
    void SetUp() override {
        engine_.LoadScene([this](platform::Scene& s) {
            s.CreateObject("Player")->AddComponent<PlayerProxy>();
            jackpot = s.CreateObject("Jackpot")->AddComponent<InGameJackpotProxy>();
            jackpot->_gameId = "9001";
            jackpot->_jsonKey = "sample";
        });
    }
    static Json Entry(int room, std::vector<double> jp, std::vector<double> def) {
        return Json{
            {"jpClass", "gameJp"}, {"gameId", "9001"}, {"room", room}, {"sampleJp", jp}, {"sampleJpDefault", def}};
    }
    platform::testing::TestEngine engine_;
    InGameJackpotProxy* jackpot = nullptr;
};

TEST_F(InGameJackpotRoll, TheFirstListStartsJustBelowItsValueAndAWonJackpotRestartsFromItsDefault) {
    jackpot->ServerJpList({Entry(0, {10000, 900}, {5000, 500})});
    ASSERT_EQ(jackpot->_previousJackpots.size(), 2u);
    EXPECT_DOUBLE_EQ(jackpot->_previousJackpots[0].jp, 9900.000095367432);
    EXPECT_DOUBLE_EQ(jackpot->Roll(1)[0].jp, 10000);
    // jackpot 2 falls from 900 to 520: it was won, so it rolls up from its default 500
    jackpot->Response({jackpot->_nextJackpots[0], SlotModule::Jackpot{"", "", 0, "2", 500, 520, 0}});
    EXPECT_DOUBLE_EQ(jackpot->Roll(0.5f)[1].jp, 510);
    EXPECT_DOUBLE_EQ(jackpot->Roll(0.5f)[0].jp, 10000);
}

TEST_F(InGameJackpotRoll, StoredValuesPairByNumberAndAStoredTierOfAnotherRoomIsIgnored) {
    // stored in another order and with a jackpot the list no longer has
    PlayerPrefsUtility::SaveArrayData(
        std::vector<SlotModule::Jackpot>{{"", "", 0, "3", 0, 77, 0}, {"", "", 0, "1", 0, 8000, 0}}, "9001Jackpot");
    PlayerPrefsUtility::SaveData(std::string("0"), "9001BetLevel");
    jackpot->ServerJpList({Entry(0, {10000, 900}, {5000, 500}), Entry(1, {1e10}, {5e9})});
    EXPECT_DOUBLE_EQ(jackpot->Roll(0)[0].jp, 8000);  // jackpot 1 from its stored value
    EXPECT_DOUBLE_EQ(jackpot->Roll(0)[1].jp, 900);   // jackpot 2 had none stored: its list value
    EXPECT_DOUBLE_EQ(jackpot->Roll(0)[2].jp, 1e10);  // beyond 32 bits, unchanged

    // a stored tier of 2 while the player plays tier 1: computed from the list
    PlayerPrefsUtility::SaveData(std::string("2"), "9001BetLevel");
    PlayerProxy::Instance()->BetLevel(1);
    jackpot->_isJpInit = false;
    jackpot->ServerJpList({Entry(0, {10000}, {5000})});
    EXPECT_DOUBLE_EQ(jackpot->Roll(0)[0].jp, 9900.000095367432);
}

TEST_F(InGameJackpotRoll, AnEntryWithARoomBeyondThirtyTwoBitsIsSkipped) {
    // 4294967296 would wrap to room 0
    for (const char* room : {"4294967296", "9223372036854775808", "-3000000000"}) {
        SCOPED_TRACE(room);
        Json entry = Entry(0, {10000, 900}, {5000, 500});
        entry["room"] = Json::parse(room);
        jackpot->ServerJpList({Entry(1, {7}, {7}), entry});
        ASSERT_EQ(jackpot->_serverJackpots.size(), 1u);
        EXPECT_EQ(jackpot->_serverJackpots[0].room, 1);
    }
}

// A server-backed machine whose jackpot win asks for the list after the win.
class InGameJackpotWin : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        platform::SceneObject::Create("Machine")->AddComponent<SlotsMachine>()->_BackendType = BackendType::Server;
        jackpot = platform::SceneObject::Create("Jackpot")->AddComponent<InGameJackpotProxy>();
        jackpot->_gameId = "9001";
        jackpot->_jsonKey = "sample";
        jackpot->_rpcRequester = rpc_;
    }
    void Win() {
        jackpot->SetPauseScore(Json{{"spinData", {{"sampleWin", 500}, {"sampleJpPrizeType", 1}}}});
        ASSERT_EQ(http_.open(), 1u);
    }
    void AnswerList() {
        const std::string d = rpc_test::Query(http_.last().url, "d");
        const Json list = Json::array({{{"jpClass", "gameJp"},
                                        {"gameId", "9001"},
                                        {"room", 0},
                                        {"sampleJp", {10000}},
                                        {"sampleJpDefault", {5000}}}});
        http_.Answer(200, rpc_test::Envelope("200", std::stoi(d), InGameJackpotProxy::kJpListPath, {{"jpList", list}}));
        Step();
    }
    InGameJackpotProxy* jackpot = nullptr;
};

TEST_F(InGameJackpotWin, TheListAnsweredAfterTheWinRoutineWasStoppedWritesNothing) {
    Win();
    AnswerList();
    EXPECT_EQ(jackpot->_serverJackpots.size(), 1u);  // the routine that waits reads the list

    jackpot->_serverJackpots.clear();
    Win();
    // the routine goes (a scene change stops it) before the list comes: the late answer reaches no wait
    // (under the sanitizer, a flag of the stopped routine's frame was written here)
    jackpot->StopAllCoroutines();
    AnswerList();
    EXPECT_TRUE(jackpot->_serverJackpots.empty());
}

}  // namespace
