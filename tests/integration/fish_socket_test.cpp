// The fish tables' socket channel against the stand-in server, on real sockets: the polling handshake
// with the account token, the WebSocket with its probe and upgrade, the greeting "connect_result", events
// both ways as Base64 JSON, the heartbeat, a dropped connection and its reconnection, refused handshakes
// and wss (the relay between seated players: fish_table_test.cpp). Each test signs in as a player of its
// own, so the control paths that reach "one player's connections" touch no other test.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "DevServer.h"
#include "IntegrationSupport.h"
#include "fish/net/FishMachineProxy.h"
#include "net/http/RpcTestKit.h"
#include "net/socket/Socket.h"
#include "net/socket/SocketIOManager.h"
#include "net/socket/SocketInitializer.h"
#include "net/socket/SocketManager.h"
#include "net/socket/WebSocketTrigger.h"
#include "net/socket/WebSocketWrapper.h"
#include "platform/core/Time.h"
#include "platform/net/HttpClient.h"

namespace {

using glix::integration::DevServer;
using platform::Json;

class FishSocketTest : public rpc_test::RpcSceneFixture {
  protected:
    void SetUp() override {
        ASSERT_TRUE(server().ok()) << server().error;
        RpcSceneFixture::SetUp();
        SignIn(server().Url(""));
        platform::HttpClient::ForCurrentEngine()->SetCaFile(server().caFile);
        session_ = Control("POST", "/__control/tokens", {{"uid", Uid()}});
        SystemProxy::Instance()->_GlixToken(session_["glixToken"].get<std::string>());
        platform::SceneObject* fish = platform::SceneObject::Create("FishMachine");
        fish->AddComponent<FishMachineProxy>()->OwnerFortIndex(0);
    }

    static const DevServer& server() { return DevServer::Get(); }
    static std::string Uid() { return glix::integration::OwnTestPath(""); }

    // Steps frames (a frame of the manual clock per 2 ms of the wall clock, so that a second of the game
    // lets the sockets work) until `done` holds; a wall-clock bound keeps a hung exchange from hanging.
    bool StepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(30)) {
        return glix::integration::StepUntil([this] { Step(); }, done, limit, std::chrono::milliseconds(2));
    }
    // Steps `seconds` of the manual clock at the same pace.
    void StepFor(double seconds) {
        double end = platform::Time::realtimeSinceStartup() + seconds;
        StepUntil([&] { return platform::Time::realtimeSinceStartup() >= end; });
    }

    static Json Control(const std::string& method, const std::string& path, const Json& body = Json::object()) {
        return glix::integration::Control(method, path, body);
    }
    // Sends an event to this test's player's connections, as the game server does on its own.
    void ServerSends(const std::string& event, const Json& data) {
        Json answer = Control("POST", "/__control/sockets/emit", {{"uid", Uid()}, {"event", event}, {"data", data}});
        EXPECT_GE(answer.value("sent", 0), 1) << event;
    }

    // A fish table's socket service with its connection manager, connecting to `endpoint` at its start
    // (the next frame).
    SocketIOManager* MakeTable(const std::string& name, const std::string& endpoint,
                               std::vector<std::string> rows = {"echo"}) {
        PlayerProxy::Instance()->GameEndPoint(endpoint);
        platform::SceneObject* object = platform::SceneObject::Create(name);
        auto* table = object->AddComponent<SocketIOManager>();
        table->_BuildVersion = BuildVersion::BuildGlixServerVersion;
        for (const auto& row : rows) table->_OnSocketIOReceiveData.push_back(SocketIOReceiveData{row, {}, {}, {}});
        platform::SceneObject* connection = object->CreateChild("Connection");
        connection->AddComponent<socket_io::SocketManager>();
        connection->AddComponent<socket_io::SocketInitializer>();
        return table;
    }
    // A socket under a connection manager of its own ("Sockets"), not yet connecting; `manager` gets the
    // manager when given.
    socket_io::Socket* MakeSocket(socket_io::SocketManager** manager = nullptr) {
        platform::SceneObject* object = platform::SceneObject::Create("Sockets");
        auto* made = object->AddComponent<socket_io::SocketManager>();
        object->AddComponent<socket_io::SocketInitializer>();
        if (manager) *manager = made;
        return socket_io::Socket::Create(server().Url(""), object->transform(), true)._socket;
    }
    // Whether an event sent on `socket` comes back from the server's echo as it went.
    bool Echoes(socket_io::Socket* socket) {
        std::vector<std::string> echoes;
        socket->On("echo", socket_io::Socket::Handler([&](const std::string& body) { echoes.push_back(body); }));
        socket->Emit("echo", "eyJhIjoxfQ==");
        bool back = StepUntil([&] { return !echoes.empty(); });
        socket->Off("echo");
        EXPECT_TRUE(back);
        return back && echoes[0] == "\"echo\",\"eyJhIjoxfQ==\"]";
    }
    // What a table's heartbeat raised.
    struct Heartbeats {
        std::vector<double> offsets;
        std::vector<std::string> delays;
    };
    // A table whose heartbeat listeners record into `seen`, once its first connection is up; null when it
    // does not come up.
    SocketIOManager* HeartbeatTable(Heartbeats& seen) {
        SocketIOManager* table = MakeTable("Table", server().Url(""));
        table->_OnServerTimeOffset.AddListener([&seen](const double& v) { seen.offsets.push_back(v); });
        table->_OnSocketMS.AddListener([&seen](const std::string& v) { seen.delays.push_back(v); });
        return Ready(table) ? table : nullptr;
    }
    // Steps until the table's first connection is up and the greeting has arrived.
    bool Ready(SocketIOManager* table) {
        return StepUntil([&] { return table->IsSocketIOReady() && !table->GlixGameToken().empty(); });
    }

