#include "net/http/CallAPI.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "net/http/CallAPISingletion.h"
#include "net/http/RpcTestKit.h"

namespace {

using platform::Json;
using rpc_test::Envelope;

class RankProxy : public CallAPISingletion<RankProxy> {};

class CallAPITest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
        proxy_ = platform::SceneObject::Create("RankProxy")->AddComponent<RankProxy>();
        proxy_->_rpcRequester = rpc_;
        // Both transports send at once, so that two paths can be in flight together.
        web_->Sendcontinuously = true;
    }

    // A row whose events count into `log` with the row's label.
    CallAPI::APIEventSwitcher Row(const std::string& path, const std::string& label,
                                  std::vector<std::string> errorCodes = {}) {
        CallAPI::APIEventSwitcher row;
        row.EventName = path;
        row.SendingAPI.AddListener([this, label] { log_.push_back(label + ".sending"); });
        row.APISuccess.AddListener([this, label] { log_.push_back(label + ".success"); });
        row.ResultNull.AddListener([this, label] { log_.push_back(label + ".null"); });
        row.DefaultError.AddListener(
            [this, label](const ErrorInfo& e) { log_.push_back(label + ".default " + e.Code); });
        for (const auto& code : errorCodes) {
            CallAPI::ErrorCodeEvent failed;
            failed.ErrorCode = code;
            failed.ErrorEvent.AddListener(
                [this, label, code](const ErrorInfo&) { log_.push_back(label + "." + code); });
            row.APIFailed.push_back(std::move(failed));
        }
        return row;
    }

    void Get(const std::string& path) {
        proxy_->GetRequest(path, "POST", Json(), Json(), [this, path](const Json&) { log_.push_back(path + " ran"); });
    }

    // Answers the request sent `index`-th with a code.
    void AnswerWith(const std::string& code, int index) {
        std::string d = rpc_test::Query(http_.sent()[static_cast<size_t>(index)].url, "d");
        http_.Answer(200, Envelope(code, std::stoi(d)), {}, index);
        Step();
    }

    platform::Ref<RankProxy> proxy_;
    std::vector<std::string> log_;
};

TEST_F(CallAPITest, APathInFlightDropsTheNextCallAndOtherPathsGoSideBySide) {
    proxy_->_apiEventSwitchers = {Row("/api/rank", "rank"), Row("/api/tier", "tier")};
    Get("/api/rank");
    Get("/api/rank");
    Get("/api/tier");
    EXPECT_EQ(http_.count(), 2u);
    EXPECT_EQ(log_, (std::vector<std::string>{"rank.sending", "tier.sending"}));

    AnswerWith("200", 0);
    AnswerWith("200", 1);
    EXPECT_EQ(log_, (std::vector<std::string>{"rank.sending", "tier.sending", "/api/rank ran", "rank.success",
                                              "/api/tier ran", "tier.success"}));
    // Free again once answered.
    Get("/api/rank");
    EXPECT_EQ(http_.count(), 3u);
}

TEST_F(CallAPITest, ErrorCodesRaiseTheirOwnEventOrTheDefaultOne) {
    struct Case {
        const char* code;
        const char* expected;
    };
    const Case cases[] = {{"202.004", "rank.202.004"}, {"202.005", "rank.default 202.005"}};
    proxy_->_apiEventSwitchers = {Row("/api/rank", "rank", {"202.004"})};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        log_.clear();
        Get("/api/rank");
        AnswerWith(c.code, static_cast<int>(http_.count()) - 1);
        EXPECT_EQ(log_, (std::vector<std::string>{"rank.sending", c.expected}));
    }
}

TEST_F(CallAPITest, TheLaterRowOfAPathWinsAndTheLayersOwnCodesFreeIt) {
    proxy_->_apiEventSwitchers = {Row("/api/rank", "first"), Row("/api/rank", "second")};
    Get("/api/rank");
    EXPECT_EQ(log_, std::vector<std::string>{"second.sending"});
    EXPECT_FALSE(proxy_->_apiEventSwitchers[0].Sending);
    EXPECT_TRUE(proxy_->_apiEventSwitchers[1].Sending);

    // the layer shows the code itself: no event of the row, but the path may be asked again
    AnswerWith("500", 0);
    EXPECT_FALSE(proxy_->_apiEventSwitchers[1].Sending);
    EXPECT_EQ(log_, std::vector<std::string>{"second.sending"});
    Get("/api/rank");
    EXPECT_EQ(http_.count(), 2u);
    // A path without a row is refused.
    Get("/api/unknown");
    EXPECT_EQ(http_.count(), 2u);
    EXPECT_TRUE(LoggedError("/api/unknown"));
}

TEST_F(CallAPITest, ALaterCopyOfASingletonProxyStaysInert) {
    RankProxy* copy = platform::SceneObject::Create("Copy")->AddComponent<RankProxy>();
    EXPECT_EQ(RankProxy::Instance(), proxy_.get());
    EXPECT_TRUE(LoggedError("is a singleton! There is already an instance in the scene."));
    platform::Object::DestroyImmediate(copy->sceneObject());
    EXPECT_FALSE(RankProxy::IsExist());
}

}  // namespace

