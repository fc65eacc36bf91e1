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
    const std::string bad[] = {"", "{", "{\"a\":}", "[1,]", "tru", "{\"a\":1}x", "'single'", std::string(300, '[')};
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

}  // namespace
}  // namespace platform
