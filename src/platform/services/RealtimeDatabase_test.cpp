// The realtime database stand-in's own tree: references by path, child-changed and value-changed
// listeners, errors, and refused subscriptions; the service connection's addresses and its attempts to
// come back (the road over the stand-in server: tests/integration/platform_services_test.cpp).
#include "platform/services/RealtimeDatabase.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/services/ServiceConnection.h"
#include "platform/testing/EngineFixture.h"

namespace platform::services {
namespace {

// The members are initialised in the order they stand: root needs db. The listener from Collect
// writes into events, so it must not be called after the fixture is gone.
class RealtimeDatabaseTest : public platform::testing::EngineFixture {
  protected:
    RealtimeDatabaseStandIn& db = RealtimeDatabaseStandIn::Current();
    // An empty end point is no server address, so these tests run on the own tree.
    DatabaseReference root = db.GetReference("");
    std::vector<DatabaseEvent> events;
    DatabaseListener Collect() {
        return [this](const DatabaseEvent& e) { events.push_back(e); };
    }
};

TEST_F(RealtimeDatabaseTest, ReferencesNormaliseTheirPaths) {
    EXPECT_EQ(root.path(), "");
    EXPECT_EQ(root.Child("/action//all/").path(), "action/all");
    // A relative path may hold several segments; the key is only the last of them.
    EXPECT_EQ(root.Child("action").Child("room/3").key(), "3");
    EXPECT_EQ(root.Child(""), root);
    DatabaseReference none;
    EXPECT_FALSE(none.valid());
    EXPECT_FALSE(none.Child("x").valid());
    EXPECT_EQ(none.AddChildChangedListener(Collect()), 0);
    EXPECT_FALSE(db.remote());
}

TEST_F(RealtimeDatabaseTest, ChildChangedComesOnlyForAnExistingChildRewritten) {
    // The value is a JSON string whose content happens to be JSON text, not an object.
    db.Write("action/player/c1", R"({"action":"newBox"})");
    DatabaseReference topic = root.Child("action/player");
    int id = topic.AddChildChangedListener(Collect());
    Step();
    EXPECT_TRUE(events.empty());  // what exists when listening starts is not delivered

    db.Write("action/player/c2", "added");                   // a new child
    db.Write("action/player/c1", R"({"action":"newBox"})");  // the same value
    Step();
    EXPECT_TRUE(events.empty());

    db.Write("action/player/c1", R"({"action":"giftSent"})");
    // Replaces the whole parent, yet c1 keeps its value, so only c2 counts as changed, from
    // "added" to "again".
    db.Write("action/player", Json{{"c1", R"({"action":"giftSent"})"}, {"c2", "again"}});  // c2 rewritten
    db.Write("action/player/c2", nullptr);                                                 // removed
    EXPECT_TRUE(events.empty());                                                           // never inside the write
    Step();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].key, "c1");
    // The event's json is the string with its quotes and escapes; ValueText undoes them.
    EXPECT_EQ(events[0].json, R"("{\"action\":\"giftSent\"}")");
    EXPECT_EQ(events[0].ValueText(), R"({"action":"giftSent"})");
    EXPECT_EQ(events[1].key, "c2");
    EXPECT_EQ(events[1].ValueText(), "again");

    topic.RemoveListener(id);
    // This is a real change of an existing child, so only the removal explains the silence.
    db.Write("action/player/c1", "later");
    Step();
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(RealtimeDatabaseTest, ValueChangedComesAtOnceThenAtEveryChangeBelow) {
    // A braced pair makes an object here: {"seat":1}.
    db.Write("table/7", Json{{"seat", 1}});
    root.Child("table/7").AddValueChangedListener(Collect());
    root.Child("table/8").AddValueChangedListener(Collect());
    Step();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].key, "7");
    EXPECT_EQ(events[0].json, R"({"seat":1})");
    EXPECT_EQ(events[1].json, "null");  // nothing there yet
    // A write below the listened path reports the whole value at that path, not only the seat.
    db.Write("table/7/seat", 2);
    db.Write("table/9", 1);  // another path
    Step();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].json, R"({"seat":2})");
    // Only the listener of table/7 hears this: table/8 was null before and still is. The parent
    // "table" stays because 9 is still in it.
    db.Write("table/7", nullptr);
    Step();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[3].json, "null");
    EXPECT_TRUE(db.Read("table/7").is_null());
    EXPECT_EQ(db.Read("table/9"), 1);
}

TEST_F(RealtimeDatabaseTest, ErrorsReachTheListenersOfThePathWhoStaySubscribed) {
    db.Write("chat/lobby/m", "a");
    root.Child("chat/lobby").AddChildChangedListener(Collect());
    // Normalised to "chat/lobby" before the match, so the extra slashes do no harm.
    db.Fail("/chat/lobby/", "Permission denied");
    Step();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].failed());
    EXPECT_EQ(events[0].error, "Permission denied");
    // The error did not end the subscription: changing "a" to "b" is still reported.
    db.Write("chat/lobby/m", "b");
    Step();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].ValueText(), "b");
}

