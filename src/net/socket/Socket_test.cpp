// The endpoint: event frames it writes, the dispatch of received texts by event name, acknowledgements,
// the system-event callbacks, and the frames it drops without stopping the frame.
#include <gtest/gtest.h>

#include "net/socket/SocketTestKit.h"
#include "platform/testing/EngineFixture.h"

namespace {

using socket_io::Socket;
using socket_io::SystemEvents;
using socket_test::Channel;

// Exercises a socket on a fake connection in an empty scene, mostly through Channel, which builds
// the state a finished handshake leaves. What the socket writes is read from the fake's sent list.
// Incoming texts take one of two ways: straight into OnRecvWebSocketPacket, which acts at once, or
// through Receive, which queues them on the connection so that they pass the transport during the
// next Step. The two differ in form, since the transport rewrites plain event frames before the
// socket sees them.
class SocketTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([](platform::Scene&) {});
    }
};

TEST_F(SocketTest, WithoutATransportNothingIsSentAndNoIdIsUsed) {
    platform::SceneObject* root = platform::SceneObject::Create("Sockets");
    root->AddComponent<socket_io::SocketManager>();
    root->AddComponent<socket_io::SocketInitializer>();
    // Passing false here is what the check of Reconnection() below relies on: creating a socket
    // sets the manager's switch.
    Socket* socket = Socket::Create("https://game.test", root->transform(), false)._socket;
    ASSERT_NE(socket, nullptr);
    EXPECT_EQ(socket->sceneObject()->name(), "socket.io - https://game.test");
    EXPECT_EQ(socket->sceneObject()->parent(), root);
    EXPECT_FALSE(root->GetComponent<socket_io::SocketManager>()->Reconnection());
    socket->Emit("x", "data", [](const std::string&) {});
    // -1 means that no id has been given out. A dropped Emit must not use one, even with a
    // callback.
    EXPECT_EQ(socket->_idGenerator, -1);
    EXPECT_FALSE(socket->IsConnected());

    // Ending it while it is still connecting leaves the manager's object alone.
    Socket::Disconnect(socket);
    // Destroyed objects are looked for after a frame. The socket still hangs directly under
    // "Sockets" here, so destroying its parent, as happens with a transport, would take the
    // manager along.
    Step();
    EXPECT_NE(Find("Sockets"), nullptr);
    EXPECT_EQ(Find("Sockets/socket.io - https://game.test"), nullptr);
}

TEST_F(SocketTest, EmitWritesEventFramesWithAckIds) {
    Channel c = Channel::Make();
    c.socket->Emit("x");
    c.socket->Emit("fire", "QUJD");
    c.socket->EmitJson("ms", R"({"timestamp":"1.5"})");
    c.socket->Emit("a", "1", [](const std::string&) {});
    c.socket->Emit("b", "2", [](const std::string&) {});
    c.socket->Emit("c", "3");
    // The id follows "42" directly: the first callback gives "420", the second "421". Emit puts
    // its data in quotes while EmitJson inserts the text as it is.
    EXPECT_EQ(c.ws->sent,
              (std::vector<std::string>{R"(42["x"])", R"(42["fire","QUJD"])", R"(42["ms",{"timestamp":"1.5"}])",
                                        R"(420["a","1"])", R"(421["b","2"])", R"(42["c","3"])"}));
    // Two callbacks used the ids 0 and 1; the calls without one used none.
    EXPECT_EQ(c.socket->_idGenerator, 1);
    // A socket of a namespace writes it into the header.
    Channel named = Channel::Make("https://game.test/fish");
    named.socket->Emit("x", "1");
    EXPECT_EQ(named.ws->sent, std::vector<std::string>{R"(42/fish,["x","1"])"});
    EXPECT_EQ(named.socket->Namespace(), "/fish");
    EXPECT_TRUE(named.socket->HasNamespace());
}

TEST_F(SocketTest, ReceivedTextsReachTheHandlerOfTheirName) {
    Channel c = Channel::Make();
    std::vector<std::string> got;
    c.socket->On("fire", Socket::Handler([&](const std::string& t) { got.push_back("fire:" + t); }));
    c.socket->On("ms", Socket::Handler([&](const std::string& t) { got.push_back("ms:" + t); }));
    c.socket->On("ms", Socket::Handler([&](const std::string& t) { got.push_back("ms2:" + t); }));  // replaces
    struct Case {
        const char* name;
        std::string text;
        std::string expected;  // "" when nothing is called
    };
    // A text that starts at the bracket is handed on from the name's quote to the closing bracket,
    // while one with its header kept gives just the data. In "425" the id is 5, in "439" it is 9,
    // for which no callback is waiting.
    const Case cases[] = {
        {"rewritten frame", R"(["fire","QUJD"])", R"(fire:"fire","QUJD"])"},
        {"the later handler of a name", R"(["ms","e30="])", R"(ms2:"ms","e30="])"},
        {"kept header with an id", R"(425["fire", "QUJD"])", R"(fire:"QUJD")"},
        {"no handler", R"(["other","x"])", ""},
        {"another namespace", R"(42/fish,["fire","QUJD"])", ""},
        {"an event without data", R"(["fire"])", ""},
        {"a header event without data", R"(425["fire"])", ""},
        {"no body", "42", ""},
        {"ack without a callback", R"(439["x"])", ""},
        {"an empty text", "", ""},
        {"probe answer", "3probe", ""},
    };
    for (const auto& c2 : cases) {
        SCOPED_TRACE(c2.name);
        got.clear();
        c.socket->OnRecvWebSocketPacket(c2.text);
        if (c2.expected.empty()) {
            // The message after << is evaluated only when the check fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(got.empty()) << got.front();
        } else {
            EXPECT_EQ(got, std::vector<std::string>{c2.expected});
        }
    }
    // Texts that reach no handler are dropped without logging an error.
    EXPECT_TRUE(errors().empty());
}

