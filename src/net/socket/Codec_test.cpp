// The packet codec, the handshake's time stamp and the names of the endpoint's system events.
#include <gtest/gtest.h>

#include <stdexcept>

#include "net/socket/Decoder.h"
#include "net/socket/Encoder.h"
#include "net/socket/Packet.h"
#include "net/socket/SystemEvents.h"
#include "net/socket/TimeStamp.h"

namespace {

using socket_io::Decoder;
using socket_io::Encoder;
using socket_io::EnginePacketTypes;
using socket_io::Packet;
using socket_io::SocketPacketTypes;

// Each row pairs a packet with its exact frame. The default namespace is left out; another one is
// followed by a comma only if an id or a body comes after it, so "40/fish" has none and
// "42/fish,12[]" has one.
TEST(SocketCodec, EncodesFrames) {
    struct Case {
        const char* name;
        Packet packet;
        std::string frame;
    };
    const Case cases[] = {
        {"ping", Packet(EnginePacketTypes::PING), "2"},
        {"upgrade", Packet(EnginePacketTypes::UPGRADE), "5"},
        {"connect of the default namespace", Packet(EnginePacketTypes::MESSAGE, SocketPacketTypes::CONNECT), "40"},
        {"connect of a namespace", Packet(EnginePacketTypes::MESSAGE, SocketPacketTypes::CONNECT, "/fish", ""),
         "40/fish"},
        {"event", Packet(EnginePacketTypes::MESSAGE, SocketPacketTypes::EVENT, R"(["ms",{"a":1}])"),
         R"(42["ms",{"a":1}])"},
        {"event with an id", Packet(EnginePacketTypes::MESSAGE, SocketPacketTypes::EVENT, 7, "/", R"(["x"])"),
         R"(427["x"])"},
        {"event in a namespace",
         Packet(EnginePacketTypes::MESSAGE, SocketPacketTypes::EVENT, "/fish", R"(["x","e30="])"),
         R"(42/fish,["x","e30="])"},
        {"event in a namespace with an id",
         Packet(EnginePacketTypes::MESSAGE, SocketPacketTypes::EVENT, 12, "/fish", "[]"), "42/fish,12[]"},
        {"namespace without id and body", Packet(EnginePacketTypes::MESSAGE, SocketPacketTypes::EVENT, -1, "/fish", ""),
         "42/fish"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Encoder::Encode(c.packet), c.frame);
    }
}

// The rows go from bare engine frames to messages with a namespace and an id. Parts that a frame
// lacks are expected at the packet's defaults: -1 for the socket type and the id, "/" for the
// namespace.
TEST(SocketCodec, DecodesFrames) {
    struct Case {
        const char* name;
        std::string frame;
        // The types are compared as numbers because a frame can give a value without a member,
        // such as 43.
        int32_t engine;
        int32_t socket;
        int32_t id;
        std::string nsp;
        std::string body;
    };
    // Two rows need tracing. In the connect with an object, the id chunk runs up to the first
    // comma, fails to parse and becomes 0, and the body starts at that comma. In the rewritten
    // event, "[" is character 91 and "0" is 48, which gives 43, and the rest of the text becomes
    // the body.
    const Case cases[] = {
        {"probe answer", "3probe", 3, -1, -1, "/", "probe"},
        {"pong", "3", 3, -1, -1, "/", ""},
        {"open", R"(0{"sid":"a"})", 0, -1, -1, "/", R"({"sid":"a"})"},
        {"event", R"(42["ms","e30="])", 4, 2, -1, "/", R"(["ms","e30="])"},
        {"ack with an id", R"(4312["ok"])", 4, 3, 12, "/", R"(["ok"])"},
        {"event in a namespace", R"(42/fish,["x",1])", 4, 2, -1, "/fish", R"(["x",1])"},
        {"event in a namespace with an id", R"(42/fish,7["x"])", 4, 2, 7, "/fish", R"(["x"])"},
        {"connect of a namespace", "40/fish", 4, 0, -1, "/fish", ""},
        {"connect with an object: the id does not parse", R"(40{"sid":"abc","x":1})", 4, 0, 0, "/", R"(,"x":1})"},
        {"rewritten event", R"(["fire","e30="])", 43, -1, -1, "/", R"("fire","e30="])"},
        {"message type alone", "4", 4, -1, -1, "/", ""},
        {"two characters", "42", 4, 2, -1, "/", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Packet p = Decoder::Decode(c.frame);
        EXPECT_EQ(static_cast<int32_t>(p.enginePktType), c.engine);
        EXPECT_EQ(static_cast<int32_t>(p.socketPktType), c.socket);
        EXPECT_EQ(p.id, c.id);
        EXPECT_EQ(p.nsp, c.nsp);
        EXPECT_EQ(p.body, c.body);
    }
    EXPECT_THROW(Decoder::Decode(""), std::invalid_argument);
}

TEST(SocketCodec, ReadChunkStopsAtCommaOrBracket) {
    std::string data = R"(/fish,12["x"])";
    size_t pos = 0;
    EXPECT_EQ(Decoder::ReadChunk(data, pos), "/fish");
    EXPECT_EQ(pos, 5u);
    // ReadChunk stops on the comma without consuming it; reading again from there would return an
    // empty chunk.
    ++pos;
    EXPECT_EQ(Decoder::ReadChunk(data, pos), "12");
    EXPECT_EQ(data[pos], '[');
    // Starting at the end is allowed and gives an empty chunk.
    size_t end = data.size();
    EXPECT_EQ(Decoder::ReadChunk(data, end), "");
}

// Covers the edges of the queries: id 0 counts as an id, since only negative values mean none, and
// an empty namespace counts as none, like "/".
TEST(SocketCodec, PacketQueriesAndText) {
    Packet p(EnginePacketTypes::MESSAGE, SocketPacketTypes::BINARY_ACK, 0, "", "");
    EXPECT_TRUE(p.IsMessage());
    EXPECT_TRUE(p.IsBinary());
    EXPECT_FALSE(p.HasNamespace());
    EXPECT_TRUE(p.HasId());
    EXPECT_FALSE(p.HasBody());
    EXPECT_EQ(Packet(EnginePacketTypes::MESSAGE, SocketPacketTypes::EVENT, R"(["a"])").ToString(),
              R"([socket.io Packet => (MESSAGE | EVENT | -1:id | /:nsp | ["a"]:json)])");
    EXPECT_EQ(Packet::Probe(), "2probe");
    EXPECT_EQ(Packet::ProbeAnswer(), "3probe");
}

// The digits run 0-9, A-Z from 10, a-z from 36, then "-" for 62 and "_" for 63. So 4095, which is
// 63 * 64 + 63, gives "__", and 4096 needs a third digit. Negative values give "0".
TEST(SocketTimeStamp, EncodesInTheSixtyFourCharacterAlphabet) {
    struct Case {
        int64_t value;
        std::string text;
    };
    const Case cases[] = {{0, "0"},  {9, "9"},   {10, "A"},    {36, "a"},     {62, "-"},
                          {63, "_"}, {64, "10"}, {4095, "__"}, {4096, "100"}, {-5, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(socket_io::TimeStamp::EncodeTimeStamp(c.value), c.text);
    }
    // The text depends on the clock, so only its presence is checked.
    EXPECT_FALSE(socket_io::TimeStamp::Now().empty());
}

// Names must match exactly, including case and spaces, while a number within the range stands for
// the member with that value. Everything else becomes Max, the mark for "not a system event",
// whose own text is empty.
TEST(SocketSystemEvents, NamesAndValues) {
    using socket_io::SystemEventHelper;
    using socket_io::SystemEvents;
    EXPECT_EQ(SystemEventHelper::FromString("reconnect"), SystemEvents::reconnect);
    EXPECT_EQ(SystemEventHelper::FromString("connectTimeOut"), SystemEvents::connectTimeOut);
    EXPECT_EQ(SystemEventHelper::FromString("4"), SystemEvents::disconnect);
    for (const char* other : {"ms", "Connect", "", "Max", "9", "-1", "connect "}) {
        SCOPED_TRACE(other);
        EXPECT_EQ(SystemEventHelper::FromString(other), SystemEvents::Max);
        EXPECT_FALSE(SystemEventHelper::IsSystemEvent(other));
    }
    EXPECT_EQ(SystemEventHelper::ToString(SystemEvents::reconnectError), "reconnectError");
    EXPECT_EQ(SystemEventHelper::ToString(SystemEvents::Max), "");
    EXPECT_TRUE(SystemEventHelper::IsSystemEvent("disconnect"));
}

}  // namespace