TEST_F(RealtimeDatabaseTest, AScriptedRefusalGivesOneErrorAndNoListening) {
    // Must be scripted before the listener is added, because Listen takes its reply during the
    // call.
    db.Script("Listen", StandInReply::Fail("Permission denied"));
    db.Write("p/x", "1");
    root.Child("p").AddChildChangedListener(Collect());
    Step();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].error, "Permission denied");
    // A subscribed listener would report this rewrite of x, so the unchanged count shows that none
    // was kept.
    db.Write("p/x", "2");
    Step();
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(db.listenerCount(), 0u);
}

TEST_F(RealtimeDatabaseTest, AListenerThatRemovesItselfHearsNoMore) {
    db.Write("a/k", 1);
    DatabaseReference ref = root.Child("a");
    int id = 0;
    int calls = 0;
    // The lambda reads id by reference; it first runs in Step, when the assignment is done.
    id = ref.AddChildChangedListener([&](const DatabaseEvent&) {
        ++calls;
        ref.RemoveListener(id);
    });
    // Both writes queue an event before the frame. The first call removes the listener, so the
    // second event finds none.
    db.Write("a", Json{{"k", 2}});
    db.Write("a", Json{{"k", 3}});
    Step();
    EXPECT_EQ(calls, 1);
}

TEST(ServiceConnectionAddress, ServerBasesGetTheConnectionPathAndOtherTextsNone) {
    struct Case {
        const char* given;
        const char* address;
    };
    // An http or https base has its path replaced and its scheme turned into ws or wss, while a
    // wss address keeps its own path. Other schemes, bare names and addresses without a host give
    // an empty text.
    const Case cases[] = {
        {"http://127.0.0.1:4100", "ws://127.0.0.1:4100/__services/connection"},
        {"http://127.0.0.1:4100/", "ws://127.0.0.1:4100/__services/connection"},
        {"https://db.example/some/path", "wss://db.example/__services/connection"},
        {"ws://127.0.0.1:4100", "ws://127.0.0.1:4100/__services/connection"},
        {"wss://host/own/path", "wss://host/own/path"},
        {"", ""},
        {"glix-db.example", ""},
        {"ftp://host/", ""},
        {"http://", ""},
        {"http:///path", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(ServiceConnection::AddressOf(c.given), c.address);
    }
}

// A loopback port that nothing listens on: every connection to it is refused at once.
int RealtimeDatabaseTestRefusedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, which lets the system choose a free one at bind.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    // Reads back the port that was chosen; it is in network byte order, hence ntohs below.
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    // The socket never listened and is now closed, so the port is free but nobody answers on it.
    close(fd);
    return ntohs(address.sin_port);
}

TEST_F(RealtimeDatabaseTest, AServiceConnectionThatCannotOpenTriesAgainAfterDoublingDelaysUpToTheCap) {
    ServiceConnection& connection = ServiceConnection::Current();
    int gaps = 0;
    connection.AddGapListener([&] { ++gaps; });
    // Connect succeeds although nobody answers: the refusal is only known later, through the
    // frames stepped below.
    ASSERT_TRUE(connection.Connect("ws://127.0.0.1:" + std::to_string(RealtimeDatabaseTestRefusedPort())));
    // The delays each failed attempt announces; an attempt fails on the client's thread, in real time.
    auto announced = [this] {
        std::vector<std::string> delays;
        for (const auto& w : warnings()) {
            size_t at = w.find("; connecting again in ");
            // 22 is the length of the searched text, so "; connecting again in 4 s" leaves "4 s".
            if (at != std::string::npos) delays.push_back(w.substr(at + 22));
        }
        return delays;
    };
    // Waits up to ten real seconds for the failures to be announced. The count must match exactly,
    // so one attempt too many fails as well.
    auto failed = [&](size_t attempts) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (announced().size() < attempts && std::chrono::steady_clock::now() < deadline) {
            StepFrameOf(0.0);  // the notices are handed over in a frame; the clock stands
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return announced().size() == attempts;
    };
    ASSERT_TRUE(failed(1));
    EXPECT_TRUE(connection.lost());
    const double delays[] = {1, 2, 4, 8, 16, 30, 30};
    for (size_t i = 0; i < std::size(delays); ++i) {
        SCOPED_TRACE(i);
        // Stops just short of the delay and then steps just past it: for 4 s, no new attempt at
        // 3.9 and one at 4.1.
        AdvanceRealtime(delays[i] - 0.1);
        EXPECT_EQ(connection.reconnects(), static_cast<int>(i));
        AdvanceRealtime(0.2);
        EXPECT_EQ(connection.reconnects(), static_cast<int>(i) + 1);
        // The first connect and the i + 1 retries so far have each failed once.
        ASSERT_TRUE(failed(i + 2));
    }
    // Eight announcements from seven retries, as the first connect announces one too; the last
    // delay is never waited out.
    EXPECT_EQ(announced(), (std::vector<std::string>{"1 s", "2 s", "4 s", "8 s", "16 s", "30 s", "30 s", "30 s"}));
    EXPECT_EQ(gaps, 1);  // one gap, however many attempts fail in it
    EXPECT_FALSE(connection.open());
}

TEST_F(RealtimeDatabaseTest, AnEndPointThatIsNoServerAddressKeepsTheOwnTree) {
    RealtimeDatabaseStandIn::Current().GetReference("glix-db.example");
    EXPECT_FALSE(db.remote());
    // Without a server address, GetReference does not reach Connect at all.
    EXPECT_FALSE(ServiceConnection::Current().active());
}

}  // namespace
}  // namespace platform::services
