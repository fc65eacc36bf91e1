#include "platform/text/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "platform/text/Errors.h"

namespace platform {
namespace {

TEST(Numbers, IntegerParsing) {
    struct Case {
        const char* text;
        std::optional<int64_t> int32;  // empty: TryParseInt32 fails
        std::optional<int64_t> int64;
    };
    const Case cases[] = {
        {"12", 12, 12},
        {"  -7\t\n", -7, -7},
        {"+42", 42, 42},
        {"-0", 0, 0},
        {"007", 7, 7},
        {"2147483647", 2147483647, 2147483647},
        {"-2147483648", -2147483648LL, -2147483648LL},
        {"2147483648", std::nullopt, 2147483648LL},
        {"9223372036854775807", std::nullopt, INT64_MAX},
        {"-9223372036854775808", std::nullopt, INT64_MIN},
        {"9223372036854775808", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"  ", std::nullopt, std::nullopt},
        {"-", std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt},
        {"1 2", std::nullopt, std::nullopt},
        {"1,000", std::nullopt, std::nullopt},
        {"1.0", std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int32_t v32 = 99;
        int64_t v64 = 99;
        EXPECT_EQ(TryParseInt32(c.text, v32), c.int32.has_value());
        if (c.int32) {
            EXPECT_EQ(v32, *c.int32);
        }
        EXPECT_EQ(TryParseInt64(c.text, v64), c.int64.has_value());
        if (c.int64) {
            EXPECT_EQ(v64, *c.int64);
        }
    }
}

TEST(Numbers, ParseTellsJunkFromOverflow) {
    EXPECT_THROW(ParseInt32("abc"), FormatException);
    EXPECT_THROW(ParseInt32("99999999999"), OverflowException);
    EXPECT_THROW(ParseInt32("99999999999x"), FormatException);
    EXPECT_THROW(ParseInt64("-9223372036854775809"), OverflowException);
    EXPECT_EQ(ParseInt32(" 15 "), 15);
}

TEST(Numbers, FractionParsing) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"12.5", 12.5},
        {" -0.25 ", -0.25},
        {".5", 0.5},
        {"5.", 5.0},
        {"1e3", 1000.0},
        {"1.5E-2", 0.015},
        {"1,234.5", 1234.5},
        {"+7", 7.0},
        {"1e400", inf},
        {"-1e400", -inf},
        {"1e-400", 0.0},
        {"Infinity", inf},
        {"-infinity", -inf},
        {"0.1", 0.1},
        {"", std::nullopt},
        {".", std::nullopt},
        {"1e", std::nullopt},
        {"e5", std::nullopt},
        {",5", std::nullopt},
        {"1.2.3", std::nullopt},
        {"12abc", std::nullopt},
        {"0x1p3", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double v = 99;
        EXPECT_EQ(TryParseDouble(c.text, v), c.value.has_value());
        if (c.value) {
            EXPECT_EQ(v, *c.value);
        }
    }
    double nan = 0;
    EXPECT_TRUE(TryParseDouble("NaN", nan));
    EXPECT_TRUE(std::isnan(nan));
    EXPECT_TRUE(std::signbit(ParseDouble("-0")));
    EXPECT_EQ(ParseFloat("0.1"), 0.1f);  // rounded once, to the nearest float
    EXPECT_THROW(ParseDouble("x"), FormatException);
}

TEST(Numbers, RoundingHalfToEvenAndCheckedConversions) {
    struct Case {
        double value;
        double even;
        double away;
    };
    const Case cases[] = {
        {0.5, 0, 1}, {1.5, 2, 2}, {2.5, 2, 3}, {-2.5, -2, -3}, {2.4, 2, 2}, {2.6, 3, 3}, {-0.4, -0.0, -0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RoundHalfEven(c.value), c.even);
        EXPECT_EQ(RoundHalfAwayFromZero(c.value), c.away);
    }
    EXPECT_EQ(RoundHalfEven(1.375, 2), 1.38);
    EXPECT_EQ(RoundHalfEven(1.125, 2), 1.12);
    EXPECT_THROW(RoundHalfEven(1.0, 16), ArgumentOutOfRangeException);

    EXPECT_EQ(ConvertToInt32(2.5), 2);
    EXPECT_EQ(ConvertToInt32(3.5), 4);
    EXPECT_EQ(ConvertToInt32(-2.5), -2);
    EXPECT_EQ(ConvertToInt32(2147483647.4), 2147483647);
    EXPECT_EQ(ConvertToInt32(-2147483648.5), -2147483648);
    EXPECT_THROW(ConvertToInt32(2147483647.5), OverflowException);
    EXPECT_THROW(ConvertToInt32(std::nan("")), OverflowException);
    EXPECT_EQ(ConvertToInt64(4.5), 4);
    EXPECT_EQ(ConvertToInt64(-9223372036854775808.0), INT64_MIN);
    EXPECT_THROW(ConvertToInt64(9223372036854775808.0), OverflowException);
    EXPECT_EQ(ConvertToInt32(int64_t{-5}), -5);
    EXPECT_THROW(ConvertToInt32(int64_t{1} << 31), OverflowException);
}

}  // namespace
}  // namespace platform
