/*
 * Feeds hand-written answers and pushes to the heart-time proxy and compares the kept list and the
 * raised events with expected values. The first fixture runs the proxy in an engine scene with no
 * requester and calls its entry points directly; the last one puts it behind a real request layer
 * with a faked HTTP side, to check how two asks share one requester. Between them stands a plain
 * table test of the hearts a bet earns, which needs no scene. Both fixtures step the engine once
 * after creating the proxy, before a test uses it.
 */
#include "events/rewards/timed/HeartTimeProxy.h"
#include "events/rewards/timed/HeartTimeViews.h"

#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/data/JsonText.h"
#include "net/http/RpcTestKit.h"
#include "platform/testing/EngineFixture.h"

namespace {

using platform::Json;

// A text that does not parse fails the test and prints the text, but the test runs on with
// whatever `j` then holds, so look at this failure before later ones.
Json HeartTimeTestJson(const char* text) {
    Json j;
    EXPECT_TRUE(platform::TryParseJson(text, j)) << text;
    return j;
}

class HeartTimeProxyTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) { proxy = s.CreateObject("HeartTime")->AddComponent<HeartTimeProxy>(); });
        Step();
        // The listeners append, so a test sees how often an event came as well as its value. For
        // pushes only the list's size is kept.
        proxy->_OnRemainTimeEvent.AddListener([this](int32_t s) { remain.push_back(s); });
        proxy->_OnRealTimeEvent.AddListener(
            [this](const HeartTimeMain& m) { realTime.push_back(m.heartTimeList.size()); });
    }
    // One entry reads gameId/room:remaining/totalSecond/maxDiamond, entries are joined by a space
    // in list order, and an empty list gives an empty string. "1001/1:50/90/30" is game 1001 in
    // room 1 with 50 of 90 seconds left and 30 diamonds.
    std::string Listed() const {
        std::string s;
        for (const auto& e : proxy->GetHeartTimeMain().heartTimeList) {
            s += (s.empty() ? "" : " ") + e.gameId + "/" + std::to_string(e.room) + ":" + std::to_string(e.remaining) +
                 "/" + std::to_string(e.totalSecond) + "/" + std::to_string(e.maxDiamond);
        }
        return s;
    }
    platform::Ref<HeartTimeProxy> proxy;
    std::vector<int32_t> remain;
    std::vector<size_t> realTime;
};

TEST_F(HeartTimeProxyTest, TheListAnswerKeepsRunningEntriesAndReportsTheLongestTimeLeft) {
    struct Case {
        const char* name;
        const char* answer;
        bool raised;
        const char* listed;
        int32_t longest;  // -1: no remain event
    } cases[] = {
        {"one of three has no time left",
         R"({"message": "hi", "data": [{"room": 1, "gameId": "1001", "maxDiamond": 30, "remaining": 50, "totalSecond": 90},
             {"room": 2, "gameId": "1002", "remaining": 0, "totalSecond": 90},
             {"room": 0, "gameId": 1003, "maxDiamond": null, "remaining": 70, "totalSecond": 100}]})",
         true, "1001/1:50/90/30 1003/0:70/100/0", 70},
        {"an empty list", R"({"data": []})", true, "", 0},
        {"no data: nothing raised", R"({"message": "x"})", false, "", -1},
        {"null data: nothing raised", R"({"data": null})", false, "", -1},
        {"numbers past 32 bits and fractions read as 0, junk rows skipped",
         R"({"data": [{"room": 4294967297, "gameId": "9", "remaining": 1.5}, "junk",
             {"room": 3, "gameId": "8", "remaining": 9, "totalSecond": 1e12}]})",
         true, "8/3:9/0/0", 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        remain.clear();
        // Each case starts with an old entry in the list. Even the cases that raise nothing expect
        // an empty list afterwards, so an answer without usable data still clears what was held.
        proxy->_HeartTimeMain.heartTimeList = {HeartTimeList{5, "old", 1, 1, 1}};
        bool raised = false;
        proxy->SetHeartTimeList(HeartTimeTestJson(c.answer), [&](const HeartTimeMain&) { raised = true; });
        EXPECT_EQ(raised, c.raised);
        EXPECT_EQ(Listed(), c.listed);
        // An empty list still reports a longest time of 0, while an answer without data reports
        // nothing. That is why -1 marks the silent cases, not 0.
        if (c.longest < 0) {
            EXPECT_TRUE(remain.empty());
        } else {
            // Comparing the whole vector also proves that the event came exactly once: 50 and 70
            // seconds left give the single value 70, not one event per entry.
            EXPECT_EQ(remain, (std::vector<int32_t>{c.longest}));
        }
    }
}