namespace {

TEST_F(CallAPITest, APathAskedForWhileTheOneAtATimeRequesterIsBusyIsSentOnceItIsFree) {
    web_->Sendcontinuously = false;  // the transport of the client's proxies: one request at a time
    proxy_->_apiEventSwitchers = {Row("/api/rank", "rank"), Row("/api/tier", "tier")};
    Get("/api/rank");
    Get("/api/tier");  // would be dropped by the transport: it waits instead, its row marked as sending
    Step(3);
    EXPECT_EQ(http_.count(), 1u);
    Get("/api/tier");  // a second call of the waiting path sends nothing more
    AnswerWith("200", 0);
    Step(2);
    ASSERT_EQ(http_.count(), 2u);
    EXPECT_NE(http_.sent()[1].url.find("/api/tier"), std::string::npos);
    AnswerWith("200", 1);
    EXPECT_EQ(log_, (std::vector<std::string>{"rank.sending", "tier.sending", "/api/rank ran", "rank.success",
                                              "/api/tier ran", "tier.success"}));
}

// A request that ends without reaching the row's events frees its row and runs the caller's undoing once
// (its cover comes down); while the request is under way the row stays busy and nothing is undone.
TEST_F(CallAPITest, ARequestEndedWithoutAnAnswerFreesItsRowAndUndoesItsCallerOnce) {
    struct Case {
        const char* name;
        std::string answer;   // a code of the envelope, or the body as it is
        bool throws = false;  // the caller's success step fails partway
    } cases[] = {{"a code the layer alerts itself", "406"},
                 {"a code the layer drops", "400"},
                 {"an answer that does not decode", "not an envelope"},
                 {"a success step that fails partway", "200", true}};
    proxy_->_apiEventSwitchers = {Row("/api/rank", "rank")};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log_.clear();
        int undone = 0;
        proxy_->GetRequest(
            "/api/rank", "POST", Json(), Json(),
            [&c](const Json&) {
                if (c.throws) throw std::out_of_range("a member beyond its field");
            },
            [&undone] { ++undone; });
        Step(3);
        EXPECT_TRUE(proxy_->_apiEventSwitchers[0].Sending);
        Get("/api/rank");  // under way: dropped, and nothing undone
        EXPECT_EQ(http_.open(), 1u);
        EXPECT_EQ(undone, 0);
        const int at = static_cast<int>(http_.count()) - 1;
        if (c.answer == "not an envelope")
            http_.Answer(200, c.answer, {}, at);
        else
            AnswerWith(c.answer, at);
        Step(3);
        EXPECT_EQ(undone, 1);
        EXPECT_FALSE(proxy_->_apiEventSwitchers[0].Sending);
        EXPECT_EQ(log_, (std::vector<std::string>{"rank.sending"}));
        if (!c.throws) EXPECT_TRUE(LoggedError("/api/rank ended without an answer"));
        Get("/api/rank");  // free again
        EXPECT_EQ(http_.count(), static_cast<size_t>(at) + 2);
        AnswerWith("200", at + 1);
    }
}

TEST_F(CallAPITest, APathStillOutWaitsForItsAnswerWhenTheOneSentBeforeItEnds) {
    // a window that asks two paths at once: the one sent first answers before the other
    proxy_->_apiEventSwitchers = {Row("/api/rank", "rank"), Row("/api/tier", "tier")};
    int undone = 0;
    for (const char* path : {"/api/rank", "/api/tier"})
        proxy_->GetRequest(
            path, "POST", Json(), Json(), [this, path](const Json&) { log_.push_back(std::string(path) + " ran"); },
            [&undone] { ++undone; });
    ASSERT_EQ(http_.count(), 2u);
    AnswerWith("200", 0);
    Step(5);
    EXPECT_EQ(undone, 0);
    EXPECT_TRUE(proxy_->_apiEventSwitchers[1].Sending);
    EXPECT_TRUE(web_->IsRequesting());
    AnswerWith("200", 1);
    EXPECT_EQ(undone, 0);
    EXPECT_FALSE(web_->IsRequesting());
    EXPECT_EQ(log_, (std::vector<std::string>{"rank.sending", "tier.sending", "/api/rank ran", "rank.success",
                                              "/api/tier ran", "tier.success"}));
}

TEST_F(CallAPITest, ARequestThatCannotGoOutUndoesItsCaller) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"no row for the path", [] {}},
        {"no requester", [this] { proxy_->_rpcRequester = nullptr; }},
        {"the one-at-a-time requester stays busy",
         [this] {
             proxy_->_rpcRequester = rpc_;
             web_->Sendcontinuously = false;
             rpc_->Request("/api/other", "GET", Json(), Json::object(), nullptr, nullptr);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        proxy_->_apiEventSwitchers = {
            Row(std::string(c.name) == "no row for the path" ? "/api/tier" : "/api/rank", "rank")};
        c.arrange();
        int undone = 0;
        proxy_->GetRequest("/api/rank", "POST", Json(), Json(), nullptr, [&undone] { ++undone; });
        Advance(CallAPI::kBusyWaitSeconds + 1);
        EXPECT_EQ(undone, 1);
        EXPECT_FALSE(proxy_->_apiEventSwitchers[0].Sending);
    }
}

}  // namespace
