// The connection manager's request queue on the clock, the outcomes of attempts, and the handshake's
// addresses and bearer header, with the polling request answered by the test.
#include <gtest/gtest.h>

#include "net/http/RpcTestKit.h"
#include "net/socket/SocketInitializer.h"
#include "net/socket/SocketTestKit.h"
#include "platform/rx/RxErrors.h"
#include "platform/time/WallClock.h"

namespace {

using socket_io::Socket;
using socket_io::SocketManager;
using socket_io::SystemEvents;

// Drives the real connection manager and initializer on one scene object, while ScriptedHttp holds
// each polling request until the test answers or fails it. The callbacks that MakeSocket puts on a
// socket append to one log, so a test checks the order of events as well as their presence. Time
// moves by Step, for frames, or by AdvanceRealtime, for seconds, and an outcome given to a request
// needs a Step before the manager has dealt with it. The handshake fixture further down builds on
// this one and replaces the WebSocket as well, so that the exchange after polling can be played by
// hand.
class SocketManagerTest : public rpc_test::RpcSceneFixture {
  protected:
    void SetUp() override {
        RpcSceneFixture::SetUp();
        SignIn();
        root = platform::SceneObject::Create("Sockets");
        manager = root->AddComponent<SocketManager>();
        root->AddComponent<socket_io::SocketInitializer>();
    }
    void TearDown() override {
        RpcSceneFixture::TearDown();
        // The wall clock is shared by the whole process and one test moves it to 2030; without the
        // reset, later tests would run with that date.
        platform::WallClock::Reset();
    }

    // A socket whose callbacks write into `log`.
    Socket* MakeSocket(const std::string& url = "http://127.0.0.1:9") {
        // The last argument is the reconnection switch that ends up in the manager's Reconnection;
        // true lets a failed reconnection queue the next one.
        Socket* s = Socket::Create(url, root->transform(), true)._socket;
        s->On(SystemEvents::connect, Socket::Action([this] { log.push_back("connect"); }));
        s->On(SystemEvents::connectTimeOut, Socket::Action([this] { log.push_back("timeout"); }));
        s->On(SystemEvents::reconnectAttempt, Socket::Action([this] { log.push_back("attempt"); }));
        s->On(SystemEvents::reconnectFailed, Socket::Action([this] { log.push_back("failed"); }));
        s->On(SystemEvents::reconnect,
              Socket::IntAction([this](int32_t n) { log.push_back("reconnected " + std::to_string(n)); }));
        s->On(SystemEvents::reconnecting,
              Socket::IntAction([this](int32_t n) { log.push_back("reconnecting " + std::to_string(n)); }));
        s->On(SystemEvents::connectError, Socket::ErrorAction([this](std::exception_ptr e) {
                  log.push_back("connectError " + platform::ErrorMessage(e));
              }));
        s->On(SystemEvents::reconnectError, Socket::ErrorAction([this](std::exception_ptr e) {
                  log.push_back("reconnectError " + platform::ErrorMessage(e));
              }));
        return s;
    }