TEST_F(SocketTest, AnAckReachesItsCallbackOnce) {
    Channel c = Channel::Make();
    std::vector<std::string> acks;
    c.socket->Emit("a", "1", [&](const std::string& t) { acks.push_back(t); });
    // "43" followed by id 0, the id of the Emit above. The callback gets the whole array with its
    // brackets and is gone afterwards, so the second answer finds nothing.
    c.socket->OnRecvWebSocketPacket(R"(430["ok"])");
    c.socket->OnRecvWebSocketPacket(R"(430["again"])");
    EXPECT_EQ(acks, std::vector<std::string>{R"(["ok"])"});
}

TEST_F(SocketTest, AFailingHandlerIsLoggedAndTheFrameGoesOn) {
    Channel c = Channel::Make();
    std::vector<std::string> got;
    c.socket->On("bad", Socket::Handler([](const std::string&) { throw std::runtime_error("broken"); }));
    c.socket->On("good", Socket::Handler([&](const std::string& t) { got.push_back(t); }));
    // Both frames are queued before the Step, so the second one shows that the exception did not
    // stop the handling of the rest.
    c.Receive(R"(42["bad","x"])");
    c.Receive(R"(42["good","y"])");
    Step();
    EXPECT_EQ(got, std::vector<std::string>{R"("good","y"])"});
    EXPECT_TRUE(LoggedError("broken"));
}

TEST_F(SocketTest, SystemEventsAreSetByNameOrValueAndMisusesAreLogged) {
    Channel c = Channel::Make();
    int connects = 0;
    // A system event's name given as text sets the same callback as its enum value.
    c.socket->On("connect", Socket::Action([&] { ++connects; }));
    ASSERT_TRUE(c.socket->OnConnect());
    c.socket->OnConnect()();
    EXPECT_EQ(connects, 1);
    c.socket->On(SystemEvents::reconnect, Socket::IntAction([](int32_t) {}));
    EXPECT_TRUE(c.socket->OnReconnect());
    c.socket->On("connectError", Socket::ErrorAction([](std::exception_ptr) {}));
    EXPECT_TRUE(c.socket->OnConnectError());

    struct Case {
        const char* name;
        std::function<void()> misuse;
        std::string error;
    };
    // A name that is no system event is reported as Max, which is why the first message does not
    // mention "ms". The others pair a real event with a callback type it does not take, or remove
    // something that was not set.
    const Case cases[] = {
        {"not a system event", [&] { c.socket->On("ms", Socket::Action([] {})); },
         "Max event can not be handled by Action callback (Try the other On() methods)"},
        {"int callback of connect", [&] { c.socket->On(SystemEvents::connect, Socket::IntAction([](int32_t) {})); },
         "connect event can not be handled by Action<int> callback (Try the other On() methods)"},
        {"error callback of reconnect",
         [&] { c.socket->On(SystemEvents::reconnect, Socket::ErrorAction([](std::exception_ptr) {})); },
         "reconnect event can not be handled by Action<Exception> callback (Try the other On() methods)"},
        {"off of a name without handler", [&] { c.socket->Off("nothing"); },
         "nothing is not assigned anywhere (Maybe mistyping eventName?"
         "?)"},
        {"off of Max", [&] { c.socket->Off(SystemEvents::Max); }, "Max is not a system event"},
    };
    for (const auto& item : cases) {
        SCOPED_TRACE(item.name);
        // Cleared before each misuse, so an error left by an earlier case cannot satisfy the
        // check.
        ClearLog();
        item.misuse();
        EXPECT_TRUE(LoggedError(item.error)) << (errors().empty() ? "" : errors().back());
    }
    c.socket->Off("connect");
    EXPECT_FALSE(c.socket->OnConnect());
    c.socket->On("fire", Socket::Handler([](const std::string&) {}));
    c.socket->Off("fire");
    EXPECT_FALSE(c.socket->HasHandler("fire"));
}

TEST_F(SocketTest, DisconnectEndsTheTransportWithItsSockets) {
    Channel c = Channel::Make();
    int disconnects = 0;
    c.socket->On(SystemEvents::disconnect, Socket::Action([&] { ++disconnects; }));
    EXPECT_TRUE(c.socket->IsConnected());
    Socket::Disconnect(c.socket);
    EXPECT_EQ(disconnects, 1);
    // Read before the Step: the transport owns the fake connection, so the pointer is no longer
    // valid once the transport is destroyed. The callback and the close happen within Disconnect
    // itself.
    EXPECT_EQ(c.ws->closes, 1);
    Step();
    EXPECT_EQ(Find("Sockets/WebSocket - https://game.test"), nullptr);
    EXPECT_NE(Find("Sockets"), nullptr);
    // The table keeps the destroyed transport's entry; a new one can take the address.
    EXPECT_EQ(c.manager->GetWebSocketTrigger("https://game.test"), nullptr);
}

}  // namespace