TEST_F(HeartTimeProxyTest, APushReplacesTheListAndTheSpinAsksByGameAndRoom) {
    proxy->SetHeartTimeList(HeartTimeTestJson(R"({"data": [
        {"room": 1, "gameId": "1001", "remaining": 50, "totalSecond": 90},
        {"room": 2, "gameId": "1002", "remaining": 60, "totalSecond": 90}]})"),
                            {});
    struct Ask {
        const char* gameId;
        int32_t room;
        bool heart;
    } asks[] = {{"1001", 1, true}, {"1001", 2, false}, {"1002", 2, true}, {"", 1, false}, {"1003", 1, false}};
    // Game and room must match in the same entry: 1001 runs in room 1 and 1002 in room 2, so 1001
    // in room 2 is no heart time.
    for (const auto& a : asks) {
        SCOPED_TRACE(std::string(a.gameId) + "/" + std::to_string(a.room));
        EXPECT_EQ(proxy->IsHeartTime(a.gameId, a.room), a.heart);
    }

    // The braces fill room, gameId, remaining, totalSecond and maxDiamond in that order, as the
    // expected text below confirms.
    proxy->RecvRealTimeHeartTimeList(HeartTimeList{3, "2001", 30, 40, 0});
    EXPECT_EQ(Listed(), "2001/3:30/40/0");
    EXPECT_EQ(realTime, (std::vector<size_t>{1}));
    EXPECT_FALSE(proxy->IsHeartTime("1001", 1));
    EXPECT_TRUE(proxy->IsHeartTime("2001", 3));

    // The argument refers to the proxy's own list entry, the one this call removes, so
    // HeartTimeStop must not read it once the entry is gone.
    proxy->HeartTimeStop(proxy->GetHeartTimeMain().heartTimeList[0]);
    EXPECT_EQ(Listed(), "");
    EXPECT_EQ(proxy->GetMaxWaitTime(), 0);
    EXPECT_FALSE(proxy->IsHeartTime("2001", 3));
}

}  // namespace

namespace {

// 46 / 45 is just above 1 and gives 2, while 45 and 90 divide evenly and gain nothing from the
// rounding. 4.5e20 / 45 is 1e19, above the 64-bit limit of about 9.2e18, so it counts as 0.
TEST(HeartTimeRewardTest, AHeartForEveryFortyFiveOfTheBetRoundedUp) {
    struct Case {
        double bet;
        int64_t hearts;
    } cases[] = {{100, 3},   {45, 1},    {46, 2}, {1, 1}, {0, 0}, {-5, 0}, {90, 2}, {4.5e12, 100000000000},
                 {1e300, 0}, {4.5e20, 0}};  // a count beyond 64 bits is none
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bet);
        EXPECT_EQ(HeartTimeReward::HeartCount(c.bet), c.hearts);
    }
}

}  // namespace

namespace {

// The list through the request layer: the scene start's ask and a tap's ask share one requester, which
// carries one request at a time.
class HeartTimeListRequestTest : public rpc_test::RpcFixture {
  protected:
    // The base set-up runs first; `rpc_` is then handed to the proxy before the first step.
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        proxy = platform::SceneObject::Create("HeartTimeProxy")->AddComponent<HeartTimeProxy>();
        proxy->_RpcRequester = rpc_;
        Step();
    }
    // Answers the latest request only. The envelope repeats the "d" value of that request's URL,
    // so it has to be built after the request went out. The two steps give the answer time to
    // arrive and a waiting ask time to be sent, which the caller checks right afterwards.
    void AnswerEmptyList() {
        http_.Answer(200, rpc_test::Envelope("200", std::stoll(rpc_test::Query(http_.last().url, "d")),
                                             HeartTimeProxy::kListPath, Json{{"data", Json::array()}}));
        Step(2);
    }
    platform::Ref<HeartTimeProxy> proxy;
};

TEST_F(HeartTimeListRequestTest, ATapWhileTheStartsListIsUnderWayAsksOnceThatAnswerCame) {
    int starts = 0, taps = 0;
    proxy->_OnRecvInGameEvent.AddListener([&](const HeartTimeMain&) { ++starts; });
    proxy->_OnClickInGameEvent.AddListener([&](const HeartTimeMain&) { ++taps; });
    // Requests are counted from here, so earlier ones do not matter.
    const size_t before = http_.count();
    proxy->RecvInitializeInGame();
    ASSERT_EQ(http_.count(), before + 1);
    proxy->ClickInitializeInGame();  // the requester is busy: the tap's ask waits instead of being dropped
    // Several steps pass without an answer, to show that the waiting ask does not go out early.
    Step(3);
    EXPECT_EQ(http_.count(), before + 1);
    AnswerEmptyList();
    EXPECT_EQ(starts, 1);
    ASSERT_EQ(http_.count(), before + 2);
    EXPECT_NE(http_.last().url.find(HeartTimeProxy::kListPath), std::string::npos);
    AnswerEmptyList();
    // The second answer reaches the tap's event alone; the start's count stays at 1, so each ask
    // kept its own event.
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(starts, 1);
}

}  // namespace
