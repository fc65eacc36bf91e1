// The socket component: sends with the game token, the table relay, the connect result, the tokens, the
// decoding of received data, the time-out dialog, the default dispatch and the log switches.
#include <gtest/gtest.h>

#include "net/socket/SocketIOTestKit.h"
#include "platform/core/Log.h"

namespace {

using platform::Json;
using socket_test::HandlerText;
using socket_test::SentData;

class SocketIOTest : public socket_test::SocketIOFixture {};

// The expected text also pins the key order: the token is appended after the body's own keys, and
// the escaped e-acute must come back as the same UTF-8 character once the Base64 is decoded.
TEST_F(SocketIOTest, SendDataAddsTheGameTokenAndSendsBase64OfTheJson) {
    MakeTable();
    table->GlixGameToken("game-7");
    std::vector<std::string> methods;
    table->_OnMethod.AddListener([&](const std::string& m) { methods.push_back(m); });

    EXPECT_TRUE(table->SendData("fire", Json{{"angle", 30}, {"text", "caf\u00e9"}}));
    ASSERT_EQ(SentOf("fire").size(), 1u);
    Json sent = SentData(SentOf("fire")[0], "fire");
    EXPECT_EQ(sent.dump(), R"({"angle":30,"text":"café","gameToken":"game-7"})");
    EXPECT_EQ(methods, std::vector<std::string>{"fire"});

    // A body that holds the key already, or is no object, is refused before anything goes out.
    EXPECT_FALSE(table->SendData("fire", Json{{"gameToken", "mine"}}));
    // An array has no place for a gameToken key. Both refusals must leave the frame count and the
    // _OnMethod count at 1, so neither the wire nor the listeners hear of a refused send.
    EXPECT_FALSE(table->SendData("fire", Json::array({1})));
    EXPECT_EQ(SentOf("fire").size(), 1u);
    EXPECT_EQ(methods.size(), 1u);
}

// The frame goes out under the event name "notification", while the real event name travels as
// subEvent inside message. The token sits beside the message, not in it, and the table id comes
// first.
TEST_F(SocketIOTest, SendNotificationWrapsTheBodyForTheRelay) {
    MakeTable();
    table->GlixGameToken("game-7");
    EXPECT_TRUE(table->SendNotification("fire", "fish_0_1", Json{{"seatNumber", 2}}));
    ASSERT_EQ(SentOf("notification").size(), 1u);
    EXPECT_EQ(SentData(SentOf("notification")[0], "notification").dump(),
              R"({"tableId":"fish_0_1","gameToken":"game-7","message":{"seatNumber":2,"subEvent":"fire"}})");
    // subEvent is the relay's own key, so a body that brings it is refused, as gameToken is in
    // SendData.
    EXPECT_FALSE(table->SendNotification("fire", "fish_0_1", Json{{"subEvent", "x"}}));
    EXPECT_EQ(SentOf("notification").size(), 1u);
}

// Each case runs against the same table and checks three effects together: the token kept
// afterwards, the events raised, and whether the status watch was released. The last flag depends
// on the payload decoding, not on the code in it: an array or a null code still sets it, while bad
// Base64 or absent data does not.
TEST_F(SocketIOTest, TheConnectResultSetsTheGameTokenOrLeavesTheTable) {
    struct Case {
        const char* name;
        std::string text;   // as the handler gets it
        std::string token;  // GlixGameToken afterwards
        std::vector<std::string> raised;
        bool received;  // the status watch may start
    };
    // Builds the handler text for a JSON value. The undecodable cases are written out by hand
    // because they cannot come from a JSON value.
    auto result = [](const Json& j) { return HandlerText("connect_result", j); };
    const Case cases[] = {
        {"accepted", result({{"code", 200}, {"gameToken", "g-2"}}), "g-2", {"result"}, true},
        {"accepted as text code", result({{"code", "200"}, {"gameToken", "g-3"}}), "g-3", {"result"}, true},
        {"accepted without token", result({{"code", 200}}), "g-1", {}, true},
        {"token expired", result({{"code", 400}, {"gameToken", "g-9"}}), "g-1", {"expire"}, true},
        {"kicked without message", result({{"code", 419}}), "g-1", {"exit ERROR"}, true},
        {"kicked", result({{"code", 419}, {"message", "bye"}}), "g-1", {"exit bye"}, true},
        {"null code", result({{"code", nullptr}}), "g-1", {}, true},
        {"code of the wrong kind", result({{"code", {{"a", 1}}}}), "g-1", {}, true},
        {"not an object", result(Json::array({200})), "g-1", {}, true},
        {"not Base64", R"("connect_result","%%%"])", "g-1", {}, false},
        {"no data", R"("connect_result"])", "g-1", {}, false},
        {"empty", "", "g-1", {}, false},
    };
    MakeTable();
    std::vector<std::string> raised;
    // The listener gets the handler text as it arrived, still with the event name in front, so
    // only the prefix is compared.
    table->_OnSocketConnectResult.AddListener([&](const std::string& r) {
        raised.push_back("result");
        EXPECT_EQ(r.rfind("\"connect_result\",\"", 0), 0u);
    });
    table->_OnGlixTokenExpire.AddListener([&] { raised.push_back("expire"); });
    table->_OnGotoExitRoom.AddListener([&](const std::string& m) { raised.push_back("exit " + m); });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        raised.clear();
        // Token and flag are set back before each case. An expected "g-1" therefore means that the
        // case left the token alone, as with code 400, whose "g-9" must not be taken.
        table->GlixGameToken("g-1");
        table->IsReceiveCheckConnectStatus(false);
        table->SocketConnectResult(c.text);
        EXPECT_EQ(table->GlixGameToken(), c.token);
        EXPECT_EQ(raised, c.raised);
        EXPECT_EQ(table->IsReceiveCheckConnectStatus(), c.received);
    }
    // Odd server answers are tolerated quietly: none of the cases above may log an error.
    EXPECT_TRUE(errors().empty());
}