    // count() includes requests that have ended, open() just those in flight: a request cancelled
    // by a timeout leaves count() at 1 and open() at 0.
    rpc_test::ScriptedHttp http;
    platform::SceneObject* root = nullptr;
    SocketManager* manager = nullptr;
    std::vector<std::string> log;
};

// The reconnection of a is queued first but due a second later, so both connections of b overtake
// it. It must still be waiting about 0.5 s on and have started at about 1.1 s.
TEST_F(SocketManagerTest, RequestsWaitForTheirDueTimeOnTheRealClock) {
    Socket* a = MakeSocket();
    Socket* b = MakeSocket("http://127.0.0.1:9/b");
    manager->Reconnect(a, 1);
    manager->Reconnect(a, 1);
    EXPECT_EQ(manager->PendingRequests().size(), 1u);
    // The dropped duplicate must not raise the callback either, hence one "attempt" for two calls.
    EXPECT_EQ(log, std::vector<std::string>{"attempt"});
    manager->Connect(b);
    // Connect has no check for duplicates: two calls add two requests, which with a's makes three.
    manager->Connect(b);
    EXPECT_EQ(manager->PendingRequests().size(), 3u);

    // The first request in list order that is due goes first: b's connection, due now.
    Step();
    EXPECT_TRUE(manager->IsRunning());
    ASSERT_EQ(http.count(), 1u);
    EXPECT_NE(http.last().url.find("/socket.io/"), std::string::npos);
    http.Fail("Cannot connect to destination host");
    // This frame ends the failed attempt without starting the next request, although b's second
    // one is already due; that takes the Step after it.
    Step();
    EXPECT_FALSE(manager->IsRunning());
    // b's second request goes next, a's reconnection only once its second has passed, whatever the wall
    // clock does meanwhile.
    Step();
    ASSERT_EQ(http.count(), 2u);
    http.Fail("Cannot connect to destination host");
    // If due times followed this date, the jump forward would make a's request due at once and the
    // count below would be 3 instead of 2.
    platform::WallClock::SetUtcNow(platform::DateTime(2030, 1, 1, 0, 0, 0, platform::DateTimeKind::Utc));
    AdvanceRealtime(0.5);
    EXPECT_EQ(http.count(), 2u);
    EXPECT_FALSE(manager->IsRunning());
    AdvanceRealtime(0.6);
    EXPECT_EQ(http.count(), 3u);
    EXPECT_TRUE(manager->IsRunning());
    // A request leaves the queue when its attempt starts, and the two failed connections of b have
    // put nothing back.
    EXPECT_TRUE(manager->PendingRequests().empty());
}

TEST_F(SocketManagerTest, AFailedFirstConnectionIsNotRetried) {
    Socket* a = MakeSocket();
    a->Connect("", a);
    Step();
    ASSERT_EQ(http.count(), 1u);
    // The expected error carries the status line, not this body text.
    http.Answer(403, "Unauthorized");
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"connectError HTTP/1.1 403 Forbidden"});
    EXPECT_TRUE(
        LoggedError("socket.io => socket.io - http://127.0.0.1:9 got an unknown error: HTTP/1.1 403 Forbidden"));
    // Five times the default delay of 1000 ms, so a retry queued by mistake would have gone out by
    // now.
    AdvanceRealtime(5.0);
    EXPECT_EQ(http.count(), 1u);
    EXPECT_TRUE(manager->PendingRequests().empty());
}

TEST_F(SocketManagerTest, AFirstConnectionThatTimesOutDisposesItsRequest) {
    Socket* a = MakeSocket();
    a->Connect("", a);
    Step();
    ASSERT_EQ(http.count(), 1u);
    // Just under the default TimeOut of 20000 ms; the next 0.2 s brings the total to 20.1 s and
    // over it.
    AdvanceRealtime(19.9);
    EXPECT_TRUE(log.empty());
    AdvanceRealtime(0.2);
    EXPECT_EQ(log, (std::vector<std::string>{"timeout", "connectError The operation has timed out."}));
    EXPECT_TRUE(LoggedError("socket.io => socket.io - http://127.0.0.1:9 connection timed out!!"));
    Step();
    EXPECT_EQ(http.open(), 0u);  // the polling request was taken out of flight
    AdvanceRealtime(3.0);
    EXPECT_EQ(http.count(), 1u);
}

