/*
 * Checks MissionPassProxy over a scripted transport: what it keeps from an answer and which events
 * it raises. The fixture puts the proxy on a scene object and records its events as words in one
 * list. Some tests hand an answer straight to the proxy; the others send a request, step the
 * transport, answer it and step again before looking at the result. The cases cover levels,
 * unreadable numbers, answer codes, rewards, bought experience, closing during a request and room
 * numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/boards/mission_pass/MissionPassProxy.h"
#include "net/http/RpcTestKit.h"

namespace {

using platform::Json;

// The third threshold lies above 32 bits, so a narrowed number would show. The gold differs
// between playerInfo (900) and paytoshow (100), which lets a test tell which of the two became the
// balance.
Json MissionPassAnswer(int64_t passExp, const std::string& isPaid = "N") {
    return Json{{"config",
                 {{"passId", "p1"},
                  {"productId", "pass.gold"},
                  {"endTime", nullptr},
                  {"rewardList", Json::array({Json{{"threshold", 100}, {"payForExp", {{"gem", 5}}}},
                                              Json{{"threshold", 300}}, Json{{"threshold", 6000000000LL}}})}}},
                {"playerMissionPass", {{"passExp", passExp}, {"isPaid", isPaid}}},
                {"playerInfo", {{"gold", 900}}},
                {"paytoshow", {{"gold", 100}}}};
}

// The pass's proxy over the scripted transport.
class MissionPassTest : public rpc_test::RpcFixture {
  protected:
    // The base set-up runs first because rpc_ comes from it. The listeners are added before a test
    // can send anything, so no event of the recorded kinds is missed.
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        Mgl::I18n::InitConfig(R"({"playTogetherRoomEntryFailedLV": "Level too low"})");
        platform::SceneObject* object = platform::SceneObject::Create("MissionPass");
        proxy = object->AddComponent<MissionPassProxy>();
        proxy->_RpcRequester = rpc_;
        loading = object->CreateChild("Loading");
        loading->SetActive(false);
        proxy->_LoadingWaitPanel = loading;
        proxy->_OpenTimesUpPanel.AddListener([this] { calls.push_back("times up"); });
        proxy->_SetMissionPassPanelInfoEvent.AddListener(
            [this](bool rebuild) { calls.push_back(rebuild ? "rebuild" : "refresh"); });
        proxy->_OnShowBuyExpEffectEvent.AddListener([this] { calls.push_back("effect"); });
        Step();
    }
    // Answers the latest request. The first Step lets a request that was only just made reach the
    // transport, and the envelope repeats that request's own d value. The assertion ends only this
    // helper when no request is open, not the test that called it.
    void Answer(const std::string& code, const Json& members = Json::object()) {
        Step();
        ASSERT_GE(http_.open(), 1u);
        const int64_t d = std::stoll(rpc_test::Query(http_.last().url, "d"));
        http_.Answer(200, rpc_test::Envelope(code, d, "/api/test", members));
        Step();
    }
    platform::Ref<MissionPassProxy> proxy;
    platform::SceneObject* loading = nullptr;
    // The recorded events in the order they were raised; a test that runs several cases clears it
    // between them.
    std::vector<std::string> calls;
};

TEST_F(MissionPassTest, TheLevelReachedByExperience) {
    // The level is the number of thresholds reached, and equality counts: 99 gives 0, 100 gives 1,
    // and 5999999999 is still level 2.
    const std::vector<std::pair<int64_t, int32_t>> cases = {{0, 0},   {99, 0},           {100, 1},         {299, 1},
                                                            {300, 2}, {5999999999LL, 2}, {6000000000LL, 3}};
    proxy->_rpcSetMissionPassInfo(MissionPassAnswer(0));
    for (const auto& [exp, level] : cases) EXPECT_EQ(proxy->GetPassExpThreshold(exp), level) << exp;
    // A null endTime reads as -1, unlike the task numbers left out, which read as 0.
    EXPECT_EQ(proxy->missionPassInfoStruct().config.endTime, -1);
    EXPECT_EQ(proxy->rewardList()[2].threshold, 6000000000LL);
    // Only the capital "Y" means paid.
    for (const auto& [paid, expected] :
         std::vector<std::pair<std::string, bool>>{{"Y", true}, {"y", false}, {"N", false}}) {
        proxy->_rpcSetMissionPassInfo(MissionPassAnswer(0, paid));
        EXPECT_EQ(proxy->missionPassInfoStruct().playerMissionPass.isPaid, expected) << paid;
    }
}

// A pass answer with a number that is no number or beyond its field is not taken: the pass held stays, and
// a number left out reads as none (0), never -1.
TEST_F(MissionPassTest, APassWhoseNumbersDoNotReadLeavesTheHeldOne) {
    // The held pass has 150 experience and the answers below are built on 0, so one taken by
    // mistake would change both the experience and the level.
    proxy->_rpcSetMissionPassInfo(MissionPassAnswer(150));
    ASSERT_EQ(proxy->CurrentMissionPassLevel, 1);
    Json tasks = MissionPassAnswer(0);
    tasks["dailyConfig"] = Json::array({Json{{"title", "spin"}, {"threshold", 10}}});
    tasks["playerMissionPass"]["rushTaskList"] = Json::array({Json{{"title", "win"}, {"value", 2}}});
    // Each entry is a JSON pointer and the value put there. 3000000000 does not fit 32 bits, and
    // 9223372036854775808.0 is 2^63, one more than an int64_t can hold.
    const std::pair<const char*, Json> spoils[] = {
        {"/config/endTime", "soon"},
        {"/config/refreshTime", 1e300},
        {"/config/rewardList/1/threshold", "three hundred"},
        {"/config/rewardList/0/freeRewardStatus", 3000000000},
        {"/config/rewardList/0/paidRewardStatus", Json::array()},
        {"/dailyConfig/0/priority", "first"},
        {"/dailyConfig/0/threshold", 1e300},
        {"/dailyConfig/0/passExp", "fifty"},
        {"/playerMissionPass/passExp", "lots"},
        {"/playerMissionPass/currentDay", 3000000000},
        {"/playerMissionPass/currentValue", "x"},
        {"/playerMissionPass/rushTaskList/0/value", "two"},
        {"/playerMissionPass/rushTaskList/0/standard", 9223372036854775808.0},
    };
    for (const auto& [pointer, value] : spoils) {
        SCOPED_TRACE(pointer);
        // A fresh copy each round keeps exactly one member wrong at a time. Writing through the
        // pointer also adds a member the answer lacks, such as refreshTime.
        Json answer = tasks;
        answer[Json::json_pointer(pointer)] = value;
        proxy->_rpcSetMissionPassInfo(answer);
        EXPECT_EQ(proxy->missionPassInfoStruct().playerMissionPass.passExp, 150);
        EXPECT_EQ(proxy->CurrentMissionPassLevel, 1);
        // The held pass came without daily tasks, so a task here would mean that part of the
        // refused answer was taken.
        EXPECT_TRUE(proxy->missionPassInfoStruct().dailyConfig.empty());
    }
    // the same answer whole is taken; its statuses and the task's numbers left out read as 0
    proxy->_rpcSetMissionPassInfo(tasks);
    const auto& info = proxy->missionPassInfoStruct();
    EXPECT_EQ(info.playerMissionPass.passExp, 0);
    ASSERT_EQ(info.dailyConfig.size(), 1u);
    EXPECT_EQ(info.dailyConfig[0].priority, 0);
    EXPECT_EQ(info.dailyConfig[0].passExp, 0);
    EXPECT_EQ(info.config.rewardList[0].freeRewardStatus, 0);
    EXPECT_EQ(info.playerMissionPass.currentDay, 0);
}

TEST_F(MissionPassTest, TheAnswersCodes) {
    struct Case {
        const char* name;
        std::string code;
        Json members;
        std::vector<std::string> calls;
        std::string alert;
    };
    // The cases share one proxy and run in this order. A 200 without a pass ends like the season's
    // own code, with "times up", while the last two codes raise no recorded event and show an
    // alert instead.
    const std::vector<Case> cases = {
        {"the pass", "200", MissionPassAnswer(150), {"rebuild"}, ""},
        {"no pass", "200", Json::object(), {"times up"}, ""},
        {"season over", "1018.001", Json::object(), {"times up"}, ""},
        {"level too low", "006.001", Json::object(), {}, "Level too low"},
        {"another error", "500.001", Json::object(), {}, "server says 500.001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        WindowManager::Instance()->CloseAllAlert();
        proxy->RpcGetMissionPassInfo();
        proxy->RpcGetMissionPassInfo();  // dropped: one request at a time
        Step();
        EXPECT_TRUE(loading->activeSelf());
        // Counted after both calls and a Step, so a second request that was merely postponed would
        // show up once the first is answered.
        const size_t before = http_.count();
        Answer(c.code, c.members);
        EXPECT_EQ(http_.count(), before);
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(loading->activeSelf());  // the overlay never stays
        EXPECT_FALSE(proxy->IsRequesting());
        if (!c.alert.empty()) {
            ASSERT_FALSE(Alerts().empty());
            EXPECT_EQ(Content(Alerts().back()), c.alert);
        }
    }
    // The level is still that of the first case (150 experience): none of the four answers after
    // it cleared the pass.
    EXPECT_EQ(proxy->CurrentMissionPassLevel, 1);
}

TEST_F(MissionPassTest, CollectAllAndBoughtExperience) {
    proxy->RpcGetAllMissionPassGetReward();
    Step();
    const Json body = rpc_test::JsonBody(http_.last());
    EXPECT_EQ(body.at("listType"), 0);
    EXPECT_EQ(body.at("index"), -1);
    EXPECT_EQ(rpc_test::Query(http_.last().url, "index"), "-1");  // the body is the query too
    Answer("200", MissionPassAnswer(300));
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 900);  // no reward display here: the balances at once

    // The answer carries no gem balance, so the step from 20 to 15 is the proxy taking off the
    // price it was given.
    PlayerProxy::Instance()->Gem(20);
    proxy->RpcGetMissionPassBuyExp(Json{{"gem", 5}}, 300);
    Answer("200", MissionPassAnswer(300));
    EXPECT_EQ(PlayerProxy::Instance()->Gem(), 15);
    // The order is checked too: the refresh comes before the effect, and neither request asks for
    // a rebuild.
    EXPECT_EQ(calls, (std::vector<std::string>{"refresh", "effect"}));
}

TEST_F(MissionPassTest, ClosingDropsTheAnswerInFlight) {
    proxy->RpcGetMissionPassInfo();
    Step();
    proxy->ClosePanel();
    // The overlay goes down on closing itself, before the answer has arrived.
    EXPECT_FALSE(loading->activeSelf());
    Answer("200", MissionPassAnswer(150));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(proxy->rewardList().empty());
}

}  // namespace

namespace {

TEST_F(MissionPassTest, ATasksRoomsBeyondThirtyTwoBitsAreSkippedNeverWrapped) {
    // rooms as a hostile answer sends them, in a daily task and a rush task: only those a room number holds
    // stay, in their order
    const Json rooms = Json::parse(R"([1, 3000000000, -2147483649, 2147483647, 4294967298, 9223372036854775807,
        18446744073709551615, 1e300, 2.5, "3", null, -2147483648, 2])");
    // The smallest int32_t is written as a subtraction because 2147483648 is no int literal.
    // Wrapping would turn 4294967298 into a second 2 and 3000000000 into -1294967296, and either
    // would break the comparison.
    const std::vector<int32_t> kept{1, 2147483647, -2147483647 - 1, 2};
    Json answer = MissionPassAnswer(0);
    answer["dailyConfig"] = Json::array({Json{{"title", "spin"}, {"room", rooms}}});
    answer["playerMissionPass"]["rushTaskList"] = Json::array({Json{{"title", "win"}, {"room", rooms}}});
    proxy->_rpcSetMissionPassInfo(answer);
    const auto& info = proxy->missionPassInfoStruct();
    ASSERT_EQ(info.dailyConfig.size(), 1u);
    EXPECT_EQ(info.dailyConfig[0].rooms, kept);
    ASSERT_EQ(info.playerMissionPass.rushTaskList.size(), 1u);
    EXPECT_EQ(info.playerMissionPass.rushTaskList[0].rooms, kept);
}

}  // namespace
