#include "lobby/JpInfoProxy.h"

#include <gtest/gtest.h>

#include "hall/DartBoardProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"
#include "slot/core/GameProxy.h"

namespace {

using platform::Json;

class JpInfoProxyTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        proxy = platform::SceneObject::Create("JpInfoProxy")->AddComponent<JpInfoProxy>();
        proxy->_RpcRequester = rpc_;
        proxy->_OnJpObjectResult.AddListener([this](const std::vector<Json>& list) { lists.push_back(list); });
    }
    void AnswerLast(Json jpList) {
        const std::string d = rpc_test::Query(http_.last().url, "d");
        http_.Answer(200, rpc_test::Envelope("200", std::stoi(d), JpInfoProxy::kJpListPath, {{"jpList", jpList}}));
        Step();
    }

    JpInfoProxy* proxy = nullptr;
    std::vector<std::vector<Json>> lists;
};

TEST_F(JpInfoProxyTest, AsksForTheListEveryPeriodWhileItMayAndRaisesItsEntries) {
    Step();  // the start sends the first request
    ASSERT_EQ(http_.count(), 1u);
    EXPECT_EQ(http_.last().method, "GET");
    EXPECT_NE(http_.last().url.find("/api/game/jpList?"), std::string::npos) << http_.last().url;
    AnswerLast(Json::array({{{"jpClass", "gameJp"}, {"gameId", "1031"}}, {{"jpClass", "hallJp"}}}));
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].size(), 2u);
    EXPECT_EQ(lists[0][0]["gameId"], "1031");

    Advance(9.5);
    EXPECT_EQ(http_.count(), 1u);
    Advance(0.6);
    ASSERT_EQ(http_.count(), 2u);
    // an answer without a list raises nothing: the tickers keep what they show
    AnswerLast(Json());
    EXPECT_EQ(lists.size(), 1u);

    proxy->CanRunJP = false;
    Advance(25.0);
    EXPECT_EQ(http_.count(), 2u);
}

// The dart score of the machine group comes with every answer, also while a jackpot prize keeps the list
// from being used; an answer whose list is to be used but left out raises nothing, the score included.
TEST_F(JpInfoProxyTest, TheDartScoreFollowsEveryAnswerThatUsesItsListOrNeedsNone) {
    platform::SceneObject::Create("DartBoardProxy")->AddComponent<DartBoardProxy>();
    auto* game = platform::SceneObject::Create("GameProxy")->AddComponent<GameProxy>();
    std::vector<int32_t> scores;
    proxy->_OnDartBoardIslandScore.AddListener([&](int32_t s) { scores.push_back(s); });
    const Json list = Json::array({{{"jpClass", "gameJp"}, {"gameId", "1031"}}});

    proxy->SetJpList(Json{{"jpList", list}, {"pokeScore", 7}});
    EXPECT_EQ(lists.size(), 1u);
    EXPECT_EQ(scores, (std::vector<int32_t>{7}));

    proxy->SetJpList(Json{{"pokeScore", 8}});
    EXPECT_EQ(lists.size(), 1u);
    EXPECT_EQ(scores, (std::vector<int32_t>{7}));

    SlotsResponse won;
    won.JackpotPayResult = ScatterPayResult{};
    won.JackpotPayResult->PayPrize.Prize = 5000;
    game->Response(won);
    proxy->SetJpList(Json{{"jpList", list}, {"pokeScore", 9}});
    proxy->SetJpList(Json{{"pokeScore", 10}});
    EXPECT_EQ(lists.size(), 1u);
    EXPECT_EQ(scores, (std::vector<int32_t>{7, 9, 10}));
}

}  // namespace
