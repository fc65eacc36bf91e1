#include "net/http/RpcRequester.h"

#include <gtest/gtest.h>

#include "boot/BootParameter.h"
#include "content/Barrier.h"
#include "foundation/core/PlayerPrefsUtility.h"
#include "foundation/state/GameIdleProxy.h"
#include "foundation/state/WaitRpcProxy.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Time.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/WallClock.h"

namespace {

using platform::Json;
using rpc_test::Envelope;
using rpc_test::Header;
using rpc_test::Query;

class RpcRequesterTest : public rpc_test::RpcFixture {
  protected:
    void SetUp() override {
        RpcFixture::SetUp();
        SignIn();
    }

    // Files a request whose callbacks count what they receive; answers its id.
    int32_t File(const std::string& path = "/api/test") {
        rpc_->Request(
            path, "POST", Json::object(), Json(), [this](const Json& answer) { answers_.push_back(answer); },
            [this](const ErrorInfo& error) { errors_.push_back(error); });
        return RpcRequester::_RpcId;
    }

    static std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

    size_t Events(const std::string& name) const {
        const auto& sent = FirebaseAnalyticsManager::SentEvents();
        return static_cast<size_t>(
            std::count_if(sent.begin(), sent.end(), [&](const auto& e) { return e.name == name; }));
    }

    std::vector<Json> answers_;
    std::vector<ErrorInfo> errors_;
};

TEST_F(RpcRequesterTest, RequestShowsItsAddressHeadersAndBodyByteForByte) {
    ASSERT_TRUE(rpc_->Request(
        "/api/lobby/login", "POST", Json{{"a", 1}}, Json{{"type", "gameSpin"}}, [](const Json&) {},
        [](const ErrorInfo&) {}, false, "", 0, {{"X-Extra", "1"}}));
    ASSERT_EQ(http_.count(), 1u);
    const auto& sent = http_.last();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.url,
              "https://api.test/api/lobby/login?type=gameSpin&appid=com.glix.slots&lang=en&os=a&version=1.0.0&d=0"
              "&countryCode=TW&ip=10.0.0.7");
    EXPECT_EQ(Header(sent, "Authorization"), "Bearer account-1");
    EXPECT_EQ(Header(sent, "compression"), "true");
    EXPECT_EQ(Header(sent, "X-Extra"), "1");
    EXPECT_EQ(sent.headers.size(), 3u);
    std::string text = R"({"a":1})";
    std::vector<uint8_t> body = {static_cast<uint8_t>(0xA0 + text.size())};
    body.insert(body.end(), text.begin(), text.end());
    EXPECT_EQ(sent.body, body);
    http_.Answer(200, Envelope("200", 0));
    Step();

    // No query: the standard pairs start after "?"; no body: 0xA0; a game-token GET; the backup country.
    SystemProxy::Instance()->CountryCode("");
    SystemProxy::Instance()->CountryCodeBackup("JP");
    ASSERT_TRUE(rpc_->Request("/api/me/profile", "GET", Json(), Json(), {}, {}, true));
    const auto& get = http_.last();
    EXPECT_EQ(get.method, "GET");
    EXPECT_EQ(get.url,
              "https://api.test/api/me/profile?appid=com.glix.slots&lang=en&os=a&version=1.0.0&d=1&countryCode=JP"
              "&ip=10.0.0.7");
    EXPECT_EQ(Header(get, "Authorization"), "Bearer game-1");
    EXPECT_TRUE(get.body.empty());
    EXPECT_EQ(rpc_->postData, std::vector<uint8_t>{0xA0});
}

TEST_F(RpcRequesterTest, ARequesterCarriesOneRequestAtATime) {
    EXPECT_TRUE(rpc_->Request("/api/a", Json(), {}, {}));
    EXPECT_FALSE(rpc_->Request("/api/b", Json(), {}, {}));
    EXPECT_EQ(http_.count(), 1u);
    // Each call takes an id all the same; the refused one's callbacks stay filed.
    EXPECT_EQ(RpcRequester::_RpcId, 1);
    EXPECT_TRUE(rpc_->_ResponseDic.contains(1));
}

