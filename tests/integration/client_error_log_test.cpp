// Client error reports and the JSON file loader against the stand-in server: a purchase report reaches
// "/api/log/clientErrorLog" through the whole request road and is kept for its player; a JSON file of the
// static files is fetched through an address builder of the stand-in's host and port.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "DevServer.h"
#include "IntegrationSupport.h"
#include "boot/AppStartTime.h"
#include "content/AssetBundleUrl.h"
#include "net/http/JsonLoader.h"
#include "net/http/RpcTestKit.h"
#include "net/http/WebParameter.h"
#include "net/http/WebRequestErrorLog.h"
#include "platform/net/HttpClient.h"

namespace {

using glix::integration::DevServer;
using platform::Json;

class ClientErrorLogTest : public rpc_test::RpcSceneFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server().ok()) << server().error;
        RpcSceneFixture::SetUp();
        SignIn(server().Url(""));
    }
    void TearDown() override {
        RpcSceneFixture::TearDown();
        AssetBundleUrl::Bundle.clear();
    }

    static const DevServer& server() { return DevServer::Get(); }

    // Steps frames until `done` holds; the exchange is real, so a wall-clock bound keeps it from hanging.
    bool StepUntil(const std::function<bool()>& done) {
        return glix::integration::StepUntil([this] { Step(); }, done);
    }

    // A session of the stand-in for a player of this test alone; its tokens become the device's.
    void UseSession() {
        Json session =
            glix::integration::Control("POST", "/__control/tokens", {{"uid", glix::integration::OwnTestPath("")}});
        ASSERT_TRUE(session.is_object());
        SystemProxy::Instance()->_GlixToken(session["glixToken"].get<std::string>());
        SystemProxy::Instance()->_GlixGameToken(session["gameToken"].get<std::string>());
        SystemProxy::Instance()->_RefreshToken(session["refreshToken"].get<std::string>());
    }
};

TEST_F(ClientErrorLogTest, APurchaseReportReachesTheServerWithItsMembersInOrder) {
    UseSession();
    auto* sender = platform::SceneObject::Create("ErrorLog")->AddComponent<WebRequestErrorLog>();
    sender->_RpcRequester = rpc_;
    Step();
    sender->SendIAPErrorLog("iapVerifyFail", false, "receipt-of-the-store", "verification failed");
    ASSERT_TRUE(StepUntil([&] { return !web_->IsRequesting(); }));
    EXPECT_FALSE(LoggedError("clientErrorLog"));

    // What the stand-in kept for this player.
    std::vector<Json> answers;
    rpc_->Request(
        WebRequestErrorLog::kClientErrorLogPath, "GET", Json(), Json(),
        [&](const Json& answer) { answers.push_back(answer); }, [](const ErrorInfo&) {});
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    const Json& reports = answers[0]["data"]["reports"];
    ASSERT_TRUE(reports.is_array());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0]["type"], "IAP");
    EXPECT_EQ(reports[0]["code"], "iapVerifyFail");

    Json log = Json::parse(reports[0]["log"].get<std::string>(), nullptr, false);
    ASSERT_TRUE(log.is_object());
    std::vector<std::string> members;
    for (const auto& [key, value] : log.items()) members.push_back(key);
    EXPECT_EQ(members,
              (std::vector<std::string>{"isReconsume", "position", "receipt", "appStartTime", "errorMessage"}));
    EXPECT_EQ(log["isReconsume"], false);
    EXPECT_EQ(log["position"], "Lobby");
    EXPECT_EQ(log["receipt"], "receipt-of-the-store");
    EXPECT_EQ(log["appStartTime"], AppStartTime::StartTime());
    EXPECT_EQ(log["errorMessage"], "verification failed");
}

TEST_F(ClientErrorLogTest, TheJsonLoaderFetchesAStaticFileFromTheHostOfTheSource) {
    auto web = std::make_shared<WebParameter>();
    web->_WebInformation = {WebScheme::Http, "127.0.0.1", "localhost", server().port};
    auto* holder = platform::SceneObject::Create("JsonLoader");
    scenes::BuildRpcRequester(*holder);
    auto* loader = holder->AddComponent<JsonLoader>();
    loader->_WebParameter = web;
    loader->_JsonName = "http-probe/probe.json";
    std::vector<std::string> bodies;
    holder->GetComponent<WebRequester>()->_OnBytes.AddPersistentListener(
        loader, [&bodies](const std::vector<uint8_t>& bytes) { bodies.emplace_back(bytes.begin(), bytes.end()); });
    Step();

    for (const char* source : {"prod", "rd"}) {
        SCOPED_TRACE(source);
        AssetBundleUrl::Bundle = source;
        bodies.clear();
        loader->Load();
        ASSERT_TRUE(StepUntil([&] { return !bodies.empty(); }));
        Json file = Json::parse(bodies[0], nullptr, false);
        EXPECT_EQ(file["probe"], "stand-in static files");
    }
    EXPECT_FALSE(LoggedError("Failed to query Json"));
}

}  // namespace
