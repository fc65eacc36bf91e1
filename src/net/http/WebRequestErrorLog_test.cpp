/*
 * Sends purchase reports through the fixture's scripted HTTP client and checks the request, the
 * effect of a good or failed answer, and the case without a request front. Answer only scripts the
 * reply; Step has to run before the logs are checked.
 */
#include "net/http/WebRequestErrorLog.h"

#include <gtest/gtest.h>

#include "boot/AppStartTime.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/Scene.h"
#include "platform/time/WallClock.h"

namespace {

using platform::Json;
using rpc_test::Envelope;

class WebRequestErrorLogTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        sender_ = platform::SceneObject::Create("ErrorLog")->AddComponent<WebRequestErrorLog>();
        // SendClientErrorLog sends nothing while this reference is empty, so it is set before any
        // test body runs.
        sender_->_RpcRequester = rpc_;
        Step();
    }

    platform::Ref<WebRequestErrorLog> sender_;
};

TEST_F(WebRequestErrorLogTest, APurchaseReportCarriesItsMembersInOrder) {
    WebRequestErrorLog::Instance()->SendIAPErrorLog("iapVerifyFail", true, "receipt-secret-1", "verify failed");
    ASSERT_EQ(http_.count(), 1u);
    const auto& sent = http_.last();
    EXPECT_EQ(sent.method, "POST");
    // Cuts the address at "?" so that query parameters do not affect the comparison.
    EXPECT_EQ(sent.url.substr(0, sent.url.find('?')), "https://api.test/api/log/clientErrorLog");

    Json log = Json::object();
    log["isReconsume"] = true;
    log["position"] = "Lobby";
    log["receipt"] = "receipt-secret-1";
    log["appStartTime"] = AppStartTime::StartTime();
    log["errorMessage"] = "verify failed";
    Json body = Json::object();
    body["type"] = "IAP";
    body["code"] = "iapVerifyFail";
    // The inner object is dumped to text first, as the sender does, so its quotes are escaped once
    // more inside the body.
    body["log"] = log.dump();
    EXPECT_EQ(sent.body, rpc_form::EncodeBody(body));  // the encoded text: members in this order
    EXPECT_GT(AppStartTime::StartTime(), 1700000000);
    EXPECT_TRUE(AppStartTime::isInitial());

    // The start time is taken once: a later clock leaves it as it was.
    int64_t started = AppStartTime::StartTime();
    // StartTime is in seconds and the clock takes milliseconds: a start of 1700000001 sets the
    // clock to 1700005001000, which is 5000 seconds later.
    platform::WallClock::SetUnixTimeMilliseconds((started + 5000) * 1000);
    EXPECT_EQ(AppStartTime::StartTime(), started);
    // The clock setting is global and would otherwise carry over into later tests.
    platform::WallClock::Reset();

    http_.Answer(200, Envelope("200", RpcRequester::_RpcId, WebRequestErrorLog::kClientErrorLogPath));
    Step();
    EXPECT_TRUE(errors().empty());
    EXPECT_TRUE(warnings().empty());
}

TEST_F(WebRequestErrorLogTest, AFailedReportIsLoggedWithoutItsBody) {
    WebRequestErrorLog::Instance()->SendIAPErrorLog("iapFail", false, "receipt-secret-2", "store said no");
    // The HTTP status is still 200; the failure lies in the envelope's code "062.001".
    http_.Answer(200, Envelope("062.001", RpcRequester::_RpcId, WebRequestErrorLog::kClientErrorLogPath));
    Step();
    EXPECT_TRUE(LoggedError("發送 clientErrorLog 失敗!"));
    for (const auto& line : errors()) EXPECT_EQ(line.find("receipt-secret-2"), std::string::npos) << line;

    // Without a request front nothing is sent.
    ClearLog();
    sender_->_RpcRequester = nullptr;
    sender_->SendClientErrorLog("IAP", "x", "y");
    // The one request counted is the earlier report.
    EXPECT_EQ(http_.count(), 1u);
    EXPECT_TRUE(LoggedError("發送 clientErrorLog 失敗!"));
}

}  // namespace
