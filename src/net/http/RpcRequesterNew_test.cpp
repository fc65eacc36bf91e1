#include "net/http/RpcRequesterNew.h"

#include <gtest/gtest.h>

#include "net/http/RpcTestKit.h"

namespace {

using platform::Json;
using platform::MsgValue;
using rpc_test::Envelope;
using rpc_test::Query;

class RpcRequesterNewTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
    }

    int32_t File() {
        rpcNew_->Request(
            "/api/heartbeat", Json(), [this](const RpcResponse& r) { answers_.push_back(r); },
            [this](const ErrorInfoNew& e) { errors_.push_back(e); });
        return RpcRequesterNew::_RpcId;
    }

    static std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

    std::vector<RpcResponse> answers_;
    std::vector<ErrorInfoNew> errors_;
};

TEST_F(RpcRequesterNewTest, AMapWithKeysOfAnyKindReachesTheFeatureUnchanged) {
    int32_t id = File();
    MsgValue answer(MsgValue::Map{{MsgValue(5), MsgValue("five")},
                                  {MsgValue("code"), MsgValue("200")},
                                  {MsgValue("p"), MsgValue("/api/heartbeat")},
                                  {MsgValue("d"), MsgValue(id)}});
    rpcNew_->RequestBack(Bytes(platform::EncodeMsgPack(answer)));
    ASSERT_EQ(answers_.size(), 1u);
    EXPECT_EQ(answers_[0].code, "200");
    EXPECT_EQ(answers_[0].result, answer);
    ASSERT_NE(answers_[0].result.Find(MsgValue(5)), nullptr);
}

TEST_F(RpcRequesterNewTest, ErrorCodesAndUndecodableAnswersFollowTheSameRules) {
    int32_t id = File();
    rpcNew_->RequestBack(Bytes(Envelope("062.023", id, "/api/heartbeat", {{"data", {{"k", 1}}}})));
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0].Code, "062.023");
    EXPECT_EQ(errors_[0].Message, "server says 062.023");
    ASSERT_NE(errors_[0].errorData.Find("k"), nullptr);

    // A list: the "LostConnection" alert, no callback, no analytics event.
    int32_t listId = File();
    rpcNew_->RequestBack(Bytes(Envelope(Json::array({1, 2}))));
    EXPECT_EQ(Content(Alerts().back()), "Lost connection");
    EXPECT_TRUE(FirebaseAnalyticsManager::SentEvents().empty());
    EXPECT_TRUE(rpcNew_->_ResponseDic.contains(listId));

    // "code" twice, "200" then "500": as undecodable as the list, whichever value a reader would take.
    int32_t twiceId = File();
    size_t alerts = Alerts().size();
    rpcNew_->RequestBack(Bytes(platform::EncodeMsgPack(
        MsgValue(MsgValue::Map{{"code", "200"}, {"p", "/api/heartbeat"}, {"d", twiceId}, {"code", "500"}}))));
    EXPECT_EQ(Alerts().size(), alerts + 1);
    EXPECT_EQ(Content(Alerts().back()), "Lost connection");
    EXPECT_TRUE(answers_.empty());
    EXPECT_EQ(errors_.size(), 1u);
    EXPECT_TRUE(rpcNew_->_ResponseDic.contains(twiceId));

    // Its own error-scene flag and record: RpcRequester's move does not hold this one back.
    RpcRequester::isChangeScene = true;
    int32_t fatal = File();
    rpcNew_->RequestBack(Bytes(Envelope("500", fatal)));
    EXPECT_TRUE(RpcRequesterNew::isChangeScene);
    EXPECT_EQ(RpcRequesterNew::_SaveData.errorMsg, "Server broke");
    EXPECT_EQ(RpcRequester::_SaveData.errorMsg, "");
}

TEST_F(RpcRequesterNewTest, ItsIdsAndItsRefreshesCountApartFromRpcRequester) {
    rpc_->Request("/api/a", Json(), {}, {});
    rpc_->Request("/api/b", Json(), {}, {});
    for (int i = 0; i < 3; ++i) File();
    EXPECT_EQ(Query(http_.sent()[1].url, "d"), "0");  // the first request of this class
    http_.Answer(200, Envelope("200", 0), {}, 0);
    http_.Answer(200, Envelope("401", 0), {}, 1);
    Step();
    // The refresh takes the next id of RpcRequesterNew's counter: 3 requests, so "d" is 3.
    const auto& refresh = http_.last();
    ASSERT_NE(refresh.url.find("/api/auth/refresh"), std::string::npos);
    EXPECT_EQ(Query(refresh.url, "d"), "3");
    EXPECT_EQ(RpcRequester::_RpcId, 1);

    // Unlike the JSON requester's refresh, an error status is a failed refresh here.
    http_.Answer(500, Envelope(Json{{"code", "200"}, {"glixToken", "x"}}));
    Step();
    EXPECT_EQ(SystemProxy::Instance()->_GlixToken(), "account-1");
    EXPECT_EQ(Content(Alerts().back()), "Server error\nCODE:[500]");
    EXPECT_TRUE(WebRequesterForTokenNew::_isNetworkErrorNow);
    EXPECT_FALSE(WebRequesterForToken::_isNetworkErrorNow);
}

}  // namespace
