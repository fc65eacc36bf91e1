// The fish table's socket service: the answer-code table, the heartbeat and its checks, the status watch,
// the relay of table notifications, and the singleton bases.
#include <gtest/gtest.h>

#include "fish/net/FishMachineProxy.h"
#include "fish/net/FishMachineSeatNumberConvert.h"
#include "foundation/state/GameIdleProxy.h"
#include "net/socket/SocketIOSingletionDontDestroy.h"
#include "net/socket/SocketIOTestKit.h"
#include "platform/text/Culture.h"
#include "platform/time/WallClock.h"

namespace {

using platform::Json;
using socket_test::HandlerText;

// All listeners write to one log, so a test checks the order of the events as well as their
// content. Tests set the wall clock to fixed times; TearDown resets it so that the next test does
// not inherit them.
class SocketIOManagerTest : public socket_test::SocketIOFixture {
  protected:
    void TearDown() override {
        SocketIOFixture::TearDown();
        platform::WallClock::Reset();
    }
    // Listens to everything a received answer may raise, in one log.
    void Listen() {
        // Needs a table made with at least one receive row, since it listens to row 0 only. Call
        // it once per test: a second call would log each event twice.
        SocketIOReceiveData& row = table->_OnSocketIOReceiveData[0];
        row._OnDicReceiveData.AddListener([this](const Json& j) { log.push_back("data " + j.dump()); });
        row._OnReceiveError.AddListener([this](const Json& j) { log.push_back("error " + j.dump()); });
        row._OnReceiveEmptyData.AddListener([this](const Json& j) { log.push_back("empty " + j.dump()); });
        table->_OnNormalError.AddListener([this](const Json& j) { log.push_back("normal " + j.dump()); });
        table->_OnGotoExitRoom.AddListener([this](const std::string& m) { log.push_back("exit " + m); });
        table->_OnError500.AddListener([this](const std::string& m) { log.push_back("500 " + m); });
        table->_OnSocketIOReceiveError.AddListener([this] { log.push_back("receiveError"); });
    }
    std::vector<std::string> log;
};

TEST_F(SocketIOManagerTest, AnswersReachTheirListenersByCode) {
    // The row's name must match the event name in the texts below; the "no row" case uses another
    // name on purpose.
    MakeTable({"get_seat_result"});
    Listen();
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> raised;
    };
    auto answer = [](const Json& j) { return HandlerText("get_seat_result", j); };
    // Codes appear both as numbers and as text to show that the two forms are treated alike. The
    // expected strings are whole JSON dumps, so key order counts: in the 5512.005 case "code"
    // stands after "x" because it is added last. An empty list means that no listener may hear
    // anything.
    const Case cases[] = {
        {"200 with data", answer({{"code", 200}, {"data", {{"seat", 1}}}}), {R"(data {"seat":1})"}},
        {"200 without data", answer({{"code", "200"}}), {R"(empty {"code":"200"})"}},
        {"419", answer({{"code", 419}, {"message", "kicked"}}), {"exit kicked"}},
        {"419 with null message", answer({{"code", 419}, {"message", nullptr}}), {"exit ERROR"}},
        {"500 with data", answer({{"code", 500}, {"data", {{"x", 1}}}}), {R"(data {"x":1})"}},
        {"500 without data and a message",
         answer({{"code", "500"}, {"message", "no seat"}}),
         {"500 no seat", R"(error {"code":"500","message":"no seat"})"}},
        {"5512.005 with data",
         answer({{"code", "5512.005"}, {"data", {{"x", 1}}}}),
         {R"(data {"x":1,"code":"5512.005"})"}},
        {"5512.004 without data", answer({{"code", "5512.004"}}), {}},
        {"5512.006 with data that is no object", answer({{"code", "5512.006"}, {"data", 5}}), {}},
        {"another code",
         answer({{"code", "062.023"}}),
         {R"(normal {"code":"062.023"})", R"(error {"code":"062.023"})"}},
        {"no code", answer({{"data", {{"x", 1}}}}), {}},
        {"no row", HandlerText("other", {{"code", 200}}), {"receiveError"}},
        {"not an object", answer(Json::array({1})), {"receiveError"}},
        {"not Base64", R"("get_seat_result","@@"])", {"receiveError"}},
        {"no data at all", R"("get_seat_result"])", {"receiveError"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, events of the previous case would be counted for the current one.
        log.clear();
        table->NormalReceive(c.text);
        EXPECT_EQ(log, c.raised);
    }
    // Any answer's game token replaces the held one; the frame path gives the same.
    table->GlixGameToken("old");
    // This time the answer enters as a raw frame of the socket and is delivered by a Step, not by
    // a direct call. It has code 200 and no data, so the token is taken even from an answer that
    // carries nothing else.
    Step();
    ws->EnqueueMessage(socket_test::EventFrame("get_seat_result", {{"code", 200}, {"gameToken", "new"}}));
    Step();
    EXPECT_EQ(table->GlixGameToken(), "new");
    EXPECT_TRUE(errors().empty());
}

// A table is played over its socket: an answered event restarts the idle watch's stretch, unless the scene
// lists it among the events that come by themselves; a refused answer is no activity either.
TEST_F(SocketIOManagerTest, AnsweredEventsTellTheIdleWatchExceptTheListedOnes) {
    // Both events have a row, so the difference between the cases comes from the idle list and the
    // answer code, not from a missing row.
    MakeTable({"fire_result", "director_update"});
    auto* idle = platform::SceneObject::Create("SceneWatch")->AddComponent<GameIdleProxy>();
    idle->_webSocketMethods = {"director_update"};
    // A fixed clock makes the new stamp predictable: 1'800'000'000'000 ms is read back below as
    // 1'800'000'000 s.
    platform::WallClock::SetUnixTimeMilliseconds(1'800'000'000'000);
    struct Case {
        const char* name;
        std::string text;
        bool counted;
    };
    const Case cases[] = {
        {"the own shot's answer", HandlerText("fire_result", {{"code", 200}, {"data", {{"seatNumber", 1}}}}), true},
        {"a listed event", HandlerText("director_update", {{"code", 200}, {"data", {{"scripts", Json::object()}}}}),
         false},
        {"a refusal", HandlerText("fire_result", {{"code", "5510.002"}, {"message", "no coins"}}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // 5 is a marker no clock reading here could produce. If it is still there after the
        // answer, the idle watch was not told.
        idle->setIdelTime(5);
        table->NormalReceive(c.text);
        EXPECT_EQ(idle->IdelTime(), c.counted ? 1'800'000'000 : 5);
    }
}

// Spanish writes a decimal comma, so a stamp formatted with the current culture would come out as
// "1798459200,25" and fail the comparison of the sent frame.
TEST_F(SocketIOManagerTest, TheHeartbeatGoesOutEveryTwoSecondsOnceConnectedWithAPointInEveryCulture) {
    platform::CultureInfo::SetCurrentCulture("es-ES");
    // The second argument leaves the table unconnected, so the 5 s that follow pass without a
    // heartbeat although the interval is long over.
    MakeTable({}, false);
    AdvanceRealtime(5.0);
    EXPECT_TRUE(SentOf("ms").empty());  // not ready yet
    // Socket()->OnConnect() returns the stored handler, and the second pair of parentheses calls
    // it, as a real connect would.
    table->Socket()->OnConnect()();
    EXPECT_TRUE(table->IsSocketIOReady());
    platform::WallClock::SetUtcNow(platform::DateTime(2026, 12, 28, 12, 0, 0, platform::DateTimeKind::Utc));
    platform::WallClock::Advance(platform::TimeSpan::FromMilliseconds(250));
    // One frame is enough for the first heartbeat: more than 2 s of real time have passed since
    // lastMSTime, which is still 0.
    Step();
    ASSERT_EQ(SentOf("ms").size(), 1u);
    EXPECT_EQ(SentOf("ms")[0], R"(42["ms",{"timestamp":"1798459200.25"}])");
    // 1.9 s is inside the 2 s interval and sends nothing; 0.2 s more makes 2.1 s and brings the
    // second heartbeat.
    AdvanceRealtime(1.9);
    EXPECT_EQ(SentOf("ms").size(), 1u);
    AdvanceRealtime(0.2);
    EXPECT_EQ(SentOf("ms").size(), 2u);
    // Switching off the status check also ends the heartbeat, because Update returns before it
    // gets to send one.
    table->CloseCheckSocketConnectStatus();
    AdvanceRealtime(5.0);
    EXPECT_EQ(SentOf("ms").size(), 2u);
    platform::CultureInfo::SetCurrentCulture("en-US");
}

// The answers run in sequence on one table, and the counts of offsets and delays add up from step
// to step. A new step has to go where the later counts still hold, and before the slow answer that
// closes the connection.
TEST_F(SocketIOManagerTest, HeartbeatAnswersGiveTheOffsetAndTheDelayAndASlowOneEndsTheConnection) {
    MakeTable();
    std::vector<double> offsets;
    std::vector<std::string> delays;
    table->_OnServerTimeOffset.AddListener([&](const double& v) { offsets.push_back(v); });
    table->_OnSocketMS.AddListener([&](const std::string& v) { delays.push_back(v); });
    const double now = 1798459200.0;
    platform::WallClock::SetUnixTimeMilliseconds(static_cast<int64_t>(now) * 1000);
    // Wraps the data in a code 200 answer and hands it straight to SocketMS, so neither the
    // network nor a frame step is involved.
    auto ms = [&](const Json& data) { table->SocketMS(HandlerText("ms", {{"code", 200}, {"data", data}})); };

    // The server clock is 1.5 s behind, which gives an offset of +1.5, and the request left 0.25 s
    // ago, which gives "250". Both fractions are exact in binary, so the conversion to whole
    // milliseconds loses nothing.
    ms({{"serverTs", (now - 1.5) * 1000}, {"requestTs", now - 0.25}});
    ASSERT_EQ(offsets.size(), 1u);
    EXPECT_DOUBLE_EQ(offsets[0], 1.5);
    EXPECT_DOUBLE_EQ(table->ServerDifTs(), 1.5);
    EXPECT_EQ(delays, std::vector<std::string>{"250"});

    // A time stamp of 1000 or less updates the offset only; so does one that is missing.
    ms({{"serverTs", now * 1000}, {"requestTs", 1000}});
    ms({{"serverTs", now * 1000}});
    // One offset from the first answer and one from each of these two make 3, while the delay list
    // still holds only the first answer's entry.
    EXPECT_EQ(offsets.size(), 3u);
    EXPECT_EQ(delays.size(), 1u);
    // Answers without code 200 or without data are ignored.
    table->SocketMS(HandlerText("ms", {{"code", 500}, {"data", {{"serverTs", 1}}}}));
    table->SocketMS(HandlerText("ms", {{"code", 200}}));
    table->SocketMS(R"("ms","!!"])");
    EXPECT_EQ(offsets.size(), 3u);
    // One without the server's clock keeps the offset held, and still measures the delay.
    ms({{"requestTs", now - 0.5}});
    EXPECT_EQ(offsets.size(), 3u);
    // The held value is 0.0 because the last answers with a serverTs gave exactly the device's
    // time.
    EXPECT_DOUBLE_EQ(table->ServerDifTs(), 0.0);
    EXPECT_EQ(delays.back(), "500");

    // Exactly the limit is still fine; beyond it the connection ends with an alert.
    ms({{"serverTs", now * 1000}, {"requestTs", now - 3.0}});
    EXPECT_EQ(delays.back(), "3000");
    EXPECT_TRUE(table->IsCheckConnectStatus());
    EXPECT_TRUE(Alerts().empty());
    // 3.5 s is reported first and ends the connection afterwards, so the delay list gets its entry
    // as well as the alert.
    ms({{"serverTs", now * 1000}, {"requestTs", now - 3.5}});
    EXPECT_EQ(delays.back(), "3500");
    EXPECT_FALSE(table->IsCheckConnectStatus());
    EXPECT_EQ(ws->closes, 1);
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(Content(Alerts().back()), "Lost connection DelayTime: 3.5");
}

// Walks the status watch through its states: off before the connect result, on but quiet while
// connected, then one dialog when the connection drops.
TEST_F(SocketIOManagerTest, ALostConnectionAfterTheConnectResultOpensTheServerErrorDialog) {
    MakeTable();
    int delays = 0;
    std::vector<std::string> exits;
    table->_OnConnectDelay.AddListener([&] { ++delays; });
    table->_OnGotoExitRoom.AddListener([&](const std::string& m) { exits.push_back(m); });

    // Before the connect result the watch is off.
    ws->connected = false;
    // The socket is already closed here, but Update stops at _isReceiveCheckConnectStatus before
    // it looks at the socket.
    Step(3);
    EXPECT_TRUE(Confirms().empty());
    ws->connected = true;
    // The successful connect result is what turns the watch on. The socket has to be connected
    // again by then, or the following steps would open the dialog at once.
    table->SocketConnectResult(HandlerText("connect_result", {{"code", 200}, {"gameToken", "g"}}));
    Step(3);
    EXPECT_TRUE(Confirms().empty());

    ws->connected = false;
    Step();
    // A single frame is enough to notice the loss. The flags checked next show that the watch has
    // switched itself off and will not repeat the dialog.
    ASSERT_EQ(Confirms().size(), 1u);
    EXPECT_TRUE(table->IsConnectErrorShow());
    EXPECT_FALSE(table->IsCheckConnectStatus());
    EXPECT_FALSE(table->IsReceiveCheckConnectStatus());
    std::string text = SystemProxy::Instance()->GetMultiLanguageData("ServerError");
    EXPECT_EQ(Content(Confirms().back()), text);
    // Cancelling raises the exit event with the text the dialog showed, so the scene can tell the
    // player why the table was left.
    Confirms().back()->Cancel();
    EXPECT_EQ(exits, std::vector<std::string>{text});
    Step();
    // The endpoint lives in a scene object named after its address; after the disconnect and one
    // more step that object is gone.
    EXPECT_EQ(Find("Table/Connection/WebSocket - https://game.test"), nullptr);
    Step(3);
    EXPECT_TRUE(Confirms().empty());  // nothing more happens until the scene reloads or leaves
}

// Sends one relay that must pass and several that must not, each stopped by a different check of
// ReceiveNotificationData.
TEST_F(SocketIOManagerTest, NotificationsOfTheOwnSeatOrAnEmptySeatAreNotHandedOn) {
    MakeTable();
    platform::SceneObject* fish = platform::SceneObject::Create("FishMachine");
    auto* proxy = fish->AddComponent<FishMachineProxy>();
    // The own fort is index 1, which is the server's seat 2. Players sit at indexes 0 and 1 only,
    // so the server's seat 3 is an empty place.
    proxy->OwnerFortIndex(1);
    proxy->_PlayersDic[0].FortOwnerId = 0;
    proxy->_PlayersDic[1].FortOwnerId = 1;
    table->_OnSocketIOReceiveNotificationData.push_back(SocketIOReceiveData{"fire", {}, {}, {}});
    std::vector<Json> fired;
    // The listener is added to the row inside the vector, after push_back, so it sits on the
    // object that the lookup finds.
    table->_OnSocketIOReceiveNotificationData[0]._OnDicReceiveData.AddListener(
        [&](const Json& j) { fired.push_back(j); });

    // Server seat 1 is index 0: taken by a player and not the own seat, so this is the one relay
    // handed on.
    table->ReceiveNotificationData({{"tableId", "t"}, {"message", {{"subEvent", "fire"}, {"seatNumber", 1}}}});
    table->ReceiveNotificationData({{"message", {{"subEvent", "fire"}, {"seatNumber", 2}}}});  // own seat
    table->ReceiveNotificationData({{"message", {{"subEvent", "move"}, {"seatNumber", 1}}}});  // no row
    table->ReceiveNotificationData({{"message", {{"subEvent", "fire"}, {"seatNumber", 3}}}});  // nobody there
    table->ReceiveNotificationData({{"message", nullptr}});
    // Here "subEvent" is an object and not a text; reading it fails, and the failure must be
    // caught and not reach the caller.
    table->ReceiveNotificationData({{"message", {{"subEvent", {{"x", 1}}}, {"seatNumber", 1}}}});
    ASSERT_EQ(fired.size(), 1u);
    // Listeners get the inner message without "tableId", and the seat is still the server's 1, not
    // the index 0.
    EXPECT_EQ(fired[0], (Json{{"subEvent", "fire"}, {"seatNumber", 1}}));
    EXPECT_EQ(FishMachineSeatNumberConvert::GetFishMachineSeatNumberFromServer(1), 0);
}

#ifdef GLIX_TESTER_TOOLS
// SendMessage itself puts no game token into its data, so finding "g" in the sent frame shows that
// the sending path adds the held token.
TEST_F(SocketIOManagerTest, TheTesterHelloNamesATable) {
    MakeTable();
    table->GlixGameToken("g");
    table->SendMessage();
    ASSERT_EQ(SentOf("hello").size(), 1u);
    Json hello = socket_test::SentData(SentOf("hello")[0], "hello");
    EXPECT_EQ(hello["tableId"], "fish_0_1");
    EXPECT_TRUE(hello.contains("nickname"));
    EXPECT_TRUE(hello.contains("deviceId"));
    EXPECT_EQ(hello["gameToken"], "g");
}
#endif

// The second component is reported as an error but does not take over: Instance still gives the
// first table.
TEST_F(SocketIOManagerTest, ASecondCopyLogsTheSingletonErrorAndDestroyingItClearsInstance) {
    MakeTable();
    EXPECT_EQ(SocketIOManager::Instance(), table);
    platform::SceneObject* copy = platform::SceneObject::Create("Copy");
    copy->AddComponent<SocketIOManager>();
    EXPECT_TRUE(LoggedError("SocketIOManager is a singleton! There is already an instance in the scene."));
    EXPECT_EQ(SocketIOManager::Instance(), table);
    platform::Object::Destroy(copy);
    Step();
    EXPECT_FALSE(SocketIOManager::IsExist());
}

}  // namespace

// ---- the form that survives scene loads ----

namespace socket_io_probe {
// A text event of another namespace, of the same name as the foundation's.
class StringEvent : public Event<std::string> {};
}  // namespace socket_io_probe

// Offers four events for the hand-over between scene copies. Two of them have a type called
// StringEvent, from different namespaces, to show that the bare type name does not decide which
// events are handed over.
class SurvivingSocketProbe : public SocketIOSingletionDontDestroy<SurvivingSocketProbe> {
  public:
    StringEvent _OnText;
    socket_io_probe::StringEvent _OnOwnText;
    DictionaryEvent _OnData;
    static std::vector<EventField<SurvivingSocketProbe>> EventFields() {
        return {MakeSocketEventField<SurvivingSocketProbe>("_OnText", &SurvivingSocketProbe::_OnText),
                MakeSocketEventField<SurvivingSocketProbe>("_OnOwnText", &SurvivingSocketProbe::_OnOwnText),
                MakeSocketEventField<SurvivingSocketProbe>("_OnData", &SurvivingSocketProbe::_OnData),
                MakeSocketEventField<SurvivingSocketProbe>("_OnMethod", &SocketIO::_OnMethod)};
    }
};

namespace {

class SocketIOSingletionDontDestroyTest : public platform::testing::EngineFixture {};

// The first load leaves a survivor, renamed with the ending "DT". The second load brings a copy
// whose listeners may move to that survivor, and what the survivor's events then reach shows which
// kinds were handed over.
TEST_F(SocketIOSingletionDontDestroyTest, OnlyTheSixCoreKindsAreHandedOverToTheNextScenesCopy) {
    LoadScene([](platform::Scene&) { platform::SceneObject::Create("Probe")->AddComponent<SurvivingSocketProbe>(); });
    SurvivingSocketProbe* survivor = SurvivingSocketProbe::Instance();
    ASSERT_NE(survivor, nullptr);
    EXPECT_EQ(survivor->sceneObject()->name(), "ProbeDT");

    std::vector<std::string> heard;
    LoadScene([&](platform::Scene&) {
        auto* copy = platform::SceneObject::Create("Probe")->AddComponent<SurvivingSocketProbe>();
        // The listeners are put on the copy only. Anything heard below, where just the survivor's
        // events are raised, must have come through the hand-over.
        copy->_OnText.AddPersistentListener(copy, [&](const std::string& t) { heard.push_back("text " + t); });
        copy->_OnOwnText.AddPersistentListener(copy, [&](const std::string& t) { heard.push_back("own " + t); });
        copy->_OnData.AddPersistentListener(copy, [&](const Json& j) { heard.push_back("data " + j.dump()); });
        copy->_OnMethod.AddPersistentListener(copy, [&](const std::string& t) { heard.push_back("method " + t); });
    });
    Step();
    // The survivor has to be the same object as before; otherwise the calls below would prove
    // nothing about handing over.
    ASSERT_EQ(SurvivingSocketProbe::Instance(), survivor);
    survivor->_OnText.Invoke("a");
    survivor->_OnOwnText.Invoke("b");
    survivor->_OnData.Invoke(Json{{"c", 1}});
    survivor->_OnMethod.Invoke("d");
    // "own b" is missing because its event type only shares its name with the foundation's, and
    // the data event is missing because DictionaryEvent is not among the kinds handed over.
    EXPECT_EQ(heard, (std::vector<std::string>{"text a", "method d"}));
}

}  // namespace