TEST_F(SocketManagerTest, AFailedReconnectionQueuesTheNextOneASecondLaterForEver) {
    Socket* a = MakeSocket();
    manager->Reconnect(a, 1);
    // Each round waits 0.95 s, when the request must not have gone out yet, then 0.1 s more, which
    // passes the one-second delay. The Step after the failure queues the next request, so the
    // delay counts from there.
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        AdvanceRealtime(0.95);
        EXPECT_EQ(http.count(), static_cast<size_t>(attempt - 1));
        AdvanceRealtime(0.1);
        ASSERT_EQ(http.count(), static_cast<size_t>(attempt));
        http.Fail("lost");
        Step();
    }
    // The first "attempt" comes from the direct call. Each round then adds four entries, the last
    // being the "attempt" of the request queued next, so three rounds give 1 + 3 * 4 = 13.
    EXPECT_EQ(log, (std::vector<std::string>{"attempt", "reconnecting 1", "failed", "reconnectError lost", "attempt",
                                             "reconnecting 2", "failed", "reconnectError lost", "attempt",
                                             "reconnecting 3", "failed", "reconnectError lost", "attempt"}));
    ASSERT_EQ(manager->PendingRequests().size(), 1u);
    EXPECT_EQ(manager->PendingRequests()[0].attempt, 4);

    // Without reconnections the failure is the last.
    manager->Reconnection(false);
    // The fourth request was queued before the switch went off; it gets its time to start and is
    // then failed, after which nothing may follow.
    AdvanceRealtime(1.1);
    http.Fail("lost");
    Step();
    EXPECT_TRUE(manager->PendingRequests().empty());
}

