// The room check before a machine entry and the bingo quest's badge counts.
#include "lobby/RoomCheckProxy.h"

#include <gtest/gtest.h>

#include "lobby/BingoQuestIntermediary.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"

namespace {

using platform::Json;

class RoomCheckProxyTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
    }
    // The path is a parameter because the tests here answer two different requests, the room check
    // and the bingo information.
    void AnswerLast(const std::string& code, const std::string& path, Json members = Json::object()) {
        const int d = std::stoi(rpc_test::Query(http_.last().url, "d"));
        http_.Answer(200, rpc_test::Envelope(code, d, path, std::move(members)));
        Step();
    }
};

TEST_F(RoomCheckProxyTest, TheRoomIsTheSecondFieldAndTheEntryGoesOnOnlyWhenTheServerAgrees) {
    struct Case {
        const char* info;
        int32_t room;
    };
    // "1006" has no second field, "x" is no number and "_" leaves an empty field, which from_chars
    // rejects; all three give room 0. "1006_1" shows that the second underscore is optional.
    for (Case c : {Case{"1006_2_15", 2}, Case{"1006", 0}, Case{"1006_x_3", 0}, Case{"1006_1", 1}, Case{"_", 0}}) {
        SCOPED_TRACE(c.info);
        EXPECT_EQ(RoomCheckProxy::RoomOf(c.info), c.room);
    }
    auto* proxy = platform::SceneObject::Create("RoomCheckProxy")->AddComponent<RoomCheckProxy>();
    proxy->_RpcRequester = rpc_;
    std::vector<std::string> entered;
    proxy->_OnSpecifyMacEvent.AddListener([&](const std::string& info) { entered.push_back(info); });
    proxy->SpecifyMachine("1006_2_15");
    EXPECT_EQ(rpc_test::JsonBody(http_.last())["room"], 2);
    AnswerLast("200", RoomCheckProxy::kCheckPath);
    EXPECT_EQ(entered, std::vector<std::string>{"1006_2_15"});
    proxy->SpecifyMachine("1006_3_1");
    AnswerLast("051.002", RoomCheckProxy::kCheckPath);
    // The refused entry raised no event, so only the first one is recorded.
    EXPECT_EQ(entered.size(), 1u);
    ASSERT_FALSE(Alerts().empty());
    // The alert carries the message of the server's answer, not a text of the client.
    EXPECT_EQ(Content(Alerts().back()), "server says 051.002");
}

TEST_F(RoomCheckProxyTest, TheBingoBadgesCountCompleteUncollectedTasks) {
    auto* bingo = platform::SceneObject::Create("Bingo")->AddComponent<BingoQuestIntermediary>();
    bingo->_RpcRequester = rpc_;
    std::vector<std::string> raised;
    bingo->_NormalTaskCountEvent.AddListener([&](int32_t n) { raised.push_back("normal " + std::to_string(n)); });
    bingo->_PremiumTaskCountEvent.AddListener([&](int32_t n) { raised.push_back("premium " + std::to_string(n)); });
    bingo->GetInitBingoInfo();
    ASSERT_EQ(http_.count(), 1u);
    EXPECT_EQ(http_.last().method, "GET");
    // Complete and not yet collected: the state that counts towards a badge.
    const Json done = {{"id", 1}, {"isComplete", true}, {"isCollect", false}};
    // Of the normal tasks only the two copies of done count, although they share an id. The
    // collected one, the incomplete one and the plain text are passed over. The premium list is a
    // single object here instead of an array and still counts as one task.
    AnswerLast("200", BingoQuestIntermediary::kInfoPath,
               {{"bingoInfoStatus", "open"},
                {"bingoTaskList",
                 {{"taskList", Json::array({done,
                                            done,
                                            {{"id", 3}, {"isComplete", true}, {"isCollect", true}},
                                            {{"id", 4}, {"isComplete", false}},
                                            "not a task"})},
                  {"premiumTaskList", {{"id", 9}, {"isComplete", true}, {"isCollect", false}, {"isPremium", true}}}}}});
    // The event is raised for each counted task with the running count, so two normal tasks give 1
    // and then 2, and the normal list comes before the premium one.
    EXPECT_EQ(raised, (std::vector<std::string>{"normal 1", "normal 2", "premium 1"}));
    EXPECT_EQ(bingo->BingoInfoStatus(), "open");
    // an answer without tasks raises nothing: the badges keep their counts
    raised.clear();
    bingo->GetInitBingoInfo();
    AnswerLast("200", BingoQuestIntermediary::kInfoPath, {{"bingoTaskList", {{"taskList", nullptr}}}});
    EXPECT_TRUE(raised.empty());
    // The stored count starts again with each answer: it drops from 2 to 0 here even though no
    // event reports it.
    EXPECT_EQ(bingo->NormalTaskCount(), 0);
}

}  // namespace
