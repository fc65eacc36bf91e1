// The whole road of a request against the stand-in server: the requester builds the request, the
// transport sends it through the platform's HTTP client, the answer envelope routes it, and the token
// refresh, the resends and the dialogs run as they do on a phone. Each test scripts its faults on paths of
// its own ("/api/echo/<test>"), since the tests share one server.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "DevServer.h"
#include "net/http/RpcTestKit.h"
#include "platform/core/SceneManager.h"
#include "platform/net/HttpClient.h"

namespace {

using glix::integration::DevServer;
using platform::Json;

class RpcRoadTest : public rpc_test::RpcSceneFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server().ok()) << server().error;
        RpcSceneFixture::SetUp();
        SignIn(server().Url(""));
    }

    static const DevServer& server() { return DevServer::Get(); }

    // Steps frames until `done` holds; a wall-clock bound keeps a hung exchange from hanging the test.
    bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // A control request to the stand-in, sent and awaited outside the engine's frames.
    Json Control(const std::string& method, const std::string& path, const Json& body = Json::object()) {
        platform::HttpClient client;
        std::unique_ptr<platform::HttpRequest> request;
        if (method == "GET") {
            request = platform::HttpRequest::Get(server().Url(path));
        } else {
            std::string text = body.dump();
            request = platform::HttpRequest::Post(server().Url(path), std::vector<uint8_t>(text.begin(), text.end()));
            request->SetRequestHeader("Content-Type", "application/json");
        }
        EXPECT_TRUE(request->Send(client));
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!request->isDone() && std::chrono::steady_clock::now() < deadline) {
            client.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(request->responseCode(), 200) << path;
        return Json::parse(request->downloadedText(), nullptr, false);
    }

    // A session of the stand-in for a player of this test; its tokens become the device's.
    Json UseSession(Json options = Json::object()) {
        options["uid"] = OwnPath("");
        Json session = Control("POST", "/__control/tokens", options);
        SystemProxy::Instance()->_GlixToken(session["glixToken"].get<std::string>());
        SystemProxy::Instance()->_GlixGameToken(session["gameToken"].get<std::string>());
        SystemProxy::Instance()->_RefreshToken(session["refreshToken"].get<std::string>());
        return session;
    }

    void Fault(const std::string& path, Json fault) {
        fault["path"] = path;
        Control("POST", "/__control/fault", fault);
    }

    Json Seen(const std::string& path) { return Control("GET", "/__control/requests?path=" + path); }

    // "/api/echo/<suite>.<test><suffix>": a path of this test alone.
    static std::string OwnPath(const std::string& prefix = "/api/echo/", const std::string& suffix = "") {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return prefix + info->test_suite_name() + "." + info->name() + suffix;
    }

    void Send(const std::string& path, const Json& body = Json::object()) {
        rpc_->Request(
            path, "POST", body, Json(), [this](const Json& answer) { answers_.push_back(answer); },
            [this](const ErrorInfo& error) { errors_.push_back(error); });
    }

    std::vector<Json> answers_;
    std::vector<ErrorInfo> errors_;
};

TEST_F(RpcRoadTest, APlainAnswerReachesTheFeaturesCallback) {
    Json session = UseSession();
    std::string path = OwnPath();
    Send(path, {{"hello", "world"}});
    ASSERT_TRUE(StepUntil([&] { return !answers_.empty(); }));
    const Json& answer = answers_[0];
    EXPECT_EQ(answer["code"], "200");
    EXPECT_EQ(answer["p"], path);
    EXPECT_EQ(answer["d"], 0);
    EXPECT_EQ(answer["data"]["body"], (Json{{"hello", "world"}}));
    EXPECT_EQ(answer["data"]["uid"], OwnPath(""));
    EXPECT_TRUE(errors_.empty());

    // What the server saw: the standard query keys and both headers.
    Json seen = Seen(path);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]["query"]["d"], "0");
    EXPECT_EQ(seen[0]["query"]["countryCode"], "TW");
    EXPECT_EQ(seen[0]["query"]["ip"], "10.0.0.7");
    EXPECT_EQ(seen[0]["headers"]["compression"], "true");
    EXPECT_EQ(seen[0]["headers"]["Authorization"], "(redacted)");
}

TEST_F(RpcRoadTest, A401RefreshesTheTokenAndResendsWithTheSameId) {
    Json session = UseSession({{"expiresIn", 0}});  // the account token has already expired
    std::string path = OwnPath();
    Send(path);
    ASSERT_TRUE(StepUntil([&] { return !answers_.empty() || !errors_.empty(); }));
    ASSERT_EQ(answers_.size(), 1u);
    EXPECT_EQ(answers_[0]["d"], 0);
    EXPECT_NE(SystemProxy::Instance()->_GlixToken(), session["glixToken"].get<std::string>());
    EXPECT_NE(SystemProxy::Instance()->_RefreshToken(), session["refreshToken"].get<std::string>());
    EXPECT_GT(SystemProxy::Instance()->ExpireTime(), 3000);

    Json seen = Seen(path);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0]["query"]["d"], "0");
    EXPECT_EQ(seen[1]["query"]["d"], "0");
}

