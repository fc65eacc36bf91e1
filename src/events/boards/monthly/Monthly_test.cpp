#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/boards/monthly/MonthlyTaskPage.h"
#include "events/boards/monthly/MonthlyTaskProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"

namespace {

using platform::Json;

class MonthlyTest : public platform::testing::EngineFixture {};

// Pins that the kind depends on the exact case of the path ("/Lobby" is none, "/lobby" is allgame)
// and that placeholders are filled only where they occur: room 3 changes "/lobby/[room]" but
// leaves "/lobby" as it is.
TEST_F(MonthlyTest, RedirectKindsAndTheirFilledCommands) {
    struct Case {
        std::string redirect;
        MonthlyTaskRedirectType kind;
        std::string command;
    };
    using R = MonthlyTaskRedirectType;
    for (const Case& c : std::vector<Case>{{"/game/[gameId]/[room]", R::game, "/game/21/3"},
                                           {"/lobby/[room]", R::allgame, "/lobby/3"},
                                           {"/lobby", R::allgame, "/lobby"},
                                           {"/Lobby/[room]", R::none, "/Lobby/[room]"},
                                           {"/buy/pack/item", R::store, "/buy/pack/item"},
                                           {"/luckywheel", R::luckywheel, "/luckywheel"},
                                           {"/piggyBank/x", R::piggybank, "/piggyBank/x"},
                                           {"", R::none, ""}}) {
        SCOPED_TRACE(c.redirect);
        MonthlTaskTask task;
        task.Redirect = c.redirect;
        task.GameID = "21";
        EXPECT_EQ(MonthlyTaskTaskPanel::RedirectKind(c.redirect), c.kind);
        EXPECT_EQ(MonthlyTaskTaskPanel::FilledRedirect(task, 3), c.command);
    }
    // a game id that could reach another path is not sent
    MonthlTaskTask task;
    task.Redirect = "/game/[gameId]/[room]";
    task.GameID = "21/../buy";
    EXPECT_EQ(MonthlyTaskTaskPanel::FilledRedirect(task, 3), "");
}

TEST_F(MonthlyTest, TaskAndRewardStates) {
    using S = MonthlyTaskStatusType;
    struct Case {
        const char* status;
        int32_t cd;
        double diamonds;
        S state;
    };
    // The rows fix the order of the checks: a finished task is complete even with 50 left on its
    // cool-down, and a cool-down of 5 outweighs 100 diamonds. Against a price of 5, exactly 5
    // diamonds allow the swap and 4 do not.
    for (const Case& c : std::vector<Case>{
             {"1", 50, 0, S::complete}, {"0", 5, 100, S::cd}, {"0", 0, 5, S::change}, {"0", 0, 4, S::insufficient}}) {
        MonthlTaskTask task;
        task.Status = c.status;
        task.ChangeCD = c.cd;
        task.ChangeCondition = "5";
        EXPECT_EQ(MonthlyTaskTaskPanel::StatusOf(task, c.diamonds), c.state)
            << c.status << " " << c.cd << " " << c.diamonds;
    }
    using O = MonthlyTaskObjectType;
    auto reward = [](int32_t count, int32_t limit) {
        MonthlTaskRewardList r;
        r.Count = count;
        r.Limit = limit;
        r.CollectionCount = 100;
        return r;
    };
    // Points equal to the 100 needed are enough, and 99 are not. A used-up limit wins over any
    // points: count 1 of limit 1 is finished at 500 points, and so is count 0 with limit -1.
    EXPECT_EQ(MonthlyTaskObject::StateOf(100, reward(0, 1)), O::available);
    EXPECT_EQ(MonthlyTaskObject::StateOf(99, reward(0, 1)), O::conduct);
    EXPECT_EQ(MonthlyTaskObject::StateOf(500, reward(1, 1)), O::finish);
    EXPECT_EQ(MonthlyTaskObject::StateOf(500, reward(0, -1)), O::finish);
}

// Covers a value beyond 32 bits, a negative one, and texts that fall back to 0: empty, fractional,
// a letter and a lone minus.
TEST_F(MonthlyTest, TaskNumbersReadDecimalTextsOnly) {
    for (const auto& [text, value] : std::vector<std::pair<std::string, int64_t>>{
             {"20", 20}, {"-3", -3}, {"6000000000", 6000000000LL}, {"", 0}, {"1.5", 0}, {"x", 0}, {"-", 0}})
        EXPECT_EQ(MonthlyTaskProxy::TaskNumber(text), value) << text;
}

// _StartCallApi stays false here, so _isStart is never set and each close runs through the
// coroutine with its prompt.
TEST_F(MonthlyTest, AnAnswerWithoutATaskClosesQuietlyAtTheStartAndWithThePromptLater) {
    auto* proxy = platform::SceneObject::Create("Monthly")->AddComponent<MonthlyTaskProxy>();
    int closed = 0;
    proxy->_OnClose.AddListener([&] { ++closed; });
    // The base answer has a task, time remaining and an end time far ahead, so it opens the event
    // without closing the window.
    const Json good = Json{{"id", "m"},
                           {"title", "T"},
                           {"medalId", "b"},
                           {"reward", {{"medal", {{"id", "a"}}}}},
                           {"remaining", 100.5},
                           {"endTime", 4102444800LL},
                           {"task", {{"id", "t1"}, {"room", {0, 1}}}}};
    proxy->CollectionInfo(good);
    EXPECT_EQ(proxy->MonthlyTaskInfoData().MedalId.value_or(""), "b");  // "medalId" wins
    EXPECT_TRUE(proxy->EventOpenning());
    EXPECT_EQ(closed, 0);
    proxy->CollectionInfo(Json{{"title", "T"}});  // no task: the event keeps its record and the window closes
    // The close comes from a coroutine, so frames must pass before the counter can change. No
    // reward display is open, so its wait ends without the time limit.
    Step(2);
    EXPECT_EQ(closed, 1);
    // The record still holds the task of the last good answer, while the separate current task was
    // cleared as soon as the new answer was read.
    EXPECT_EQ(proxy->MonthlyTaskInfoData().Task->ID, "t1");
    EXPECT_TRUE(proxy->MonthlyTaskTaskData().ID.empty());
    // a room beyond 32 bits is no room: skipped, never wrapped
    Json wide = good;
    // Cut to 32 bits, 4294967297 would turn into 1 and 3000000000 into a negative number; the
    // expected list holds just the 2.
    wide["task"]["room"] = Json::parse("[2, 4294967297, 3000000000]");
    proxy->CollectionInfo(wide);
    ASSERT_TRUE(proxy->MonthlyTaskInfoData().Task->Room);
    EXPECT_EQ(*proxy->MonthlyTaskInfoData().Task->Room, std::vector<int32_t>{2});
    // an answer without "remaining" ends the event at once
    proxy->CollectionInfo(Json{{"task", {{"id", "t2"}}}});
    Step(2);
    EXPECT_EQ(closed, 2);
}

#ifdef GLIX_TESTER_TOOLS
// the tester's canned answers stand in for the server
TEST_F(MonthlyTest, ACollectAnswerWhoseCollectionCountIsNoCountKeepsTheHeldOne) {
    auto* proxy = platform::SceneObject::Create("Monthly")->AddComponent<MonthlyTaskProxy>();
    proxy->isTestResult = true;
    CallAPI::APIEventSwitcher row;
    row.EventName = MonthlyTaskProxy::kCollectTaskPath;
    // The canned branch of Send handles an answer only for a path listed in this table, so without
    // the row no case would reach the handler.
    proxy->_apiEventSwitchers.push_back(std::move(row));
    struct Case {
        const char* answer;
        // 9223372036854775808 is one above the largest int64_t and must be refused, whereas
        // 2147483648 is one above the largest int32_t and must be stored, which shows that the
        // count is read in 64 bits.
        int64_t held;
    } cases[] = {{R"({"getCollectionCount": null})", 5},
                 {R"({"getCollectionCount": "n/a"})", 5},
                 {R"({"getCollectionCount": -1})", 5},
                 {R"({"getCollectionCount": 1e300})", 5},
                 {R"({"getCollectionCount": 9223372036854775808})", 5},
                 {R"({})", 5},
                 {R"({"getCollectionCount": 2147483648})", 2147483648}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Put back to 5 for each case, so that one case's result cannot pass for the next one's
        // held value.
        proxy->GetCollectionCount(5);
        proxy->testCollectUrl = c.answer;
        proxy->CallCollectTask("t1");
        // Can be checked without a step, because canned answers are handled inside
        // CallCollectTask. These answers have no task, but the count is stored before
        // CollectionInfo finds that out.
        EXPECT_EQ(proxy->GetCollectionCount(), c.held);
    }
}

#endif

// The collection's requests through its request table, with its loading cover.
class MonthlyRequestTest : public rpc_test::RpcFixture {
  protected:
    // The table row and the cover have to be in place before the step at the end: Start adds its
    // listeners only to the rows it finds then.
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        platform::SceneObject* object = platform::SceneObject::Create("Monthly");
        loading_ = object->CreateChild("Loading");
        proxy_ = object->AddComponent<MonthlyTaskProxy>();
        proxy_->_rpcRequester = rpc_;
        proxy_->_LoadingPanel = loading_;
        CallAPI::APIEventSwitcher row;
        row.EventName = MonthlyTaskProxy::kInfoPath;
        proxy_->_apiEventSwitchers.push_back(std::move(row));
        Step();  // its start binds the cover to the row's failures
    }
    // The HTTP status is 200 throughout; failures are expressed by the code inside the envelope or
    // by a body that is no envelope.
    void Answer(const std::string& body) {
        http_.Answer(200, body);
        Step(3);
    }
    // Copies the "d" parameter of the latest request into the envelope, so call it only after the
    // request to be answered has been sent.
    std::string Envelope(const std::string& code, Json members = Json::object()) const {
        return rpc_test::Envelope(code, std::stoi(rpc_test::Query(http_.last().url, "d")), MonthlyTaskProxy::kInfoPath,
                                  std::move(members));
    }
    platform::Ref<platform::SceneObject> loading_;
    platform::Ref<MonthlyTaskProxy> proxy_;
};

