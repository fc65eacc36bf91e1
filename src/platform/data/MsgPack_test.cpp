#include "platform/data/MsgPack.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

std::string Bytes(std::initializer_list<int> bytes) {
    std::string out;
    for (int b : bytes) out += static_cast<char>(b);
    return out;
}

TEST(MsgPack, DecodesIntoJsonKeepingOrderAndWidths) {
    // {"z": 1, "a": [-1, 300, 4294967296, 1.5, true, nil], "s": "\u00E9"}
    std::string bytes =
        Bytes({0x83, 0xA1, 'z',  0x01, 0xA1, 'a', 0x96, 0xFF, 0xCD, 0x01, 0x2C, 0xCF, 0,    0,   0,    1,    0,   0, 0,
               0,    0xCB, 0x3F, 0xF8, 0,    0,   0,    0,    0,    0,    0xC3, 0xC0, 0xA1, 's', 0xA2, 0xC3, 0xA9});
    Json j = DecodeMsgPackToJson(bytes);
    EXPECT_EQ(j.dump(), "{\"z\":1,\"a\":[-1,300,4294967296,1.5,true,null],\"s\":\"\u00E9\"}");
    EXPECT_TRUE(j["a"][2].is_number_integer());
    EXPECT_FALSE(j["a"][2].is_number_unsigned());  // a positive integer stays a signed 64-bit one
    EXPECT_EQ(DecodeMsgPack(bytes).ToJson(), j);
    EXPECT_EQ(DecodeMsgPackToJson(Bytes({0xCF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})).get<uint64_t>(),
              UINT64_MAX);
    EXPECT_EQ(DecodeMsgPackToJson(Bytes({0xCA, 0x3F, 0xC0, 0, 0})).get<double>(), 1.5);  // float32
}

TEST(MsgPack, KeepsMapsWithKeysOfAnyKind) {
    // {5: "five", "5": "text five", [1]: nil}
    std::string bytes = Bytes({0x83, 0x05, 0xA4, 'f', 'i', 'v', 'e', 0xA1, '5',  0xA9, 't',
                               'e',  'x',  't',  ' ', 'f', 'i', 'v', 'e',  0x91, 0x01, 0xC0});
    MsgValue v = DecodeMsgPack(bytes);
    ASSERT_EQ(v.type(), MsgValue::Type::Map);
    ASSERT_EQ(v.AsMap().size(), 3u);
    EXPECT_EQ(v.Find(MsgValue(5))->AsString(), "five");
    EXPECT_EQ(v.Find("5")->AsString(), "text five");  // the text key, not the integer one
    EXPECT_EQ(v.AsMap()[2].first, MsgValue(MsgValue::Array{MsgValue(1)}));
    EXPECT_EQ(EncodeMsgPack(v), bytes);
    EXPECT_THROW(v.ToJson(), DecodeError);
    EXPECT_THROW(DecodeMsgPackToJson(bytes), DecodeError);
}

TEST(MsgPack, BinaryAndExtensionsRoundTrip) {
    std::string bin = Bytes({0xC4, 0x03, 1, 2, 3});
    std::string ext = Bytes({0xD4, 0x07, 0x2A});  // fixext 1, type 7
    Json jb = DecodeMsgPackToJson(bin);
    ASSERT_TRUE(jb.is_binary());
    EXPECT_FALSE(jb.get_binary().has_subtype());
    EXPECT_EQ(EncodeMsgPack(jb), bin);
    Json je = DecodeMsgPackToJson(ext);
    ASSERT_TRUE(je.is_binary());
    EXPECT_EQ(je.get_binary().subtype(), 7u);
    EXPECT_EQ(EncodeMsgPack(je), ext);
    MsgValue me = DecodeMsgPack(ext);
    EXPECT_EQ(me.AsExtension().type, 7);
    EXPECT_EQ(me.AsExtension().bytes, std::vector<uint8_t>{0x2A});
    EXPECT_EQ(EncodeMsgPack(me), ext);
}

TEST(MsgPack, EncodesJsonInTheSmallestForms) {
    Json j = {{"code", "200"}, {"n", 1}, {"neg", -33}, {"big", int64_t{1} << 40}, {"f", 0.5}, {"ok", false}};
    std::string bytes = EncodeMsgPack(j);
    EXPECT_EQ(bytes.substr(0, 1), Bytes({0x86}));
    EXPECT_NE(bytes.find(Bytes({0xA1, 'n', 0x01})), std::string::npos);
    EXPECT_NE(bytes.find(Bytes({0xA3, 'n', 'e', 'g', 0xD0, 0xDF})), std::string::npos);
    EXPECT_EQ(DecodeMsgPackToJson(bytes), j);
    EXPECT_EQ(DecodeMsgPack(EncodeMsgPack(MsgValue::FromJson(j))).ToJson(), j);
    // A whole double stays a fraction (float64), it does not become an integer.
    EXPECT_EQ(EncodeMsgPack(Json(1.0)), Bytes({0xCB, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(DecodeMsgPackToJson(EncodeMsgPack(MsgValue(2.0))).is_number_float());
}

TEST(MsgPack, BrokenAndHostileInputFails) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    std::string deep(300, static_cast<char>(0x91));
    deep += static_cast<char>(0xC0);
    const Case cases[] = {
        {"empty", ""},
        {"reserved byte", Bytes({0xC1})},
        {"truncated string", Bytes({0xA5, 'a', 'b'})},
        {"truncated integer", Bytes({0xCD, 0x01})},
        {"array promising four billion elements", Bytes({0xDD, 0xFF, 0xFF, 0xFF, 0xFF, 0x01})},
        {"map promising more than it holds", Bytes({0xDF, 0x7F, 0xFF, 0xFF, 0xFF, 0xA1, 'k', 0x01})},
        {"string promising four gigabytes", Bytes({0xDB, 0xFF, 0xFF, 0xFF, 0xFF, 'x'})},
        {"bytes after the value", Bytes({0x01, 0x02})},
        {"nesting deeper than the limit", deep},
        {"text key twice", Bytes({0x82, 0xA1, 'k', 0x01, 0xA1, 'k', 0x02})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(DecodeMsgPackToJson(c.bytes), DecodeError);
        if (std::string(c.name) != "text key twice") {
            EXPECT_THROW(DecodeMsgPack(c.bytes), DecodeError);
        }
    }
    DecodeLimits small;
    small.maxBytes = 3;
    EXPECT_THROW(DecodeMsgPack(Bytes({0x94, 1, 2, 3, 4}), small), DecodeError);
}

TEST(MsgPack, RepairsTextsThatAreNotUtf8) {
    Json j = DecodeMsgPackToJson(Bytes({0x81, 0xA2, 'k', 0xFF, 0xA2, 'v', 0xC3}));
    EXPECT_EQ(j.dump(), "{\"k\uFFFD\":\"v\uFFFD\"}");
}

}  // namespace
}  // namespace platform