    Json session_;
};

TEST_F(FishSocketTest, TheFirstConnectionTakesTheGameTokenOfTheGreetingAndEventsCarryIt) {
    SocketIOManager* table = MakeTable("Table", server().Url(""));
    std::vector<std::string> results;
    table->_OnSocketConnectResult.AddListener([&](const std::string& r) { results.push_back(r); });
    std::vector<Json> empty;
    table->_OnSocketIOReceiveData[0]._OnReceiveEmptyData.AddListener([&](const Json& j) { empty.push_back(j); });

    ASSERT_TRUE(Ready(table));
    EXPECT_EQ(table->GlixGameToken(), session_["gameToken"].get<std::string>());
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].rfind("\"connect_result\",\"", 0), 0u) << results[0];
    EXPECT_TRUE(table->Socket()->IsConnected());
    EXPECT_EQ(table->serverUrl, server().Url(""));

    // Out with the game token added, back with the token the server echoes.
    ASSERT_TRUE(table->SendData("echo", Json{{"code", 200}, {"seat", 3}}));
    ASSERT_TRUE(StepUntil([&] { return !empty.empty(); }));
    EXPECT_EQ(empty[0]["gameToken"], session_["gameToken"]);
    EXPECT_EQ(empty[0]["seat"], 3);
    EXPECT_EQ(empty[0]["code"], 200);
}