TEST_F(SocketIOTest, TheBearerTokenOfTheGlixBuildIsTheAccountToken) {
    MakeTable();
    table->GlixToken("stored");
    // The setter and the getter do not mirror each other in this build: "stored" lands in the
    // initializer's field, while the getter answers with the signed-in account's token. Switching
    // the build version makes the getter return the stored one.
    EXPECT_EQ(table->GlixToken(), "account-1");
    EXPECT_EQ(manager->Initializer()->GlixToken, "stored");
    table->_BuildVersion = BuildVersion::BuildRDServerVersion;
    EXPECT_EQ(table->GlixToken(), "stored");
}

TEST_F(SocketIOTest, AnalyticsResultSplitsNameAndDecodedJson) {
    std::string name, json;
    ASSERT_TRUE(SocketIO::AnalyticsResult(HandlerText("ms", {{"a", 1}}), name, json));
    EXPECT_EQ(name, "ms");
    EXPECT_EQ(json, R"({"a":1})");
    // In turn: empty text, no quotes, a name without data, data that is no Base64, and separators
    // with nothing between them.
    for (const char* odd : {"", "x", R"("ms")", R"("ms","not base64!"])", R"(",")"}) {
        SCOPED_TRACE(odd);
        EXPECT_FALSE(SocketIO::AnalyticsResult(odd, name, json));
    }
}

TEST_F(SocketIOTest, ATimeOutStopsTheChecksAndShowsTheLostConnectionAlert) {
    MakeTable();
    int delays = 0;
    table->_OnConnectDelay.AddListener([&] { ++delays; });
    // The callback is invoked by hand, so the test does not wait for the manager's real time
    // limit.
    ASSERT_TRUE(table->Socket()->OnConnectTimeOut());
    table->Socket()->OnConnectTimeOut()();
    EXPECT_FALSE(table->IsCheckConnectStatus());
    EXPECT_EQ(ws->closes, 1);
    ASSERT_EQ(Alerts().size(), 1u);
    EXPECT_EQ(Content(Alerts().back()), "Lost connection");
    // _OnConnectDelay is raised by confirming the dialog.
    Alerts().back()->Confirm();
    EXPECT_EQ(delays, 1);
}