TEST_F(SocketManagerTest, TheHandshakeKeepsTheAddressesQueryFirstAndTakesTheSessionId) {
    struct Case {
        const char* name;
        std::string token;
        std::string answer;
        std::string wsQuery;
    };
    // The address's own parameters come first, and "x", which has no value, is written as "x=".
    // With no object in the answer there is no session id, so the WebSocket address ends without a
    // sid.
    const Case cases[] = {
        {"an open packet", "account-1", R"(0{"sid":"abc","upgrades":["websocket"],"pingInterval":25000})",
         "?room=5&x=&EIO=4&transport=websocket&sid=abc"},
        {"an answer without an object", "", "ok", "?room=5&x=&EIO=4&transport=websocket"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SystemProxy::Instance()->_GlixToken(c.token);
        // Each case gets a port of its own, 9 and then 10, and with it a separate transport entry.
        // After the increment, n is also the number of requests expected so far.
        std::string host = "127.0.0.1:" + std::to_string(9 + n++);
        Socket* s = MakeSocket("http://" + host + "/?room=5&x");
        s->Connect("", s);
        Step();
        ASSERT_EQ(http.count(), static_cast<size_t>(n));
        const std::string& url = http.last().url;
        // A prefix check, because what follows "t=" is left open.
        EXPECT_EQ(url.rfind("http://" + host + "/socket.io/?room=5&x=&EIO=4&transport=polling&t=", 0), 0u) << url;
        EXPECT_EQ(rpc_test::Header(http.last(), "Authorization"), c.token.empty() ? "" : "Bearer " + c.token);
        http.Answer(200, c.answer);
        Step();
        // The transport is registered under scheme, host and port, without path or query.
        socket_io::WebSocketTrigger* trigger = manager->GetWebSocketTrigger("http://" + host);
        ASSERT_NE(trigger, nullptr);
        ASSERT_NE(trigger->WebSocket(), nullptr);
        EXPECT_EQ(trigger->WebSocket()->Url(), "ws://" + host + "/socket.io/" + c.wsQuery);
        EXPECT_EQ(s->Transport(), trigger);
        // The manager runs one attempt at a time, so this one has to end, within the three frames,
        // before the next case can start.
        Socket::Disconnect(s);
        Step(3);
        EXPECT_FALSE(manager->IsRunning());
    }
}

TEST_F(SocketManagerTest, TheBearerTokenNeverTravelsInTheClearOffLoopback) {
    struct Case {
        const char* name;
        std::string url;
        std::string error;
    };
    // The second host is a name that starts with "127.", so comparing prefixes is not enough. In
    // the third, "localhost:1" is the user part and the host is what follows the "@", as the
    // expected error shows.
    const Case cases[] = {
        {"plain http elsewhere", "http://game.test",
         "connectError socket.io => an unsafe game end point is refused: http://game.test"},
        {"a host that only begins like loopback", "http://127.attacker.example",
         "connectError socket.io => an unsafe game end point is refused: http://127.attacker.example"},
        {"a user part that hides the host", "http://localhost:1@attacker.example",
         "connectError socket.io => an unsafe game end point is refused: http://attacker.example"},
        {"another scheme", "ws://127.0.0.1:9",
         "connectError socket.io => only http and https game end points are supported"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Socket* s = MakeSocket(c.url);
        s->Connect("", s);
        Step(2);
        EXPECT_EQ(log, std::vector<std::string>{c.error});
    }
    // Counted over all four cases: each is refused before a request is made. The https address
    // below goes through although its host is not loopback.
    EXPECT_EQ(http.count(), 0u);
    Socket* secure = MakeSocket("https://game.test");
    secure->Connect("", secure);
    Step();
    EXPECT_EQ(http.count(), 1u);
}

}  // namespace

namespace {

// The whole handshake on stand-in connections: the test plays the server's side of each WebSocket.
class SocketHandshakeTest : public SocketManagerTest {
  protected:
    void SetUp() override {
        SocketManagerTest::SetUp();
        // The factory is static and the lambda holds this fixture, so TearDown has to clear it
        // before the fixture is gone.
        socket_io::SocketInitializer::WebSocketFactory = [this](const std::string& url) {
            auto ws = std::make_unique<socket_test::FakeWebSocket>(url);
            // The fake starts out connected by default; here the test decides when the connection
            // opens.
            ws->connected = false;
            urls.push_back(url);
            // The counter is allocated separately so that its address, kept in closedTo, stays
            // valid when the vector grows and after the connection is destroyed.
            closes.push_back(std::make_unique<int>(0));
            ws->closedTo = closes.back().get();
            made = ws.get();
            return ws;
        };
    }
    void TearDown() override {
        SocketManagerTest::TearDown();
        socket_io::SocketInitializer::WebSocketFactory = nullptr;
    }

    std::vector<std::string> urls;
    std::vector<std::unique_ptr<int>> closes;    // per connection made, outliving it
    socket_test::FakeWebSocket* made = nullptr;  // the last one, while its transport holds it
};

TEST_F(SocketHandshakeTest, PollingProbeAndUpgradeThenTheSocketConnectsASecondLater) {
    Socket* s = MakeSocket("https://game.test/fish");
    std::vector<std::string> got;
    s->On("x", Socket::Handler([&](const std::string& data) { got.push_back(data); }));
    manager->Connect(s);
    Step();
    ASSERT_EQ(http.count(), 1u);
    EXPECT_EQ(http.last().url.rfind("https://game.test/socket.io/?EIO=4&transport=polling&t=", 0), 0u);
    http.Answer(200, R"(0{"sid":"s9","upgrades":["websocket"]})");
    Step();
    // https becomes wss, and the path "/fish" is not in the address: it is the namespace, sent
    // later in "40/fish".
    ASSERT_EQ(urls, std::vector<std::string>{"wss://game.test/socket.io/?EIO=4&transport=websocket&sid=s9"});
    EXPECT_EQ(s->sceneObject()->parent()->name(), "WebSocket - https://game.test");

    Step(3);
    EXPECT_TRUE(made->sent.empty());  // waits for the connection
    made->connected = true;
    Step();
    EXPECT_EQ(made->sent, std::vector<std::string>{"2probe"});
    made->EnqueueMessage("3probe");
    Step(2);
    // The probe's answer triggers the upgrade packet "5" and then the namespace's connect packet.
    EXPECT_EQ(made->sent, (std::vector<std::string>{"2probe", "5", "40/fish"}));
    EXPECT_TRUE(s->IsConnected());
    EXPECT_TRUE(log.empty());
    // The socket counts as connected already, but its callback comes about a second later, and the
    // attempt ends with it.
    AdvanceRealtime(1.05);
    EXPECT_EQ(log, std::vector<std::string>{"connect"});
    EXPECT_FALSE(manager->IsRunning());

    made->EnqueueMessage(R"(42/fish,["x","e30="])");
    Step();
    // With a namespace in the header, the handler gets just the data, quotes included.
    EXPECT_EQ(got, std::vector<std::string>{"\"e30=\""});

    // A reconnection while the transport is up skips the polling; the connection it replaces is closed.
    log.clear();
    manager->Reconnect(s, 1);
    AdvanceRealtime(1.05);
    EXPECT_EQ(http.count(), 1u);
    ASSERT_EQ(urls.size(), 2u);
    // No polling took place, so there is no session id to pass on.
    EXPECT_EQ(urls[1], "wss://game.test/socket.io/?EIO=4&transport=websocket");
    EXPECT_EQ(*closes[0], 1);
    EXPECT_EQ(log, (std::vector<std::string>{"attempt", "reconnecting 1"}));
    EXPECT_FALSE(s->IsConnected());
    made->connected = true;
    Step();
    made->EnqueueMessage("3probe");
    Step(2);
    AdvanceRealtime(1.05);
    EXPECT_EQ(log, (std::vector<std::string>{"attempt", "reconnecting 1", "reconnected 1"}));
    got.clear();
    made->EnqueueMessage(R"(42/fish,["x","e30="])");
    Step();
    EXPECT_EQ(got.size(), 1u);  // heard once, not once per handshake
}

TEST_F(SocketHandshakeTest, AnAttemptCutAtTheLimitClosesItsWebSocket) {
    Socket* s = MakeSocket("https://game.test");
    manager->Connect(s);
    Step();
    http.Answer(200, R"(0{"sid":"s1"})");
    Step();
    ASSERT_EQ(urls.size(), 1u);
    // The polling was answered but the WebSocket never opens, so the limit has to cover this wait
    // too.
    AdvanceRealtime(20.1);
    EXPECT_EQ(log, (std::vector<std::string>{"timeout", "connectError The operation has timed out."}));
    Step();
    EXPECT_EQ(*closes[0], 1);
    EXPECT_FALSE(manager->IsRunning());
}

// The handshake's ping times beyond 32 bits are held at the longest; one beyond 64 bits, a fraction or a
// text leaves the time unset (the reader took 2^64 - 1 for -1 before).
TEST(SocketInitializerPollingAnswer, PingTimesOutsideTheirRangeAreHeldOrLeftOut) {
    struct Case {
        const char* name;
        const char* value;
        int32_t ping;
    };
    // The values are raw JSON text, so numbers, null and a string can share one table. 2^64 - 1
    // exceeds the signed 64-bit maximum and gives 0, whereas 2^53 fits and is held at INT32_MAX.
    const std::vector<Case> cases = {
        {"25 s", "25000", 25000},
        {"2^31", "2147483648", INT32_MAX},
        {"2^53", "9007199254740992", INT32_MAX},
        {"2^64 - 1", "18446744073709551615", 0},
        {"-1", "-1", -1},
        {"1e300", "1e300", 0},
        {"null", "null", 0},
        {"a text", "\"n/a\"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text =
            std::string(R"(0{"sid":"abc","pingInterval":)") + c.value + R"(,"pingTimeout":)" + c.value + "}";
        const auto answer = socket_io::SocketInitializer::ParsePollingAnswer(text);
        // An unusable time must not cost the rest of the answer: the session id is still read.
        EXPECT_EQ(answer.sid, "abc");
        EXPECT_EQ(answer.pingInterval, c.ping);
        EXPECT_EQ(answer.pingTimeout, c.ping);
    }
}

}  // namespace
