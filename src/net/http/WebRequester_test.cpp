/*
 * Drives WebRequester through scripted exchanges: a test sends a request, ends it with a status or
 * a transport failure, steps a frame and checks what followed. The outcomes are silent resends,
 * dialogs, a move to the error scene, or an answer that reaches the callbacks. Resend counts and
 * the scene-change flag are static, so tests that loop over cases set such state back themselves.
 */
#include "net/http/WebRequester.h"

#include <gtest/gtest.h>

#include "content/AssetBundleUrl.h"
#include "net/http/RpcTestKit.h"
#include "platform/app/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace {

using platform::Json;
using rpc_test::Envelope;
using rpc_test::Header;

// Signs in before each test body. The two counters show whether a result got as far as the
// feature's own callbacks or was dealt with by the transport.
class WebRequesterTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
    }

    // A request whose callbacks count what reaches them.
    void Send(const std::string& path = "/api/test") {
        rpc_->Request(
            path, "POST", Json::object(), Json(), [this](const Json&) { ++answers_; },
            [this](const ErrorInfo&) { ++errors_; });
    }

    // Ends the open request with a status-502 answer and steps the frame that handles it.
    void Fail502() {
        http_.Answer(502, "502 scripted status");
        Step();
    }

    // gtest builds a new fixture for each test, so both start at 0, but they run on through the
    // loops inside one test.
    int answers_ = 0;
    int errors_ = 0;
};

TEST_F(WebRequesterTest, A502IsResentSilentlyThreeTimesThenTheConfirmDialogDecides) {
    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirm" : "cancel");
        // The flag is class-wide and cancelling sets it, so each round starts by clearing it.
        RpcRequester::isChangeScene = false;
        // The list of sends keeps growing over the rounds, so the expected counts are relative to
        // this one.
        size_t before = http_.count();
        Send();
        // The address is also the key of the resend count, so the copy is taken before further
        // sends change last().
        std::string url = http_.last().url;
        for (int i = 0; i < 3; ++i) Fail502();
        // Three silent resends of the same address, at once, without a dialog.
        ASSERT_EQ(http_.count(), before + 4);
        for (size_t i = before; i < http_.count(); ++i) EXPECT_EQ(http_.sent()[i].url, url);
        EXPECT_TRUE(Confirms().empty());
        EXPECT_EQ(WebRequester::_CodeZeroCountDic[url], 3);

        // The fourth 502 finds the count at 3: nothing more is sent, the total stays at the first
        // send plus three resends, and the dialog opens.
        Fail502();
        ASSERT_EQ(Confirms().size(), 1u);
        EXPECT_EQ(Content(Confirms().back()), "No network");
        EXPECT_EQ(TextOf(Confirms().back(), "ConfirmButton/Text"), "Retry");
        EXPECT_EQ(TextOf(Confirms().back(), "CancelButton/Text"), "Leave");
        EXPECT_EQ(http_.count(), before + 4);
        if (confirm) {
            Confirms().back()->Confirm();
            // Confirming clears the count for this address, which allows silent resends again, and
            // sends once more: the fifth request of the round.
            EXPECT_EQ(WebRequester::_CodeZeroCountDic[url], 0);
            ASSERT_EQ(http_.count(), before + 5);
            EXPECT_EQ(http_.last().url, url);
            http_.Answer(200, Envelope("200", RpcRequester::_RpcId));
            Step();
            // Exactly 1, because the confirm round runs first and holds the only successful answer
            // of the test.
            EXPECT_EQ(answers_, 1);
        } else {
            Confirms().back()->Cancel();
            EXPECT_TRUE(RpcRequester::isChangeScene);
            EXPECT_EQ(RpcRequester::_SaveData.errorMsg, "No network");
            EXPECT_EQ(RpcRequester::_SaveData.isGoToBoot, 1);
        }
        // A transport failure never reaches the feature's error callback.
        EXPECT_EQ(errors_, 0);
    }
}

// A 500 is not resent silently; the alert's button has to be pressed, and the resend then goes out
// at once, without a frame in between.
TEST_F(WebRequesterTest, AnErrorStatusShowsItsCodeAndTheButtonResends) {
    Send();
    http_.Answer(500, "500 scripted status");
    Step();
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(Content(Alerts().back()), "Server error\nCODE:[500]");
    EXPECT_EQ(TextOf(Alerts().back(), "OkButton/Text"), "OK");
    // New sends are dropped while the failure is dealt with.
    size_t before = http_.count();
    // The call returns true although nothing goes out, so only the unchanged count shows that the
    // send was dropped.
    EXPECT_TRUE(web_->RequestGetText("https://api.test/other", {}));
    Step();
    EXPECT_EQ(http_.count(), before);

    Alerts().back()->Confirm();
    ASSERT_EQ(http_.count(), before + 1);
    EXPECT_EQ(rpc_test::Query(http_.last().url, "d"), "0");
    EXPECT_EQ(errors_, 0);
}

