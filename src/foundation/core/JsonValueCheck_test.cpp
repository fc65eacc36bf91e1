/*
 * Checks the typed reads of JsonValueCheck on decoded JSON maps and on MsgValue maps whose keys
 * are of mixed kinds. Scalar reads that may fail go through Outcome, which turns a value or a
 * thrown error into one text, so that a single table can hold results and failures side by side.
 * Show does the same for optional lists. The maps are built inside the tests, so no test relies on
 * another.
 */
#include "foundation/core/JsonValueCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/data/JsonText.h"
#include "platform/text/Errors.h"

namespace {

using platform::Json;
using platform::MsgValue;

// What a read gave: its value as text, or the kind of error it failed with.
template <class F>
std::string Outcome(F&& read) {
    // An error of a kind not caught below escapes to gtest, which reports it as a failure of the
    // running test.
    try {
        std::ostringstream out;
        // With boolalpha a flag prints as true or false, so it cannot pass for the number 1 or 0.
        out << std::boolalpha << read();
        return out.str();
    } catch (const platform::FormatException&) {
        return "format error";
    } catch (const platform::OverflowException&) {
        return "overflow error";
    } catch (const InvalidCastException&) {
        return "cast error";
    } catch (const NullReferenceException&) {
        return "null error";
    } catch (const DuplicateKeyException&) {
        return "duplicate key";
    }
}

template <class T>
std::string Show(const std::optional<std::vector<T>>& list) {
    // Keeps an absent list apart from an empty one, which would show as "[]".
    if (!list) return "none";
    // Dumping through JSON keeps the element kind visible: the double 1 shows as 1.0, the text 5
    // as "5" in quotes.
    Json out = Json::array();
    for (const auto& e : *list) out.push_back(e);
    return platform::DumpJson(out);
}

TEST(JsonValueCheck, ScalarReadsConvertOrGiveTheirDefaults) {
    using Read = std::function<std::string(const Json&)>;
    const Read asInt = [](const Json& d) { return Outcome([&] { return JsonValueCheck::GetInt(d, "v"); }); };
    const Read asLong = [](const Json& d) { return Outcome([&] { return JsonValueCheck::GetLong(d, "v"); }); };
    const Read asFloat = [](const Json& d) { return Outcome([&] { return JsonValueCheck::Getfloat(d, "v"); }); };
    const Read asDouble = [](const Json& d) { return Outcome([&] { return JsonValueCheck::Getdouble(d, "v"); }); };
    const Read asBool = [](const Json& d) { return Outcome([&] { return JsonValueCheck::GetBool(d, "v"); }); };
    // The brackets make an empty text visible as "[]" and would also expose stray blanks.
    const Read asText = [](const Json& d) {
        return Outcome([&] { return "[" + JsonValueCheck::GetString(d, "v") + "]"; });
    };
    struct Case {
        const char* name;
        // Json(nullptr) is a different case: the key is then present and holds null.
        std::optional<Json> value;  // none: the key is missing
        Read read;
        std::string expected;
    };
    // Some rows sit on exact limits. 2147483647.5 lies halfway between an odd and an even integer,
    // so half to even gives 2147483648, one more than int32_t holds, hence the overflow.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so its text form is right only if
    // the integer never passes through one. The text "2.5" is a format error for an int although
    // the number 2.5 reads as 2: texts are parsed as integers, not rounded.
    const Case cases[] = {
        // defaults: a missing key, null and an empty text
        {"int missing", std::nullopt, asInt, "-1"},
        {"int null", Json(nullptr), asInt, "-1"},
        {"int empty text", Json(""), asInt, "-1"},
        {"long missing", std::nullopt, asLong, "-1"},
        {"float null", Json(nullptr), asFloat, "-1"},
        {"double empty text", Json(""), asDouble, "-1"},
        {"bool missing", std::nullopt, asBool, "false"},
        {"text missing", std::nullopt, asText, "[]"},
        {"text null", Json(nullptr), asText, "[]"},
        {"text empty", Json(""), asText, "[]"},
        // fractions round half to even
        {"int 2.5", Json(2.5), asInt, "2"},
        {"int 3.5", Json(3.5), asInt, "4"},
        {"int -2.5", Json(-2.5), asInt, "-2"},
        {"long 2.5", Json(2.5), asLong, "2"},
        // texts that hold numbers, flags
        {"int text 12", Json("12"), asInt, "12"},
        {"int text with blanks and sign", Json(" -7 "), asInt, "-7"},
        {"int flag", Json(true), asInt, "1"},
        {"double text", Json("2.25"), asDouble, "2.25"},
        {"float integer", Json(3), asFloat, "3"},
        {"bool integer 1", Json(1), asBool, "true"},
        {"bool integer 0", Json(0), asBool, "false"},
        {"bool fraction", Json(0.5), asBool, "true"},
        {"bool text True", Json("True"), asBool, "true"},
        {"bool text FALSE with blanks", Json(" FALSE "), asBool, "false"},
        // text forms
        {"text of integer", Json(5), asText, "[5]"},
        {"text of flag", Json(true), asText, "[True]"},
        {"text of fraction", Json(2.5), asText, "[2.5]"},
        {"text of whole fraction", Json(3.0), asText, "[3]"},
        {"text of large integer", Json(int64_t{9'007'199'254'740'993}), asText, "[9007199254740993]"},
        // 64-bit values keep their width
        {"long beyond 32 bits", Json(int64_t{5'000'000'000}), asLong, "5000000000"},
        // failures
        {"int beyond 32 bits", Json(int64_t{5'000'000'000}), asInt, "overflow error"},
        {"int fraction rounding beyond", Json(2147483647.5), asInt, "overflow error"},
        {"long unsigned beyond", Json(uint64_t{18'000'000'000'000'000'000u}), asLong, "overflow error"},
        {"int text not a number", Json("abc"), asInt, "format error"},
        {"int text with a fraction", Json("2.5"), asInt, "format error"},
        {"double text not a number", Json("1,2x"), asDouble, "format error"},
        {"bool text yes", Json("yes"), asBool, "format error"},
        {"int of a map", Json::object({{"a", 1}}), asInt, "cast error"},
        {"bool of a list", Json::array({1}), asBool, "cast error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new map for every case, so that a value left by the case before cannot hide a missing
        // key.
        Json dic = Json::object();
        if (c.value) dic["v"] = *c.value;
        EXPECT_EQ(c.read(dic), c.expected);
    }
}

// An absent map is not the same as a missing key: the number and flag reads throw instead of
// giving -1 or false, while GetString and CheckKey answer quietly.
TEST(JsonValueCheck, AbsentMapIsAnErrorExceptForText) {
    const Json absent;  // null: no map
    EXPECT_EQ(Outcome([&] { return JsonValueCheck::GetInt(absent, "v"); }), "null error");
    EXPECT_EQ(Outcome([&] { return JsonValueCheck::GetBool(absent, "v"); }), "null error");
    EXPECT_EQ(JsonValueCheck::GetString(absent, "v"), "");
    EXPECT_FALSE(JsonValueCheck::CheckKey(absent, "v"));
}

// CheckKey and CheckIsNull are not opposites: for a key that holds null both are true. An empty
// text and 0 count as values here, even though GetInt would turn the empty text into its default
// -1.
TEST(JsonValueCheck, PresenceChecks) {
    const Json dic = {{"null", nullptr}, {"empty", ""}, {"zero", 0}};
    EXPECT_TRUE(JsonValueCheck::CheckKey(dic, "null"));
    EXPECT_FALSE(JsonValueCheck::CheckKey(dic, "missing"));
    EXPECT_TRUE(JsonValueCheck::CheckIsNull(dic, "null"));
    EXPECT_TRUE(JsonValueCheck::CheckIsNull(dic, "missing"));
    EXPECT_FALSE(JsonValueCheck::CheckIsNull(dic, "empty"));
    EXPECT_FALSE(JsonValueCheck::CheckIsNull(dic, "zero"));
}

TEST(JsonValueCheck, ArraysConvertEachElement) {
    const Json dic = {{"mixed", {1, 2.5, "3"}},   {"null", nullptr},
                      {"digits", "12"},           {"number", 4},
                      {"texts", {"a", 5, true}},  {"withNull", {"a", nullptr}},
                      {"rows", {{{"id", 1}}, 3}}, {"big", {5'000'000'000}}};
    // Elements follow the scalar rules: 2.5 rounds half to even to 2, and the text "3" is parsed
    // to 3.
    EXPECT_EQ(Show(JsonValueCheck::GetArray<int32_t>(dic, "mixed")), "[1,2,3]");
    EXPECT_EQ(Show(JsonValueCheck::GetArray<double>(dic, "mixed")), "[1.0,2.5,3.0]");
    EXPECT_EQ(Show(JsonValueCheck::GetArray<int32_t>(dic, "null")), "none");
    EXPECT_EQ(Show(JsonValueCheck::GetArray<int32_t>(dic, "missing")), "none");
    EXPECT_EQ(Show(JsonValueCheck::GetArray<int32_t>(dic, "digits")), "[1,2]");  // a text is its characters
    EXPECT_EQ(Show(JsonValueCheck::GetArray<std::string>(dic, "texts")), R"(["a","5","True"])");
    // The element 3 is no map and becomes null in its place, so the positions still match the
    // source list.
    EXPECT_EQ(Show(JsonValueCheck::GetArray<JsonMap>(dic, "rows")), R"([{"id":1},null])");
    EXPECT_EQ(Show(JsonValueCheck::GetArray<Json>(dic, "rows")), R"([{"id":1},3])");
    EXPECT_EQ(Show(JsonValueCheck::GetArray<int64_t>(dic, "big")), "[5000000000]");
    // One element that does not fit fails the whole read; no shortened list is returned.
    EXPECT_THROW(JsonValueCheck::GetArray<int32_t>(dic, "big"), platform::OverflowException);
    EXPECT_THROW(JsonValueCheck::GetArray<int32_t>(dic, "number"), InvalidCastException);
    // A null under the key gives std::nullopt, but a null inside a list of texts throws.
    EXPECT_THROW(JsonValueCheck::GetArray<std::string>(dic, "withNull"), NullReferenceException);
}

TEST(JsonValueCheck, DictionaryNeedsAMapOfExactlyThoseKinds) {
    const Json dic = {{"map", {{"a", 1}}}, {"list", {1}}};
    auto map = JsonValueCheck::GetDictionary<std::string, Json>(dic, "map");
    ASSERT_TRUE(map);
    EXPECT_EQ((*map)["a"], 1);
    EXPECT_FALSE((JsonValueCheck::GetDictionary<std::string, Json>(dic, "list")));
    // The kinds are compared at compile time, not value by value: int32_t is refused although the
    // stored 1 would fit. The extra parentheses keep the macro from splitting its argument at the
    // template's comma.
    EXPECT_FALSE((JsonValueCheck::GetDictionary<std::string, int32_t>(dic, "map")));
    EXPECT_FALSE((JsonValueCheck::GetDictionary<std::string, Json>(dic, "missing")));
}

TEST(JsonValueCheck, AnyKeyMapsAreReadByTheKeysTexts) {
    MsgValue map(MsgValue::Map{
        {MsgValue(7), MsgValue(2.5)}, {MsgValue("name"), MsgValue("ann")}, {MsgValue(true), MsgValue(1)}});
    // The integer key 7 is found by its text form "7", and its value 2.5 then rounds to 2.
    EXPECT_EQ(JsonValueCheck::GetInt(map, "7"), 2);
    EXPECT_EQ(JsonValueCheck::GetString(map, "name"), "ann");
    EXPECT_TRUE(JsonValueCheck::GetBool(map, "True"));
    EXPECT_EQ(JsonValueCheck::GetLong(map, "missing"), -1);
    EXPECT_EQ(JsonValueCheck::GetString(MsgValue(), "name"), "");

    MsgValue twins(MsgValue::Map{{MsgValue(5), MsgValue(1)}, {MsgValue("5"), MsgValue(2)}});
    // The requested key is neither of the twins, yet the read fails: a clash anywhere in the map
    // counts, not only one on the key being read.
    EXPECT_EQ(Outcome([&] { return JsonValueCheck::GetInt(twins, "other"); }), "duplicate key");
}

}  // namespace
