// The store and social-network stand-ins against the stand-in server: the server issues each purchase's
// token and each social log-in's token, and checks them as the verification and log-in paths will.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "DevServer.h"
#include "IntegrationSupport.h"
#include "platform/app/Application.h"
#include "platform/data/Json.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/services/OutsideServices.h"
#include "platform/services/Purchases.h"
#include "platform/services/SocialLogin.h"
#include "platform/testing/EngineFixture.h"

namespace {

using glix::integration::DevServer;
using platform::Json;
using namespace platform::services;

class StoreSocialServicesTest : public platform::testing::EngineFixture {
  protected:
    // A failed assertion here keeps the test body from running, so a server that did not start is
    // reported once with its error.
    void SetUp() override { ASSERT_TRUE(server().ok()) << server().error; }
    static const DevServer& server() { return DevServer::Get(); }

    // Steps frames until `done` holds; a wall-clock bound keeps a hung exchange from hanging the test.
    bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
        return glix::integration::StepUntil([this] { Step(); }, done, limit);
    }

    // One API request of the stand-in (a MessagePack string of JSON text), outside the engine's frames;
    // gives the answer's "data".
    Json Api(const std::string& path, const Json& body) {
        // The body is dumped to text and wrapped as a JSON string before packing, so the server
        // gets one MessagePack string and not a map: {"token":"t"} goes out as the byte 0xAD and
        // then its 13 characters.
        auto request = platform::HttpRequest::Post(server().Url(path), Json::to_msgpack(Json(body.dump())));
        EXPECT_TRUE(glix::integration::SendAndAwait(*request)) << path;
        EXPECT_EQ(request->responseCode(), 200) << path;
        // With exceptions off, a malformed answer becomes a discarded value, which fails the
        // is_object check below.
        Json answer = Json::from_msgpack(request->downloadedData(), true, false);
        EXPECT_TRUE(answer.is_object()) << path;
        // EXPECT_TRUE lets the function go on, and value() throws on anything but an object, so a
        // bad answer has to leave here.
        if (!answer.is_object()) return Json::object();
        EXPECT_EQ(answer.value("code", ""), "200") << path;
        return answer.value("data", Json::object());
    }
};

TEST_F(StoreSocialServicesTest, AReceiptPassesTheStoresCheckOnceAndIsRefusedAsConsumedAfter) {
    auto& store = PurchasesStandIn::Current();
    store.SetServer(server().Url(""));
    store.SetPackageName("com.example.slots");
    store.AddProduct("gold.100", "NT$30", "TWD", 30);
    std::vector<Product> completed;
    Purchases::Current().Initialize(
        [&](const Product& p) { completed.push_back(p); },
        [](const Product&, PurchaseFailureReason r) { ADD_FAILURE() << "purchase failed: " << static_cast<int>(r); });
    Purchases::Current().InitiatePurchase("gold.100");
    // The failure callback records a test failure but adds nothing to completed, so a failed
    // purchase also runs this wait to its limit.
    ASSERT_TRUE(StepUntil([&] { return !completed.empty(); }));

    ReceiptValidation checked = ReceiptValidator("com.example.slots").Validate(completed[0].receipt);
    ASSERT_FALSE(checked.securityFailure);
    ASSERT_EQ(checked.googlePlay.size(), 1u);
    const GooglePlayReceipt& record = checked.googlePlay[0];
    EXPECT_EQ(record.orderID, completed[0].transactionID);
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(record.orderID.rfind("GPA.", 0), 0u);  // issued by the server, not made on the device

    // This request also asks to consume, yet the refusal must leave the purchase unspent: the next
    // check uses the same token and has to pass.
    const Json other = Api("/api/standin/store/check",
                           {{"purchaseToken", record.purchaseToken}, {"productId", "gold.500"}, {"consume", true}});
    EXPECT_EQ(other, (Json{{"ok", false}, {"reason", "product"}}));
    const Json first = Api("/api/standin/store/check",
                           {{"purchaseToken", record.purchaseToken}, {"productId", "gold.100"}, {"consume", true}});
    EXPECT_EQ(first, (Json{{"ok", true}, {"reason", ""}}));
    // The same request as before; only the consumption by the first one changes the answer.
    const Json second = Api("/api/standin/store/check",
                            {{"purchaseToken", record.purchaseToken}, {"productId", "gold.100"}, {"consume", true}});
    EXPECT_EQ(second, (Json{{"ok", false}, {"reason", "consumed"}}));
    const Json forged = Api("/api/standin/store/check",
                            {{"purchaseToken", "forged-token"}, {"productId", "gold.100"}, {"consume", true}});
    EXPECT_EQ(forged, (Json{{"ok", false}, {"reason", "unknown"}}));
}