TEST_F(SocketIOTest, TheBaseDispatchAddsTheEventName) {
    platform::SceneObject* object = platform::SceneObject::Create("Plain");
    // A bare SocketIO without connection is enough here, as NormalReceive is called directly with
    // handler text.
    auto* plain = object->AddComponent<SocketIO>();
    plain->_OnSocketIOReceiveData.push_back(SocketIOReceiveData{"fire_result", {}, {}, {}});
    std::vector<Json> data, failed, normal;
    plain->_OnSocketIOReceiveData[0]._OnDicReceiveData.AddListener([&](const Json& j) { data.push_back(j); });
    plain->_OnSocketIOReceiveData[0]._OnReceiveError.AddListener([&](const Json& j) { failed.push_back(j); });
    plain->_OnNormalError.AddListener([&](const Json& j) { normal.push_back(j); });
    int receiveErrors = 0;
    plain->_OnSocketIOReceiveError.AddListener([&] { ++receiveErrors; });

    plain->NormalReceive(HandlerText("fire_result", {{"code", 200}, {"data", {{"x", 1}}}}));
    ASSERT_EQ(data.size(), 1u);
    // On code 200 the row gets only the content of "data", with the event name added under
    // socket_event.
    EXPECT_EQ(data[0].dump(), R"({"x":1,"socket_event":"fire_result"})");
    // Any other code passes the whole answer on twice: first without the event name to
    // _OnNormalError, then with it to the row's own error event.
    plain->NormalReceive(HandlerText("fire_result", {{"code", "062.023"}}));
    ASSERT_EQ(normal.size(), 1u);
    EXPECT_EQ(normal[0].dump(), R"({"code":"062.023"})");
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0].dump(), R"({"code":"062.023","socket_event":"fire_result"})");
    plain->NormalReceive(HandlerText("other", {{"code", 200}}));
    plain->NormalReceive(R"("fire_result","AAA"])");
    // One error comes from the event without a receive row, the other from the payload that gives
    // no usable answer for a known row.
    EXPECT_EQ(receiveErrors, 2);
}

TEST_F(SocketIOTest, LogSwitchesWriteEventsWithTheirTokensRedacted) {
    EXPECT_EQ(
        SocketIO::RedactTokens(R"({"a":1,"gameToken":"g","m":{"glixToken":"x","list":[{"gameToken":"y"}]}})"),
        R"x({"a":1,"gameToken":"(redacted)","m":{"glixToken":"(redacted)","list":[{"gameToken":"(redacted)"}]}})x");
    // Text that cannot be parsed is replaced as a whole, since a token in it could not be located.
    EXPECT_EQ(SocketIO::RedactTokens("gameToken=abc"), "(not JSON)");

    std::vector<std::string> lines;
    // The sink is shared by the whole process, so the previous one is put back before the
    // expectations run.
    auto previous =
        platform::Log::SetSink([&](platform::LogLevel, std::string_view line) { lines.emplace_back(line); });
    MakeTable();
    table->GlixGameToken("secret-game-token");
    // Only "fire" is switched on, so the later "move" must leave no trace in the log.
    table->SocketIOLogApiSendDataList().push_back({true, "fire"});
    table->SendData("fire", Json{{"angle", 1}});
    table->SendData("move", Json{{"angle", 2}});
    platform::Log::SetSink(previous);
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    EXPECT_NE(all.find(R"x(socket.io send fire: {"angle":1,"gameToken":"(redacted)"})x"), std::string::npos) << all;
    EXPECT_EQ(all.find("secret-game-token"), std::string::npos) << all;
    EXPECT_EQ(all.find("move"), std::string::npos) << all;
}

}  // namespace
