// A request whose caller waits on it: each way it ends reaches exactly one of the caller's three roads.
#include "net/http/RpcExchange.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "net/http/RpcTestKit.h"

namespace {

using platform::Json;
using rpc_test::Envelope;

class RpcReleasingTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
    }
    bool Send() {
        return RpcExchange::SendReleasing(
            rpc_.get(), "/api/test", "POST", Json::object(), Json(), [this](const Json&) { ends.push_back("answer"); },
            [this](const ErrorInfo&) { ends.push_back("error"); }, [this] { ends.push_back("unanswered"); });
    }
    std::vector<std::string> ends;
};

TEST_F(RpcReleasingTest, EachEndOfTheRequestReachesOneRoadOnce) {
    struct Case {
        const char* name;
        std::string body;  // the answer to the request; empty for a request dropped at the send
        const char* end;
    } cases[] = {{"answered", "200", "answer"},
                 {"an error code", "397.002", "error"},
                 {"a code the layer drops", "400", "unanswered"},
                 {"an answer that does not decode", "not an envelope", "unanswered"},
                 {"dropped behind a request under way", "", "unanswered"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ends.clear();
        if (c.body.empty()) {
            rpc_->Request("/api/other", "GET", Json(), Json::object(), nullptr, nullptr);
            EXPECT_FALSE(Send());
            EXPECT_EQ(ends, std::vector<std::string>{c.end});  // at once
            http_.Answer(200, Envelope("200", RpcRequester::_RpcId - 1, "/api/other"));
        } else {
            EXPECT_TRUE(Send());
            Step();
            EXPECT_TRUE(ends.empty());  // nothing before the answer
            const std::string answer =
                c.body == "not an envelope" ? c.body : Envelope(c.body, RpcRequester::_RpcId, "/api/test");
            http_.Answer(200, answer);
        }
        Step(3);
        EXPECT_EQ(ends, std::vector<std::string>{c.end});
    }
}

TEST_F(RpcReleasingTest, ARequestHeldBackForATokenRefreshIsNotTakenAsUnanswered) {
    Advance(20);
    SystemProxy::Instance()->ExpireTime(10);
    EXPECT_TRUE(Send());  // held back, not refused: a callback may still come
    ASSERT_NE(http_.last().url.find("/api/auth/refresh"), std::string::npos);
    http_.Answer(200, Envelope(Json{{"code", "200"}, {"glixToken", "account-2"}, {"expiresIn", 100}}));
    Step(3);
    EXPECT_TRUE(ends.empty());
    // the resend carries the request's own id
    http_.Answer(200, Envelope("200", std::stoi(rpc_test::Query(http_.last().url, "d")), "/api/test"));
    Step(3);
    EXPECT_EQ(ends, std::vector<std::string>{"answer"});
}

// What the caller undoes at the end of its callback stays undone when the callback fails partway: the
// undoing runs, and the failure goes on to the request layer, which logs it.
TEST_F(RpcReleasingTest, ACallbackThatFailsPartwayUndoesItsCaller) {
    struct Case {
        const char* code;
        const char* end;
    } cases[] = {{"200", "answer"}, {"397.002", "error"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ends.clear();
        const auto fail = [this](const char* end) {
            ends.push_back(end);
            throw std::out_of_range("a member beyond its field");
        };
        EXPECT_TRUE(RpcExchange::SendReleasing(
            rpc_.get(), "/api/test", "POST", Json::object(), Json(), [&](const Json&) { fail("answer"); },
            [&](const ErrorInfo&) { fail("error"); }, [this] { ends.push_back("unanswered"); }));
        http_.Answer(200, Envelope(c.code, RpcRequester::_RpcId, "/api/test"));
        Step(3);
        EXPECT_EQ(ends, (std::vector<std::string>{c.end, "unanswered"}));
        EXPECT_TRUE(LoggedError("the callback of /api/test failed"));
    }
}

}  // namespace