TEST_F(RpcRoadTest, TheLayersOwnCodesAndTheFeaturesCodesGoTheirWays) {
    platform::SceneRegistry::Register("Boot", [](platform::Scene&) {});
    struct Case {
        const char* code;
        bool errorCallback;
        const char* alert;       // the alert's text, or null
        const char* errorScene;  // the error scene's text, or null
    };
    const Case cases[] = {
        {"062.023", true, nullptr, nullptr},     {"400", false, nullptr, nullptr},
        {"406", false, "scripted 406", nullptr}, {"reqInfoError.001", false, "scripted reqInfoError.001", nullptr},
        {"500", false, nullptr, "Server broke"}, {"411", false, nullptr, "Sign in again"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ResetRequestLayer();
        LoadScene([this](platform::Scene&) { Build(); }, "Lobby");
        Step();
        SignIn(server().Url(""));
        UseSession();
        answers_.clear();
        errors_.clear();
        std::string path = OwnPath("/api/echo/", std::string(".") + c.code);
        Fault(path, {{"code", c.code}, {"message", std::string("scripted ") + c.code}});
        Send(path);
        ASSERT_TRUE(StepUntil([&] { return !web_->IsRequesting(); }));
        EXPECT_TRUE(answers_.empty());
        ASSERT_EQ(errors_.size(), c.errorCallback ? 1u : 0u);
        if (c.errorCallback) {
            EXPECT_EQ(errors_[0].Code, c.code);
            EXPECT_EQ(errors_[0].Message, std::string("scripted ") + c.code);
        }
        if (c.alert) {
            ASSERT_FALSE(Alerts().empty());
            EXPECT_EQ(Content(Alerts().back()), c.alert);
        }
        EXPECT_EQ(RpcRequester::isChangeScene, c.errorScene != nullptr);
        if (c.errorScene) {
            ASSERT_TRUE(StepUntil([] { return platform::SceneManager::GetActiveScene()->name() == "ExitRoom"; }));
            Step();
            ASSERT_FALSE(Alerts().empty());
            EXPECT_EQ(Content(Alerts().back()), c.errorScene);
        }
    }
}

TEST_F(RpcRoadTest, Status502FourTimesInARowResendsThreeTimesThenAsks) {
    UseSession();
    std::string path = OwnPath();
    Fault(path, {{"status", 502}, {"count", 4}});
    Send(path);
    ASSERT_TRUE(StepUntil([] { return !WindowManager::Instance()->confirmPool.empty(); }));
    EXPECT_EQ(Seen(path).size(), 4u);
    EXPECT_EQ(Content(Confirms().back()), "No network");
    EXPECT_TRUE(errors_.empty());

    Confirms().back()->Confirm();
    ASSERT_TRUE(StepUntil([&] { return !answers_.empty(); }));
    EXPECT_EQ(Seen(path).size(), 5u);
    EXPECT_EQ(answers_[0]["d"], 0);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(RpcRoadTest, WithoutANetworkTheNoNetworkDialogResendsOnceTheNetworkIsBack) {
    UseSession();
    std::string path = OwnPath();
    {
        platform::ScopedReachability offline(platform::Reachability::NotReachable);
        Send(path);
        ASSERT_TRUE(StepUntil([] { return !WindowManager::Instance()->alertPool.empty(); }));
        EXPECT_EQ(Content(Alerts().back()), "No network");
        EXPECT_EQ(TextOf(Alerts().back(), "OkButton/Text"), "Retry");
    }
    EXPECT_TRUE(Seen(path).empty());  // nothing left the device
    Alerts().back()->Confirm();
    ASSERT_TRUE(StepUntil([&] { return !answers_.empty(); }));
    EXPECT_EQ(answers_[0]["p"], path);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(RpcRoadTest, AnswerHeadersRenewTheTokens) {
    Json session = UseSession();
    Send(OwnPath(), {{"renewTokens", true}});
    ASSERT_TRUE(StepUntil([&] { return !answers_.empty(); }));
    std::string renewed = SystemProxy::Instance()->_GlixToken();
    EXPECT_NE(renewed, session["glixToken"].get<std::string>());
    EXPECT_NE(SystemProxy::Instance()->_GlixGameToken(), session["gameToken"].get<std::string>());
    EXPECT_GT(SystemProxy::Instance()->ExpireTime(), 0);

    // The renewed token is the one sent next, and the server takes it.
    Send(OwnPath("/api/echo/", ".next"));
    ASSERT_TRUE(StepUntil([&] { return answers_.size() == 2; }));
    EXPECT_EQ(answers_[1]["code"], "200");
}

TEST_F(RpcRoadTest, TheProfileAnswerFillsThePlayersState) {
    UseSession();
    PlayerProxy* player = PlayerProxy::Instance();
    player->UpdatePlayerAsset();
    ASSERT_TRUE(StepUntil([&] { return player->Gold() == 100000; }));
    EXPECT_EQ(player->Chip(), 5000);
    EXPECT_EQ(player->Ticket(), 20);

    rpc_->Request("/api/me/profile", "GET", Json(), Json(),
                  [&](const Json& answer) {
                      player->SetPlayerData(answer["data"]);
                      player->SetMedalInfo(answer);
                      player->SetPlayerRookieData(answer["rookieStatus"]);
                  },
                  {});
    ASSERT_TRUE(StepUntil([&] { return player->Id() == OwnPath(""); }));
    EXPECT_EQ(player->Name(), "player " + OwnPath(""));
    EXPECT_EQ(player->RookieStep(), 100);
}

}  // namespace