TEST_F(FishSocketTest, TheHeartbeatGivesTheServerOffsetAndTheDelay) {
    Heartbeats seen;
    SocketIOManager* table = HeartbeatTable(seen);
    ASSERT_NE(table, nullptr);
    const std::vector<double>& offsets = seen.offsets;
    const std::vector<std::string>& delays = seen.delays;

    ASSERT_TRUE(StepUntil([&] { return delays.size() >= 2; }));
    ASSERT_GE(offsets.size(), 2u);
    EXPECT_LT(std::abs(offsets[0]), 5.0);
    EXPECT_DOUBLE_EQ(table->ServerDifTs(), offsets.back());
    int64_t ms = std::stoll(delays[0]);
    EXPECT_GE(ms, 0);
    EXPECT_LT(ms, 3000);
    // Still checking, still connected: no delay was over the limit.
    EXPECT_TRUE(table->IsCheckConnectStatus());
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(FishSocketTest, ADroppedConnectionIsReportedAndReconnectedASecondLater) {
    socket_io::Socket* socket = MakeSocket();
    ASSERT_NE(socket, nullptr);
    int connects = 0, disconnects = 0;
    std::vector<int32_t> reconnects;
    double droppedAt = -1, reconnectingAt = -1;
    socket->On(socket_io::SystemEvents::connect, socket_io::Socket::Action([&] { ++connects; }));
    socket->On(socket_io::SystemEvents::disconnect, socket_io::Socket::Action([&] {
                   ++disconnects;
                   droppedAt = platform::Time::realtimeSinceStartup();
               }));
    socket->On(socket_io::SystemEvents::reconnecting,
               socket_io::Socket::IntAction([&](int32_t) { reconnectingAt = platform::Time::realtimeSinceStartup(); }));
    socket->On(socket_io::SystemEvents::reconnect,
               socket_io::Socket::IntAction([&](int32_t attempt) { reconnects.push_back(attempt); }));
    socket->Connect(server().Url(""));

    ASSERT_TRUE(StepUntil([&] { return connects == 1; }));
    ASSERT_TRUE(socket->IsConnected());
    EXPECT_EQ(Control("POST", "/__control/sockets/drop", {{"uid", Uid()}})["dropped"], 1);

    ASSERT_TRUE(StepUntil([&] { return !reconnects.empty(); }));
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(reconnects, std::vector<int32_t>{1});
    EXPECT_GE(reconnectingAt - droppedAt, 1.0);
    EXPECT_LT(reconnectingAt - droppedAt, 1.5);
    EXPECT_EQ(connects, 1);

    // The new connection carries events again.
    ASSERT_TRUE(socket->IsConnected());
    EXPECT_TRUE(Echoes(socket));
}

TEST_F(FishSocketTest, ABinaryFrameIsDroppedWithANoteAndTheTableKeepsItsConnection) {
    SocketIOManager* table = MakeTable("Table", server().Url(""));
    std::vector<Json> empty;
    table->_OnSocketIOReceiveData[0]._OnReceiveEmptyData.AddListener([&](const Json& j) { empty.push_back(j); });
    std::vector<std::string> errors;
    table->SocketManager()->_OnReceiveSocketError.AddListener([&](const std::string& e) { errors.push_back(e); });
    ASSERT_TRUE(Ready(table));
    socket_io::WebSocketWrapper* connection = table->Socket()->Transport()->WebSocket();

    // The server's binary frame goes out before the echo's answer on the same connection.
    ASSERT_TRUE(table->SendData("test_binary", Json{{"code", 200}}));
    ASSERT_TRUE(table->SendData("echo", Json{{"code", 200}}));
    ASSERT_TRUE(StepUntil([&] { return !empty.empty(); }));
    // A reconnection would have been due a second later.
    StepFor(2.0);
    EXPECT_TRUE(errors.empty());
    EXPECT_TRUE(Confirms().empty());
    EXPECT_TRUE(Alerts().empty());
    ASSERT_NE(table->Socket(), nullptr);
    EXPECT_EQ(table->Socket()->Transport()->WebSocket(), connection);
    EXPECT_TRUE(table->Socket()->IsConnected());
    bool noted = false;
    for (const auto& w : warnings()) noted = noted || w.find("binary message of 4 bytes dropped") != std::string::npos;
    EXPECT_TRUE(noted);
}

TEST_F(FishSocketTest, AReconnectionBesideALiveConnectionOpensASessionOfItsOwn) {
    socket_io::SocketManager* manager = nullptr;
    socket_io::Socket* socket = MakeSocket(&manager);
    ASSERT_NE(socket, nullptr);
    int connects = 0, failures = 0;
    std::vector<int32_t> reconnects;
    socket->On(socket_io::SystemEvents::connect, socket_io::Socket::Action([&] { ++connects; }));
    socket->On(socket_io::SystemEvents::reconnectFailed, socket_io::Socket::Action([&] { ++failures; }));
    socket->On(socket_io::SystemEvents::reconnect,
               socket_io::Socket::IntAction([&](int32_t attempt) { reconnects.push_back(attempt); }));
    socket->Connect(server().Url(""));
    ASSERT_TRUE(StepUntil([&] { return connects == 1; }));
    socket_io::WebSocketTrigger* transport = socket->Transport();
    socket_io::WebSocketWrapper* first = transport->WebSocket();

    // An error while the connection is live queues a reconnection that skips the handshake.
    first->EnqueueError("WebSocket send failed: a test");
    ASSERT_TRUE(StepUntil([&] { return !reconnects.empty() || failures > 0; }));
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(reconnects, std::vector<int32_t>{1});
    EXPECT_NE(transport->WebSocket(), first);
    EXPECT_EQ(transport->WebSocket()->Url().find("sid="), std::string::npos) << transport->WebSocket()->Url();
    ASSERT_TRUE(socket->IsConnected());
    EXPECT_TRUE(manager->PendingRequests().empty());
    EXPECT_TRUE(Echoes(socket));
}

TEST_F(FishSocketTest, AHeartbeatAnswerStampedFarInTheFutureCountsAsNoDelay) {
    Heartbeats seen;
    SocketIOManager* table = HeartbeatTable(seen);
    ASSERT_NE(table, nullptr);
    std::vector<double>& offsets = seen.offsets;
    std::vector<std::string>& delays = seen.delays;
    // No heartbeat of the client's own from here on: only the answers below.
    table->CloseCheckSocketConnectStatus();
    StepFor(1.0);
    offsets.clear();
    delays.clear();

    for (double stamp : {1e300, 1e17}) {
        SCOPED_TRACE(stamp);
        offsets.clear();
        ServerSends("ms", {{"code", 200}, {"data", {{"serverTs", 1.8e12}, {"requestTs", stamp}}}});
        ASSERT_TRUE(StepUntil([&] { return !offsets.empty(); }));
        EXPECT_TRUE(delays.empty()) << delays.front();
    }
    EXPECT_TRUE(table->Socket()->IsConnected());
    EXPECT_TRUE(Alerts().empty());
}

TEST_F(FishSocketTest, AHandshakeWithoutALiveTokenEndsInOnConnectErrorAndIsNotRetried) {
    SystemProxy::Instance()->_GlixToken("not-a-live-token");
    socket_io::SocketManager* manager = nullptr;
    socket_io::Socket* socket = MakeSocket(&manager);
    ASSERT_NE(socket, nullptr);
    std::vector<std::string> errors;
    int attempts = 0;
    socket->On(socket_io::SystemEvents::connectError, socket_io::Socket::ErrorAction([&](std::exception_ptr e) {
                   errors.push_back(platform::ErrorMessage(e));
               }));
    socket->On(socket_io::SystemEvents::reconnectAttempt, socket_io::Socket::Action([&] { ++attempts; }));
    socket->Connect(server().Url(""));

    ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
    EXPECT_NE(errors[0].find("403"), std::string::npos) << errors[0];
    StepFor(3.0);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(attempts, 0);
    EXPECT_TRUE(manager->PendingRequests().empty());
    EXPECT_FALSE(manager->IsRunning());
    EXPECT_FALSE(socket->IsConnected());
}

TEST_F(FishSocketTest, ServerSentCodesReachTheirListeners) {
    SocketIOManager* table = MakeTable("Table", server().Url(""), {"get_seat_result"});
    std::vector<std::string> exits;
    int expired = 0;
    std::vector<Json> data;
    table->_OnGotoExitRoom.AddListener([&](const std::string& m) { exits.push_back(m); });
    table->_OnGlixTokenExpire.AddListener([&] { ++expired; });
    table->_OnSocketIOReceiveData[0]._OnDicReceiveData.AddListener([&](const Json& j) { data.push_back(j); });
    ASSERT_TRUE(Ready(table));

    ServerSends("connect_result", {{"code", 419}, {"message", "table closed"}});
    ASSERT_TRUE(StepUntil([&] { return !exits.empty(); }));
    EXPECT_EQ(exits[0], "table closed");

    ServerSends("connect_result", {{"code", 400}});
    ASSERT_TRUE(StepUntil([&] { return expired == 1; }));

    ServerSends("get_seat_result", {{"code", "5512.005"}, {"data", {{"seat", 2}}}});
    ASSERT_TRUE(StepUntil([&] { return !data.empty(); }));
    EXPECT_EQ(data[0], (Json{{"seat", 2}, {"code", "5512.005"}}));
}

TEST_F(FishSocketTest, TheChannelRunsOverWssTrustingTheTestAuthority) {
    SocketIOManager* table = MakeTable("Table", server().TlsUrl(""));
    std::vector<Json> empty;
    table->_OnSocketIOReceiveData[0]._OnReceiveEmptyData.AddListener([&](const Json& j) { empty.push_back(j); });
    ASSERT_TRUE(Ready(table));
    socket_io::WebSocketTrigger* transport = table->Socket()->Transport();
    ASSERT_NE(transport, nullptr);
    EXPECT_EQ(
        transport->WebSocket()->Url().rfind(
            "wss://127.0.0.1:" + std::to_string(server().tlsPort) + "/socket.io/?EIO=4&transport=websocket&sid=", 0),
        0u)
        << transport->WebSocket()->Url();
    ASSERT_TRUE(table->SendData("echo", Json{{"code", 200}}));
    ASSERT_TRUE(StepUntil([&] { return !empty.empty(); }));
    EXPECT_EQ(empty[0]["gameToken"], session_["gameToken"]);
}

}  // namespace
