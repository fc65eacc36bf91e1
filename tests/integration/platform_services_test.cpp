// The service stand-ins against the stand-in server: realtime-database listeners of both kinds over the
// service connection, a push message arriving over it, the connection coming back after a cut and keeping
// on after a message it refuses, and the script document that the executable fetches.
// The tests share one server, so each writes below a database path of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "DevServer.h"
#include "IntegrationSupport.h"
#include "platform/core/Time.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpRequest.h"
#include "platform/services/PushMessaging.h"
#include "platform/services/RealtimeDatabase.h"
#include "platform/services/ServiceConnection.h"
#include "platform/services/ServiceScriptFetch.h"
#include "platform/services/Services.h"
#include "platform/testing/EngineFixture.h"

namespace {

using glix::integration::DevServer;
using platform::Json;
using platform::services::CloudMessage;
using platform::services::DatabaseEvent;
using platform::services::DatabaseReference;
using platform::services::FetchServiceScript;
using platform::services::PushMessagingStandIn;
using platform::services::RealtimeDatabaseStandIn;
using platform::services::ServiceConnection;

class PlatformServicesTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override { ASSERT_TRUE(server().ok()) << server().error; }

    static const DevServer& server() { return DevServer::Get(); }

    // Steps frames until `done` holds; a wall-clock bound keeps a lost message from hanging the test.
    bool StepUntil(const std::function<bool()>& done) {
        return glix::integration::StepUntil([this] { Step(); }, done);
    }

    // A request to the stand-in's service scripts.
    static Json Post(const std::string& path, const Json& body) {
        return glix::integration::Control("POST", path, body);
    }

    void Write(const std::string& path, const Json& value) {
        Post("/__services/database", {{"path", path}, {"value", value}});
    }

    // "it/<test>": the database path of this test alone.
    static std::string OwnPath() { return glix::integration::OwnTestPath("it/"); }
};

TEST_F(PlatformServicesTest, BothListenerKindsHearTheServersDatabaseTree) {
    std::string base = OwnPath();
    Write(base + "/action/c1", R"({"action":"newBox"})");
    Write(base + "/table/7", {{"seat", 1}});

    auto& db = RealtimeDatabaseStandIn::Current();
    DatabaseReference root = db.GetReference(server().Url(""));
    ASSERT_TRUE(db.remote());
    std::vector<DatabaseEvent> children, values;
    root.Child(base + "/action").AddChildChangedListener([&](const DatabaseEvent& e) { children.push_back(e); });
    root.Child(base + "/table/7").AddValueChangedListener([&](const DatabaseEvent& e) { values.push_back(e); });

    // The value listener hears the current value at once; its listen went after the child one, so both are
    // subscribed once it has.
    ASSERT_TRUE(StepUntil([&] { return !values.empty(); }));
    EXPECT_EQ(values[0].key, "7");
    EXPECT_EQ(Json::parse(values[0].json), (Json{{"seat", 1}}));
    EXPECT_TRUE(children.empty());  // the existing child is not delivered

    Write(base + "/action/c2", "added");  // a new child: nothing
    Write(base + "/action/c1", R"({"action":"giftSent"})");
    ASSERT_TRUE(StepUntil([&] { return !children.empty(); }));
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0].key, "c1");
    EXPECT_EQ(children[0].ValueText(), R"({"action":"giftSent"})");

    Write(base + "/table/7/seat", 2);
    ASSERT_TRUE(StepUntil([&] { return values.size() >= 2; }));
    EXPECT_EQ(Json::parse(values[1].json), (Json{{"seat", 2}}));

    Post("/__services/database/error", {{"path", base + "/action"}, {"error", "Permission denied"}});
    ASSERT_TRUE(StepUntil([&] { return children.size() >= 2; }));
    EXPECT_EQ(children[1].error, "Permission denied");
    EXPECT_EQ(values.size(), 2u);  // another path: no error
}

TEST_F(PlatformServicesTest, APushMessageArrivesOverTheServiceConnection) {
    auto& push = PushMessagingStandIn::Current();
    std::vector<CloudMessage> got;
    push.AddMessageListener([&](const CloudMessage& m) { got.push_back(m); });
    ServiceConnection& connection = ServiceConnection::Current();
    ASSERT_TRUE(connection.Connect(server().Url("")));
    ASSERT_TRUE(StepUntil([&] { return connection.open(); }));

    std::string event = R"({"type":"sendPresent","data":{"message":")" + OwnPath() + R"("}})";
    Json answer = Post("/__services/push",
                       {{"notification", {{"title", "Gift"}, {"body", "For you"}}}, {"data", {{"event", event}}}});
    EXPECT_GE(answer["connections"].get<int>(), 1);
    // Other tests may push too: wait for this one's.
    auto mine = [&] {
        for (const auto& m : got)
            if (m.Data("event") && *m.Data("event") == event) return true;
        return false;
    };
    ASSERT_TRUE(StepUntil(mine));
    for (const auto& m : got) {
        if (!m.Data("event") || *m.Data("event") != event) continue;
        EXPECT_TRUE(m.hasNotification);
        EXPECT_EQ(m.title, "Gift");
        EXPECT_EQ(m.body, "For you");
    }
}

