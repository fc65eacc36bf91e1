#include "platform/data/JsonText.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(JsonText, ParsesKeepingOrderAndNumberKinds) {
    Json j = ParseJson(R"({"z":1,"a":2.5,"big":9007199254740993,"s":"\u4e0a","n":null})");
    EXPECT_EQ(j.begin().key(), "z");
    EXPECT_TRUE(j["z"].is_number_integer());
    EXPECT_TRUE(j["a"].is_number_float());
    EXPECT_EQ(j["big"].get<int64_t>(), 9007199254740993);
    EXPECT_EQ(j["s"].get<std::string>(), "\u4E0A");
    EXPECT_EQ(DumpJson(j), R"({"z":1,"a":2.5,"big":9007199254740993,"s":"上","n":null})");
}

TEST(JsonText, BrokenDeepOrLargeTextFails) {
    const std::string bad[] = {"",
                               "{",
                               "{\"a\":}",
                               "[1,]",
                               "tru",
                               "{\"a\":1}x",
                               "'single'",
                               std::string(300, '['),
                               std::string("123\0", 4),  // bytes after the value, a NUL among them
                               std::string("{\"a\":1}\0{\"b\":2}", 15),
                               std::string("[1] \0", 5)};
    for (const std::string& text : bad) {
        SCOPED_TRACE(text.substr(0, 20));
        EXPECT_THROW(ParseJson(text), DecodeError);
        Json kept = 7;
        EXPECT_FALSE(TryParseJson(text, kept));
        EXPECT_EQ(kept, 7);
    }
    // Brackets inside strings do not count as nesting.
    EXPECT_EQ(ParseJson("\"" + std::string(300, '[') + "\"").get<std::string>().size(), 300u);
    DecodeLimits small;
    small.maxBytes = 4;
    EXPECT_THROW(ParseJson("[1,2,3]", small), DecodeError);
}

TEST(JsonText, TextThatIsNotUtf8ReadsWithReplacements) {
    EXPECT_EQ(ParseJson("\"a\xFF\"").get<std::string>(), "a\uFFFD");
    Json j = std::string("b\xFE");
    EXPECT_EQ(DumpJson(j), "\"b\uFFFD\"");  // writing never throws
}

TEST(JsonText, AnObjectWithAKeyTwiceFails) {
    std::string many = "{";
    for (int i = 0; i < 40; ++i) many += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    const std::string texts[] = {
        R"({"code":"200","code":"500"})", R"({"data":{"list":[{"id":1,"id":1}]}})",
        many + "\"k7\":0}",  // an object large enough to be indexed
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        EXPECT_THROW(ParseJson(text), DecodeError);
    }
    EXPECT_EQ(ParseJson(many + "\"k40\":40}").size(), 41u);
    EXPECT_EQ(ParseJson(R"([{"k":1},{"k":2}])").size(), 2u);  // one key in two objects
}

TEST(JsonText, TextThatDecodesToFarMoreMemoryThanItsSizeFails) {
    // Lists of 100,000 small elements, held to sixteen times their size (without the allowance that lets
    // small inputs through whatever their ratio): empty containers and texts take more once decoded, and
    // fail; nulls and numbers take less, and decode.
    DecodeLimits ratioOnly;
    ratioOnly.minMemory = 0;
    struct Case {
        const char* name;
        const char* element;
        bool fails;
    };
    const Case cases[] = {
        {"empty arrays", "[]", true}, {"empty texts", "\"\"", true}, {"empty objects", "{}", true},
        {"nulls", "null", false},     {"numbers", "-1234", false},
    };
    constexpr size_t kCount = 100'000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = "[";
        for (size_t i = 0; i < kCount; ++i) (text += c.element) += ',';
        text.back() = ']';
        if (c.fails) {
            EXPECT_THROW(ParseJson(text, ratioOnly), DecodeError);
        } else {
            EXPECT_EQ(ParseJson(text, ratioOnly).size(), kCount);
        }
    }
}

}  // namespace
}  // namespace platform
