// The transport's per-frame pump: received texts in order with the event rewrite, the probe answer and
// the pong taken out, errors turned into disconnects and reconnection requests, the ping, and the ends of
// a connection.
#include <gtest/gtest.h>

#include <chrono>

#include "net/socket/SocketTestKit.h"
#include "platform/testing/EngineFixture.h"

namespace {

using socket_test::Channel;

// Puts listeners on the socket of a prepared channel and records what reaches them: disconnects,
// reconnection attempts and the texts of the "fire" event. The tests queue texts or errors on the
// connection, run frames with Step and compare these records.
class WebSocketTriggerTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([](platform::Scene&) {});
        channel = Channel::Make();
        channel.socket->On(socket_io::SystemEvents::disconnect, socket_io::Socket::Action([this] { ++disconnects; }));
        channel.socket->On(socket_io::SystemEvents::reconnectAttempt,
                           socket_io::Socket::Action([this] { ++reconnectAttempts; }));
        // The handler receives the text from the event name on, without the opening bracket, which
        // is why the expected values below begin with "fire" in quotes.
        channel.socket->On("fire", socket_io::Socket::Handler([this](const std::string& t) { fired.push_back(t); }));
    }

    Channel channel;
    int disconnects = 0;
    int reconnectAttempts = 0;
    std::vector<std::string> fired;
};

TEST_F(WebSocketTriggerTest, EveryQueuedTextIsHandedOnInOneFrameInArrivalOrder) {
    channel.Receive(R"(42["fire","MQ=="])");
    channel.Receive("");
    channel.Receive(R"(42["fire","Mg=="])");
    // The mark inside the argument is rewritten as well, since the rewrite covers the whole text
    // and not just its start.
    channel.Receive(R"(42["fire","42[inside"])");
    Step();
    // Three entries for four texts: the empty one is skipped without stopping the loop.
    EXPECT_EQ(fired, (std::vector<std::string>{R"("fire","MQ=="])", R"("fire","Mg=="])", R"("fire","[inside"])"}));
}

TEST_F(WebSocketTriggerTest, AFrameFullOfEventMarksIsRewrittenInOnePass) {
    // 300,000 marks in 1.2 MB: moving the rest of the text at each one takes seconds.
    std::string marks, rewritten;
    for (int i = 0; i < 300000; ++i) {
        marks += "42[a";
        rewritten += "[a";
    }
    channel.Receive(R"(42["fire",")" + marks + R"("])");
    // Only the frame is timed, not the building of the text. The limit of one second leaves room
    // for slow machines and still catches a cost that grows with the square of the length.
    auto start = std::chrono::steady_clock::now();
    Step();
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0], R"("fire",")" + rewritten + R"("])");
    EXPECT_LT(took.count(), 1.0);
}

TEST_F(WebSocketTriggerTest, TheProbeAnswerAndThePongAreTakenOut) {
    // Both flags start at the opposite of the expected value, so the checks prove that this frame
    // changed them.
    channel.trigger->IsProbed = false;
    channel.trigger->_PingPongCheck = true;
    std::vector<std::string> seen;
    // A second subscriber beside the socket's own shows what the stream itself passes on, before
    // any event dispatch.
    channel.trigger->OnRecvAsObservable().Subscribe([&](const std::string& t) { seen.push_back(t); });
    channel.Receive("3probe");
    channel.Receive("3");
    channel.Receive("2");  // a server ping goes on and ends as a bodiless packet
    Step();
    EXPECT_TRUE(channel.trigger->IsProbed);
    EXPECT_FALSE(channel.trigger->_PingPongCheck);
    EXPECT_EQ(seen, std::vector<std::string>{"2"});
    EXPECT_TRUE(fired.empty());
}

TEST_F(WebSocketTriggerTest, WithoutAReceiveStreamTextsAreDropped) {
    // Cancelling also clears IsProbed, so the true value checked at the end can only come from the
    // "3probe" received afterwards.
    channel.trigger->CancelOnRecv();
    EXPECT_FALSE(channel.trigger->IsUpgraded);
    channel.Receive(R"(42["fire","MQ=="])");
    channel.Receive("3probe");
    Step();
    EXPECT_TRUE(fired.empty());
    EXPECT_TRUE(channel.trigger->IsProbed);
}