TEST_F(PlatformServicesTest, ACutConnectionComesBackWithEveryListenerAndTellsThemOfTheGap) {
    std::string base = OwnPath();
    Write(base + "/action/c1", "one");
    Write(base + "/table/7", {{"seat", 1}});
    auto& db = RealtimeDatabaseStandIn::Current();
    DatabaseReference root = db.GetReference(server().Url(""));
    ServiceConnection& connection = ServiceConnection::Current();
    std::vector<DatabaseEvent> children, values, later;
    root.Child(base + "/action").AddChildChangedListener([&](const DatabaseEvent& e) { children.push_back(e); });
    root.Child(base + "/table/7").AddValueChangedListener([&](const DatabaseEvent& e) { values.push_back(e); });
    ASSERT_TRUE(StepUntil([&] { return !values.empty(); }));

    EXPECT_EQ(Post("/__services/drop", {{"path", base}})["dropped"], 1);
    ASSERT_TRUE(StepUntil([&] { return !connection.open(); }));
    double cutAt = platform::Time::realtimeSinceStartup();
    // Both listeners hear of the gap; one added during it too, and it listens once the connection is back.
    ASSERT_TRUE(StepUntil([&] { return values.size() >= 2 && !children.empty(); }));
    EXPECT_TRUE(values[1].failed());
    EXPECT_TRUE(children[0].failed());
    Write(base + "/table/8", {{"seat", 2}});
    root.Child(base + "/table/8").AddValueChangedListener([&](const DatabaseEvent& e) { later.push_back(e); });

    ASSERT_TRUE(StepUntil([&] { return connection.open(); }));
    EXPECT_GE(platform::Time::realtimeSinceStartup() - cutAt, 1.0);
    // The value listeners hear the current value again, as a new subscription does.
    ASSERT_TRUE(StepUntil([&] { return values.size() >= 3 && later.size() >= 2; }));
    EXPECT_EQ(Json::parse(values[2].json), (Json{{"seat", 1}}));
    EXPECT_TRUE(later[0].failed());
    EXPECT_EQ(Json::parse(later[1].json), (Json{{"seat", 2}}));

    // Each listener is subscribed once: a change reaches it once.
    Write(base + "/action/c1", "two");
    Write(base + "/table/7/seat", 3);
    ASSERT_TRUE(StepUntil([&] { return values.size() >= 4; }));
    Step(2);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[1].ValueText(), "two");
    EXPECT_EQ(values.size(), 4u);
    EXPECT_EQ(Json::parse(values[3].json), (Json{{"seat", 3}}));
}

TEST_F(PlatformServicesTest, AMessageNestedBeyondTheDecodersDepthIsRefusedAndTheConnectionGoesOn) {
    std::string base = OwnPath();
    Write(base + "/deep", 1);
    auto& db = RealtimeDatabaseStandIn::Current();
    DatabaseReference root = db.GetReference(server().Url(""));
    std::vector<DatabaseEvent> values;
    int id = root.Child(base + "/deep").AddValueChangedListener([&](const DatabaseEvent& e) { values.push_back(e); });
    ASSERT_TRUE(StepUntil([&] { return !values.empty(); }));

    // 4 MB: an event of this listener whose value nests two million arrays deep.
    const int depth = 2000000;
    Json parts = Json::array({Json::array({R"({"kind":"database","id":)" + std::to_string(id) + R"(,"value":)", 1}),
                              Json::array({"[", depth}), Json::array({"]", depth}), Json::array({"}", 1})});
    EXPECT_EQ(Post("/__services/raw", {{"path", base}, {"parts", parts}})["sent"], 1);
    Write(base + "/deep", 2);
    ASSERT_TRUE(StepUntil([&] { return values.size() >= 2; }));
    EXPECT_EQ(values[1].json, "2");
    EXPECT_TRUE(ServiceConnection::Current().open());
    bool refused = false;
    for (const auto& w : warnings()) refused = refused || w.find("service connection: a message was refused") == 0;
    EXPECT_TRUE(refused);
}

TEST_F(PlatformServicesTest, TheExecutableFetchesTheServersScriptDocument) {
    // The document is the server's one for every client: the test sets it and puts back an empty one.
    Post("/__services/script", {{"PushMessaging", {{"GetToken", {{"answer", "scripted-device"}}}}}});
    bool finished = false, applied = false;
    FetchServiceScript(server().Url(""), [&](bool ok) {
        finished = true;
        applied = ok;
    });
    ASSERT_TRUE(StepUntil([&] { return finished; }));
    Post("/__services/script", Json::object());
    EXPECT_TRUE(applied);
    std::string token;
    PushMessagingStandIn::Current().AddTokenListener([&](const std::string& t) { token = t; });
    Step(2);
    EXPECT_EQ(token, "scripted-device");
}

}  // namespace
