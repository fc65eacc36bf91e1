#include "lobby/JpInfoProxy.h"

#include <gtest/gtest.h>

#include "net/http/RpcTestKit.h"
#include "platform/core/SceneObject.h"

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
    // an answer without a list raises an empty one
    AnswerLast(Json());
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_TRUE(lists[1].empty());

    proxy->CanRunJP = false;
    Advance(25.0);
    EXPECT_EQ(http_.count(), 2u);
}

}  // namespace