// The connection stays up throughout, so the disconnect check returns early while the reconnection
// request is made all the same.
TEST_F(WebSocketTriggerTest, AnErrorWhileConnectedQueuesReconnectionsButNoDisconnect) {
    std::vector<std::string> errors;
    channel.manager->_OnReceiveSocketError.AddListener([&](const std::string& e) { errors.push_back(e); });
    channel.ws->EnqueueError("first");
    channel.ws->EnqueueError("second");
    // Takes "first" only; "second" stays queued until the next Step.
    Step();
    EXPECT_EQ(errors, std::vector<std::string>{"first"});  // one error per frame
    EXPECT_TRUE(LoggedError("first"));
    EXPECT_EQ(disconnects, 0);
    EXPECT_EQ(reconnectAttempts, 1);
    ASSERT_EQ(channel.manager->PendingRequests().size(), 1u);
    EXPECT_TRUE(channel.manager->PendingRequests()[0].reconnection);
    EXPECT_EQ(channel.manager->PendingRequests()[0].attempt, 1);
    Step();
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(reconnectAttempts, 1);  // already queued
}

TEST_F(WebSocketTriggerTest, AnErrorAfterTheConnectionWentTellsTheSocketsOnce) {
    channel.ws->connected = false;
    channel.ws->EnqueueError("lost");
    channel.ws->EnqueueError("lost again");
    // The first frame cancels the stream and tells the socket. The second takes "lost again",
    // finds no stream and tells nobody, so the count stays at 1.
    Step(2);
    EXPECT_EQ(disconnects, 1);
    EXPECT_FALSE(channel.trigger->HasRecvStream());
    EXPECT_FALSE(channel.trigger->IsUpgraded);
    EXPECT_FALSE(channel.socket->IsConnected());

    // With reconnections switched off nothing is queued.
    channel.manager->Reconnection(false);
    Channel other = Channel::Make("https://other.test");
    other.manager->Reconnection(false);
    other.ws->connected = false;
    other.ws->EnqueueError("lost");
    // The error is still taken and the disconnect check still runs; only CheckReconnect returns
    // early, at the manager's setting.
    Step();
    EXPECT_TRUE(other.manager->PendingRequests().empty());
}

// With the stream gone Disconnect would do nothing, so this pins down that the forced close tells
// the sockets by itself.
TEST_F(WebSocketTriggerTest, ForcedCloseTellsTheSocketsEvenWhenTheStreamWasCancelled) {
    channel.trigger->CancelOnRecv();
    channel.trigger->ForceToCloseWebSocket();
    EXPECT_EQ(disconnects, 1);
    EXPECT_EQ(channel.ws->closes, 1);
    // A second forced close brings the count to 2. The single reconnection attempt belongs to this
    // call, because ForceToCloseWebSocket alone requests none.
    channel.trigger->TestDisconet();
    EXPECT_EQ(disconnects, 2);
    EXPECT_EQ(reconnectAttempts, 1);
}

TEST_F(WebSocketTriggerTest, ThePingGoesOutEveryTenSeconds) {
    // 9.9 s and then 10.1 s in total enclose the ten-second interval from both sides.
    AdvanceRealtime(9.9);
    EXPECT_TRUE(channel.ws->sent.empty());
    AdvanceRealtime(0.2);
    EXPECT_EQ(channel.ws->sent, std::vector<std::string>{"2"});
    EXPECT_TRUE(channel.trigger->_PingPongCheck);
    // No pong has come in, yet the second ping goes out at 20 s: a waiting flag does not hold back
    // the next one.
    AdvanceRealtime(10.0);
    EXPECT_EQ(channel.ws->sent.size(), 2u);
    channel.trigger->CancelOnRecv();
    // Long enough for two more pings, so an unchanged count shows that cancelling the stream
    // stopped the timer.
    AdvanceRealtime(20.0);
    EXPECT_EQ(channel.ws->sent.size(), 2u);
}

TEST_F(WebSocketTriggerTest, AReplacedConnectionIsClosedAndDestroyingTheTransportClosesItsOwn) {
    int firstClosed = 0, nextClosed = 0;
    // The counters live in the test because SetWebSocket destroys the replaced fake, whose own
    // count could not be read afterwards. channel.ws is not used beyond that point for the same
    // reason.
    channel.ws->closedTo = &firstClosed;
    auto next = std::make_unique<socket_test::FakeWebSocket>();
    next->closedTo = &nextClosed;
    channel.trigger->SetWebSocket(std::move(next));
    EXPECT_EQ(firstClosed, 1);
    EXPECT_EQ(nextClosed, 0);

    bool completed = false;
    // The third callback is the completion, which OnDestroy sends and CancelOnRecv does not.
    channel.trigger->OnRecvAsObservable().Subscribe([](const std::string&) {}, {}, [&] { completed = true; });
    platform::Object::Destroy(channel.trigger->sceneObject());
    Step();
    EXPECT_EQ(nextClosed, 1);
    EXPECT_TRUE(completed);
}

}  // namespace
