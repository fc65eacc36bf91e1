/*
 * Checks JsonValue, whose templated reads pick conversion and default by the requested type, on
 * decoded JSON and on MsgValue maps. GetValue returns one value and GetArrayValue a filtered list.
 * The rules differ from those of JsonValueCheck: a source that is no map gives the default instead
 * of an error, keys of other kinds are not matched by their text, and unfitting list elements are
 * dropped. Swapping one class for the other therefore changes results.
 */
#include "foundation/core/JsonValue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/JsonText.h"
#include "platform/text/Errors.h"

namespace {

using JsonValueTool::JsonValue;
using platform::Json;
using platform::MsgValue;

TEST(JsonValue, ValuesConvertOrGiveTheDefaultOfTheirKind) {
    const Json obj = {{"flag", 1},       {"count", 2.5},      {"big", 5'000'000'000}, {"text", 5},
                      {"null", nullptr}, {"map", {{"a", 1}}}, {"list", {1, 2}},       {"word", "abc"}};
    // defaults
    EXPECT_EQ(JsonValue::GetValue<int64_t>(obj, "missing"), -1);
    EXPECT_EQ(JsonValue::GetValue<int32_t>(obj, "null"), -1);
    EXPECT_EQ(JsonValue::GetValue<double>(obj, "missing"), -1);
    EXPECT_FALSE(JsonValue::GetValue<bool>(obj, "missing"));
    EXPECT_EQ(JsonValue::GetValue<std::string>(obj, "missing"), "");
    // Maps have no default such as -1; an absent one comes back as a null Json, which the caller
    // has to test for.
    EXPECT_TRUE(JsonValue::GetValue<JsonMap>(obj, "missing").is_null());
    EXPECT_EQ(JsonValue::GetValue<int32_t>(Json::array({1}), "0"), -1);  // no map at all
    // conversions
    EXPECT_TRUE(JsonValue::GetValue<bool>(obj, "flag"));
    // 2.5 lies halfway between 2 and 3 and rounds to the even 2.
    EXPECT_EQ(JsonValue::GetValue<int32_t>(obj, "count"), 2);
    EXPECT_EQ(JsonValue::GetValue<int64_t>(obj, "big"), 5'000'000'000);
    EXPECT_EQ(JsonValue::GetValue<std::string>(obj, "text"), "5");
    EXPECT_EQ(JsonValue::GetValue<JsonMap>(obj, "map"), obj["map"]);
    EXPECT_EQ(JsonValue::GetValue<JsonList>(obj, "list"), obj["list"]);
    EXPECT_EQ(JsonValue::GetValue<Json>(obj, "list"), obj["list"]);
    // failures
    EXPECT_THROW(JsonValue::GetValue<int32_t>(obj, "big"), platform::OverflowException);
    EXPECT_THROW(JsonValue::GetValue<int32_t>(obj, "word"), platform::FormatException);
    EXPECT_THROW(JsonValue::GetValue<std::string>(obj, "map"), InvalidCastException);
    EXPECT_THROW(JsonValue::GetValue<JsonList>(obj, "map"), InvalidCastException);
    // A decoded object has text keys only and is not accepted as an AnyKeyMap; the test of the
    // any-key maps checks the opposite direction.
    EXPECT_THROW(JsonValue::GetValue<AnyKeyMap>(obj, "map"), InvalidCastException);
}

TEST(JsonValue, AnyKeyMapsFindTextKeysOnly) {
    MsgValue inner(MsgValue::Map{{MsgValue(1), MsgValue("x")}});
    MsgValue map(MsgValue::Map{{MsgValue(5), MsgValue(10)},
                               {MsgValue("d"), MsgValue(3)},
                               {MsgValue("data"), inner},
                               {MsgValue("list"), MsgValue(MsgValue::Array{MsgValue("a")})}});
    EXPECT_EQ(JsonValue::GetValue<int32_t>(map, "5"), -1);  // the integer key 5 is not the text "5"
    EXPECT_EQ(JsonValue::GetValue<int32_t>(map, "d"), 3);
    EXPECT_EQ(JsonValue::GetValue<AnyKeyMap>(map, "data"), inner);
    // For this map kind the default is a nil MsgValue, the counterpart of the null Json above.
    EXPECT_TRUE(JsonValue::GetValue<AnyKeyMap>(map, "missing").IsNil());
    // A list read from a MsgValue map stays a MsgValue, hence AsArray here.
    EXPECT_EQ(JsonValue::GetValue<JsonList>(map, "list").AsArray().size(), 1u);
    EXPECT_THROW(JsonValue::GetValue<JsonMap>(map, "data"), InvalidCastException);
    EXPECT_THROW(JsonValue::GetValue<int32_t>(map, "data"), InvalidCastException);
}

// Dropping moves the later elements up, so an index into the result need not match the source: of
// the four rows only the first and the last remain, at 0 and 1.
TEST(JsonValue, ArraysDropEmptyAndUnfittingElements) {
    const Json obj = {{"texts", {"x", nullptr, "y"}},
                      {"rows", {{{"id", 1}}, 2, nullptr, {{"id", 2}}}},
                      {"numbers", {1, "2", 3.5}},
                      {"notList", "x"}};
    auto texts = JsonValue::GetArrayValue<std::string>(obj, "texts");
    ASSERT_TRUE(texts);
    EXPECT_EQ(*texts, (std::vector<std::string>{"x", "y"}));
    auto rows = JsonValue::GetArrayValue<JsonMap>(obj, "rows");
    ASSERT_TRUE(rows);
    EXPECT_EQ(platform::DumpJson(Json(*rows)), R"([{"id":1},{"id":2}])");
    auto any = JsonValue::GetArrayValue<Json>(obj, "rows");
    ASSERT_TRUE(any);
    EXPECT_EQ(any->size(), 4u);  // taken as they are, nulls included
    auto numbers = JsonValue::GetArrayValue<int32_t>(obj, "numbers");
    ASSERT_TRUE(numbers);
    // The text "2" is parsed, and 3.5 rounds half to even to 4.
    EXPECT_EQ(*numbers, (std::vector<int32_t>{1, 2, 4}));
    EXPECT_FALSE(JsonValue::GetArrayValue<std::string>(obj, "missing"));
    // A text is not split into characters here, unlike in JsonValueCheck::GetArray; it counts as
    // no list.
    EXPECT_FALSE(JsonValue::GetArrayValue<std::string>(obj, "notList"));

    MsgValue map(MsgValue::Map{{MsgValue("ids"), MsgValue(MsgValue::Array{MsgValue("a"), MsgValue(), MsgValue(7)})}});
    auto ids = JsonValue::GetArrayValue<std::string>(map, "ids");
    ASSERT_TRUE(ids);
    // The nil is dropped before conversion, while the integer 7 is kept as its text.
    EXPECT_EQ(*ids, (std::vector<std::string>{"a", "7"}));
}

}  // namespace
