/*
 * Checks the conversions and the checked arithmetic of AnswerValue at the edges of each target
 * type. Most tests walk a table that pairs an input with the result expected for each type, where
 * an empty optional means that the value is refused. The inputs are mainly parsed from JSON text,
 * so the parser's choice of signed, unsigned or fractional storage is part of what is tested. The
 * tests share no state and can run in any order.
 */
#include "foundation/core/AnswerValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using platform::Json;

TEST(AnswerValue, OnlyAUsableMemberGivesAValue) {
    // The members cover the kinds a value can have, plus numbers chosen by size: 6000000000 is
    // beyond int32_t but inside int64_t, and 1e300 fits only a double.
    const Json answer = Json::parse(R"({
        "int": 7, "intText": "8", "big": 6000000000, "frac": 1.5, "flag": true, "zero": 0,
        "null": null, "empty": "", "word": "abc", "list": [1], "map": {"a": 1}, "text": "hi", "huge": 1e300})");
    struct Case {
        const char* key;
        std::optional<int32_t> asInt;
        std::optional<int64_t> asLong;
        std::optional<double> asDouble;
        std::optional<std::string> asText;
    };
    // One row gives the result of the same member for each type, so a refusal by one type can
    // stand beside a value from another. The list and the map give nothing even as text, because
    // Of turns containers away before the text conversion.
    const Case cases[] = {
        {"int", 7, 7, 7.0, "7"},
        {"intText", 8, 8, 8.0, "8"},
        {"big", std::nullopt, 6'000'000'000, 6e9, "6000000000"},
        {"frac", 2, 2, 1.5, "1.5"},  // integers round half to even
        {"zero", 0, 0, 0.0, "0"},
        {"missing", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"empty", std::nullopt, std::nullopt, std::nullopt, ""},  // an empty text is a text
        {"word", std::nullopt, std::nullopt, std::nullopt, "abc"},
        {"list", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"map", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {"huge", std::nullopt, std::nullopt, 1e300, "1E+300"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(AnswerValue::Read<int32_t>(answer, c.key), c.asInt);
        EXPECT_EQ(AnswerValue::Read<int64_t>(answer, c.key), c.asLong);
        EXPECT_EQ(AnswerValue::Read<double>(answer, c.key), c.asDouble);
        if (std::string(c.key) != "huge") EXPECT_EQ(AnswerValue::Read<std::string>(answer, c.key), c.asText);
    }
    // An optional equals true only when it holds a value and that value is true, so a refused flag
    // would fail here as well.
    EXPECT_EQ(AnswerValue::Read<bool>(answer, "flag"), true);
    EXPECT_EQ(AnswerValue::Read<bool>(answer, "word"), std::nullopt);
    // Not an object at all.
    EXPECT_EQ(AnswerValue::Read<int32_t>(Json::array({1}), "int"), std::nullopt);
    // A default Json is null and not a map, so the lookup ends before any search for the key.
    EXPECT_EQ(AnswerValue::Read<std::string>(Json(), "text"), std::nullopt);
}

TEST(AnswerValue, KeepAndTakeTouchNothingWithoutAValue) {
    const Json answer = {{"room", nullptr}, {"number", 3}};
    // The 4 stands for held state: a null member must leave it as it was, not reset it to 0.
    int32_t room = 4, number = 0;
    EXPECT_FALSE(AnswerValue::Keep(answer, "room", room));
    EXPECT_TRUE(AnswerValue::Keep(answer, "number", number));
    EXPECT_EQ(room, 4);
    EXPECT_EQ(number, 3);
    int calls = 0;
    EXPECT_FALSE(AnswerValue::Take<double>(answer, "room", [&](double) { ++calls; }));
    // One counter serves both calls. It ends at 3 only if the null member never ran its callback;
    // had it run, the count would be 1 + 3 = 4.
    EXPECT_TRUE(AnswerValue::Take<double>(answer, "number", [&](double v) { calls += static_cast<int>(v); }));
    EXPECT_EQ(calls, 3);
}

TEST(AnswerValue, NumbersRefuseAListWithANumberItsTypeCannotHold) {
    struct Case {
        const char* list;
        std::optional<std::vector<int32_t>> asInt;
        std::optional<std::vector<int64_t>> asLong;
    };
    // An empty optional means the list was refused. It differs from an optional with an empty
    // vector, which is the right answer for a list without elements.
    const std::optional<std::vector<int32_t>> noInts;
    const std::optional<std::vector<int64_t>> noLongs;
    // An element that is no number keeps its place as 0, so the places after it do not shift. A
    // number too large for the type refuses the whole list instead: 3000000000 passes for int64_t
    // and fails for int32_t, whose end is 2147483647. The 2.5 rounds to the even 2. A map or a
    // bare number is no list and is refused.
    const Case cases[] = {
        {"[1, 2.5, \"x\", null, 7]", std::vector<int32_t>{1, 2, 0, 0, 7}, std::vector<int64_t>{1, 2, 0, 0, 7}},
        {"[]", std::vector<int32_t>{}, std::vector<int64_t>{}},
        {"[1, 3000000000]", noInts, std::vector<int64_t>{1, 3'000'000'000}},
        {"[1e12]", noInts, std::vector<int64_t>{1'000'000'000'000}},
        {"[1, 1e300]", noInts, noLongs},
        {"[-1e300]", noInts, noLongs},
        {"[9223372036854775808]", noInts, noLongs},
        {"{\"a\": 1}", noInts, noLongs},
        {"5", noInts, noLongs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_EQ(AnswerValue::Numbers<int32_t>(Json::parse(c.list), 0), c.asInt);
        EXPECT_EQ(AnswerValue::Numbers<int64_t>(Json::parse(c.list), 0), c.asLong);
    }
}

TEST(AnswerValue, OfRefusesANumberItsTypeCannotHold) {
    // Values as a hostile answer sends them, inside a list the way a caller meets them.
    const Json values = Json::parse(R"([3000000000, 1e12, 1e300, -1e300, 9223372036854775808,
        18446744073709551615, -9223372036854775809, 2147483647, -2147483648, 9223372036854775807,
        2147483647.5, 1.7976931348623157e308, -3000000000, 12.5, "7", "", null, [1], {"a": 1}])");
    // Row i holds the results for element i of the list above, so the two must be changed together
    // and stay in the same order.
    struct Case {
        std::optional<int32_t> asInt;
        std::optional<int64_t> asLong;
        std::optional<double> asDouble;
    };
    const std::optional<int32_t> noInt;
    const std::optional<int64_t> noLong;
    const std::optional<double> noDouble;
    const Case cases[] = {
        {noInt, 3'000'000'000, 3e9},
        {noInt, 1'000'000'000'000, 1e12},
        {noInt, noLong, 1e300},
        {noInt, noLong, -1e300},
        {noInt, noLong, 9223372036854775808.0},  // 2^63, an unsigned above the signed range
        {noInt, noLong, 18446744073709551615.0},
        {noInt, INT64_MIN, -9223372036854775808.0},  // as a fraction -2^63 exactly, which fits
        {2147483647, 2147483647, 2147483647.0},
        {-2147483647 - 1, -2147483648LL, -2147483648.0},
        {noInt, INT64_MAX, 9223372036854775807.0},
        {noInt, 2147483648LL, 2147483647.5},  // rounds half to even, past 32 bits
        {noInt, noLong, 1.7976931348623157e308},
        {noInt, -3'000'000'000, -3e9},
        {12, 12, 12.5},
        {7, 7, 7.0},
        {noInt, noLong, noDouble},
        {noInt, noLong, noDouble},
        {noInt, noLong, noDouble},
        {noInt, noLong, noDouble},
    };
    // This stops the test on a mismatch, because the loop takes its bound from values and would
    // read past the end of a shorter table.
    ASSERT_EQ(values.size(), std::size(cases));
    for (size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(values[i].dump());
        EXPECT_EQ(AnswerValue::Of<int32_t>(values[i]), cases[i].asInt);
        // INT64_MAX comes back exactly although its double is 2^63, which does not fit. A whole
        // number must therefore not pass through a double on its way to int64_t.
        EXPECT_EQ(AnswerValue::Of<int64_t>(values[i]), cases[i].asLong);
        EXPECT_EQ(AnswerValue::Of<double>(values[i]), cases[i].asDouble);
    }
}

TEST(AnswerValue, WholeAndFloatRefuseAFractionBeyondTheirRange) {
    const std::optional<int64_t> none;
    const std::optional<float> noFloat;
    const float floatMax = std::numeric_limits<float>::max();
    // The two columns fail apart from each other: 2^63 and the largest float are too big for 64
    // bits but are still floats, while 3.5e38 is past both. Whole cuts toward zero, so -12.9 gives
    // -12 and not -13.
    const struct {
        double value;
        std::optional<int64_t> whole;
        std::optional<float> narrowed;
    } cases[] = {
        {12.9, 12, 12.9f},
        {-12.9, -12, -12.9f},
        {3000000000.5, 3'000'000'000, 3000000000.5f},
        {-9223372036854775808.0, INT64_MIN, -9223372036854775808.0f},  // -2^63 itself fits
        {9223372036854775808.0, none, 9223372036854775808.0f},         // 2^63, one past the end of 64 bits
        {16777217.0, 16777217, 16777216.0f},                           // rounded to a float's 24 bits, not refused
        {static_cast<double>(floatMax), none, floatMax},               // the largest float itself
        {-static_cast<double>(floatMax), none, -floatMax},
        {3.5e38, none, noFloat},  // one step past it would become an infinity
        {1e300, none, noFloat},
        {-1e300, none, noFloat},
        {std::numeric_limits<double>::infinity(), none, noFloat},
        {std::nan(""), none, noFloat},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(AnswerValue::Whole(c.value), c.whole);
        // The NaN row expects nothing, so no NaN is ever compared; one is unequal even to itself
        // and could not pass.
        EXPECT_EQ(AnswerValue::Float(c.value), c.narrowed);
    }
}

TEST(AnswerValue, ReadFloatRefusesAMemberNoFloatHolds) {
    const std::optional<float> none;
    // read from an answer by the same rule; a text that is a number counts, as for the other kinds
    const Json answer = Json::parse(R"({"goal": 9, "ticket": "2.5", "huge": 1e300, "text": "1e39", "null": null,
        "empty": "", "word": "n/a", "list": [1]})");
    // The text "1e39" is a fine double, but it lies beyond the largest float, about 3.4e38, so it
    // is refused at the narrowing step and not at the parsing. The key "absent" is not in the
    // answer at all.
    const struct {
        const char* key;
        std::optional<float> read;
    } members[] = {{"goal", 9.0f},  {"ticket", 2.5f}, {"huge", none}, {"text", none},  {"null", none},
                   {"empty", none}, {"word", none},   {"list", none}, {"absent", none}};
    for (const auto& m : members) {
        SCOPED_TRACE(m.key);
        EXPECT_EQ(AnswerValue::Read<float>(answer, m.key), m.read);
    }
}

// The checked arithmetic gives nothing for a result its type cannot hold: an integer overflow, a quotient
// by zero, a fraction that is not finite or beyond 2^53.
TEST(AnswerValue, CheckedArithmeticRefusesAResultThatDoesNotFit) {
    // 2^62 is handy at the edge: twice it is 2^63, one more than int64_t holds, and four times it
    // is 2^64, which would wrap to 0 unnoticed.
    const int64_t big = int64_t{1} << 62;
    const int64_t min64 = std::numeric_limits<int64_t>::min();
    const int32_t max32 = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(AnswerValue::Product<int64_t>(50, 20), 1000);
    EXPECT_EQ(AnswerValue::Product<int64_t>(-50, -20), 1000);  // the caller decides whether signs mean anything
    EXPECT_EQ(AnswerValue::Product<int64_t>(big, 4), std::nullopt);
    EXPECT_EQ(AnswerValue::Product<int64_t>(int64_t{1} << 32, int64_t{1} << 32), std::nullopt);
    // 2^62 + (2^62 - 1) is 2^63 - 1, the largest value itself, which must still be accepted.
    EXPECT_EQ(AnswerValue::Sum<int64_t>(big, big - 1), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(AnswerValue::Sum<int64_t>(big, big), std::nullopt);
    EXPECT_EQ(AnswerValue::Sum<int32_t>(max32, 1), std::nullopt);
    EXPECT_EQ(AnswerValue::Difference<int64_t>(min64, 1), std::nullopt);
    EXPECT_EQ(AnswerValue::Difference<int32_t>(5, 7), -2);
    EXPECT_EQ(AnswerValue::Quotient<int64_t>(7, 0), std::nullopt);
    // The true quotient is 2^63, one past the top. The division is undefined in C++, so Quotient
    // has to refuse it before dividing.
    EXPECT_EQ(AnswerValue::Quotient<int64_t>(min64, -1), std::nullopt);
    EXPECT_EQ(AnswerValue::Quotient<int64_t>(7, 2), 3);
    EXPECT_EQ(AnswerValue::Total<int64_t>({1, 2, 3}), 6);
    // The whole sum, 2^62, would fit, but the partial sum after two amounts does not, and Total
    // stops there. The order of the amounts therefore matters.
    EXPECT_EQ(AnswerValue::Total<int64_t>({big, big, -big}), std::nullopt);

    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(AnswerValue::Sum(0.5, 2.0), 2.5);
    EXPECT_EQ(AnswerValue::Sum(AnswerValue::kLargestWhole, 0.0), AnswerValue::kLargestWhole);
    // Adding 2 and not 1 is needed: 2^53 + 1 has no double and would round back to 2^53, which is
    // accepted.
    EXPECT_EQ(AnswerValue::Sum(AnswerValue::kLargestWhole, 2.0), std::nullopt);
    EXPECT_EQ(AnswerValue::Product(1e300, 10.0), std::nullopt);
    EXPECT_EQ(AnswerValue::Sum(inf, 1.0), std::nullopt);
    EXPECT_EQ(AnswerValue::Product(inf, 0.0), std::nullopt);  // NaN
    EXPECT_EQ(AnswerValue::Quotient(1.0, 0.0), std::nullopt);
    EXPECT_EQ(AnswerValue::Quotient(1.0, 4.0), 0.25);
    // The limit is on the size of the result, so it holds below zero too.
    EXPECT_EQ(AnswerValue::Difference(-AnswerValue::kLargestWhole, 2.0), std::nullopt);
    // The way is 200 - 100 = 100, and a quarter of it added to the start gives 125.
    EXPECT_EQ(AnswerValue::Between(100.0, 200.0, 0.25), 125.0);
    // The way, 2e300, is finite but beyond 2^53, so it is refused although the halfway point would
    // be 0.
    EXPECT_EQ(AnswerValue::Between(-1e300, 1e300, 0.5), std::nullopt);
}