TEST_F(RpcRequesterTest, AnswerCodesGoToTheirCallbackDialogOrTheErrorScene) {
    PlayerProxy::Instance()->Gold(500);
    PlayerProxy::Instance()->AlreadyLogin(true);
    struct Case {
        const char* code;
        bool answer;          // the answer callback runs
        bool error;           // the error callback runs
        const char* exitMsg;  // the error scene's text, or null when it is not moved to
        const char* alert;    // an alert's text, or null
    };
    const Case cases[] = {
        {"200", true, false, nullptr, nullptr},
        {"062.023", false, true, nullptr, nullptr},
        {"500", false, false, "Server broke", nullptr},
        {"411", false, false, "Sign in again", nullptr},
        {"411.1", false, false, "Slept too long", nullptr},
        {"412", false, false, "Blocked", nullptr},
        {"402", false, false, "server says 402", nullptr},
        {"405", false, false, "server says 405", nullptr},
        {"406", false, false, nullptr, "server says 406"},
        {"413", false, false, nullptr, "server says 413"},
        {"414", false, false, nullptr, "server says 414"},
        {"415", false, false, nullptr, "server says 415"},
        {"reqInfoError.001", false, false, nullptr, "server says reqInfoError.001"},
        {"400", false, false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        answers_.clear();
        errors_.clear();
        RpcRequester::isChangeScene = false;
        RpcRequester::_SaveData = {};
        size_t alerts = Alerts().size();

        int32_t id = File();
        rpc_->RequestBack(Bytes(Envelope(c.code, id, "/api/test", {{"data", {{"k", 1}}}})));

        EXPECT_EQ(answers_.size(), c.answer ? 1u : 0u);
        ASSERT_EQ(errors_.size(), c.error ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(answers_[0]["d"], id);  // the whole envelope
        }
        if (c.error) {
            EXPECT_EQ(errors_[0].Code, c.code);
            EXPECT_EQ(errors_[0].Message, std::string("server says ") + c.code);
            EXPECT_EQ(errors_[0].errorData, (Json{{"k", 1}}));
        }
        EXPECT_EQ(RpcRequester::isChangeScene, c.exitMsg != nullptr);
        if (c.exitMsg) {
            auto stored = PlayerPrefsUtility::LoadData<RpcSaveData>("RpcSaveData");
            ASSERT_TRUE(stored.has_value());
            EXPECT_EQ(stored->errorMsg, c.exitMsg);
            EXPECT_EQ(stored->errorCode, c.code);
            EXPECT_EQ(stored->isGoToBoot, 1);
        }
        EXPECT_EQ(Alerts().size(), alerts + (c.alert ? 1 : 0));
        if (c.alert) {
            EXPECT_EQ(Content(Alerts().back()), c.alert);
        }
        // Every code but "401" forgets the id.
        EXPECT_FALSE(rpc_->_ResponseDic.contains(id));
        EXPECT_FALSE(rpc_->_ErrorDic.contains(id));
    }
    // "402" reset the player's records, "405" logged the player out.
    EXPECT_EQ(PlayerProxy::Instance()->Gold(), 0);
    EXPECT_FALSE(PlayerProxy::Instance()->AlreadyLogin());
    EXPECT_EQ(SystemProxy::Instance()->_GlixToken(), "");
    EXPECT_EQ(SystemProxy::Instance()->_RefreshToken(), "");
}

TEST_F(RpcRequesterTest, OnlyTheFirstFatalErrorOfARunMovesToTheErrorScene) {
    int32_t first = File();
    int32_t second = File();
    rpc_->RequestBack(Bytes(Envelope("500", first)));
    rpc_->RequestBack(Bytes(Envelope("412", second)));
    EXPECT_EQ(RpcRequester::_SaveData.errorMsg, "Server broke");
    Step();
    ASSERT_EQ(platform::SceneManager::GetActiveScene()->name(), "ExitRoom");
    // The error scene shows the stored record, with an "ok" that restarts at the boot scene.
    Step();
    ASSERT_FALSE(Alerts().empty());
    EXPECT_EQ(Content(Alerts().back()), "Server broke");
    EXPECT_EQ(TextOf(Alerts().back(), "OkButton/Text"), "OK");
    // Once it has shown the record, a later fatal error may move there again (from another scene).
    EXPECT_FALSE(RpcRequester::isChangeScene);
}

TEST_F(RpcRequesterTest, AnswersThatAreNotAMapShowLostConnectionWithoutReportingTheirBody) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"not MessagePack", "\xC1"},
        {"truncated map", std::string("\x82\xA4"
                                      "code",
                                      6)},
        {"a list", Envelope(Json::array({"secret-token", 1}))},
        {"a text", Envelope(Json("secret-token"))},
        {"keys that are not texts",
         platform::EncodeMsgPack(platform::MsgValue(platform::MsgValue::Map{{1, "secret-token"}}))},
        {"a key twice", platform::EncodeMsgPack(platform::MsgValue(
                            platform::MsgValue::Map{{"code", "200"}, {"code", "500"}, {"t", "secret-token"}}))},
        {"empty body", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FirebaseAnalyticsManager::ClearSentEvents();
        size_t alerts = Alerts().size();
        int32_t id = File();
        rpc_->RequestBack(Bytes(c.bytes));
        EXPECT_TRUE(answers_.empty());
        EXPECT_TRUE(errors_.empty());
        EXPECT_TRUE(rpc_->_ResponseDic.contains(id));
        ASSERT_EQ(Alerts().size(), alerts + 1);
        EXPECT_EQ(Content(Alerts().back()), "Lost connection");
        ASSERT_EQ(Events("jsonParseError"), 1u);
        for (const auto& [key, value] : FirebaseAnalyticsManager::SentEvents().back().parameters) {
            EXPECT_EQ(value.find("secret"), std::string::npos) << key;
        }
    }
}

