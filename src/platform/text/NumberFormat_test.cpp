#include "platform/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/text/Errors.h"

namespace platform {
namespace {

const CultureInfo& NumberInv() {
    return CultureInfo::InvariantCulture();
}
const CultureInfo& Culture(const char* name) {
    return CultureInfo::GetCultureInfo(name);
}

TEST(NumberFormat, IntegersInStandardAndCustomFormats) {
    struct Case {
        const char* name;
        int64_t value;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"plain", -1234567, "", "-1234567"},
        {"grouped no decimals", 1234567, "N0", "1,234,567"},
        {"grouped default decimals", 1234567, "N", "1,234,567.00"},
        {"negative grouped", -1234, "N0", "-1,234"},
        {"zero padded", 5, "D2", "05"},
        {"zero padded negative", -5, "D3", "-005"},
        {"D without precision", 123, "D", "123"},
        {"hex upper", 255, "X", "FF"},
        {"hex lower padded", 255, "x4", "00ff"},
        {"negative 64-bit hex", -1, "X", "FFFFFFFFFFFFFFFF"},
        {"fixed", 1234, "F2", "1234.00"},
        {"scientific", 12345, "E2", "1.23E+004"},
        {"general with precision rounds half up", 1250, "G2", "1.3E+03"},
        {"general without precision", 1234567, "G", "1234567"},
        {"percent", 1, "P0", "100 %"},
        {"currency", -1234, "C0", "(\u00A41,234)"},
        {"custom decimals", 12345, "0.00", "12345.00"},
        {"custom grouping", 12345, "#,##0", "12,345"},
        {"custom grouping of a long number", 1234567890123, "#,##0", "1,234,567,890,123"},
        {"sign sections positive", 8, "+00;-00", "+08"},
        {"sign sections negative", -5, "+00;-00", "-05"},
        {"sign sections zero takes the first", 0, "+00;-00", "+00"},
        {"three sections zero", 0, "0;(0);zero", "zero"},
        {"three sections negative", -5, "0;(0);zero", "(5)"},
        {"thousands scaling K", 12345, "###,K", "12K"},
        {"thousands scaling M", 1234567, "###,M,", "1M"},
        {"thousands scaling G rounds half away", 1500000000, "###,G,,", "2G"},
        {"scaling keeps whole thousands", 1234000, "###,K", "1234K"},
        {"custom letters are literal", 5, "yyyy", "yyyy"},
        {"quoted literal", 5, "0 'pts'", "5 pts"},
        {"escaped placeholder", 5, "\\#0", "#5"},
        {"optional digit of zero", 0, "#", ""},
        {"custom exponent", 12345, "0.0E+00", "1.2E+04"},
        {"per mille", 3, "0\u2030", "3000\u2030"},
        {"int64 max", INT64_MAX, "N0", "9,223,372,036,854,775,807"},
        {"int64 min", INT64_MIN, "", "-9223372036854775808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToString(c.value, c.format, NumberInv()), c.expected);
    }
}

TEST(NumberFormat, Int32HexIsThirtyTwoBitsAndUnsigned64KeepsItsRange) {
    EXPECT_EQ(ToString(int32_t{-1}, "X", NumberInv()), "FFFFFFFF");
    EXPECT_EQ(ToString(uint64_t{18446744073709551615u}, "N0", NumberInv()), "18,446,744,073,709,551,615");
}

TEST(NumberFormat, DoublesWithoutFormatAreShortestRoundTrip) {
    struct Case {
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {12.5, "12.5"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.3333333333333333"},
        {100.0, "100"},
        {-60.0, "-60"},
        {1e14, "100000000000000"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1e16, "1E+16"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {-0.0, "-0"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::nan(""), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(ToString(c.value, "", NumberInv()), c.expected);
        EXPECT_EQ(ToString(c.value, "R", NumberInv()), c.expected);
    }
    EXPECT_EQ(ToString(std::numeric_limits<double>::infinity(), "", Culture("en-US")), "\u221E");
}

TEST(NumberFormat, FloatsUseTheirOwnShortestForm) {
    EXPECT_EQ(ToString(0.1f, "", NumberInv()), "0.1");
    EXPECT_EQ(ToString(1e7f, "", NumberInv()), "1E+07");
    EXPECT_EQ(ToString(16777216.0f, "", NumberInv()), "16777216");
    EXPECT_EQ(ToString(std::numeric_limits<float>::max(), "", NumberInv()), "3.4028235E+38");
    // The float is 2.67499995...: F2 rounds it exactly, a custom format first takes 7 digits (2.675000).
    EXPECT_EQ(ToString(2.675f, "F2", NumberInv()), "2.67");
    EXPECT_EQ(ToString(2.675f, "0.00", NumberInv()), "2.68");
}

TEST(NumberFormat, DoubleRoundingOfStandardAndCustomFormats) {
    struct Case {
        const char* name;
        double value;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"F2 rounds the exact value (2.67499999...)", 2.675, "F2", "2.67"},
        {"custom first takes 15 digits (2.67500000000000)", 2.675, "0.00", "2.68"},
        {"F2 of 1.00499999...", 1.005, "F2", "1.00"},
        {"N2 of 1.00499999...", 1.005, "N2", "1.00"},
        {"custom of 1.005", 1.005, "0.00", "1.01"},
        {"exact half away from zero", 2.5, "F0", "3"},
        {"exact half N0", 2.5, "N0", "3"},
        {"negative exact half", -2.5, "N0", "-3"},
        {"exact quarter", 0.125, "F2", "0.13"},
        {"one and a half", 1.5, "N0", "2"},
        {"negative rounding to zero keeps the sign", -0.001, "F2", "-0.00"},
        {"negative zero fixed", -0.0, "F2", "-0.00"},
        {"negative zero custom", -0.001, "0.00", "-0.00"},
        {"negative rounding to zero custom", -0.4, "0", "-0"},
        {"rounding to zero takes the zero section", -0.4, "0;(0);zero", "zero"},
        {"large grouped", 1e20, "N0", "100,000,000,000,000,000,000"},
        {"custom of a large value keeps 15 digits", 1234567890123456789.0, "#,##0", "1,234,567,890,123,460,000"},
        {"optional decimals", 1.5, "0.##", "1.5"},
        {"optional decimals of a whole number", 2.0, "0.##", "2"},
        {"optional decimals rounded", 1.235, "0.##", "1.24"},
        {"percent", 0.256, "P1", "25.6 %"},
        {"percent rounds half away", 0.125, "P0", "13 %"},
        {"custom percent", 0.256, "0.0%", "25.6%"},
        {"scientific default", 1234.5678, "E", "1.234568E+003"},
        {"general precision", 1234.5678, "G3", "1.23E+03"},
        {"general wide precision", 1234.5678, "G10", "1234.5678"},
        {"general small", 0.0001234, "G2", "0.00012"},
        {"currency", 1234.5, "C", "\u00A41,234.50"},
        {"thousands scaling of a fraction", 1500.0, "###,K", "2K"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToString(c.value, c.format, NumberInv()), c.expected);
    }
}

TEST(NumberFormat, CulturesGroupDecimalAndPlaceSymbols) {
    struct Case {
        const char* culture;
        double value;
        const char* format;
        const char* expected;
    };
    const Case cases[] = {
        {"en-US", 1234567.891, "N2", "1,234,567.89"},
        {"es-ES", 1234567.891, "N2", "1.234.567,89"},
        {"es", 1234.0, "#,##0", "1.234"},
        {"zh-TW", 1234567.0, "N0", "1,234,567"},
        {"en-US", 1234.5, "C", "$1,234.50"},
        {"en-US", -1234.5, "C", "-$1,234.50"},
        {"es-ES", 1234.5, "C", "1.234,50 \u20AC"},
        {"es-ES", -1234.5, "C", "-1.234,50 \u20AC"},
        {"zh-TW", 1234.5, "C", "$1,234.50"},
        {"zh-CN", 1234.5, "C", "\u00A51,234.50"},
        {"en-US", 0.256, "P1", "25.6%"},
        {"en-US", -0.5, "P0", "-50%"},
        {"es-ES", 0.5, "P0", "50 %"},
        {"es-ES", 2.5, "0.0", "2,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.culture) + " " + c.format);
        EXPECT_EQ(ToString(c.value, c.format, Culture(c.culture)), c.expected);
    }
}

TEST(NumberFormat, UnknownSpecifiersThrowAndLongPrecisionsAreCustom) {
    EXPECT_THROW(ToString(5, "Z", NumberInv()), FormatException);
    EXPECT_THROW(ToString(5, "R", NumberInv()), FormatException);
    EXPECT_THROW(ToString(5.0, "D2", NumberInv()), FormatException);
    EXPECT_THROW(ToString(5.0, "X", NumberInv()), FormatException);
    // Three digits of precision make a custom format: "D" and "1" are literals, "00" the digits.
    EXPECT_EQ(ToString(5, "D100", NumberInv()), "D105");
    // Non-finite values have their symbol whatever the format.
    EXPECT_EQ(ToString(std::nan(""), "Z", NumberInv()), "NaN");
}

TEST(NumberFormat, FlagsAndTheCurrentCulture) {
    EXPECT_EQ(ToString(true), "True");
    EXPECT_EQ(ToString(false), "False");
    CultureInfo::SetCurrentCulture("es-ES");
    EXPECT_EQ(ToString(1234.5, "N1"), "1.234,5");
    CultureInfo::SetCurrentCulture("en-US");
    EXPECT_EQ(ToString(1234.5, "N1"), "1,234.5");
    EXPECT_THROW(CultureInfo::SetCurrentCulture("xx-YY"), std::invalid_argument);
}

}  // namespace
}  // namespace platform