// The extra alert needs both conditions, the local source and the 404: changing either one leaves
// just the alert of the failure table.
TEST_F(WebRequesterTest, A404WithLocalBundlesNamesTheVersionBeforeTheFailureTable) {
    struct Case {
        const char* source;
        int64_t status;
        size_t alerts;  // the local-bundle alert, then the failure table's
    };
    // The source is static, so it is put back at the end for the tests that follow.
    const std::string saved = AssetBundleUrl::Bundle;
    for (const Case& c : {Case{"local", 404, 2}, Case{"local", 500, 1}, Case{"remote", 404, 1}}) {
        SCOPED_TRACE(std::string(c.source) + " " + std::to_string(c.status));
        AssetBundleUrl::Bundle = c.source;
        // The alert of the case before is still open; closing it lets the size checked below count
        // this case alone.
        WindowManager::Instance()->CloseAllAlert();
        Step();
        // No button was pressed in the case before, so its failure count is reset by hand.
        web_->_errorCount = 0;
        Send();
        http_.Answer(c.status, "scripted status");
        Step();
        ASSERT_EQ(Alerts().size(), c.alerts);
        if (c.alerts == 2) {
            // Index 0 is the bundle alert and back() the table's, which checks their order as well
            // as their texts.
            EXPECT_EQ(Content(Alerts()[0]),
                      "ERROR Code : 404\n Can not find Local AssetBundle\n version: <color=yellow>" +
                          platform::Application::version() + "</color>");
        }
        EXPECT_EQ(Content(Alerts().back()), "Server error\nCODE:[" + std::to_string(c.status) + "]");
    }
    AssetBundleUrl::Bundle = saved;
}

// Each confirmed alert raises _errorReBootCount, to 1, 2 and then 3. The fourth failure finds the
// offers used up, moves to the error scene and sets the count back to 0.
TEST_F(WebRequesterTest, WithoutANetworkThreeResendsAreOfferedThenTheErrorScene) {
    platform::ScopedReachability offline(platform::Reachability::NotReachable);
    Send();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        http_.Fail(std::string(platform::http_errors::kNoNetwork));
        Step();
        ASSERT_FALSE(Alerts().empty());
        EXPECT_EQ(Content(Alerts().back()), "No network");
        EXPECT_EQ(TextOf(Alerts().back(), "OkButton/Text"), "Retry");
        // Confirming sends the request again, which gives the next round an open request to fail.
        Alerts().back()->Confirm();
        EXPECT_EQ(web_->_errorReBootCount, round + 1);
        EXPECT_FALSE(RpcRequester::isChangeScene);
    }
    http_.Fail(std::string(platform::http_errors::kNoNetwork));
    Step();
    EXPECT_TRUE(RpcRequester::isChangeScene);
    EXPECT_EQ(RpcRequester::_SaveData.errorMsg, "No network");
    EXPECT_EQ(web_->_errorReBootCount, 0);
    EXPECT_EQ(errors_, 0);
}

TEST_F(WebRequesterTest, ASuccessStartsTheMissingNetworkCountAgain) {
    Send();
    {
        // The inner scope limits the missing network to the first failure, so the answer below
        // arrives with the network back.
        platform::ScopedReachability offline(platform::Reachability::NotReachable);
        http_.Fail(std::string(platform::http_errors::kNoNetwork));
        Step();
        Alerts().back()->Confirm();
        ASSERT_EQ(web_->_errorReBootCount, 1);
    }
    http_.Answer(200, Envelope("200", 0));
    Step();
    EXPECT_EQ(web_->_errorReBootCount, 0);
    EXPECT_EQ(web_->_errorCount, 0);
    EXPECT_EQ(answers_, 1);
}

// One failure has two effects in the same frame: the error scene is requested and the silent
// resend still goes out, hence two sends.
TEST_F(WebRequesterTest, AFatalTransportFailureMovesToTheErrorSceneAndTheTableStillRuns) {
    Send();
    http_.Fail(std::string(platform::http_errors::kCannotResolveHost));
    Step();
    EXPECT_TRUE(RpcRequester::isChangeScene);
    EXPECT_EQ(RpcRequester::_SaveData.errorMsg, "Unable to resolve host specified in URL");
    EXPECT_EQ(RpcRequester::_SaveData.isGoToBoot, 1);
    // Status 0 with a network: the silent resend follows as well.
    EXPECT_EQ(http_.count(), 2u);
    // The flag and the saved message are set in the first frame; the scene itself is checked after
    // a further one.
    Step();
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "ExitRoom");
}

