/*
 * Checks composite formatting end to end, through Format and FormatList down to the number and
 * date texts they produce. Most cases pass the invariant culture through Inv(), so their expected
 * texts do not depend on the current culture. The last test sets the current culture itself,
 * because the Format overload without a culture reads it.
 */
#include "platform/text/Format.h"

#include <gtest/gtest.h>

#include "platform/text/Errors.h"

namespace platform {
namespace {

const CultureInfo& Inv() {
    return CultureInfo::InvariantCulture();
}

TEST(Format, ItemsAlignmentAndEscapedBraces) {
    EXPECT_EQ(Format(Inv(), "{0} and {1}", 12.5, true), "12.5 and True");
    // The first two braces make one literal brace and the third opens the item. At the end the
    // first brace closes the item and the other two make the literal one.
    EXPECT_EQ(Format(Inv(), "{{{0}}}", 5), "{5}");
    EXPECT_EQ(Format(Inv(), "{1}{0}{1}", "a", "b"), "bab");
    EXPECT_EQ(Format(Inv(), "[{0,5}]", "ab"), "[   ab]");
    EXPECT_EQ(Format(Inv(), "[{0,-5}]", "ab"), "[ab   ]");
    // Spaces may stand around the comma and after the index, but not before the index: "{ 0}" is
    // among the malformed texts below.
    EXPECT_EQ(Format(Inv(), "[{0 , 4:D2}]", 7), "[  07]");
    // Alignment counts UTF-16 units: the emoji is two.
    EXPECT_EQ(Format(Inv(), "[{0,3}]", "\U0001F600"), "[ \U0001F600]");
    EXPECT_EQ(Format(Inv(), "[{0}]", nullptr), "[]");
    EXPECT_EQ(Format(Inv(), "{0:N2}", "text ignores formats"), "text ignores formats");
    EXPECT_EQ(Format(Inv(), "{0:N0}", 1234567), "1,234,567");
    EXPECT_EQ(Format(Inv(), "no items"), "no items");
}

TEST(Format, FormatsTheSystemQuotes) {
    struct Case {
        const char* format;
        std::vector<FormatArg> args;
        const char* expected;
    };
    const Case cases[] = {
        {"{0}:{1:D2}", {3, 5}, "3:05"},
        {"{0:D2}:{1:D2}", {5, 7}, "05:07"},
        {"{0:+00;-00}{1:00}", {8, 0}, "+0800"},
        {"{0:+00;-00}{1:00}", {-5, 30}, "-0530"},
        {"{0:F2}MB", {1.5f}, "1.50MB"},
        {"{0}KB", {int64_t{512}}, "512KB"},
        {"Code: {0}, Message{1}", {"405", "expired"}, "Code: 405, Messageexpired"},
        {"{0}\n", {"line"}, "line\n"},
        {"{0:P0}", {0.5}, "50 %"},
        {"{0:###,G,,}", {1000000000}, "1G"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        EXPECT_EQ(FormatList(Inv(), c.format, c.args), c.expected);
    }
}

TEST(Format, MalformedTextsAndMissingArgumentsThrow) {
    // Each text is formatted with one argument, so "{1}" fails for its index, not its syntax.
    const char* bad[] = {"{1}",  "{",     "}",     "a } b", "{0",   "{a}",   "{ 0}",      "{0:{}",
                         "{0,}", "{0,-}", "{0,x}", "{0:N2", "{-1}", "{0 x}", "{10000000}"};
    for (const char* f : bad) {
        SCOPED_TRACE(f);
        EXPECT_THROW(Format(Inv(), f, 1), FormatException);
    }
    EXPECT_THROW(Format(Inv(), "{0}"), FormatException);
}

TEST(Format, ATextLongerThanSixteenMegabytesThrows) {
    // Seventeen items of the widest alignment ask for 17 MB from a format text of 170 bytes.
    std::string wide;
    // 17 x 999,999 is 16,999,983 characters, while the sixteen items kept further down make
    // 15,999,984.
    for (int i = 0; i < 17; ++i) wide += "{0,999999}";
    EXPECT_THROW(Format(Inv(), wide, 1), FormatException);
    std::string left;
    for (int i = 0; i < 17; ++i) left += "{0,-999999}";
    EXPECT_THROW(Format(Inv(), left, 1), FormatException);
    // Sixteen such items still fit.
    EXPECT_EQ(Format(Inv(), wide.substr(0, 16 * 10), 1).size(), 16u * 999999);
}

TEST(Format, DatesAndTheCurrentCulture) {
    DateTime afternoon(2024, 1, 31, 13, 5, 9);
    EXPECT_EQ(Format(Inv(), "{0:yyyy/MM/dd HH:mm}", afternoon), "2024/01/31 13:05");
    EXPECT_EQ(Format(Inv(), "{0:yyyy/MM/dd tthh:mm}", afternoon), "2024/01/31 PM01:05");
    EXPECT_EQ(Format(CultureInfo::GetCultureInfo("zh-TW"), "{0:yyyy/MM/dd tthh:mm}", afternoon),
              "2024/01/31 \u4E0B\u534801:05");
    CultureInfo::SetCurrentCulture("es-ES");
    EXPECT_EQ(Format("{0:N0}", 1234567), "1.234.567");
    CultureInfo::SetCurrentCulture("en-US");
    // The same call now gives other separators, so the culture has to be looked up on each call.
    EXPECT_EQ(Format("{0:N0}", 1234567), "1,234,567");
}

}  // namespace
}  // namespace platform