TEST_F(RpcRequesterTest, AnswersWithoutAKnownIdReachNoCallback) {
    struct Case {
        const char* name;
        Json answer;
    };
    int32_t id = File();
    const Case cases[] = {
        {"no d", Json{{"code", "200"}, {"p", "/api/x"}}},
        {"an id never filed", Json{{"code", "200"}, {"p", "/api/x"}, {"d", 99}}},
        {"d that is no number", Json{{"code", "200"}, {"p", "/api/x"}, {"d", "abc"}}},
        {"d out of range", Json{{"code", "200"}, {"p", "/api/x"}, {"d", int64_t{1} << 40}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FirebaseAnalyticsManager::ClearSentEvents();
        ClearLog();
        rpc_->RequestBack(Bytes(Envelope(c.answer)));
        EXPECT_TRUE(answers_.empty());
        EXPECT_EQ(Events("RpcResponseError"), 2u);  // once for each callback map
        EXPECT_TRUE(LoggedError("[Error] Api Error not have ResponseDic rpcId = "));
    }
    // The same answer twice: the second finds no id.
    rpc_->RequestBack(Bytes(Envelope("200", id)));
    FirebaseAnalyticsManager::ClearSentEvents();
    rpc_->RequestBack(Bytes(Envelope("200", id)));
    EXPECT_EQ(answers_.size(), 1u);
    EXPECT_EQ(Events("RpcResponseError"), 2u);
}

TEST_F(RpcRequesterTest, AMapWithoutCodeOrWithAnIntegerCodeGoesToTheErrorCallback) {
    int32_t noCode = File();
    rpc_->RequestBack(Bytes(Envelope(Json{{"p", "/api/x"}, {"d", noCode}})));
    int32_t numeric = File();
    rpc_->RequestBack(Bytes(Envelope(Json{{"code", 500}, {"p", "/api/x"}, {"d", numeric}, {"message", 7}})));
    ASSERT_EQ(errors_.size(), 2u);
    EXPECT_EQ(errors_[0].Code, "");
    // A code that is not text is no error-table code: it reaches the feature, not the error scene.
    EXPECT_EQ(errors_[1].Code, "");
    EXPECT_EQ(errors_[1].Message, "");
    EXPECT_FALSE(RpcRequester::isChangeScene);
}

TEST_F(RpcRequesterTest, A401RefreshesTheTokenAndResendsTheSameRequest) {
    ASSERT_TRUE(rpc_->Request(
        "/api/test", "POST", Json{{"x", 1}}, Json(), [this](const Json& a) { answers_.push_back(a); },
        [this](const ErrorInfo& e) { errors_.push_back(e); }, true, "", 0, {{"X-Extra", "1"}}));
    std::string original = http_.last().url;
    http_.Answer(200, Envelope("401", 0));
    Step();

    // The refresh: its own id from the same counter, no "ip", the account token, the refresh token.
    ASSERT_EQ(http_.count(), 2u);
    const auto& refresh = http_.last();
    EXPECT_EQ(refresh.url,
              "https://api.test/api/auth/refresh?appid=com.glix.slots&lang=en&os=a&version=1.0.0&d=1&countryCode=TW");
    EXPECT_EQ(Header(refresh, "Authorization"), "Bearer account-1");
    EXPECT_EQ(refresh.body, rpc_form::EncodeBody(Json{{"refreshToken", "refresh-1"}}));
    http_.Answer(200,
                 Envelope(Json{
                     {"code", "200"}, {"glixToken", "account-2"}, {"expiresIn", 3600}, {"refreshToken", "refresh-2"}}));
    Step();

    EXPECT_EQ(SystemProxy::Instance()->_GlixToken(), "account-2");
    EXPECT_EQ(SystemProxy::Instance()->_RefreshToken(), "refresh-2");
    EXPECT_NEAR(SystemProxy::Instance()->ExpireTime(), platform::Time::realtimeSinceStartup() + 3600, 1.0);
    // The resend: the same address and so the same "d", the new account token, no extra header.
    ASSERT_EQ(http_.count(), 3u);
    const auto& resend = http_.last();
    EXPECT_EQ(resend.url, original);
    EXPECT_EQ(Header(resend, "Authorization"), "Bearer account-2");
    EXPECT_EQ(Header(resend, "X-Extra"), "");
    EXPECT_EQ(resend.body, rpc_form::EncodeBody(Json{{"x", 1}}));
    http_.Answer(200, Envelope("200", 0));
    Step();
    EXPECT_EQ(answers_.size(), 1u);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(RpcRequesterTest, AnExpiredAccountTokenHoldsTheRequestBackUntilTheRefresh) {
    Advance(20);
    SystemProxy::Instance()->ExpireTime(10);
    struct Case {
        const char* name;
        std::string path;
        bool gameToken;
        bool heldBack;
    };
    const Case cases[] = {
        {"account token", "/api/test", false, true},
        {"device registration", "/api/device/reg", false, false},
        {"game token", "/api/test", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        size_t before = http_.count();
        bool accepted = rpc_->Request(c.path, Json(), {}, {}, c.gameToken);
        EXPECT_EQ(accepted, !c.heldBack);
        ASSERT_EQ(http_.count(), before + 1);
        EXPECT_EQ(http_.last().url.find("/api/auth/refresh") != std::string::npos, c.heldBack);
        http_.Answer(200, Envelope(Json{{"code", "200"}, {"glixToken", "account-2"}, {"expiresIn", 100}}));
        Step();
        if (c.heldBack) {
            ASSERT_EQ(http_.count(), before + 2);
            EXPECT_EQ(Query(http_.last().url, "d"), std::to_string(RpcRequester::_RpcId - 1));
            http_.Answer(200, Envelope("200", RpcRequester::_RpcId - 1));
            Step();
            SystemProxy::Instance()->ExpireTime(10);
        }
    }
}

// Each case: a request answered "401", the refresh answered with the case's status and body.
TEST_F(RpcRequesterTest, RefreshAnswersStoreTheTokensTheyCarry) {
    SystemProxy::Instance()->ExpireTime(55);
    struct Case {
        const char* name;
        int64_t status;
        Json answer;
        const char* accountToken;
        const char* refreshToken;
        float expiry;  // < 0: now plus the answer's expiresIn
    };
    const Case cases[] = {
        {"all three", 200, Json{{"code", "200"}, {"glixToken", "a2"}, {"expiresIn", 3600}, {"refreshToken", "r2"}},
         "a2", "r2", -1},
        {"no expiresIn", 200, Json{{"code", "200"}, {"glixToken", "a3"}}, "a3", "r2", 55},
        {"an error status that still answers", 500, Json{{"code", "200"}, {"glixToken", "a4"}}, "a4", "r2", 55},
        {"members without a usable value keep what is held", 200,
         Json{{"code", "200"}, {"glixToken", nullptr}, {"expiresIn", nullptr}, {"refreshToken", Json::array()}}, "a4",
         "r2", 55},
        {"an expiry that is no number", 200, Json{{"code", "200"}, {"glixToken", "a5"}, {"expiresIn", "soon"}}, "a5",
         "r2", 55},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SystemProxy::Instance()->ExpireTime(55);
        size_t before = http_.count();
        rpc_->Request("/api/test", Json(), {}, {});
        int32_t id = RpcRequester::_RpcId;
        http_.Answer(200, Envelope("401", id));
        Step();
        ASSERT_EQ(http_.count(), before + 2);
        http_.Answer(c.status, Envelope(c.answer));
        Step();
        EXPECT_EQ(SystemProxy::Instance()->_GlixToken(), c.accountToken);
        EXPECT_EQ(SystemProxy::Instance()->_RefreshToken(), c.refreshToken);
        if (c.expiry < 0) {
            EXPECT_NEAR(SystemProxy::Instance()->ExpireTime(), platform::Time::realtimeSinceStartup() + 3600, 1.0);
        } else {
            EXPECT_EQ(SystemProxy::Instance()->ExpireTime(), c.expiry);
        }
        // The front was released: the held-back request went out again with the same id.
        ASSERT_EQ(http_.count(), before + 3);
        EXPECT_EQ(Query(http_.last().url, "d"), std::to_string(id));
        http_.Answer(200, Envelope("200", id));
        Step();
    }
}

TEST_F(RpcRequesterTest, RefreshCodesLogOutOrWipeAndRelaunch) {
    platform::SceneRegistry::Register("Boot", [](platform::Scene&) {});
    struct Case {
        const char* code;
        bool alertFirst;  // "405" waits for the player's confirmation
        bool wipes;
    };
    for (const Case& c : {Case{"010.001", false, false}, Case{"405", true, true}}) {
        SCOPED_TRACE(c.code);
        LoadScene([this](platform::Scene&) { Build(); }, "Lobby");
        Step();
        SignIn();
        platform::PlayerPrefs::SetString("kept", "1");
        rpc_->Request("/api/test", Json(), {}, {});
        http_.Answer(200, Envelope("401", RpcRequester::_RpcId));
        Step();
        http_.Answer(200, Envelope(Json{{"code", c.code}}));
        Step();
        if (c.alertFirst) {
            EXPECT_EQ(SystemProxy::Instance()->_GlixToken(), "account-1");  // nothing until the player confirms
            ASSERT_FALSE(Alerts().empty());
            EXPECT_EQ(Content(Alerts().back()), "Please relaunch app.");
            Alerts().back()->Confirm();
        } else {
            EXPECT_EQ(SystemProxy::Instance()->_GlixToken(), "");
            EXPECT_EQ(SystemProxy::Instance()->_RefreshToken(), "");
        }
        EXPECT_EQ(platform::PlayerPrefs::HasKey("kept"), !c.wipes);
        Step();
        EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Boot");
    }
}

TEST_F(RpcRequesterTest, TheRefreshGoesToTheBaseOfItsTokenKindWithTheAccountToken) {
    auto boot = std::make_shared<BootParameter>();
    boot->_product.Url = "https://fallback.test";
    token_->_BootParameter = boot;
    struct Case {
        const char* name;
        std::string specific;
        std::string gameEndPoint;
        bool gameToken;
        std::string base;
    };
    const Case cases[] = {
        {"fallback", "", "", false, "https://fallback.test"},
        {"shared API base", "https://api.test", "", false, "https://api.test"},
        {"game end point for a game-token refresh", "https://api.test", "https://game.test", true, "https://game.test"},
        {"game end point ignored for the account token", "https://api.test", "https://game.test", false,
         "https://api.test"},
        {"game-token refresh without an end point", "", "", true, "https://fallback.test"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WebRequesterForToken::_isNetworkErrorNow = false;
        SharedInformationProxy::Instance()->SpecificUri(c.specific);
        PlayerProxy::Instance()->GameEndPoint(c.gameEndPoint);
        int32_t last = RpcRequester::_RpcId;
        size_t before = http_.count();
        token_->UpdateToken(c.gameToken);
        Step();
        ASSERT_EQ(http_.count(), before + 1);
        const auto& sent = http_.last();
        EXPECT_EQ(sent.url.rfind(c.base + "/api/auth/refresh?appid=", 0), 0u) << sent.url;
        EXPECT_EQ(Query(sent.url, "d"), std::to_string(last + 1));
        EXPECT_EQ(sent.url.find("ip="), std::string::npos);
        EXPECT_EQ(Header(sent, "Authorization"), "Bearer account-1");
        http_.Answer(200, Envelope(Json{{"code", "200"}}));
        Step();
    }
}

TEST_F(RpcRequesterTest, AFailedRefreshAsksThePlayerAndBlocksOtherRefreshesMeanwhile) {
    rpc_->Request("/api/test", Json(), {}, {});
    http_.Answer(200, Envelope("401", 0));
    Step();
    http_.Fail(platform::http_errors::kCannotConnect);
    Step();
    EXPECT_TRUE(WebRequesterForToken::_isNetworkErrorNow);
    ASSERT_FALSE(Alerts().empty());
    EXPECT_EQ(Content(Alerts().back()), "No network\nCODE:[0]");

    // Another front's refresh sends nothing while the dialog is open.
    size_t before = http_.count();
    token_->UpdateToken(false);
    Step();
    EXPECT_EQ(http_.count(), before);

    // The button clears the flag; with nothing in the scene to load again, the refresh is tried again.
    Alerts().back()->Confirm();
    EXPECT_FALSE(WebRequesterForToken::_isNetworkErrorNow);
    ASSERT_EQ(http_.count(), before + 1);
    EXPECT_NE(http_.last().url.find("/api/auth/refresh"), std::string::npos);
    http_.Answer(200, Envelope(Json{{"code", "200"}, {"glixToken", "account-2"}}));
    Step(2);
    // The held-back request goes out with the new token.
    EXPECT_EQ(Query(http_.last().url, "d"), "0");
    EXPECT_EQ(Header(http_.last(), "Authorization"), "Bearer account-2");
}

// The same scene with the idle watch and the scene-start wait, whose barrier waits for "/api/test".
class RpcAnswerWatchTest : public RpcRequesterTest {
  protected:
    void Build() override {
        RpcRequesterTest::Build();
        platform::SceneObject* watch = platform::SceneObject::Create("Watches");
        idle_ = watch->AddComponent<GameIdleProxy>();
        barrier_ = watch->AddComponent<Barrier>();
        barrier_->RegisterNewTrigger("/api/test");
        barrier_->RegisterNewTrigger("/api/other");  // keeps the wait open
        watch->AddComponent<WaitRpcProxy>();
    }
    bool Answered() const { return barrier_->triggers.at(0).Value; }

    platform::Ref<GameIdleProxy> idle_;
    platform::Ref<Barrier> barrier_;
};

TEST_F(RpcAnswerWatchTest, ACallbackThatThrowsStillReleasesItsRequestAndReachesTheWatches) {
    platform::WallClock::SetUnixTimeMilliseconds(1'700'000'000'000);
    struct Case {
        const char* name;
        bool newRequester;
        std::string code;
        bool watched;  // a "200" reaches the idle watch and the scene-start wait
    };
    const Case cases[] = {
        {"answer callback", false, "200", true},
        {"error callback", false, "062.023", false},
        {"answer callback, MessagePack-native", true, "200", true},
        {"error callback, MessagePack-native", true, "062.023", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        idle_->setIdelTime(0);
        barrier_->triggers.at(0).Value = false;
        ClearLog();
        int backs = 0;
        auto fail = [] { throw std::runtime_error("feature fault with secret-body"); };
        if (c.newRequester) {
            rpcNew_->_OnReqBackEvent.AddListener([&] { ++backs; });
            ASSERT_TRUE(rpcNew_->Request(
                "/api/test", Json(), [&](const RpcResponse&) { fail(); }, [&](const ErrorInfoNew&) { fail(); }));
        } else {
            rpc_->_OnReqBackEvent.AddListener([&] { ++backs; });
            ASSERT_TRUE(rpc_->Request(
                "/api/test", Json(), [&](const Json&) { fail(); }, [&](const ErrorInfo&) { fail(); }));
        }
        int64_t id = c.newRequester ? RpcRequesterNew::_RpcId : RpcRequester::_RpcId;
        http_.Answer(200, Envelope(c.code, id));
        Step();

        EXPECT_TRUE(WebRequester::_wwwList.empty());
        EXPECT_TRUE(WebRequesterNew::_wwwList.empty());
        EXPECT_EQ(backs, 1);
        EXPECT_EQ(idle_->IdelTime(), c.watched ? 1'700'000'000 : 0);
        EXPECT_EQ(Answered(), c.watched);
        // Logged with the path only.
        EXPECT_TRUE(LoggedError("/api/test"));
        for (const auto& e : errors()) {
            EXPECT_EQ(e.find("secret-body"), std::string::npos) << e;
            EXPECT_EQ(e.find("account-1"), std::string::npos) << e;
        }
        // The transport takes the next request.
        size_t before = http_.count();
        if (c.newRequester) {
            EXPECT_TRUE(rpcNew_->Request("/api/next", Json(), {}, {}));
        } else {
            EXPECT_TRUE(rpc_->Request("/api/next", Json(), {}, {}));
        }
        EXPECT_EQ(http_.count(), before + 1);
        http_.Answer(200, Envelope("200", c.newRequester ? RpcRequesterNew::_RpcId : RpcRequester::_RpcId));
        Step();
        rpc_->_OnReqBackEvent.RemoveAllListeners();
        rpcNew_->_OnReqBackEvent.RemoveAllListeners();
    }
    platform::WallClock::Reset();
}

TEST_F(RpcRequesterTest, AServerThatAnswers401AgainAndAgainGetsThreeRefreshesThenTheRefreshFailure) {
    struct Case {
        const char* name;
        bool newRequester;
    };
    for (const Case& c : {Case{"RpcRequester", false}, Case{"RpcRequesterNew", true}}) {
        SCOPED_TRACE(c.name);
        if (c.newRequester) {
            ASSERT_TRUE(
                rpcNew_->Request("/api/test", Json(), [this](const RpcResponse&) { answers_.push_back(Json()); }, {}));
        } else {
            File();
        }
        int64_t id = c.newRequester ? RpcRequesterNew::_RpcId : RpcRequester::_RpcId;
        size_t alerts = Alerts().size();
        int refreshes = 0;
        for (int round = 0; round < 10; ++round) {
            http_.Answer(200, Envelope("401", id));
            Step();
            if (http_.open() == 0) break;
            ASSERT_NE(http_.last().url.find("/api/auth/refresh"), std::string::npos);
            ++refreshes;
            http_.Answer(200, Envelope(Json{{"code", "200"}, {"glixToken", "account-" + std::to_string(round + 2)}}));
            Step(2);
            ASSERT_EQ(http_.open(), 1u);  // the resend
            EXPECT_EQ(Query(http_.last().url, "d"), std::to_string(id));
        }
        EXPECT_EQ(refreshes, 3);
        ASSERT_EQ(Alerts().size(), alerts + 1);
        EXPECT_EQ(Content(Alerts().back()), "Server error\nCODE:[401]");
        EXPECT_TRUE(c.newRequester ? WebRequesterForTokenNew::_isNetworkErrorNow
                                   : WebRequesterForToken::_isNetworkErrorNow);
        // The request is dropped: a late answer of its id finds no callback.
        EXPECT_FALSE(c.newRequester ? rpcNew_->_ResponseDic.contains(static_cast<int32_t>(id))
                                    : rpc_->_ResponseDic.contains(static_cast<int32_t>(id)));
        EXPECT_TRUE(answers_.empty());
        WebRequesterForToken::_isNetworkErrorNow = false;
        WebRequesterForTokenNew::_isNetworkErrorNow = false;
    }

    // Another request of the same front starts its own count; a "200" between "401"s ends a run.
    File();
    int32_t id = RpcRequester::_RpcId;
    http_.Answer(200, Envelope("401", id));
    Step();
    http_.Answer(200, Envelope(Json{{"code", "200"}, {"glixToken", "account-9"}}));
    Step(2);
    http_.Answer(200, Envelope("200", id));
    Step();
    EXPECT_EQ(answers_.size(), 1u);
}

}  // namespace
