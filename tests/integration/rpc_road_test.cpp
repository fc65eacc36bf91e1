// The whole road of a request against the stand-in server: the requester builds the request, the
// transport sends it through the platform's HTTP client, the answer envelope routes it, and the token
// refresh, the resends and the dialogs run as they do on a phone. Each test scripts its faults on paths of
// its own ("/api/echo/<test>"), since the tests share one server.
#include <gtest/gtest.h>

#include "RpcRoadFixture.h"
#include "platform/core/SceneManager.h"

namespace {

using platform::Json;

// Adds nothing to the fixture. It only gives these tests a suite of their own.
class RpcRoadTest : public rpc_road::RpcRoadFixture {};

TEST_F(RpcRoadTest, APlainAnswerReachesTheFeaturesCallback) {
    Json session = UseSession();
    std::string path = OwnPath();
    Send(path, {{"hello", "world"}});
    ASSERT_TRUE(StepUntil([&] { return !answers_.empty(); }));
    const Json& answer = answers_[0];
    EXPECT_EQ(answer["code"], "200");
    EXPECT_EQ(answer["p"], path);
    // The first send of a test gets id 0. The answer carries it as a number, while the query the
    // server records below holds the text "0".
    EXPECT_EQ(answer["d"], 0);
    // The outer parentheses are needed: the macro would otherwise split its arguments at the comma
    // inside the braces.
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
    // The server's record masks the value, so this shows that the header was sent, not which token
    // it held.
    EXPECT_EQ(seen[0]["headers"]["Authorization"], "(redacted)");
}

TEST_F(RpcRoadTest, A401RefreshesTheTokenAndResendsWithTheSameId) {
    Json session = UseSession({{"expiresIn", 0}});  // the account token has already expired
    std::string path = OwnPath();
    Send(path);
    // Waiting for either callback lets a failed refresh end the wait at once instead of at the
    // time limit; the next line then tells which one came.
    ASSERT_TRUE(StepUntil([&] { return !answers_.empty() || !errors_.empty(); }));
    ASSERT_EQ(answers_.size(), 1u);
    EXPECT_EQ(answers_[0]["d"], 0);
    EXPECT_NE(SystemProxy::Instance()->_GlixToken(), session["glixToken"].get<std::string>());
    EXPECT_NE(SystemProxy::Instance()->_RefreshToken(), session["refreshToken"].get<std::string>());
    EXPECT_GT(SystemProxy::Instance()->ExpireTime(), 3000);

    Json seen = Seen(path);
    // The refused send and its resend. The refresh in between goes to another path and is not
    // counted here.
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
    // Four ways are covered: 062.023 goes to the feature's error callback; 400 ends silently; 406
    // and reqInfoError.001 show the server's own message in an alert; 500 and 411 leave for the
    // error scene, which shows a fixed text instead of the scripted message.
    const Case cases[] = {
        {"062.023", true, nullptr, nullptr},     {"400", false, nullptr, nullptr},
        {"406", false, "scripted 406", nullptr}, {"reqInfoError.001", false, "scripted reqInfoError.001", nullptr},
        {"500", false, nullptr, "Server broke"}, {"411", false, nullptr, "Sign in again"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // A case that ended on the error scene leaves that scene active and isChangeScene set, so
        // each case starts over with a cleared request layer, a new Lobby and a new session.
        ResetRequestLayer();
        LoadScene([this](platform::Scene&) { Build(); }, "Lobby");
        Step();
        SignIn(server().Url(""));
        UseSession();
        // The lists outlive a case: the error that 062.023 records would otherwise make the count
        // for 400 one instead of zero.
        answers_.clear();
        errors_.clear();
        std::string path = OwnPath("/api/echo/", std::string(".") + c.code);
        Fault(path, {{"code", c.code}, {"message", std::string("scripted ") + c.code}});
        Send(path);
        // Most of these codes call neither callback, so the wait is for the transport to fall
        // idle.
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
        // Checked both ways: true for 500 and 411, and false for the codes that must leave the
        // player in the scene.
        EXPECT_EQ(RpcRequester::isChangeScene, c.errorScene != nullptr);
        if (c.errorScene) {
            ASSERT_TRUE(StepUntil([] { return platform::SceneManager::GetActiveScene()->name() == "ExitRoom"; }));
            // The scene's alert is read one frame after the scene becomes active.
            Step();
            ASSERT_FALSE(Alerts().empty());
            EXPECT_EQ(Content(Alerts().back()), c.errorScene);
        }
    }
}

TEST_F(RpcRoadTest, Status502FourTimesInARowResendsThreeTimesThenAsks) {
    UseSession();
    std::string path = OwnPath();
    // The fault covers exactly four sends, the first and its three resends, so the send after the
    // dialog is the first to get through.
    Fault(path, {{"status", 502}, {"count", 4}});
    Send(path);
    ASSERT_TRUE(StepUntil([] { return !WindowManager::Instance()->confirmPool.empty(); }));
    EXPECT_EQ(Seen(path).size(), 4u);
    EXPECT_EQ(Content(Confirms().back()), "No network");
    EXPECT_TRUE(errors_.empty());

    Confirms().back()->Confirm();
    ASSERT_TRUE(StepUntil([&] { return !answers_.empty(); }));
    EXPECT_EQ(Seen(path).size(), 5u);
    // The confirmed resend is still the same request: the id stays 0 after five sends.
    EXPECT_EQ(answers_[0]["d"], 0);
    EXPECT_TRUE(errors_.empty());
}

TEST_F(RpcRoadTest, WithoutANetworkTheNoNetworkDialogResendsOnceTheNetworkIsBack) {
    UseSession();
    std::string path = OwnPath();
    {
        // Offline only within this block. The dialog has to be confirmed after it closes, or the
        // resend would find no network again.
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
    // The body asks the server to put new tokens into the headers of its answer.
    Send(OwnPath(), {{"renewTokens", true}});
    ASSERT_TRUE(StepUntil([&] { return !answers_.empty(); }));
    std::string renewed = SystemProxy::Instance()->_GlixToken();
    EXPECT_NE(renewed, session["glixToken"].get<std::string>());
    EXPECT_NE(SystemProxy::Instance()->_GlixGameToken(), session["gameToken"].get<std::string>());
    EXPECT_GT(SystemProxy::Instance()->ExpireTime(), 0);

    // The renewed token is the one sent next, and the server takes it.
    Send(OwnPath("/api/echo/", ".next"));
    // The first answer is still in the list, so the second one makes it two.
    ASSERT_TRUE(StepUntil([&] { return answers_.size() == 2; }));
    EXPECT_EQ(answers_[1]["code"], "200");
}

TEST_F(RpcRoadTest, TheProfileAnswerFillsThePlayersState) {
    UseSession();
    PlayerProxy* player = PlayerProxy::Instance();
    player->UpdatePlayerAsset();
    // UpdatePlayerAsset takes no callback here, so the test watches the state it fills. Chip and
    // ticket are read without a further wait and must have arrived by the time the gold has.
    ASSERT_TRUE(StepUntil([&] { return player->Gold() == 100000; }));
    EXPECT_EQ(player->Chip(), 5000);
    EXPECT_EQ(player->Ticket(), 20);

    rpc_->Request("/api/me/profile", "GET", Json(), Json(),
                  [&](const Json& answer) {
                      // The three setters read different levels of one answer: its "data", the
                      // whole envelope, and "rookieStatus", which lies beside "data".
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