// An answer that never reaches the proxy, or one whose reading stops at a member, must not leave the cover
// up nor the path refused until the next scene.
TEST_F(MonthlyRequestTest, TheCoverComesDownAndTheInfoCanBeAskedAgainWhenNoAnswerIsRead) {
    struct Case {
        const char* name;
        std::string code;  // empty: the body is no envelope
    } cases[] = {{"a code the layer alerts itself", "406"},
                 {"a code the layer drops", "400"},
                 {"an answer that does not decode", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        proxy_->CallInfo();
        Step();
        EXPECT_TRUE(loading_->activeSelf());
        Answer(c.code.empty() ? std::string("not an envelope") : Envelope(c.code));
        EXPECT_FALSE(loading_->activeSelf());
        // Counting around a second CallInfo shows that the path is free again: a request still
        // held as pending would leave the count unchanged.
        const size_t sent = http_.count();
        proxy_->CallInfo();
        EXPECT_EQ(http_.count(), sent + 1);
        // Settles the second request too, so that the next case starts with nothing pending.
        Answer(Envelope("406"));
    }
}

// Puts one bad number at each level: null for the points, a text for the cool-down and 2147483648,
// one beyond int32_t, for the limit. Each field keeps its initial 0.
TEST_F(MonthlyRequestTest, ANumberBeyondItsFieldKeepsTheHeldValueAndTheRestOfTheAnswerIsRead) {
    proxy_->CallInfo();
    Step();
    Answer(Envelope("200", Json{{"title", "T"},
                                {"remaining", 100},
                                {"endTime", 4102444800LL},
                                {"collectionCount", nullptr},
                                {"task", {{"id", "t1"}, {"changeCD", "n/a"}}},
                                {"rewardList", Json::array({{{"id", "r1"}, {"limit", 2147483648LL}, {"count", 3}}})}}));
    EXPECT_FALSE(loading_->activeSelf());
    const MonthlyTaskInfo& info = proxy_->MonthlyTaskInfoData();
    EXPECT_EQ(info.TitleText(), "T");
    EXPECT_EQ(info.CollectionCount, 0);
    ASSERT_TRUE(info.Task);
    EXPECT_EQ(info.Task->ChangeCD, 0);
    ASSERT_TRUE(info.RewardList && info.RewardList->size() == 1);
    EXPECT_EQ((*info.RewardList)[0].Limit, 0);
    // "count" is read before "limit" in the entry, so this shows that a bad limit does not cost
    // the entry its other values or its place in the list.
    EXPECT_EQ((*info.RewardList)[0].Count, 3);
    EXPECT_TRUE(LoggedError("\"limit\" is no number its field holds"));
}

}  // namespace
