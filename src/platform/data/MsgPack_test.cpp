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

// A head byte followed by `value` in `width` big-endian bytes.
std::string MsgPackTestHead(int code, uint64_t value, int width) {
    std::string out(1, static_cast<char>(code));
    for (int i = width - 1; i >= 0; --i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

struct MsgPackTestForm {
    const char* name;
    std::string bytes;
    Json expected;
};

// One value of every MessagePack form (each kind in each of its sizes).
std::vector<MsgPackTestForm> MsgPackTestForms() {
    const std::string abc = "abc";
    const std::string longText(40, 'x');  // beyond the texts kept inside their string
    return {
        {"positive fixint", Bytes({0x7F}), 127},
        {"negative fixint", Bytes({0xE0}), -32},
        {"uint8", Bytes({0xCC, 0xFF}), 255},
        {"uint16", Bytes({0xCD, 0xFF, 0xFF}), 65535},
        {"uint32", Bytes({0xCE, 0xFF, 0xFF, 0xFF, 0xFF}), int64_t{4294967295}},
        {"uint64 within int64", MsgPackTestHead(0xCF, uint64_t{INT64_MAX}, 8), INT64_MAX},
        {"uint64 beyond int64", MsgPackTestHead(0xCF, UINT64_MAX, 8), UINT64_MAX},
        {"int8", Bytes({0xD0, 0x80}), -128},
        {"int8 of a positive value", Bytes({0xD0, 0x05}), 5},
        {"int16", Bytes({0xD1, 0x80, 0x00}), -32768},
        {"int32", MsgPackTestHead(0xD2, 0x80000000u, 4), int64_t{INT32_MIN}},
        {"int64", MsgPackTestHead(0xD3, uint64_t{1} << 63, 8), INT64_MIN},
        {"float32", Bytes({0xCA, 0x3F, 0xC0, 0, 0}), 1.5},
        {"float64", Bytes({0xCB, 0xC0, 0x04, 0, 0, 0, 0, 0, 0}), -2.5},
        {"nil", Bytes({0xC0}), nullptr},
        {"false", Bytes({0xC2}), false},
        {"true", Bytes({0xC3}), true},
        {"fixstr", Bytes({0xA3}) + abc, abc},
        {"empty fixstr", Bytes({0xA0}), ""},
        {"str8", MsgPackTestHead(0xD9, 3, 1) + abc, abc},
        {"str8 of a long text", MsgPackTestHead(0xD9, longText.size(), 1) + longText, longText},
        {"str16", MsgPackTestHead(0xDA, 3, 2) + abc, abc},
        {"str32", MsgPackTestHead(0xDB, 3, 4) + abc, abc},
        {"bin8", Bytes({0xC4, 2, 1, 2}), Json::binary({1, 2})},
        {"bin16", MsgPackTestHead(0xC5, 2, 2) + Bytes({1, 2}), Json::binary({1, 2})},
        {"bin32", MsgPackTestHead(0xC6, 2, 4) + Bytes({1, 2}), Json::binary({1, 2})},
        {"fixext1", Bytes({0xD4, 7, 1}), Json::binary({1}, 7)},
        {"fixext2", Bytes({0xD5, 7, 1, 2}), Json::binary({1, 2}, 7)},
        {"fixext4", Bytes({0xD6, 7, 1, 2, 3, 4}), Json::binary({1, 2, 3, 4}, 7)},
        {"fixext8", Bytes({0xD7, 7, 1, 2, 3, 4, 5, 6, 7, 8}), Json::binary({1, 2, 3, 4, 5, 6, 7, 8}, 7)},
        {"fixext16", Bytes({0xD8, 7}) + std::string(16, '\x09'), Json::binary(std::vector<uint8_t>(16, 9), 7)},
        {"ext8", Bytes({0xC7, 3, 5}) + abc, Json::binary({'a', 'b', 'c'}, 5)},
        {"ext8 without data", Bytes({0xC7, 0, 5}), Json::binary({}, 5)},
        {"ext16", MsgPackTestHead(0xC8, 3, 2) + Bytes({5}) + abc, Json::binary({'a', 'b', 'c'}, 5)},
        {"ext32", MsgPackTestHead(0xC9, 3, 4) + Bytes({5}) + abc, Json::binary({'a', 'b', 'c'}, 5)},
        {"fixarray", Bytes({0x93, 1, 0xC0, 0xA1, 'z'}), Json::array({1, nullptr, "z"})},
        {"array16", MsgPackTestHead(0xDC, 2, 2) + Bytes({1, 2}), Json::array({1, 2})},
        {"array32", MsgPackTestHead(0xDD, 2, 4) + Bytes({1, 2}), Json::array({1, 2})},
        {"empty containers inside one another", Bytes({0x92, 0x90, 0x91, 0x80}),
         Json::array({Json::array(), {Json::object()}})},
        {"fixmap", Bytes({0x82, 0xA1, 'a', 1, 0xA1, 'b', 0x91, 2}), Json{{"a", 1}, {"b", {2}}}},
        {"map16", MsgPackTestHead(0xDE, 1, 2) + Bytes({0xA1, 'k', 1}), Json{{"k", 1}}},
        {"map32", MsgPackTestHead(0xDF, 1, 4) + Bytes({0xA1, 'k', 1}), Json{{"k", 1}}},
        {"keys in every text form",
         Bytes({0x83, 0xD9, 1, 'a', 1}) + MsgPackTestHead(0xDA, 1, 2) + Bytes({'b', 2}) + MsgPackTestHead(0xDB, 1, 4) +
             Bytes({'c', 3}),
         Json{{"a", 1}, {"b", 2}, {"c", 3}}},
        {"an empty key, and keys of one size and first byte",
         Bytes({0x83, 0xA0, 1, 0xA2, 'a', 'b', 2, 0xA2, 'a', 'c', 3}), Json{{"", 1}, {"ab", 2}, {"ac", 3}}},
        {"a map large enough for an index", TextKeyMap(12, 0, ""),
         [] {
             Json o = Json::object();
             for (int i = 0; i < 12; ++i) o["k" + std::to_string(i)] = nullptr;
             return o;
         }()},
    };
}

TEST(MsgPack, DecodesEveryFormIntoJsonAsTheValueDecoderReadsIt) {
    for (const MsgPackTestForm& form : MsgPackTestForms()) {
        SCOPED_TRACE(form.name);
        Json decoded = DecodeMsgPackToJson(form.bytes);
        EXPECT_EQ(decoded, form.expected);
        EXPECT_EQ(decoded.type(), form.expected.type());  // an integer's signedness included
        if (form.expected.is_binary())
            EXPECT_EQ(decoded.get_binary().has_subtype(), form.expected.get_binary().has_subtype());
        EXPECT_EQ(DecodeMsgPack(form.bytes).ToJson(), decoded);
    }
}

TEST(MsgPack, AnswerCutShortAtAnyByteFailsInBothDecoders) {
    // A map holding every form as a member's value, cut after each of its bytes.
    const std::vector<MsgPackTestForm> forms = MsgPackTestForms();
    std::string bytes = MsgPackTestHead(0xDE, forms.size(), 2);
    Json expected = Json::object();
    for (size_t i = 0; i < forms.size(); ++i) {
        const std::string key = "m" + std::to_string(i);
        bytes += static_cast<char>(0xA0 + key.size()) + key + forms[i].bytes;
        expected[key] = forms[i].expected;
    }
    ASSERT_EQ(DecodeMsgPackToJson(bytes), expected);
    for (size_t size = 0; size < bytes.size(); ++size) {
        SCOPED_TRACE(size);
        const std::string cut = bytes.substr(0, size);
        EXPECT_THROW(DecodeMsgPackToJson(cut), DecodeError);
        EXPECT_THROW(DecodeMsgPack(cut), DecodeError);
    }
}

TEST(MsgPack, JsonRefusesKeysThatAreNoTextAndHoldsNestingToTheLimit) {
    struct Case {
        const char* name;
        std::string bytes;
        bool decodes;  // to Json, within a depth of three
    };
    const Case cases[] = {
        {"an integer key", Bytes({0x81, 0x01, 0xC0}), false},
        {"a nil key", Bytes({0x81, 0xC0, 0xC0}), false},
        {"a float key", Bytes({0x81, 0xCA, 0x3F, 0xC0, 0, 0, 0xC0}), false},
        {"a binary key", Bytes({0x81, 0xC4, 0x01, 'k', 0xC0}), false},
        {"an extension key", Bytes({0x81, 0xD4, 0x01, 'k', 0xC0}), false},
        {"an array key", Bytes({0x81, 0x91, 0xA1, 'k', 0xC0}), false},
        {"a map key", Bytes({0x81, 0x80, 0xC0}), false},
        {"a reserved byte as a key", Bytes({0x81, 0xC1, 0xC0}), false},
        {"a text key after a good member", Bytes({0x82, 0xA1, 'a', 0x01, 0x02, 0xC0}), false},
        {"three levels", Bytes({0x91, 0x81, 0xA1, 'k', 0x91, 0x01}), true},
        {"three levels, the last empty", Bytes({0x91, 0x91, 0x80}), true},
        {"four levels", Bytes({0x91, 0x81, 0xA1, 'k', 0x91, 0x91, 0x01}), false},
        {"four levels, the last empty", Bytes({0x91, 0x91, 0x91, 0x90}), false},
        {"three levels twice over", Bytes({0x92, 0x91, 0x91, 0x01, 0x91, 0x91, 0x02}), true},
        {"an array announcing more elements than bytes are left", Bytes({0x93, 0x01, 0x02}), false},
        {"a map announcing more members than bytes are left", Bytes({0x82, 0xA1, 'k', 0x01}), false},
    };
    DecodeLimits threeLevels;
    threeLevels.maxDepth = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.decodes) {
            EXPECT_EQ(DecodeMsgPackToJson(c.bytes, threeLevels), DecodeMsgPack(c.bytes).ToJson());
        } else {
            EXPECT_THROW(DecodeMsgPackToJson(c.bytes, threeLevels), DecodeError);
        }
    }
}

TEST(MsgPack, RepairsTextsThatAreNotUtf8) {
    Json j = DecodeMsgPackToJson(Bytes({0x81, 0xA2, 'k', 0xFF, 0xA2, 'v', 0xC3}));
    EXPECT_EQ(j.dump(), "{\"k\uFFFD\":\"v\uFFFD\"}");
}

}  // namespace
}  // namespace platform