TEST_F(StoreSocialServicesTest, ASocialTokenIsIssuedByTheServerAndCheckedThere) {
    auto& sdk = SocialSdkStandIn::Current();
    sdk.SetServer(server().Url(""));
    // The script fixes only who logs in; the token still comes from the server, which can
    // therefore name this user when the token is checked.
    sdk.Script("LogIn", StandInReply::Answer({{"userId", "it-social-user"}}));
    std::optional<SocialLoginResult> result;
    SocialSdk::Current().LogInWithReadPermissions({"public_profile", "email"},
                                                  [&](const SocialLoginResult& r) { result = r; });
    ASSERT_TRUE(StepUntil([&] { return result.has_value(); }));
    ASSERT_TRUE(result->accessToken.has_value()) << result->error;
    const std::string token = result->accessToken->tokenString;
    EXPECT_EQ(SocialSdk::Current().CurrentAccessToken()->tokenString, token);

    EXPECT_EQ(Api("/api/standin/social/check", {{"token", token}}), (Json{{"ok", true}, {"userId", "it-social-user"}}));
    // Carrying the user's id in its text does not help a token the server did not issue.
    EXPECT_EQ(Api("/api/standin/social/check", {{"token", "local-social-it-social-user"}}),
              (Json{{"ok", false}, {"userId", ""}}));
}

TEST_F(StoreSocialServicesTest, TheOutsideWebServicesSettingsReachTheirStandIns) {
    // Set before the cases are built, because their URLs are worked out at that moment.
    platform::Application::setGateUrl(server().Url("/"));
    struct Case {
        std::string url;
        int64_t status;
        std::function<void(const Json&)> check;
    };
    // Offsets are in seconds: Taipei is 8 x 3600 = 28800, and Kolkata 5.5 x 3600 = 19800 covers a
    // zone that is not on a whole hour.
    const std::vector<Case> cases = {
        {OutsideServices::GeolocationUrl(), 200,
         [](const Json& j) {
             EXPECT_EQ(j.value("country", ""), "TW");
             EXPECT_EQ(j.value("ip", ""), "127.0.0.1");
         }},
        {OutsideServices::WhatIsMyIpUrl(), 200, [](const Json& j) { EXPECT_EQ(j.value("ip", ""), "127.0.0.1"); }},
        {OutsideServices::WorldTimeApiUrl() + "Asia/Taipei", 200,
         [](const Json& j) { EXPECT_EQ(j.value("raw_offset", int64_t{0}), 28800); }},
        {OutsideServices::WorldTimeApiUrl() + "Asia/Kolkata", 200,
         [](const Json& j) { EXPECT_EQ(j.value("raw_offset", int64_t{0}), 19800); }},
        {OutsideServices::WorldTimeApiUrl() + "Nowhere/Atall", 404, [](const Json&) {}},
    };
    EXPECT_EQ(OutsideServices::GeolocationUrl(), server().Url("/outside/geolocation/"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        auto request = platform::HttpRequest::Get(c.url);
        ASSERT_TRUE(request->Send());
        ASSERT_TRUE(StepUntil([&] { return request->isDone(); }));
        EXPECT_EQ(request->responseCode(), c.status);
        // Parsed without exceptions, so a body that is not JSON fails the next assertion with its
        // text shown; the 404 answer must be a JSON object too.
        const Json answer = Json::parse(request->downloadedText(), nullptr, false);
        ASSERT_TRUE(answer.is_object()) << request->downloadedText();
        c.check(answer);
    }
    // An address set outright is given back unchanged in place of the gate's; nothing is requested
    // from it.
    OutsideServices::SetWorldTimeApiUrl("https://time.example.test/api/timezone/");
    EXPECT_EQ(OutsideServices::WorldTimeApiUrl(), "https://time.example.test/api/timezone/");
}

}  // namespace
