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
        EXPECT_THROW(DecodeMsgPack(c.bytes), DecodeError);
    }
    DecodeLimits small;
    small.maxBytes = 3;
    EXPECT_THROW(DecodeMsgPack(Bytes({0x94, 1, 2, 3, 4}), small), DecodeError);
}

// A map of `count` text keys "k0", "k1", ... with nil values, then the extra bytes (more pairs).
std::string TextKeyMap(uint32_t count, uint32_t extraPairs, const std::string& extra) {
    uint32_t pairs = count + extraPairs;
    std::string bytes = Bytes({0xDF, static_cast<int>(pairs >> 24), static_cast<int>((pairs >> 16) & 0xFF),
                               static_cast<int>((pairs >> 8) & 0xFF), static_cast<int>(pairs & 0xFF)});
    for (uint32_t i = 0; i < count; ++i) {
        std::string key = "k" + std::to_string(i);
        bytes += static_cast<char>(0xA0 + key.size());
        bytes += key;
        bytes += static_cast<char>(0xC0);
    }
    return bytes + extra;
}

TEST(MsgPack, AMapWithAKeyTwiceFailsInBothDecoders) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        // {"code": "200", "code": "500"}
        {"code twice",
         Bytes({0x82, 0xA4, 'c', 'o', 'd', 'e', 0xA3, '2', '0', '0', 0xA4, 'c', 'o', 'd', 'e', 0xA3, '5', '0', '0'})},
        {"in a nested map", Bytes({0x91, 0x83, 0xA1, 'a', 0x01, 0xA1, 'b', 0x02, 0xA1, 'a', 0x03})},
        {"in a large map", TextKeyMap(100, 1, Bytes({0xA2, 'k', '7', 0x01}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(DecodeMsgPackToJson(c.bytes), DecodeError);
        EXPECT_THROW(DecodeMsgPack(c.bytes), DecodeError);
    }
    // Keys of other kinds: 1 twice fails, 1 and 1.0 and "1" are three keys.
    EXPECT_THROW(DecodeMsgPack(Bytes({0x82, 0x01, 0xC0, 0x01, 0xC0})), DecodeError);
    EXPECT_EQ(DecodeMsgPack(Bytes({0x83, 0x01, 0xC0, 0xCB, 0x3F, 0xF0, 0, 0, 0, 0, 0, 0, 0xC0, 0xA1, '1', 0xC0}))
                  .AsMap()
                  .size(),
              3u);
    EXPECT_EQ(DecodeMsgPackToJson(TextKeyMap(100, 1, Bytes({0xA4, 'k', '1', '0', '0', 0x01}))).size(), 101u);
    EXPECT_EQ(DecodeMsgPack(TextKeyMap(100, 1, Bytes({0xA4, 'k', '1', '0', '0', 0x01}))).AsMap().size(), 101u);
}

// An array32 of `count` copies of a one-byte element.
std::string ArrayOf(uint32_t count, char element) {
    return Bytes({0xDD, static_cast<int>(count >> 24), static_cast<int>((count >> 16) & 0xFF),
                  static_cast<int>((count >> 8) & 0xFF), static_cast<int>(count & 0xFF)}) +
           std::string(count, element);
}

TEST(MsgPack, InputThatDecodesToFarMoreMemoryThanItsSizeFails) {
    // 100,000 elements of one byte each, held to sixteen times their size (without the allowance that
    // lets small inputs through whatever their ratio).
    DecodeLimits ratioOnly;
    ratioOnly.minMemory = 0;
    struct Case {
        const char* name;
        char element;
        bool jsonFails;
        bool valueFails;
    };
    const Case cases[] = {
        {"nils", static_cast<char>(0xC0), false, true},  // 16 bytes each as JSON, more as MsgValue
        {"small integers", 0x05, false, true},
        {"empty arrays", static_cast<char>(0x90), true, true},
        {"empty texts", static_cast<char>(0xA0), true, true},
        {"empty maps", static_cast<char>(0x80), true, true},
    };
    constexpr uint32_t kCount = 100'000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = ArrayOf(kCount, c.element);
        if (c.jsonFails) {
            EXPECT_THROW(DecodeMsgPackToJson(bytes, ratioOnly), DecodeError);
        } else {
            EXPECT_EQ(DecodeMsgPackToJson(bytes, ratioOnly).size(), kCount);
        }
        if (c.valueFails) {
            EXPECT_THROW(DecodeMsgPack(bytes, ratioOnly), DecodeError);
        } else {
            EXPECT_EQ(DecodeMsgPack(bytes, ratioOnly).AsArray().size(), kCount);
        }
    }

    // An answer of records takes about ten times its size and decodes, in both decoders.
    Json list = Json::array();
    for (int i = 0; i < 2000; ++i)
        list.push_back({{"id", i},
                        {"name", "player" + std::to_string(i)},
                        {"gold", int64_t{1} << 33},
                        {"tags", {"a", "bb"}},
                        {"seat", {{"room", i % 6}, {"number", i % 50}}}});
    std::string answer = EncodeMsgPack(Json{{"code", "200"}, {"data", {{"list", list}}}});
    EXPECT_EQ(DecodeMsgPackToJson(answer, ratioOnly)["data"]["list"].size(), list.size());
    EXPECT_EQ(DecodeMsgPack(answer, ratioOnly).Find("data")->Find("list")->AsArray().size(), list.size());

    // With the default limits: 16 MB of allowance, and 16 times the input beyond it.
    EXPECT_THROW(DecodeMsgPackToJson(ArrayOf(400'000, static_cast<char>(0x80))), DecodeError);
    EXPECT_EQ(DecodeMsgPackToJson(ArrayOf(100'000, static_cast<char>(0x80))).size(), 100'000u);
}

TEST(MsgPack, RepairsTextsThatAreNotUtf8) {
    Json j = DecodeMsgPackToJson(Bytes({0x81, 0xA2, 'k', 0xFF, 0xA2, 'v', 0xC3}));
    EXPECT_EQ(j.dump(), "{\"k\uFFFD\":\"v\uFFFD\"}");
}

}  // namespace
}  // namespace platform