TEST_F(WebRequesterTest, AnswerHeadersRenewTheTokens) {
    struct Case {
        const char* name;
        platform::HttpHeaders headers;
        const char* account;
        const char* game;
        bool expiryRenewed;
    };
    // The order of the rows matters: the second and third expect the tokens that the first one
    // stored.
    const Case cases[] = {
        {"both", {{"glixToken", "account-9"}, {"gameToken", "game-9"}}, "account-9", "game-9", true},
        {"empty values change nothing", {{"glixToken", ""}, {"gameToken", ""}}, "account-9", "game-9", false},
        {"none", {}, "account-9", "game-9", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A recognizable value, so that an expiry left alone can be told from a renewed one.
        SystemProxy::Instance()->ExpireTime(7);
        Send();
        http_.Answer(200, Envelope("200", RpcRequester::_RpcId), c.headers);
        Step();
        EXPECT_EQ(SystemProxy::Instance()->_GlixToken(), c.account);
        EXPECT_EQ(SystemProxy::Instance()->_GlixGameToken(), c.game);
        if (c.expiryRenewed) {
            // Renewal sets the expiry 300 seconds past the current time, for example 310 at second
            // 10. The tolerance covers the time between handling and check.
            EXPECT_NEAR(SystemProxy::Instance()->ExpireTime(), platform::Time::realtimeSinceStartup() + 300, 0.5);
        } else {
            EXPECT_EQ(SystemProxy::Instance()->ExpireTime(), 7);
        }
    }
}

// With a listener on _OnBytes the raw body goes to the listener, byte for byte, and the request's
// own callback is not run.
TEST_F(WebRequesterTest, ABodyListenerOfTheSceneTakesTheAnswerInsteadOfTheRequester) {
    struct Sink : platform::Component {
        void Take(const std::vector<uint8_t>& bytes) { received = bytes; }
        std::vector<uint8_t> received;
    };
    Sink* sink = platform::SceneObject::Create("Sink")->AddComponent<Sink>();
    web_->_OnBytes.AddPersistentListener(sink, &Sink::Take);
    Send();
    std::string body = Envelope("200", 0);
    http_.Answer(200, body);
    Step();
    EXPECT_EQ(sink->received, std::vector<uint8_t>(body.begin(), body.end()));
    EXPECT_EQ(answers_, 0);
}

// An open request makes a second send return false, unless Sendcontinuously is set. A header with
// an empty value is left out of the request.
TEST_F(WebRequesterTest, BusyTransportRefusesAndHeadersWithoutValueAreSkipped) {
    EXPECT_TRUE(web_->RequestPostText("https://api.test/a", {0xA0}, {{"Authorization", "Bearer x"}, {"Empty", ""}}));
    EXPECT_TRUE(web_->IsRequesting());
    EXPECT_FALSE(web_->RequestGetText("https://api.test/b", {}));
    ASSERT_EQ(http_.count(), 1u);
    EXPECT_EQ(Header(http_.last(), "Authorization"), "Bearer x");
    EXPECT_FALSE(http_.last().headers.contains("Empty"));

    web_->Sendcontinuously = true;
    EXPECT_TRUE(web_->RequestGetText("https://api.test/b", {}));
    EXPECT_EQ(http_.count(), 2u);

    // Stopped sends leave the transport ready for the next request.
    web_->Sendcontinuously = false;
    // Two sends are open here, and one call ends both.
    web_->StopRequest();
    EXPECT_FALSE(web_->IsRequesting());
    EXPECT_TRUE(web_->RequestGetText("https://api.test/c", {}));
}

// The transport stays busy until both sends have ended, so the end of one must not clear the state
// of the other.
TEST_F(WebRequesterTest, AContinuousTransportCarriesARequestUntilTheLastOfItsSendsEnds) {
    web_->Sendcontinuously = true;
    ASSERT_TRUE(web_->RequestGetText("https://api.test/a", {}));
    ASSERT_TRUE(web_->RequestGetText("https://api.test/b", {}));
    ASSERT_EQ(http_.count(), 2u);
    // The last argument picks the send by its index, 0 for the oldest.
    http_.Answer(200, "", {}, 0);  // the first one sent ends first
    // Several frames pass, so a state that was cleared late would show too.
    Step(3);
    EXPECT_TRUE(web_->IsRequesting());
    http_.Answer(200, "", {}, 1);
    Step(3);
    EXPECT_FALSE(web_->IsRequesting());
}

// Three 502 answers through the other requester must be counted in WebRequesterNew's map alone.
TEST_F(WebRequesterTest, EachTransportClassCountsItsOwnSilentResends) {
    rpcNew_->Request("/api/test", Json(), {}, {});
    std::string url = http_.last().url;
    for (int i = 0; i < 3; ++i) {
        http_.Answer(502, "502");
        Step();
    }
    EXPECT_EQ(WebRequesterNew::_CodeZeroCountDic[url], 3);
    // Uses contains because operator[] would insert the key it is looking for.
    EXPECT_FALSE(WebRequester::_CodeZeroCountDic.contains(url));
}

}  // namespace
